// The control panel's way into the custom IFS: the editor's button and the
// colour-by-map box appear with the presets, the box starts unchecked and
// colours the presets by map while checked, and the editor draws into the
// drawing window.
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>
#include <set>

#include "chaosdice/ControlPanel.h"
#include "chaosdice/IfsEditor.h"
#include "chaosdice/IfsModel.h"
#include "chaosdice/tests/PanelFixture.h"

class TestPanelIfs : public QObject, private chaosdice::testing::PanelFixture {
  Q_OBJECT

 private:
  std::set<std::array<int, 3>> colours() {
    std::set<std::array<int, 3>> seen;
    const g2d::Surface& s = panel_->DrawingWindow().Image();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) seen.insert({s.Pixel(x, y).r, s.Pixel(x, y).g, s.Pixel(x, y).b});
    return seen;
  }

 private slots:
  void init() { StartPanel(); }
  void cleanup() { StopPanel(); }

  void appearWithThePresets() {
    QVERIFY(!panel_->ButtonCustomIfs->isVisible());
    QVERIFY(!panel_->CheckBoxColourByMap->isVisible());
    OfferPresets();
    QVERIFY(panel_->ButtonCustomIfs->isVisible());
    QVERIFY(panel_->CheckBoxColourByMap->isVisible());
    QVERIFY(!panel_->CheckBoxColourByMap->isChecked());
    QCOMPARE(panel_->ButtonCustomIfs->text(), QString::fromUtf8("Vlastní IFS…"));
    QCOMPARE(panel_->CheckBoxColourByMap->text(), QString::fromUtf8("Barvit podle zobrazení"));
  }

  void presetsByMapOnlyWhileChecked() {
    OfferPresets();
    QTest::mouseClick(panel_->CheckBoxColourByMap, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(panel_->CheckBoxColourByMap->isChecked());
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);  // preset 3, four maps
    std::set<std::array<int, 3>> expected{{255, 255, 255}};
    for (int k = 0; k < 4; ++k) {
      const g2d::Rgb c = chaosdice::MapPalette[k];
      expected.insert({c.r, c.g, c.b});
    }
    QCOMPARE(colours(), expected);
    QCOMPARE(panel_->Game().MarkerColour(), (g2d::Rgb{0, 150, 0}));

    QTest::mouseClick(panel_->CheckBoxColourByMap, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    QCOMPARE(colours(), (std::set<std::array<int, 3>>{{255, 255, 255}, {0, 150, 0}}));
  }

  // Density and colour by map exclude each other; a preset by density has
  // more than its one colour and white, and the editor draws by density too.
  void densityBesideColourByMap() {
    OfferPresets();
    QVERIFY(panel_->CheckBoxDensity->isVisible());
    QCOMPARE(panel_->CheckBoxDensity->text(), QString::fromUtf8("Barvit podle hustoty"));
    QTest::mouseClick(panel_->CheckBoxColourByMap, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::mouseClick(panel_->CheckBoxDensity, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(panel_->CheckBoxDensity->isChecked());
    QVERIFY(!panel_->CheckBoxColourByMap->isChecked());
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);  // preset 3
    const auto byDensity = colours();
    QVERIFY(byDensity.count({255, 255, 255}) == 1);
    QVERIFY2(byDensity.size() > 20, qPrintable(QString::number(byDensity.size())));
    QVERIFY(byDensity.count({0, 150, 0}) == 0);
    QCOMPARE(panel_->PictureName(), QStringLiteral("kapradi-podle-hustoty"));

    QTest::mouseClick(panel_->ButtonCustomIfs, Qt::LeftButton);
    auto* editor = panel_->findChild<chaosdice::IfsEditor*>();
    editor->PointsBox->setValue(50000);
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    QVERIFY(colours().size() > 20);

    QTest::mouseClick(panel_->CheckBoxColourByMap, Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(!panel_->CheckBoxDensity->isChecked());
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    QCOMPARE(colours().size(), size_t(5));  // white and the fern's four maps
  }

  void editorDrawsIntoTheDrawingWindow() {
    OfferPresets();
    QTest::mouseClick(panel_->ButtonCustomIfs, Qt::LeftButton);
    auto* editor = panel_->findChild<chaosdice::IfsEditor*>();
    QVERIFY(editor != nullptr);
    QVERIFY(editor->isVisible());
    editor->PointsBox->setValue(50000);
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    QCOMPARE(editor->LastRun().plotted, 50000);
    QCOMPARE(colours(), (std::set<std::array<int, 3>>{{255, 255, 255}, {0, 0, 0}}));
    // A second click shows the same editor.
    QTest::mouseClick(panel_->ButtonCustomIfs, Qt::LeftButton);
    QCOMPARE(panel_->findChildren<chaosdice::IfsEditor*>().size(), 1);
  }
};

QTEST_MAIN(TestPanelIfs)
#include "tst_PanelIfs.moc"
