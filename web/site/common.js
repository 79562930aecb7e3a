// What every page of the suite shares: its language, starting its
// WebAssembly module, calling it, the address's options, the message area,
// Share Link, full screen, files in and out, the picture as PNG and on the
// clipboard, and zoom and pan gestures on the picture.  Plain script, no
// framework: the pages are single files that also work opened from disk.
'use strict';

// The page's texts in its language.  The build puts the catalogues into the
// page (<script type="application/json" id="catalogues">, see
// web/tools/catalogue_json.py): {CODE: {CONTEXT: {KEY: TRANSLATION}}}, KEY
// being the source text (with U+0004 and the comment when it has one) and
// TRANSLATION a text or the list of its plural forms.  The language is the
// address's lang= when the page has its catalogues, else the first of the
// browser's languages that it has, else English.  A text the catalogues lack
// stands as the code writes it.
const FractalsLanguage = (() => {
  const element = document.getElementById('catalogues');
  let catalogues = {};
  if (element) {
    try {
      catalogues = JSON.parse(element.textContent) || {};
    } catch (e) {
      catalogues = {};
    }
  }
  const codes = Object.keys(catalogues);
  // The context of the page's HTML texts: "NAME page".
  const pageContext = (element && element.dataset.context) ||
      ((location.pathname.split('/').pop() || 'index.html').replace(/\.[^.]*$/, '') + ' page');

  // The catalogue's code for a language tag ("cs-CZ" -> "cs"), or null.
  function known(tag) {
    if (typeof tag !== 'string' || tag === '') return null;
    const code = tag.replace(/-/g, '_').toLowerCase();
    const exact = codes.find((c) => c.toLowerCase() === code);
    if (exact) return exact;
    const base = code.split('_')[0];
    return codes.find((c) => c.toLowerCase() === base) || null;
  }

  // The language as given in the address, whether or not it is known.
  const asked = new URLSearchParams(location.search).get('lang');

  function choose() {
    const fromAddress = known(asked);
    if (fromAddress) return fromAddress;
    const browser = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language];
    for (const tag of browser) {
      const code = known(tag);
      if (code) return code;
    }
    return known('en') || 'en';
  }
  const language = choose();
  const texts = catalogues[language] || {};

  // Which plural form of a text goes with n: Czech has three (1, 2-4, the
  // rest), English two (1, the rest); a language without a rule here takes
  // English's.
  const pluralRules = {
    cs: (n) => (n === 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2),
    en: (n) => (n === 1 ? 0 : 1),
  };
  const pluralRule = pluralRules[language.split('_')[0].toLowerCase()] || pluralRules.en;

  // The translation of source in context, or null when the catalogues lack
  // it.  As Qt does, a text asked for with a comment is also found without
  // one.  n >= 0 chooses a plural form (%n stays for the caller).
  function lookUp(context, source, comment, n) {
    const inContext = texts[context];
    if (!inContext) return null;
    let value;
    if (comment) value = inContext[source + '\u0004' + comment];
    if (value === undefined) value = inContext[source];
    if (value === undefined) return null;
    if (Array.isArray(value)) {
      const form = typeof n === 'number' && n >= 0 ? pluralRule(n) : 0;
      value = value[Math.min(form, value.length - 1)];
    }
    return typeof value === 'string' && value !== '' ? value : null;
  }

  // HTML's white space, as web/tools/page_texts.py collapses it.
  const collapse = (text) => text.replace(/[ \t\n\r\f]+/g, ' ').replace(/^ | $/g, '');
  const attributes = ['title', 'aria-label', 'placeholder', 'alt'];

  // Translates the texts under root that the HTML marks: the whole text of
  // an element with data-tr (its value, if any, is the comment) and the
  // attributes above.
  function translateElements(root) {
    for (const element of root.querySelectorAll('[data-tr]')) {
      const source = collapse(element.textContent);
      const text = source && lookUp(pageContext, source, element.getAttribute('data-tr') || '', -1);
      if (text && text !== source) element.textContent = text;
    }
    for (const name of attributes) {
      for (const element of root.querySelectorAll(`[${name}]`)) {
        const source = collapse(element.getAttribute(name));
        const text = source && lookUp(pageContext, source, '', -1);
        if (text && text !== source) element.setAttribute(name, text);
      }
    }
  }

  if (codes.length > 0) {
    document.documentElement.lang = language.replace(/_/g, '-');
    translateElements(document);
  }
  return {language, asked, lookUp, translateElements, pageContext};
})();

// The translation of source in context (Qt's qsTranslate, which lupdate
// finds in the pages' scripts): comment tells equal texts apart, n >= 0
// chooses a plural form and replaces %n.
function qsTranslate(context, source, comment, n) {
  const text = FractalsLanguage.lookUp(context, source, comment || '', typeof n === 'number' ? n : -1);
  const chosen = text === null ? source : text;
  return typeof n === 'number' && n >= 0 ? chosen.replace(/%n/g, String(n)) : chosen;
}

// Marks a text for the catalogues where it is written (a table) and leaves
// it as it is: translate it with qsTranslate where it is shown.
function QT_TRANSLATE_NOOP(context, source) {
  return source;
}

const Fractals = (() => {
  let module = null;

  // Replaces %1..%9 in text by the arguments in order (a %k with no
  // argument stays), so that a translation can put them in its own order.
  function format(text, ...args) {
    return text.replace(/%([1-9])/g, (whole, digit) => (Number(digit) <= args.length ? String(args[digit - 1]) : whole));
  }

  // Starts the module made by `factory` (an emscripten MODULARIZE factory).
  async function start(factory) {
    if (typeof WebAssembly !== 'object') {
      throw new Error(qsTranslate('common',
          'tento prohlížeč neumí WebAssembly; otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari'));
    }
    module = await factory({
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      // The module's texts (g2d::Translate) come from the page's catalogues
      // (web/host/PageLanguage.cpp).
      fractalsTranslate: FractalsLanguage.lookUp,
    });
    return module;
  }

  // A call that returns at once; 'string' and 'json' read the returned
  // text.  It calls the export itself, not through ccall: emscripten's ccall
  // made while a drawing is suspended would wait for that drawing (and take
  // over its promise), and its arguments would go on the suspended stack.
  // So Stop and the like answer at once during a drawing.
  function call(name, returns, types = [], args = []) {
    const allocated = [];
    try {
      const cArgs = args.map((value, i) => {
        if (types[i] === 'string') {
          const size = module.lengthBytesUTF8(value) + 1;
          const at = module._malloc(size);
          allocated.push(at);
          module.stringToUTF8(value, at, size);
          return at;
        }
        if (types[i] === 'array') {
          const at = module._malloc(Math.max(1, value.length));
          allocated.push(at);
          module.writeArrayToMemory(value, at);
          return at;
        }
        return value;
      });
      const value = module['_' + name](...cArgs);
      if (returns === 'string') return module.UTF8ToString(value);
      if (returns === 'json') return JSON.parse(module.UTF8ToString(value));
      return value;
    } finally {
      for (const at of allocated) module._free(at);
    }
  }

  // A call that may suspend (a drawing): resolves when it has returned.  One
  // at a time: the page starts no other until this one has resolved.
  async function callAsync(name, returns, types = [], args = []) {
    const value = await module.ccall(name, returns === 'json' ? 'string' : returns, types, args, {async: true});
    return returns === 'json' ? JSON.parse(value) : value;
  }

  // The options in the page's address, in order, as [name, value] pairs;
  // lang= is the page's language, not an option of the program.
  function addressOptions() {
    const pairs = [];
    for (const [name, value] of new URLSearchParams(location.search)) {
      if (name !== '' && name !== 'lang') pairs.push([name, value]);
    }
    return pairs;
  }

  // The address of this page with the given query (without the "?").
  function addressWith(query) {
    const base = location.href.split(/[?#]/)[0];
    return query ? base + '?' + query : base;
  }

  // The message area: one message at a time, read out by screen readers.
  function showMessage(text, kind = 'error') {
    const box = document.getElementById('message');
    box.textContent = text;
    box.className = 'message ' + kind;
    box.hidden = !text;
  }
  function clearMessage() {
    showMessage('', 'info');
  }

  function setStatus(text) {
    const status = document.getElementById('status');
    if (status) status.textContent = text;
  }

  // Copies text to the clipboard; false when the browser refuses.
  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (e) {
      // Pages opened from disk may not reach the asynchronous clipboard.
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.className = 'visually-hidden';
      document.body.appendChild(area);
      area.select();
      let copied = false;
      try {
        copied = document.execCommand('copy');
      } catch (e2) {
        copied = false;
      }
      area.remove();
      return copied;
    }
  }

  // Share Link: the address of what is on screen, put in the address bar
  // and on the clipboard; a language given in the address stays in it.
  // texts: {copied, failed}, the page's own; without them the common ones.
  async function shareLink(query, texts) {
    if (!texts) {
      texts = {
        copied: qsTranslate('common', 'Odkaz na tuto stránku je ve schránce:'),
        failed: qsTranslate('common', 'Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:'),
      };
    }
    if (FractalsLanguage.asked !== null) {
      const lang = 'lang=' + encodeURIComponent(FractalsLanguage.asked);
      query = query ? query + '&' + lang : lang;
    }
    const address = addressWith(query);
    try {
      history.replaceState(null, '', address);
    } catch (e) {
      // Some browsers refuse to change a file:// address; the clipboard still works.
    }
    if (await copyText(address)) showMessage(texts.copied + '\n' + address, 'info');
    else showMessage(texts.failed + '\n' + address, 'warning');
    return address;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) return document.exitFullscreen();
    const root = document.documentElement;
    return root.requestFullscreen ? root.requestFullscreen() : Promise.resolve();
  }

  // Offers data (a string or a Blob) as a download named `name`.
  function download(name, data, type) {
    const blob = data instanceof Blob ? data : new Blob([data], {type});
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // Reads the file chosen in a file input, as text: {name, text}, or null
  // when nothing was chosen; larger files than maxBytes are refused.
  function readChosenFile(input, maxBytes, tooLarge) {
    const file = input.files && input.files[0];
    input.value = '';
    if (!file) return Promise.resolve(null);
    if (file.size > maxBytes) return Promise.reject(new Error(tooLarge.replace('%1', file.name)));
    return file.arrayBuffer().then((buffer) => ({name: file.name, bytes: new Uint8Array(buffer)}));
  }

  function canvasBlob(canvas) {
    return new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('toBlob'))), 'image/png'));
  }

  // Puts the picture on the clipboard as PNG; false when the browser refuses.
  async function copyPicture(canvas) {
    try {
      const blob = await canvasBlob(canvas);
      await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
      return true;
    } catch (e) {
      return false;
    }
  }

  // Zoom and pan on the picture, in the picture's own pixels: the wheel
  // zooms about the pointer (one notch by 0.8), a drag pans with the
  // picture following the pointer, two fingers pinch, a double click or the
  // Home key goes back, + and - zoom about the centre, arrows pan.
  // handlers: zoom(x, y, factor), pan(dx, dy), home(); each returns whether
  // the picture can follow (false before there is a drawing).
  function gestures(canvas, handlers, notchFactor) {
    const scale = () => canvas.width / canvas.getBoundingClientRect().width;
    const local = (e) => {
      const r = canvas.getBoundingClientRect();
      return {x: (e.clientX - r.left) * scale(), y: (e.clientY - r.top) * scale()};
    };
    let wheelUnits = 0;
    let wheelAt = null;
    let wheelTimer = 0;
    canvas.addEventListener('wheel', (e) => {
      e.preventDefault();
      // A notch is 120 units as on the desktop; browsers give 100 pixels,
      // 3 lines or a page for it.
      const perUnit = e.deltaMode === 1 ? 40 : e.deltaMode === 2 ? 1200 : 1.2;
      wheelUnits += -e.deltaY * perUnit;
      wheelAt = local(e);
      // Several notches in quick succession are one zoom.
      clearTimeout(wheelTimer);
      wheelTimer = setTimeout(() => {
        const units = wheelUnits;
        wheelUnits = 0;
        if (units !== 0) handlers.zoom(wheelAt.x, wheelAt.y, Math.pow(notchFactor, units / 120));
      }, 40);
    }, {passive: false});

    const pointers = new Map();
    let drag = null;
    const preview = (dx, dy, zoom, cx, cy) => {
      const s = 1 / scale();
      canvas.style.transform = zoom === 1 ? `translate(${dx * s}px, ${dy * s}px)`
        : `translate(${cx * s}px, ${cy * s}px) scale(${zoom}) translate(${-cx * s}px, ${-cy * s}px)`;
    };
    const endPreview = () => {
      canvas.style.transform = '';
    };
    canvas.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      canvas.setPointerCapture(e.pointerId);
      pointers.set(e.pointerId, local(e));
      if (pointers.size === 1) {
        drag = {kind: 'pan', start: local(e), now: local(e)};
      } else if (pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        drag = {kind: 'pinch', distance: Math.hypot(a.x - b.x, a.y - b.y) || 1, centre: {x: (a.x + b.x) / 2, y: (a.y + b.y) / 2},
                zoom: 1};
      }
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!pointers.has(e.pointerId) || !drag) return;
      pointers.set(e.pointerId, local(e));
      if (drag.kind === 'pan') {
        drag.now = local(e);
        preview(drag.now.x - drag.start.x, drag.now.y - drag.start.y, 1);
      } else if (pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        drag.zoom = Math.hypot(a.x - b.x, a.y - b.y) / drag.distance;
        preview(0, 0, drag.zoom, drag.centre.x, drag.centre.y);
      }
    });
    const finish = (e) => {
      if (!pointers.has(e.pointerId)) return;
      pointers.delete(e.pointerId);
      if (!drag) return;
      const ended = drag;
      if (ended.kind === 'pinch' && pointers.size > 0) return;  // the second finger lifts later
      drag = null;
      endPreview();
      if (e.type === 'pointercancel') return;
      if (ended.kind === 'pan') {
        const dx = ended.now.x - ended.start.x;
        const dy = ended.now.y - ended.start.y;
        // A click without movement is not a pan.
        if (Math.hypot(dx, dy) >= 2) handlers.pan(dx, dy);
      } else if (ended.zoom > 0 && Math.abs(ended.zoom - 1) > 0.01) {
        handlers.zoom(ended.centre.x, ended.centre.y, 1 / ended.zoom);
      }
    };
    canvas.addEventListener('pointerup', finish);
    canvas.addEventListener('pointercancel', finish);
    canvas.addEventListener('dblclick', (e) => {
      e.preventDefault();
      handlers.home();
    });
    canvas.addEventListener('keydown', (e) => {
      const c = canvas.width / 2;
      const step = canvas.width / 10;
      const keys = {
        'Home': () => handlers.home(),
        '+': () => handlers.zoom(c, c, notchFactor),
        '=': () => handlers.zoom(c, c, notchFactor),
        '-': () => handlers.zoom(c, c, 1 / notchFactor),
        'ArrowLeft': () => handlers.pan(step, 0),
        'ArrowRight': () => handlers.pan(-step, 0),
        'ArrowUp': () => handlers.pan(0, step),
        'ArrowDown': () => handlers.pan(0, -step),
      };
      const action = keys[e.key];
      if (!action || e.ctrlKey || e.altKey || e.metaKey) return;
      e.preventDefault();
      action();
    });
  }

  // The page answers: the time since navigation began, for the load figures.
  function markReady() {
    document.body.dataset.readyMs = String(Math.round(performance.now()));
  }

  // Shows a message in place of a page that could not start.
  function fatal(text) {
    const box = document.getElementById('message');
    if (box) {
      box.textContent = text;
      box.className = 'message error';
      box.hidden = false;
    } else {
      document.body.insertAdjacentHTML('afterbegin', '<div class="message error fatal"></div>');
      document.body.firstElementChild.textContent = text;
    }
    document.body.dataset.state = 'failed';
  }

  return {language: FractalsLanguage.language, format, translateElements: FractalsLanguage.translateElements,
          start, call, callAsync, addressOptions, addressWith, showMessage, clearMessage, setStatus, copyText,
          shareLink, toggleFullScreen, download, readChosenFile, canvasBlob, copyPicture, gestures, markReady, fatal};
})();
