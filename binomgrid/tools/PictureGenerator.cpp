// Draws the 42 pictures of binomgrid's presentation and writes them as JPEG
// files of 700 x 700 pixels:
//   binomgrid_pictures FOLDER
// writes FOLDER/Data/SS_01.jpg .. SS_27.jpg, FOLDER/Data/S_Cisl.jpg and
// FOLDER/Data/Anim/S_Ci01.jpg .. S_Ci14.jpg;
//   binomgrid_pictures --check
// draws them all without writing and reports what breaks the rules of the
// pictures' texts and captions.  Runs at build time on Qt's offscreen
// platform.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "binomgrid/Presentation.h"
#include "binomgrid/tools/Animation.h"
#include "binomgrid/tools/Design.h"
#include "binomgrid/tools/Formula.h"
#include "binomgrid/tools/JpegFile.h"
#include "binomgrid/tools/Slides.h"
#include "binomgrid/tools/Typography.h"

namespace binomgrid::pictures {

namespace {

bool Render(const std::string& path, const std::function<void(QPainter&)>& draw) {
  QImage picture(Side, Side, QImage::Format_RGB32);
  {
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    draw(p);
  }
  return WriteJpeg(picture, path);
}

// A binomial coefficient drawn after a brush was left set: its brackets
// must be strokes, so no pixel takes the brush's colour.
void CheckFormulaBrackets() {
  QImage picture(200, 120, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    p.setBrush(QColor(255, 0, 255));
    Math(p, "{n|k}", 60, 100, 80, Qt::AlignHCenter);
  }
  int filled = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) filled += picture.pixelColor(x, y) == QColor(255, 0, 255);
  if (filled > 0) Problem(QStringLiteral("the brackets of \"{n|k}\" are filled: %1 pixels").arg(filled));
}

int Check() {
  std::vector<std::string> problems;
  CollectProblems(&problems);
  QImage picture(Side, Side, QImage::Format_RGB32);
  QPainter p(&picture);
  for (int k = 1; k <= SlideCount; ++k) DrawSlide(p, k - 1);
  DrawNumbersPicture(p);
  for (int k = 1; k <= AnimationFrames; ++k) DrawAnimationFrame(p, k);
  CheckFormulaBrackets();
  CollectProblems(nullptr);
  for (const std::string& problem : problems) std::fprintf(stderr, "binomgrid_pictures: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

int WritePictures(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::error_code ec;
  std::filesystem::create_directories(folder + "Data/Anim", ec);
  if (ec) {
    std::fprintf(stderr, "binomgrid_pictures: cannot create %sData/Anim: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  if (SlidesInTable() != SlideCount) {
    std::fprintf(stderr, "binomgrid_pictures: %zu slides in the table, %d expected\n", SlidesInTable(), SlideCount);
    return 1;
  }
  bool ok = true;
  for (int k = 1; k <= SlideCount; ++k) ok &= Render(SlidePath(folder, k), [k](QPainter& p) { DrawSlide(p, k - 1); });
  ok &= Render(NumbersPicturePath(folder), DrawNumbersPicture);
  for (int k = 1; k <= AnimationFrames; ++k)
    ok &= Render(AnimationFramePath(folder, k), [k](QPainter& p) { DrawAnimationFrame(p, k); });
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace binomgrid::pictures

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc == 2 && std::string_view(argv[1]) == "--check") return binomgrid::pictures::Check();
  if (argc != 2) {
    std::fprintf(stderr, "usage: binomgrid_pictures FOLDER | --check\n");
    return 2;
  }
  return binomgrid::pictures::WritePictures(argv[1]);
}
