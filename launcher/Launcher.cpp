/*
 * Builds the launcher window: one grid row per entry of the fixed program table, each with an
 * icon, a translated description and a start button, plus a browser link when the web pages are
 * installed and a two-way language switch. A click finds the executable beside the launcher folder
 * or on PATH, starts it detached with the stored language, and records its pid, path and /proc
 * start time in started_. A one-second timer calls UpdateButtons, which drops records whose
 * process no longer matches and relabels the buttons. The language choice is kept in QSettings and
 * read again at each start.
 */
#include "launcher/Launcher.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSettings>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "Graph2d/qt/Language.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/types.h>
#endif

namespace fraktaly {

// Built once on first call and then shared; this order is the order of the rows, of buttons_ and
// of texts_, and Retranslate matches them by index. QT_TRANSLATE_NOOP only marks the Czech strings
// for extraction, so title and teaches stay Czech here and are translated at display time by
// ShownTitle and ShownTeaches.
const QList<ProgramEntry>& Programs() {
  static const QList<ProgramEntry> programs = {
      {QStringLiteral("growthplot"), QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Růst rostlin (L-systémy)")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Želva kreslí obrazce podle přepisovacích pravidel L-systému: Kochovu křivku a vločku, "
                      "rostliny i Sierpińského křivky. Ukazuje, jak z jednoduchého pravidla, opakovaného stále "
                      "znovu, vzniká složitý tvar."))},
      {QStringLiteral("chaosdice"), QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Hra chaosu")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Bod skáče do poloviny cesty k vrcholu trojúhelníku, který určí hod kostkou, a z náhody se "
                      "vynoří Sierpińského trojúhelník. Čtyři systémy iterovaných funkcí pak stejně nakreslí "
                      "kapradí a další fraktály."))},
      {QStringLiteral("binomgrid"), QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Pascalův trojúhelník modulo n")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Prezentace krok za krokem vysvětluje, jak vznikají čísla Pascalova trojúhelníku. "
                      "Obarvení jejich zbytků po dělení 2 až 16 odhalí fraktály ukryté v trojúhelníku."))},
      {QStringLiteral("halvings"), QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Sierpińského trojúhelník")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Tři stejnolehlosti s koeficientem 0,5 zmenšují obrazec k vrcholům trojúhelníku. "
                      "Animace ukazuje, že Sierpińského trojúhelník je sjednocením svých tří polovičních kopií."))},
      {QStringLiteral("discmover"), QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Hanojské věže")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("fraktaly::Programs", "Vypíše tahy, kterými se věž z 1 až 10 kotoučů přestěhuje na jiný kolík. Ukazuje rekurzi: "
                      "úloha pro n kotoučů se řeší dvěma úlohami pro n − 1 kotoučů."))},
  };
  return programs;
}

QString ShownTitle(const ProgramEntry& entry) {
  // Uses the same context the table marks its strings with; when no translation is installed, Qt
  // returns the Czech source unchanged.
  return QCoreApplication::translate("fraktaly::Programs", entry.title.toUtf8().constData());
}

QString ShownTeaches(const ProgramEntry& entry) {
  return QCoreApplication::translate("fraktaly::Programs", entry.teaches.toUtf8().constData());
}

// Reads the same organization and application keys that StoreLanguage writes; a code not listed by
// g2d::AvailableLanguages becomes empty, so callers treat it as no choice.
QString StoredLanguage() {
  const QString code = QSettings(QStringLiteral("fraktaly"), QStringLiteral("fraktaly"))
                           .value(QStringLiteral("language"))
                           .toString();
  return g2d::AvailableLanguages().contains(code) ? code : QString();
}

// Writes without checking the code; StoredLanguage filters it on reading.
void StoreLanguage(const QString& code) {
  QSettings settings(QStringLiteral("fraktaly"), QStringLiteral("fraktaly"));
  settings.setValue(QStringLiteral("language"), code);
}

// A file beside the launcher wins only if it is a regular file and executable, so a non-executable
// one does not hide the PATH copy: beside/halvings without the execute bit and an executable
// onpath/halvings gives the onpath path.
QString FindProgram(const QString& program, const QString& besideFolder) {
  const QFileInfo beside(besideFolder + QLatin1Char('/') + program);
  if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
  return QStandardPaths::findExecutable(program);
}

QString FindWebSite(const QString& besideFolder) {
  // Looked up relative to the launcher folder: /usr/bin gives
  // /usr/bin/../share/fraktaly/web/index.html, which cleanPath turns into
  // /usr/share/fraktaly/web/index.html.
  const QFileInfo page(besideFolder + QStringLiteral("/../share/fraktaly/web/index.html"));
  return page.isFile() ? QDir::cleanPath(page.absoluteFilePath()) : QString();
}

// Returns 0 for a pid of zero or less, an unreadable stat file, a line without ')', too few
// fields, a zombie or dead state, or an unparsable number, so 0 means no usable identity.
unsigned long long ProcessStartTicks(qint64 pid) {
  if (pid <= 0) return 0;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses,
  // the fields after its last ')' do not.  The start time is field 22.
  const QByteArray line = stat.readAll();
  // Searching from the end copes with a ')' inside the process name.
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0) return 0;
  const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
  // The fields after ')' begin with field 3 (the state), so field N sits at index N-3 and the
  // start time, field 22, is index 19.
  constexpr int State = 0, StartTime = 22 - 3;
  // A zombie still has a stat file with its start time; counting Z and X as ended lets an unreaped
  // finished child count as no longer running.
  if (fields.size() <= StartTime || fields[State] == "Z" || fields[State] == "X") return 0;
  bool ok = false;
  const unsigned long long ticks = fields[StartTime].toULongLong(&ok);
  return ok ? ticks : 0;
}

// With a recorded start time, the process runs only while the same pid reports that same start
// time, so a reused pid fails. Without one, Linux compares the resolved /proc/PID/exe with the
// resolved recorded path, other Unix systems only test that the pid exists, and elsewhere the
// answer is false.
bool StillRunning(const StartedProcess& process) {
  if (process.pid <= 0) return false;
  if (process.startTicks != 0) return ProcessStartTicks(process.pid) == process.startTicks;
#ifdef Q_OS_LINUX
  // No start time read at the start: the executable must still be the one started.
  return QFileInfo(QStringLiteral("/proc/%1/exe").arg(process.pid)).canonicalFilePath() ==
         QFileInfo(process.path).canonicalFilePath();
#elif defined(Q_OS_UNIX)
  // Signal 0 tests for the process without sending anything.
  return ::kill(static_cast<pid_t>(process.pid), 0) == 0;
#else
  return false;
#endif
}

Launcher::Launcher(QString besideFolder, QWidget* parent)
    : QWidget(parent),
      besideFolder_(besideFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(besideFolder)) {
  setWindowIcon(QIcon(QStringLiteral(":/icons/fraktaly.png")));

  auto* list = new QWidget;
  auto* grid = new QGridLayout(list);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(14);
  grid->setColumnStretch(1, 1);
  int row = 0;
  for (const ProgramEntry& entry : Programs()) {
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/fraktaly-%1.png").arg(entry.program)).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel;
    text->setWordWrap(true);
    text->setMinimumWidth(180);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* button = new QPushButton;
    // The object name is the executable's name; StartButton and UpdateButtons find the program by
    // it.
    button->setObjectName(entry.program);
    connect(button, &QPushButton::clicked, this, [this, program = entry.program] { Start(program); });
    buttons_ << button;
    texts_ << text;
    grid->addWidget(icon, row, 0);
    grid->addWidget(text, row, 1);
    grid->addWidget(button, row, 2, Qt::AlignTop);
    ++row;
  }

  // The list scrolls when the screen is too small for it.
  auto* scroll = new QScrollArea;
  scroll->setWidget(list);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes from button to button
  // Focus starts on the first button; constFirst requires the program table to be non-empty.
  buttons_.constFirst()->setFocus();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  auto* bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  // The same programs in the browser, where the package installed them.
  if (!FindWebSite(besideFolder_).isEmpty()) {
    web_ = new QLabel;
    web_->setObjectName(QStringLiteral("openInBrowser"));
    web_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(web_, &QLabel::linkActivated, this, [this] { OpenInBrowser(); });
    bottom->addWidget(web_, 1);
  } else {
    bottom->addStretch(1);
  }
  // The switch of the language: each language named in itself, as such
  // switches are everywhere, so that anyone finds their own.
  auto* switchBox = new QWidget;
  switchBox->setObjectName(QStringLiteral("languageSwitch"));
  switchBox->setAccessibleName(QStringLiteral("Čeština / English"));
  auto* switchRow = new QHBoxLayout(switchBox);
  switchRow->setContentsMargins(0, 0, 0, 0);
  languages_ = new QButtonGroup(this);
  // Without a chosen language the switch shows Czech, the source language of the texts.
  const QString chosen = g2d::ChosenLanguage().isEmpty() ? QStringLiteral("cs") : g2d::ChosenLanguage();
  const QList<QPair<QString, QString>> names = {{QStringLiteral("cs"), QStringLiteral("Čeština")},
                                                {QStringLiteral("en"), QStringLiteral("English")}};
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (i > 0) switchRow->addWidget(new QLabel(QStringLiteral("/")));
    auto* button = new QRadioButton(names[i].second);
    button->setObjectName(QStringLiteral("language_") + names[i].first);
    // Only the button matching chosen starts checked; the group, exclusive by default, keeps one
    // checked afterwards.
    button->setChecked(names[i].first == chosen);
    languages_->addButton(button);
    connect(button, &QRadioButton::clicked, this, [this, code = names[i].first] { ChooseLanguage(code); });
    switchRow->addWidget(button);
  }
  bottom->addWidget(switchBox);

  // The buttons follow the programs started from here as they end.
  auto* watch = new QTimer(this);
  // Detached processes send no finished signal, so polling once a second is how ended copies show
  // on the buttons.
  watch->setInterval(1000);
  connect(watch, &QTimer::timeout, this, &Launcher::UpdateButtons);
  watch->start();

  Retranslate();
  // Width 720; height is the list's height at width 680 plus twice the top margin, the spacing and
  // the bottom row: a 600 list, margins 11, spacing 6 and a 30 row give 600+22+6+30=658.
  QSize size(720, list->heightForWidth(680) + 2 * layout->contentsMargins().top() + layout->spacing() +
                      bottom->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  resize(size);
}

// Indexes texts_ and buttons_ by position in Programs(), so both must hold one entry per program
// in that order. Titles are HTML-escaped because the label renders rich text; the program name in
// parentheses is left untranslated.
void Launcher::Retranslate() {
  setWindowTitle(tr("Fraktály a rekurze"));
  for (qsizetype i = 0; i < Programs().size(); ++i) {
    const ProgramEntry& entry = Programs()[i];
    texts_[i]->setText(QStringLiteral("<b>%1</b> <small>(%2)</small><br>%3")
                           .arg(ShownTitle(entry).toHtmlEscaped(), entry.program, ShownTeaches(entry).toHtmlEscaped()));
    buttons_[i]->setAccessibleName(tr("Spustit %1").arg(entry.program));
  }
  if (web_ != nullptr) {
    web_->setText(tr("<a href=\"#\">Otevřít v prohlížeči</a> — tytéž programy jako webové stránky"));
    web_->setAccessibleName(tr("Otevřít v prohlížeči"));
  }
  // Button captions and tooltips are set by UpdateButtons, which also knows whether each program
  // runs.
  UpdateButtons();
}

void Launcher::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

QRadioButton* Launcher::LanguageButton(const QString& code) const {
  // Matches the object name set in the constructor, such as language_en; null for a code with no
  // button.
  return findChild<QRadioButton*>(QStringLiteral("language_") + code);
}

// Stores the code first, so later starts use it even when the launcher already shows that
// language; the button is checked here too for calls that do not come from a click.
void Launcher::ChooseLanguage(const QString& code) {
  StoreLanguage(code);
  if (QRadioButton* button = LanguageButton(code)) button->setChecked(true);
  if (code == g2d::ChosenLanguage()) return;
  // The launcher's own texts follow at once (Qt sends LanguageChange).
  QByteArray program = QCoreApplication::applicationName().toUtf8();
  QByteArray option = QByteArrayLiteral("--lang");
  QByteArray value = code.toUtf8();
  // g2d::ChooseLanguage takes argc and argv, so a command line "name --lang code" is built; the
  // byte arrays own the strings and outlive the call, and argv ends with a null pointer like a
  // real one.
  char* argv[] = {program.data(), option.data(), value.data(), nullptr};
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("fraktaly"), 3, argv);
  // Running Retranslate again after the LanguageChange event only sets the same texts once more.
  Retranslate();
}

QPushButton* Launcher::StartButton(const QString& program) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == program) return b;
  return nullptr;
}

// Order: find the path, ask when a copy runs, start detached, record it; a missing executable
// stops before any question.
bool Launcher::Start(const QString& program) {
  const QString path = FindProgram(program, besideFolder_);
  if (path.isEmpty()) {
    ShowProblem(tr("Program „%1“ nebyl nalezen ve složce %2 ani v cestě PATH.").arg(program, besideFolder_));
    return false;
  }
  // Running also drops ended copies, so once all copies have ended the program starts without
  // asking.
  if (Running(program)) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Program „%1“ už běží. Spustit další kopii?").arg(program),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is both default and Escape, so neither Enter nor Escape starts a second copy.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return false;
  }
  // startDetached leaves the child running after this local object is destroyed.
  QProcess process;
  process.setProgram(path);
  // The language chosen in the launcher; without a choice the program
  // follows the system's language as the launcher does.
  if (const QString language = StoredLanguage(); !language.isEmpty())
    process.setArguments({QStringLiteral("--lang"), language});
  qint64 pid = 0;
  // On success pid receives the child's process id.
  if (!process.startDetached(&pid)) {
    ShowProblem(tr("Program „%1“ (%2) se nepodařilo spustit: %3").arg(program, path, process.errorString()));
    return false;
  }
  // Start ticks are read right away; where /proc gives 0, StillRunning falls back to the
  // executable path or the bare pid.
  started_[program].append({pid, path, ProcessStartTicks(pid)});
  UpdateButtons();
  return true;
}

bool Launcher::Running(const QString& program) {
  // operator[] inserts an empty list for a name not seen before, so the hash gains a key for each
  // program asked about.
  QList<StartedProcess>& copies = started_[program];
  copies.removeIf([](const StartedProcess& p) { return !StillRunning(p); });
  return !copies.isEmpty();
}

// Runs every second from the timer, after each start and after each retranslation.
void Launcher::UpdateButtons() {
  for (QPushButton* button : buttons_) {
    const bool running = Running(button->objectName());
    button->setText(running ? tr("Běží – spustit další") : tr("Spustit"));
    button->setToolTip(running ? tr("Program už běží; stisk spustí další kopii.") : QString());
  }
}

// Looks the page up again instead of relying on construction, so a page removed since then gives a
// message.
bool Launcher::OpenInBrowser() {
  const QString page = FindWebSite(besideFolder_);
  if (page.isEmpty()) {
    ShowProblem(tr("Webové stránky programů nejsou nainstalovány (hledány v %1).")
                    .arg(QDir::cleanPath(besideFolder_ + QStringLiteral("/../share/fraktaly/web"))));
    return false;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
    ShowProblem(tr("Stránku %1 se nepodařilo otevřít v prohlížeči.").arg(page));
    return false;
  }
  return true;
}

// exec blocks in a nested event loop until dismissed, while the button timer keeps firing.
void Launcher::ShowProblem(const QString& text) {
  QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

}  // namespace fraktaly
