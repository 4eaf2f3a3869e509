#pragma once
// The dialogs module's resources: its bitmaps and its string table. The module registers
// them when it starts, before any dialog asks for them.

namespace decor {

// The identifiers of the dialog texts in the string table.
enum TDialogString : int {
  sErrorDescription = 65316,  // "Error description:"
  sInputError = 65317,        // "Error in input parameters."
  sBadNumberFormat = 65318,   // "Bad number format."
  sInformation = 65319,       // "Information"
  sQuestion = 65320,          // "Question"
  sWarning = 65321,           // "Warning"
  sInput = 65322,             // "Input"
  sError = 65323,             // "Error"
  sOk = 65324,                // "&Ok"
  sYes = 65325,               // "&Yes"
  sNo = 65326,                // "&No"
  sCancel = 65327,            // "&Cancel"
};

// Registers the seven dialog bitmaps under their upper-case names ("BMPI", "BMPQ", "BMPW",
// "BMPE", "BMPOK", "BMPCANCEL", "BMPNO"). Defined in a source generated from the .bmp files.
void RegisterDialogBitmaps();

// Registers the dialog texts under their TDialogString identifiers.
void RegisterDialogStrings();

}  // namespace decor
