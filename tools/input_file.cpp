#include "input_file.h"
#include "standard_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace decor {

namespace {

// Closes a descriptor when the reading ends, by return or by exception.
class TDescriptor {
 public:
  explicit TDescriptor(int Fd) : FFd(Fd) {}
  ~TDescriptor() { ::close(FFd); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Fd() const { return FFd; }

 private:
  int FFd;
};

// Standard input was closed when the program started.
bool StandardInputClosed = false;

// Everything Fd holds, up to MaxInputBytes; Name says what it is in the messages.
std::string ReadAll(int Fd, const std::string& Name) {
  std::string Text;
  char Block[65536];
  for (;;) {
    const ssize_t N = ::read(Fd, Block, sizeof Block);
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) throw EInputError("cannot read " + Name + ": " + std::strerror(errno));
    if (N == 0) return Text;
    Text.append(Block, static_cast<std::size_t>(N));
    if (Text.size() > MaxInputBytes)
      throw EInputError(Name + " is larger than 16 MB, the most this tool reads");
  }
}

// Why a file of this kind is not read; nullptr for a regular file.
const char* NotAFile(mode_t Mode) {
  if (S_ISREG(Mode)) return nullptr;
  if (S_ISDIR(Mode)) return "it is a folder";
  if (S_ISCHR(Mode) || S_ISBLK(Mode)) return "it is a device, not a file";
  if (S_ISFIFO(Mode)) return "it is a pipe, not a file";
  if (S_ISSOCK(Mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

}  // namespace

void HoldStandardInput() { StandardInputClosed = HoldIfClosed(STDIN_FILENO); }

std::string InputText(const std::string& Path) {
  if (Path == "-") {
    if (StandardInputClosed) throw EInputError(std::string("cannot read standard input: ") + std::strerror(EBADF));
    return ReadAll(STDIN_FILENO, "standard input");
  }
  const std::string Name = "\"" + Path + "\"";
  auto Refuse = [&](const std::string& Why) { return EInputError("cannot read " + Name + ": " + Why); };
  // The kind is known before opening, which blocks on a pipe and may wake a device; opening
  // without blocking and asking the open file again holds if the name changed in between.
  struct stat Info {};
  if (::stat(Path.c_str(), &Info) != 0) throw Refuse(std::strerror(errno));
  if (const char* Why = NotAFile(Info.st_mode)) throw Refuse(Why);
  const TDescriptor File(::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (File.Fd() < 0) throw Refuse(std::strerror(errno));
  if (::fstat(File.Fd(), &Info) != 0) throw Refuse(std::strerror(errno));
  if (const char* Why = NotAFile(Info.st_mode)) throw Refuse(Why);
  return ReadAll(File.Fd(), Name);
}

}  // namespace decor
