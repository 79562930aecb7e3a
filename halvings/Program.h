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

// SIGTERM, SIGHUP and SIGINT end the program as closing its window does, so
// that the working folder goes with it.  The handler only writes the signal's
// number into a pipe; the event loop reads it and quits.  Signals that were
// ignored when the program started (SIGINT of a job started with "&") stay
// ignored.  While the object lives, the handlers are in place.
class EndOnSignals {
 public:
  EndOnSignals();
  EndOnSignals(const EndOnSignals&) = delete;
  EndOnSignals& operator=(const EndOnSignals&) = delete;
  ~EndOnSignals();

  // The signal that ended the program, 0 if none did.
  [[nodiscard]] static int Received();
  // After the program has cleaned up: ends the process by the received
  // signal with its default action, so that whoever started the program sees
  // it killed by the signal as before.  Returns when no signal was received.
  static void RaiseReceived();

 private:
  struct Pipe;
  std::unique_ptr<Pipe> pipe_;
};

}  // namespace halvings
