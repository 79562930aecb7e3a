// Draws the 42 pictures of binomgrid's presentation and writes them as JPEG
// files of 700 x 700 pixels, in every language of the program's catalogues:
//   binomgrid_pictures FOLDER
// writes the Czech ones (the texts as written here) as FOLDER/Data/SS_01.jpg
// .. SS_27.jpg, FOLDER/Data/S_Cisl.jpg and FOLDER/Data/Anim/S_Ci01.jpg ..
// S_Ci14.jpg, and those of each other language CODE the same way under
// FOLDER/CODE/ (FOLDER/en/Data/SS_01.jpg ...), translated by the catalogue
// :/i18n/binomgrid_CODE.qm built into the tool;
//   binomgrid_pictures --check
// draws them all in every language without writing and reports what breaks
// the rules of the pictures' texts and captions.  Runs at build time on Qt's
// offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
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

// The languages of the pictures: "" for the texts as written (Czech), then
// the code of every other catalogue built into the tool.
QStringList Languages() {
  QStringList codes{QString()};
  const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("binomgrid_*.qm")}, QDir::Files,
                                                                    QDir::Name);
  for (const QString& file : files) {
    const QString code = file.mid(10, file.size() - 13);  // "binomgrid_" CODE ".qm"
    if (code != QStringLiteral("cs")) codes << code;
  }
  return codes;
}

// Installs the catalogue of the language (none for ""), for as long as the
// returned translator lives.
std::unique_ptr<QTranslator> UseLanguage(const QString& code) {
  if (code.isEmpty()) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/binomgrid_%1.qm").arg(code))) {
    std::fprintf(stderr, "binomgrid_pictures: no catalogue for %s\n", qPrintable(code));
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

QString LanguageName(const QString& code) { return code.isEmpty() ? QStringLiteral("cs") : code; }

int Check() {
  std::vector<std::string> problems;
  CollectProblems(&problems);
  QImage picture(Side, Side, QImage::Format_RGB32);
  QPainter p(&picture);
  for (const QString& code : Languages()) {
    const std::unique_ptr<QTranslator> translator = UseLanguage(code);
    if (!code.isEmpty() && !translator) return 1;
    const QString language = LanguageName(code);
    for (int k = 1; k <= SlideCount; ++k) {
      BeginPicture(QStringLiteral("%1 slide %2").arg(language).arg(k));
      DrawSlide(p, k - 1);
    }
    BeginPicture(QStringLiteral("%1 numbers").arg(language));
    DrawNumbersPicture(p);
    for (int k = 1; k <= AnimationFrames; ++k) {
      BeginPicture(QStringLiteral("%1 frame %2").arg(language).arg(k));
      DrawAnimationFrame(p, k);
    }
  }
  BeginPicture(QStringLiteral("brackets"));
  CheckFormulaBrackets();
  CollectProblems(nullptr);
  for (const std::string& problem : problems) std::fprintf(stderr, "binomgrid_pictures: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

bool WriteLanguage(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder + "Data/Anim", ec);
  if (ec) {
    std::fprintf(stderr, "binomgrid_pictures: cannot create %sData/Anim: %s\n", folder.c_str(), ec.message().c_str());
    return false;
  }
  bool ok = true;
  for (int k = 1; k <= SlideCount; ++k) ok &= Render(SlidePath(folder, k), [k](QPainter& p) { DrawSlide(p, k - 1); });
  ok &= Render(NumbersPicturePath(folder), DrawNumbersPicture);
  for (int k = 1; k <= AnimationFrames; ++k)
    ok &= Render(AnimationFramePath(folder, k), [k](QPainter& p) { DrawAnimationFrame(p, k); });
  return ok;
}

int WritePictures(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (SlidesInTable() != SlideCount) {
    std::fprintf(stderr, "binomgrid_pictures: %zu slides in the table, %d expected\n", SlidesInTable(), SlideCount);
    return 1;
  }
  bool ok = true;
  for (const QString& code : Languages()) {
    const std::unique_ptr<QTranslator> translator = UseLanguage(code);
    if (!code.isEmpty() && !translator) return 1;
    ok &= WriteLanguage(code.isEmpty() ? folder : folder + code.toStdString() + "/");
  }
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
