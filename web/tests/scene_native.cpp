// The desktop side of the exactness check: prints the scene's and the
// programs' drawings' descriptions.
#include <cstdio>

#include "web/tests/ProgramScenes.h"
#include "web/tests/Scene.h"

int main() {
  std::printf("scene %s\n", webtest::Describe(webtest::DrawScene()).c_str());
  g2d::HeadlessHost host;
  webtest::DrawProgramScenes(host, [](const std::string& name, const g2d::Surface& picture) {
    std::printf("drawing %s: %s\n", name.c_str(), webtest::Describe(picture).c_str());
  });
  return 0;
}
