#include "EndSignals.h"

#include <DecorLabel/platform/app/Application.h>

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace decor::platform {

namespace {

// The handler only writes a byte to a pipe (all a signal handler may safely do); the loop
// reads it and ends the program.
int WriteEnd = -1;

void OnEndSignal(int) {
  if (WriteEnd < 0) return;
  const char Byte = 1;
  // A full pipe already holds a request to end: a write that fails loses nothing.
  [[maybe_unused]] const ssize_t Written = ::write(WriteEnd, &Byte, 1);
}

constexpr std::array<int, 2> EndSignals = {SIGTERM, SIGINT};

struct TState {
  std::array<int, 2> Pipe = {-1, -1};
  std::unique_ptr<QSocketNotifier> Notifier;
  std::array<struct sigaction, 2> Previous{};
};
std::unique_ptr<TState> State;

}  // namespace

TEndSignalScope::TEndSignalScope() {
  auto New = std::make_unique<TState>();
  if (::pipe2(New->Pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // ends as the default says
  New->Notifier = std::make_unique<QSocketNotifier>(New->Pipe[0], QSocketNotifier::Read);
  const int ReadEnd = New->Pipe[0];
  QObject::connect(New->Notifier.get(), &QSocketNotifier::activated, [ReadEnd] {
    char Bytes[16];
    while (::read(ReadEnd, Bytes, sizeof Bytes) > 0) {
    }
    Application.Terminate();
  });
  WriteEnd = New->Pipe[1];
  struct sigaction Action {};
  Action.sa_handler = OnEndSignal;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_RESTART;
  for (std::size_t I = 0; I < EndSignals.size(); ++I)
    sigaction(EndSignals[I], &Action, &New->Previous[I]);
  State = std::move(New);
}

TEndSignalScope::~TEndSignalScope() {
  if (!State) return;
  for (std::size_t I = 0; I < EndSignals.size(); ++I)
    sigaction(EndSignals[I], &State->Previous[I], nullptr);
  WriteEnd = -1;
  State->Notifier.reset();
  ::close(State->Pipe[0]);
  ::close(State->Pipe[1]);
  State.reset();
}

}  // namespace decor::platform
