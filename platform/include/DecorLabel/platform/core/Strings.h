#pragma once
// TStrings: a list of text lines with change notification; TStringList stores them.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Object.h>

#include <functional>
#include <string>
#include <vector>

namespace decor::platform {

// A list of text lines that tells of its changes (OnChange); TStringList keeps them.
class DECORLABEL_PLATFORM_EXPORT TStrings : public TPersistent {
 public:
  // Raised after each change, or once when the outermost update bracket closes.
  using TNotifyEvent = std::function<void(TObject* Sender)>;

  // The number of lines, the line at Index, and the changes of single lines or of all; an index out
  // of range raises EInvalidOperation.
  virtual int Count() const = 0;
  virtual std::string Strings(int Index) const = 0;
  virtual void Put(int Index, const std::string& S) = 0;
  virtual void Insert(int Index, const std::string& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;

  // Appends a line (and returns its index), appends all of Other's lines, or finds the first line
  // equal to S (-1: none).
  int Add(const std::string& S);
  void AddStrings(const TStrings& Other);
  int IndexOf(const std::string& S) const;
  // Replaces the lines by those of Source (a TStrings), inside one update bracket.
  void Assign(const TPersistent& Source) override;

  // Every line followed by CR LF.
  virtual std::string Text() const;
  // Replaces the lines by the pieces of Value cut at CR LF, CR or LF.
  void SetText(const std::string& Value);

  // While an update bracket is open, OnChange is held back; closing it notifies once.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // Raised after the lines changed (see Changed).
  TNotifyEvent OnChange;

 protected:
  // Called after every change of content and when the outermost update bracket closes;
  // raises OnChange unless an update bracket is open.
  virtual void Changed();

 private:
  int FUpdateCount = 0;
};

// The lines kept in memory.
class DECORLABEL_PLATFORM_EXPORT TStringList : public TStrings {
 public:
  // The lines kept, as TStrings describes them.
  int Count() const override { return static_cast<int>(FLines.size()); }
  std::string Strings(int Index) const override;
  void Put(int Index, const std::string& S) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  // Built from the stored lines without copying each (a caption list is read at every change).
  std::string Text() const override;

 private:
  void CheckIndex(int Index, bool AllowEnd) const;
  std::vector<std::string> FLines;
};

}  // namespace decor::platform
