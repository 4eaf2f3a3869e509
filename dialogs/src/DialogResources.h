#pragma once
// The dialogs module's resources: its bitmaps and its string table. The module registers
// them when it starts, before any dialog asks for them.

namespace decor {

// Registers the seven dialog bitmaps under their upper-case names ("BMPI", "BMPQ", "BMPW",
// "BMPE", "BMPOK", "BMPCANCEL", "BMPNO"). Defined in a source generated from the .bmp files.
void RegisterDialogBitmaps();

// Registers the dialog texts, string identifiers 65316 to 65327.
void RegisterDialogStrings();

}  // namespace decor
