/*
 * Turns a definition's name and substitution count into a file-name stem, and writes the plotter's
 * last drawing as SVG. WriteSvgFile replays the drawing through TraceLastDrawing, feeding each
 * pixel segment to an SvgWriter that writes into a QSaveFile. The target file is replaced only
 * when the trace, the writer's finish and the commit all succeed.
 */
#include "growthplot/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "growthplot/SvgPicture.h"

namespace growthplot {

QString PictureStem(std::string_view name, int32_t substCount) {
  // Compatibility decomposition splits a letter such as é into e and a combining mark, which the
  // loop then skips, so "Café" gives "cafe".
  const QString decomposed =
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).normalized(QString::NormalizationForm_KD);
  QString stem;
  for (const QChar c : decomposed) {
    if (c.isMark()) continue;
    const char16_t u = c.toLower().unicode();
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
      stem += QChar(u);
    } else if (c.isLetterOrNumber()) {
      continue;  // a letter outside ASCII (such as ß or Greek) is left out
    } else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-'))) {
      stem += QLatin1Char('-');
    }
  }
  while (stem.endsWith(QLatin1Char('-'))) stem.chop(1);
  if (stem.isEmpty()) stem = QStringLiteral("lsystem");
  return stem + QStringLiteral("-n") + QString::number(substCount);
}

QString WriteSvgFile(const LSystemPlotter& plotter, const QString& fileName, const QString& title) {
  const QString shown = QDir::toNativeSeparators(fileName);
  const uint64_t segments = plotter.LastDrawingSegments();
  if (segments == 0 && plotter.LastDrawingWidth() <= 0)
    return QCoreApplication::translate(
               "growthplot::Pictures",
               "Cannot save the picture to '%1': there is no drawing to write; press Draw first")
        .arg(shown);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    return QCoreApplication::translate("growthplot::Pictures", "Cannot save the picture to '%1': %2")
        .arg(shown, file.errorString());
  const QByteArray titleBytes = title.toUtf8();
  SvgWriter writer(plotter.LastDrawingWidth(), plotter.LastDrawingHeight(),
                   std::string_view(titleBytes.constData(), static_cast<size_t>(titleBytes.size())),
                   [&file](std::string_view text) {
                     return file.write(text.data(), static_cast<qint64>(text.size())) ==
                            static_cast<qint64>(text.size());
                   });
  // A false result means no last drawing is recorded; cancelWriting discards the partial output,
  // so the existing file stays as it was.
  const bool traced = plotter.TraceLastDrawing([&writer](const PixelSegment& s) { writer.Add(s); });
  if (!traced) {
    file.cancelWriting();
    return QCoreApplication::translate(
               "growthplot::Pictures",
               "Cannot save the picture to '%1': there is no drawing to write; press Draw first")
        .arg(shown);
  }
  if (!writer.Finish() || !file.commit())
    return QCoreApplication::translate("growthplot::Pictures", "Cannot save the picture to '%1': %2")
        .arg(shown, file.errorString());
  return {};
}

}  // namespace growthplot
