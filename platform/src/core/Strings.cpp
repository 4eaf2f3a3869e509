/*
 * Implements string lists in two layers: TStrings builds adding, searching, copying and text
 * conversion on primitives such as Count, Strings, Insert and Clear, and TStringList supplies
 * these over a vector of lines. Changes to that vector end in Changed, which calls OnChange only
 * while no update bracket is open. An operation of many steps therefore notifies once, when the
 * outermost bracket closes.
 */
#include <DecorLabel/platform/core/Strings.h>

#include <DecorLabel/platform/core/Exception.h>

#include <cassert>

namespace decor::platform {

namespace {

// Runs Body inside an update bracket that also closes when Body raises. (Not a scope object:
// closing the bracket calls OnChange, which may raise, and destructors must not.)
template <class TBody>
void WithinUpdate(TStrings& Strings, TBody Body) {
  Strings.BeginUpdate();
  try {
    Body();
  } catch (...) {
    Strings.EndUpdate();
    throw;
  }
  Strings.EndUpdate();
}

}  // namespace

int TStrings::Add(const std::string& S) {
  const int Index = Count();
  Insert(Index, S);
  return Index;
}

void TStrings::AddStrings(const TStrings& Other) {
  WithinUpdate(*this, [&] {
    // Counted up front, so that adding a list to itself ends.
    const int N = Other.Count();
    // Add appends, so when Other is this list the indexes below N still name the original lines.
    for (int I = 0; I < N; ++I) Add(Other.Strings(I));
  });
}

int TStrings::IndexOf(const std::string& S) const {
  for (int I = 0; I < Count(); ++I)
    if (Strings(I) == S) return I;
  return -1;
}

void TStrings::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TStrings*>(&Source);
  if (!Other) {
    // The base version throws EConvertError, as the source is no string list.
    TPersistent::Assign(Source);
    return;
  }
  // Without this test, Clear would empty the source before it is copied.
  if (Other == this) return;
  WithinUpdate(*this, [&] {
    Clear();
    // Opens a second bracket inside this one; the count goes 1, 2, 1, 0 and OnChange runs only at
    // 0.
    AddStrings(*Other);
  });
}

std::string TStrings::Text() const {
  std::string Result;
  // The last line gets a line break too: "a" and "b" give "a\r\nb\r\n", and SetText reads that
  // back as two lines.
  for (int I = 0; I < Count(); ++I) Result.append(Strings(I)).append("\r\n");
  return Result;
}

void TStrings::SetText(const std::string& Value) {
  WithinUpdate(*this, [&] {
    Clear();
    std::size_t Start = 0;
    while (Start < Value.size()) {
      std::size_t End = Start;
      while (End < Value.size() && Value[End] != '\r' && Value[End] != '\n') ++End;
      Add(Value.substr(Start, End - Start));
      // CR LF counts as one break, a lone CR or LF as one each. "a\r\n\nb" gives "a", "" and "b":
      // Start goes 0, 3, 4, 6. A break at the very end adds no empty line.
      const bool CrLf = End + 1 < Value.size() && Value[End] == '\r' && Value[End + 1] == '\n';
      Start = End + (CrLf ? 2 : 1);
    }
  });
}

void TStrings::BeginUpdate() { ++FUpdateCount; }

void TStrings::EndUpdate() {
  assert(FUpdateCount > 0 && "EndUpdate without BeginUpdate");
  // Notifies even if nothing was changed inside the bracket.
  if (--FUpdateCount == 0) Changed();
}

void TStrings::Changed() {
  if (FUpdateCount == 0 && OnChange) OnChange(this);
}

std::string TStringList::Text() const {
  std::size_t Size = 0;
  for (const std::string& Line : FLines) Size += Line.size() + 2;
  std::string Result;
  Result.reserve(Size);
  for (const std::string& Line : FLines) Result.append(Line).append("\r\n");
  return Result;
}

std::string TStringList::Strings(int Index) const {
  CheckIndex(Index, false);
  return FLines[static_cast<std::size_t>(Index)];
}

void TStringList::Put(int Index, const std::string& S) {
  CheckIndex(Index, false);
  FLines[static_cast<std::size_t>(Index)] = S;
  Changed();
}

void TStringList::Insert(int Index, const std::string& S) {
  CheckIndex(Index, true);
  FLines.insert(FLines.begin() + Index, S);
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index, false);
  FLines.erase(FLines.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list is no change and notifies nobody.
  if (FLines.empty()) return;
  FLines.clear();
  Changed();
}

void TStringList::CheckIndex(int Index, bool AllowEnd) const {
  // Insert may also name the place after the last line: with 2 lines it takes 0 to 2, the other
  // methods 0 to 1.
  const int Limit = AllowEnd ? Count() + 1 : Count();
  if (Index < 0 || Index >= Limit)
    throw Exception("List index " + std::to_string(Index) + " out of bounds (count " +
                    std::to_string(Count()) + ")");
}

}  // namespace decor::platform
