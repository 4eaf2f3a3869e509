// Reading a form description: YAML through yaml-cpp, which keeps the order of keys and the
// line and column of every node, so errors of meaning name their place as syntax errors do.

#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "FormText.h"
#include "PlatformClasses.h"
#include "ScalarSource.h"
#include "YamlText.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace decor::platform {

namespace {

std::string Located(const std::string& FileName, int Line, int Column, const std::string& What) {
  return FileName + ":" + std::to_string(Line) + ":" + std::to_string(Column) + ": " + What;
}

}  // namespace

EFormError::EFormError(const std::string& FileName, int Line, int Column, const std::string& What)
    : Exception(Located(FileName, Line, Column, What)) {}

std::string TFormWarning::Text() const { return Located(FileName, Line, Column, What); }

std::string FieldError(const TComponent& Owner, const std::string& Name, const TComponent* Found,
                       const std::type_info& Wanted) {
  auto ClassName = [](const std::type_info& Type) {
    const TClassInfo* Class = FindClassOf(Type);
    return Class ? Class->Name : DemangledName(Type);
  };
  if (!Found) return "Form " + Owner.Name() + " has no component named '" + Name + "'";
  return "Component '" + Name + "' of form " + Owner.Name() + " is a " + ClassName(typeid(*Found)) +
         ", not a " + ClassName(Wanted);
}

namespace {

std::string Quoted(const std::string& S) { return "'" + S + "'"; }

std::string JoinNames(const std::vector<std::string>& Names) {
  std::string Result;
  for (const std::string& N : Names) Result += (Result.empty() ? "" : ", ") + N;
  return Result;
}


class TFormReader {
 public:
  TFormReader(TForm& Form, const std::string& Text, const std::string& FileName,
              const THandlerTable& Handlers, const TFormReadOptions& Options)
      : FForm(Form), FText(Text), FFileName(FileName), FHandlers(Handlers), FOptions(Options) {}

  void Read(const std::string& FormClass);

 private:
  struct TPendingRef {
    TComponent* Component;
    const TPropertyInfo* Property;
    YAML::Node Value;
  };
  // A place in the tab order, set once every sibling exists.
  struct TPendingTabOrder {
    TComponent* Component;
    const TPropertyInfo* Property;
    long long Value;
  };

  // An error at a node; while a component's properties are read, it names the component.
  [[noreturn]] void Fail(const YAML::Node& At, const std::string& What) const {
    const std::string Named =
        FCurrent ? What + " (component " + Quoted(FCurrent->Name()) + ")" : What;
    const YAML::Mark M = At.Mark();
    if (M.is_null()) throw EFormError(FFileName, 1, 1, Named);
    throw EFormError(FFileName, M.line + 1, M.column + 1, Named);
  }
  [[noreturn]] void FailAt(const YAML::Mark& M, const std::string& What) const {
    throw EFormError(FFileName, M.is_null() ? 1 : M.line + 1, M.is_null() ? 1 : M.column + 1, What);
  }

  YAML::Node Parse();
  // Refuses what is no UTF-8 text (invalid bytes, a NUL) at its line and column.
  void CheckText() const;
  // Fails for a syntax error at M; a tab in the indentation there is named as such, at the tab.
  [[noreturn]] void FailSyntax(const YAML::Mark& M, const std::string& What) const;
  // Walks the tree once before anything is built: finds a quoted string without its end and a
  // tag, refuses nesting beyond MaxFormDepth, stops an alias that contains itself or expands
  // beyond the node budget, and decodes what yaml-cpp left as Latin-1 bytes. Budget: the nodes
  // still allowed.
  void CheckNodes(const YAML::Node& Node, std::size_t& Budget, int Depth) const;
  // The offsets where the text's lines begin, found once when first needed.
  const std::vector<std::size_t>& LineStarts() const;
  // Line and column (1-based) of byte Offset of the text, through the line starts.
  std::pair<int, int> LineColumn(std::size_t Offset) const;
  // The name of a component entry (its first key), checked and taken.
  std::string TakeName(const YAML::Node& Entry);
  void ReadBody(TComponent& C, const TClassInfo& Class, const YAML::Node& Entry);
  void ReadChildren(TComponent& Parent, const YAML::Node& Key, const YAML::Node& List);
  void SetProperty(TComponent& C, const TPropertyInfo& P, const YAML::Node& Key,
                   const YAML::Node& Value);
  void ReadFont(TFont& Font, const TPropertyInfo& P, const YAML::Node& Value) const;
  // Runs the class's checker of a text property on the value read and reports what it finds.
  void CheckText(const TClassInfo& Class, const TPropertyInfo& P, const YAML::Node& Value) const;
  // Where a scalar node begins in the text.
  TSourcePlace Start(const YAML::Node& Scalar) const;
  void BindEvent(TComponent& C, const TPropertyInfo& P, const YAML::Node& Value) const;
  void ResolveReferences();
  // Sets the tab orders read, lowest first, so that each control takes the place written
  // whatever the order of its siblings in the text (equal places: the later one first).
  void PlaceInTabOrder();
  void BindFields();

  // A plain (unquoted) scalar: numbers, booleans and identifiers are written bare.
  std::string Plain(const TPropertyInfo& P, const YAML::Node& Value,
                    const std::string& Expected) const;
  long long Integer(const TPropertyInfo& P, const YAML::Node& Value, long long Min,
                    long long Max) const;
  // An integer within Range at the description's resolution, scaled to the screen's, where it
  // must be within Range too.
  int ScaledInteger(const TPropertyInfo& P, const YAML::Node& Value,
                    std::pair<long long, long long> Range) const;
  long long Ident(const TPropertyInfo& P, const YAML::Node& Value,
                  const std::vector<TIdent>& Idents, long long Min, long long Max,
                  const std::string& Expected) const;
  TColor Color(const TPropertyInfo& P, const YAML::Node& Value) const;
  long long Members(const TPropertyInfo& P, const std::vector<std::string>& Names,
                    const YAML::Node& Value) const;

  TForm& FForm;
  const std::string& FText;
  const std::string& FFileName;
  const THandlerTable& FHandlers;
  const TFormReadOptions& FOptions;
  std::vector<TComponent*> FCreated;
  std::vector<YAML::Mark> FCreatedAt;            // where each created component's name stands
  const TComponent* FCurrent = nullptr;          // whose properties are being read
  mutable std::vector<std::size_t> FLineStarts;  // see LineStarts
  std::set<std::string> FNames;
  std::vector<TPendingRef> FRefs;
  std::vector<TPendingTabOrder> FTabOrders;
  int FTextPPI = 96;
  int FScreenPPI = 96;
};


const std::vector<std::size_t>& TFormReader::LineStarts() const {
  if (FLineStarts.empty()) {
    CountScannedText(static_cast<long long>(FText.size()));
    FLineStarts.push_back(0);
    for (std::size_t I = FText.find('\n'); I != std::string::npos; I = FText.find('\n', I + 1))
      FLineStarts.push_back(I + 1);
  }
  return FLineStarts;
}

std::pair<int, int> TFormReader::LineColumn(std::size_t Offset) const {
  const std::vector<std::size_t>& Starts = LineStarts();
  const auto Line = std::upper_bound(Starts.begin(), Starts.end(), Offset) - 1;
  return {static_cast<int>(Line - Starts.begin()) + 1, static_cast<int>(Offset - *Line) + 1};
}

void TFormReader::CheckText() const {
  const std::size_t Nul = FText.find('\0');
  const std::size_t Invalid = Utf8InvalidAt(FText);
  if (Nul < Invalid) {
    const auto [Line, Column] = LineColumn(Nul);
    throw EFormError(FFileName, Line, Column,
                     "a NUL byte (code 0): a form description is text, without NUL characters");
  }
  if (Invalid != std::string::npos) {
    const auto [Line, Column] = LineColumn(Invalid);
    char Code[8];
    std::snprintf(Code, sizeof Code, "0x%02X", static_cast<unsigned char>(FText[Invalid]));
    throw EFormError(
        FFileName, Line, Column,
        std::string("invalid UTF-8 (byte ") + Code + "): a form description is UTF-8 text");
  }
}

void TFormReader::FailSyntax(const YAML::Mark& M, const std::string& What) const {
  // A tab where YAML wants indentation makes yaml-cpp report whatever it met next: look for
  // one in the indentation of the line of the error and of the line before it.
  if (!M.is_null() && What == YAML::ErrorMsg::MAP_VALUE &&
      static_cast<std::size_t>(M.line) < LineStarts().size()) {
    // The key of the line: after its indentation and the dashes of sequence entries.
    std::size_t Key = LineStarts()[static_cast<std::size_t>(M.line)];
    std::size_t End = static_cast<std::size_t>(M.pos);
    while (Key < End && (FText[Key] == ' ' || (FText[Key] == '-' && FText[Key + 1] == ' '))) ++Key;
    while (End > Key && FText[End - 1] == ' ') --End;
    if (End - Key > MaxYamlKeyLength) {
      const auto [Line, Column] = LineColumn(Key);
      throw EFormError(FFileName, Line, Column,
                       "syntax error: a name of " + std::to_string(End - Key) +
                           " characters before ':': YAML reads at most " +
                           std::to_string(MaxYamlKeyLength) + " as a key");
    }
  }
  if (!M.is_null()) {
    const std::vector<std::size_t>& Starts = LineStarts();
    for (int Line : {M.line, M.line - 1}) {
      if (Line < 0 || static_cast<std::size_t>(Line) >= Starts.size()) continue;
      const std::size_t Start = Starts[static_cast<std::size_t>(Line)];
      std::size_t Pos = Start;
      while (Pos < FText.size() && FText[Pos] == ' ') ++Pos;
      if (Pos < FText.size() && FText[Pos] == '\t')
        throw EFormError(FFileName, Line + 1, static_cast<int>(Pos - Start) + 1,
                         "syntax error: a tab in the indentation: YAML indents with blanks only");
    }
  }
  FailAt(M, "syntax error: " + What);
}

YAML::Node TFormReader::Parse() {
  CheckText();
  YAML::Node Root;
  try {
    Root = YAML::Load(FText);
    // A second document is looked for by one more step of the parser: reading all documents
    // at once (LoadAll) never ends on some malformed texts, such as ",a: &x [*x]".
    std::istringstream In(FText);
    YAML::Parser Parser(In);
    TDocumentMarks Marks;
    if (Parser.HandleNextDocument(Marks) && Parser.HandleNextDocument(Marks) &&
        Marks.FirstNodes.size() > 1)
      FailAt(Marks.FirstNodes[1], "a form description holds one document, this is a second");
  } catch (const YAML::DeepRecursion& E) {
    FailAt(E.mark, "the description is nested too deeply: at most " + std::to_string(MaxFormDepth) +
                       " levels");
  } catch (const YAML::ParserException& E) {
    std::string What = E.msg;
    if (What == YAML::ErrorMsg::END_OF_MAP_FLOW) What = "unterminated flow mapping: '}' missing";
    if (What == YAML::ErrorMsg::END_OF_SEQ_FLOW) What = "unterminated flow sequence: ']' missing";
    FailSyntax(E.mark, What);
  }
  if (Root.IsNull()) throw EFormError(FFileName, 1, 1, "the form description is empty");
  // Reusing a list through aliases multiplies nodes: a generous budget for real descriptions,
  // far below what an alias bomb expands to.
  std::size_t Budget = FormNodesPerByte * FText.size() + FormNodesExtra;
  CheckNodes(Root, Budget, 0);
  return Root;
}

void TFormReader::CheckNodes(const YAML::Node& Node, std::size_t& Budget, int Depth) const {
  if (Depth > MaxFormDepth)
    Fail(Node, "the description is nested too deeply: at most " + std::to_string(MaxFormDepth) +
                   " levels (or an alias contains itself)");
  if (Budget == 0)
    Fail(Node, "the description expands to more than " +
                   std::to_string(FormNodesPerByte * FText.size() + FormNodesExtra) +
                   " nodes through its aliases: an alias contains itself or repeats too often");
  --Budget;
  // "?" is an untagged plain node, "!" an untagged quoted or block scalar. A string marked as
  // one ("!!str yes", as some writers mark strings that would read as something else) is a
  // string, as it always was.
  if (!Node.Tag().empty() && Node.Tag() != "?" && Node.Tag() != "!" && Node.Tag() != YamlStringTag)
    Fail(Node, "the tag " + Quoted(WrittenTag(Node.Tag())) +
                   " is not supported: values are written without tags, each property decides "
                   "what its value is");
  if (Node.IsScalar()) {
    // yaml-cpp decodes the escapes \N and \_ to single Latin-1 bytes and every other escape to
    // UTF-8; the text is UTF-8, so each byte of a value that is not is one of these characters.
    if (Utf8InvalidAt(Node.Scalar()) != std::string::npos) {
      YAML::Node Decoded = Node;
      Decoded = Latin1BytesAsUtf8(Node.Scalar());
    }
    const std::size_t Pos = static_cast<std::size_t>(Node.Mark().pos);
    if (Node.Tag() == "!" && Pos < FText.size() && (FText[Pos] == '"' || FText[Pos] == '\'') &&
        QuoteUnterminated(FText, Pos))
      Fail(Node,
           std::string("syntax error: unterminated quoted string: ") + FText[Pos] + " missing");
  } else if (Node.IsSequence()) {
    for (const YAML::Node& Item : Node) CheckNodes(Item, Budget, Depth + 1);
  } else if (Node.IsMap()) {
    for (const auto& Pair : Node) {
      CheckNodes(Pair.first, Budget, Depth + 1);
      CheckNodes(Pair.second, Budget, Depth + 1);
    }
  }
}

void TFormReader::Read(const std::string& FormClass) {
  const YAML::Node Root = Parse();
  // Components the form made itself keep their names.
  for (int I = 0; I < FForm.ComponentCount(); ++I)
    if (!FForm.Components(I)->Name().empty()) FNames.insert(FForm.Components(I)->Name());
  if (!Root.IsMap() || Root.size() == 0)
    Fail(Root, "the form description must be a mapping beginning with name: class");
  const std::string Name = TakeName(Root);
  // The root's class is the program's own form class; its properties are those of TForm.
  const YAML::Node ClassNode = Root.begin()->second;
  if (!FormClass.empty() && ClassNode.Scalar() != FormClass)
    Fail(ClassNode,
         "the form description is for class " + Quoted(ClassNode.Scalar()) + ", not " + FormClass);
  const TClassInfo& FormInfo = *FindClass("TForm");
  if (const YAML::Node PPI = Root["PixelsPerInch"]) {
    FTextPPI = static_cast<int>(Integer(*FindProperty(FormInfo, "PixelsPerInch"), PPI, 1, 10000));
    FScreenPPI = Screen.PixelsPerInch();
  }
  FForm.SetName(Name);
  FForm.BeginLoading();
  try {
    ReadBody(FForm, FormInfo, Root);
    if (FTextPPI != FScreenPPI) FForm.SetPixelsPerInch(FScreenPPI);
    PlaceInTabOrder();
    ResolveReferences();
    BindFields();
    // One by one, so that what a component's Loaded refuses is placed at that component.
    for (std::size_t I = 0; I < FCreated.size(); ++I) {
      try {
        FCreated[I]->EndLoading();
      } catch (const EFormError&) {
        throw;
      } catch (const Exception& E) {
        FailAt(FCreatedAt[I], "component " + Quoted(FCreated[I]->Name()) + ": " + E.Message());
      }
    }
    FForm.EndLoading();
    if (FForm.OnCreate) FForm.OnCreate(&FForm);
  } catch (...) {
    // No field keeps a component that is freed now.
    for (const THandlerTable::TField& Field : FHandlers.Fields()) Field.Bind(nullptr);
    // Later ones first: a parent frees what is left of its children itself.
    for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete *It;
    FForm.AbortLoading();
    throw;
  }
}

std::string TFormReader::TakeName(const YAML::Node& Entry) {
  const auto First = Entry.begin();
  const YAML::Node NameNode = First->first;
  if (!NameNode.IsScalar() || !First->second.IsScalar())
    Fail(NameNode, "a component begins with its name and class (name: class)");
  const std::string& Name = NameNode.Scalar();
  if (!IsComponentName(Name)) Fail(NameNode, "invalid component name " + Quoted(Name));
  if (!FNames.insert(Name).second) Fail(NameNode, "duplicate component name " + Quoted(Name));
  return Name;
}

void TFormReader::ReadBody(TComponent& C, const TClassInfo& Class, const YAML::Node& Entry) {
  std::set<std::string> Seen;
  for (auto It = std::next(Entry.begin()); It != Entry.end(); ++It) {
    const YAML::Node Key = It->first;
    const YAML::Node Value = It->second;
    FCurrent = &C;
    if (!Key.IsScalar()) Fail(Key, "a property name must be a plain name");
    const std::string& Name = Key.Scalar();
    if (!Seen.insert(Name).second) Fail(Key, "property " + Quoted(Name) + " is given twice");
    if (Name == ChildrenKey) {
      FCurrent = nullptr;  // the children name themselves
      ReadChildren(C, Key, Value);
      continue;
    }
    const TPropertyInfo* P = FindProperty(Class, Name);
    if (!P) Fail(Key, "unknown property " + Quoted(Name) + " of class " + Class.Name);
    SetProperty(C, *P, Key, Value);
    CheckText(Class, *P, Value);
  }
  FCurrent = nullptr;
}

void TFormReader::ReadChildren(TComponent& Parent, const YAML::Node& Key, const YAML::Node& List) {
  auto* Container = dynamic_cast<TWinControl*>(&Parent);
  if (!Container) Fail(Key, "component " + Quoted(Parent.Name()) + " cannot hold controls");
  if (!List.IsSequence())
    Fail(List.IsNull() ? Key : List,
         "the controls of " + Quoted(Parent.Name()) + " must be a sequence");
  for (const YAML::Node& Entry : List) {
    if (!Entry.IsMap() || Entry.size() == 0)
      Fail(Entry, "a component entry must be a mapping beginning with name: class");
    const std::string Name = TakeName(Entry);
    const YAML::Node ClassNode = Entry.begin()->second;
    const TClassInfo* Class = FindClass(ClassNode.Scalar());
    if (!Class)
      Fail(ClassNode,
           "unknown class " + Quoted(ClassNode.Scalar()) + " of component " + Quoted(Name));
    if (!Class->Create)
      Fail(ClassNode, "class " + Class->Name + " cannot be created by a form description (" +
                          Quoted(Name) + ")");
    if (FCreated.size() >= static_cast<std::size_t>(MaxFormComponents))
      Fail(Entry.begin()->first, "a form description holds at most " +
                                     std::to_string(MaxFormComponents) + " components; " +
                                     Quoted(Name) + " is one more");
    TComponent* C = Class->Create(&FForm);
    FCreated.push_back(C);
    FCreatedAt.push_back(Entry.begin()->first.Mark());
    if (dynamic_cast<TForm*>(C))
      Fail(ClassNode, "class " + Class->Name +
                          " is a form: a form is the root of a description, never inside one (" +
                          Quoted(Name) + ")");
    C->BeginLoading();
    C->SetName(Name);
    try {
      if (auto* Control = dynamic_cast<TControl*>(C)) Control->SetParent(Container);
    } catch (const Exception& E) {
      Fail(Entry.begin()->first, "component " + Quoted(Name) + ": " + E.Message());
    }
    ReadBody(*C, *Class, Entry);
  }
}

void TFormReader::SetProperty(TComponent& C, const TPropertyInfo& P, const YAML::Node& Key,
                              const YAML::Node& Value) {
  if (!Value || Value.IsNull()) Fail(Key, "property " + Quoted(P.Name) + " has no value");
  try {
    switch (P.Kind) {
      case TPropertyKind::Integer:
        if (P.Scaled) {
          P.SetOrdinal(C, ScaledInteger(P, Value, ReadableRange(P)));
        } else if (P.Name == "TabOrder") {
          FTabOrders.push_back({&C, &P, Integer(P, Value, P.Min, P.Max)});
        } else {
          P.SetOrdinal(C, Integer(P, Value, P.Min, P.Max));
        }
        break;
      case TPropertyKind::Boolean: {
        const std::string S = Plain(P, Value, "true or false");
        if (S != "true" && S != "false")
          Fail(Value, "invalid value " + Quoted(S) + " for property " + Quoted(P.Name) +
                          ": true or false is expected");
        P.SetOrdinal(C, S == "true");
        break;
      }
      case TPropertyKind::String:
        if (!Value.IsScalar()) Fail(Value, "property " + Quoted(P.Name) + " needs a string");
        P.SetString(C, Value.Scalar());
        break;
      case TPropertyKind::StringList: {
        if (!Value.IsSequence())
          Fail(Value, "property " + Quoted(P.Name) + " needs a sequence of strings");
        TStringList Lines;
        for (const YAML::Node& Line : Value) {
          if (!Line.IsScalar())
            Fail(Line, "property " + Quoted(P.Name) + " needs a sequence of strings");
          Lines.Add(Line.Scalar());
        }
        P.Strings(C).Assign(Lines);
        break;
      }
      case TPropertyKind::Enumeration: {
        const std::string S = Plain(P, Value, "one of " + JoinNames(P.Names));
        const auto It = std::find(P.Names.begin(), P.Names.end(), S);
        if (It == P.Names.end())
          Fail(Value, "unknown value " + Quoted(S) + " for property " + Quoted(P.Name) +
                          " (one of " + JoinNames(P.Names) + ")");
        P.SetOrdinal(C, It - P.Names.begin());
        break;
      }
      case TPropertyKind::Set: P.SetOrdinal(C, Members(P, P.Names, Value)); break;
      case TPropertyKind::Color: P.SetOrdinal(C, Color(P, Value)); break;
      case TPropertyKind::Font: {
        TFont Font;
        Font.Assign(P.Font(C));
        ReadFont(Font, P, Value);
        P.Font(C).Assign(Font);
        break;
      }
      case TPropertyKind::Cursor:
        P.SetOrdinal(C, Ident(P, Value, CursorIdents(), INT16_MIN, INT16_MAX,
                              "a cursor identifier or number"));
        break;
      case TPropertyKind::Event: BindEvent(C, P, Value); break;
      case TPropertyKind::ComponentRef:
        if (!Value.IsScalar())
          Fail(Value, "property " + Quoted(P.Name) + " needs a component name");
        // Resolved once every component exists: the target may come later in the tree.
        FRefs.push_back({&C, &P, Value});
        break;
    }
  } catch (const EFormError&) {
    throw;
  } catch (const Exception& E) {
    Fail(Value, "cannot set property " + Quoted(P.Name) + ": " + E.Message());
  }
}

std::string TFormReader::Plain(const TPropertyInfo& P, const YAML::Node& Value,
                               const std::string& Expected) const {
  if (!Value.IsScalar() || Value.Tag() != "?") {
    const std::string Shown =
        Value.IsScalar() ? Quoted(Value.Scalar()) : std::string("a list or mapping");
    Fail(Value, "invalid value " + Shown + " for property " + Quoted(P.Name) + ": " + Expected +
                    " is expected");
  }
  return Value.Scalar();
}

long long TFormReader::Integer(const TPropertyInfo& P, const YAML::Node& Value, long long Min,
                               long long Max) const {
  const std::string S = Plain(P, Value, "an integer");
  long long V = 0;
  const char* Begin = S.data() + (S.size() > 1 && S[0] == '+' ? 1 : 0);
  const auto [End, Error] = std::from_chars(Begin, S.data() + S.size(), V);
  if (Error == std::errc::result_out_of_range ||
      (Error == std::errc() && End == S.data() + S.size() && (V < Min || V > Max)))
    Fail(Value, "value " + S + " out of range " + std::to_string(Min) + ".." + std::to_string(Max) +
                    " for property " + Quoted(P.Name));
  if (Error != std::errc() || End != S.data() + S.size())
    Fail(Value, "invalid value " + Quoted(S) + " for property " + Quoted(P.Name) +
                    ": an integer is expected");
  return V;
}

int TFormReader::ScaledInteger(const TPropertyInfo& P, const YAML::Node& Value,
                               std::pair<long long, long long> Range) const {
  const auto [Min, Max] = Range;
  const long long V = ScaledValue(Integer(P, Value, Min, Max), FTextPPI, FScreenPPI);
  if (V < Min || V > Max)
    Fail(Value, "value " + Value.Scalar() + " of property " + Quoted(P.Name) + " is " +
                    std::to_string(V) + " at this screen's resolution, out of range " +
                    std::to_string(Min) + ".." + std::to_string(Max));
  return static_cast<int>(V);
}

long long TFormReader::Ident(const TPropertyInfo& P, const YAML::Node& Value,
                             const std::vector<TIdent>& Idents, long long Min, long long Max,
                             const std::string& Expected) const {
  const std::string S = Plain(P, Value, Expected);
  for (const TIdent& I : Idents)
    if (I.Name == S) return I.Value;
  const bool Number = !S.empty() && (S[0] == '-' || S[0] == '+' || (S[0] >= '0' && S[0] <= '9'));
  if (!Number)
    Fail(Value, "unknown value " + Quoted(S) + " for property " + Quoted(P.Name) + ": " + Expected +
                    " is expected");
  return Integer(P, Value, Min, Max);
}

TColor TFormReader::Color(const TPropertyInfo& P, const YAML::Node& Value) const {
  const std::string Expected = "a colour identifier, \"#RRGGBB\" or $00BBGGRR";
  if (!Value.IsScalar())
    Fail(Value, "invalid value for property " + Quoted(P.Name) + ": " + Expected + " is expected");
  const std::string& S = Value.Scalar();
  TColor Result = 0;
  if (IdentToColor(S, Result)) return Result;
  auto Hex = [&](std::size_t From, std::size_t MaxDigits, bool Exact) {
    const std::size_t Digits = S.size() - From;
    unsigned long V = 0;
    const auto [End, Error] = std::from_chars(S.data() + From, S.data() + S.size(), V, 16);
    if (Digits == 0 || Digits > MaxDigits || (Exact && Digits != MaxDigits) ||
        Error != std::errc() || End != S.data() + S.size())
      Fail(Value, "invalid value " + Quoted(S) + " for property " + Quoted(P.Name) + ": " +
                      Expected + " is expected");
    return static_cast<TColor>(V);
  };
  if (!S.empty() && S[0] == '#') {
    const TColor RRGGBB = Hex(1, 6, true);
    return RGB((RRGGBB >> 16) & 0xFF, (RRGGBB >> 8) & 0xFF, RRGGBB & 0xFF);
  }
  if (!S.empty() && S[0] == '$') return Hex(1, 8, false);
  Fail(Value, "unknown value " + Quoted(S) + " for property " + Quoted(P.Name) + ": " + Expected +
                  " is expected");
}

long long TFormReader::Members(const TPropertyInfo& P, const std::vector<std::string>& Names,
                               const YAML::Node& Value) const {
  if (!Value.IsSequence())
    Fail(Value, "property " + Quoted(P.Name) + " needs a sequence of members (of " +
                    JoinNames(Names) + ")");
  long long Bits = 0;
  for (const YAML::Node& Item : Value) {
    const std::string S = Plain(P, Item, "one of " + JoinNames(Names));
    const auto It = std::find(Names.begin(), Names.end(), S);
    if (It == Names.end())
      Fail(Item, "unknown member " + Quoted(S) + " for property " + Quoted(P.Name) + " (of " +
                     JoinNames(Names) + ")");
    Bits |= 1LL << (It - Names.begin());
  }
  return Bits;
}

void TFormReader::ReadFont(TFont& Font, const TPropertyInfo& P, const YAML::Node& Value) const {
  if (!Value.IsMap())
    Fail(Value,
         "property " + Quoted(P.Name) + " needs a mapping (Name, Height, Color, Style, Charset)");
  const std::vector<std::string>& StyleNames = FontStyleNames();
  std::set<std::string> Seen;
  for (const auto& Pair : Value) {
    const YAML::Node Key = Pair.first;
    const YAML::Node Item = Pair.second;
    const std::string Name = Key.IsScalar() ? Key.Scalar() : std::string();
    if (!Seen.insert(Name).second) Fail(Key, "font attribute " + Quoted(Name) + " is given twice");
    // Each attribute checks its value as a property of its own, named Font.Name and so on.
    TPropertyInfo Attribute;
    Attribute.Name = P.Name + "." + Name;
    if (!Item || Item.IsNull()) Fail(Key, "property " + Quoted(Attribute.Name) + " has no value");
    if (Name == "Name") {
      if (!Item.IsScalar()) Fail(Item, "property " + Quoted(Attribute.Name) + " needs a string");
      Font.SetName(Item.Scalar());
    } else if (Name == "Height") {
      Font.SetHeight(ScaledInteger(Attribute, Item, FontHeightRange));
    } else if (Name == "Color") {
      Font.SetColor(Color(Attribute, Item));
    } else if (Name == "Style") {
      TFontStyles Style;
      const long long Bits = Members(Attribute, StyleNames, Item);
      for (std::size_t I = 0; I < StyleNames.size(); ++I)
        if (Bits & (1LL << I)) Style.Include(static_cast<TFontStyle>(I));
      Font.SetStyle(Style);
    } else if (Name == "Charset") {
      Font.SetCharset(static_cast<TFontCharset>(
          Ident(Attribute, Item, CharsetIdents(), 0, 255, "a character set identifier or number")));
    } else {
      Fail(Key,
           "unknown font attribute " + Quoted(Name) + " (Name, Height, Color, Style, Charset)");
    }
  }
}

void TFormReader::BindEvent(TComponent& C, const TPropertyInfo& P, const YAML::Node& Value) const {
  if (!Value.IsScalar()) Fail(Value, "event " + Quoted(P.Name) + " needs a handler name");
  const std::string& Name = Value.Scalar();
  if (FOptions.UnboundEvents) {
    C.SetBoundHandler(P.Name, Name);
    return;
  }
  const THandlerTable::THandler* Handler = FHandlers.Find(Name);
  if (!Handler) Fail(Value, "unknown handler " + Quoted(Name) + " for event " + Quoted(P.Name));
  if (*Handler->Type != *P.EventType)
    Fail(Value, "handler " + Quoted(Name) + " is a " + EventTypeName(*Handler->Type) + ", event " +
                    Quoted(P.Name) + " needs a " + P.TypeName);
  P.Bind(C, Handler->Function);
  C.SetBoundHandler(P.Name, Name);
}

void TFormReader::CheckText(const TClassInfo& Class, const TPropertyInfo& P,
                            const YAML::Node& Value) const {
  if (!FOptions.OnWarning) return;
  const TTextChecker* Checker = FindChecker(Class, P.Name);
  if (!Checker) return;
  // A list is checked as one text, its lines joined, as the component joins them; each
  // problem is placed in the line that holds it.
  std::string Text;
  std::vector<std::pair<std::size_t, YAML::Node>> Pieces;
  if (Value.IsScalar()) {
    Pieces.emplace_back(0, Value);
    Text = Value.Scalar();
  } else {
    for (const YAML::Node& Line : Value) {
      if (!Pieces.empty()) Text += '\n';
      Pieces.emplace_back(Text.size(), Line);
      Text += Line.Scalar();
    }
  }
  // In the order of the text, so that each piece's source is walked once, forward.
  std::vector<TTextProblem> Problems = (*Checker)(Text);
  std::stable_sort(Problems.begin(), Problems.end(),
                   [](const TTextProblem& A, const TTextProblem& B) { return A.Offset < B.Offset; });
  std::optional<TScalarSource> Walk;
  std::size_t Walked = Pieces.size();
  for (const TTextProblem& Problem : Problems) {
    const auto It = std::prev(std::upper_bound(
        Pieces.begin(), Pieces.end(), Problem.Offset,
        [](std::size_t Offset, const auto& Piece) { return Offset < Piece.first; }));
    const auto Piece = static_cast<std::size_t>(It - Pieces.begin());
    if (Piece != Walked) {
      Walk.emplace(FText, Start(It->second), It->second.Scalar());
      Walked = Piece;
    }
    // A source the walk cannot follow places the problem at the scalar's beginning.
    const TSourcePlace At = Walk->Find(Problem.Offset - It->first).value_or(Start(It->second));
    FOptions.OnWarning(TFormWarning{FFileName, At.Line, At.Column, Problem.Message});
  }
}

TSourcePlace TFormReader::Start(const YAML::Node& Scalar) const {
  const YAML::Mark M = Scalar.Mark();
  const std::size_t At =
      M.is_null() ? 0 : std::min(static_cast<std::size_t>(M.pos), FText.size());
  const auto [Line, Column] = LineColumn(At);
  return TSourcePlace{At, Line, Column};
}

void TFormReader::ResolveReferences() {
  for (const TPendingRef& Ref : FRefs) {
    FCurrent = Ref.Component;
    const std::string& Name = Ref.Value.Scalar();
    TComponent* Target = FForm.FindComponent(Name);
    if (!Target && Name == FForm.Name())
      Fail(Ref.Value, Quoted(Name) + " is the form itself: property " + Quoted(Ref.Property->Name) +
                          " names a " + Ref.Property->TypeName + " on the form");
    if (!Target)
      Fail(Ref.Value,
           "unknown component " + Quoted(Name) + " for property " + Quoted(Ref.Property->Name));
    if (!Ref.Property->Accepts(*Target))
      Fail(Ref.Value, "component " + Quoted(Name) + " is not a " + Ref.Property->TypeName +
                          " (property " + Quoted(Ref.Property->Name) + ")");
    try {
      Ref.Property->SetRef(*Ref.Component, Target);
    } catch (const Exception& E) {
      Fail(Ref.Value, "cannot set property " + Quoted(Ref.Property->Name) + ": " + E.Message());
    }
  }
  FCurrent = nullptr;
}

void TFormReader::PlaceInTabOrder() {
  std::stable_sort(
      FTabOrders.begin(), FTabOrders.end(),
      [](const TPendingTabOrder& A, const TPendingTabOrder& B) { return A.Value < B.Value; });
  for (const TPendingTabOrder& T : FTabOrders) T.Property->SetOrdinal(*T.Component, T.Value);
}

// A field names a component, not a place in the text: the error names the file and the field.
void TFormReader::BindFields() {
  for (const THandlerTable::TField& Field : FHandlers.Fields()) {
    TComponent* Found = FForm.FindComponent(Field.Name);
    if (!Field.Bind(Found))
      throw EFormError(FFileName + ": " + FieldError(FForm, Field.Name, Found, *Field.Type));
  }
}

}  // namespace

void ReadForm(TForm& Form, const std::string& FormClass, const std::string& Text,
              const std::string& FileName, const THandlerTable& Handlers,
              const TFormReadOptions& Options) {
  TFormReader(Form, Text, FileName, Handlers, Options).Read(FormClass);
}

void ReadFormFile(TForm& Form, const std::string& FormClass, const std::string& Path,
                  const THandlerTable& Handlers, const TFormReadOptions& Options) {
  auto Unreadable = [&](const std::string& Why) {
    return EFormError("Cannot read the form description \"" + Path + "\": " + Why);
  };
  std::error_code Ignored;
  const auto Status = std::filesystem::status(Path, Ignored);
  if (std::filesystem::is_directory(Status)) throw Unreadable("it is a folder");
  // A device would be read for ever (/dev/zero) or wait for input.
  if (std::filesystem::is_character_file(Status) || std::filesystem::is_block_file(Status))
    throw Unreadable("it is a device, not a file");
  // A named pipe or a socket would be waited on until something writes to it.
  if (std::filesystem::is_fifo(Status)) throw Unreadable("it is a named pipe, not a file");
  if (std::filesystem::is_socket(Status)) throw Unreadable("it is a socket, not a file");
  std::ifstream In(Path, std::ios::binary);
  if (!In) throw Unreadable(std::strerror(errno));
  std::string Text;
  char Block[65536];
  while (In.read(Block, sizeof Block) || In.gcount() > 0) {
    Text.append(Block, static_cast<std::size_t>(In.gcount()));
    if (Text.size() > MaxFormBytes)
      throw Unreadable("it is larger than 16 MB, the most a description may be");
  }
  if (In.bad()) throw Unreadable(std::strerror(errno));
  ReadForm(Form, FormClass, Text, Path, Handlers, Options);
}

}  // namespace decor::platform
