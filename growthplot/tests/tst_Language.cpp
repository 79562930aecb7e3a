// The panel, its dialogs and the command line in English and in Czech: an
// English walk shows no Czech letter, the Czech panel shows its Czech
// captions and messages, every caption fits its control, and the command
// line speaks the language asked for while writing the same pictures.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"
#include "growthplot/ClassicFile.h"
#include "growthplot/ControlPanel.h"
#include "growthplot/Gallery.h"
#include "growthplot/SpinEdit.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/VisibleTexts.h"

namespace {

void Choose(const char* code) {
  char program[] = "growthplot";
  char option[] = "--lang";
  std::string value(code);
  char* argv[] = {program, option, value.data(), nullptr};
  g2d::ChooseLanguage(g2d::CommandLine::Language::English, QStringLiteral("growthplot"), 3, argv);
}

// Runs action; each modal window or popup menu that opens meanwhile has its
// texts gathered and is then closed (a message box by its default button).
QStringList TextsOfWindowsDuring(const std::function<void()>& action, int* windowsSeen = nullptr) {
  QStringList texts;
  int seen = 0;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      texts << fractals_test::VisibleTexts(popup);
      ++seen;
      popup->close();
      return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      texts << fractals_test::VisibleTexts(modal);
      ++seen;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The No of a question, so that nothing is written.
        if (QAbstractButton* no = box->button(QMessageBox::No))
          no->click();
        else
          box->accept();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      }
    }
  });
  timer.start();
  action();
  timer.stop();
  if (windowsSeen != nullptr) *windowsSeen = seen;
  return texts;
}

// The captions of the shown widgets under root that do not fit their control.
QStringList ClippedCaptions(QWidget* root) {
  QStringList clipped;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->wordWrap() || label->text().isEmpty()) continue;
      if (metrics.horizontalAdvance(label->text()) > label->contentsRect().width())
        clipped << QStringLiteral("label '%1': %2 > %3")
                       .arg(label->text())
                       .arg(metrics.horizontalAdvance(label->text()))
                       .arg(label->contentsRect().width());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // The hint holds the text, the indicator and the frame.
      if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
        clipped << QStringLiteral("button '%1': %2 > %3")
                       .arg(button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      if (metrics.horizontalAdvance(box->title()) > box->width())
        clipped << QStringLiteral("group '%1'").arg(box->title());
    }
  }
  return clipped;
}

// A small collection of two entries, the second of which cannot be drawn.
QString WriteCollection(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("two.l"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write("Square {\n  Angle 4\n  Axiom F+F+F+F\n  F=F+F-F-FF+F+F-F\n}\nBroken {\n  Axiom F\n}\n");
  return path;
}

testsupport::ProgramRun Run(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
  testsupport::RunOptions options;
  options.platform = QStringLiteral("offscreen");
  options.extra = extra;
  return testsupport::RunProgram(QStringLiteral(GROWTHPLOT_BINARY), arguments, options);
}

// An environment that asks for a language the way a desktop does.
QProcessEnvironment UserLanguage(const QString& lang) {
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("LANG"), lang);
  environment.insert(QStringLiteral("LC_ALL"), QString());
  environment.insert(QStringLiteral("LC_MESSAGES"), QString());
  environment.insert(QStringLiteral("LANGUAGE"), QString());
  return environment;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  std::unique_ptr<growthplot::ControlPanel> NewPanel() {
    auto panel = std::make_unique<growthplot::ControlPanel>();
    panel->show();
    Draw2D->show();
    QTest::qWait(20);
    return panel;
  }

 private slots:
  void cleanup() { Choose("en"); }

  // Every window, menu, dialog and message box a walk through the panel
  // opens, in English: no Czech letter anywhere.
  void englishWalkHasNoCzechLetter() {
    Choose("en");
    auto panel = NewPanel();
    QStringList texts = fractals_test::VisibleTexts(panel.get()) + fractals_test::VisibleTexts(Draw2D);
    int windows = 0;
    int total = 0;
    const auto during = [&](const std::function<void()>& action) {
      texts << TextsOfWindowsDuring(action, &windows);
      total += windows;
      return windows;
    };
    // The gallery's menu (names and sources), the classic symbols' line.
    QCOMPARE(during([&] { panel->GalleryClick(); }), 1);
    panel->CheckClassic->setChecked(true);
    panel->EditAxiom->setText(QStringLiteral("F%Q"));
    QVERIFY(panel->LabelIgnored->isVisible());
    texts << fractals_test::VisibleTexts(panel.get());
    // The collection's list, with an entry that cannot be drawn chosen.
    growthplot::ClassicCollection collection;
    std::string error;
    const QString collectionFile = WriteCollection(folder_);
    QVERIFY(growthplot::LoadClassicCollection(collectionFile.toStdString(), collection, error));
    QCOMPARE(during([&] { panel->ChooseClassicEntry(collection, collectionFile); }), 1);
    // The file dialogs of Open and Save.
    QCOMPARE(during([&] { panel->OpenClick(); }), 1);
    QCOMPARE(during([&] { panel->SaveClick(); }), 1);
    // Error boxes: a field that cannot be read, a broken rule, a broken file.
    panel->RadioButtonKochIs->setChecked(true);
    panel->EditAngle->setText(QStringLiteral("sixty"));
    QCOMPARE(during([&] { panel->Button1Click(); }), 1);
    panel->EditAngle->setText(QStringLiteral("60"));
    panel->EditOtherRules->setPlainText(QStringLiteral("F -> FF"));
    QCOMPARE(during([&] { panel->Button1Click(); }), 1);
    panel->EditOtherRules->clear();
    // The question before a huge SVG file, answered No.
    panel->RadioButtonKochIs->setChecked(true);
    panel->SpinEdit1->setValue(10);
    panel->Button1Click();
    QCOMPARE(during([&] { QVERIFY(!panel->WriteSvg(panel.get(), folder_.filePath(QStringLiteral("huge.svg")))); }), 1);
    QVERIFY(total >= 7);
    QVERIFY2(texts.size() > 60, qPrintable(texts.join('\n')));
    QVERIFY2(texts.join('\n').contains(QStringLiteral("Heighway dragon")), "the gallery's menu was read");
    QVERIFY2(texts.join('\n').contains(QStringLiteral("is not a decimal number")), "the error box was read");
    // The gallery's names and sources as the code writes them may hold
    // accented letters of other languages (Lévy, géométrique): those stand.
    QStringList ownNames;
    for (const growthplot::GalleryEntry& entry : growthplot::Gallery())
      ownNames << QString::fromStdString(entry.definition.name)
               << QString::fromUtf8(entry.source.data(), static_cast<qsizetype>(entry.source.size()));
    QStringList czech;
    for (const QString& text : fractals_test::WithCzechLetters(texts))
      if (!ownNames.contains(text.section(QStringLiteral(": "), 1, -1))) czech << text;
    QVERIFY2(czech.isEmpty(), qPrintable(czech.join('\n')));
  }

  // The panel in Czech: its captions, a gallery name, the entry list and a
  // message of the logic beneath it.
  void czechPanelAndMessages() {
    Choose("cs");
    auto panel = NewPanel();
    QCOMPARE(panel->windowTitle(), QStringLiteral("Ovládací panel"));
    const struct {
      QAbstractButton* button;
      const char* caption;
    } buttons[] = {{panel->Button1, "Kreslit"},
                   {panel->Button3, "Smazat"},
                   {panel->Button4, "Konec"},
                   {panel->RadioButtonKochIs, "Kochův ostrov"},
                   {panel->RadioButtonSierp2, "Sierp. křivka 2"},
                   {panel->ButtonFit, "Přizpůsobit okno"},
                   {panel->CheckClassic, "Klasické symboly"}};
    for (const auto& [button, caption] : buttons) {
      QCOMPARE(button->text(), QString::fromUtf8(caption));
      QCOMPARE(button->accessibleName(), button->text().remove(QChar(0x2026)));
    }
    QCOMPARE(panel->EditRuleF->accessibleName(), QStringLiteral("Přepisovací pravidlo F->"));
    QCOMPARE(panel->SpinEdit1->accessibleName(), QStringLiteral("Počet substitucí"));
    QCOMPARE(panel->EditX2->accessibleName(), QStringLiteral("x do"));

    const QStringList menu = TextsOfWindowsDuring([&] { panel->GalleryClick(); });
    QVERIFY2(menu.join('\n').contains(QStringLiteral("Heighwayův drak")), qPrintable(menu.join('\n')));
    QVERIFY2(menu.join('\n').contains(QStringLiteral("ABOP obr. 1.10a")), qPrintable(menu.join('\n')));

    growthplot::ClassicCollection collection;
    std::string error;
    const QString collectionFile = WriteCollection(folder_);
    QVERIFY(growthplot::LoadClassicCollection(collectionFile.toStdString(), collection, error));
    const QString list =
        TextsOfWindowsDuring([&] { panel->ChooseClassicEntry(collection, collectionFile); }).join('\n');
    QVERIFY2(list.contains(QStringLiteral("Otevřít položku ze sbírky two.l")), qPrintable(list));
    QVERIFY2(list.contains(QStringLiteral("2 položky, z toho lze nakreslit 1.")), qPrintable(list));
    QVERIFY2(list.contains(QStringLiteral("Axiom F+F+F+F, úhel 90°, ")), qPrintable(list));

    panel->CheckClassic->setChecked(true);
    panel->EditAxiom->setText(QStringLiteral("F%"));
    QCOMPARE(panel->LabelIgnored->text(), QStringLiteral("Ignorované symboly: %"));

    panel->RadioButtonKochC->setChecked(true);
    panel->EditAngle->setText(QStringLiteral("šedesát"));
    const QString box = TextsOfWindowsDuring([&] { panel->Button1Click(); }).join('\n');
    QVERIFY2(box.contains(QStringLiteral("Úhel: „šedesát“ není desetinné číslo (například 60 nebo 22.5).")),
             qPrintable(box));
    panel->EditAngle->setText(QStringLiteral("60"));
    panel->EditOtherRules->setPlainText(QStringLiteral("G -> GG"));
    const QString rule = TextsOfWindowsDuring([&] { panel->Button1Click(); }).join('\n');
    QVERIFY2(rule.contains(
                 QStringLiteral("Další pravidla, řádek 1: pravidlo pro G patří do pole „Přepisovací pravidlo G->“.")),
             qPrintable(rule));
  }

  // No caption wider than its control, in either language, on the screen
  // the test is given (1024x768, also at twice the scale).
  void captionsFit_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("cs") << QStringLiteral("cs");
  }
  void captionsFit() {
    QFETCH(QString, code);
    Choose(code.toLatin1().constData());
    auto panel = NewPanel();
    panel->CheckClassic->setChecked(true);
    panel->EditAxiom->setText(QStringLiteral("F%"));
    QTest::qWait(20);
    QStringList clipped = ClippedCaptions(panel.get());
    // The frame stays within the screen's width.
    const QRect screen = panel->screen()->availableGeometry();
    QVERIFY2(panel->frameGeometry().width() <= screen.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(panel->frameGeometry().width()).arg(screen.width())));
    // The entry list's dialog.
    growthplot::ClassicCollection collection;
    std::string error;
    const QString collectionFile = WriteCollection(folder_);
    QVERIFY(growthplot::LoadClassicCollection(collectionFile.toStdString(), collection, error));
    bool checked = false;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        clipped << ClippedCaptions(dialog);
        checked = true;
        dialog->reject();
      }
    });
    timer.start(20);
    panel->ChooseClassicEntry(collection, collectionFile);
    timer.stop();
    QVERIFY(checked);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }

  // The command line: each row runs the program and compares its answer.
  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");  // LANG of the run; empty: none set
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stream");  // "out" or "err"
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<bool>("czechAllowed");
    const QString file = folder_.filePath(QStringLiteral("broken.lsys"));
    QFile broken(file);
    if (!broken.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file));
    broken.write("growthplot-lsystem 2\nname = x\nspin = 3\n");
    broken.close();
    const QString collection = WriteCollection(folder_);
    const QString cs = QStringLiteral("cs_CZ.UTF-8");
    QTest::newRow("help en") << QStringList{"--lang", "en", "--help"} << cs << 0 << "out"
                             << QStringList{"Start from an entry of the gallery", "--lang", "--preset NAME"} << false;
    QTest::newRow("bad option en") << QStringList{"--lang", "en", "--spin"} << cs << 2 << "err"
                                   << QStringList{"unknown option"} << false;
    QTest::newRow("bad file en") << QStringList{"--lang", "en", "--open", file, "--output", "x.png"} << cs << 1 << "err"
                                 << QStringList{"growthplot: " + file + ":3: unknown key \"spin\".\n"} << false;
    QTest::newRow("bad subst en") << QStringList{"--lang", "en", "--subst", "11"} << cs << 2 << "err"
                                  << QStringList{"--subst '11' is not a whole number from 0 to 10"} << false;
    QTest::newRow("list en") << QStringList{"--lang", "en", "--open", collection, "--list"} << cs << 0 << "out"
                             << QStringList{"Square\nBroken\n"} << false;
    QTest::newRow("list warning en") << QStringList{"--lang", "en", "--open", collection, "--list"} << cs << 0 << "err"
                                     << QStringList{"growthplot: warning: Broken: line 8: the entry has no Angle.\n"}
                                     << false;
    QTest::newRow("help cs") << QStringList{"--lang", "cs", "--help"} << QString() << 0 << "out"
                             << QStringList{"Začne položkou galerie", "--preset JMÉNO",
                                            "Například: --preset \"Koch Island\""}
                             << true;
    QTest::newRow("bad file cs") << QStringList{"--lang", "cs", "--open", file, "--output", "x.png"} << QString() << 1
                                 << "err" << QStringList{"growthplot: " + file + ":3: neznámý klíč „spin“.\n"} << true;
    QTest::newRow("list cs") << QStringList{"--lang", "cs", "--open", collection, "--list"} << QString() << 0 << "out"
                             << QStringList{"Square\nBroken\n"} << false;
    QTest::newRow("help from LANG") << QStringList{"--help"} << cs << 0 << "out"
                                    << QStringList{"Přepisovací pravidlo F->. Například: --rule-f F+F--F+F"} << true;
    QTest::newRow("window from LANG") << QStringList{"--window", "1,1,0,1"} << cs << 2 << "err"
                                      << QStringList{"--window „1,1,0,1“: X1 a X2 i Y1 a Y2 se musí lišit"} << true;
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(int, status);
    QFETCH(QString, stream);
    QFETCH(QStringList, wanted);
    QFETCH(bool, czechAllowed);
    const testsupport::ProgramRun run = Run(arguments, UserLanguage(lang.isEmpty() ? QStringLiteral("C") : lang));
    QCOMPARE(run.status, status);
    const QString text = stream == QStringLiteral("out") ? run.Out() : run.Err();
    for (const QString& part : wanted) QVERIFY2(text.contains(part), qPrintable(text));
    if (!czechAllowed) {
      const QStringList czech = fractals_test::WithCzechLetters(text.split('\n'));
      QVERIFY2(czech.isEmpty(), qPrintable(czech.join('\n')));
    }
  }

  // A Czech run writes the same picture as an English one.
  void picturesAreTheSameInBothLanguages() {
    QImage pictures[2];
    const char* codes[] = {"en", "cs"};
    for (int i = 0; i < 2; ++i) {
      const QString file = folder_.filePath(QStringLiteral("plant-%1.png").arg(codes[i]));
      const testsupport::ProgramRun run =
          Run({"--lang", codes[i], "--preset", "Plant 2", "--subst", "4", "--size", "200x200", "--output", file});
      QCOMPARE(run.status, 0);
      QVERIFY(pictures[i].load(file));
    }
    QCOMPARE(pictures[0].size(), QSize(200, 200));
    QVERIFY(pictures[0] == pictures[1]);
  }
};

QTEST_MAIN(LanguageTest)
#include "tst_Language.moc"
