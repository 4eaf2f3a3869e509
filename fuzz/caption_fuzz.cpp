// Fuzz entry for the formatted label: the input is a caption (after a few bytes that choose the
// label's settings), checked for problems and shown on a TDecorLabel that is prepared,
// measured, painted and clicked.
//
// Input layout: byte 0 flags (bit 0 WordWrap, bits 1-2 Alignment, bit 3 ShowText3D, bit 4
// disabled, bits 5-6 EllipsisType, bit 7 ShowBeveled); byte 1 InnerSpace; byte 2 width / 4;
// byte 3 (bit 0 AutoSize, bits 1-2 Layout, bits 3-7 height / 16); byte 4 (bits 0-1 parameter
// handler, bit 2 caption through CaptionStrings, bit 3 ShowAccelChar off, bits 4-7 font
// height: 6 to 28 pixels in steps of 2, then 64, 128, 256, 400); byte 5 (bit 0
// ParametersAsText, bit 1 the caption given through LiteralCaption, so drawn as written); the
// rest is the caption. Missing setting bytes count as 0.

#include <DecorLabel/components/CaptionDiagnostics.h>
#include <DecorLabel/components/CaptionText.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "fuzz_check.h"

using namespace decor;
using namespace decor::platform;
using decor::fuzz::Check;

namespace {

constexpr std::size_t SettingBytes = 6;
constexpr int LargeFontHeights[] = {64, 128, 256, 400};

struct TSettings {
  bool WordWrap;
  TAlignment Alignment;
  bool Text3D;
  bool Enabled;
  TEllipsisType Ellipsis;
  bool Beveled;
  std::uint8_t InnerSpace;
  int Width;
  bool AutoSize;
  TTextLayout Layout;
  int Height;
  int ParameterMode;
  bool ThroughStrings;
  bool AccelChar;
  int FontHeight;
  bool ParametersAsText;
  bool Literal;
};

TSettings ReadSettings(const std::uint8_t* Data, std::size_t Size) {
  std::uint8_t B[SettingBytes] = {};
  for (std::size_t I = 0; I < SettingBytes && I < Size; ++I) B[I] = Data[I];
  const TAlignment Alignments[] = {taLeftJustify, taRightJustify, taCenter};
  const TEllipsisType Ellipses[] = {etNone, etPath, etEnd};
  const TTextLayout Layouts[] = {tlTop, tlCenter, tlBottom};
  TSettings S;
  S.WordWrap = B[0] & 1;
  S.Alignment = Alignments[((B[0] >> 1) & 3) % 3];
  S.Text3D = B[0] & 8;
  S.Enabled = !(B[0] & 16);
  S.Ellipsis = Ellipses[((B[0] >> 5) & 3) % 3];
  S.Beveled = B[0] & 128;
  S.InnerSpace = B[1];
  S.Width = B[2] * 4;
  S.AutoSize = B[3] & 1;
  S.Layout = Layouts[((B[3] >> 1) & 3) % 3];
  S.Height = (B[3] >> 3) * 16;
  S.ParameterMode = B[4] & 3;
  S.ThroughStrings = B[4] & 4;
  S.AccelChar = !(B[4] & 8);
  // Small fonts in steps of two pixels, then a few large ones, as "<BIG>" alone reaches large
  // sizes only through long inputs.
  const int FontStep = B[4] >> 4;
  S.FontHeight = FontStep < 12 ? -(6 + FontStep * 2) : -LargeFontHeights[FontStep - 12];
  S.ParametersAsText = B[5] & 1;
  S.Literal = B[5] & 2;
  return S;
}

// What the shell and the link event were asked to open during one input.
struct TRecorder {
  std::vector<std::string> Opened;
  std::vector<std::string> Clicked;
};

TRecorder& Recorder() {
  static TRecorder R;
  return R;
}

// One shown form for the whole run: starting the windowing system per input would dominate.
TForm& HostForm() {
  static TForm* Form = nullptr;
  if (Form) return *Form;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!Application.Initialized()) Application.Initialize();
  // An exception escaping an event handler would otherwise show a message box and wait.
  Application.OnException = [](const std::exception& E) { Check(false, E.what()); };
  SetShellOpener([](const std::string& Target) {
    Recorder().Opened.push_back(Target);
    return true;
  });
  Form = new TForm(nullptr);
  Form->SetBounds(0, 0, 1100, 600);
  Form->Show();
  ProcessEvents();
  // The windowing system goes down with the run, after the form and before Qt's globals.
  std::atexit([] {
    delete Form;
    Application.Finalize();
  });
  return *Form;
}

void SetParameterHandler(TDecorLabel& Label, int Mode) {
  switch (Mode) {
    case 0: break;  // no handler: parameters vanish
    case 1: Label.OnGetParameter = [](TObject*, std::string&) {}; break;  // the name itself
    case 2:  // the name turned into a tag
      Label.OnGetParameter = [](TObject*, std::string& P) { P = "<" + P + ">"; };
      break;
    default:  // markers of its own, a line break and an open tag
      Label.OnGetParameter = [](TObject*, std::string& P) {
        P = "<VAR>" + P + "</VAR><BR><B><A HREF=" + P;
      };
      break;
  }
}

// The prepared caption's promises to line splitting.
void CheckPrepared(const std::string& Text) {
  Check(Text.find('\n') == std::string::npos, "prepared caption holds a line feed");
  Check(Text.empty() || Text.front() != '\r', "prepared caption starts with a line break");
  Check(Text.find("\r\r") == std::string::npos, "prepared caption holds an empty line");
}

void Measure(TDecorLabel& Label) {
  TRect R = Label.ClientRect();
  Label.DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (Label.WordWrap() ? DT_WORDBREAK : 0));
  Check(R.Right >= 0 && R.Bottom >= 0, "calculate mode returned a negative extent");
  // The anchor list itself; AnchorCount() would lay the caption out again.
  Check(DecorLabelAccess::State(Label).FAnchor.Records.Count() == 0,
        "calculate mode recorded anchors");
}

void CheckAnchors(TDecorLabel& Label, const TSettings& S, std::size_t CaptionSize) {
  // Every visual line takes at least one byte and holds at most one piece per anchor start.
  Check(static_cast<std::size_t>(Label.AnchorCount()) <= 2 * CaptionSize + 1,
        "more anchor pieces than the caption can hold");
  for (int I = 0; I < Label.AnchorCount(); ++I) {
    const TRect& R = Label.Anchor(I).Rect;
    // An anchor that drew nothing is no link.
    Check(!Label.Anchor(I).Text.empty(), "an anchor that drew nothing was recorded");
    Check(R.Left <= R.Right && R.Top <= R.Bottom, "anchor rectangle turned inside out");
    // A left-aligned visual line starts one pixel inside the inner margin.
    if (S.Alignment == taLeftJustify)
      Check(R.Left > S.InnerSpace, "left-aligned anchor starts inside the margin");
  }
}

// Every problem of a caption lies on a "<" of it, in text order, at a line and column that
// fit its offset.
void CheckDiagnostics(const std::string& Caption) {
  std::size_t Last = 0;
  for (const TCaptionProblem& P : CheckCaption(Caption)) {
    Check(P.Offset < Caption.size() && Caption[P.Offset] == '<', "a caption problem is not at a '<'");
    Check(P.Offset >= Last, "caption problems out of text order");
    Check(P.Line >= 1 && P.Column >= 1 && static_cast<std::size_t>(P.Column) <= P.Offset + 1 &&
              static_cast<std::size_t>(P.Line) <= P.Offset + 1,
          "a caption problem's line or column does not fit its offset");
    Check(!P.Message.empty(), "a caption problem without a message");
    Last = P.Offset;
  }
}

// Moves onto and clicks the middle of some recorded anchors, then leaves the label.
void ClickAnchors(TDecorLabel& Label) {
  // Copies: every repaint rebuilds the records.
  std::vector<TRect> Targets;
  for (int I = 0; I < Label.AnchorCount() && I < 4; ++I) Targets.push_back(Label.Anchor(I).Rect);
  for (const TRect& R : Targets) {
    const int X = R.Left + (R.Right - R.Left) / 2;
    const int Y = R.Top + (R.Bottom - R.Top) / 2;
    // Pieces can reach past the label's edges (long words, offsets); only points on an enabled
    // label get its mouse input.
    const bool Reachable = Label.Enabled() && 0 <= X && X < Label.Width() && 0 <= Y &&
                           Y < Label.Height();
    SimulateMouseMove(Label, X, Y);
    const bool Inside = R.Left < X && X < R.Right && R.Top < Y && Y < R.Bottom;
    if (Reachable && Inside)
      Check(Label.HotAnchor() != -1, "mouse over an anchor's middle but none is hot");
    const int Hot = Label.HotAnchor();
    Check(Hot >= -1 && Hot < Label.AnchorCount(), "hot index names no anchor after the repaint");
    const std::size_t Opened = Recorder().Opened.size();
    const std::size_t Clicked = Recorder().Clicked.size();
    const std::string HotName = Hot >= 0 ? Label.Anchor(Hot).Name : "";
    const std::string HotValue = Hot >= 0 ? Label.Anchor(Hot).Value : "";
    SimulateClick(Label, X, Y);
    Check(Recorder().Opened.size() <= Opened + 1, "one click opened several targets");
    Check(Recorder().Clicked.size() <= Clicked + 1, "one click raised several link events");
    if (!Reachable) continue;
    if (Hot >= 0 && HotName != "HREF")
      Check(Recorder().Clicked.size() == Clicked + 1 && Recorder().Clicked.back() == HotValue,
            "click on a named anchor did not report its value");
    else
      Check(Recorder().Clicked.size() == Clicked, "link event raised without a named anchor");
  }
  SimulateMouseMove(Label, Label.Width() / 2, Label.Height() / 2);
  SimulateMouseLeave(Label);
  Check(Label.HotAnchor() == -1, "an anchor stays hot after the mouse left");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TForm& Form = HostForm();
  const TSettings S = ReadSettings(Data, Size);
  const std::string Caption = Size > SettingBytes
                                  ? std::string(reinterpret_cast<const char*>(Data) + SettingBytes,
                                                Size - SettingBytes)
                                  : std::string();
  Recorder() = {};

  auto* Label = new TDecorLabel(&Form);
  Label->SetParent(&Form);
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, S.Width, S.Height);
  Label->Font().SetHeight(S.FontHeight);
  Label->SetWordWrap(S.WordWrap);
  Label->SetAlignment(S.Alignment);
  Label->SetLayout(S.Layout);
  Label->SetShowText3D(S.Text3D);
  Label->SetShowBeveled(S.Beveled);
  Label->SetEnabled(S.Enabled);
  Label->SetInnerSpace(S.InnerSpace);
  Label->SetShowAccelChar(S.AccelChar);
  Label->SetAutoSize(S.AutoSize);
  Label->SetEllipsisType(S.Ellipsis);
  Label->SetParametersAsText(S.ParametersAsText);
  SetParameterHandler(*Label, S.ParameterMode);
  Label->OnAnchorClick = [](TObject*, const std::string& LinkName) {
    Recorder().Clicked.push_back(LinkName);
  };
  const std::string Given = S.Literal ? LiteralCaption(Caption) : Caption;
  if (S.ThroughStrings)
    Label->CaptionStrings().SetText(Given);
  else
    Label->SetCaption(Given);

  CheckDiagnostics(Given);
  // Literal text is no tag language: nothing to note, and (with literal values) no link.
  if (S.Literal) Check(CheckCaption(Given).empty(), "a literal caption has caption problems");
  const std::string Prepared = Label->GetLabelText();
  CheckPrepared(Prepared);
  Check(Label->GetLabelText() == Prepared, "preparing the same caption twice differs");
  Measure(*Label);
  // An automatically sized label can grow far beyond any screen; paint a window of it.
  constexpr int MaxSide = 2048;
  if (Label->Width() > MaxSide || Label->Height() > MaxSide) {
    Label->SetAutoSize(false);
    Label->SetBounds(0, 0, std::min(Label->Width(), MaxSide), std::min(Label->Height(), MaxSide));
  }

  const TBitmap Image = RenderControl(*Label);
  // A label without area paints nothing, not even an empty picture.
  if (Label->Width() > 0 && Label->Height() > 0)
    Check(Image.Width() == Label->Width() && Image.Height() == Label->Height(),
          "painted picture differs from the label's size");
  CheckAnchors(*Label, S, Prepared.size());
  if (S.Literal && (S.ParametersAsText || S.ParameterMode < 2))
    Check(Label->AnchorCount() == 0, "a literal caption with literal values has a link");
  ClickAnchors(*Label);

  delete Label;
  Screen.SetCursor(crDefault);
  // What a running program's message loop would do between two inputs (pending paints,
  // deferred deletions, expiring caches).
  ProcessEvents();
  return 0;
}
