#pragma once
// Platform-internal: the program ends cleanly when the desktop asks it to end by a signal.

namespace decor::platform {

// While Run's message loop runs: SIGTERM (the session ending, a service manager stopping the
// program) and SIGINT (Ctrl+C in its terminal) end it as Application.Terminate does, from
// the loop, so forms close and the program returns from Run normally. The handlers that were
// there before are put back when the scope ends.
class TEndSignalScope {
 public:
  TEndSignalScope();
  ~TEndSignalScope();
  TEndSignalScope(const TEndSignalScope&) = delete;
  TEndSignalScope& operator=(const TEndSignalScope&) = delete;
};

}  // namespace decor::platform
