/*
 * Program builds the control panel and publishes it through the global ::ControlPanel.
 * EndOnSignals uses a self-pipe: the handler keeps the first signal's number and writes one byte
 * into a socket pair. A notifier on the other end drains the bytes and quits the application, so
 * the program ends through the event loop. The destructor restores the previous handlers before it
 * closes the pair. RaiseReceived then re-raises the kept signal with its default action.
 */
#include "halvings/Program.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace halvings {

// The panel is handed draw2D_ so that it can create the drawing window.
Program::Program() : panel_(new ControlPanel(draw2D_)) { ::ControlPanel = panel_; }

// The drawing window deletes the panel, its child, with itself.
Program::~Program() = default;

namespace {

constexpr std::array<int, 3> EndingSignals{SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t g_received = 0;
// Stays -1 while no pair exists; the handler then only records the signal.
int g_writeEnd = -1;

#ifdef Q_OS_UNIX
extern "C" void OnEndingSignal(int signal) {
  // write may change errno, so the interrupted code gets its own value back.
  const int saved = errno;
  if (g_received == 0) g_received = signal;
  const char byte = 1;
  if (g_writeEnd >= 0) {
    [[maybe_unused]] const auto written = ::write(g_writeEnd, &byte, 1);
  }
  errno = saved;
}
#endif

}  // namespace

struct EndOnSignals::Pipe {
  std::array<int, 2> ends{-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
#ifdef Q_OS_UNIX
  std::array<struct sigaction, EndingSignals.size()> previous{};
  std::array<bool, EndingSignals.size()> installed{};
#endif
};

EndOnSignals::EndOnSignals() : pipe_(std::make_unique<Pipe>()) {
#ifdef Q_OS_UNIX
  // Non-blocking ends: a full buffer never blocks the handler, and the draining loop stops instead
  // of waiting. If this fails, no handler is installed and the signals keep their previous
  // actions.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_->ends.data()) != 0) return;
  g_writeEnd = pipe_->ends[0];
  pipe_->notifier = std::make_unique<QSocketNotifier>(pipe_->ends[1], QSocketNotifier::Read);
  QObject::connect(pipe_->notifier.get(), &QSocketNotifier::activated, [fd = pipe_->ends[1]] {
    std::array<char, 16> bytes{};
    // Every pending byte is read so that the notifier does not fire again for signals already
    // handled.
    while (::read(fd, bytes.data(), bytes.size()) > 0) {
    }
    g2d::QuitApplication();
  });
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
    struct sigaction now {};
    if (::sigaction(EndingSignals[i], nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = OnEndingSignal;
    sigemptyset(&handler.sa_mask);
    // Calls interrupted by the signal restart instead of failing with EINTR.
    handler.sa_flags = SA_RESTART;
    // Records success, so that the destructor restores only the handlers it replaced.
    pipe_->installed[i] = ::sigaction(EndingSignals[i], &handler, &pipe_->previous[i]) == 0;
  }
#endif
}

EndOnSignals::~EndOnSignals() {
#ifdef Q_OS_UNIX
  for (std::size_t i = 0; i < EndingSignals.size(); ++i)
    if (pipe_->installed[i]) ::sigaction(EndingSignals[i], &pipe_->previous[i], nullptr);
  // Cleared after the handlers are restored and before the ends close, so that a late signal never
  // writes to a closed descriptor.
  g_writeEnd = -1;
  pipe_->notifier.reset();
  for (const int fd : pipe_->ends)
    if (fd >= 0) ::close(fd);
#endif
}

int EndOnSignals::Received() { return g_received; }

void EndOnSignals::RaiseReceived() {
#ifdef Q_OS_UNIX
  const int signal = g_received;
  if (signal == 0) return;
  struct sigaction fallback {};
  // Default action first, so that raise ends the process instead of calling OnEndingSignal again.
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  // The signal is unblocked in case it is blocked, so that raise delivers it at once.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
#endif
}

}  // namespace halvings
