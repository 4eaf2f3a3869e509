/*
 * Sends std::cout through a buffer to descriptor 1 and keeps the errno of the first failed write.
 * Overflow, flush, Finish and the destructor all empty the buffer through Drain, so that error,
 * once set, stops later writes.
 */
#include "standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace decor {

bool HoldIfClosed(int Fd) {
  if (::fcntl(Fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int Null = ::open("/dev/null", O_RDWR);
  // open takes the lowest free number, which may be Fd itself; closing it then would free Fd
  // again.
  if (Null >= 0 && Null != Fd) {
    ::dup2(Null, Fd);
    ::close(Null);
  }
  return true;
}

TStandardOutput::TStandardOutput()
    : FClosed(HoldIfClosed(STDOUT_FILENO)), FPrevious(std::cout.rdbuf(this)) {
  setp(FBuffer, FBuffer + sizeof FBuffer);
}

TStandardOutput::~TStandardOutput() {
  Drain();
  std::cout.rdbuf(FPrevious);
}

bool TStandardOutput::Drain() {
  const char* From = pbase();
  // Writing to /dev/null would succeed, so pending output sets EBADF here; without output no error
  // arises.
  if (FClosed && From < pptr() && FError == 0) FError = EBADF;
  while (FError == 0 && From < pptr()) {
    const ssize_t N = ::write(STDOUT_FILENO, From, static_cast<std::size_t>(pptr() - From));
    if (N < 0 && errno == EINTR) continue;
    if (N < 0)
      FError = errno;
    else
      From += N;
  }
  setp(FBuffer, FBuffer + sizeof FBuffer);
  return FError == 0;
}

TStandardOutput::int_type TStandardOutput::overflow(int_type C) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(C, traits_type::eof())) return traits_type::not_eof(C);
  *pptr() = traits_type::to_char_type(C);
  pbump(1);
  return C;
}

int TStandardOutput::sync() { return Drain() ? 0 : -1; }

std::string TStandardOutput::Finish() {
  return Drain() ? std::string() : std::string(std::strerror(FError));
}

}  // namespace decor
