// The platform's classes as a form description sees them.

#include "PlatformClasses.h"

#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Memo.h>
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/controls/RadioGroup.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/forms/FormDescription.h>

namespace decor::platform {

// The names point into string literals and the table is built on the first call, so both stay
// valid for the rest of the program. The writer's IdentOf takes the first entry whose value
// matches and falls back to the plain number, so a cursor value absent from here is written in
// digits.
const std::vector<TIdent>& CursorIdents() {
  static const std::vector<TIdent> Idents = {{"crDefault", crDefault},
                                             {"crArrow", crArrow},
                                             {"crIBeam", crIBeam},
                                             {"crHourGlass", crHourGlass},
                                             {"crHandPoint", crHandPoint}};
  return Idents;
}

// A font's Charset is written through this table: 204 becomes RUSSIAN_CHARSET, while 200, which
// has no entry, is written as 200. The lookup goes by value and stops at the first match, so a
// second name for a value already listed would never be written.
const std::vector<TIdent>& CharsetIdents() {
  static const std::vector<TIdent> Idents = {
      {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
      {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
      {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
      {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
      {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
      {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
      {"OEM_CHARSET", 255}};
  return Idents;
}

// Each class gives its name, its base's name and its own properties; what it inherits is declared
// once, in the base. Bases are registered ahead of the classes that name them, as TGroupBox is
// ahead of TRadioGroup. The order of properties matters as well: the writer emits values in
// registration order and events after them, so a property that depends on another has to stand
// below it.
void RegisterPlatformClasses() {
  // The root of the hierarchy: it names no base and adds no properties.
  TClassBuilder<TComponent>("TComponent", "", TClassBuilder<TComponent>::NotCreatable).Register();

  // StoredWhen qualifies the property just above it: with ParentColor true, Color is left out and
  // only ParentColor is written. Enumeration names stand in ordinal order, because the writer uses
  // the ordinal as an index into the list; alRight, the fifth name, is ordinal 4. A new member of
  // the enumeration needs its name at the same position here, or the lookup fails or gives the
  // wrong name. Left, Top, Width and Height are Scaled, so their range is also checked after
  // conversion to the screen's resolution.
  TClassBuilder<TControl>("TControl", "TComponent", TClassBuilder<TControl>::NotCreatable)
      .Scaled("Left", &TControl::Left, &TControl::SetLeft)
      .Scaled("Top", &TControl::Top, &TControl::SetTop)
      .Scaled("Width", &TControl::Width, &TControl::SetWidth, 0)
      .Scaled("Height", &TControl::Height, &TControl::SetHeight, 0)
      .Enumeration("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"},
                   &TControl::Align, &TControl::SetAlign)
      .Boolean("Visible", &TControl::Visible, &TControl::SetVisible)
      .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled)
      // A colour, font or hint setting that follows the parent is the parent's to store.
      .Color("Color", &TControl::Color, &TControl::SetColor)
      .StoredWhen([](const TControl& C) { return !C.ParentColor(); })
      .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
      .Font("Font", [](TControl& C) -> TFont& { return C.Font(); })
      .StoredWhen([](const TControl& C) { return !C.ParentFont(); })
      .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
      .String("Hint", &TControl::Hint, &TControl::SetHint)
      .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .StoredWhen([](const TControl& C) { return !C.ParentShowHint(); })
      .Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
      .Cursor("Cursor", &TControl::Cursor, &TControl::SetCursor)
      .String("Caption", &TControl::Caption, &TControl::SetCaption)
      .Event("OnClick", "TNotifyEvent", &TControl::OnClick)
      .Event("OnMouseDown", "TMouseEvent", &TControl::OnMouseDown)
      .Event("OnMouseMove", "TMouseMoveEvent", &TControl::OnMouseMove)
      .Event("OnMouseUp", "TMouseEvent", &TControl::OnMouseUp)
      .Event("OnMouseEnter", "TNotifyEvent", &TControl::OnMouseEnter)
      .Event("OnMouseLeave", "TNotifyEvent", &TControl::OnMouseLeave)
      .Register();

  // BorderWidth is registered with Integer, not Scaled, so the writer checks its number as it
  // stands and does no conversion between resolutions. TabOrder may go down to -1.
  TClassBuilder<TWinControl>("TWinControl", "TControl", TClassBuilder<TWinControl>::NotCreatable)
      .Integer("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0,
               MaxFormCoordinate)
      .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1, MaxFormComponents)
      .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
      .Register();

  // Creatable so that its defaults can be shown; a description has a form only as its root.
  TClassBuilder<TForm>("TForm", "TWinControl")
      // Width and Height carry the size; the client size may be given instead.
      .Scaled("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, 0)
      .StoredWhen([](const TForm&) { return false; })
      .Scaled("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, 0)
      .StoredWhen([](const TForm&) { return false; })
      // Width and Height, stored before it, are the outer size whatever the frame.
      .Enumeration("BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog"},
                   &TForm::BorderStyle,
                   [](TForm& F, TFormBorderStyle Value) {
                     // The outer bounds are taken before the style changes and put back
                     // afterwards, so a different frame cannot alter a size already read. A form
                     // given Width 400 still has an outer width of 400 once its BorderStyle is
                     // applied. SetBounds expects a width and a height, not the right and bottom
                     // edges.
                     const TRect Outer = F.BoundsRect();
                     F.SetBorderStyle(Value);
                     F.SetBounds(Outer.Left, Outer.Top, Outer.Width(), Outer.Height());
                   })
      .Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
           &TForm::BorderIcons, &TForm::SetBorderIcons)
      .Enumeration("Position", {"poDesigned", "poScreenCenter"}, &TForm::Position,
                   &TForm::SetPosition)
      .Integer("HelpContext", &TForm::HelpContext, &TForm::SetHelpContext, 0)
      .Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, 1, 10000)
      .Reference<TWinControl>("ActiveControl", "TWinControl", &TForm::ActiveControl,
                              &TForm::SetActiveControl)
      .Event("OnCreate", "TNotifyEvent", &TForm::OnCreate)
      .Register();

  // Registered below TControl, so a label has no TabOrder, TabStop or BorderWidth. Alignment's
  // names follow the ordinals, not the order on screen: taCenter is 2, after taRightJustify.
  // FocusControl is written as the name of its target, which the form must own, or writing fails.
  TClassBuilder<TLabel>("TLabel", "TControl")
      .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
      .Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TLabel::Alignment,
                   &TLabel::SetAlignment)
      .Enumeration("Layout", {"tlTop", "tlCenter", "tlBottom"}, &TLabel::Layout, &TLabel::SetLayout)
      .Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
      .Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
      .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
      .Reference<TControl>("FocusControl", "TControl", &TLabel::FocusControl,
                           &TLabel::SetFocusControl)
      .Register();

  // Text and PasswordChar are separate properties, and both are written as strings that must be
  // valid UTF-8.
  TClassBuilder<TEdit>("TEdit", "TWinControl")
      .String("Text", &TEdit::Text, &TEdit::SetText)
      // One character, or empty for none.
      .String(
          "PasswordChar",
          [](const TEdit& E) {
            // A zero character stands for none and has to become an empty string; passing it on
            // would give a string of length one holding a zero byte.
            return E.PasswordChar() ? std::string(1, E.PasswordChar()) : std::string();
          },
          [](TEdit& E, const std::string& Value) {
            // The size is counted in bytes, so only a single-byte character is accepted: "*"
            // passes, while "é", two bytes in UTF-8, is refused.
            if (Value.size() > 1) throw EConvertError("'" + Value + "' is more than one character");
            // The inverse of the getter: empty text turns back into the zero character, so a value
            // survives being written and read.
            E.SetPasswordChar(Value.empty() ? '\0' : Value[0]);
          })
      .Event("OnChange", "TNotifyEvent", &TEdit::OnChange)
      .Register();

  // BevelWidth starts at 1, so a panel without an outer bevel is described by bvNone and not by a
  // width of 0, which the writer refuses.
  TClassBuilder<TPanel>("TPanel", "TWinControl")
      .Enumeration("BevelOuter", {"bvNone", "bvLowered", "bvRaised"}, &TPanel::BevelOuter,
                   &TPanel::SetBevelOuter)
      .Integer("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1, MaxFormCoordinate)
      .Register();

  // ModalResult has no table of identifiers, so it is written as a plain number, and a negative
  // one is refused.
  TClassBuilder<TButton>("TButton", "TWinControl")
      .Boolean("Default", &TButton::Default, &TButton::SetDefault)
      .Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel)
      .Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0)
      .Register();

  // The pages are the sheets created inside it; ActivePage names one of them.
  TClassBuilder<TPageControl>("TPageControl", "TWinControl")
      .Reference<TTabSheet>("ActivePage", "TTabSheet", &TPageControl::ActivePage,
                            &TPageControl::SetActivePage)
      .Event("OnChange", "TNotifyEvent", &TPageControl::OnChange)
      .Register();

  // It adds no properties but still needs its entry: the writer looks up each control by its C++
  // type and fails when that type is not registered.
  TClassBuilder<TTabSheet>("TTabSheet", "TWinControl").Register();

  // Everything a group box stores is inherited, its Caption from TControl included. TRadioGroup
  // below builds on this entry.
  TClassBuilder<TGroupBox>("TGroupBox", "TWinControl").Register();

  // Items come before ItemIndex, which selects among them.
  TClassBuilder<TRadioGroup>("TRadioGroup", "TGroupBox")
      .Strings("Items", [](TRadioGroup& R) -> TStrings& { return R.Items(); })
      .Integer("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1,
               MaxFormComponents)
      .Integer("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1, MaxFormComponents)
      .Register();

  // Items come before Text, so that filling the list leaves the edit field as stored.
  TClassBuilder<TComboBox>("TComboBox", "TWinControl")
      .Strings("Items", [](TComboBox& B) -> TStrings& { return B.Items(); })
      .String("Text", &TComboBox::Text, &TComboBox::SetText)
      .Integer("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount, 1,
               MaxFormComponents)
      .Integer("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight, 1,
               MaxFormCoordinate)
      .Event("OnChange", "TNotifyEvent", &TComboBox::OnChange)
      .Register();

  // Lines hands out the memo's own list, because the reader fills string lists in place. An empty
  // list is left out of the description altogether.
  TClassBuilder<TMemo>("TMemo", "TWinControl")
      .Strings("Lines", [](TMemo& M) -> TStrings& { return M.Lines(); })
      .Enumeration("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"},
                   &TMemo::ScrollBars, &TMemo::SetScrollBars)
      .Boolean("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
      .Event("OnChange", "TNotifyEvent", &TMemo::OnChange)
      .Register();

  // Besides what TControl registers, only these two settings of an image are written to a
  // description.
  TClassBuilder<TImage>("TImage", "TControl")
      .Boolean("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize)
      .Boolean("Transparent", &TImage::Transparent, &TImage::SetTransparent)
      .Register();
}

}  // namespace decor::platform
