// Renders the pictures of the label's keyboard links, of the formatted ellipsis and of the
// desktop's colours as PNG files.
//   render_links [FOLDER]           headless (default docs/): focused_link.png (the focus on a
//                                   link after Tab), dark_palette.png (labels, a URL label and
//                                   input controls in a dark desktop theme, with
//                                   Application.SetUseDesktopColors), formatted_ellipsis.png
//                                   (formatted captions cut by height and by width) and
//                                   selection.png (selected text over a line end and a link)
//   render_links --screen [FOLDER]  on a real X display (scripts/run-on-xvfb.sh):
//                                   formatted_ellipsis_tooltip.png, a cut caption with the
//                                   tooltip that shows all of it

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <cstdlib>
#include <iostream>
#include <string>

using namespace decor;
using namespace decor::platform;

namespace {

// A dark desktop theme, as the common dark desktop themes colour it.
constexpr TDesktopPalette DarkTheme{
    RGB(42, 46, 50),   RGB(232, 232, 232), RGB(30, 33, 36),   RGB(232, 232, 232),
    RGB(52, 58, 64),   RGB(232, 232, 232), RGB(61, 174, 233), RGB(252, 252, 252),
    RGB(114, 190, 255), RGB(52, 58, 64),   RGB(232, 232, 232)};

TDecorLabel& AddLinks(TForm& Form, int Top) {
  auto& Label = *new TDecorLabel(&Form);
  Label.SetParent(&Form);
  Label.SetAutoSize(false);
  Label.SetBounds(8, Top, 404, 60);
  Label.SetWordWrap(true);
  Label.SetInnerSpace(3);
  Label.CaptionStrings().Add("<B>Links for the keyboard:</B> Tab moves from link to link,");
  Label.CaptionStrings().Add(
      "Enter opens <A Name=detail>details and settings</A> or <A HREF=https://example.org/>"
      "my web pages</A>.");
  return Label;
}

TButton& AddButton(TForm& Form, int Left, int Top, const std::string& Caption) {
  auto& Button = *new TButton(&Form);
  Button.SetParent(&Form);
  Button.SetBounds(Left, Top, 75, 25);
  Button.SetCaption(Caption);
  return Button;
}

void Save(TForm& Form, const std::string& Path) {
  ProcessEvents();
  RenderControl(Form).SaveToPng(Path);
  std::cout << "Wrote " << Path << '\n';
}

void RenderFocusedLink(const std::string& Path) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 420, 110);
  AddLinks(Form, 8);
  TButton& Ok = AddButton(Form, 337, 76, "OK");
  Form.Show();
  ProcessEvents();
  // From the button, Tab wraps round to the label's first link and moves on to the second.
  Ok.SetFocus();
  SimulateKey(Form, vkTab);
  SimulateKey(Form, vkTab);
  Save(Form, Path);
}

// A selectable label with part of its text selected across a line end and over a link, in
// the highlight colours.
void RenderSelection(const std::string& Path) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 420, 76);
  TDecorLabel& Label = AddLinks(Form, 8);
  Label.SetSelectable(true);
  Form.Show();
  ProcessEvents();
  // From "link to link," on the first line to "details" on the second.
  const std::string Text = Label.AccessibleText();
  const std::size_t From = Text.find("link to link");
  const std::size_t To = Text.find("details") + std::string("details").size();
  Label.SetSelection(static_cast<int>(From), static_cast<int>(To - From));
  Save(Form, Path);
}

void RenderDarkPalette(const std::string& Path) {
  SimulateDesktopPalette(DarkTheme);
  Application.SetUseDesktopColors(true);
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 420, 150);
  TDecorLabel& Links = AddLinks(Form, 8);
  Links.SetShowBeveled(true);
  auto& Url = *new TURLLabel(&Form);
  Url.SetParent(&Form);
  Url.SetBounds(12, 80, 100, 13);
  Url.SetCaption("Show home page");
  auto& Edit = *new TEdit(&Form);
  Edit.SetParent(&Form);
  Edit.SetBounds(12, 112, 200, 24);
  Edit.SetText("Input text");
  AddButton(Form, 337, 112, "Close");
  Form.Show();
  Save(Form, Path);
  Application.SetUseDesktopColors(false);
  RestoreDesktopPalette();
}

// Two lines high: the third caption line is hidden and the second ends in "...".
TDecorLabel& AddCutByHeight(TForm& Form) {
  TDecorLabel& Label = AddLinks(Form, 8);
  Label.SetFormattedEllipsis(true);
  Label.SetShowHint(true);
  Label.CaptionStrings().Add("A third line that does not fit.");
  Label.SetBounds(8, 8, 404, 38);
  return Label;
}

void RenderFormattedEllipsis(const std::string& Path) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 420, 92);
  AddCutByHeight(Form);
  // One line, no word wrap: cut inside the bold link, the "..." in its style.
  auto& ByWidth = *new TDecorLabel(&Form);
  ByWidth.SetParent(&Form);
  ByWidth.SetAutoSize(false);
  ByWidth.SetBounds(8, 60, 200, 20);
  ByWidth.SetInnerSpace(3);
  ByWidth.SetShowBeveled(true);
  ByWidth.SetFormattedEllipsis(true);
  ByWidth.SetCaption("Saved to <A HREF=file:///home/user/>/home/user/<B>Documents/Reports/2026</B></A>");
  Form.Show();
  Save(Form, Path);
}

// The tooltip is a window of its own, so this picture is read from a real screen: the
// pointer rests on the cut label until the desktop shows the tooltip with the whole caption.
void CaptureEllipsisTooltip(const std::string& Path) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsNone);
  Form.SetBounds(0, 0, 420, 124);
  TDecorLabel& Label = AddCutByHeight(Form);
  Form.Show();
  ProcessEvents();
  MovePointer(Label, 60, 28);
  constexpr double Patience = 10;  // seconds
  const TShownHint Hint = WaitForHint(Patience);
  if (Hint.Text.empty()) throw EInvalidOperation("No tooltip reached the screen over the cut label");
  const TRect Area = Bounds(Form.Left(), Form.Top(), Form.Width(), Form.Height());
  if (Hint.Bounds.Right > Area.Right || Hint.Bounds.Bottom > Area.Bottom)
    throw EInvalidOperation("The tooltip reaches outside the form");
  DesktopImage(Area).SaveToPng(Path);
  std::cout << "Wrote " << Path << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const bool OnScreen = argc > 1 && std::string(argv[1]) == "--screen";
  if (!OnScreen) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  } else if (!getenv("DISPLAY")) {
    // Headless, the tooltip's window never reaches a screen image of the form.
    std::cerr << "render_links: --screen needs an X display (run it with scripts/run-on-xvfb.sh)\n";
    return EXIT_FAILURE;
  }
  const int FolderArg = OnScreen ? 2 : 1;
  const std::string Folder = argc > FolderArg ? std::string(argv[FolderArg]) + "/" : "docs/";
  Application.Initialize(argc, argv);
  int Status = EXIT_SUCCESS;
  try {
    if (OnScreen) {
      CaptureEllipsisTooltip(Folder + "formatted_ellipsis_tooltip.png");
    } else {
      RenderFocusedLink(Folder + "focused_link.png");
      RenderDarkPalette(Folder + "dark_palette.png");
      RenderFormattedEllipsis(Folder + "formatted_ellipsis.png");
      RenderSelection(Folder + "selection.png");
    }
  } catch (const Exception& E) {
    std::cerr << "render_links: " << E.Message() << '\n';
    Status = EXIT_FAILURE;
  }
  Application.Finalize();
  return Status;
}
