#include "chaosdice/CommandLine.h"

#include <QStringList>
#include <cmath>
#include <new>
#include <string>

#include "Graph2d/core/Evaluator.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/IfsFile.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/PresetByMap.h"

namespace chaosdice {

namespace {

QString ErrorWithCount(const IfsFileReading& reading) {
  const IfsFileError& first = reading.errors.front();
  // A file that cannot be read at all has no line to name.
  QString text = QString::fromStdString(first.line > 0 ? first.Text() : first.file + ": " + first.message);
  if (reading.errors.size() > 1) text += QString::fromUtf8(" (a další chyby: %1)").arg(reading.errors.size() - 1);
  return text;
}

}  // namespace

QString ParseWindowOption(const QString& text, IfsWindow& window) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return QString::fromUtf8("--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „%1“").arg(text);
  static const char* const names[] = {"X1", "X2", "Y1", "Y2"};
  double v[4];
  for (int k = 0; k < 4; ++k) {
    std::string error;
    v[k] = g2d::Evaluate(parts[k].trimmed().toStdString(), error);
    if (error.empty() && !std::isfinite(v[k])) error = ifsmsg::NotFinite;
    if (!error.empty()) {
      return QString::fromUtf8("--window: mez %1 „%2“: %3").arg(QLatin1String(names[k]), parts[k].trimmed(),
                                                              QString::fromStdString(error));
    }
  }
  const IfsWindow w{v[0], v[1], v[2], v[3]};
  if (!w.Usable()) return QString::fromUtf8("--window: musí být X1 < X2 a Y1 < Y2, ne „%1“").arg(text);
  window = w;
  return {};
}

QString ParsePointsOption(const QString& text, int64_t& points) {
  bool ok = false;
  const qlonglong n = text.trimmed().toLongLong(&ok);
  if (!ok || n < 1 || n > MaxCommandLinePoints) {
    return QString::fromUtf8("--points: čeká se celé číslo od 1 do %1, ne „%2“")
        .arg(QString::number(MaxCommandLinePoints), text);
  }
  points = n;
  return {};
}

RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane) {
  RenderOutcome outcome;
  g2d::HeadlessHost host;
  try {
    if (request.preset >= 1 && request.preset <= 4 && !request.window) {
      // The window's way: the board, the first automatic run, the preset.
      NoControls controls;
      ChaosGame game(plane, host, controls);
      game.SetUpBoard();
      game.DrawIFS();
      if (request.colourByMap) {
        RunPresetByMap(game, plane, host, request.preset, request.points);
      } else {
        game.RunPreset(request.preset, request.points);
      }
      return outcome;
    }

    Ifs ifs;
    g2d::Rgb colour{0, 0, 0};  // as the editor draws
    if (request.preset >= 1 && request.preset <= 4) {
      ifs = PresetIfs(request.preset);
      colour = PresetDefinitionOf(request.preset).colour;
    } else if (!request.gallery.isEmpty()) {
      const GalleryEntry* entry = FindGalleryEntry(request.gallery.toStdString());
      if (entry == nullptr) return {1, QString::fromUtf8("v galerii není „%1“").arg(request.gallery), {}};
      ifs = entry->ifs;
    } else {
      const IfsFileReading reading = ReadIfsFile(request.ifsFile.toStdString());
      // Nothing is drawn from a file with errors, even from its good entries.
      if (!reading.Ok()) return {1, ErrorWithCount(reading), {}};
      if (reading.entries.empty()) return {1, QString::fromUtf8("%1: soubor neobsahuje žádné IFS").arg(request.ifsFile), {}};
      const Ifs* chosen = &reading.entries.front();
      if (!request.entry.isEmpty()) {
        chosen = nullptr;
        QStringList names;
        for (const Ifs& e : reading.entries) {
          names << QString::fromStdString(e.name);
          if (chosen == nullptr && QString::fromStdString(e.name) == request.entry) chosen = &e;
        }
        if (chosen == nullptr) {
          return {1,
                  QString::fromUtf8("%1: soubor neobsahuje IFS „%2“ (obsahuje: %3)")
                      .arg(request.ifsFile, request.entry, names.join(QStringLiteral(", "))),
                  {}};
        }
      }
      ifs = *chosen;
    }

    const std::optional<IfsWindow> window = request.window ? request.window : OwnOrFittedWindow(ifs, plane);
    if (!window) return {1, QString::fromUtf8("body utíkají do nekonečna; okno nelze přizpůsobit, zadejte --window"), {}};

    IfsDrawOptions options;
    options.points = request.points;
    options.maxPoints = MaxCommandLinePoints;
    options.colourByMap = request.colourByMap;
    options.colour = colour;
    ChaosRandom random;
    const IfsDrawResult result = DrawIfs(plane, host, ifs, *window, options, random);
    if (result.escaped) {
      outcome.warning = QString::fromUtf8("bod utekl do nekonečna po %1 bodech; obrázek je neúplný")
                            .arg(static_cast<qlonglong>(result.plotted));
    }
  } catch (const std::bad_alloc&) {
    return {1, QString::fromUtf8("nedostatek paměti pro obrázek %1 x %2").arg(plane.ImageWidth()).arg(plane.ImageHeight()),
            {}};
  }
  return outcome;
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
}

std::optional<int> PictureOptions::Read(bool outputRequested) {
  const QCommandLineParser& p = commandLine_.Parser();
  const auto error = [this](const QString& message) { return std::optional<int>(commandLine_.UsageError(message)); };
  const bool preset = p.isSet(QStringLiteral("preset"));
  const bool ifs = p.isSet(QStringLiteral("ifs"));
  const bool gallery = p.isSet(QStringLiteral("gallery"));
  const int sources = int(preset) + int(ifs) + int(gallery);
  if (sources > 1) return error(QString::fromUtf8("--preset, --ifs a --gallery nelze kombinovat; zvolte jedno"));
  for (const char* name : {"points", "window", "colour-by-map"}) {
    if (sources == 0 && p.isSet(QString::fromLatin1(name)))
      return error(QString::fromUtf8("--%1 platí jen s --preset, --ifs nebo --gallery").arg(QLatin1String(name)));
  }
  if (p.isSet(QStringLiteral("entry")) && !ifs) return error(QString::fromUtf8("--entry platí jen s --ifs"));
  if (sources == 0) {
    if (outputRequested) return error(QString::fromUtf8("--output potřebuje obrázek: --preset, --ifs nebo --gallery"));
    return std::nullopt;  // the windows, as always
  }
  if (preset) {
    const QString text = p.value(QStringLiteral("preset"));
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 4) return error(QString::fromUtf8("--preset: čeká se číslo 1 až 4, ne „%1“").arg(text));
    request_.preset = n;
  }
  if (ifs) {
    request_.ifsFile = p.value(QStringLiteral("ifs"));
    if (request_.ifsFile.isEmpty()) return error(QString::fromUtf8("--ifs: chybí jméno souboru"));
    request_.entry = p.value(QStringLiteral("entry"));
  }
  if (gallery) {
    request_.gallery = p.value(QStringLiteral("gallery"));
    if (FindGalleryEntry(request_.gallery.toStdString()) == nullptr) {
      QStringList keys;
      for (const GalleryEntry& e : IfsGallery()) keys << QString::fromUtf8(e.key.data(), int(e.key.size()));
      return error(QString::fromUtf8("--gallery: „%1“ v galerii není; je tam: %2")
                       .arg(request_.gallery, keys.join(QStringLiteral(", "))));
    }
  }
  if (p.isSet(QStringLiteral("points"))) {
    const QString message = ParsePointsOption(p.value(QStringLiteral("points")), request_.points);
    if (!message.isEmpty()) return error(message);
  }
  if (p.isSet(QStringLiteral("window"))) {
    IfsWindow w;
    const QString message = ParseWindowOption(p.value(QStringLiteral("window")), w);
    if (!message.isEmpty()) return error(message);
    request_.window = w;
  }
  request_.colourByMap = p.isSet(QStringLiteral("colour-by-map"));
  if (!outputRequested) return error(QString::fromUtf8("obrázek se kreslí jen do souboru: přidejte --output SOUBOR"));
  return std::nullopt;
}

}  // namespace chaosdice
