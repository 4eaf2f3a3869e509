/*
 * Describes the two label classes to the class registry, so that their properties and events can
 * be reached by name. Each class is one builder chain that ties a name to its accessors and ends
 * with Register. The chains share no state.
 */
#include <DecorLabel/components/CaptionDiagnostics.h>
#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>

namespace decor {

using namespace platform;

// InnerSpace is limited to 0 to 255 because its setter takes a std::uint8_t. CheckCaption is
// attached to both Caption and CaptionStrings, since either can hold text with tags.
void RegisterComponentClasses() {
  TClassBuilder<TDecorLabel>("TDecorLabel", "TLabel")
      // Filled in place while loading, so Caption is left alone.
      .Strings("CaptionStrings", &TDecorLabel::CaptionStrings)
      .Enumeration("EllipsisType", {"etNone", "etPath", "etEnd"}, &TDecorLabel::EllipsisType,
                   &TDecorLabel::SetEllipsisType)
      .Boolean("FormattedEllipsis", &TDecorLabel::FormattedEllipsis,
               &TDecorLabel::SetFormattedEllipsis)
      .Boolean("ParametersAsText", &TDecorLabel::ParametersAsText,
               &TDecorLabel::SetParametersAsText)
      .Boolean("Selectable", &TDecorLabel::Selectable, &TDecorLabel::SetSelectable)
      .Boolean("ShowText3D", &TDecorLabel::ShowText3D, &TDecorLabel::SetShowText3D)
      .Boolean("ShowBeveled", &TDecorLabel::ShowBeveled, &TDecorLabel::SetShowBeveled)
      .Integer("InnerSpace", &TDecorLabel::InnerSpace, &TDecorLabel::SetInnerSpace, 0, 255)
      .Event("OnAnchorClick", "TAnchorClickEvent", &TDecorLabel::OnAnchorClick)
      .Event("OnAnchorOpen", "TAnchorClickEvent", &TDecorLabel::OnAnchorOpen)
      .Event("OnGetParameter", "TGetParameter", &TDecorLabel::OnGetParameter)
      .Checked("Caption", CheckCaption)
      .Checked("CaptionStrings", CheckCaption)
      .Register();

  // Only the command is added here; SetURLCommand stores it without side effects during loading,
  // and Loaded derives the hint from it afterwards.
  TClassBuilder<TURLLabel>("TURLLabel", "TLabel")
      .String("URLCommand", &TURLLabel::URLCommand, &TURLLabel::SetURLCommand)
      .Register();
}

}  // namespace decor
