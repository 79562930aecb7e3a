// What every page of the suite shares: the address's options, the share
// link, full screen, files in and out, messages.  A plain script: a page
// opened from disk may not import modules, so this is inlined into each.
'use strict';

const Fractals = (() => {
  // The address's options in their order, as the command line's arguments:
  // [['preset', 'Koch Island'], ['subst', '4']].
  function addressOptions(search = window.location.search) {
    return Array.from(new URLSearchParams(search).entries());
  }

  // The page's address with these options, for a lesson's list of links.
  function addressWith(options) {
    const params = new URLSearchParams();
    for (const [name, value] of options) params.append(name, value);
    const base = window.location.href.split(/[?#]/)[0];
    const query = params.toString().replace(/\+/g, '%20');
    return query ? base + '?' + query : base;
  }

  // Copies text to the clipboard; resolves to whether it worked.
  async function copyText(text) {
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        await navigator.clipboard.writeText(text);
        return true;
      }
    } catch (e) {
      // falls through to the selection below
    }
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    let done = false;
    try {
      done = document.execCommand('copy');
    } catch (e) {
      done = false;
    }
    area.remove();
    return done;
  }

  // Copies the canvas's picture to the clipboard as PNG.
  async function copyPicture(canvas) {
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return false;
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (!blob) return false;
    try {
      await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
      return true;
    } catch (e) {
      return false;
    }
  }

  // Offers a file to the user (the browser's download).
  function download(name, blob) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function downloadPicture(canvas, name) {
    canvas.toBlob((blob) => { if (blob) download(name, blob); }, 'image/png');
  }

  // Asks for a file; resolves to {name, text} or null when none was chosen.
  function chooseTextFile(accept) {
    return new Promise((resolve) => {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = accept;
      input.style.display = 'none';
      input.addEventListener('change', async () => {
        const file = input.files && input.files[0];
        input.remove();
        if (!file) return resolve(null);
        resolve({name: file.name, text: await file.text()});
      });
      document.body.appendChild(input);
      input.click();
    });
  }

  function toggleFullScreen(element) {
    if (document.fullscreenElement) return document.exitFullscreen();
    if (element.requestFullscreen) return element.requestFullscreen();
    return Promise.resolve();
  }

  // The message area: an error stays until the next action; text is set as
  // text, never as markup.
  function showMessage(element, text) {
    element.textContent = text;
    element.hidden = !text;
  }

  // Whether the browser can run the pages at all.
  function hasWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  return {
    addressOptions, addressWith, copyText, copyPicture, download, downloadPicture, chooseTextFile,
    toggleFullScreen, showMessage, hasWebAssembly,
  };
})();
