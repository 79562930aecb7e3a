// The host of a drawing made from the command line into a file.  A drawing
// that looks like taking longer than about two seconds shows how far it has
// come on standard error, one line rewritten in place, when standard error
// is a terminal (nothing otherwise).  Ctrl+C (SIGINT) makes the drawing end
// early: the program then writes no file and ends as killed by SIGINT.  A
// run that will take minutes says so first, with the estimate.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "Graph2d/core/Host.h"
#include "Graph2d/qt/CommandLine.h"

namespace g2d {

class CommandLineProgress : public HeadlessHost {
 public:
  // program: the name the line begins with.  show: whether the line is shown
  // at all (by default: whether standard error is a terminal).
  CommandLineProgress(std::string program, CommandLine::Language language, std::FILE* out = stderr,
                      bool show = StandardErrorIsTerminal());
  CommandLineProgress(const CommandLineProgress&) = delete;
  CommandLineProgress& operator=(const CommandLineProgress&) = delete;
  // Clears the line and puts back the previous SIGINT action.
  ~CommandLineProgress() override;

  void Progress(double fraction) override;
  [[nodiscard]] bool WantsProgress() const override { return show_ && out_ != nullptr; }
  // The estimate's clock starts again, unless a line is already shown.
  void ProgressStarts() override {
    if (!shown_ && !noticeDecided_) start_ = std::chrono::steady_clock::now();
  }
  [[nodiscard]] bool Quitting() const override;
  // Whether Ctrl+C was pressed.
  [[nodiscard]] static bool Interrupted();
  // Ends the process by SIGINT with its default action (after the caller
  // has cleaned up); returns when Ctrl+C was not pressed.
  static void EndIfInterrupted();
  // Takes the line off the terminal, as before the drawing.
  void Clear();

  [[nodiscard]] static bool StandardErrorIsTerminal();
  // Whether to show the line after `elapsed` seconds at `fraction`: not in
  // the first half second, and only when the whole run is expected to take
  // more than two seconds.
  [[nodiscard]] static bool Worth(double fraction, double elapsed);
  // The line for a fraction and the seconds elapsed, without the program's
  // name: "45 %, about 12 s left" (Czech: "45 %, zbývá asi 12 s").
  [[nodiscard]] static std::string Text(double fraction, double elapsed, CommandLine::Language language);
  // A run expected to take much longer than a minute (over two minutes in
  // all) says so once, on a line of its own before its first progress line
  // (the estimate of its first half second): "this picture will take about
  // 9 min 05 s; Ctrl+C stops it".  Empty for a shorter run.
  [[nodiscard]] static std::string LongRunNotice(double total, CommandLine::Language language);
  static constexpr double LongRunSeconds = 120.0;

 private:
  std::string program_;
  CommandLine::Language language_;
  std::FILE* out_;
  bool show_;
  bool shown_ = false;
  bool noticeDecided_ = false;  // whether the long-run notice was weighed
  size_t width_ = 0;  // of the line last written
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastLine_{};
  bool handlerInstalled_ = false;
};

}  // namespace g2d
