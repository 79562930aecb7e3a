// The suite's front door: the window "Fraktály a rekurze" lists the five
// programs, each with its icon, name, what it teaches and a button that
// starts it as a separate process.
#pragma once

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace fraktaly {

struct ProgramEntry {
  QString program;   // the executable's name
  QString title;     // Czech name
  QString teaches;   // two sentences
};

// The five programs, in the order the window lists them.
const QList<ProgramEntry>& Programs();

// The program beside the launcher (an executable file in besideFolder), else
// the one on PATH; empty when there is none.
[[nodiscard]] QString FindProgram(const QString& program, const QString& besideFolder);

// The browser edition's front page installed beside the programs
// (besideFolder/../share/fraktaly/web/index.html); empty when there is none.
[[nodiscard]] QString FindWebSite(const QString& besideFolder);

class Launcher : public QWidget {
  Q_OBJECT
 public:
  // besideFolder: where the programs are looked for first (the launcher's own
  // folder when empty).
  explicit Launcher(QString besideFolder = {}, QWidget* parent = nullptr);

  [[nodiscard]] QPushButton* StartButton(const QString& program) const;
  // Starts a program; says in a message box why when it cannot.  Returns
  // whether the program was started.
  bool Start(const QString& program);
  // "Otevřít v prohlížeči": the installed front page in the default browser;
  // says in a message box why when it cannot.  Returns whether it was opened.
  bool OpenInBrowser();

 private:
  void ShowProblem(const QString& text);

  QString besideFolder_;
  QList<QPushButton*> buttons_;
};

}  // namespace fraktaly
