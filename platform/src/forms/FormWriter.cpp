// Writing a form description: the tree below a form, every stored property in registration
// order, through yaml-cpp's emitter; strings that a YAML reader could take for something else
// are quoted.

#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "FormText.h"
#include "PlatformClasses.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <functional>
#include <set>

namespace decor::platform {

namespace {

std::string IdentOf(const std::vector<TIdent>& Idents, long long Value) {
  for (const TIdent& I : Idents)
    if (I.Value == Value) return std::string(I.Name);
  return std::to_string(Value);
}

std::string ColorText(TColor Color) {
  std::string Ident;
  if (ColorToIdent(Color, Ident)) return Ident;
  char Text[16];
  std::snprintf(Text, sizeof Text, "$%08X", static_cast<unsigned>(Color));
  return Text;
}

void EmitMembers(YAML::Emitter& Out, const std::vector<std::string>& Names, long long Bits) {
  Out << YAML::Flow << YAML::BeginSeq;
  for (std::size_t I = 0; I < Names.size(); ++I)
    if (Bits & (1LL << I)) Out << Names[I];
  Out << YAML::EndSeq;
}

// Whether a reader of YAML 1.1 or 1.2 (whichever schema) could take S, written bare, for
// anything but S: booleans (yes, Off, y... in any case), null, numbers in any base and
// notation, dates, the merge and value keys, and text holding a character YAML 1.1 breaks lines
// at (U+0085, U+2028, U+2029). Such a string is written in quotes. The test is broad on purpose:
// a string quoted without need reads the same.
bool ReadsAsOtherThanString(const std::string& S) {
  if (S.empty()) return true;
  for (const char* Break : {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
    if (S.find(Break) != std::string::npos) return true;
  static const std::set<std::string> Words = {"y",    "n",     "yes",   "no",  "true", "false",
                                              "on",   "off",   "null",  "~",   "=",    "<<",
                                              ".inf", "+.inf", "-.inf", ".nan"};
  std::string Lower;
  for (const char C : S) Lower += static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
  if (Words.count(Lower)) return true;
  // Numbers, dates and times begin with a digit, a sign or a point.
  const char First = S.front();
  return (First >= '0' && First <= '9') || First == '-' || First == '+' || First == '.';
}

// S as a scalar that every YAML reader takes for the string S.
YAML::Emitter& EmitString(YAML::Emitter& Out, const std::string& S) {
  if (ReadsAsOtherThanString(S)) Out << YAML::DoubleQuoted;
  return Out << S;
}

// Each text of a value on its way out (the writer checks that it is UTF-8); Where names the
// property.
using TTextCheck =
    std::function<const std::string&(const std::string& Text, const std::string& Where)>;

// Emits the value of property P of C as a description holds it. Only for the kinds that are
// values: not events, references or empty string lists.
void EmitValue(YAML::Emitter& Out, TComponent& C, const TPropertyInfo& P,
               const TTextCheck& Checked) {
  switch (P.Kind) {
    case TPropertyKind::Integer: Out << P.GetOrdinal(C); break;
    case TPropertyKind::Boolean: Out << (P.GetOrdinal(C) != 0); break;
    case TPropertyKind::String: EmitString(Out, Checked(P.GetString(C), P.Name)); break;
    case TPropertyKind::StringList: {
      const TStrings& Lines = P.Strings(C);
      Out << YAML::BeginSeq;
      for (int I = 0; I < Lines.Count(); ++I) EmitString(Out, Checked(Lines.Strings(I), P.Name));
      Out << YAML::EndSeq;
      break;
    }
    case TPropertyKind::Enumeration:
      Out << P.Names.at(static_cast<std::size_t>(P.GetOrdinal(C)));
      break;
    case TPropertyKind::Set: EmitMembers(Out, P.Names, P.GetOrdinal(C)); break;
    case TPropertyKind::Color: Out << ColorText(static_cast<TColor>(P.GetOrdinal(C))); break;
    case TPropertyKind::Font: {
      const TFont& Font = P.Font(C);
      long long Style = 0;
      for (int I = fsBold; I <= fsStrikeOut; ++I)
        if (Font.Style().Contains(static_cast<TFontStyle>(I))) Style |= 1LL << I;
      Out << YAML::Flow << YAML::BeginMap;
      Out << YAML::Key << "Name" << YAML::Value;
      EmitString(Out, Checked(Font.Name(), P.Name + ".Name"));
      Out << YAML::Key << "Height" << YAML::Value << Font.Height();
      Out << YAML::Key << "Color" << YAML::Value << ColorText(Font.Color());
      Out << YAML::Key << "Style" << YAML::Value;
      EmitMembers(Out, FontStyleNames(), Style);
      Out << YAML::Key << "Charset" << YAML::Value << IdentOf(CharsetIdents(), Font.Charset());
      Out << YAML::EndMap;
      break;
    }
    case TPropertyKind::Cursor: Out << IdentOf(CursorIdents(), P.GetOrdinal(C)); break;
    case TPropertyKind::Event:
    case TPropertyKind::ComponentRef: break;
  }
}

class TFormWriter {
 public:
  explicit TFormWriter(const TForm& Form) : FForm(Form) {}
  std::string Write(const std::string& FormClass);

 private:
  [[noreturn]] void Fail(const std::string& What) const {
    throw EFormError("Cannot write form " + FForm.Name() + ": " + What);
  }
  void CheckName(const TComponent& C, const std::string& ClassName);
  // A description is UTF-8 text: a string that is not would be refused by every reader.
  const std::string& Utf8(const std::string& S, const TComponent& C,
                          const std::string& Property) const;
  // Refuses Value of property Name of C when a reader on this screen would: outside Range, or
  // outside it once scaled from the form's resolution to the screen's (Scaled).
  void CheckRange(const TComponent& C, const std::string& Name, long long Value,
                  std::pair<long long, long long> Range, bool Scaled) const;
  void WriteProperties(TComponent& C, const TClassInfo& Class);
  void WriteChildren(const TWinControl& Parent);

  const TForm& FForm;
  YAML::Emitter FOut;
  std::set<std::string> FNames;
  std::set<const TComponent*> FWritten;
};

std::string TFormWriter::Write(const std::string& FormClass) {
  // Reading a property through its accessor changes nothing; the accessors are shared with
  // the reader, which fills string lists and fonts in place.
  auto& Form = const_cast<TForm&>(FForm);
  const TClassInfo& FormInfo = *FindClass("TForm");
  CheckName(Form, FormClass);
  FOut << YAML::BeginMap << YAML::Key;
  EmitString(FOut, Form.Name()) << YAML::Value;
  EmitString(FOut, FormClass);
  // The resolution comes first: every position after it is read at that resolution.
  FOut << YAML::Key << "PixelsPerInch" << YAML::Value << Form.PixelsPerInch();
  WriteProperties(Form, FormInfo);
  WriteChildren(Form);
  FOut << YAML::EndMap;
  // A component the form owns outside its control tree would be lost without a word.
  for (int I = 0; I < Form.ComponentCount(); ++I)
    if (!FWritten.count(Form.Components(I)))
      Fail("component " + Form.Components(I)->Name() + " has no place in the control tree");
  return std::string(FOut.c_str()) + "\n";
}

void TFormWriter::CheckName(const TComponent& C, const std::string& ClassName) {
  if (!IsComponentName(C.Name()))
    Fail("a " + ClassName + " has the invalid name '" + C.Name() + "'");
  if (!FNames.insert(C.Name()).second) Fail("two components are named " + C.Name());
}

const std::string& TFormWriter::Utf8(const std::string& S, const TComponent& C,
                                     const std::string& Property) const {
  const std::size_t Invalid = Utf8InvalidAt(S);
  if (Invalid != std::string::npos) {
    char Byte[8];
    std::snprintf(Byte, sizeof Byte, "0x%02X", static_cast<unsigned char>(S[Invalid]));
    Fail("property " + Property + " of " + C.Name() + " is not UTF-8 text (byte " + Byte +
         " at offset " + std::to_string(Invalid) + ")");
  }
  return S;
}

void TFormWriter::CheckRange(const TComponent& C, const std::string& Name, long long Value,
                             std::pair<long long, long long> Range, bool Scaled) const {
  const auto [Min, Max] = Range;
  const long long Read =
      Scaled ? ScaledValue(Value, FForm.PixelsPerInch(), Screen.PixelsPerInch()) : Value;
  if (Value >= Min && Value <= Max && Read >= Min && Read <= Max) return;
  Fail("property " + Name + " of " + C.Name() + " is " + std::to_string(Value) +
       (Read != Value ? ", which is " + std::to_string(Read) + " at this screen's resolution" : "") +
       ", out of the range a description holds (" + std::to_string(Min) + ".." +
       std::to_string(Max) + ")");
}

void TFormWriter::WriteProperties(TComponent& C, const TClassInfo& Class) {
  // Values first, then events, each group in registration order.
  std::vector<const TPropertyInfo*> Properties;
  for (const bool Events : {false, true})
    for (const TPropertyInfo* P : AllProperties(Class))
      if ((P->Kind == TPropertyKind::Event) == Events) Properties.push_back(P);
  for (const TPropertyInfo* P : Properties) {
    if (P->Name == "PixelsPerInch" || (P->Stored && !P->Stored(C))) continue;
    switch (P->Kind) {
      case TPropertyKind::Event: {
        // A handler named but left unbound (a form read by a tool) is written all the same.
        const std::string Handler = C.BoundHandler(P->Name);
        if (Handler.empty() && !P->Assigned(C)) break;
        if (Handler.empty())
          Fail("event " + P->Name + " of " + C.Name() +
               " is assigned in code, not bound to a handler by name");
        FOut << YAML::Key << P->Name << YAML::Value;
        EmitString(FOut, Handler);
        break;
      }
      case TPropertyKind::ComponentRef: {
        const TComponent* Target = P->GetRef(C);
        if (!Target) break;
        if (Target->Owner() != &FForm)
          Fail("property " + P->Name + " of " + C.Name() + " refers to " + Target->Name() +
               ", which the form does not own");
        FOut << YAML::Key << P->Name << YAML::Value;
        EmitString(FOut, Target->Name());
        break;
      }
      default:
        if (P->Kind == TPropertyKind::StringList && P->Strings(C).Count() == 0) break;
        if (P->Kind == TPropertyKind::Integer)
          CheckRange(C, P->Name, P->GetOrdinal(C), ReadableRange(*P), P->Scaled);
        if (P->Kind == TPropertyKind::Font)
          CheckRange(C, P->Name + ".Height", P->Font(C).Height(), FontHeightRange, true);
        FOut << YAML::Key << P->Name << YAML::Value;
        EmitValue(FOut, C, *P,
                  [&](const std::string& Text, const std::string& Where) -> const std::string& {
                    return Utf8(Text, C, Where);
                  });
    }
  }
}

void TFormWriter::WriteChildren(const TWinControl& Parent) {
  FWritten.insert(&Parent);
  if (Parent.ControlCount() == 0) return;
  FOut << YAML::Key << ChildrenKey << YAML::Value << YAML::BeginSeq;
  for (int I = 0; I < Parent.ControlCount(); ++I) {
    TControl& C = *Parent.Controls(I);
    const TClassInfo* Class = FindClassOf(typeid(C));
    if (!Class || !Class->Create)
      Fail("control " + C.Name() + " is a " + DemangledName(typeid(C)) +
           ", which is no registered class");
    if (dynamic_cast<const TForm*>(&C))
      Fail("control " + C.Name() + " is a form, which is only ever the root of a description");
    CheckName(C, Class->Name);
    FWritten.insert(&C);
    FOut << YAML::BeginMap << YAML::Key;
    EmitString(FOut, C.Name()) << YAML::Value << Class->Name;
    WriteProperties(C, *Class);
    if (const auto* Container = dynamic_cast<const TWinControl*>(&C)) WriteChildren(*Container);
    FOut << YAML::EndMap;
  }
  FOut << YAML::EndSeq;
}

}  // namespace

std::string WriteForm(const TForm& Form, const std::string& FormClass) {
  return TFormWriter(Form).Write(FormClass);
}

std::string PropertyText(TComponent& Component, const TPropertyInfo& Property) {
  if (Property.Kind == TPropertyKind::Event || Property.Kind == TPropertyKind::ComponentRef)
    return {};
  YAML::Emitter Out;
  Out << YAML::Flow;
  EmitValue(Out, Component, Property,
            [](const std::string& Text, const std::string&) -> const std::string& { return Text; });
  return Out.c_str();
}

}  // namespace decor::platform
