/*
 * A SIGINT handler installed for the object's lifetime sets one process-wide flag. Quitting and
 * Interrupted read that flag, and EndIfInterrupted turns it into the default SIGINT exit. Progress
 * times the run from start_ and stays silent until Worth allows. It then prints the long-run
 * notice once and rewrites a single line with "\r" at most every 200 ms. The destructor clears
 * that line and restores the previous handler.
 */
#include "Graph2d/qt/CommandLineProgress.h"

#include <algorithm>
#include <cmath>
#include <csignal>

#include "Graph2d/qt/Language.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace g2d {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

#ifdef Q_OS_UNIX
extern "C" void OnInterrupt(int) { g_interrupted = 1; }
struct sigaction g_previous {};
#endif

// "1 h 05 min", "3 min 07 s", "12 s"
std::string Duration(double seconds) {
  // Rounds to whole seconds first: 3725.4 gives "1 h 02 min" and 187 gives "3 min 07 s".
  const long long s = std::llround(std::max(seconds, 0.0));
  char text[32];
  if (s >= 3600) {
    std::snprintf(text, sizeof text, "%lld h %02lld min", s / 3600, s % 3600 / 60);
  } else if (s >= 60) {
    std::snprintf(text, sizeof text, "%lld min %02lld s", s / 60, s % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld s", s);
  }
  return text;
}

}  // namespace

CommandLineProgress::CommandLineProgress(std::string program, CommandLine::Language language, std::FILE* out,
                                         bool show)
    : program_(std::move(program)), language_(language), out_(out), show_(show) {
#ifdef Q_OS_UNIX
  struct sigaction now {};
  // A SIGINT ignored by whoever started the program (a job run with "&") stays ignored.
  if (::sigaction(SIGINT, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) {
    struct sigaction handler {};
    handler.sa_handler = OnInterrupt;
    sigemptyset(&handler.sa_mask);
    // SA_RESTART lets system calls interrupted by Ctrl+C carry on.
    handler.sa_flags = SA_RESTART;
    handlerInstalled_ = ::sigaction(SIGINT, &handler, &g_previous) == 0;
  }
#endif
}

CommandLineProgress::~CommandLineProgress() {
  Clear();
#ifdef Q_OS_UNIX
  if (handlerInstalled_) ::sigaction(SIGINT, &g_previous, nullptr);
#endif
}

bool CommandLineProgress::StandardErrorIsTerminal() {
#ifdef Q_OS_UNIX
  return ::isatty(STDERR_FILENO) == 1;
#else
  return false;
#endif
}

bool CommandLineProgress::Worth(double fraction, double elapsed) {
  if (!(fraction > 0) || fraction >= 1 || elapsed < 0.5) return false;
  // elapsed / fraction estimates the whole run. A fraction of 0.2 after 0.5 s gives 2.5 s, so the
  // line is shown; 0.3 after 0.5 s gives about 1.7 s, so it is not.
  return elapsed / fraction > 2.0;
}

std::string CommandLineProgress::Text(double fraction, double elapsed, CommandLine::Language language) {
  const double f = std::clamp(fraction, 0.0, 1.0);
  const int percent = static_cast<int>(std::floor(f * 100));
  // Time left is the whole estimate minus the time passed: 45 % after 10 s gives 22.2 − 10, shown
  // as "12 s".
  const std::string left = f > 0 ? Duration(elapsed / f - elapsed) : std::string("?");
  return Say(language, LibraryText("g2d::CommandLineProgress", "%1 %, about %2 left", "%1 %, zbývá asi %2"))
      .arg(percent)
      .arg(QString::fromStdString(left))
      .toStdString();
}

std::string CommandLineProgress::LongRunNotice(double total, CommandLine::Language language) {
  // A total that is NaN or infinite yields no notice.
  if (!(total > LongRunSeconds) || !std::isfinite(total)) return {};
  return Say(language, LibraryText("g2d::CommandLineProgress", "this picture will take about %1; Ctrl+C stops it",
                                   "obrázek bude hotov asi za %1; Ctrl+C kreslení ukončí"))
      .arg(QString::fromStdString(Duration(total)))
      .toStdString();
}

void CommandLineProgress::Progress(double fraction) {
  // Counted on every call, including calls that show nothing.
  ++messageTurns;
  if (!show_ || out_ == nullptr) return;
  const auto now = std::chrono::steady_clock::now();
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  if (!shown_ && !Worth(fraction, elapsed)) return;
  if (!noticeDecided_) {
    // The first line of all: a run of minutes says so before its progress.
    noticeDecided_ = true;
    // Weighed once, at the first call that passes Worth, so fraction is above 0 here.
    const std::string notice = LongRunNotice(elapsed / fraction, language_);
    if (!notice.empty()) std::fprintf(out_, "%s: %s\n", program_.c_str(), notice.c_str());
  }
  // Once a line is shown, calls within 200 ms of the last line are dropped.
  if (shown_ && now - lastLine_ < std::chrono::milliseconds(200)) return;
  lastLine_ = now;
  const std::string line = program_ + ": " + Text(fraction, elapsed, language_);
  // Spaces over what is left of a longer previous line.
  const std::string padding(width_ > line.size() ? width_ - line.size() : 0, ' ');
  std::fprintf(out_, "\r%s%s", line.c_str(), padding.c_str());
  std::fflush(out_);
  width_ = line.size();
  shown_ = true;
}

void CommandLineProgress::Clear() {
  if (!shown_) return;
  std::fprintf(out_, "\r%s\r", std::string(width_, ' ').c_str());
  std::fflush(out_);
  shown_ = false;
  width_ = 0;
}

bool CommandLineProgress::Quitting() const { return g_interrupted != 0; }

bool CommandLineProgress::Interrupted() { return g_interrupted != 0; }

void CommandLineProgress::EndIfInterrupted() {
#ifdef Q_OS_UNIX
  if (g_interrupted == 0) return;
  // The default action is restored before raising, so the process ends as killed by SIGINT instead
  // of only setting the flag again.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(SIGINT, &fallback, nullptr);
  ::raise(SIGINT);
#endif
}

}  // namespace g2d
