// The panel's controls beyond the presets: a gallery entry drawn in its own
// style, Fit Window, Open and Save, and the rules for other letters.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <clocale>
#include <fstream>
#include <functional>

#include "Graph2d/qt/DrawingWindow.h"
#include "growthplot/SpinEdit.h"
#include "growthplot/ControlPanel.h"
#include "growthplot/tests/PanelDriving.h"
#include "growthplot/tests/PresetFields.h"
#include "tests/support/ProgramRun.h"

using growthplot::panel_driving::MessageBoxDuring;
using growthplot::panel_driving::Named;

namespace {

// The pixels of one colour: how many, and the box around them.
struct Extent {
  long count = 0;
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Extent ExtentOf(const g2d::Surface& s, g2d::Rgb c) {
  Extent e;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == c) {
        ++e.count;
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
  return e;
}

}  // namespace

class TestControlPanelDefinitions : public QObject {
  Q_OBJECT

  growthplot::ControlPanel* form = nullptr;

  void Click(const char* name) {
    auto* b = Named<QPushButton>(form, name);
    QVERIFY2(b != nullptr, name);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  bool AnyPresetChecked() {
    for (QRadioButton* r : form->findChildren<QRadioButton*>())
      if (r->isChecked()) return true;
    return false;
  }

 private slots:
  void initTestCase() {
    form = new growthplot::ControlPanel;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
  }

  void controlsAndShortcuts() {
    for (const char* name : {"Gallery", "Fit Window", "Open", "Save"})
      QVERIFY2(Named<QPushButton>(form, name) != nullptr, name);
    QVERIFY(Named<QPlainTextEdit>(form, "Other rules") != nullptr);
    QStringList keys;
    for (QShortcut* s : form->findChildren<QShortcut*>()) keys << s->key().toString();
    QVERIFY2(keys.contains("Ctrl+O") && keys.contains("Ctrl+Shift+S"), qPrintable(keys.join(", ")));
  }

  // Hilbert from the gallery: no preset stays checked, the curve style
  // colours N = 6 red, and nothing is rotated (the curve lies to the left of
  // its start, inside the entry's window).
  void galleryEntryDrawsInItsStyle() {
    form->EditRandom->setText(QStringLiteral("0"));
    form->ChooseGalleryEntry(*growthplot::FindGalleryEntry("Hilbert curve"));
    QVERIFY(!AnyPresetChecked());
    QCOMPARE(form->EditAxiom->text(), QStringLiteral("A"));
    QCOMPARE(form->EditOtherRules->toPlainText(), QStringLiteral("A -> +BF-AFA-FB+\nB -> -AF+BFB+FA-"));
    QCOMPARE(form->SpinEdit1->value(), 6);
    Click("Clear");
    QCOMPARE(MessageBoxDuring([this] { Click("Draw"); }), QString());
    QCOMPARE(growthplot::Plotter.LastWalk().segments, uint64_t{4095});
    const Extent red = ExtentOf(Draw2D->Image(), g2d::Rgb{255, 0, 0});
    QVERIFY(red.count > 10000);
    QVERIFY(red.left > 0 && red.right < 699 && red.top > 0 && red.bottom < 699);
    QVERIFY2(red.right - red.left > 600, qPrintable(QString::number(red.right - red.left)));

    // A preset button brings its own values and style back.
    auto* koch = Named<QRadioButton>(form, "Koch Curve");
    QTest::mouseClick(koch, Qt::LeftButton, {}, QPoint(8, koch->height() / 2));
    QVERIFY(koch->isChecked());
    QVERIFY(form->Panel().presetChecked);
    QCOMPARE(form->EditAxiom->text(), QStringLiteral("F"));
  }

  // Fit Window frames Koch Island: drawn after the fit it fills the picture
  // but for the margins, without touching its edges.
  void fitWindowFramesTheDrawing() {
    auto* island = Named<QRadioButton>(form, "Koch Island");
    QTest::mouseClick(island, Qt::LeftButton, {}, QPoint(8, island->height() / 2));
    form->SpinEdit1->setValue(4);
    // Under a comma-decimal locale, as a Czech desktop runs the program, the
    // fields still get the exact bounds with a decimal point.
    const std::string savedLocale = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY2(std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr, "cs_CZ.UTF-8 is not installed");
    Click("Fit Window");
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
    g2d::DrawingPlane plane(700, 700);
    growthplot::LSystemPlotter plotter;
    growthplot::FittedWindow fitted;
    QCOMPARE(plotter.FitWindowFor(growthplot::PresetFields(growthplot::Preset::KochIsland, 4), plane, fitted),
             std::string());
    const double bounds[4] = {fitted.x1, fitted.x2, fitted.y1, fitted.y2};
    QLineEdit* const fields[4] = {form->EditX1, form->EditX2, form->EditY1, form->EditY2};
    for (int i = 0; i < 4; ++i) {
      QVERIFY2(!fields[i]->text().contains(QLatin1Char(',')), qPrintable(fields[i]->text()));
      QCOMPARE(fields[i]->text().toDouble(), bounds[i]);
    }
    Click("Clear");
    Click("Draw");
    const Extent red = ExtentOf(Draw2D->Image(), g2d::Rgb{255, 0, 0});
    QVERIFY(red.count > 0);
    QVERIFY(red.left > 10 && red.right < 689 && red.top > 10 && red.bottom < 689);
    // The island is wider than tall: its width fills nine tenths of the
    // picture (the 5 % margins), its height is centred.
    const int wide = red.right - red.left;
    QVERIFY2(wide >= 625 && wide <= 632, qPrintable(QString::number(wide)));
    QVERIFY(std::abs(red.top - (699 - red.bottom)) <= 2);
  }

  void otherRulesErrorShowsBox() {
    form->EditOtherRules->setPlainText(QStringLiteral("X -> F\nf -> FF"));
    const QString box = MessageBoxDuring([this] { Click("Draw"); });
    QCOMPARE(box, QStringLiteral("Other rules, line 2: f is the moving step and cannot have a rule."));
    form->EditOtherRules->clear();
  }

  void saveThenOpenRestoresTheFields() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    form->EditRandom->setText(QStringLiteral("0.01"));
    form->ChooseGalleryEntry(*growthplot::FindGalleryEntry("Plant d"));
    QCOMPARE(form->EditRandom->text(), QStringLiteral("0.01"));  // kept, as by the presets
    const QString path = dir.filePath(QStringLiteral("plant.lsys"));
    QCOMPARE(form->SaveFile(path), QString());

    auto* koch = Named<QRadioButton>(form, "Koch Curve");
    QTest::mouseClick(koch, Qt::LeftButton, {}, QPoint(8, koch->height() / 2));
    form->EditOtherRules->clear();
    QString warning;
    QCOMPARE(form->OpenFile(path, &warning), QString());
    QCOMPARE(warning, QString());
    QVERIFY(!AnyPresetChecked());
    QCOMPARE(form->EditAxiom->text(), QStringLiteral("X"));
    QCOMPARE(form->EditRuleF->text(), QStringLiteral("FF"));
    QCOMPARE(form->EditOtherRules->toPlainText(), QStringLiteral("X -> F(+X)F(-X)+X"));
    QCOMPARE(form->EditRandom->text(), QStringLiteral("0.01"));
    QCOMPARE(form->SpinEdit1->value(), 7);
    QCOMPARE(form->CurrentDefinition().style, growthplot::DrawStyle::Plant);

    // A broken file names itself and its line, and changes no field.
    const QString broken = dir.filePath(QStringLiteral("broken.lsys"));
    std::ofstream(broken.toStdString()) << "growthplot-lsystem 1\naxiom = F\nangle = sixty\n";
    QCOMPARE(form->OpenFile(broken), broken + ":3: angle: \"sixty\" is not a decimal number (such as 60 or 22.5).");
    QCOMPARE(form->EditAxiom->text(), QStringLiteral("X"));

    // A later version's keys are named in the warning.
    const QString later = dir.filePath(QStringLiteral("later.lsys"));
    std::ofstream(later.toStdString()) << "growthplot-lsystem 3\naxiom = F\nangle = 60\nlength = 1/3\nn = 2\n"
                                          "x1 = 0\nx2 = 1\ny1 = 0\ny2 = 1\nshading = soft\n";
    QCOMPARE(form->OpenFile(later, &warning), QString());
    QVERIFY2(warning.contains("shading (line 10)"), qPrintable(warning));
  }

  // Save… and Open… of Koch Curve draw the same picture: the file records
  // the checked preset, whose rotation and colours the drawing takes.
  void saveThenOpenDrawsTheSamePicture() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("koch.lsys"));
    auto* koch = Named<QRadioButton>(form, "Koch Curve");
    Named<QRadioButton>(form, "Plant 1")->setChecked(true);
    koch->setChecked(true);
    form->SpinEdit1->setValue(4);
    const auto picture = [this] {
      Click("Clear");
      Click("Draw");
      return testsupport::ImageOf(Draw2D->Image());
    };
    const QImage saved = picture();
    QCOMPARE(form->SaveFile(path), QString());
    Named<QRadioButton>(form, "Plant 2")->setChecked(true);
    QString warning;
    QCOMPARE(form->OpenFile(path, &warning), QString());
    QCOMPARE(warning, QString());
    QVERIFY(koch->isChecked());
    QVERIFY(form->Panel().presetChecked && form->Panel().checked == growthplot::Preset::KochCurve);
    QCOMPARE(form->SpinEdit1->value(), 4);
    QCOMPARE(testsupport::FirstDifference(picture(), saved), QString());
  }

  void cleanupTestCase() { delete form; }
};

QTEST_MAIN(TestControlPanelDefinitions)
#include "tst_ControlPanelDefinitions.moc"
