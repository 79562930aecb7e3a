/*
 * Adds binomgrid's picture options to a g2d::CommandLine, checks the arguments in three passes and
 * draws a requested picture into a file. Parse runs ValueError over the raw arguments, then
 * CommandLine::Parse, then Read, and stops at the first exit status. Read sets choice_, lets
 * output_ read --output and --size, and ties --output to exactly one picture option. Render is
 * meant for after Parse returned nothing and Requested() is true.
 */
#include "PictureCommandLine.h"

#include <QCommandLineOption>
#include <new>

#include "Presentation.h"
#include "ResidueTriangle.h"

namespace binomgrid {

namespace {

// These names serve both AddOption and the parser's queries, so the two cannot drift apart.
const QString ParityName = QStringLiteral("parity");
const QString ModulusName = QStringLiteral("modulus");

// A whole number written in digits alone (no sign, blanks or point); at most
// four digits, so that it converts without overflow.
std::optional<int> WholeNumber(const QString& text) {
  // "007" reads as 7; the caller checks the range. Five digits or more never reach toInt.
  if (text.isEmpty() || text.size() > 4) return std::nullopt;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

// Adds the choice of picture, so that --help lists it before --output and
// --size.
g2d::CommandLine& WithPictureChoice(g2d::CommandLine& commandLine) {
  // Options are listed in --help in the order they are added, so these two precede the --output
  // and --size that output_'s constructor adds.
  commandLine.AddOption(QCommandLineOption(
      ParityName,
      QStringLiteral("Nakreslí obrázek parity do souboru z --output: liché koeficienty zeleně na bílé, řádky 1 až "
                     "511 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --parity --output "
                     "parita.png).")));
  commandLine.AddOption(QCommandLineOption(
      ModulusName,
      QStringLiteral("Nakreslí obrázek zbytků modulo N (2 až 16) do souboru z --output: na bílé, v barvách "
                     "legendy, řádky 1 až 689 jako v okně, na větším obrázku tolik řádků, kolik se vejde "
                     "(např. --modulus 5 --output pascal-mod-5.png --size 2000x2000)."),
      QStringLiteral("N")));
  return commandLine;
}

// Qt's parser tells a missing or an unexpected option value in English; its
// two cases are found here first and told in the program's Czech.  Reads the
// arguments as the parser does: "--" ends the options, an option that takes
// a value and has no "=value" takes the next argument.
std::optional<int> ValueError(const g2d::CommandLine& commandLine, const QStringList& arguments) {
  // Both lists must agree with the options the command line defines, including Qt's own short -h
  // and -v.
  static const QStringList takeValues{QStringLiteral("modulus"), QStringLiteral("output"), QStringLiteral("size")};
  static const QStringList takeNone{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"), QStringLiteral("version"), QStringLiteral("parity")};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) break;
    // A lone "-" and arguments that are not options are passed over, as the parser passes over
    // positional arguments.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) continue;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString shown = equals < 0 ? argument : argument.left(equals);
    // "--modulus=5" gives shown "--modulus" and name "modulus"; "-h" gives name "h".
    const QString name = shown.mid(shown.startsWith(QStringLiteral("--")) ? 2 : 1);
    // The ++i consumes the value the parser would take, so it is not read as an option in turn.
    // "--modulus" as the last argument has nothing left to take, and that is reported.
    if (takeValues.contains(name) && equals < 0 && ++i == arguments.size())
      return commandLine.UsageError(QStringLiteral("volbě %1 chybí hodnota").arg(shown));
    if (takeNone.contains(name) && equals >= 0)
      return commandLine.UsageError(QStringLiteral("volba %1 nemá hodnotu").arg(shown));
  }
  return std::nullopt;
}

}  // namespace

// commandLine_ is initialised before output_. WithPictureChoice runs as an argument of output_'s
// constructor, so --parity and --modulus are added before --output and --size. The default size is
// PictureSide square.
PictureCommandLine::PictureCommandLine(g2d::CommandLine& commandLine)
    : commandLine_(commandLine), output_(WithPictureChoice(commandLine), QSize(PictureSide, PictureSide), false) {}

std::optional<int> PictureCommandLine::Parse(int argc, char** argv) {
  QStringList arguments;
  // Arguments are decoded with the local 8-bit encoding, as Qt decodes them for QCoreApplication.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // This runs before the Qt parser, so its two cases get Czech messages instead of the parser's
  // English.
  if (const auto status = ValueError(commandLine_, arguments)) return status;
  if (const auto status = commandLine_.Parse(arguments)) return status;
  return Read();
}

std::optional<int> PictureCommandLine::Read() {
  const QCommandLineParser& parser = commandLine_.Parser();
  const bool parity = parser.isSet(ParityName);
  const bool modulus = parser.isSet(ModulusName);
  if (parity && modulus)
    return commandLine_.UsageError(QStringLiteral("volby --parity a --modulus nelze zadat zároveň"));
  // Qt's value() returns the last of repeated values, so repetition has to be caught here, before
  // the value is read.
  if (parser.values(ModulusName).size() > 1)
    return commandLine_.UsageError(QStringLiteral("volba --modulus je zadána víckrát"));
  if (modulus) {
    const QString text = parser.value(ModulusName);
    const std::optional<int> n = WholeNumber(text);
    if (!n || *n < MinModulus || *n > MaxModulus)
      return commandLine_.UsageError(
          QStringLiteral("modul musí být celé číslo od %1 do %2, ne „%3“").arg(MinModulus).arg(MaxModulus).arg(text));
    choice_ = {false, *n};
  } else {
    // The parity choice is also set when neither option is given. It is drawn only when --output
    // is given, which the checks below allow only together with one of the options.
    choice_ = {true, 2};
  }

  if (const auto status = output_.Read()) return status;
  // --output without a picture option, or a picture option without --output, is bad usage with
  // exit status 2.
  if (output_.Requested() && !parity && !modulus)
    return commandLine_.UsageError(QStringLiteral("volba --output potřebuje i volbu --parity nebo --modulus N"));
  if (!output_.Requested() && (parity || modulus))
    return commandLine_.UsageError(
        QStringLiteral("volba --%1 potřebuje i volbu --output SOUBOR").arg(parity ? ParityName : ModulusName));
  return std::nullopt;
}

int PictureCommandLine::Render() const {
  g2d::Surface picture;
  try {
    // A size too large to allocate throws std::bad_alloc here. Report turns it into a message and
    // exit status 1 instead of ending the program.
    picture.Reset(output_.Size().width(), output_.Size().height());
  } catch (const std::bad_alloc&) {
    return output_.Report(QStringLiteral("na obrázek %1x%2 není dost paměti")
                              .arg(output_.Size().width())
                              .arg(output_.Size().height()));
  }
  DrawTrianglePicture(picture, choice_);
  return output_.Write(picture);
}

}  // namespace binomgrid
