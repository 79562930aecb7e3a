// The exactness check in a real browser: the page draws the scene and
// paints it into its picture canvas through the web host.
#include <emscripten.h>

#include "web/host/WebHost.h"
#include "web/tests/Scene.h"

namespace {
g2d::Surface scene;
}

extern "C" EMSCRIPTEN_KEEPALIVE void PaintScene() {
  scene = webtest::DrawScene();
  web::WebHost host(scene, "picture");
  host.RepaintNow();
}
