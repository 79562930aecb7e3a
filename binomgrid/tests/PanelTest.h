// What the offscreen tests of binomgrid's panel share: one panel (with its
// drawing window) for all test functions of a test, the colours a picture
// holds or may hold, the number of waits of a presentation, and the test's
// main.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QtTest>
#include <memory>
#include <set>
#include <tuple>

#include "Graph2d/qt/DrawingWindow.h"
#include "binomgrid/ControlPanel.h"
#include "binomgrid/ResidueTriangle.h"

namespace binomgrid::testing {

// Waits of a whole presentation: 136 numbers, 27 slides, the numbers'
// picture, after the animation, after the parity picture.
inline constexpr int AllWaits = 166;

using Colours = std::set<std::tuple<int, int, int>>;

// Every colour of the drawing window's image.
inline Colours ColoursOfImage() {
  Colours seen;
  const g2d::Surface& s = Draw2D->Image();
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const g2d::Rgb c = s.Pixel(x, y);
      seen.insert({c.r, c.g, c.b});
    }
  return seen;
}

// White and the colours of residues 1..n-1.
inline Colours ColoursOfModulus(int n) {
  Colours wanted{{255, 255, 255}};
  for (int r = 1; r < n; ++r) {
    const g2d::Rgb c = ResidueColours[r];
    wanted.insert({c.r, c.g, c.b});
  }
  return wanted;
}

// Closes the message box that is open, if one is, adding its text to
// `errors`; whether there was one.  A user played by a test answers the
// boxes this way.
inline bool CloseMessageBox(QStringList& errors) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) return false;
  errors << box->text();
  box->done(0);
  return true;
}

// A test object whose functions share one panel: StartPanel in
// initTestCase, StopPanel in cleanupTestCase.
class PanelTest : public QObject {
 protected:
  // Creates the panel, which creates the drawing window, shows it and waits
  // until it is exposed.
  void StartPanel() {
    panel_ = std::make_unique<ControlPanel>();
    ::ControlPanel = panel_.get();
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
  }
  void StopPanel() { panel_.reset(); }

  std::unique_ptr<ControlPanel> panel_;
};

// The main of a panel test: the application with Qt's text renderer, then
// the test's functions.
template <typename Test>
int RunPanelTest(int argc, char* argv[]) {
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace binomgrid::testing
