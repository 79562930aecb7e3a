// Pictures that leave the window: written to a file (PNG, BMP, JPEG; SVG
// where a program has a vector writer), copied to the clipboard, printed, and
// rendered from the command line with no display.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/core/Surface.h"

namespace g2d {

enum class PictureFormat { Png, Bmp, Jpeg, Svg, Unknown };

// The format a file name asks for by its extension (case-insensitive:
// .png, .bmp, .jpg, .jpeg, .svg).
[[nodiscard]] PictureFormat FormatOfFileName(const QString& fileName);

// Writes the surface as PNG, BMP or JPEG, chosen by the file name's
// extension.  The file is replaced only by a complete picture (written to a
// temporary file beside it, then renamed): a failure leaves whatever was
// there.  Returns an empty string on success, otherwise one line that names
// the file and the reason, in the given language.
[[nodiscard]] QString SavePicture(const Surface& surface, const QString& fileName,
                                  CommandLine::Language language);

// What a drawing window's picture menu needs from its program.
struct PictureMenuHooks {
  CommandLine::Language language = CommandLine::Language::Czech;
  // The suggested file name without extension, saying what the picture is
  // ("koch-island-n5", "pascal-mod-5").  Empty: the program's name.
  std::function<QString()> suggestedName;
  // Set by a program that can write its picture as SVG (growthplot): writes
  // the file and returns nullopt when the user cancelled, "" on success, or a
  // one-line error naming the file and the reason.  parent: for questions.
  std::function<std::optional<QString>(QWidget* parent, const QString& fileName)> writeSvg;
};

// The common options of a program that renders from the command line:
// --output FILE and --size WxH (up to MaxOutputSide per side).
class PictureOutput {
 public:
  static constexpr int MaxOutputSide = 16384;

  // Adds --output and --size to the command line; defaultSize is the
  // program's picture size; svg: whether .svg is an accepted output.
  PictureOutput(CommandLine& commandLine, QSize defaultSize, bool svg);

  // After CommandLine::Parse: reads --output and --size.  Returns 2 (having
  // printed one line and the hint to --help) for a bad value, an unknown
  // extension, or --size without --output; nothing when all is well.
  [[nodiscard]] std::optional<int> Read();

  [[nodiscard]] bool Requested() const { return !file_.isEmpty(); }
  [[nodiscard]] const QString& File() const { return file_; }
  [[nodiscard]] QSize Size() const { return size_; }
  [[nodiscard]] PictureFormat Format() const { return FormatOfFileName(file_); }

  // Writes the surface to File(); returns the exit status: 0, or 1 after one
  // line on stderr ("PROGRAM: message").
  [[nodiscard]] int Write(const Surface& surface) const;
  // For a program's own writer (growthplot's SVG): reports an error message
  // as Write does and returns 1, or 0 for an empty message.
  [[nodiscard]] int Report(const QString& error) const;

 private:
  CommandLine& commandLine_;
  QSize defaultSize_;
  bool svg_;
  QString file_;
  QSize size_;
};

// Before QApplication: when the arguments hold --output, selects Qt's
// offscreen platform so that no display is needed.
void UseOffscreenPlatformForOutput(int argc, char** argv);

}  // namespace g2d
