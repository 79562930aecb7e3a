// The WebAssembly side of the exactness check, run by Node: prints the
// scene as Scene.h describes it, lets the web host sleep, yield and wait
// for an event of the page, as a drawing does, then prints the programs'
// drawings.
#include <emscripten.h>

#include <cstdio>

#include "web/host/WebHost.h"
#include "web/tests/ProgramScenes.h"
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

  // The programs' drawings, with the host yielding as in a page.
  web::WebHost drawingHost(scene, "picture");
  webtest::DrawProgramScenes(drawingHost, [](const std::string& name, const g2d::Surface& picture) {
    std::printf("drawing %s: %s\n", name.c_str(), webtest::Describe(picture).c_str());
  });
  return released ? 0 : 1;
}
