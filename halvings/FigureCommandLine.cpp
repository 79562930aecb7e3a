#include "FigureCommandLine.h"

#include <QCommandLineOption>
#include <new>

#include "Graph2d/core/DrawingPlane.h"
#include "FigurePicture.h"
#include "Homothety.h"

namespace halvings {

namespace {

const QString DepthName = QStringLiteral("depth");

// A whole number written in digits alone (no sign, blanks or point); at most
// four digits, so that it converts without overflow.
std::optional<int> WholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 4) return std::nullopt;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

// Adds --depth, so that --help lists it before --output and --size.
g2d::CommandLine& WithDepth(g2d::CommandLine& commandLine) {
  commandLine.AddOption(QCommandLineOption(
      DepthName,
      QStringLiteral("Hloubka obrazce M v souboru z --output, 0 až %1 (výchozí %2 jako v okně; "
                     "např. --depth 9 --output sierpinski.png --size 2780x2588).")
          .arg(MaxFigureDepth)
          .arg(FigureDepth),
      QStringLiteral("D")));
  return commandLine;
}

// Qt's parser tells a missing or an unexpected option value in English; its
// two cases are found here first and told in the program's Czech.  Reads the
// arguments as the parser does: "--" ends the options, an option that takes
// a value and has no "=value" takes the next argument.
std::optional<int> ValueError(const g2d::CommandLine& commandLine, const QStringList& arguments) {
  static const QStringList takeValues{QStringLiteral("depth"), QStringLiteral("output"), QStringLiteral("size")};
  static const QStringList takeNone{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"), QStringLiteral("version")};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) break;
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) continue;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString shown = equals < 0 ? argument : argument.left(equals);
    const QString name = shown.mid(shown.startsWith(QStringLiteral("--")) ? 2 : 1);
    if (takeValues.contains(name) && equals < 0 && ++i == arguments.size())
      return commandLine.UsageError(QStringLiteral("volbě %1 chybí hodnota").arg(shown));
    if (takeNone.contains(name) && equals >= 0)
      return commandLine.UsageError(QStringLiteral("volba %1 nemá hodnotu").arg(shown));
  }
  return std::nullopt;
}

}  // namespace

FigureCommandLine::FigureCommandLine(g2d::CommandLine& commandLine)
    : commandLine_(commandLine),
      output_(WithDepth(commandLine), QSize(FigureImageWidth, FigureImageHeight), false),
      depth_(FigureDepth) {}

std::optional<int> FigureCommandLine::Parse(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const auto status = ValueError(commandLine_, arguments)) return status;
  if (const auto status = commandLine_.Parse(arguments)) return status;
  return Read();
}

std::optional<int> FigureCommandLine::Read() {
  const QCommandLineParser& parser = commandLine_.Parser();
  depth_ = FigureDepth;
  if (parser.values(DepthName).size() > 1)
    return commandLine_.UsageError(QStringLiteral("volba --depth je zadána víckrát"));
  const bool depthGiven = parser.isSet(DepthName);
  if (depthGiven) {
    const QString text = parser.value(DepthName);
    const std::optional<int> depth = WholeNumber(text);
    if (!depth || *depth > MaxFigureDepth)
      return commandLine_.UsageError(
          QStringLiteral("hloubka musí být celé číslo od 0 do %1, ne „%2“").arg(MaxFigureDepth).arg(text));
    depth_ = *depth;
  }
  if (const auto status = output_.Read()) return status;
  if (depthGiven && !output_.Requested())
    return commandLine_.UsageError(QStringLiteral("volba --depth potřebuje i volbu --output SOUBOR"));
  return std::nullopt;
}

int FigureCommandLine::Render() const {
  const int w = output_.Size().width(), h = output_.Size().height();
  try {
    g2d::DrawingPlane plane(w, h);
    DrawFigurePicture(plane, depth_);
    return output_.Write(plane.Image());
  } catch (const std::bad_alloc&) {
    return output_.Report(QStringLiteral("na obrázek %1x%2 není dost paměti").arg(w).arg(h));
  }
}

}  // namespace halvings
