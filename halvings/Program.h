#pragma once

#include <memory>

#include "Graph2d/qt/DrawingWindow.h"
#include "halvings/ControlPanel.h"

namespace halvings {

// halvings on the screen: the drawing window, the program's main window,
// owned here, and on it the control panel, created first, which creates
// the drawing window (its OnCreate) and stands on it as a tool window.
class Program {
 public:
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  [[nodiscard]] ControlPanel& Panel() const { return *panel_; }

 private:
  std::unique_ptr<g2d::TDraw2D> draw2D_;
  ControlPanel* panel_;  // a child of the drawing window, deleted with it
};

}  // namespace halvings
