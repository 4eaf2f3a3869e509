#pragma once
// Form descriptions: a readable text (YAML) holding a tree of components, each with its name,
// class, properties in the order written and children in creation order.
//
//   Main: TMain                 # first key: the name, value: the class
//   PixelsPerInch: 96           # root only: the resolution positions and sizes are meant for
//   Caption: DecorLabel Demo    # properties, set in the order written
//   OnCreate: FormCreate        # events, by handler name
//   Controls:                   # children in creation order; the root owns them all
//     - lblTest: TDecorLabel
//       CaptionStrings: [<B>bold</B>, second line]

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/Form.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace decor::platform {

// A form description that cannot be read (or a form field without its component). The
// message is "FILE:LINE:COLUMN: what happened (with the offending name)".
class DECORLABEL_PLATFORM_EXPORT EFormError : public Exception {
 public:
  // Line and Column are 1-based.
  EFormError(const std::string& FileName, int Line, int Column, const std::string& What);
  explicit EFormError(std::string Message) : Exception(std::move(Message)) {}
};

// What a read notes without failing: a checked property whose text has a problem (a caption
// mistake). Line and Column are 1-based and point into the description's text.
struct DECORLABEL_PLATFORM_EXPORT TFormWarning {
  // The description's file (empty for a text read from memory), the place in it, and what is wrong.
  std::string FileName;
  int Line = 1;
  int Column = 1;
  std::string What;
  // "FILE:LINE:COLUMN: what", as errors are written.
  std::string Text() const;
};

// The limits of a form description, each refused with a message that names it: its size
// (ReadFormFile reads no more), components
// in one description, nesting levels of its YAML nodes, positions and sizes (the range a
// window system shows; scaled values too), font heights in pixels (the largest size the font
// engine draws), and nodes after aliases are expanded (100 per byte of text, plus 10,000),
// which a description reusing a list is far below and an alias bomb far beyond.
inline constexpr std::size_t MaxFormBytes = 16 * 1024 * 1024;
inline constexpr int MaxFormComponents = 10'000;
inline constexpr int MaxFormDepth = 200;
inline constexpr int MaxFormCoordinate = 32'767;
inline constexpr std::size_t FormNodesPerByte = 100;
inline constexpr std::size_t FormNodesExtra = 10'000;

// How a form description is read.
struct DECORLABEL_PLATFORM_EXPORT TFormReadOptions {
  // Receives each warning, in the order of the text; without it warnings are not looked for.
  std::function<void(const TFormWarning& Warning)> OnWarning;
  // For showing a form without its program: events are bound to nothing (each keeps its
  // handler's name in BoundHandler), so no handler needs to exist.
  bool UnboundEvents = false;
};

// Reads the description Text into Form, which must be freshly constructed. The root's class
// must be FormClass (any class when FormClass is empty); its properties are those of TForm. Every
// component is created and its stored properties set in tree order while all of them are loading
// (csLoading), component references are resolved, then every component's Loaded runs, then the
// form's OnCreate. Positions, sizes and font heights are scaled when the description's
// PixelsPerInch differs from the screen's. The first error raises EFormError naming FileName, the
// line and column and the offending name; everything the read created is freed first and every
// field bound through Handlers is left null. The text must be UTF-8.
DECORLABEL_PLATFORM_EXPORT void ReadForm(TForm& Form, const std::string& FormClass,
                                         const std::string& Text, const std::string& FileName,
                                         const THandlerTable& Handlers,
                                         const TFormReadOptions& Options = {});
// ReadForm on the contents of a file; a missing or unreadable file raises EFormError with
// the path.
DECORLABEL_PLATFORM_EXPORT void ReadFormFile(TForm& Form, const std::string& FormClass,
                                             const std::string& Path, const THandlerTable& Handlers,
                                             const TFormReadOptions& Options = {});

// The description of Form and every control below it: each published property that is
// stored (value properties even at their initial value, string lists holding lines, events
// bound by handler name). Reading it back gives the same tree and values. Raises EFormError
// for what it cannot express: a component without a name or of an unregistered class, an
// event assigned in code rather than bound by name.
DECORLABEL_PLATFORM_EXPORT std::string WriteForm(const TForm& Form, const std::string& FormClass);
// The value of Property of Component as a description writes it, on one line (a string list
// as a flow sequence); empty for events and component references.
DECORLABEL_PLATFORM_EXPORT std::string PropertyText(TComponent& Component,
                                                    const TPropertyInfo& Property);

// The text of the error FindTyped raises: Name missing from Owner, or Found not a Wanted.
DECORLABEL_PLATFORM_EXPORT std::string FieldError(const TComponent& Owner, const std::string& Name,
                                                  const TComponent* Found,
                                                  const std::type_info& Wanted);

// The component named Name that Owner owns, as a T: what a form class binds its fields with.
// A missing name or another class raises EFormError naming the field.
template <class T>
T* FindTyped(TComponent& Owner, const std::string& Name) {
  TComponent* Found = Owner.FindComponent(Name);
  T* Typed = dynamic_cast<T*>(Found);
  if (!Typed) throw EFormError(FieldError(Owner, Name, Found, typeid(T)));
  return Typed;
}

}  // namespace decor::platform
