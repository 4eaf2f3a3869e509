// A program's handlers do what programs do to a formatted label: free it (or its form) from
// inside its own events, change or repaint its caption while it is being prepared. None of it
// may touch freed memory, recurse without end or leave stale state behind.

#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/controls/Button.h>

#include <functional>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"

namespace decor::test {
namespace {

// A shown form of its own (on the heap, as handlers may free it) with a formatted label that
// holds one named link, and a URL label.
struct LinkWindow {
  TForm* Form = new TForm(nullptr);
  TDecorLabel* Label = new TDecorLabel(Form);
  TURLLabel* URLLabel = new TURLLabel(Form);

  LinkWindow() {
    Form->SetBounds(0, 0, 400, 200);
    Label->SetParent(Form);
    Label->Font().SetHeight(-20);
    Label->SetCaption("Go <A NAME=next>next</A> page");
    URLLabel->SetParent(Form);
    URLLabel->SetTop(100);
    URLLabel->SetCaption("Home page");
    URLLabel->SetURLCommand("https://example.org/");
  }
  void Show() {
    Form->Show();
    ProcessEvents();
  }
  // Moves onto the link and clicks it.
  void ClickLink() {
    RenderControl(*Label);
    const TRect R = Label->Anchor(0).Rect;
    const int X = (R.Left + R.Right) / 2, Y = (R.Top + R.Bottom) / 2;
    SimulateMouseMove(*Label, X, Y);
    SimulateClick(*Label, X, Y);
  }
  void ClickURL() { SimulateClick(*URLLabel, 3, 3); }
};

class LifetimeTest : public ::testing::Test {
 protected:
  LifetimeTest() {
    PreviousOpener = SetShellOpener([this](const std::string& Target) {
      Opened.push_back(Target);
      return true;
    });
  }
  ~LifetimeTest() override {
    SetShellOpener(PreviousOpener);
    Screen.SetCursor(crDefault);
  }

  TShellOpener PreviousOpener;
  std::vector<std::string> Opened;
};

struct FreeCase {
  const char* Name;
  // Hooks a handler that frees something; returns what must be gone afterwards.
  std::function<TComponent*(LinkWindow&)> Arm;
  std::function<void(LinkWindow&)> Fire;
};

TEST_F(LifetimeTest, LabelOrFormFreedInsideTheLabelsOwnHandlerIsGoneAndNothingTouchesIt) {
  const auto Link = [](LinkWindow& W) { W.ClickLink(); };
  const auto URL = [](LinkWindow& W) { W.ClickURL(); };
  const FreeCase Cases[] = {
      {"label freed by its OnAnchorClick",
       [](LinkWindow& W) -> TComponent* {
         W.Label->OnAnchorClick = [L = W.Label](TObject*, const std::string&) { delete L; };
         return W.Label;
       },
       Link},
      {"form freed by the label's OnAnchorClick",
       [](LinkWindow& W) -> TComponent* {
         W.Label->OnAnchorClick = [F = W.Form](TObject*, const std::string&) { delete F; };
         return W.Form;
       },
       Link},
      {"form released by the label's OnAnchorClick",
       [](LinkWindow& W) -> TComponent* {
         W.Label->OnAnchorClick = [F = W.Form](TObject*, const std::string&) { F->Release(); };
         return W.Form;
       },
       Link},
      {"label freed by its OnClick after a link click",
       [](LinkWindow& W) -> TComponent* {
         W.Label->OnClick = [L = W.Label](TObject*) { delete L; };
         return W.Label;
       },
       Link},
      {"URL label freed by its OnClick",
       [](LinkWindow& W) -> TComponent* {
         W.URLLabel->OnClick = [L = W.URLLabel](TObject*) { delete L; };
         return W.URLLabel;
       },
       URL},
      {"form freed by the URL label's OnClick",
       [](LinkWindow& W) -> TComponent* {
         W.URLLabel->OnClick = [F = W.Form](TObject*) { delete F; };
         return W.Form;
       },
       URL},
  };
  for (const FreeCase& C : Cases) {
    Opened.clear();
    auto* W = new LinkWindow;
    W->Show();
    const TComponentGuard Form(W->Form);
    const TComponentGuard Freed(C.Arm(*W));
    C.Fire(*W);
    ProcessEvents();
    EXPECT_FALSE(Freed.Alive()) << C.Name;
    // A URL label freed by its OnClick opens nothing.
    EXPECT_TRUE(Opened.empty()) << C.Name;
    if (Form.Alive()) delete W->Form;
    delete W;
  }
}

TEST_F(LifetimeTest, ModalFormFreedByALinkOnItEndsWithCancel) {
  const std::function<void(TForm*)> Ends[] = {[](TForm* F) { delete F; },
                                              [](TForm* F) { F->Release(); }};
  for (const auto& End : Ends) {
    auto* W = new LinkWindow;
    W->Label->OnAnchorClick = [W, &End](TObject*, const std::string&) { End(W->Form); };
    const TComponentGuard Alive(W->Form);
    SetModalHook([W](TForm&) { W->ClickLink(); });
    EXPECT_EQ(W->Form->ShowModal(), mrCancel);
    SetModalHook(nullptr);
    ProcessEvents();
    EXPECT_FALSE(Alive.Alive());
    delete W;
  }
}

TEST_F(LifetimeTest, HotLabelFreedGivesTheCursorBack) {
  LinkWindow W;
  W.Show();
  RenderControl(*W.Label);
  const TRect R = W.Label->Anchor(0).Rect;
  SimulateMouseMove(*W.Label, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
  ASSERT_EQ(Screen.Cursor(), crHandPoint);
  delete W.Label;
  EXPECT_EQ(Screen.Cursor(), crDefault);
  delete W.Form;
}

// Re-entrancy: OnGetParameter changes or repaints the label whose caption it helps prepare.
class ReentryTest : public DecorLabelTest {
 protected:
  ReentryTest() {
    Form.Show();
    ProcessEvents();
  }

  // The size an auto-size label takes for Caption when parameter p is Value.
  TPoint SizeFor(const std::string& Caption, const std::string& Value) {
    TDecorLabel Other(nullptr);
    Other.SetParent(&Form);
    Other.Font().Assign(Label.Font());
    Other.OnGetParameter = [&](TObject*, std::string& P) { P = Value; };
    Other.SetCaption(Caption);
    return {Other.Width(), Other.Height()};
  }

  int Calls = 0;
};

TEST_F(ReentryTest, CaptionChangedByItsParameterIsMeasuredOnceTheOuterPreparationReturns) {
  const std::string Longer = "<B>A much longer caption</B> than before: <VAR>p</VAR>";
  Label.OnGetParameter = [&](TObject*, std::string& P) {
    ++Calls;
    P = "value";
    if (Label.Caption() != Longer) Label.SetCaption(Longer);
  };
  Label.SetCaption("<B>Short</B> <VAR>p</VAR>");
  EXPECT_EQ(Label.Caption(), Longer);
  const TPoint Expected = SizeFor(Longer, "value");
  EXPECT_EQ(Label.Width(), Expected.X);
  EXPECT_EQ(Label.Height(), Expected.Y);
}

// The same from a paint: the caption the handler left is measured, not the one being painted.
TEST_F(ReentryTest, CaptionChangedByItsParameterDuringAPaintIsMeasured) {
  const std::string Longer = "<B>A much longer caption</B> than before: <VAR>p</VAR>";
  Label.OnGetParameter = [](TObject*, std::string& P) { P = "value"; };
  Label.SetCaption("<B>Short</B> <VAR>p</VAR>");
  Label.OnGetParameter = [&](TObject*, std::string& P) {
    P = "value";
    if (Label.Caption() != Longer) Label.SetCaption(Longer);
  };
  RenderControl(Label);
  EXPECT_EQ(Label.Caption(), Longer);
  const TPoint Expected = SizeFor(Longer, "value");
  EXPECT_EQ(Label.Width(), Expected.X);
  EXPECT_EQ(Label.Height(), Expected.Y);
}

TEST_F(ReentryTest, HandlerThatChangesTheCaptionEveryTimeNeitherRecursesNorLoops) {
  const struct {
    const char* Name;
    std::function<void(TDecorLabel&, int)> Change;
  } Cases[] = {
      {"SetCaption",
       [](TDecorLabel& L, int N) {
         L.SetCaption("<B>" + std::to_string(N) + "</B><VAR>p</VAR>");
       }},
      {"CaptionStrings().Add",
       [](TDecorLabel& L, int N) {
         L.CaptionStrings().Add("<I>" + std::to_string(N) + "</I><VAR>p</VAR>");
       }},
  };
  for (const auto& C : Cases) {
    Calls = 0;
    Label.CaptionStrings().Clear();
    Label.OnGetParameter = nullptr;
    // Formatted, so that one measuring prepares the caption once.
    Label.SetCaption("<B>0</B><VAR>p</VAR>");
    Label.OnGetParameter = [&](TObject*, std::string& P) {
      P = "x";
      C.Change(Label, ++Calls);
    };
    Label.AdjustBounds();
    // The outer measuring and the one re-measuring after it.
    EXPECT_EQ(Calls, 2) << C.Name;
    // Sized to the caption the handler left, as measuring it now finds.
    Label.OnGetParameter = [](TObject*, std::string& P) { P = "x"; };
    EXPECT_EQ(Label.Width(), Measure().Right) << C.Name;
  }
}

TEST_F(ReentryTest, RepaintFromTheParameterHandlerLeavesTheAnchorsOfOneDrawing) {
  Place(0, 0, 400, 60, "<A NAME=x>link</A> <VAR>p</VAR>");
  Label.OnGetParameter = [&](TObject*, std::string& P) {
    P = "value";
    if (++Calls < 50) Label.Repaint();
  };
  Draw();
  EXPECT_EQ(Label.AnchorCount(), 1);
}

TEST_F(ReentryTest, CaptionAskedForFromItsOwnPreparationIsEmpty) {
  std::string Nested = "not asked";
  Label.OnGetParameter = [&](TObject*, std::string& P) {
    Nested = Label.GetLabelText();
    P = "value";
  };
  Label.SetCaption("Text <VAR>p</VAR>");
  EXPECT_EQ(Label.GetLabelText(), "Text value");
  EXPECT_EQ(Nested, "");
}

}  // namespace
}  // namespace decor::test
