// The dialogs module: its tables, filled from the module's resources when the program starts
// and emptied when it ends, and the status window.

#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/Exception.h>
#include <DecorLabel/platform/Resources.h>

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

// Lives for the whole program: its construction is the module's start, its destruction the
// module's end. Every dialog function refers to the tables or the status window of this file,
// directly or through ShowDlg, so a program that calls one links this object and its start.
struct TModule {
  TModule() {
    RegisterDialogBitmaps();
    RegisterDialogStrings();
    IconBitmapNames = {"", "bmpI", "bmpQ", "bmpW", "bmpE"};
    IconCaptions = {"", LoadStr(65319), LoadStr(65320), LoadStr(65321), LoadStr(65323)};
    ButtonGlyphNames = {{{"bmpOK", "", ""},
                         {"bmpOK", "bmpCancel", ""},
                         {"bmpOK", "bmpNo", ""},
                         {"bmpOK", "bmpNo", "bmpCancel"}}};
    const std::string Ok = LoadStr(65324), Yes = LoadStr(65325), No = LoadStr(65326),
                      Cancel = LoadStr(65327);
    ButtonCaptions = {{{Ok, "", ""}, {Ok, Cancel, ""}, {Yes, No, ""}, {Yes, No, Cancel}}};
  }
  ~TModule() {
    IconBitmapNames = {};
    IconCaptions = {};
    ButtonGlyphNames = {};
    ButtonCaptions = {};
  }
} Module;

}  // namespace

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
