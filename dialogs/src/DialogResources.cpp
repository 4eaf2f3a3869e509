/*
 * Puts the dialogs' texts into the platform's string table, one entry per identifier.
 */
#include "DialogResources.h"

#include <DecorLabel/platform/core/Resources.h>

namespace decor {

void RegisterDialogStrings() {
  // A new text needs a row here as well as its TDialogString identifier; without the row the loop
  // below never registers it.
  static const struct {
    TDialogString Ident;
    const char* Text;
  } Strings[] = {
      {sErrorDescription, "Error description:"},
      {sInputError, "Error in input parameters."},
      {sBadNumberFormat, "Bad number format."},
      {sInformation, "Information"},
      {sQuestion, "Question"},
      {sWarning, "Warning"},
      {sInput, "Input"},
      {sError, "Error"},
      {sOk, "&Ok"},
      {sYes, "&Yes"},
      {sNo, "&No"},
      {sCancel, "&Cancel"},
  };
  for (const auto& S : Strings) platform::RegisterString(S.Ident, S.Text);
}

}  // namespace decor
