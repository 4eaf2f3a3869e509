#pragma once
// Literal text in a TDecorLabel caption. "<LT>" draws "<", "<GT>" draws ">" and "<AMP>" draws
// "&" (in any letter case); none begins a tag or ends a tag's argument, so "<LT>B>" draws
// "<B>" and "<A HREF=x<GT>y>" links to "x>y". A caption holding one is drawn as formatted
// text, where "&" marks no accelerator letter. Everything else is tag language as before.

#include <DecorLabel/components/Export.h>
#include <string>
#include <string_view>

namespace decor {

// The markers that stand for "<", ">" and "&" in a caption.
inline constexpr std::string_view LiteralLess = "<LT>";
inline constexpr std::string_view LiteralGreater = "<GT>";
inline constexpr std::string_view LiteralAmpersand = "<AMP>";

// Caption text that draws exactly Text: every "<", ">" and "&" written as its literal marker,
// so no tag, marker or parameter in Text is read as one and no "&" turns into an underlined
// letter. Line breaks and tabs in Text stay line breaks and tabs.
DECORLABEL_COMPONENTS_EXPORT std::string LiteralCaption(std::string_view Text);

}  // namespace decor
