#pragma once
// The tool's standard streams: a closed one stays closed for the tool (no file opened later
// takes its number and gets its reads or writes), and standard output knows whether
// everything written reached it and, if not, why (through the C library that reason is lost
// by the time it is asked).

#include <streambuf>
#include <string>

namespace decor {

// Fills the standard descriptor Fd with /dev/null when it is closed; true when it was.
bool HoldIfClosed(int Fd);

// While it exists, std::cout writes through it to standard output.
class TStandardOutput : public std::streambuf {
 public:
  TStandardOutput();
  ~TStandardOutput() override;
  TStandardOutput(const TStandardOutput&) = delete;
  TStandardOutput& operator=(const TStandardOutput&) = delete;

  // Writes what is still buffered; the reason the first failed write gave ("No space left on
  // device"), empty when everything was written.
  std::string Finish();

 protected:
  int_type overflow(int_type C) override;
  int sync() override;

 private:
  // Writes the buffer out; false once a write has failed (what follows is dropped).
  bool Drain();

  char FBuffer[65536];
  bool FClosed;    // standard output was closed when the program started
  int FError = 0;  // errno of the first failed write
  std::streambuf* FPrevious;
};

}  // namespace decor
