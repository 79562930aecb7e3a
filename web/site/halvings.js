// halvings' page: the desktop's control panel ("Pokračuj", its twin and
// "Konec") beside the picture, over the program's own presentation
// (halvings_page.cpp).  Where the window's "Close" ends the program, the
// page's "Konec" goes back to the start: the figure M and "Pokračuj".
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const Busy = -1;
  const texts = {
    copied: qsTranslate('halvings page', 'Odkaz na tento obrázek je ve schránce:'),
    failed: qsTranslate('halvings page', 'Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:'),
    failedStart: qsTranslate('halvings page', 'Stránku se nepodařilo spustit: '),
    figure: qsTranslate('halvings page', 'Obrazec M'),
    depth: qsTranslate('halvings page', 'Obrazec M, hloubka %1'),
    presenting: 'M = M₁ ∪ M₂ ∪ M₃',
  };

  const call = (name, returns = null, types = [], args = []) => Fractals.call(name, returns, types, args);
  let presentation = null;  // the presentation in progress (a promise), or null
  let depth = null;         // the depth of the figure the address asked for, shown now

  function setState(state, status) {
    document.body.dataset.state = state;
    Fractals.setStatus(status);
  }

  // Which buttons show: 0 the first "Pokračuj", 1 its twin, 2 "Konec".  The
  // keyboard follows the button that takes the place of the one it was on.
  function showButtons(kind) {
    const buttons = [$('start'), $('continue'), $('end')];
    const hadFocus = buttons.includes(document.activeElement);
    buttons.forEach((b, i) => { b.hidden = i !== kind; });
    if (hadFocus) buttons[kind].focus();
  }

  // The program's start: M, and the first "Pokračuj".
  function toStart() {
    if (call('halv_start', 'number') === Busy) return;
    depth = null;
    showButtons(0);
    setState('start', texts.figure);
  }

  async function present() {
    if (presentation) return;
    if (depth !== null) toStart();  // the presentation starts from the program's own figure
    setState('presenting', texts.presenting);
    presentation = Fractals.callAsync('halv_homot', 'number');
    let result;
    try {
      result = await presentation;
    } finally {
      presentation = null;
    }
    if (result === 0) {
      setState('end', texts.presenting);
    } else {
      toStart();
    }
  }

  function shareQuery() {
    return depth !== null ? `depth=${depth}` : '';
  }

  function wire() {
    $('share').addEventListener('click', () => Fractals.shareLink(shareQuery(), texts));
    $('fullscreen').addEventListener('click', () => Fractals.toggleFullScreen());
    $('start').addEventListener('click', present);
    $('continue').addEventListener('click', () => call('halv_continue'));
    $('end').addEventListener('click', toStart);
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && presentation) {
        e.preventDefault();
        call('halv_end');
      }
    });
  }

  // The address's option: a depth shows that figure at once; a bad option
  // shows the command line's message over the program's start.
  function startFromAddress() {
    call('halv_options_clear');
    for (const [name, value] of Fractals.addressOptions()) call('halv_options_add', null, ['string', 'string'], [name, value]);
    const problem = call('halv_options_apply', 'string');
    toStart();
    if (problem) {
      Fractals.showMessage(problem);
      return;
    }
    const asked = call('halv_options_depth', 'number');
    if (asked >= 0 && call('halv_figure', 'number', ['number'], [asked]) === 0) {
      depth = asked;
      setState('figure', Fractals.format(texts.depth, asked));
    }
  }

  async function main() {
    let M;
    try {
      M = await Fractals.start(createHalvings);
    } catch (e) {
      Fractals.fatal(texts.failedStart + e);
      return;
    }
    M.halvingsPanel = (kind) => showButtons(kind);
    wire();
    startFromAddress();
    Fractals.markReady();
    document.body.dataset.ready = '1';
  }

  main();
})();
