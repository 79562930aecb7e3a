// The WebAssembly side of the exactness check, run by Node: prints the
// scene as Scene.h describes it, then lets the web host sleep, yield and
// wait for an event of the page, as a drawing does.
#include <emscripten.h>

#include <cstdio>

#include "web/host/WebHost.h"
#include "web/tests/Scene.h"

namespace {
bool released = false;
}

extern "C" EMSCRIPTEN_KEEPALIVE void ReleaseWait() { released = true; }

int main() {
  const g2d::Surface scene = webtest::DrawScene();
  std::printf("scene %s\n", webtest::Describe(scene).c_str());

  web::WebHost host(scene, "picture");
  // A timer of the page's event loop, due while the drawing sleeps: only a
  // host that really gives the thread back lets it run.
  EM_ASM({ setTimeout(function() { Module._ReleaseWait(); }, 40); });
  for (int step = 0; step < 5; ++step) {
    host.Repaint();
    host.ProcessMessages();
    host.Sleep(5);
  }
  host.WaitUntil([] { return released; });
  std::printf("host %s\n", released ? "released by the page's timer" : "never released");
  return released ? 0 : 1;
}
