#pragma once
// Caption diagnostics: what in a TDecorLabel caption its writer most likely did not mean.
// The label draws every caption by its lenient rules whatever is found here; this is for the
// people who write captions (the form-description reader and decorlabel-render report it).

#include <DecorLabel/components/Export.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>

#include <string_view>
#include <vector>

namespace decor {

// Offset (0-based, bytes), line and column (1-based; columns in bytes) and message.
using TCaptionProblem = platform::TTextProblem;

// The problems of a caption as written (CaptionStrings' lines joined by line ends, or
// Caption), in text order: unknown tag-like text, a formatting tag never closed, a closing tag
// with nothing open, an unknown colour name (or one written with its "cl") or hexadecimal
// digits that are not six, a tag without its ">", an anchor without HREF= or NAME=, a link
// nested in another, a "<VAR>" without "</VAR>" and a "</VAR>" without "<VAR>". Literal
// markers ("<LT>", "<GT>", "<AMP>") are text. Lines end at CR, LF or CR LF.
DECORLABEL_COMPONENTS_EXPORT std::vector<TCaptionProblem> CheckCaption(std::string_view Caption);

}  // namespace decor
