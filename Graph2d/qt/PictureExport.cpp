/*
 * Writes a surface to a PNG, BMP or JPEG file, and reads the --output and --size options with
 * which a program draws its picture to a file without a window. PictureOutput registers both
 * options when it is built; after parsing, Read checks them and stores the file name and size.
 * Write saves through SavePicture, and Report turns an error text into a line on standard error
 * and an exit status of 1. UseOffscreenPlatformForOutput must run before the application is made,
 * because it sets the platform from the raw arguments. Failures come back as translated texts,
 * worded from the system error number where one applies.
 */
#include "Graph2d/qt/PictureExport.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Graph2d/qt/Language.h"

namespace g2d {

namespace {

// Qt's JPEG writer (libjpeg) refuses larger pictures.
constexpr int MaxJpegSide = 65500;
// The quality value passed to QImageWriter::setQuality, on its 0 to 100 scale.
constexpr int JpegQuality = 95;

void PrintError(const QString& line) {
  // Encodes the line as UTF-8 and writes it straight to stderr, flushing at once.
  const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}

// Why a file operation failed, from the system's error number where it is
// one that people meet; otherwise Qt's own text of the failure.
QString ReasonOfFileError(int error, const QString& qtText, CommandLine::Language lang) {
  // The error number is the one captured right after the failing call. A 0 or any unlisted value
  // goes to the default, which puts Qt's own text into %1.
  switch (error) {
    case EACCES:
    case EPERM:
      return Say(lang, LibraryText("g2d::PictureExport", "no permission to write there", "chybí oprávnění k zápisu"));
    case EROFS:
      return Say(lang, LibraryText("g2d::PictureExport", "the disk is read-only", "disk je jen pro čtení"));
    case ENOSPC:
    case EDQUOT:
      return Say(lang, LibraryText("g2d::PictureExport", "the disk is full", "disk je plný"));
    case ENOENT:
    case ENOTDIR:
      return Say(lang, LibraryText("g2d::PictureExport", "the folder does not exist", "složka neexistuje"));
    case ENAMETOOLONG:
      return Say(lang, LibraryText("g2d::PictureExport", "the name is too long", "jméno je příliš dlouhé"));
    case EISDIR:
      return Say(lang,
                 LibraryText("g2d::PictureExport", "a folder of that name exists", "složka téhož jména už existuje"));
    default:
      return (Say(lang, LibraryText("g2d::PictureExport", "writing failed (%1)", "zápis selhal (%1)"))).arg(qtText);
  }
}

// The offscreen platform tells of every window feature it lacks ("This
// plugin does not support raise()"), and a session without a runtime folder
// gets a note that a default is used: noise on the one line a command-line
// picture may print.  Everything else goes on to the handler before.
QtMessageHandler g_previousHandler = nullptr;
// Guards against installing the filter twice. A second install would make g_previousHandler the
// filter itself and recurse endlessly.
bool g_noticesFiltered = false;

void WithoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Drops only warnings with these two prefixes; the same text at any other level passes on.
  if (type == QtWarningMsg && (message.startsWith(QLatin1String("This plugin does not support")) ||
                               message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))))
    return;
  // With no earlier handler, the message is formatted here and printed.
  if (g_previousHandler != nullptr)
    g_previousHandler(type, context, message);
  else
    PrintError(qFormatLogMessage(type, context, message));
}

QString TypesList(bool svg, CommandLine::Language lang) {
  // The svg flag adds .svg to the list, for programs that have their own vector writer.
  return svg ? Say(lang, LibraryText("g2d::PictureExport", ".png, .bmp, .jpg or .svg", ".png, .bmp, .jpg nebo .svg"))
             : Say(lang, LibraryText("g2d::PictureExport", ".png, .bmp or .jpg", ".png, .bmp nebo .jpg"));
}

}  // namespace

PictureFormat FormatOfFileName(const QString& fileName) {
  // Decides by the last suffix alone, ignoring case: "a.JPEG" is Jpeg, while "a" and "a.tar.gz"
  // are Unknown.
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("png")) return PictureFormat::Png;
  if (suffix == QLatin1String("bmp")) return PictureFormat::Bmp;
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return PictureFormat::Jpeg;
  if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
  return PictureFormat::Unknown;
}

QString SavePicture(const Surface& surface, const QString& fileName, CommandLine::Language language) {
  const CommandLine::Language lang = language;
  // Every failure text names the target file in native separators, followed by the reason.
  const auto failure = [&](const QString& reason) {
    return (Say(lang, LibraryText("g2d::PictureExport", "Cannot save the picture to '%1': %2",
                                  "Obrázek nelze uložit do „%1“: %2")))
        .arg(QDir::toNativeSeparators(fileName), reason);
  };

  const char* qtFormat = nullptr;
  switch (FormatOfFileName(fileName)) {
    case PictureFormat::Png: qtFormat = "png"; break;
    case PictureFormat::Bmp: qtFormat = "bmp"; break;
    case PictureFormat::Jpeg: qtFormat = "jpeg"; break;
    // SVG is treated like an unknown type here, so it is refused with the raster list of types.
    case PictureFormat::Svg:  // only a program's own vector writer makes SVG
    case PictureFormat::Unknown: break;
  }
  if (qtFormat == nullptr)
    return failure((Say(lang, LibraryText("g2d::PictureExport", "unknown file type (use %1)",
                                          "neznámý typ souboru (použijte %1)")))
                       .arg(TypesList(false, lang)));
  if (surface.Empty())
    return failure(Say(lang, LibraryText("g2d::PictureExport", "the picture is empty", "obrázek je prázdný")));
  // Checks the longer side, so a 70000 x 10 picture is refused.
  if (qstrcmp(qtFormat, "jpeg") == 0 && std::max(surface.Width(), surface.Height()) > MaxJpegSide)
    return failure((Say(lang, LibraryText("g2d::PictureExport", "a JPEG holds at most %1 pixels per side",
                                          "JPEG pojme nejvýše %1 pixelů na stranu")))
                       .arg(MaxJpegSide));

  // The usual mistakes are told in plain words before anything is opened.
  const QFileInfo target(fileName);
  // These checks run before anything is opened, so a folder given as the name, or a missing parent
  // folder, gets a plain reason.
  if (target.isDir()) return failure(ReasonOfFileError(EISDIR, {}, lang));
  if (!QFileInfo(target.absolutePath()).isDir()) return failure(ReasonOfFileError(ENOENT, {}, lang));

  // The surface's rows are BGR bytes padded as Qt expects: wrapped, not copied.
  const QImage image(surface.Bits(), surface.Width(), surface.Height(), surface.Stride(), QImage::Format_BGR888);
  // QSaveFile writes to a temporary file beside the target, so the existing target stays untouched
  // on any failure before commit.
  QSaveFile file(fileName);
  // errno is reset before each call so that a stale value from earlier code is not reported as the
  // reason.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return failure(ReasonOfFileError(errno, file.errorString(), lang));
  QImageWriter writer(&file, qtFormat);
  if (qstrcmp(qtFormat, "jpeg") == 0) writer.setQuality(JpegQuality);
  errno = 0;
  if (!writer.write(image)) {
    // errno is read at once, before later calls can change it.
    const int error = errno;
    const QString reason =
        writer.error() == QImageWriter::DeviceError
            ? ReasonOfFileError(error, file.errorString(), lang)
            : (Say(lang, LibraryText("g2d::PictureExport", "encoder error (%1)", "chyba kodéru (%1)")))
                  .arg(writer.errorString());
    // Discards the temporary file.
    file.cancelWriting();
    return failure(reason);
  }
  // Until here only the temporary file beside the target was written.
  errno = 0;
  // Commit replaces the target with the temporary file; its failure is worded like the other file
  // errors.
  if (!file.commit()) return failure(ReasonOfFileError(errno, file.errorString(), lang));
  return {};
}

// ------------------------------------------------------------- PictureOutput

PictureOutput::PictureOutput(CommandLine& commandLine, QSize defaultSize, bool svg)
    : commandLine_(commandLine), defaultSize_(defaultSize), svg_(svg), size_(defaultSize) {
  // The help texts are given in the program's own language, or from the catalogue when a language
  // is chosen.
  const CommandLine::Language lang = commandLine.ProgramLanguage();
  const QString types = TypesList(svg, lang);
  commandLine.AddOption(QCommandLineOption(
      QStringLiteral("output"),
      (Say(lang, LibraryText("g2d::PictureExport",
                             "Draws the picture into a file without opening a window; the type by the "
                             "extension: %1 (e.g. --output picture.png).",
                             "Nakreslí obrázek do souboru bez otevření okna; typ podle přípony: %1 "
                             "(např. --output obrazek.png).")))
          .arg(types),
      Say(lang, LibraryText("g2d::PictureExport", "FILE", "SOUBOR"))));
  // For example, a default of 800 x 600 gives "800x600" in the help text.
  const QString sizeText = QStringLiteral("%1x%2").arg(defaultSize.width()).arg(defaultSize.height());
  commandLine.AddOption(QCommandLineOption(
      QStringLiteral("size"),
      (Say(lang, LibraryText("g2d::PictureExport",
                             "Size of the --output picture in pixels, each side 1 to %1 (default %2; "
                             "e.g. --size 2000x2000).",
                             "Rozměr obrázku pro --output v pixelech, každá strana 1 až %1 (výchozí %2; "
                             "např. --size 2000x2000).")))
          .arg(MaxOutputSide)
          .arg(sizeText),
      Say(lang, LibraryText("g2d::PictureExport", "WxH", "ŠxV"))));
}

std::optional<int> PictureOutput::Read() {
  const CommandLine::Language lang = commandLine_.ProgramLanguage();
  const QCommandLineParser& parser = commandLine_.Parser();
  const QString output = QStringLiteral("output");
  const QString size = QStringLiteral("size");
  // Both results are reset, so every Read starts from no file and the default size.
  file_.clear();
  size_ = defaultSize_;

  if (parser.isSet(output)) {
    const QString file = parser.value(output);
    if (file.isEmpty())
      return commandLine_.UsageError(Say(lang, LibraryText("g2d::PictureExport", "--output needs a file name",
                                                           "volba --output potřebuje jméno souboru")));
    const PictureFormat format = FormatOfFileName(file);
    // SVG is accepted only from a program built with svg set.
    if (format == PictureFormat::Unknown || (format == PictureFormat::Svg && !svg_))
      return commandLine_.UsageError(
          (Say(lang, LibraryText("g2d::PictureExport", "unknown picture type of '%1' (use %2)",
                                 "neznámý typ obrázku „%1“ (použijte %2)")))
              .arg(file, TypesList(svg_, lang)));
    file_ = file;
  }

  if (parser.isSet(size)) {
    // --output is read first, so that --size without it can be refused.
    if (file_.isEmpty())
      return commandLine_.UsageError(Say(lang, LibraryText("g2d::PictureExport", "--size goes only with --output",
                                                           "volba --size platí jen spolu s --output")));
    const QString value = parser.value(size);
    // At most five digits a side: anything longer is out of range anyway, and
    // never overflows.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    // Text that fails the pattern gives 0, which the range check below refuses. For example,
    // "2000x" gives w = 0.
    const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > MaxOutputSide || h > MaxOutputSide) {
      // After a bad size no file stays requested.
      file_.clear();
      return commandLine_.UsageError(
          (Say(lang,
               LibraryText("g2d::PictureExport", "bad size '%1': give WxH, each side from 1 to %2, e.g. 2000x2000",
                           "chybná velikost „%1“: zadejte ŠxV, každou stranu od 1 do %2, např. 2000x2000")))
              .arg(value)
              .arg(MaxOutputSide));
    }
    size_ = QSize(w, h);
  }
  // No value means the program goes on; any other result is the exit code that UsageError
  // returned.
  return std::nullopt;
}

int PictureOutput::Write(const Surface& surface) const {
  // Returns 0 when the picture was saved, or 1 after printing the reason.
  return Report(SavePicture(surface, file_, commandLine_.ProgramLanguage()));
}

int PictureOutput::Report(const QString& error) const {
  if (error.isEmpty()) return 0;
  PrintError(commandLine_.Program() + QStringLiteral(": ") + error);
  return 1;
}

// ------------------------------------------------------- offscreen platform

void UseOffscreenPlatformForOutput(int argc, char** argv) {
  bool output = false;
  // Reads the raw arguments because it runs before QApplication exists; the null test also stops
  // at the end of argv.
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) break;  // the rest are not options
    // One or two dashes: the command line reads -output as --output.
    if (arg[0] == '-' && arg[1] == '-') ++arg;
    if (std::strcmp(arg, "-output") == 0 || std::strncmp(arg, "-output=", 8) == 0) {
      output = true;
      break;
    }
  }
  if (!output) return;
  // The filter goes in only when a picture is drawn to a file, which is when a single printed line
  // matters.
  if (!g_noticesFiltered) {
    g_noticesFiltered = true;
    g_previousHandler = qInstallMessageHandler(WithoutPlatformNotices);
  }
  // Kept when offscreen already, perhaps with a configured screen.
  const char* current = std::getenv("QT_QPA_PLATFORM");
  // A platform already set to offscreen, including "offscreen:" with options after it, is kept
  // through the 9-character prefix test.
  if (current != nullptr && std::strncmp(current, "offscreen", 9) == 0) return;
  // Any other platform is replaced, so drawing to a file needs no window system.
  qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace g2d
