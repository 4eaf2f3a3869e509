#include <DecorLabel/QtWidgets/DecorLabelWidget.h>
#include <DecorLabel/platform/controls/WidgetHost.h>

namespace decor::qt {

DecorLabelWidget::DecorLabelWidget(QWidget* Parent) : DecorLabelWidget(QString(), Parent) {}

DecorLabelWidget::DecorLabelWidget(const QString& Caption, QWidget* Parent)
    : QWidget(Parent), FHost(std::make_unique<platform::TWidgetHost>(this)) {
  FLabel = new TDecorLabel(nullptr);
  FLabel->SetAutoSize(false);
  FLabel->SetWordWrap(true);
  FLabel->SetAlign(platform::alClient);
  FLabel->SetParent(FHost.get());
  FLabel->OnAnchorClick = [this](platform::TObject*, const std::string& Name) {
    emit linkClicked(QString::fromStdString(Name));
  };
  FLabel->OnAnchorOpen = [this](platform::TObject*, const std::string& Target) {
    emit linkOpened(QString::fromStdString(Target));
  };
  QSizePolicy Policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  Policy.setHeightForWidth(true);
  setSizePolicy(Policy);
  SetCaption(Caption);
}

// The host (and with it the label) goes while this widget, its container, still stands.
DecorLabelWidget::~DecorLabelWidget() { FHost.reset(); }

QString DecorLabelWidget::Caption() const { return QString::fromStdString(FLabel->Caption()); }

void DecorLabelWidget::SetCaption(const QString& Value) {
  FLabel->SetCaption(Value.toStdString());
  updateGeometry();
}

QSize DecorLabelWidget::SizeAt(int Width) const {
  const platform::TRect R = FLabel->MeasureText(Width);
  return {R.Right, R.Bottom};
}

QSize DecorLabelWidget::sizeHint() const { return SizeAt(QWIDGETSIZE_MAX); }

QSize DecorLabelWidget::minimumSizeHint() const { return {0, sizeHint().height()}; }

int DecorLabelWidget::heightForWidth(int Width) const { return SizeAt(Width).height(); }

}  // namespace decor::qt
