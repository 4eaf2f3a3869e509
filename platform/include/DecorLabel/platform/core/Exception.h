#pragma once
// The exception family of the library: every error raised by any layer derives from Exception.

#include <DecorLabel/platform/Export.h>
#include <exception>
#include <string>

namespace decor::platform {

// The root of the library's exceptions; the message says what failed and where.
class DECORLABEL_PLATFORM_EXPORT Exception : public std::exception {
 public:
  // Message is what what() and Message() give back.
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// A text that is not a number of the expected form.
class DECORLABEL_PLATFORM_EXPORT EConvertError : public Exception {
 public:
  // Made with the message what() gives back.
  using Exception::Exception;
};

// Integer division by zero.
class DECORLABEL_PLATFORM_EXPORT EDivByZero : public Exception {
 public:
  EDivByZero() : Exception("Division by zero") {}
};

// Integer arithmetic whose result does not fit.
class DECORLABEL_PLATFORM_EXPORT EIntOverflow : public Exception {
 public:
  EIntOverflow() : Exception("Integer overflow") {}
};

// A bitmap or string resource that is not built into the program.
class DECORLABEL_PLATFORM_EXPORT EResNotFound : public Exception {
 public:
  // Made with the message what() gives back.
  using Exception::Exception;
};

// A font, canvas or control operation that cannot be carried out.
class DECORLABEL_PLATFORM_EXPORT EInvalidOperation : public Exception {
 public:
  // Made with the message what() gives back.
  using Exception::Exception;
};

// A file that cannot be written whole (no permission, a full disk, a short write).
class DECORLABEL_PLATFORM_EXPORT EWriteError : public Exception {
 public:
  // Made with the message what() gives back.
  using Exception::Exception;
};

}  // namespace decor::platform
