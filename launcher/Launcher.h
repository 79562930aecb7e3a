// The suite's front door: the window "Fraktály a rekurze" lists the five
// programs, each with its icon, name, what it teaches and a button that
// starts it as a separate process.
#pragma once

#include <QButtonGroup>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

namespace fraktaly {

struct ProgramEntry {
  QString program;   // the executable's name
  QString title;     // Czech name (the catalogues' source; shown translated)
  QString teaches;   // two sentences
};

// The entry's name and what it teaches in the chosen language.
[[nodiscard]] QString ShownTitle(const ProgramEntry& entry);
[[nodiscard]] QString ShownTeaches(const ProgramEntry& entry);

// The language the programs are started in, chosen in the launcher and kept
// in the user's settings: "cs", "en" or empty (none chosen: each program
// follows the system's language).
[[nodiscard]] QString StoredLanguage();
void StoreLanguage(const QString& code);

// The five programs, in the order the window lists them.
const QList<ProgramEntry>& Programs();

// The program beside the launcher (an executable file in besideFolder), else
// the one on PATH; empty when there is none.
[[nodiscard]] QString FindProgram(const QString& program, const QString& besideFolder);

// The browser edition's front page installed beside the programs
// (besideFolder/../share/fraktaly/web/index.html); empty when there is none.
[[nodiscard]] QString FindWebSite(const QString& besideFolder);

// A process the launcher started, told apart from a later one that got the
// same id: on Linux by its start time in /proc/PID/stat, read when it was
// started.
struct StartedProcess {
  qint64 pid = 0;
  QString path;             // the executable started
  unsigned long long startTicks = 0;  // 0 where the system does not say
};

// What identifies a process now (its start time); 0 when there is no such
// process or it has ended (a zombie).
[[nodiscard]] unsigned long long ProcessStartTicks(qint64 pid);
// Whether the started process still runs.
[[nodiscard]] bool StillRunning(const StartedProcess& process);

class Launcher : public QWidget {
  Q_OBJECT
 public:
  // besideFolder: where the programs are looked for first (the launcher's own
  // folder when empty).
  explicit Launcher(QString besideFolder = {}, QWidget* parent = nullptr);

  [[nodiscard]] QPushButton* StartButton(const QString& program) const;
  // Starts a program; says in a message box why when it cannot.  While a
  // copy started from here still runs, asks first whether to start another
  // (No by default).  Returns whether the program was started.
  bool Start(const QString& program);
  // Whether a copy of the program started from here still runs.
  [[nodiscard]] bool Running(const QString& program);
  // "Otevřít v prohlížeči": the installed front page in the default browser;
  // says in a message box why when it cannot.  Returns whether it was opened.
  bool OpenInBrowser();
  // The switch "Čeština / English": shows the launcher in that language and
  // starts the programs with --lang CODE from now on (kept in the settings).
  void ChooseLanguage(const QString& code);
  [[nodiscard]] QRadioButton* LanguageButton(const QString& code) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Sets every text in the chosen language.
  void Retranslate();
  void ShowProblem(const QString& text);
  // Forgets the ended copies and shows on each button whether its program runs.
  void UpdateButtons();

  QString besideFolder_;
  QList<QPushButton*> buttons_;
  QList<QLabel*> texts_;  // each program's name and what it teaches, as buttons_
  QLabel* web_ = nullptr;
  QButtonGroup* languages_ = nullptr;
  QHash<QString, QList<StartedProcess>> started_;  // by program
};

}  // namespace fraktaly
