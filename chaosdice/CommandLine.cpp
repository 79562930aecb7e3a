#include "chaosdice/CommandLine.h"

#include <QCommandLineOption>
#include <QString>

namespace chaosdice {

RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane) {
  g2d::HeadlessHost host;
  return RenderPicture(request, plane, host);
}

PictureOptions::PictureOptions(g2d::CommandLine& commandLine) : commandLine_(commandLine) {
  const auto add = [&](const char* name, const char* value, const char* description) {
    QCommandLineOption option(QString::fromLatin1(name), QString::fromUtf8(description));
    if (value != nullptr) option.setValueName(QString::fromUtf8(value));
    commandLine_.AddOption(option);
  };
  add("preset", "N", "Nakreslí systém N (1 až 4) jako tlačítko „N“ po hře, např. --preset 3 --output kapradi.png.");
  add("ifs", "SOUBOR", "Nakreslí IFS ze souboru .ifs, např. --ifs sbirka.ifs --output obr.png.");
  add("entry", "JMÉNO", "Ze souboru s více IFS vybere to jméno (jinak první), např. --entry fern.");
  add("gallery", "JMÉNO",
      "Nakreslí IFS z galerie: fern, sierpinski-triangle, sierpinski-carpet, levy, heighway-dragon, "
      "twin-dragon, maple-leaf, tree, spiral, crystal, koch, pentaflake; např. --gallery levy.");
  add("points", "N", "Počet bodů (výchozí 1000000, nejvýše 10000000000), např. --points 100000000.");
  add("window", "X1,X2,Y1,Y2",
      "Okno ve světových souřadnicích (výchozí: u systému jeho okno, u souboru okno z komentáře, jinak "
      "přizpůsobené obrázku), např. --window -3,3,0,10.");
  add("colour-by-map", nullptr, "Každý bod v barvě zobrazení, které ho vytvořilo, např. --preset 3 --colour-by-map.");
  add("show-maps", nullptr,
      "Přes atraktor nakreslí každé zobrazení jako obraz čtverce kolem atraktoru (rovnoběžník, šipka u prvního "
      "rohu), např. --gallery fern --show-maps.");
  add("density", nullptr,
      "Barví každý pixel podle hustoty: podle logaritmu počtu zásahů, od světlé po tmavou (nelze s --colour-by-map), "
      "např. --gallery sierpinski-carpet --density.");
}

std::optional<int> PictureOptions::Read(bool outputRequested) {
  const OptionReading reading = ReadPictureOptions(commandLine_.Values(), OptionSource::CommandLine, outputRequested);
  if (!reading.Ok()) return commandLine_.UsageError(QString::fromStdString(reading.error));
  if (reading.request) request_ = *reading.request;
  return std::nullopt;
}

}  // namespace chaosdice
