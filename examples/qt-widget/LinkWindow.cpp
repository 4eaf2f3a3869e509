/*
 * Stacks a formatted label above a Close button, prints the name of each clicked link and lets the
 * button close the window.
 */
#include "LinkWindow.h"

#include <QVBoxLayout>

#include <cstdio>

LinkWindow::LinkWindow() {
  setWindowTitle("DecorLabel in a Qt layout");
  // As the window's own layout, it makes the window parent of both added widgets, which deletes
  // them.
  auto* Layout = new QVBoxLayout(this);
  FLabel = new decor::qt::DecorLabelWidget(
      "<B>Formatted</B> text in a <COLOR=Maroon>Qt layout</COLOR>: the label wraps its "
      "words to the width the layout gives it. Read the <A NAME=help>help</A> or visit "
      "<A HREF=\"https://www.example.com/decorlabel/\">the project page</A>.");
  Layout->addWidget(FLabel);
  FClose = new QPushButton("Close");
  Layout->addWidget(FClose);
  connect(FLabel, &decor::qt::DecorLabelWidget::linkClicked, [](const QString& Name) {
    std::printf("link clicked: %s\n", qPrintable(Name));
    std::fflush(stdout);
  });
  connect(FClose, &QPushButton::clicked, this, &QWidget::close);
}
