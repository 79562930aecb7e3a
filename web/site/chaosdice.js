// chaosdice's page: the desktop's control panel and its IFS editor over the
// program's own logic (chaosdice_page.cpp), the picture in the canvas
// beside them.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const Busy = -1;
  const texts = {
    copied: qsTranslate('chaosdice page', 'Odkaz na tento obrázek je ve schránce:'),
    failed: qsTranslate('chaosdice page', 'Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:'),
    noLink: qsTranslate('chaosdice page', 'Vlastní IFS se do odkazu nevejde; odkaz otevře hru. Uložte IFS do souboru („Uložit…“).'),
    tooLarge: qsTranslate('chaosdice page', '%1 je větší, než smí být soubor IFS (16 MB).'),
    copiedPicture: qsTranslate('chaosdice page', 'Obrázek je ve schránce.'),
    noCopy: qsTranslate('chaosdice page', 'Prohlížeč nedovolil stránce dát obrázek do schránky.'),
    loading: qsTranslate('chaosdice page', 'Načítá se…'),
    drawing: qsTranslate('chaosdice page', 'Kreslí se…'),
    failedStart: qsTranslate('chaosdice page', 'Stránku se nepodařilo spustit: %1'),
  };
  const presetNames = ['ifs-preset-1', 'ifs-preset-2', 'kapradi', 'sierpinskeho-trojuhelnik'];
  const windowIds = ['xmin', 'xmax', 'ymin', 'ymax'];

  let M = null;
  let drawing = null;  // the drawing in progress (a promise), or null
  const maxMaps = 32;  // as the desktop's editor and the file reader hold them
  let zoomWanted = false;
  let fileProblems = '';  // the broken and skipped entries of the file opened last
  // What the picture shows: {kind: 'game'|'preset'|'ifs', preset, byMap, query, name, fromEditor}.
  let shown = {kind: 'game', query: '', name: 'hra-chaosu'};
  let editorName = '';
  let editorGallery = '';  // the gallery entry the table holds unchanged, or ''

  // ---------------------------------------------------------------- calls

  // A call that returns at once (also while a drawing is suspended).
  const call = (name, returns = null, types = [], args = []) => Fractals.call(name, returns, types, args);


  // An IFS's name as shown: a gallery title in the page's language (the name
  // itself stays the one saved into files and file names).
  const shownName = (name) => (name ? call('chaos_shown_name', 'string', ['string'], [name]) : name);

  function message() {
    return {text: call('chaos_message', 'string'), error: call('chaos_message_is_error') === 1};
  }

  function setBusy(busy) {
    document.body.dataset.state = busy ? 'drawing' : 'idle';
    $('stop').disabled = !busy;
    for (const id of ['draw', 'fit', 'open', 'gallery', 'run', 'area', 'entryChosen']) $(id).disabled = busy;
    for (const b of document.querySelectorAll('[data-preset]')) b.disabled = busy;
    if (busy) Fractals.setStatus(texts.drawing);
  }

  // Runs a drawing: one at a time; resolves with its result (Busy when
  // another one runs).
  async function run(name, types = [], args = []) {
    if (drawing) return Busy;
    setBusy(true);
    drawing = Fractals.callAsync(name, 'number', types, args);
    let result;
    try {
      result = await drawing;
    } finally {
      drawing = null;
      setBusy(false);
      Fractals.setStatus(statusText());
    }
    if (zoomWanted) zoomLoop();
    return result;
  }

  // ------------------------------------------------------------ the game

  // What the module's game tells the panel.
  function onGame(kind, value) {
    if (kind === 1) {
      $('throws').value = String(Math.min(value, 100000));
    } else if (kind === 2) {
      for (const face of document.querySelectorAll('#faces input')) face.checked = Number(face.value) === value;
    } else if (kind === 3) {
      for (const face of document.querySelectorAll('#faces input')) face.disabled = true;
    } else if (kind === 4) {
      $('pictures').hidden = false;
    }
  }

  async function throwFace(face) {
    const k = (face + 1) >> 1;
    const count = await run('chaos_throw', ['number'], [k]);
    if (count !== Busy) {
      $('throws').value = String(Math.min(count, 100000));
      shown = {kind: 'game', query: '', name: 'hra-chaosu'};
    }
  }

  function setStart() {
    if (call('chaos_set_start', 'number', ['string', 'string'], [$('startX').value, $('startY').value]) !== 0) {
      Fractals.showMessage(message().text);
    } else {
      Fractals.clearMessage();
      shown = {kind: 'game', query: '', name: 'hra-chaosu'};
    }
  }

  // The colourings' options in an address, and their part of a file name.
  function colouringQuery(byMap, density) {
    return (byMap ? '&colour-by-map=1' : '') + (density ? '&density=1' : '');
  }
  function colouringName(byMap, density) {
    return (byMap ? '-podle-zobrazeni' : '') + (density ? '-podle-hustoty' : '');
  }

  async function preset(n) {
    const byMap = $('byMap').checked, density = $('density').checked;
    Fractals.clearMessage();
    if (await run('chaos_preset', ['number', 'number', 'number'], [n, byMap ? 1 : 0, density ? 1 : 0]) === Busy) return;
    shown = {kind: 'preset', preset: n, byMap, query: `preset=${n}` + colouringQuery(byMap, density),
             name: presetNames[n - 1] + colouringName(byMap, density)};
  }

  // ------------------------------------------------------------- the editor

  function addRow(cells, at) {
    const tr = document.createElement('tr');
    const th = document.createElement('th');
    th.scope = 'row';
    tr.appendChild(th);
    for (const column of ['a', 'b', 'c', 'd', 'e', 'f', 'p']) {
      const td = document.createElement('td');
      const input = document.createElement('input');
      input.type = 'text';
      input.spellcheck = false;
      input.dataset.column = column;
      input.value = cells[column] ?? '';
      input.addEventListener('input', () => { editorGallery = ''; });
      input.addEventListener('focus', () => { $('maps').dataset.current = String([...$('maps').rows].indexOf(tr)); });
      td.appendChild(input);
      tr.appendChild(td);
    }
    const td = document.createElement('td');
    const colour = document.createElement('input');
    colour.type = 'color';
    colour.value = cells.colour || '#000000';
    colour.addEventListener('input', () => { editorGallery = ''; });
    td.appendChild(colour);
    tr.appendChild(td);
    const body = $('maps');
    if (at === undefined || at >= body.rows.length) body.appendChild(tr);
    else body.insertBefore(tr, body.rows[at]);
    numberRows();
    return tr;
  }

  // Row numbers, the accessible names of the cells, and the row buttons.
  function numberRows(nonContracting = []) {
    const rows = [...$('maps').rows];
    rows.forEach((tr, i) => {
      const marked = nonContracting.includes(i + 1);
      tr.classList.toggle('noncontracting', marked);
      tr.cells[0].textContent = marked ? `${i + 1} !` : String(i + 1);
      tr.cells[0].title = marked ? qsTranslate('chaosdice page', 'Zobrazení není kontrakce') : '';
      for (const input of tr.querySelectorAll('input[type=text]')) {
        input.setAttribute('aria-label', Fractals.format(qsTranslate('chaosdice page', 'Řádek %1, %2'), i + 1, input.dataset.column));
      }
      tr.querySelector('input[type=color]').setAttribute('aria-label', Fractals.format(qsTranslate('chaosdice page', 'Řádek %1, barva'), i + 1));
    });
    $('addRow').disabled = rows.length >= maxMaps;
    $('duplicateRow').disabled = rows.length >= maxMaps;
    $('removeRow').disabled = rows.length <= 1;
  }

  function currentRow() {
    const rows = $('maps').rows.length;
    const current = Number($('maps').dataset.current);
    return Number.isInteger(current) && current >= 0 && current < rows ? current : rows - 1;
  }

  function tableText() {
    return [...$('maps').rows].map((tr) =>
      [...tr.querySelectorAll('input[type=text]')].map((input) => input.value.replace(/[\t\n\r]/g, ' '))
        .concat(tr.querySelector('input[type=color]').value).join('\t')).join('\n');
  }

  function windowText() {
    return windowIds.map((id) => $(id).value.replace(/[\t\n\r]/g, ' ')).join('\t');
  }

  function setWindowFields(text) {
    if (!text) return;
    text.split('\t').forEach((value, i) => { $(windowIds[i]).value = value; });
  }

  // An IFS from the module (name, window fields, maps) into the editor.
  function loadEditor(text, galleryKey = '') {
    const lines = text.split('\n');
    editorName = lines[0];
    setWindowFields(lines[1]);
    $('maps').replaceChildren();
    delete $('maps').dataset.current;
    for (const line of lines.slice(2)) {
      const cells = line.split('\t');
      addRow({a: cells[0], b: cells[1], c: cells[2], d: cells[3], e: cells[4], f: cells[5], p: cells[6], colour: cells[7]});
    }
    editorGallery = galleryKey;
    editorMessage(shownName(editorName), false);
  }

  // ----------------------------------------------- the maps as shapes

  const shapes = {dragging: false, rest: 0, refresh: 0, undo: [], redo: [], current: ''};

  // The shapes of the table's maps, drawn with so many points.
  function showShapes(points = 400000) {
    if (!$('shapesBox').checked) return;
    const canvas = $('shapes');
    const result = call('chaos_shapes_show', 'number', ['string', 'number', 'number', 'number'],
                        [tableText(), canvas.width, canvas.height, points]);
    if (result !== 0) editorMessage(message().text, true);
  }

  // The pixel of the shapes' canvas under a pointer event.
  function shapesPixel(e) {
    const canvas = $('shapes');
    const box = canvas.getBoundingClientRect();
    return [(e.clientX - box.left) * canvas.width / box.width, (e.clientY - box.top) * canvas.height / box.height];
  }

  // The table as it is now becomes a step of the history, if it changed.
  function recordTable() {
    const now = tableText();
    if (shapes.dragging || now === shapes.current) return;
    // The first table of all is where the history begins.
    if (shapes.current) shapes.undo.push(shapes.current);
    if (shapes.undo.length > 500) shapes.undo.shift();
    shapes.redo = [];
    shapes.current = now;
  }

  // After any change of the table: the shapes follow, the history takes it.
  function tableChanged() {
    clearTimeout(shapes.refresh);
    shapes.refresh = setTimeout(() => {
      recordTable();
      if (!shapes.dragging) showShapes();
    }, 150);
  }

  function restoreTable(text) {
    $('maps').replaceChildren();
    delete $('maps').dataset.current;
    for (const line of text ? text.split('\n') : []) {
      const c = line.split('\t');
      addRow({a: c[0], b: c[1], c: c[2], d: c[3], e: c[4], f: c[5], p: c[6], colour: c[7]});
    }
    shapes.current = text;
    editorGallery = '';
    showShapes();
  }

  function undoTable(redo) {
    if (shapes.dragging) return;
    clearTimeout(shapes.refresh);
    recordTable();
    const from = redo ? shapes.redo : shapes.undo, to = redo ? shapes.undo : shapes.redo;
    if (!from.length) return;
    to.push(shapes.current);
    restoreTable(from.pop());
  }

  function wireShapes() {
    const canvas = $('shapes');
    shapes.current = tableText();
    new MutationObserver(tableChanged).observe($('maps'), {childList: true});
    $('maps').addEventListener('input', tableChanged);
    $('shapesBox').addEventListener('change', () => {
      canvas.hidden = !$('shapesBox').checked;
      showShapes();
    });
    canvas.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      const [x, y] = shapesPixel(e);
      clearTimeout(shapes.refresh);
      recordTable();
      if (call('chaos_shapes_press', 'number', ['number', 'number'], [x, y]) !== 1) return;
      shapes.dragging = true;
      try {
        canvas.setPointerCapture(e.pointerId);
      } catch (error) {
        // a pointer the browser no longer knows: the drag goes on without capture
      }
      canvas.focus({preventScroll: true});  // the canvas must not move under the pointer
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!shapes.dragging) return;
      const [x, y] = shapesPixel(e);
      const row = call('chaos_shapes_drag', 'string', ['number', 'number'], [x, y]);
      if (!row) return;
      const [k, ...values] = row.split('\t');
      const inputs = $('maps').rows[Number(k)].querySelectorAll('input[type=text]');
      values.forEach((value, i) => { inputs[i].value = value; });
      editorGallery = '';
      clearTimeout(shapes.rest);
      shapes.rest = setTimeout(() => showShapes(), 120);
    });
    const release = () => {
      if (!shapes.dragging) return;
      call('chaos_shapes_release');
      shapes.dragging = false;
      clearTimeout(shapes.rest);
      recordTable();
      showShapes();
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    // Ctrl+Z and Ctrl+Shift+Z step through the table's changes; in a cell
    // being typed into, the browser's own undo of that cell comes first.
    $('editor').addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey || (e.key !== 'z' && e.key !== 'Z')) return;
      if (e.target instanceof HTMLInputElement && e.target.type === 'text') return;
      e.preventDefault();
      undoTable(e.shiftKey);
    });
  }

  function editorMessage(text, error) {
    const box = $('editorMessage');
    box.textContent = text;
    box.className = 'message ' + (error ? 'error' : 'info');
    box.hidden = !text;
  }

  function showEditor() {
    const editor = $('editor');
    if (!$('maps').rows.length) loadEditor(call('chaos_gallery_entry', 'string', ['string'], ['fern']), 'fern');
    editor.hidden = false;
    $('customIfs').setAttribute('aria-expanded', 'true');
    editor.querySelector('input[type=text]').focus();
  }

  async function drawIfs() {
    const points = Math.min(100000000, Math.max(1, Math.trunc(Number($('points').value)) || 1));
    $('points').value = String(points);
    const table = tableText();
    const byMap = $('byMap').checked, density = $('density').checked;
    numberRows(call('chaos_ifs_check', 'string', ['string'], [table]).split(',').filter(Boolean).map(Number));
    const result = await run('chaos_ifs_draw', ['string', 'string', 'number', 'number', 'number'],
                             [table, windowText(), points, byMap ? 1 : 0, density ? 1 : 0]);
    if (result === Busy) return;
    const said = message();
    editorMessage(said.text, said.error);
    if (result !== 0) return;
    const query = editorGallery ? `gallery=${editorGallery}` + colouringQuery(byMap, density) +
      (points !== 1000000 ? `&points=${points}` : '') + `&window=${windowText().split('\t').join(',')}` : '';
    shown = {kind: 'ifs', query, name: asciiName(editorName) || 'vlastni-ifs', fromEditor: true};
  }

  // A name as a file name: ASCII letters and digits, the rest as dashes.
  function asciiName(name) {
    return name.normalize('NFKD').replace(/\p{M}/gu, '').toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '');
  }

  async function openFile() {
    let file;
    try {
      file = await Fractals.readChosenFile($('openFile'), 16 << 20, texts.tooLarge);
    } catch (e) {
      editorMessage(e.message, true);
      return;
    }
    if (!file) return;
    // A file that is not UTF-8 is read as Windows-1252 (the classic
    // collections' names); the reader takes the text as UTF-8.
    let text;
    try {
      text = new TextDecoder('utf-8', {fatal: true}).decode(file.bytes);
    } catch (e) {
      text = new TextDecoder('windows-1252').decode(file.bytes);
    }
    const count = call('chaos_ifs_open', 'number', ['string', 'string'], [text, file.name]);
    const said = message();
    if (count === 0) {
      editorMessage(said.text || Fractals.format(qsTranslate('chaosdice page', '%1: soubor neobsahuje žádné IFS'), file.name), true);
      return;
    }
    const names = call('chaos_ifs_names', 'string').split('\n');
    fileProblems = said.text;
    // The broken and skipped entries, one line each, under the entry loaded.
    if (count === 1) {
      loadEditor(call('chaos_ifs_entry', 'string', ['number'], [0]));
      if (said.text) editorMessage(shownName(editorName) + '\n' + said.text, false);
      return;
    }
    const select = $('entry');
    select.replaceChildren(...names.map((name, i) => new Option(name, String(i))));
    $('entryRow').hidden = false;
    select.focus();
    if (said.text) editorMessage(said.text, false);
  }

  function saveIfs() {
    const text = call('chaos_ifs_save', 'string', ['string', 'string', 'string'], [tableText(), windowText(), editorName]);
    if (!text) {
      editorMessage(message().text, true);
      return;
    }
    Fractals.download((asciiName(editorName) || 'vlastni-ifs') + '.ifs', text, 'text/plain;charset=utf-8');
    editorMessage(Fractals.format(qsTranslate('chaosdice page', 'Uloženo do %1.'), `${asciiName(editorName) || 'vlastni-ifs'}.ifs`), false);
  }

  // ------------------------------------------------------------------ zoom

  async function zoomLoop() {
    zoomWanted = true;
    if (drawing) return;  // the drawing in progress was asked to stop; its end comes back here
    zoomWanted = false;
    await run('chaos_zoom_draw');
    if (shown.fromEditor) setWindowFields(call('chaos_zoom_window', 'string'));
  }

  function zoomed(asked) {
    if (asked) zoomLoop();
    return asked === 1;
  }

  // --------------------------------------------------------------- the page

  function pictureName() {
    return shown.name + (call('chaos_zoomed') ? '-detail' : '');
  }

  function statusText() {
    if (shown.kind === 'game') return qsTranslate('chaosdice page', 'Hra chaosu');
    if (shown.kind === 'preset') return Fractals.format(qsTranslate('chaosdice page', 'Systém %1'), shown.preset);
    return shownName(editorName) || shown.name;
  }

  // The address of what the picture shows; a zoomed picture keeps its window.
  function shareQuery() {
    let query = shown.query;
    if (!query) return '';
    if (call('chaos_zoomed')) {
      const w = call('chaos_zoom_window', 'string').split('\t').join(',');
      query = query.replace(/&window=[^&]*/, '') + `&window=${w}`;
    }
    return query;
  }

  function wire() {
    $('share').addEventListener('click', () => {
      if (!shareQuery() && shown.kind === 'ifs') Fractals.showMessage(texts.noLink, 'warning');
      else Fractals.shareLink(shareQuery(), texts);
    });
    $('fullscreen').addEventListener('click', () => Fractals.toggleFullScreen());
    $('setStart').addEventListener('click', setStart);
    for (const id of ['startX', 'startY']) {
      $(id).addEventListener('keydown', (e) => {
        if (e.key === 'Enter') setStart();
      });
    }
    for (const face of document.querySelectorAll('#faces input')) {
      face.addEventListener('change', () => {
        if (face.checked) throwFace(Number(face.value));
      });
    }
    $('secret1').addEventListener('change', () => { $('run').hidden = false; });
    $('secret2').addEventListener('change', () => {
      call('chaos_mirror', null, ['number'], [$('secret2').checked ? 1 : 0]);
      $('run').hidden = false;
    });
    $('run').addEventListener('click', () => {
      shown = {kind: 'game', query: '', name: 'hra-chaosu'};
      run('chaos_run');
    });
    for (const b of document.querySelectorAll('[data-preset]')) b.addEventListener('click', () => preset(Number(b.dataset.preset)));
    $('customIfs').addEventListener('click', showEditor);

    $('addRow').addEventListener('click', () => {
      const n = $('maps').rows.length;
      if (n >= maxMaps) return;
      const palette = ['#0000c8', '#c80000', '#009600', '#e68200', '#8c00b4', '#00a0a0', '#b4b400', '#ff3c96',
                       '#5a5a5a', '#3c78ff', '#963c00', '#00c864', '#c86496', '#506400', '#0050a0', '#a0a0ff'];
      addRow({a: '0.5', b: '0', c: '0', d: '0.5', e: '0', f: '0', p: '0', colour: palette[n % 16]})
        .querySelector('input').focus();
      editorGallery = '';
    });
    $('removeRow').addEventListener('click', () => {
      const rows = $('maps').rows;
      if (rows.length <= 1) return;
      rows[currentRow()].remove();
      delete $('maps').dataset.current;
      numberRows();
      editorGallery = '';
    });
    $('duplicateRow').addEventListener('click', () => {
      const rows = $('maps').rows;
      if (rows.length >= maxMaps || !rows.length) return;
      const row = currentRow();
      const cells = {};
      for (const input of rows[row].querySelectorAll('input[type=text]')) cells[input.dataset.column] = input.value;
      cells.colour = rows[row].querySelector('input[type=color]').value;
      addRow(cells, row + 1).querySelector('input').focus();
      editorGallery = '';
    });
    $('area').addEventListener('click', () => {
      const probabilities = call('chaos_ifs_area', 'string', ['string'], [tableText()]);
      const said = message();
      editorMessage(said.text, said.error);
      if (!probabilities) return;
      probabilities.split('\n').forEach((p, i) => { $('maps').rows[i].querySelector('[data-column=p]').value = p; });
      editorGallery = '';
      tableChanged();
    });
    $('draw').addEventListener('click', drawIfs);
    wireShapes();
    $('editor').addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.ctrlKey && !$('draw').disabled) drawIfs();
    });
    $('stop').addEventListener('click', () => call('chaos_stop'));
    $('fit').addEventListener('click', () => {
      const w = call('chaos_ifs_fit', 'string', ['string'], [tableText()]);
      const said = message();
      editorMessage(said.text, said.error);
      setWindowFields(w);
    });
    $('gallery').addEventListener('change', () => {
      const key = $('gallery').value;
      if (key) loadEditor(call('chaos_gallery_entry', 'string', ['string'], [key]), key);
      $('gallery').value = '';
    });
    $('open').addEventListener('click', () => $('openFile').click());
    $('openFile').addEventListener('change', openFile);
    $('entryChosen').addEventListener('click', () => {
      loadEditor(call('chaos_ifs_entry', 'string', ['number'], [Number($('entry').value)]));
      if (fileProblems) editorMessage(shownName(editorName) + '\n' + fileProblems, false);
      $('entryRow').hidden = true;
    });
    // The two colourings exclude each other, as on the desktop's panel.
    $('byMap').addEventListener('change', () => { if ($('byMap').checked) $('density').checked = false; });
    $('density').addEventListener('change', () => { if ($('density').checked) $('byMap').checked = false; });
    $('save').addEventListener('click', saveIfs);
    $('savePng').addEventListener('click', async () => {
      Fractals.download(pictureName() + '.png', await Fractals.canvasBlob($('picture')));
    });
    $('copy').addEventListener('click', async () => {
      if (await Fractals.copyPicture($('picture'))) Fractals.showMessage(texts.copiedPicture, 'info');
      else Fractals.showMessage(texts.noCopy, 'warning');
    });
    Fractals.gestures($('picture'), {
      zoom: (x, y, factor) => zoomed(call('chaos_zoom_about', 'number', ['number', 'number', 'number'], [x, y, factor])),
      pan: (dx, dy) => zoomed(call('chaos_pan_by', 'number', ['number', 'number'], [dx, dy])),
      home: () => zoomed(call('chaos_zoom_home', 'number')),
    }, 0.8);
  }

  function fillGallery() {
    const select = $('gallery');
    for (const line of call('chaos_gallery', 'string').split('\n')) {
      const [key, title, source] = line.split('\t');
      const option = new Option(title, key);
      option.title = source;
      select.appendChild(option);
    }
  }

  // The address's options: a picture skips the game's board; a bad option
  // shows the command line's message above the game.
  async function startFromAddress() {
    call('chaos_options_clear');
    for (const [name, value] of Fractals.addressOptions()) call('chaos_options_add', null, ['string', 'string'], [name, value]);
    const problem = call('chaos_options_apply', 'string');
    if (problem || !call('chaos_options_picture')) {
      call('chaos_board');
      if (problem) Fractals.showMessage(problem);
      return;
    }
    $('game').hidden = true;
    $('pictures').hidden = false;
    const pairs = Fractals.addressOptions();
    const last = (name) => { const found = pairs.filter(([n]) => n === name).pop(); return found ? found[1] : null; };
    const byMap = last('colour-by-map') !== null && last('colour-by-map') !== '0';
    const density = last('density') !== null && last('density') !== '0';
    $('byMap').checked = byMap;
    $('density').checked = density;
    const result = await run('chaos_draw_address');
    const said = message();
    if (said.text) Fractals.showMessage(said.text, said.error ? 'error' : 'warning');
    const query = new URLSearchParams(pairs).toString();
    if (result !== 0) return;
    const n = Number(last('preset'));
    if (last('preset') !== null) {
      shown = {kind: 'preset', preset: n, byMap, query, name: presetNames[n - 1] + colouringName(byMap, density)};
    } else {
      const key = last('gallery');
      shown = {kind: 'ifs', query, name: key};
      loadEditor(call('chaos_gallery_entry', 'string', ['string'], [key]), key);
      editorMessage('', false);
    }
  }

  async function main() {
    try {
      M = await Fractals.start(createChaosdice);
    } catch (e) {
      Fractals.fatal(Fractals.format(texts.failedStart, String(e)));
      return;
    }
    M.chaosGame = onGame;
    fillGallery();
    wire();
    setBusy(false);
    Fractals.markReady();
    await startFromAddress();
    Fractals.setStatus(statusText());
    document.body.dataset.ready = '1';
  }

  main();
})();
