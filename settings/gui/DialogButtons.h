// The OK and Cancel row of the settings dialogs.
#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace quillmark {

// Creates "OK" (the default button, Enter) and "Cancel" as children of the
// dialog, named btnOK and btnCancel, in a row aligned to the right; the caller
// adds the row below the dialog's content.
QHBoxLayout* MakeOkCancelRow(QWidget* dialog, QPushButton*& btnOK, QPushButton*& btnCancel);

}  // namespace quillmark
