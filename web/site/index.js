// The front page: the pages run WebAssembly, so a browser without it is
// told so here, at once, rather than by five pages that stay blank.  A
// language given in the address goes on to the programs' pages.
'use strict';

(() => {
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked !== null) {
    for (const link of document.querySelectorAll('a.name')) {
      link.setAttribute('href', link.getAttribute('href') + '?lang=' + encodeURIComponent(asked));
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    Fractals.showMessage(qsTranslate('index page',
        'Tento prohlížeč neumí WebAssembly, bez kterého se programy nespustí. ' +
        'Otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari.'));
    document.body.dataset.state = 'failed';
  } else {
    document.body.dataset.state = 'idle';
  }
})();
