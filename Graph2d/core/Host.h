// What a program's drawing logic needs of the window around it.  The Qt
// window provides one (QtHost); tests and benchmarks use HeadlessHost.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace g2d {

// A failed file operation or conversion of the platform layer.  Event
// handlers catch it, end, and show its text in an error box.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Host {
 public:
  virtual ~Host() = default;
  // Shows the image: paints at once when a display frame has passed since
  // the last paint, otherwise later; the final state is always painted.
  virtual void Repaint() = 0;
  // Paints the image now, whatever the time since the last paint.
  virtual void RepaintNow() = 0;
  // Lets pending window messages run (throttled to one display frame).
  virtual void ProcessMessages() = 0;
  // Sleeps the thread; the window stays painted.
  virtual void Sleep(int milliseconds) = 0;
  // Lets window messages run, input included, for about this long: a pause
  // that paces a drawing while its buttons (Stop) keep working.
  virtual void LetMessagesRunFor(int milliseconds) {
    (void)milliseconds;
    ProcessMessages();
  }
  // Sleeps until events make done() true, or the program is ending.
  virtual void WaitUntil(const std::function<bool()>& done) = 0;
  // True once the program has been asked to end: every long loop returns.
  [[nodiscard]] virtual bool Quitting() const = 0;
  // How far a long drawing has come, from 0 to 1; the command line shows it.
  virtual void Progress(double fraction) { (void)fraction; }
  // Whether Progress is shown at all: a drawing whose progress costs work
  // to measure (counting ahead) asks first.
  [[nodiscard]] virtual bool WantsProgress() const { return false; }
  // The part of the work that Progress measures begins now: what came
  // before it (reading, rewriting) does not count in the estimate.
  virtual void ProgressStarts() {}
};

// A host without a window.  Waits call onWait (which should make done()
// true, as a user would) and return even if it did not, so a test never
// hangs.
class HeadlessHost : public Host {
 public:
  void Repaint() override { ++repaints; }
  void RepaintNow() override { ++repaints; }
  void ProcessMessages() override {
    ++messageTurns;
    if (onMessages) onMessages();
  }
  void Sleep(int milliseconds) override {
    ++sleeps;
    sleptMs += milliseconds;
  }
  void LetMessagesRunFor(int milliseconds) override {
    ++pauses;
    pausedMs += milliseconds;
    if (onMessages) onMessages();
  }
  void WaitUntil(const std::function<bool()>& done) override {
    ++waits;
    if (!done() && onWait) onWait();
  }
  [[nodiscard]] bool Quitting() const override { return quitting; }

  long repaints = 0;
  long messageTurns = 0;
  long sleeps = 0;
  long long sleptMs = 0;
  long pauses = 0;
  long long pausedMs = 0;
  long waits = 0;
  bool quitting = false;
  std::function<void()> onWait;      // what the "user" does during a wait
  std::function<void()> onMessages;  // what happens while messages run
};

}  // namespace g2d
