#pragma once
// A window of a plain Qt program: a formatted label above a button, in a QVBoxLayout.

#include <DecorLabel/QtWidgets/DecorLabelWidget.h>

#include <QPushButton>
#include <QWidget>

class LinkWindow : public QWidget {
 public:
  LinkWindow();

  decor::qt::DecorLabelWidget* Label() const { return FLabel; }
  QPushButton* CloseButton() const { return FClose; }

 private:
  decor::qt::DecorLabelWidget* FLabel;
  QPushButton* FClose;
};
