// chaosdice in English and in Czech: a walk through the panel, the drawing
// window, the IFS editor and every dialog and message box they open finds no
// Czech letter in English; every caption fits its control in both languages
// on a 1024x768 screen; the command line speaks the language asked for.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "Graph2d/qt/Language.h"
#include "chaosdice/IfsEditor.h"
#include "chaosdice/tests/PanelFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/VisibleTexts.h"

namespace {

// Chooses the language as `--lang code` would.
void UseLanguage(const char* code) {
  QByteArray program("chaosdice"), option("--lang"), value(code);
  char* argv[] = {program.data(), option.data(), value.data(), nullptr};
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("chaosdice"), 3, argv);
}

// Texts with a Czech letter, apart from proper names that carry one in
// English too (Paul Lévy's curve).
QStringList CzechIn(const QStringList& texts) {
  QStringList stripped;
  for (QString text : texts) stripped << text.replace(QString::fromUtf8("Lévy"), QStringLiteral("Levy"));
  return fractals_test::WithCzechLetters(stripped);
}

// Collects the texts of every modal dialog that opens (message boxes, the
// choice of an entry) and closes it.
class DialogCatcher : public QObject {
 public:
  DialogCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      texts << fractals_test::VisibleTexts(modal);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts << box->text();
        box->done(QMessageBox::Ok);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      }
      ++dialogs;
    });
    timer_.start(10);
  }
  QStringList texts;
  int dialogs = 0;

 private:
  QTimer timer_;
};

// A caption wider than its control, as "object: text (needed > has)".
QStringList ClippedCaptions(const QWidget* window) {
  QStringList clipped;
  for (const QWidget* w : window->findChildren<const QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    int needed = 0;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->wordWrap()) {
      text = label->text();
      needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + 2 * label->frameWidth();
    } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
      // The text inside the bevel (a push button's size hint has a minimum
      // width of its own, wider than many captions).
      text = push->text();
      needed = push->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) +
               2 * push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      // A check box or radio button: the style's measure of the text and the indicator.
      text = button->text();
      needed = button->sizeHint().width();
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      text = box->title();
      needed = box->fontMetrics().horizontalAdvance(text);
    }
    if (!text.isEmpty() && needed > w->width())
      clipped << QStringLiteral("%1: %2 (%3 > %4)").arg(w->objectName(), text).arg(needed).arg(w->width());
  }
  return clipped;
}

}  // namespace

class LanguageTest : public QObject, private chaosdice::testing::PanelFixture {
  Q_OBJECT

 private slots:
  void init() { UseLanguage("en"); }
  void cleanup() {
    StopPanel();
    UseLanguage("cs");
  }

  void englishWalkHasNoCzechLetter() {
    StartPanel();
    QStringList texts = fractals_test::VisibleTexts(panel_.get()) + fractals_test::VisibleTexts(::Draw2D);
    QCOMPARE(panel_->Button1->text(), QStringLiteral("Set"));

    DialogCatcher catcher;
    // A start point out of range: a message box.
    panel_->Edit1->setText(QStringLiteral("exp(1000)"));
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    QTRY_COMPARE(catcher.dialogs, 1);

    OfferPresets();
    QVERIFY(panel_->ButtonCustomIfs->isVisible());
    texts << fractals_test::VisibleTexts(panel_.get());
    QTest::mouseClick(panel_->ButtonCustomIfs, Qt::LeftButton);
    auto* editor = panel_->findChild<chaosdice::IfsEditor*>();
    QVERIFY(editor != nullptr);
    editor->ShapesBox->setChecked(true);

    // Every gallery entry, its name shown in the messages.
    for (int i = 1; i < editor->GalleryBox->count(); ++i) {
      editor->GalleryBox->setCurrentIndex(i);
      emit editor->GalleryBox->activated(i);
      texts << editor->Messages->text();
    }
    editor->GalleryBox->setCurrentIndex(1);
    emit editor->GalleryBox->activated(1);
    // The messages of a table with errors, a bad window, a map that is no
    // contraction, the probabilities by area, fitting a runaway system.
    editor->XMinEdit->setText(QStringLiteral("2"));
    editor->XMaxEdit->setText(QStringLiteral("1"));
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    texts << editor->Messages->text();
    QVERIFY(!editor->Messages->text().isEmpty());
    editor->XMinEdit->setText(QStringLiteral("exp(1000)"));
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    texts << editor->Messages->text();
    editor->Table->item(0, 0)->setText(QStringLiteral("2"));
    editor->Table->item(0, 6)->setText(QStringLiteral("-1"));
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    texts << editor->Messages->text();
    texts << fractals_test::VisibleTexts(editor);
    editor->Table->item(0, 6)->setText(QStringLiteral("0.5"));
    QTest::mouseClick(editor->AreaButton, Qt::LeftButton);
    texts << editor->Messages->text();
    QTest::mouseClick(editor->FitButton, Qt::LeftButton);
    texts << editor->Messages->text();
    texts << fractals_test::VisibleTexts(editor);

    // Files: broken entries beside a good one (listed), two good entries
    // (the choice of one), nothing usable (a message box), a missing entry.
    QTemporaryDir dir;
    const auto file = [&dir](const char* name, const char* text) {
      const QString path = dir.filePath(QString::fromLatin1(name));
      QFile f(path);
      if (f.open(QIODevice::WriteOnly)) f.write(text);
      return path;
    };
    const QString mixed = file("mixed.ifs",
                               "good { .5 0 0 .5 0 0 .5\n .5 0 0 .5 .5 0 .5 }\n"
                               "bad {\n ; chaosdice: colours red\n .5 0 0 .5 0 0 x\n}\nthree (3D) {\n 1 2 3\n}\n");
    QVERIFY(editor->OpenFile(mixed, QStringLiteral("good")));
    texts << editor->Messages->text();
    QVERIFY(editor->Messages->text().contains(QStringLiteral("in entry \"bad\"")));
    QVERIFY(!editor->OpenFile(mixed, QStringLiteral("none")));
    texts << editor->Messages->text();
    const QString two = file("two.ifs", "a { .5 0 0 .5 0 0 1 }\nb { .5 0 0 .5 .5 0 1 }\n");
    const int before = catcher.dialogs;
    QVERIFY(!editor->OpenFile(two));  // the choice is cancelled
    QCOMPARE(catcher.dialogs, before + 1);
    QVERIFY(!editor->OpenFile(file("broken.ifs", "} stray\nx { 1 2 }\n")));
    QCOMPARE(catcher.dialogs, before + 2);
    texts << editor->Messages->text();
    editor->SetWindowFields({-1, 1, -1, 1});
    QVERIFY(!editor->SaveFile(dir.filePath(QStringLiteral("no/such/folder/x.ifs"))));
    QCOMPARE(catcher.dialogs, before + 3);
    texts << editor->Messages->text() << catcher.texts;

    const QStringList czech = CzechIn(texts);
    QVERIFY2(czech.isEmpty(), qPrintable(czech.join(QLatin1Char('\n'))));
  }

  // The same walk's controls in Czech keep today's texts.
  void czechPanelKeepsItsTexts() {
    UseLanguage("cs");
    StartPanel();
    QCOMPARE(panel_->Button1->text(), QStringLiteral("Nastav"));
    QCOMPARE(panel_->Button2->text(), QString::fromUtf8("A teď losuje počítač..."));
    QCOMPARE(panel_->windowTitle(), QStringLiteral("Control Panel"));
  }

  void captionsFitTheirControls_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("English") << QByteArray("en");
    QTest::newRow("Czech") << QByteArray("cs");
  }
  void captionsFitTheirControls() {
    QFETCH(QByteArray, language);
    UseLanguage(language.constData());
    StartPanel();
    OfferPresets();
    QStringList clipped = ClippedCaptions(panel_.get());
    QTest::mouseClick(panel_->ButtonCustomIfs, Qt::LeftButton);
    auto* editor = panel_->findChild<chaosdice::IfsEditor*>();
    QVERIFY(editor != nullptr);
    editor->ShapesBox->setChecked(true);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    clipped << ClippedCaptions(editor);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // Both windows stay on a 1024x768 screen (twice the scale is checked
    // only for clipped captions: the drawing window alone needs more room).
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    const QRect screen = panel_->screen()->availableGeometry();
    for (const QWidget* w : {static_cast<QWidget*>(panel_.get()), static_cast<QWidget*>(editor)})
      QVERIFY2(w->frameGeometry().width() <= screen.width() && w->frameGeometry().height() <= screen.height(),
               qPrintable(w->objectName()));
  }

  // The command line: the options' help, usage errors and a broken .ifs
  // entry's line, in the language of --lang or of the user's locale.
  void commandLineSpeaksTheLanguageAsked_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");  // LANG of the run; --lang comes in the arguments
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");  // in standard output or error
    QTest::addColumn<bool>("english");      // and then no Czech letter in this program's lines
    const QString ifs = QStringLiteral("@broken");
    QTest::newRow("help") << QStringList{"--lang", "en", "--help"} << QString() << 0
                          << QStringLiteral("Draws an IFS from the gallery: fern,") << true;
    QTest::newRow("help by locale") << QStringList{"--help"} << QStringLiteral("en_US.UTF-8") << 0
                                    << QStringLiteral("--ifs FILE") << true;
    QTest::newRow("help in Czech by locale")
        << QStringList{"--help"} << QStringLiteral("cs_CZ.UTF-8") << 0 << QString::fromUtf8("--ifs SOUBOR") << false;
    QTest::newRow("bad preset") << QStringList{"--lang", "en", "--preset", "9", "--output", "x.png"} << QString() << 2
                                << QStringLiteral("--preset: a number from 1 to 4 expected, not \"9\"") << true;
    QTest::newRow("two sources") << QStringList{"--lang=en", "--preset", "1", "--gallery", "koch"} << QString() << 2
                                 << QStringLiteral("--preset, --ifs and --gallery cannot be combined; choose one")
                                 << true;
    QTest::newRow("no output") << QStringList{"--lang", "en", "--gallery", "koch"} << QString() << 2
                               << QStringLiteral("the picture is drawn only into a file: add --output FILE") << true;
    QTest::newRow("broken entry") << QStringList{"--lang", "en", "--ifs", ifs, "--output", "@out"} << QString() << 0
                                  << QStringLiteral(":4: number 7 (\"x\") is not a finite number in entry \"bad\"")
                                  << true;
    QTest::newRow("broken entry by locale")
        << QStringList{"--ifs", ifs, "--entry", "bad", "--output", "@out"} << QStringLiteral("en_GB.UTF-8") << 1
        << QStringLiteral(":4: number 7 (\"x\") is not a finite number in entry \"bad\"") << true;
    QTest::newRow("broken entry in Czech")
        << QStringList{"--lang", "cs", "--ifs", ifs, "--entry", "bad", "--output", "@out"}
        << QStringLiteral("en_US.UTF-8") << 1
        << QString::fromUtf8(":4: číslo 7 („x“) není konečné číslo v položce „bad“") << false;
  }
  void commandLineSpeaksTheLanguageAsked() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(int, status);
    QFETCH(QString, expected);
    QFETCH(bool, english);
    QTemporaryDir dir;
    const QString ifs = dir.filePath(QStringLiteral("broken.ifs"));
    QFile f(ifs);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("good { .5 0 0 .5 0 0 .5\n .5 0 0 .5 .5 0 .5 }\nbad {\n .5 0 0 .5 0 0 x\n}\n");
    f.close();
    arguments.replaceInStrings(QStringLiteral("@broken"), ifs);
    arguments.replaceInStrings(QStringLiteral("@out"), dir.filePath(QStringLiteral("out.png")));
    arguments.replaceInStrings(QStringLiteral("x.png"), dir.filePath(QStringLiteral("x.png")));

    testsupport::RunOptions options;
    options.platform.clear();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) options.extra.insert(QString::fromLatin1(name), {});
    options.extra.insert(QStringLiteral("LANG"), lang.isEmpty() ? QStringLiteral("C") : lang);
    const testsupport::ProgramRun r = testsupport::RunProgram(QStringLiteral(CHAOSDICE_BINARY), arguments, options);
    QCOMPARE(r.status, status);
    const QString said = r.Out() + r.Err();
    QVERIFY2(said.contains(expected), qPrintable(said));
    if (english) {
      // This program's lines (the drawing library's options speak for themselves).
      QStringList lines = said.split(QLatin1Char('\n'));
      lines.removeIf([](const QString& line) {
        return line.startsWith(QStringLiteral("  --output")) || line.startsWith(QStringLiteral("  --size"));
      });
      const QStringList czech = fractals_test::WithCzechLetters(lines);
      QVERIFY2(czech.isEmpty(), qPrintable(czech.join(QLatin1Char('\n'))));
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Language.moc"
