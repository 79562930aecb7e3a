// The WebAssembly half of the web benchmark (see WebBench.h), run by Node,
// with the web host yielding once a frame as in a page.
#include <emscripten.h>

#include "Graph2d/core/Surface.h"
#include "web/bench/WebBench.h"
#include "web/host/WebHost.h"

int main() {
  const g2d::Surface shown(1, 1);
  web::WebHost host(shown, "picture");
  webbench::Run(host, [] { return emscripten_get_now(); }, 7,
                {[&host] { host.ResetTurns(); }, [&host] { return host.LongestTurnMs(); }});
  return 0;
}
