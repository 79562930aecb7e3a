// The desktop's side of halvings' page test: the picture the window shows
// at "Close", the whole presentation run through with every "Continue"
// pressed at once, on the explanatory picture the desktop build drew and
// with the background file on disk as the window keeps it.
//   web_halvings_native EXPLANATION.bmp OUTPUT.ppm
// writes it as a binary PPM (P6).
#include <cstdio>
#include <filesystem>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/PictureFiles.h"
#include "halvings/FigurePicture.h"
#include "halvings/Homothety.h"

namespace {

// The panel with every wait ended at once.
class ImmediatePanel final : public halvings::PanelPieces {
 public:
  explicit ImmediatePanel(std::string path) { file_.path = std::move(path); }
  void WaitForContinue() override {}
  void ShowContinueTwin() override {}
  void ShowCloseOnly() override { closeShown = true; }
  void SaveBackground(const g2d::Surface& picture) override { file_.Save(picture); }
  g2d::Surface LoadBackground() override { return file_.Load(); }
  bool closeShown = false;

 private:
  halvings::BackgroundFile file_;
};

bool WritePpm(const g2d::Surface& s, const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  std::fprintf(out, "P6\n%d %d\n255\n", s.Width(), s.Height());
  for (int y = 0; y < s.Height(); ++y) {
    const uint8_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      const uint8_t rgb[3] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
      std::fwrite(rgb, 1, 3, out);
    }
  }
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s EXPLANATION.bmp OUTPUT.ppm\n", argv[0]);
    return 2;
  }
  try {
    g2d::DrawingPlane plane(halvings::FigureImageWidth, halvings::FigureImageHeight);
    plane.FillBackground(255, 255, 255);
    plane.Image2Surface() = g2d::LoadBmp(argv[1]);
    g2d::HeadlessHost host;
    const std::string background = std::string(argv[2]) + ".podklad.bmp";
    ImmediatePanel panel(background);
    halvings::Presentation presentation(plane, host, panel, [] { return int64_t{0}; });
    presentation.Generace();
    presentation.Homot();
    std::filesystem::remove(background);
    if (!panel.closeShown) {
      std::fprintf(stderr, "the presentation did not come to its end\n");
      return 1;
    }
    if (!WritePpm(plane.Image(), argv[2])) {
      std::fprintf(stderr, "cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const g2d::PlatformError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
