#pragma once
// TPanel: a container with a bevelled edge and a centred caption.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <memory>

namespace decor::platform {

// A panel's bevel: none, sunken or raised.
enum TPanelBevel { bvNone, bvLowered, bvRaised };

template <class TOwner>
class CanvasPaintedWidget;

// A container with a bevelled frame and a centred caption.
class DECORLABEL_PLATFORM_EXPORT TPanel : public TWinControl {
 public:
  // 185 x 41, raised outer bevel 1 pixel wide, no border. The Caption is plain text, drawn
  // as it stands (no accelerator marks) and centred both ways.
  explicit TPanel(TComponent* AOwner);
  ~TPanel() override;

  // bvRaised: light top and left edges, dark bottom and right ones; bvLowered the other way.
  TPanelBevel BevelOuter() const;
  void SetBevelOuter(TPanelBevel Value);
  int BevelWidth() const;
  void SetBevelWidth(int Value);

  // Usable for measuring at any time; draws only while the panel paints.
  TCanvas& Canvas();

 protected:
  // Fills the panel with its colour, draws the bevel and the caption.
  virtual void Paint();
  // Children are aligned inside the bevel.
  TRect AlignArea() const override;
  void TextChanged() override { Invalidate(); }

 private:
  friend class CanvasPaintedWidget<TPanel>;

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
