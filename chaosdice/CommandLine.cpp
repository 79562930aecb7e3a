/*
 * Registers the picture options on the program's CommandLine and turns their parsed values into a
 * PictureRequest. The constructor must run before parsing and Read after it; until Read stores a
 * request, Request returns a default one. Checking the values and how they combine is left to
 * ReadPictureOptions, and drawing without a window to RenderPicture.
 */
#include "chaosdice/CommandLine.h"

#include <QCommandLineOption>
#include <QString>

#include "Graph2d/qt/Language.h"

namespace chaosdice {

// Supplies a HeadlessHost that lives only for this call, so the picture is drawn with no window to
// repaint or pause for.
RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane) {
  g2d::HeadlessHost host;
  return RenderPicture(request, plane, host);
}

PictureOptions::PictureOptions(g2d::CommandLine& commandLine) : commandLine_(commandLine) {
  // The descriptions and value names come translated: the command line is
  // read before the application exists.
  const auto add = [&](const char* name, const QString& value, const QString& description) {
    QCommandLineOption option(QString::fromLatin1(name), description);
    // An empty value name makes the option a flag that takes no value, as for colour-by-map,
    // show-maps and density.
    if (!value.isEmpty()) option.setValueName(value);
    commandLine_.AddOption(option);
  };
  add("preset", QStringLiteral("N"),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Nakreslí systém N (1 až 4) jako tlačítko „N“ po hře, např. --preset 3 --output kapradi.png."));
  add("ifs", g2d::QtTranslate("chaosdice::PictureOptions", "SOUBOR"),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Nakreslí IFS ze souboru .ifs, např. --ifs sbirka.ifs --output obr.png."));
  add("entry", g2d::QtTranslate("chaosdice::PictureOptions", "JMÉNO"),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Ze souboru s více IFS vybere to jméno (jinak první), např. --entry fern."));
  add("gallery", g2d::QtTranslate("chaosdice::PictureOptions", "JMÉNO"),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Nakreslí IFS z galerie: fern, sierpinski-triangle, sierpinski-carpet, levy, heighway-dragon, "
                       "twin-dragon, maple-leaf, tree, spiral, crystal, koch, pentaflake; např. --gallery levy."));
  add("points", QStringLiteral("N"),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Počet bodů (výchozí 1000000, nejvýše 10000000000), např. --points 100000000."));
  add("window", QStringLiteral("X1,X2,Y1,Y2"),
      g2d::QtTranslate(
          "chaosdice::PictureOptions",
          "Okno ve světových souřadnicích (výchozí: u systému jeho okno, u souboru okno z komentáře, jinak "
          "přizpůsobené obrázku), např. --window -3,3,0,10."));
  add("colour-by-map", QString(),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Každý bod v barvě zobrazení, které ho vytvořilo, např. --preset 3 --colour-by-map."));
  add("show-maps", QString(),
      g2d::QtTranslate(
          "chaosdice::PictureOptions",
          "Přes atraktor nakreslí každé zobrazení jako obraz čtverce kolem atraktoru (rovnoběžník, šipka u prvního "
          "rohu), např. --gallery fern --show-maps."));
  add("density", QString(),
      g2d::QtTranslate("chaosdice::PictureOptions",
                       "Barví každý pixel podle hustoty: podle logaritmu počtu zásahů, od světlé po tmavou "
                       "(nelze s --colour-by-map), např. --gallery sierpinski-carpet --density."));
}

// A failed reading leaves request_ as it was and returns the usage error's result. A good reading
// with no request also leaves request_ at its default, which stands for no picture asked.
std::optional<int> PictureOptions::Read(bool outputRequested) {
  const OptionReading reading = ReadPictureOptions(commandLine_.Values(), OptionSource::CommandLine, outputRequested);
  if (!reading.Ok()) return commandLine_.UsageError(QString::fromStdString(reading.error));
  if (reading.request) request_ = *reading.request;
  return std::nullopt;
}

}  // namespace chaosdice
