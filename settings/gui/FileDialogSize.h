// The size of the file dialogs (Open, Save As, Extract): they start large
// enough to show the size and date columns, which are as wide as their texts,
// and keep the size the user gave them last, across processes.
#pragma once

class QFileDialog;

namespace quillmark {

// Runs the dialog modally at the remembered size (at first a size that shows
// the detail columns, never larger than the screen) and remembers its size
// when it closes. Returns what QDialog::exec returns.
int ExecFileDialog(QFileDialog& dialog);

}  // namespace quillmark
