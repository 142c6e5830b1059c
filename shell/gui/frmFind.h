// The find dialog (Edit / Find, Ctrl+F) and the two find commands of the main
// window: Find asks for the search text and the NOP/TLE options, then runs
// Find next; Find next searches the active parser window's tree from the node
// after the selected one (FindInTree.h).
#pragma once

#include <QDialog>

#include "settings/vocabulary/TextVariables.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillmark {

class frmMainWindow;
struct RunState;

class frmFind : public QDialog {
    Q_OBJECT

public:
    // The load step: the captions in the program language.
    explicit frmFind(const TextVariables& texts, QWidget* parent = nullptr);

    // OK hides the dialog; Cancel empties the search text and hides it.
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblHint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QCheckBox* chkNOPOnly = nullptr;
    QCheckBox* chkTLEOnly = nullptr;
    QLineEdit* TxtSearchText = nullptr;

protected:
    void reject() override;
};

// Find: the dialog, modal, preset from the run state; its text (upper case)
// and options go back to the run state, Cancel included; then Find next when
// the search text is not empty.
void mnuEditFind_Click(frmMainWindow& main, RunState& run, const TextVariables& texts);
// Find next over the active parser window; with an empty search text Find
// instead. At the end of the tree the information box "No (more) items found!".
void mnuEditFindNext_Click(frmMainWindow& main, RunState& run, const TextVariables& texts);

}  // namespace quillmark
