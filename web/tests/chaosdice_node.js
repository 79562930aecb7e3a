// The WebAssembly side of chaosdice's page check, run by Node: the page's
// module reads each address given and draws it as the page does, printed
// as web_chaosdice_native prints it.
//   node chaosdice_node.js MODULE_JS QUERY...
'use strict';
const path = require('path');
const createChaosdice = require(path.resolve(process.argv[2]));

createChaosdice().then(async (Module) => {
  for (const query of process.argv.slice(3)) {
    Module.ccall('chaos_options_clear', null, [], []);
    for (const [name, value] of new URLSearchParams(query)) {
      Module.ccall('chaos_options_add', null, ['string', 'string'], [name, value]);
    }
    const message = Module.ccall('chaos_options_apply', 'string', [], []);
    if (message) {
      console.log(`message ${query}: ${message}`);
      continue;
    }
    if (!Module.ccall('chaos_options_picture', 'number', [], [])) {
      console.log(`board ${query}`);
      continue;
    }
    const status = await Module.ccall('chaos_draw_address', 'number', [], [], {async: true});
    if (status !== 0) {
      console.log(`message ${query}: ${Module.ccall('chaos_message', 'string', [], [])}`);
      continue;
    }
    console.log(`picture ${query}: ${Module.ccall('chaos_picture_hash', 'string', [], [])}`);
  }
  // A second drawing while one is suspended is refused at once; Stop ends
  // the drawing in progress.  (Called directly: ccall, while another call
  // is suspended, waits for that one instead.)
  const fern = Module.ccall('chaos_gallery_entry', 'string', ['string'], ['fern']).split('\n');
  const drawing = Module.ccall('chaos_ifs_draw', 'number', ['string', 'string', 'number', 'number', 'number'],
                               [fern.slice(2).join('\n'), fern[1], 50000000, 0, 0], {async: true});
  const busy = Module._chaos_busy();
  const refused = Module._chaos_preset(1, 0, 0);
  Module._chaos_stop();
  const status = await drawing;
  console.log(`while a drawing runs: busy ${busy}, preset ${refused}; after Stop: ${status} ` +
              Module.ccall('chaos_message', 'string', [], []));
}).catch((error) => {
  console.error(error);
  process.exit(1);
});
