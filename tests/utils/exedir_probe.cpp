// Prints ExeDir() and HelpDir, one a line, so that tests can run it from a folder of their choice.

#include <DecorLabel/utils/qtool.h>

#include <iostream>

int main() {
  std::cout << decor::ExeDir() << '\n' << decor::HelpDir << '\n';
  return std::cout.good() ? 0 : 1;
}
