// Running one of the suite's programs from a test, and comparing pictures.
// One helper for every program's tests, so that timeouts, killing on
// timeout and the environment are the same everywhere.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "Graph2d/core/Surface.h"

namespace testsupport {

struct ProgramRun {
  int status = -1;      // the exit status; -1 when the program crashed or timed out
  bool timedOut = false;
  QByteArray out, err;  // standard output and error as written
  [[nodiscard]] QString Out() const { return QString::fromUtf8(out); }
  [[nodiscard]] QString Err() const { return QString::fromUtf8(err); }
};

struct RunOptions {
  // With no display: DISPLAY and WAYLAND_DISPLAY removed and QT_QPA_PLATFORM
  // set to `platform` (empty: removed), so a program that needs no window
  // must choose the offscreen platform itself.
  bool withoutDisplay = true;
  QString platform = QStringLiteral("xcb");
  int timeoutMs = 120000;
  QProcessEnvironment extra;  // added last, overriding the rest
};

// A folder of the test's own for Qt's runtime files, so that a program's
// standard error holds only what the program says.
inline QString RuntimeFolder() {
  static QTemporaryDir folder;
  return folder.path();
}

// Runs `binary` with `arguments` and waits for it; a program still running
// after the timeout is killed and reported as timed out.
inline ProgramRun RunProgram(const QString& binary, const QStringList& arguments, const RunOptions& options = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
  if (options.withoutDisplay) {
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (options.platform.isEmpty())
      environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), options.platform);
  }
  for (const QString& key : options.extra.keys()) environment.insert(key, options.extra.value(key));
  process.setProcessEnvironment(environment);
  process.start(binary, arguments);
  ProgramRun run;
  if (!process.waitForFinished(options.timeoutMs)) {
    run.timedOut = true;
    process.kill();
    process.waitForFinished(5000);
  } else if (process.exitStatus() == QProcess::NormalExit) {
    run.status = process.exitCode();
  }
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// A surface as a Qt picture (32-bit RGB).
inline QImage ImageOf(const g2d::Surface& s) {
  QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const g2d::Rgb c = s.Pixel(x, y);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  return image;
}

// "" when the two pictures are equal, otherwise where they first differ.
inline QString FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col)
      if (x.pixel(col, row) != y.pixel(col, row))
        return QStringLiteral("pixel (%1, %2): %3 and %4")
            .arg(col)
            .arg(row)
            .arg(QColor(x.pixel(col, row)).name(), QColor(y.pixel(col, row)).name());
  return {};
}

// How a program's command line fails (added for binomgrid and halvings).

// "" when the run ended as bad usage is told: status 2, nothing on standard
// output, and on standard error exactly one line "PROGRAM: ..." containing
// `message`, then the hint line `hint`; otherwise what differs.
inline QString UsageErrorMismatch(const ProgramRun& run, const QString& program, const QString& message,
                                  const QString& hint) {
  if (run.status != 2) return QStringLiteral("status %1, not 2; stderr: %2").arg(run.status).arg(run.Err());
  if (!run.out.isEmpty()) return QStringLiteral("standard output: ") + run.Out();
  const QStringList lines = run.Err().split(QLatin1Char('\n'));
  if (lines.size() != 3 || !lines[2].isEmpty()) return QStringLiteral("not two lines: ") + run.Err();
  if (!lines[0].startsWith(program + QStringLiteral(": ")) || !lines[0].contains(message))
    return QStringLiteral("complaint: ") + lines[0];
  if (lines[1] != hint) return QStringLiteral("hint: ") + lines[1];
  return {};
}

// "" when the run ended as a failed operation is told: status 1 and on
// standard error one line "PROGRAM: ..." containing `message`; otherwise
// what differs.
inline QString FailureMismatch(const ProgramRun& run, const QString& program, const QString& message) {
  if (run.status != 1) return QStringLiteral("status %1, not 1; stderr: %2").arg(run.status).arg(run.Err());
  const QStringList lines = run.Err().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lines.size() != 1) return QStringLiteral("not one line: ") + run.Err();
  if (!lines[0].startsWith(program + QStringLiteral(": ")) || !lines[0].contains(message))
    return QStringLiteral("complaint: ") + lines[0];
  return {};
}

// A path that no one can write, not even root: a file below a plain file,
// which this makes in `folder`.  Empty when the plain file cannot be made.
inline QString UnwritablePath(const QString& folder, const QString& name) {
  const QString plainFile = folder + QStringLiteral("/plain.txt");
  QFile file(plainFile);
  if (!file.open(QIODevice::WriteOnly)) return {};
  return plainFile + QLatin1Char('/') + name;
}

// What a shell command writes on a terminal (script(1) gives it a pseudo-
// terminal; its line ends come back as "\r\n"); none when script(1) or
// timeout(1) is missing or the command does not end within timeoutMs.
inline std::optional<QString> OnTerminal(const QString& command, int timeoutMs = 60000) {
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  if (script.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("timeout")).isEmpty()) return std::nullopt;
  QProcess terminal;
  terminal.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
  if (!terminal.waitForStarted() || !terminal.waitForFinished(timeoutMs)) return std::nullopt;
  return QString::fromUtf8(terminal.readAllStandardOutput());
}

// The percentages of the progress lines in what a terminal showed, each
// line matching `line` with the percentage as its first capture.
inline std::vector<int> ProgressPercents(const QString& shown, const QRegularExpression& line) {
  std::vector<int> percents;
  for (QRegularExpressionMatchIterator it = line.globalMatch(shown); it.hasNext();)
    percents.push_back(it.next().captured(1).toInt());
  return percents;
}

}  // namespace testsupport
