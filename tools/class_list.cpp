/*
 * Builds a Markdown reference of the registered form classes as one string. FormClassList sorts
 * the classes by name and starts a tree walk at each root; the walk writes a section per class and
 * then descends to the classes based on it, all into one shared stream. Property defaults are read
 * from a live sample component, so they follow the code of the class.
 */
#include "class_list.h"

#include <DecorLabel/platform/core/Component.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <sstream>
#include <vector>

namespace decor {

using namespace platform;

namespace {

// Names as Markdown code, joined by commas.
std::string CodeList(const std::vector<std::string>& Names) {
  std::string Text;
  for (const std::string& N : Names) Text += (Text.empty() ? "`" : ", `") + N + "`";
  return Text;
}

std::string TypeText(const TPropertyInfo& P) {
  switch (P.Kind) {
    case TPropertyKind::Integer:
      // The full int range means no limit was set, so it is left out; a range of 0 to 100 reads
      // "integer, 0 to 100".
      if (P.Min == INT_MIN && P.Max == INT_MAX) return "integer";
      return "integer, " + std::to_string(P.Min) + " to " + std::to_string(P.Max);
    case TPropertyKind::Boolean: return "boolean";
    case TPropertyKind::String: return "text";
    case TPropertyKind::StringList: return "lines of text";
    case TPropertyKind::Enumeration: return "one of " + CodeList(P.Names);
    case TPropertyKind::Set: return "set of " + CodeList(P.Names);
    case TPropertyKind::Color: return "colour";
    case TPropertyKind::Font: return "font";
    case TPropertyKind::Cursor: return "cursor";
    case TPropertyKind::ComponentRef: return "name of a `" + P.TypeName + "` of the form";
    case TPropertyKind::Event: return "`" + P.TypeName + "`";
  }
  // Reached only when Kind holds none of the values above; a new kind needs its own case or its
  // type cell stays empty.
  return {};
}

// A value in a table cell: code, its bars escaped.
std::string Cell(const std::string& Value) {
  if (Value.empty()) return "";
  std::string Text;
  // An unescaped bar would end the table cell even inside code, so a|b is written as a\|b.
  for (char C : Value) Text += C == '|' ? std::string("\\|") : std::string(1, C);
  return "`" + Text + "`";
}

// Markdown's anchor of a heading that is a class name.
std::string Anchor(const std::string& Name) {
  std::string Text = Name;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return "#" + Text;
}

void ListClass(std::ostringstream& Out, const TClassInfo& Class) {
  Out << "\n## " << Class.Name << "\n\n";
  if (!Class.Base.empty()) Out << "Based on [" << Class.Base << "](" << Anchor(Class.Base) << "). ";
  // Must come before the sample is made, as an empty Create cannot be called.
  if (!Class.Create) {
    Out << "A description never creates one itself; its properties and events are listed with\n"
           "the classes based on it.\n";
    return;
  }
  Out << "Every property and event, the inherited ones first.\n";
  // The defaults are read from a component the registry creates, as a description does.
  const std::unique_ptr<TComponent> Sample(Class.Create(nullptr));
  const std::vector<const TPropertyInfo*> All = AllProperties(Class);
  Out << "\n| Property | Type | Default |\n| --- | --- | --- |\n";
  for (const TPropertyInfo* P : All)
    if (P->Kind != TPropertyKind::Event)
      Out << "| `" << P->Name << "` | " << TypeText(*P) << " | " << Cell(PropertyText(*Sample, *P))
          << " |\n";
  // Delays the table head until the first event, so a class without events gets no empty table.
  bool Heading = false;
  for (const TPropertyInfo* P : All) {
    if (P->Kind != TPropertyKind::Event) continue;
    if (!Heading) Out << "\n| Event | Handler type |\n| --- | --- |\n";
    Heading = true;
    Out << "| `" << P->Name << "` | " << TypeText(*P) << " |\n";
  }
}

// Class and the classes based on it, depth first, each level by name.
void ListTree(std::ostringstream& Out, const TClassInfo& Class,
              const std::vector<const TClassInfo*>& All) {
  ListClass(Out, Class);
  // Scans the full sorted list at every level, which keeps siblings in name order.
  for (const TClassInfo* Derived : All)
    if (Derived->Base == Class.Name) ListTree(Out, *Derived, All);
}

}  // namespace

std::string FormClassList() {
  std::ostringstream Out;
  Out << "# Classes of form descriptions\n\n"
         "The classes a form description may name, each with its own published properties (their\n"
         "type and the value a new component has) and events (the type of the handler a form "
         "binds\n"
         "by name). Written by `decorlabel-render --list-classes`; a test fails when this file "
         "and\n"
         "the program's classes differ.\n";
  std::vector<const TClassInfo*> All = RegisteredClasses();
  std::sort(All.begin(), All.end(),
            [](const TClassInfo* A, const TClassInfo* B) { return A->Name < B->Name; });
  for (const TClassInfo* Class : All)
    if (Class->Base.empty() || !FindClass(Class->Base)) ListTree(Out, *Class, All);
  return Out.str();
}

}  // namespace decor
