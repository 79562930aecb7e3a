#include "launcher/Launcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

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
    auto* button = new QPushButton(QStringLiteral("Spustit"));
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
  QProcess process;
  process.setProgram(path);
  if (!process.startDetached()) {
    ShowProblem(QStringLiteral("Program „%1“ (%2) se nepodařilo spustit: %3").arg(program, path, process.errorString()));
    return false;
  }
  return true;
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
