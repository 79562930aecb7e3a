// binomgrid's page: the desktop's panel over the program's own logic
// (binomgrid_page.cpp): "Trojúhelník" runs the presentation, which goes on
// at a click into the picture or a key; once it has ended the panel opens
// with the residue pictures modulo 2..16 and their legend.  A finished
// picture's cells are then chosen by a click or the arrow keys: the panel
// shows what the cell holds, and a check box beside each residue of the
// legend shows only the cells of the residues ticked.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const Busy = -1;
  const texts = {
    copied: qsTranslate('binomgrid page', 'Odkaz na tento obrázek je ve schránce:'),
    failed: qsTranslate('binomgrid page', 'Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:'),
    copiedPicture: qsTranslate('binomgrid page', 'Obrázek je ve schránce.'),
    noCopy: qsTranslate('binomgrid page', 'Prohlížeč nedovolil stránce dát obrázek do schránky.'),
    failedStart: qsTranslate('binomgrid page', 'Stránku se nepodařilo spustit: %1'),
    presenting: qsTranslate('binomgrid page', 'Prezentace'),
    waiting: qsTranslate('binomgrid page', 'Prezentace – pokračujte kliknutím nebo klávesou'),
    drawing: qsTranslate('binomgrid page', 'Kreslí se…'),
    parity: qsTranslate('binomgrid page', 'Parita'),
    chooseCell: qsTranslate('binomgrid page', 'Klepněte na buňku obrázku.'),
  };
  // Keys that are not a key press of the picture: a modifier alone (as on
  // the desktop) and Tab, which moves on to the page's controls.
  const notAKeyPress = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
                                'ScrollLock', 'Fn', 'Tab']);

  let drawing = null;  // 'present' or 'residue' while a drawing runs
  let wantedModulus = 0;  // a modulus chosen while another was drawing

  const call = (name, returns = null, types = [], args = []) => Fractals.call(name, returns, types, args);

  function setState(state) {
    drawing = state;
    document.body.dataset.state = state || 'idle';
    $('present').disabled = state !== null;
    for (const radio of document.querySelectorAll('#legend input[name=modulus]')) radio.disabled = state === 'present';
    showPicture(state === null ? call('binom_cell_modulus') : 0);
    watch();
  }

  // While a drawing runs: the status, and whether the presentation waits.
  function watch() {
    const waiting = drawing === 'present' && call('binom_waiting') === 1;
    document.body.dataset.waiting = waiting ? '1' : '0';
    $('hint').hidden = !waiting;
    Fractals.setStatus(drawing === 'present' ? (waiting ? texts.waiting : texts.presenting)
      : drawing === 'residue' ? texts.drawing : shownText());
    if (drawing) requestAnimationFrame(watch);
  }

  // What the picture shows, for the status line.
  function shownText() {
    const name = call('binom_picture_name', 'string');
    if (name === 'pascal-parity') return texts.parity;
    const m = /^pascal-mod-(\d+)$/.exec(name);
    return m ? `mod ${m[1]}` : '';
  }

  async function run(name, types = [], args = []) {
    if (drawing) return Busy;
    setState(name === 'binom_present' ? 'present' : 'residue');
    try {
      return await Fractals.callAsync(name, 'number', types, args);
    } finally {
      setState(null);
    }
  }

  // --------------------------------------------------------------- the panel

  function openPanel() {
    $('residues').hidden = false;
  }

  async function present() {
    Fractals.clearMessage();
    // The presentation's keys go to the picture, not to this button.
    $('picture').focus();
    const result = await run('binom_present');
    if (result === 1) openPanel();
    if (result === 2) Fractals.showMessage(call('binom_message', 'string'));
  }

  async function residue(n) {
    if (drawing === 'residue') {
      // The picture being drawn ends at its next tenth row; then this one.
      wantedModulus = n;
      call('binom_stop');
      return;
    }
    if (drawing) return;
    wantedModulus = 0;
    await run('binom_residue', ['number'], [n]);
    if (wantedModulus) {
      const next = wantedModulus;
      wantedModulus = 0;
      residue(next);
    }
  }

  function buildLegend() {
    const legend = $('legend');
    const colours = call('binom_residue_colours', 'string').split(',');
    for (let r = 0; r < 16; ++r) {
      const cell = document.createElement('span');
      if (r > 0) {
        // The radio button of modulus n stands in the row of residue n - 1.
        const n = r + 1;
        const label = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = 'modulus';
        radio.value = String(n);
        radio.addEventListener('change', () => {
          if (radio.checked) residue(n);
        });
        label.append(radio, ` mod ${n}`);
        cell.appendChild(label);
      }
      const show = document.createElement('input');
      show.type = 'checkbox';
      show.className = 'show';
      show.value = String(r);
      show.checked = true;
      show.hidden = true;
      show.title = Fractals.format(qsTranslate('binomgrid page', 'Ukázat buňky se zbytkem %1'), r);
      show.setAttribute('aria-label', Fractals.format(qsTranslate('binomgrid page', 'ukázat zbytek %1'), r));
      show.addEventListener('change', residuesChosen);
      // The box hides inside its own grid cell, so that the rows stay.
      const showCell = document.createElement('span');
      showCell.appendChild(show);
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.background = colours[r];
      swatch.setAttribute('aria-label', Fractals.format(qsTranslate('binomgrid page', 'zbytek %1'), r));
      swatch.setAttribute('role', 'img');
      const number = document.createElement('span');
      number.className = 'residue';
      number.textContent = String(r);
      legend.append(cell, swatch, number, showCell);
    }
  }

  function checkRadio(n) {
    for (const radio of document.querySelectorAll('#legend input[name=modulus]')) radio.checked = Number(radio.value) === n;
  }

  // ------------------------------------------------------------- the cells

  const arrowSteps = {ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3};
  let cellModulus = 0;  // of the finished picture whose cells can be chosen

  // A picture has ended (its modulus) or gone (0): its check boxes, no
  // cell chosen.
  function showPicture(modulus) {
    cellModulus = modulus;
    for (const box of document.querySelectorAll('#legend input.show')) {
      box.checked = true;
      box.hidden = Number(box.value) >= cellModulus;
    }
    $('marker').hidden = true;
    $('cellPlace').textContent = modulus ? texts.chooseCell : '';
    $('cellName').textContent = $('cellResidue').textContent = '';
    $('cellValue').value = $('cellReason').value = '';
    $('cellReason').hidden = true;
  }

  function residuesChosen() {
    let chosen = 0;
    for (const box of document.querySelectorAll('#legend input.show')) if (box.checked) chosen |= 1 << Number(box.value);
    call('binom_cell_residues', null, ['number'], [chosen]);
  }

  // The chosen cell's facts in the panel, the ring around its pixel.
  function showCell() {
    const text = call('binom_cell_facts', 'string');
    if (!text) return;
    const facts = JSON.parse(text);
    $('cell').hidden = false;
    $('cellPlace').textContent = facts.place;
    $('cellName').textContent = facts.name;
    $('cellValue').value = facts.value;
    $('cellResidue').textContent = facts.residue;
    $('cellReason').value = facts.lucas;
    $('cellReason').hidden = !facts.lucas;
    const canvas = $('picture');
    const scale = canvas.clientWidth / canvas.width;
    const marker = $('marker');
    marker.style.left = `${canvas.offsetLeft + canvas.clientLeft + (facts.x - 4) * scale}px`;
    marker.style.top = `${canvas.offsetTop + canvas.clientTop + (facts.y - 4) * scale}px`;
    marker.style.width = marker.style.height = `${9 * scale}px`;
    marker.hidden = false;
  }

  // The picture's pixel under a mouse or pointer event.
  function pixelAt(e) {
    const canvas = $('picture');
    const box = canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - box.left) * canvas.width / box.width),
            Math.floor((e.clientY - box.top) * canvas.height / box.height)];
  }

  function chooseAt(e) {
    if (drawing || !cellModulus) return;
    if (call('binom_cell_at', 'number', ['number', 'number'], pixelAt(e)) === 1) showCell();
  }

  // ------------------------------------------------------- clicks and keys

  function wireInput() {
    const canvas = $('picture');
    // The left button clicks; the second click of a double click is not
    // another (a third is), as in the desktop's window.
    canvas.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      canvas.focus();
      chooseAt(e);
      if (e.detail % 2 === 0) return;
      call('binom_input');
    });
    // A tap on a touch screen or with a pen.
    canvas.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'mouse' || !e.isPrimary) return;
      e.preventDefault();
      canvas.focus();
      chooseAt(e);
      call('binom_input');
    });
    document.addEventListener('keydown', (e) => {
      if (notAKeyPress.has(e.key) || e.ctrlKey || e.altKey || e.metaKey) return;
      // On the picture always; elsewhere only during the presentation and
      // not on a control, which has its own keys.
      const onPicture = e.target === canvas;
      const onControl = e.target instanceof Element && e.target.closest('button, input, select, textarea, a');
      if (!onPicture && (drawing !== 'present' || onControl)) return;
      e.preventDefault();  // Space would scroll the page
      if (onPicture && !drawing && cellModulus && e.key in arrowSteps &&
          call('binom_cell_step', 'number', ['number'], [arrowSteps[e.key]]) === 1) showCell();
      call('binom_input');
    });
  }

  // ---------------------------------------------------------------- the page

  function shareQuery() {
    const name = call('binom_picture_name', 'string');
    if (name === 'pascal-parity') return 'parity=1';
    const m = /^pascal-mod-(\d+)$/.exec(name);
    return m ? `modulus=${m[1]}` : '';
  }

  function wire() {
    $('share').addEventListener('click', () => Fractals.shareLink(shareQuery(), texts));
    $('fullscreen').addEventListener('click', () => Fractals.toggleFullScreen());
    $('present').addEventListener('click', present);
    $('clear').addEventListener('click', () => {
      call('binom_clear');
      if (!drawing) showPicture(0);
    });
    $('stop').addEventListener('click', () => {
      wantedModulus = 0;
      call('binom_stop');
    });
    $('savePng').addEventListener('click', async () => {
      const name = call('binom_picture_name', 'string') || 'pascal';
      Fractals.download(name + '.png', await Fractals.canvasBlob($('picture')));
    });
    $('copy').addEventListener('click', async () => {
      if (await Fractals.copyPicture($('picture'))) Fractals.showMessage(texts.copiedPicture, 'info');
      else Fractals.showMessage(texts.noCopy, 'warning');
    });
    wireInput();
  }

  // The address's options: a picture is drawn at once and the panel opens;
  // a bad option shows the command line's message.
  function startFromAddress() {
    call('binom_options_clear');
    for (const [name, value] of Fractals.addressOptions()) call('binom_options_add', null, ['string', 'string'], [name, value]);
    const problem = call('binom_options_apply', 'string');
    if (problem) {
      Fractals.showMessage(problem);
      return;
    }
    const choice = call('binom_options_choice');
    if (choice === 0) return;
    call('binom_draw_address');
    showPicture(call('binom_cell_modulus'));
    openPanel();
    if (choice > 100) checkRadio(choice - 100);
  }

  async function main() {
    try {
      await Fractals.start(createBinomgrid);
    } catch (e) {
      Fractals.fatal(Fractals.format(texts.failedStart, e));
      return;
    }
    // The presentation's pictures in the page's language.
    call('binom_language', null, ['string'], [Fractals.language]);
    buildLegend();
    wire();
    call('binom_paint');
    setState(null);
    startFromAddress();
    watch();
    document.body.dataset.ready = '1';
    Fractals.markReady();
  }

  main();
})();
