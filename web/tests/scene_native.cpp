// The desktop side of the exactness check: prints the scene's description.
#include <cstdio>

#include "web/tests/Scene.h"

int main() {
  std::printf("scene %s\n", webtest::Describe(webtest::DrawScene()).c_str());
  return 0;
}
