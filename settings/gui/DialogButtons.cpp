/*
 * Builds the button row without connecting a click, so the caller wires both buttons itself
 * through the two pointers it gets back; the leading stretch takes the spare width.
 */
#include "settings/gui/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace quillmark {

QHBoxLayout* MakeOkCancelRow(QWidget* dialog, QPushButton*& btnOK, QPushButton*& btnCancel)
{
    btnOK = new QPushButton("OK", dialog);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", dialog);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setAutoDefault(false);
    auto* layButtons = new QHBoxLayout;
    layButtons->addStretch();
    layButtons->addWidget(btnOK);
    layButtons->addWidget(btnCancel);
    return layButtons;
}

}  // namespace quillmark
