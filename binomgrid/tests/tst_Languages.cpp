// binomgrid in the language given to the test (--lang CODE, taken out of
// the arguments before Qt's test runner reads them): a walk through every
// window, the presentation, the open panel, a chosen cell, an error box and
// the save dialog.  In English no text of theirs has a Czech letter and the
// presentation shows the English pictures; in every language each caption
// of the panel fits its control.  Run on a 1024x768 screen, once also with
// QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <string_view>
#include <vector>

#include "Graph2d/core/PictureFiles.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureMenu.h"
#include "binomgrid/CellPicture.h"
#include "binomgrid/CellSection.h"
#include "binomgrid/ControlPanel.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/tests/PanelTest.h"
#include "tests/support/VisibleTexts.h"

using fractals_test::VisibleTexts;
using fractals_test::WithCzechLetters;

namespace {

bool English() { return g2d::ChosenLanguage() == QStringLiteral("en"); }

// Every text of the panel and the drawing window.
QStringList WindowTexts() { return VisibleTexts(ControlPanel) + VisibleTexts(Draw2D); }

// Plays the user of a presentation: answers every wait with a key, closes
// error boxes keeping their texts, and keeps the picture of wait `keep`.
class User : public QObject {
 public:
  explicit User(int keep = 0) : keep_(keep) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
  }
  int keys = 0;
  QStringList errors;  // title and text of each box
  g2d::Surface kept;

 private:
  void Act() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      errors << VisibleTexts(box) << box->text();
      box->done(0);
      return;
    }
    if (!HaltFlag || Draw2D == nullptr) return;
    if (++keys == keep_) kept = Draw2D->Image();
    QTest::keyClick(Draw2D, Qt::Key_Space);
  }
  int keep_;
  QTimer timer_;
};

// The captions wider than their controls, as "object: text (needs N px, has
// M px)": labels, buttons, radio buttons and check boxes that are shown.
QStringList ClippedCaptions(const QWidget* root) {
  QStringList clipped;
  for (const QWidget* w : root->findChildren<const QWidget*>()) {
    if (!w->isVisible()) continue;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
      text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      text = button->text();
    else
      continue;
    if (text.isEmpty()) continue;
    // A label's, radio button's or check box's sizeHint holds the text with
    // its margins, indicator and frame: what it needs to show the text whole.
    // A push button's has a least width of the style's besides: its text
    // must fit the button's contents, inside the frame.
    const int textWidth = w->fontMetrics().horizontalAdvance(text);
    int needs = std::max(w->sizeHint().width(), textWidth);
    int has = w->width();
    if (qobject_cast<const QPushButton*>(w) != nullptr) {
      QStyleOptionButton option;
      option.initFrom(w);
      option.text = text;
      needs = textWidth;
      has = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).width();
    }
    if (needs > has)
      clipped << QStringLiteral("%1: %2 (needs %3 px, has %4 px)").arg(w->objectName(), text).arg(needs).arg(has);
  }
  return clipped;
}

// Fails listing what was found.
#define ExpectNone(found)                                                        \
  do {                                                                           \
    const QStringList list = (found);                                            \
    QVERIFY2(list.isEmpty(), qPrintable(list.join(QStringLiteral(" | "))));     \
  } while (false)

}  // namespace

class TestLanguages : public binomgrid::testing::PanelTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(!g2d::ChosenLanguage().isEmpty());
    QCOMPARE(QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio(),
             QSize(1024, 768));
    StartPanel();
  }

  void compactPanel() {
    ExpectNone(ClippedCaptions(panel_.get()));
    if (!English()) return;
    ExpectNone(WithCzechLetters(WindowTexts()));
    QCOMPARE(panel_->Button6->text(), QStringLiteral("Triangle"));
    QCOMPARE(panel_->Button1->text(), QStringLiteral("Clear"));
    QCOMPARE(panel_->Button5->text(), QStringLiteral("Quit"));
    QCOMPARE(Draw2D->windowTitle(), QStringLiteral("Pascal's triangle"));
  }

  // The error box of a presentation whose pictures are missing.
  void errorBox() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString saved = ProgramFolder;
    ProgramFolder = empty.path() + QLatin1Char('/');
    User user;
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    ProgramFolder = saved;
    QVERIFY(!user.errors.isEmpty());
    if (English()) ExpectNone(WithCzechLetters(user.errors));
  }

  // The whole presentation, its first slide from the pictures of the
  // language, then the open panel.
  void presentationAndOpenPanel() {
    constexpr int FirstSlide = 137;  // after the 136 numbers of the first picture
    User user(FirstSlide);
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    QCOMPARE(user.errors, QStringList{});
    QCOMPARE(user.keys, binomgrid::testing::AllWaits);
    QVERIFY(panel_->IsOpen());
    const std::string folder = ProgramFolder.toStdString() + (English() ? "en/" : "");
    QVERIFY(user.kept == g2d::DecodeJpeg(binomgrid::SlidePath(folder, 1)));
    QVERIFY(!(user.kept == g2d::DecodeJpeg(binomgrid::SlidePath(ProgramFolder.toStdString() + (English() ? "" : "en/"), 1))));
    ExpectNone(ClippedCaptions(panel_.get()));
    if (English()) ExpectNone(WithCzechLetters(WindowTexts()));
  }

  // A residue picture of a prime modulus and a cell of it: every line of
  // the cell section, Lucas's reason included.
  void chosenCell() {
    QTest::mouseClick(panel_->RadioButton[7], Qt::LeftButton);
    QVERIFY(panel_->RadioButton[7]->isChecked());
    const g2d::PixelPoint at = binomgrid::PixelOfCell(panel_->Cells->Shown(), {600, 300});
    QTest::mouseClick(Draw2D->Image1, Qt::LeftButton, {}, QPoint(at.x, at.y));
    QVERIFY(panel_->Cells->Chosen().has_value());
    QVERIFY(panel_->Cells->Reason->isVisible());
    ExpectNone(ClippedCaptions(panel_.get()));
    if (!English()) return;
    QStringList texts = WindowTexts();
    texts << panel_->Cells->Value->toPlainText() << panel_->Cells->Reason->toPlainText();
    ExpectNone(WithCzechLetters(texts));
    QVERIFY(panel_->Cells->Reason->toPlainText().startsWith(QStringLiteral("Lucas's theorem: 600 = (")));
    QCOMPARE(panel_->Cells->Place->text(), QStringLiteral("row q = 600, position j = 300"));
  }

  // The picture menu's save dialog, cancelled.
  void saveDialog() {
    auto* menu = Draw2D->findChild<g2d::PictureMenu*>();
    QVERIFY(menu != nullptr);
    QStringList texts;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      seen = true;
      texts = VisibleTexts(dialog);
      dialog->reject();
    });
    menu->Save();
    QVERIFY(seen);
    QVERIFY(!texts.isEmpty());
    if (English()) ExpectNone(WithCzechLetters(texts));
  }

  void cleanupTestCase() { StopPanel(); }
};

// --lang CODE chooses the language before the application exists, as the
// program's main does; the rest of the arguments go to the test runner.
int main(int argc, char* argv[]) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("binomgrid"), argc, argv);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--lang" && i + 1 < argc) {
      ++i;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  QApplication app(count, rest.data());
  g2d::InstallQtTextRenderer();
  TestLanguages test;
  return QTest::qExec(&test, count, rest.data());
}

#include "tst_Languages.moc"
