/*
 * Runs the program without its window when the arguments ask for a picture file or a cell. It
 * registers --parity, --modulus and --cell, parses the arguments and reads the picture choice. It
 * then either prints a cell report or writes a picture through g2d::PictureOutput. It returns an
 * exit status, or none when no file or cell was asked for. The checks run in a fixed order, so
 * that --cell, which draws nothing, is settled before --output and --size are read.
 */
#include "binomgrid/CommandLine.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <cstdio>
#include <new>

#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "binomgrid/CellFacts.h"
#include "binomgrid/Options.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/TrianglePicture.h"

namespace binomgrid {

namespace {

const QString ParityName = QStringLiteral("parity");
const QString ModulusName = QStringLiteral("modulus");
const QString CellName = QStringLiteral("cell");

// Adds the choice of picture, so that --help lists it before --output and
// --size.
g2d::CommandLine& WithPictureChoice(g2d::CommandLine& commandLine) {
  commandLine.AddOption(QCommandLineOption(
      ParityName,
      g2d::QtTranslate("binomgrid::CommandLine",
                       "Nakreslí obrázek parity do souboru z --output: liché koeficienty zeleně na bílé, řádky 1 až "
                       "511 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --parity --output "
                       "parita.png).")));
  commandLine.AddOption(QCommandLineOption(
      ModulusName,
      g2d::QtTranslate("binomgrid::CommandLine",
                       "Nakreslí obrázek zbytků modulo N (2 až 16) do souboru z --output: na bílé, v barvách "
                       "legendy, řádky 1 až 689 jako v okně, na větším obrázku tolik řádků, kolik se vejde "
                       "(např. --modulus 5 --output pascal-mod-5.png --size 2000x2000)."),
      QStringLiteral("N")));
  commandLine.AddOption(QCommandLineOption(
      CellName,
      g2d::QtTranslate("binomgrid::CommandLine",
                       "Vypíše, co obsahuje buňka v řádku Q (0 až 100000) na pozici J (0 až Q): přesnou hodnotu "
                       "C(Q,J), s volbou --modulus N i její zbytek modulo N a pro prvočíslo N zdůvodnění "
                       "Lucasovou větou (např. --cell 10,4 --modulus 3)."),
      QStringLiteral("Q,J")));
  return commandLine;
}

// The picture chosen by --parity or --modulus, after CommandLine::Parse;
// an exit status for bad usage.
std::optional<int> ReadChoice(const g2d::CommandLine& commandLine, TriangleChoice& choice) {
  const ChoiceReading reading = ReadTriangleChoice(commandLine.Values(), OptionSource::CommandLine);
  if (!reading.Ok()) return commandLine.UsageError(QString::fromStdString(reading.error));
  // With neither --parity nor --modulus given, the choice is the parity picture with modulus 2. A
  // status from UsageError ends RunCommandLine with it.
  choice = reading.choice.value_or(TriangleChoice{true, 2});
  return std::nullopt;
}

int WritePicture(const g2d::PictureOutput& output, const TriangleChoice& choice) {
  g2d::Surface picture;
  try {
    // A very large size can make allocation throw bad_alloc. That case is reported through
    // output.Report rather than ending the program.
    picture.Reset(output.Size().width(), output.Size().height());
  } catch (const std::bad_alloc&) {
    return output.Report(
        g2d::QtTranslate("binomgrid::CommandLine", "na obrázek %1x%2 není dost paměti").arg(output.Size().width()).arg(output.Size().height()));
  }
  DrawTrianglePicture(picture, choice);
  return output.Write(picture);
}

// --cell Q,J: the cell's lines on standard output; a modulus from
// --modulus (read by ReadChoice), no picture.
int PrintCell(const g2d::CommandLine& commandLine, const TriangleChoice& choice) {
  const QCommandLineParser& parser = commandLine.Parser();
  // QCommandLineParser keeps every repetition of an option, so a second --cell is caught from the
  // value list instead of the last value being used.
  if (parser.values(CellName).size() > 1) return commandLine.UsageError(g2d::QtTranslate("binomgrid::CommandLine", "volba --cell je zadána víckrát"));
  if (parser.isSet(ParityName))
    return commandLine.UsageError(g2d::QtTranslate("binomgrid::CommandLine", "volby --cell a --parity nelze zadat zároveň"));
  // --output and --size are looked up by name because PictureOutput adds them. --cell writes no
  // file, so both are refused with it.
  if (parser.isSet(QStringLiteral("output")) || parser.isSet(QStringLiteral("size")))
    return commandLine.UsageError(
        g2d::QtTranslate("binomgrid::CommandLine", "volba --cell nic nekreslí: --output ani --size s ní nelze zadat"));
  const CellReading reading = ReadCell(parser.value(CellName).toStdString());
  if (!reading.Ok()) return commandLine.UsageError(QString::fromStdString(reading.error));
  // Uses the modulus ReadChoice already checked, but only when --modulus was given; otherwise the
  // report holds the value line alone.
  const std::optional<int> modulus = parser.isSet(ModulusName) ? std::optional<int>(choice.modulus) : std::nullopt;
  const std::string report = CellReport(*reading.cell, modulus);
  std::fwrite(report.data(), 1, report.size(), stdout);
  // A failed flush, as on a full disk or a closed pipe, gives exit status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(QStringLiteral("binomgrid"),
                               g2d::QtTranslate("binomgrid::CommandLine",
                                                "Pascalův trojúhelník: prezentace a zbytky čísel modulo 2 až 16."),
                               g2d::CommandLine::Language::Czech);
  // WithPictureChoice runs as the constructor's argument, so --parity, --modulus and --cell are
  // added before PictureOutput's own options, which sets the --help order. PictureSide is the
  // default picture size.
  g2d::PictureOutput output(WithPictureChoice(commandLine), QSize(PictureSide, PictureSide), false);
  // A status from Parse ends the run with it.
  if (const auto status = commandLine.Parse(argc, argv)) return status;
  TriangleChoice choice;
  if (const auto status = ReadChoice(commandLine, choice)) return status;
  // --cell is handled before output.Read, so PrintCell's own checks report a clash with --output
  // or --size.
  if (commandLine.Parser().isSet(CellName)) return PrintCell(commandLine, choice);
  if (const auto status = output.Read()) return status;
  const bool chosen = commandLine.Parser().isSet(ParityName) || commandLine.Parser().isSet(ModulusName);
  // --output alone names no picture, and --parity or --modulus alone has no file to go to; each
  // case is a usage error.
  if (output.Requested() && !chosen)
    return commandLine.UsageError(
        g2d::QtTranslate("binomgrid::CommandLine", "volba --output potřebuje i volbu --parity nebo --modulus N"));
  if (!output.Requested() && chosen)
    return commandLine.UsageError(
        g2d::QtTranslate("binomgrid::CommandLine", "volba --%1 potřebuje i volbu --output SOUBOR").arg(choice.parity ? ParityName : ModulusName));
  // No picture was asked for, so no exit status is returned.
  if (!output.Requested()) return std::nullopt;

  // Built only after all checks pass and a picture is to be written.
  QCoreApplication app(argc, argv);  // the image writers' plugins
  return WritePicture(output, choice);
}

}  // namespace binomgrid
