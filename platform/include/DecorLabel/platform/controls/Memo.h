#pragma once
// TMemo: a multi-line plain-text editor.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/core/Strings.h>

#include <memory>
#include <string>

namespace decor::platform {

// Which scroll bars a memo shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A text field of several lines.
class DECORLABEL_PLATFORM_EXPORT TMemo : public TWinControl {
 public:
  // 185 x 89, empty, clWindow background, no scroll bars, word wrap on, a tab stop. Enter
  // starts a new line; Tab moves the focus on.
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;

  // The lines the editor shows, UTF-8 plain text: a change of the list shows at once, and
  // what the user types is in the list at once. A line break at the very end of the text
  // adds no empty line.
  TStrings& Lines();
  void SetLines(const TStrings& Value);

  // Every line followed by CR LF (as Lines().Text()); setting it splits at CR LF, CR or LF.
  std::string Text() const;
  void SetText(const std::string& Value);

  // Which scroll bars the editor has (ssNone: none, the text still scrolls with the caret).
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle Value);
  // On: lines wrap at the editor's width; off: long lines scroll horizontally.
  bool WordWrap() const;
  void SetWordWrap(bool Value);

  // Selects the whole text, so that typing or Delete replaces it.
  void SelectAll();

  // Raised after every change of the text, by the user or by the program, except while the
  // memo is loading.
  TNotifyEvent OnChange;

 private:
  void LinesChanged();
  void EditorChanged();
  void Change();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
