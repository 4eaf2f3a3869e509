#include "DialogResources.h"

#include <DecorLabel/platform/Resources.h>

namespace decor {

void RegisterDialogStrings() {
  static const struct {
    int Ident;
    const char* Text;
  } Strings[] = {
      {65316, "Error description:"},
      {65317, "Error in input parameters."},
      {65318, "Bad number format."},
      {65319, "Information"},
      {65320, "Question"},
      {65321, "Warning"},
      {65322, "Input"},
      {65323, "Error"},
      {65324, "&Ok"},
      {65325, "&Yes"},
      {65326, "&No"},
      {65327, "&Cancel"},
  };
  for (const auto& S : Strings) platform::RegisterString(S.Ident, S.Text);
}

}  // namespace decor
