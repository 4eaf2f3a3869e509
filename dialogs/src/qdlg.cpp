// The dialogs module: its start, its tables (filled from the module's resources when it
// starts, emptied when the program ends) and the status window.

#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>

#include "DialogResources.h"

namespace decor {

using platform::LoadStr;

std::array<std::string, 5> IconBitmapNames;
std::array<std::string, 5> IconCaptions;
std::array<std::array<std::string, 3>, 4> ButtonGlyphNames;
std::array<std::array<std::string, 3>, 4> ButtonCaptions;

platform::TForm* InfoForm = nullptr;

namespace {

const char* KindName(TDlgValue::TKind Kind) {
  switch (Kind) {
    case TDlgValue::dkEmpty: return "empty";
    case TDlgValue::dkInteger: return "32-bit integer";
    case TDlgValue::dkString: return "string";
    case TDlgValue::dkBoolean: return "boolean";
    case TDlgValue::dkOtherInteger: return "integer of another width";
    case TDlgValue::dkFloat: return "floating point";
    case TDlgValue::dkWideString: return "wide string";
  }
  return "unknown";
}

// The module's start fills the tables from its resources; its end empties them.
struct TModule {
  TModule() {
    RegisterDialogBitmaps();
    RegisterDialogStrings();
    IconBitmapNames = {"", "bmpI", "bmpQ", "bmpW", "bmpE"};
    IconCaptions = {"", LoadStr(sInformation), LoadStr(sQuestion), LoadStr(sWarning), LoadStr(sError)};
    ButtonGlyphNames = {{{"bmpOK", "", ""},
                         {"bmpOK", "bmpCancel", ""},
                         {"bmpOK", "bmpNo", ""},
                         {"bmpOK", "bmpNo", "bmpCancel"}}};
    const std::string Ok = LoadStr(sOk), Yes = LoadStr(sYes), No = LoadStr(sNo), Cancel = LoadStr(sCancel);
    ButtonCaptions = {{{Ok, "", ""}, {Ok, Cancel, ""}, {Yes, No, ""}, {Yes, No, Cancel}}};
  }
  ~TModule() {
    IconBitmapNames = {};
    IconCaptions = {};
    ButtonGlyphNames = {};
    ButtonCaptions = {};
  }
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;
};

}  // namespace

void EnsureDialogsStarted() {
  // Started by the first call; ended at program exit, after everything started later.
  static const TModule Module;
}

std::int32_t TDlgValue::AsInteger() const {
  if (Kind() != dkInteger)
    throw platform::EInvalidOperation(std::string("Dialog value is no 32-bit integer but a ") +
                                      KindName(Kind()));
  return std::get<std::int32_t>(FData);
}

const std::string& TDlgValue::AsString() const {
  if (Kind() != dkString)
    throw platform::EInvalidOperation(std::string("Dialog value is no string but a ") + KindName(Kind()));
  return std::get<std::string>(FData);
}

}  // namespace decor
