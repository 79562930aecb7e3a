// discmover's page: the window's number of discs and move list on the
// left, the towers and the player's controls on the right, over the
// program's own logic (discmover_page.cpp).  The script keeps the clock of
// the playing and the pointer; what the labels, the list and the towers
// show comes from the module, which also draws the graph of all positions.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const texts = {
    copied: qsTranslate('discmover page', 'Odkaz na toto rozestavení je ve schránce:'),
    failed: qsTranslate('discmover page', 'Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:'),
    failedStart: qsTranslate('discmover page', 'Stránku se nepodařilo spustit: '),
    play: qsTranslate('discmover page', 'Přehrát'),
    pause: qsTranslate('discmover page', 'Pozastavit'),
    pegs: qsTranslate('discmover page', 'Kolíky a jejich kotouče odspodu: '),
  };
  const DragDistance = 6;  // pixels of the picture before a press becomes a drag

  const call = (name, returns = null, types = [], args = []) => Fractals.call(name, returns, types, args);
  let shown = null;      // the last state from the module
  let lines = [];        // the list's line elements
  let marked = [];       // lines with a mark now
  let selectedLine = null;
  let clock = 0;         // requestAnimationFrame's id while playing
  let lastFrame = 0;
  let press = null;      // {peg, x, y, dragging, at: {x, y}} while a button is down in play mode

  // ------------------------------------------------------------ the list

  function setDiscs(text) {
    const list = call('dm_set_discs', 'string', ['string'], [text]);
    const fragment = document.createDocumentFragment();
    lines = list ? list.split('\n').map((line, i) => {
      const item = document.createElement('div');
      item.id = `move-${i + 1}`;
      item.setAttribute('role', 'option');
      item.setAttribute('aria-selected', 'false');
      item.textContent = line;
      fragment.appendChild(item);
      return item;
    }) : [];
    $('moves').replaceChildren(fragment);
    marked = [];
    selectedLine = null;
    refresh();
  }

  // Line k (from 1) is the cursor's and in view; 0: the first, scrolled to the top.
  function selectLine(k) {
    const list = $('moves');
    const line = lines[Math.max(k, 1) - 1] || null;
    if (selectedLine !== line) {
      if (selectedLine) selectedLine.setAttribute('aria-selected', 'false');
      if (line) line.setAttribute('aria-selected', 'true');
      selectedLine = line;
      if (line) list.setAttribute('aria-activedescendant', line.id);
      else list.removeAttribute('aria-activedescendant');
    }
    if (!line) return;
    if (k === 0) {
      list.scrollTop = 0;
      return;
    }
    const top = line.offsetTop - list.clientTop;
    if (top < list.scrollTop) list.scrollTop = top;
    else if (top + line.offsetHeight > list.scrollTop + list.clientHeight) {
      list.scrollTop = top + line.offsetHeight - list.clientHeight;
    }
  }

  function markLines(state) {
    for (const line of marked) line.classList.remove('current', 'hint');
    marked = [];
    const mark = (k, kind) => {
      const line = lines[k - 1];
      if (!line) return;
      line.classList.add(kind);
      marked.push(line);
    };
    if (state.current > 0) mark(state.current, 'current');
    if (state.hintLine > 0) mark(state.hintLine, 'hint');
  }

  // ------------------------------------------------------------ the towers

  function roundedRect(context, [x, y, w, h], radius) {
    const r = Math.max(0, Math.min(radius, w / 2, h / 2));
    context.beginPath();
    context.moveTo(x + r, y);
    context.arcTo(x + w, y, x + w, y + h, r);
    context.arcTo(x + w, y + h, x, y + h, r);
    context.arcTo(x, y + h, x, y, r);
    context.arcTo(x, y, x + w, y, r);
    context.closePath();
  }

  const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  // A colour darkened as a factor of 150 darkens it: its value divided by 1.5.
  const darker = (hex) => `rgb(${rgb(hex).map((c) => Math.round(c / 1.5)).join(',')})`;
  const grey = (hex) => { const [r, g, b] = rgb(hex); return (r * 11 + g * 16 + b * 5) >> 5; };

  function paint() {
    const canvas = $('picture');
    const context = canvas.getContext('2d');
    const drag = press && press.dragging ? press : null;
    const scene = call('dm_scene', 'json', ['number', 'number', 'number', 'number', 'number'],
                       [canvas.width, canvas.height, drag ? drag.peg : 0, drag ? drag.at.x : 0, drag ? drag.at.y : 0]);
    context.fillStyle = scene.background;
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = scene.wood;
    roundedRect(context, scene.board, 2);
    context.fill();
    for (const rod of scene.rods) {
      context.fillStyle = rod.source ? scene.sourceRod : scene.wood;
      roundedRect(context, rod.rect, rod.rect[2] / 2);
      context.fill();
    }
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    context.fillStyle = '#000';
    for (const label of scene.labels) {
      const [x, y, w, h] = label.rect;
      context.font = `bold ${Math.max(8, Math.floor(h * 0.8))}px "DejaVu Sans", sans-serif`;
      context.fillText(label.text, x + w / 2, y + h / 2);
    }
    for (const disc of scene.discs) {
      const [x, y, w, h] = disc.rect;
      const radius = Math.min(h * 0.35, w / 4);
      roundedRect(context, disc.rect, radius);
      context.fillStyle = disc.colour;
      context.fill();
      context.lineWidth = 1;
      context.strokeStyle = darker(disc.colour);
      context.stroke();
      if (disc.highlighted) {
        const width = Math.min(4, Math.max(2, scene.discHeight * 0.12));
        roundedRect(context, [x + width / 2, y + width / 2, w - width, h - width], radius);
        context.lineWidth = width;
        context.strokeStyle = scene.outline;
        context.stroke();
      }
      if (h < 11) continue;
      context.font = `bold ${Math.max(8, Math.floor(h * 0.62))}px "DejaVu Sans", sans-serif`;
      const text = String(disc.disc);
      if (context.measureText(text).width + 8 > w) continue;
      context.fillStyle = grey(disc.colour) > 150 ? '#000' : '#fff';
      context.fillText(text, x + w / 2, y + h / 2);
    }
  }

  // ------------------------------------------------------------ the graph

  const graphShown = () => !$('graphPicture').hidden;

  // The graph at the screen's own pixels, as large as its box.
  function paintGraph() {
    if (!graphShown()) return;
    const canvas = $('graphPicture');
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(box.width * ratio)), height = Math.max(1, Math.round(box.height * ratio));
    call('dm_graph_paint', 'number', ['number', 'number'], [width, height]);
  }

  function showGraph(on) {
    $('graph').checked = on;
    $('graphPicture').hidden = !on;
    document.body.classList.toggle('with-graph', on);
    paint();
    paintGraph();
  }

  function graphPointAt(e) {
    const canvas = $('graphPicture');
    const box = canvas.getBoundingClientRect();
    const x = (e.clientX - box.left) * canvas.width / box.width, y = (e.clientY - box.top) * canvas.height / box.height;
    return call('dm_graph_point_at', 'number', ['number', 'number', 'number', 'number'], [x, y, canvas.width, canvas.height]);
  }

  // Hovering a point shows its position as the canvas's tooltip; a click on
  // a point next to the current one makes that move in play mode.
  function wireGraph() {
    const canvas = $('graphPicture');
    canvas.addEventListener('pointermove', (e) => {
      const point = graphPointAt(e);
      canvas.title = point >= 0 ? call('dm_graph_text', 'string', ['number'], [point]) : '';
    });
    canvas.addEventListener('click', (e) => {
      if (call('dm_graph_click', 'number', ['number'], [graphPointAt(e)])) refresh();
    });
    $('graph').addEventListener('change', () => showGraph($('graph').checked));
    new ResizeObserver(() => paintGraph()).observe(canvas);
  }

  // ------------------------------------------------------------ the state

  function refresh() {
    const state = call('dm_state', 'json');
    shown = state;
    $('statusLabel').textContent = state.status;
    $('messageLabel').textContent = state.message;
    const enabled = state.enabled;
    $('toStart').disabled = !enabled.start;
    $('back').disabled = !enabled.back;
    $('forward').disabled = !enabled.forward;
    $('play').disabled = !enabled.play;
    $('speed').disabled = !enabled.speed;
    $('playYourself').disabled = !enabled.playYourself;
    $('undo').disabled = !enabled.undo;
    $('hint').disabled = !enabled.hint;
    $('play').textContent = state.playing ? texts.pause : texts.play;
    $('playYourself').setAttribute('aria-pressed', String(state.playMode));
    $('pegs').textContent = texts.pegs + state.pegs.join(', ');
    document.body.dataset.state = state.playMode ? 'game' : state.playing ? 'playing' : 'idle';
    selectLine(state.select);
    markLines(state);
    paint();
    paintGraph();
    if (state.playing && !clock) {
      lastFrame = performance.now();
      clock = requestAnimationFrame(tick);
    }
  }

  function tick(now) {
    clock = 0;
    const seconds = Math.max(0, (now - lastFrame) / 1000);
    lastFrame = now;
    call('dm_advance', 'number', ['number'], [seconds]);
    refresh();
  }

  const command = (name, types = [], args = []) => () => {
    call(name, null, types, args);
    refresh();
  };
  const togglePlay = command('dm_toggle_play');
  const stepBack = command('dm_step_back');
  const stepForward = command('dm_step_forward');
  const toStart = command('dm_go_to', ['number'], [0]);
  const toEnd = command('dm_go_to_end');
  const pick = (peg) => command('dm_pick', ['number'], [peg])();

  function setPlayMode(on) {
    press = null;
    call('dm_play_mode', null, ['number'], [on ? 1 : 0]);
    refresh();
    if (on) $('picture').focus();
  }

  // Space plays and pauses, Left and Right (Up and Down too) step, Home
  // goes to the start and End to the last move; in play mode 1, 2, 3 pick
  // pegs, Escape lets a picked peg go and Backspace takes a move back.
  function onKey(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.shiftKey && e.key !== ' ') return;
    const playMode = shown && shown.playMode;
    const keys = {
      ' ': togglePlay,
      'ArrowLeft': stepBack,
      'ArrowUp': stepBack,
      'ArrowRight': stepForward,
      'ArrowDown': stepForward,
      'Home': toStart,
      'End': toEnd,
    };
    const gameKeys = {
      '1': () => pick(1),
      '2': () => pick(2),
      '3': () => pick(3),
      'Escape': command('dm_drop_source'),
      'Backspace': command('dm_undo'),
    };
    const action = keys[e.key] || (playMode ? gameKeys[e.key] : null);
    if (!action) return;
    e.preventDefault();
    action();
  }

  // ------------------------------------------------------------ the pointer

  function local(e) {
    const canvas = $('picture');
    const r = canvas.getBoundingClientRect();
    return {x: (e.clientX - r.left) * canvas.width / r.width, y: (e.clientY - r.top) * canvas.height / r.height};
  }

  function wirePointer() {
    const canvas = $('picture');
    const pegAt = (x) => call('dm_peg_at', 'number', ['number', 'number'], [x, canvas.width]);
    canvas.addEventListener('pointerdown', (e) => {
      if (!shown || !shown.playMode || (e.pointerType === 'mouse' && e.button !== 0)) return;
      canvas.setPointerCapture(e.pointerId);
      const at = local(e);
      press = {id: e.pointerId, peg: pegAt(at.x), start: at, at, dragging: false};
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!press || press.id !== e.pointerId) return;
      press.at = local(e);
      if (!press.dragging && call('dm_top_of', 'number', ['number'], [press.peg]) !== 0 &&
          Math.abs(press.at.x - press.start.x) + Math.abs(press.at.y - press.start.y) >= DragDistance) {
        press.dragging = true;
      }
      if (press.dragging) paint();
    });
    const release = (e) => {
      if (!press || press.id !== e.pointerId) return;
      const ended = press;
      press = null;
      if (e.type === 'pointercancel') {
        paint();
        return;
      }
      const at = pegAt(local(e).x);
      if (!ended.dragging) {
        pick(at);
      } else if (at !== ended.peg) {
        call('dm_drag', null, ['number', 'number'], [ended.peg, at]);
        refresh();
      } else {
        paint();
      }
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
  }

  // ------------------------------------------------------------ the page

  function shareQuery() {
    if (!shown || shown.discs === 0) return '';
    const discs = `discs=${shown.discs}` + (graphShown() ? '&graph' : '');
    return !shown.playMode && shown.step > 0 ? `${discs}&after=${shown.step}` : discs;
  }

  function wire() {
    $('share').addEventListener('click', () => Fractals.shareLink(shareQuery(), texts));
    $('fullscreen').addEventListener('click', () => Fractals.toggleFullScreen());
    const discs = $('discs');
    discs.addEventListener('input', () => setDiscs(discs.value));
    discs.addEventListener('change', () => {
      // Leaving the field shows the number the text stood for, 1 to 10.
      const bounded = String(call('dm_bounded_discs', 'number', ['string'], [discs.value]));
      if (discs.value !== bounded) {
        discs.value = bounded;
        setDiscs(bounded);
      }
    });
    $('moves').addEventListener('click', (e) => {
      const line = e.target.closest('[role=option]');
      if (!line || (shown && shown.playMode)) return;
      call('dm_go_to', null, ['number'], [lines.indexOf(line) + 1]);
      refresh();
    });
    $('moves').addEventListener('keydown', onKey);
    $('picture').addEventListener('keydown', onKey);
    $('toStart').addEventListener('click', toStart);
    $('back').addEventListener('click', stepBack);
    $('forward').addEventListener('click', stepForward);
    $('play').addEventListener('click', togglePlay);
    $('speed').addEventListener('input', () => call('dm_speed', null, ['number'], [Number($('speed').value)]));
    $('playYourself').addEventListener('click', () => setPlayMode(!shown.playMode));
    $('undo').addEventListener('click', command('dm_undo'));
    $('hint').addEventListener('change', () => {
      call('dm_hint', null, ['number'], [$('hint').checked ? 1 : 0]);
      refresh();
    });
    // A click on a button leaves the keyboard where it was (the list or the
    // towers), so that Space and the arrows go on working there; Tab still
    // reaches the buttons.
    for (const id of ['toStart', 'back', 'forward', 'play', 'playYourself', 'undo']) {
      $(id).addEventListener('mousedown', (e) => e.preventDefault());
    }
    wirePointer();
    wireGraph();
  }

  // The address's options: discs, the move after which the towers stand and
  // the graph beside them; a bad option shows the command line's message
  // over the window's start.
  function startFromAddress() {
    call('dm_options_clear');
    for (const [name, value] of Fractals.addressOptions()) call('dm_options_add', null, ['string', 'string'], [name, value]);
    const problem = call('dm_options_apply', 'string');
    const discs = problem ? 0 : call('dm_options_discs', 'number');
    $('discs').value = String(discs || 1);
    setDiscs($('discs').value);
    if (problem) {
      Fractals.showMessage(problem);
      return;
    }
    const after = call('dm_options_after', 'number');
    if (after >= 0) {
      call('dm_go_to', null, ['number'], [after]);
      refresh();
    }
    if (call('dm_options_graph', 'number')) showGraph(true);
  }

  async function main() {
    try {
      await Fractals.start(createDiscmover);
    } catch (e) {
      Fractals.fatal(texts.failedStart + e);
      return;
    }
    wire();
    startFromAddress();
    Fractals.markReady();
    document.body.dataset.ready = '1';
  }

  main();
})();
