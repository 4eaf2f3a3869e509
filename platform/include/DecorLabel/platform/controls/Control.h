#pragma once
// TControl: a visible element of a window, backed by one native widget.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Component.h>
#include <DecorLabel/platform/core/Keys.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/text/Font.h>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace decor::platform {

class TWinControl;
struct ControlAccess;

// A visible element of a window: position and size in its parent, visibility, colour, font, hint,
// caption and the mouse events; TWinControl holds others, TGraphicControl paints itself.
class DECORLABEL_PLATFORM_EXPORT TControl : public TComponent {
 public:
  // The handlers of the control's events: a plain notice, the mouse moving, a button pressed or
  // released (client coordinates).
  using TNotifyEvent = std::function<void(TObject* Sender)>;
  using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
  using TMouseEvent =
      std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

  // Owned by AOwner; shown once it has a parent.
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // The control that shows this one (none: nullptr, not shown); a control cannot be its own parent
  // (EInvalidOperation).
  TWinControl* Parent() const;
  virtual void SetParent(TWinControl* AParent);

  // Position and size in the parent's client area, in pixels; SetBounds sets all four at once
  // (negative sizes count as 0), BoundsRect reads them as a rectangle.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const;

  // The client area; for most controls the whole control.
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  virtual void SetClientWidth(int Value) { SetWidth(Value); }
  virtual void SetClientHeight(int Value) { SetHeight(Value); }
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }

  // The screen position of a point given in this control's client coordinates.
  TPoint ClientToScreen(const TPoint& Point) const;

  // Where the parent's AlignControls places the control: nowhere in particular (alNone), along an
  // edge, or over what is left.
  TAlign Align() const;
  void SetAlign(TAlign Value);

  // Whether the control shows (with its parent); Show and Hide set it.
  bool Visible() const;
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Whether the control takes input; a disabled one draws greyed.
  bool Enabled() const;
  virtual void SetEnabled(bool Value);

  // Background colour; follows the parent's while ParentColor is on.
  TColor Color() const;
  void SetColor(TColor Value);
  bool ParentColor() const;
  void SetParentColor(bool Value);

  // Follows the parent's font while ParentFont is on; any change of the font itself turns
  // ParentFont off.
  TFont& Font();
  const TFont& Font() const;
  void SetFont(const TFont& Value);
  bool ParentFont() const;
  void SetParentFont(bool Value);

  // The tooltip text, always shown as plain text; shown only when EffectiveShowHint().
  const std::string& Hint() const;
  void SetHint(const std::string& Value);
  bool ShowHint() const;
  void SetShowHint(bool Value);
  bool ParentShowHint() const;
  void SetParentShowHint(bool Value);
  bool EffectiveShowHint() const;

  // The mouse cursor shown over this control (while Screen's cursor is crDefault).
  TCursor Cursor() const;
  void SetCursor(TCursor Value);

  // The text the control shows (a label's, a button's, a form's title); screen readers are told
  // when it changes.
  const std::string& Caption() const;
  void SetCaption(const std::string& Value);

  // Marks the whole control for painting at the next opportunity. Controls that keep what
  // their painting depends on learn here that it changed.
  virtual void Invalidate();
  // Paints the control at once.
  void Repaint();
  // Paints at once whatever of the control is marked for painting (a window just shown first
  // waits for the window system to expose it).
  virtual void Update();

  // Puts the control above its siblings.
  void BringToFront();

  // Whether Tab stops at this control; off here. Windowed controls that take input turn it on,
  // and so do controls with keyboard content of their own (a label's links).
  virtual bool TabStop() const { return false; }
  // Whether the control can take the focus now: it is showing (its parents and window shown)
  // and enabled with all its parents.
  bool CanFocus() const;
  // Gives the control the keyboard focus; raises EInvalidOperation when it cannot take it.
  void SetFocus();
  // Whether the control (or a part of it, such as a combo box's edit field) has the focus
  // within its window.
  bool Focused() const;

  // Adds the right-to-left reading flag for right-to-left controls; controls here are
  // left-to-right, so the flags come back unchanged.
  unsigned DrawTextBiDiModeFlags(unsigned Flags) const { return Flags; }

  // The events the mouse raises (see Click, MouseMove, MouseDown, MouseUp, MouseEnter, MouseLeave).
  TNotifyEvent OnClick;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Raises OnClick; called when the left button is pressed and released over the control.
  virtual void Click();
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // The mouse came over / left this control. They raise OnMouseEnter / OnMouseLeave; a
  // subclass that takes them over without calling these keeps the events from firing.
  virtual void MouseEnter();
  virtual void MouseLeave();

 protected:
  // For controls backed by a widget of their own kind; the control takes ownership.
  TControl(TComponent* AOwner, QWidget* Widget);

  // Notices of a change of the font, the caption, Enabled, the colour or the size; by default they
  // repaint the control (TextChanged and Resized: nothing).
  virtual void FontChanged();
  virtual void TextChanged() {}
  virtual void EnabledChanged();
  virtual void ColorChanged();
  virtual void Resized() {}
  // The parent's font or colour changed, or the control got a parent.
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  // A key pressed while the control has the focus; setting Key to 0 takes it, so it goes no
  // further (Tab then moves no focus, Enter presses no default button).
  virtual void KeyDown(TKeyCode& Key, TShiftState Shift);
  // Tab (Backward: Shift+Tab) brought the focus here from another control.
  virtual void TabEntered(bool Backward);
  // Tells the window system that TabStop() changed. Within our forms Tab asks TabStop() each
  // time; in a Qt layout (TWidgetHost) Qt's own Tab order decides, and learns it here.
  void TabStopChanged();
  // The context menu is asked for at MousePos (client coordinates; (-1, -1) from the
  // keyboard); a control that shows one sets Handled.
  virtual void ContextPopup(const TPoint& MousePos, bool& Handled);
  // The tooltip text for the mouse resting at Pos (client coordinates): Hint() here; controls
  // whose parts tell more override it. Asked only while EffectiveShowHint(); empty shows none.
  virtual std::string HintAt(const TPoint& Pos);

 private:
  friend struct ControlAccess;
  friend class TWinControl;

  void ApplyGeometry();
  void ApplyFont();
  void ApplyColor();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
