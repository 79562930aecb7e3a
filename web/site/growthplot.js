// growthplot's page: the desktop's control panel over the program's own
// logic (growthplot_page.cpp), the picture in the canvas beside it.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const fieldIds = ['axiom', 'ruleF', 'ruleG', 'otherRules', 'angle', 'length', 'x1', 'x2', 'y1', 'y2', 'random'];
  const windowIds = ['x1', 'x2', 'y1', 'y2'];
  const texts = {
    copied: qsTranslate('growthplot page', 'The link to this picture is on the clipboard:'),
    failed: qsTranslate('growthplot page', 'The browser did not let the page copy the link; copy it from here:'),
    tooLarge: qsTranslate('growthplot page', '%1 is larger than a definition file can be (1 MB).'),
    tooLargeCollection: qsTranslate('growthplot page', '%1 is larger than a collection can be (16 MB).'),
    waitingEntry: qsTranslate('growthplot page', 'Open the .l collection that holds the entry "%1" (Open…).'),
    noCopy: qsTranslate('growthplot page', 'The browser did not let the page put the picture on the clipboard.'),
    copiedPicture: qsTranslate('growthplot page', 'The picture is on the clipboard.'),
    bigSvg: qsTranslate('growthplot page',
        'The drawing has %1 segments; the SVG file will be large and slow to open. Write it anyway?'),
  };
  // Numbers as the page's language groups their digits.
  const number = (n) => n.toLocaleString(Fractals.language === 'cs' ? 'cs' : 'en');
  let info = null;
  // The panel's state beyond its fields: the checked preset (-1: none), the
  // style of a definition without one, the name of the last one chosen.
  let preset = 0;
  let style = 'curve';
  let name = '';
  // Zoom: the window texts before the first zoom, and a redraw waiting.
  let homeTexts = null;
  let homeWindow = null;
  let drawing = null;
  let redrawWanted = false;
  // An entry named by the address (entry=), drawn once its collection is opened.
  let pendingEntry = null;

  function fill(d) {
    for (const id of fieldIds) $(id).value = d[id];
    if (d.subst >= 0) $('subst').value = d.subst;
    name = d.name;
    style = d.style;
    $('classic').checked = d.classic;
    setPreset(d.preset);
    showIgnored();
  }

  // With the classic symbols, the symbols the walk ignores in the fields.
  function showIgnored() {
    const box = $('ignored');
    if (!$('classic').checked) {
      box.hidden = true;
      return;
    }
    handOver();
    const ignored = Fractals.call('IgnoredSymbols', 'string');
    box.textContent = Fractals.format(qsTranslate('growthplot page', 'Ignored symbols: %1'), Array.from(ignored).join(' '));
    box.hidden = ignored === '';
  }

  function setPreset(index) {
    preset = index;
    for (const radio of document.querySelectorAll('#presets input')) radio.checked = Number(radio.value) === index;
  }

  // Hands the fields over to the module, as Draw reads them.
  function handOver() {
    for (const id of fieldIds) Fractals.call('SetField', null, ['string', 'string'], [id, $(id).value]);
    const n = Math.trunc(Number($('subst').value));
    if (Number.isFinite(n)) {
      const clamped = Math.min(10, Math.max(0, n));
      $('subst').value = clamped;
      Fractals.call('SetField', null, ['string', 'string'], ['subst', String(clamped)]);
    }
    Fractals.call('SetField', null, ['string', 'string'], ['name', name]);
    Fractals.call('SetField', null, ['string', 'string'], ['style', style]);
    Fractals.call('SetField', null, ['string', 'string'], ['preset', String(preset)]);
    Fractals.call('SetField', null, ['string', 'string'], ['classic', $('classic').checked ? '1' : '0']);
  }

  function setBusy(busy) {
    document.body.dataset.state = busy ? 'drawing' : 'idle';
    $('stop').disabled = !busy;
    for (const id of ['draw', 'clear', 'fit', 'open', 'gallery', 'saveSvg', 'openEntry']) $(id).disabled = busy;
  }

  // Draws with the fields; kind: 'draw' (Draw pressed), 'fresh' (a page
  // opened from an address: as the command line draws) or 'zoom'.
  async function draw(kind) {
    if (drawing) return drawing;
    Fractals.clearMessage();
    if (kind !== 'zoom') {
      homeTexts = null;
      homeWindow = null;
    }
    handOver();
    setBusy(true);
    Fractals.setStatus(qsTranslate('growthplot page', 'Drawing…'));
    drawing = Fractals.callAsync('Draw', 'json', ['number', 'number'], [kind === 'fresh' ? 1 : 0, kind === 'zoom' ? 1 : 0]);
    let result;
    try {
      result = await drawing;
    } finally {
      drawing = null;
      setBusy(false);
    }
    if (result.message) Fractals.showMessage(result.message);
    Fractals.setStatus(Fractals.format(result.stopped ? qsTranslate('growthplot page', '%1 segments (stopped)', '', result.segments)
                                                      : qsTranslate('growthplot page', '%1 segments', '', result.segments),
                                       number(result.segments)));
    document.body.dataset.draws = String(Number(document.body.dataset.draws || 0) + 1);
    if (redrawWanted) {
      redrawWanted = false;
      await draw('zoom');
    }
    return result;
  }

  // A zoom or pan came: the window fields change at once, the drawing
  // follows (a running one stops first).
  function zoomed(answer) {
    if (!answer.ok) return false;
    for (const id of windowIds) $(id).value = answer[id];
    requestRedraw();
    return true;
  }

  function rememberHome() {
    if (homeTexts) return;
    homeTexts = windowIds.map((id) => $(id).value);
    homeWindow = Fractals.call('ShownWindowBounds', 'json');
  }

  function requestRedraw() {
    if (drawing) {
      redrawWanted = true;
      Fractals.call('Stop', null);
    } else {
      draw('zoom');
    }
  }

  const zoomHandlers = {
    zoom(x, y, factor) {
      if (!Fractals.call('ShownWindowBounds', 'json').ok) return false;
      rememberHome();
      return zoomed(Fractals.call('Zoom', 'json', ['number', 'number', 'number'], [x, y, factor]));
    },
    pan(dx, dy) {
      if (!Fractals.call('ShownWindowBounds', 'json').ok) return false;
      rememberHome();
      return zoomed(Fractals.call('Pan', 'json', ['number', 'number'], [dx, dy]));
    },
    home() {
      if (!homeTexts) return false;
      windowIds.forEach((id, i) => { $(id).value = homeTexts[i]; });
      homeTexts = null;
      homeWindow = null;
      Fractals.call('ForgetZoom', null);
      requestRedraw();
      return true;
    },
  };

  // A .l collection opened: its entries listed, the address's entry or the
  // first usable one selected.
  async function openCollection(file) {
    let text;
    try {
      text = new TextDecoder('utf-8', { fatal: true }).decode(file.bytes);
    } catch (e) {
      text = new TextDecoder('windows-1252').decode(file.bytes);  // names in the old code page
    }
    const answer = Fractals.call('OpenCollection', 'json', ['string', 'string'], [file.name, text]);
    if (answer.error) {
      Fractals.showMessage(answer.error);
      return;
    }
    const list = $('entries');
    list.replaceChildren();
    answer.entries.forEach((entry, i) => {
      const option = document.createElement('option');
      option.value = String(i);
      option.textContent = entry.usable ? entry.name : Fractals.format(qsTranslate('growthplot page', '%1 (cannot be drawn)'), entry.name);
      option.dataset.report = entry.report;
      option.dataset.usable = entry.usable ? '1' : '';
      list.append(option);
    });
    const usable = answer.entries.filter((e) => e.usable).length;
    $('collectionName').textContent = Fractals.format(qsTranslate('growthplot page', 'Entries of %1'), file.name);
    $('entryCount').textContent = Fractals.format(
        qsTranslate('growthplot page', '%n entries, %1 of them can be drawn', '', answer.entries.length), usable);
    $('collection').hidden = false;
    const first = answer.entries.findIndex((e) => e.usable);
    list.value = String(first >= 0 ? first : 0);
    showEntryReport();
    Fractals.setStatus(file.name);
    if (answer.warnings) Fractals.showMessage(answer.warnings, 'warning');
    else Fractals.clearMessage();
    if (pendingEntry !== null) {
      pendingEntry = null;
      const read = Fractals.call('ReadOptions', 'json', ['number'], [1]);
      if (read.error) {
        Fractals.showMessage(read.error);
        return;
      }
      fill(read.definition);
      if (read.warning) Fractals.showMessage(read.warning, 'warning');
      await draw('fresh');
    }
  }

  function showEntryReport() {
    const option = $('entries').selectedOptions[0];
    const box = $('entryReport');
    box.textContent = option ? option.dataset.report : '';
    box.hidden = !box.textContent;
    $('openEntry').disabled = !option || !option.dataset.usable || drawing !== null;
  }

  function openEntry() {
    const option = $('entries').selectedOptions[0];
    if (!option || !option.dataset.usable) return;
    handOver();
    const answer = Fractals.call('ChooseEntry', 'json', ['number'], [Number(option.value)]);
    if (answer.error) {
      Fractals.showMessage(answer.error);
      return;
    }
    fill(answer.definition);
    if (answer.warning) Fractals.showMessage(answer.warning, 'warning');
    else Fractals.clearMessage();
  }

  async function openChosen() {
    const chosen = $('openFile').files[0];
    const classic = chosen && /\.l$/i.test(chosen.name);
    let file;
    try {
      file = await Fractals.readChosenFile($('openFile'), classic ? 16 << 20 : 1 << 20,
                                          classic ? texts.tooLargeCollection : texts.tooLarge);
    } catch (e) {
      Fractals.showMessage(e.message);
      return;
    }
    if (!file) return;
    if (classic) {
      await openCollection(file);
      return;
    }
    const text = new TextDecoder('utf-8').decode(file.bytes);
    const answer = Fractals.call('OpenDefinition', 'json', ['string', 'string'], [file.name, text]);
    if (answer.error) {
      Fractals.showMessage(answer.error);
      return;
    }
    fill(answer.definition);
    if (answer.warning) Fractals.showMessage(answer.warning, 'warning');
    else Fractals.clearMessage();
    Fractals.setStatus(file.name);
  }

  function stem() {
    const base = name || (preset >= 0 ? info.presets[preset] : '') || 'lsystem';
    return base.replace(/[\\/:*?"<>|]+/g, ' ').trim() || 'lsystem';
  }

  function save() {
    handOver();
    const answer = Fractals.call('SaveDefinition', 'json');
    if (answer.error) Fractals.showMessage(answer.error);
    else Fractals.download(stem() + '.lsys', answer.text, 'text/plain;charset=utf-8');
  }

  async function savePng() {
    Fractals.download(stem() + '.png', await Fractals.canvasBlob($('picture')));
  }

  function saveSvg() {
    const segments = Fractals.call('SvgSegments', 'number');
    if (segments > 1e6 && !confirm(Fractals.format(texts.bigSvg, number(segments)))) return;
    const answer = Fractals.call('PictureSvg', 'json', ['string'], [stem()]);
    if (answer.error) Fractals.showMessage(answer.error);
    else Fractals.download(stem() + '.svg', answer.text, 'image/svg+xml');
  }

  async function copyPicture() {
    if (await Fractals.copyPicture($('picture'))) Fractals.showMessage(texts.copiedPicture, 'info');
    else Fractals.showMessage(texts.noCopy, 'warning');
  }

  function buildPanel() {
    const presets = $('presets');
    info.captions.forEach((caption, i) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'preset';
      radio.value = String(i);
      radio.setAttribute('aria-label', caption);
      radio.addEventListener('change', () => {
        if (!radio.checked) return;
        handOver();
        fill(Fractals.call('ChoosePreset', 'json', ['number'], [i]));
      });
      label.append(radio, ' ' + caption);
      presets.append(label);
    });
    info.gallery.forEach((entry, i) => {
      const option = document.createElement('option');
      option.value = String(i);
      option.textContent = entry.shown;
      option.title = entry.source;
      $('gallery').append(option);
    });
    $('gallery').addEventListener('change', () => {
      const value = $('gallery').value;
      if (value === '') return;
      handOver();
      fill(Fractals.call('ChooseGalleryEntry', 'json', ['number'], [Number(value)]));
      $('gallery').value = '';
    });
    $('draw').addEventListener('click', () => draw('draw'));
    $('stop').addEventListener('click', () => Fractals.call('Stop', null));
    $('clear').addEventListener('click', () => {
      Fractals.call('Clear', null);
      Fractals.setStatus('');
    });
    $('fit').addEventListener('click', () => {
      handOver();
      const answer = Fractals.call('FitWindow', 'json');
      if (!answer.ok) Fractals.showMessage(answer.error);
      else windowIds.forEach((id) => { $(id).value = answer[id]; });
    });
    $('open').addEventListener('click', () => $('openFile').click());
    $('openFile').addEventListener('change', openChosen);
    $('entries').addEventListener('change', showEntryReport);
    $('entries').addEventListener('dblclick', openEntry);
    $('entries').addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        openEntry();
      }
    });
    $('openEntry').addEventListener('click', openEntry);
    $('classic').addEventListener('change', showIgnored);
    for (const id of ['axiom', 'ruleF', 'ruleG', 'otherRules']) $(id).addEventListener('input', showIgnored);
    $('save').addEventListener('click', save);
    $('savePng').addEventListener('click', savePng);
    $('saveSvg').addEventListener('click', saveSvg);
    $('copy').addEventListener('click', copyPicture);
    $('share').addEventListener('click', () => {
      handOver();
      Fractals.shareLink(Fractals.call('ShareQuery', 'string'), texts);
    });
    $('fullscreen').addEventListener('click', () => Fractals.toggleFullScreen());
    // Return in a one-line field presses Draw, as on the desktop.
    for (const input of document.querySelectorAll('#panel input[type=text], #panel input[type=number]')) {
      input.addEventListener('keydown', (e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          draw('draw');
        }
      });
    }
    Fractals.gestures($('picture'), zoomHandlers, 0.8);
  }

  async function main() {
    await Fractals.start(createGrowthplotModule);
    info = Fractals.call('Info', 'json');
    buildPanel();
    fill(info.start);
    setBusy(false);
    Fractals.markReady();
    const options = Fractals.addressOptions();
    if (options.length === 0) {
      Fractals.setStatus('');
      return;
    }
    Fractals.call('ClearOptions', null);
    for (const [key, value] of options) Fractals.call('AddOption', null, ['string', 'string'], [key, value]);
    const answer = Fractals.call('ReadOptions', 'json', ['number'], [0]);
    if (answer.error) {
      Fractals.showMessage(answer.error);
      Fractals.setStatus('');
      return;
    }
    if (answer.entry !== undefined) {
      pendingEntry = answer.entry;
      Fractals.showMessage(Fractals.format(texts.waitingEntry, answer.entry), 'info');
      Fractals.setStatus('');
      return;
    }
    fill(answer.definition);
    if (answer.warning) Fractals.showMessage(answer.warning, 'warning');
    await draw('fresh');
  }

  main().catch((e) => Fractals.fatal(Fractals.format(qsTranslate('growthplot page', 'growthplot could not start: %1'),
                                                     e && e.message ? e.message : e)));
})();
