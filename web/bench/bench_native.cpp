// The desktop half of the web benchmark (see WebBench.h).
#include <chrono>

#include "web/bench/WebBench.h"

int main() {
  g2d::HeadlessHost host;
  const auto origin = std::chrono::steady_clock::now();
  webbench::Run(host, [origin] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin).count();
  }, 7);
  return 0;
}
