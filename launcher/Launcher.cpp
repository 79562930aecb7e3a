#include "launcher/Launcher.h"

#include <QApplication>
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

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/types.h>
#endif

namespace fraktaly {

const QList<ProgramEntry>& Programs() {
  static const QList<ProgramEntry> programs = {
      {QStringLiteral("growthplot"), QStringLiteral("Růst rostlin (L-systémy)"),
       QStringLiteral("Želva kreslí obrazce podle přepisovacích pravidel L-systému: Kochovu křivku a vločku, "
                      "rostliny i Sierpińského křivky. Ukazuje, jak z jednoduchého pravidla, opakovaného stále "
                      "znovu, vzniká složitý tvar.")},
      {QStringLiteral("chaosdice"), QStringLiteral("Hra chaosu"),
       QStringLiteral("Bod skáče do poloviny cesty k vrcholu trojúhelníku, který určí hod kostkou, a z náhody se "
                      "vynoří Sierpińského trojúhelník. Čtyři systémy iterovaných funkcí pak stejně nakreslí "
                      "kapradí a další fraktály.")},
      {QStringLiteral("binomgrid"), QStringLiteral("Pascalův trojúhelník modulo n"),
       QStringLiteral("Prezentace krok za krokem vysvětluje, jak vznikají čísla Pascalova trojúhelníku. "
                      "Obarvení jejich zbytků po dělení 2 až 16 odhalí fraktály ukryté v trojúhelníku.")},
      {QStringLiteral("halvings"), QStringLiteral("Sierpińského trojúhelník"),
       QStringLiteral("Tři stejnolehlosti s koeficientem 0,5 zmenšují obrazec k vrcholům trojúhelníku. "
                      "Animace ukazuje, že Sierpińského trojúhelník je sjednocením svých tří polovičních kopií.")},
      {QStringLiteral("discmover"), QStringLiteral("Hanojské věže"),
       QStringLiteral("Vypíše tahy, kterými se věž z 1 až 10 kotoučů přestěhuje na jiný kolík. Ukazuje rekurzi: "
                      "úloha pro n kotoučů se řeší dvěma úlohami pro n − 1 kotoučů.")},
  };
  return programs;
}

QString FindProgram(const QString& program, const QString& besideFolder) {
  const QFileInfo beside(besideFolder + QLatin1Char('/') + program);
  if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
  return QStandardPaths::findExecutable(program);
}

QString FindWebSite(const QString& besideFolder) {
  const QFileInfo page(besideFolder + QStringLiteral("/../share/fraktaly/web/index.html"));
  return page.isFile() ? QDir::cleanPath(page.absoluteFilePath()) : QString();
}

unsigned long long ProcessStartTicks(qint64 pid) {
  if (pid <= 0) return 0;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses,
  // the fields after its last ')' do not.  The start time is field 22.
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0) return 0;
  const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
  constexpr int State = 0, StartTime = 22 - 3;
  if (fields.size() <= StartTime || fields[State] == "Z" || fields[State] == "X") return 0;
  bool ok = false;
  const unsigned long long ticks = fields[StartTime].toULongLong(&ok);
  return ok ? ticks : 0;
}

bool StillRunning(const StartedProcess& process) {
  if (process.pid <= 0) return false;
  if (process.startTicks != 0) return ProcessStartTicks(process.pid) == process.startTicks;
#ifdef Q_OS_LINUX
  // No start time read at the start: the executable must still be the one started.
  return QFileInfo(QStringLiteral("/proc/%1/exe").arg(process.pid)).canonicalFilePath() ==
         QFileInfo(process.path).canonicalFilePath();
#elif defined(Q_OS_UNIX)
  return ::kill(static_cast<pid_t>(process.pid), 0) == 0;
#else
  return false;
#endif
}

const QString Launcher::StartText = QStringLiteral("Spustit");
const QString Launcher::RunningText = QStringLiteral("Běží – spustit další");

Launcher::Launcher(QString besideFolder, QWidget* parent)
    : QWidget(parent),
      besideFolder_(besideFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(besideFolder)) {
  setWindowTitle(QStringLiteral("Fraktály a rekurze"));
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
    auto* text = new QLabel(QStringLiteral("<b>%1</b> <small>(%2)</small><br>%3")
                                .arg(entry.title.toHtmlEscaped(), entry.program, entry.teaches.toHtmlEscaped()));
    text->setWordWrap(true);
    text->setMinimumWidth(180);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* button = new QPushButton(StartText);
    button->setAccessibleName(QStringLiteral("Spustit %1").arg(entry.program));
    button->setObjectName(entry.program);
    connect(button, &QPushButton::clicked, this, [this, program = entry.program] { Start(program); });
    buttons_ << button;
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
  buttons_.constFirst()->setFocus();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  // The same programs in the browser, where the package installed them.
  if (!FindWebSite(besideFolder_).isEmpty()) {
    auto* web = new QLabel(QStringLiteral("<a href=\"#\">Otevřít v prohlížeči</a> — tytéž programy jako webové stránky"));
    web->setObjectName(QStringLiteral("openInBrowser"));
    web->setAccessibleName(QStringLiteral("Otevřít v prohlížeči"));
    web->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(web, &QLabel::linkActivated, this, [this] { OpenInBrowser(); });
    layout->addWidget(web);
  }

  // The buttons follow the programs started from here as they end.
  auto* watch = new QTimer(this);
  watch->setInterval(1000);
  connect(watch, &QTimer::timeout, this, &Launcher::UpdateButtons);
  watch->start();

  QSize size(720, list->heightForWidth(680) + 2 * layout->contentsMargins().top());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  resize(size);
}

QPushButton* Launcher::StartButton(const QString& program) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == program) return b;
  return nullptr;
}

bool Launcher::Start(const QString& program) {
  const QString path = FindProgram(program, besideFolder_);
  if (path.isEmpty()) {
    ShowProblem(QStringLiteral("Program „%1“ nebyl nalezen ve složce %2 ani v cestě PATH.").arg(program, besideFolder_));
    return false;
  }
  if (Running(program)) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Program „%1“ už běží. Spustit další kopii?").arg(program),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return false;
  }
  QProcess process;
  process.setProgram(path);
  qint64 pid = 0;
  if (!process.startDetached(&pid)) {
    ShowProblem(QStringLiteral("Program „%1“ (%2) se nepodařilo spustit: %3").arg(program, path, process.errorString()));
    return false;
  }
  started_[program].append({pid, path, ProcessStartTicks(pid)});
  UpdateButtons();
  return true;
}

bool Launcher::Running(const QString& program) {
  QList<StartedProcess>& copies = started_[program];
  copies.removeIf([](const StartedProcess& p) { return !StillRunning(p); });
  return !copies.isEmpty();
}

void Launcher::UpdateButtons() {
  for (QPushButton* button : buttons_) {
    const bool running = Running(button->objectName());
    button->setText(running ? RunningText : StartText);
    button->setToolTip(running ? QStringLiteral("Program už běží; stisk spustí další kopii.") : QString());
  }
}

bool Launcher::OpenInBrowser() {
  const QString page = FindWebSite(besideFolder_);
  if (page.isEmpty()) {
    ShowProblem(QStringLiteral("Webové stránky programů nejsou nainstalovány (hledány v %1).")
                    .arg(QDir::cleanPath(besideFolder_ + QStringLiteral("/../share/fraktaly/web"))));
    return false;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
    ShowProblem(QStringLiteral("Stránku %1 se nepodařilo otevřít v prohlížeči.").arg(page));
    return false;
  }
  return true;
}

void Launcher::ShowProblem(const QString& text) {
  QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

}  // namespace fraktaly
