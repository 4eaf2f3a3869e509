// A plain Qt program (no form of DecorLabel's) showing a formatted label in a Qt layout.

#include "LinkWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstring>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  LinkWindow Window;
  Window.resize(360, 0);
  Window.show();
  // With --quit the program shows the window and ends (used to check that it links and runs).
  if (argc > 1 && std::strcmp(argv[1], "--quit") == 0)
    QTimer::singleShot(0, &App, &QApplication::quit);
  return App.exec();
}
