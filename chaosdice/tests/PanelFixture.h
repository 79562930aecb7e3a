// The control panel as the form tests start it: on a headless host whose
// pauses cost nothing, shown, and the way from the game to the presets.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "Graph2d/core/Host.h"
#include "chaosdice/ControlPanel.h"

namespace chaosdice::testing {

class PanelFixture {
 protected:
  // From a test's init(): a new panel, shown.
  void StartPanel() {
    host_ = std::make_unique<g2d::HeadlessHost>();
    panel_ = std::make_unique<ControlPanel>(host_.get());
    ::ControlPanel = panel_.get();
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
  }
  // From a test's cleanup(): the panel goes, and the drawing window with it.
  void StopPanel() {
    panel_.reset();
    host_.reset();
  }
  // The preset buttons, shown by an automatic run with nothing left to throw.
  void OfferPresets() {
    panel_->Game().ThrowCounter = panel_->Game().ThrowTarget;
    QTest::mouseClick(panel_->CheckBox2, Qt::LeftButton, {}, QPoint(8, panel_->CheckBox2->height() / 2));
    QTest::mouseClick(panel_->Button2, Qt::LeftButton);
  }

  std::unique_ptr<g2d::HeadlessHost> host_;
  std::unique_ptr<ControlPanel> panel_;
};

}  // namespace chaosdice::testing
