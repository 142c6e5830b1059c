// The code page picker: a small modal dialog listing every registered code
// page, one row each ("037, EBCDIC, USA/Canada"), in registry order.
//
// The caller sets the captions (SetCaptions), preselects a code page (Init),
// shows the dialog modally and then reads lngThisCodepage(): the chosen number
// after OK, 0 after Cancel or Esc.
#pragma once

#include "codepages/clsCPConversions.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QListWidget;
class QPushButton;

namespace quillmark {

class frmCodepage : public QDialog {
    Q_OBJECT

public:
    explicit frmCodepage(QWidget* parent = nullptr);
    ~frmCodepage() override;

    // The window caption and the captions of OK and Cancel.
    void SetCaptions(const QString& strCaption, const QString& strOK, const QString& strCancel);

    // Fills the list with every registered code page and selects the row of
    // lngCP. A number that no row holds selects nothing; OK then stays
    // disabled until the user selects a row.
    void Init(int32_t lngCP);

    // The chosen code page once the dialog has closed: the selected row's
    // number after OK, 0 after Cancel.
    int32_t lngThisCodepage() const noexcept { return lngThisCodepage_; }

    // The number of the selected row, 0 when none is selected.
    int32_t SelectedCodepage() const;

    // Selects the row of a code page; false when no row holds it.
    bool SelectCodepage(int32_t lngCP);

    void btnOK_Click();
    void btnCancel_Click();

protected:
    // Esc: the same as Cancel.
    void reject() override;

private:
    void lstCodepage_SelectionChanged();

    QListWidget* lstCodepage = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    int32_t lngThisCodepage_ = 0;
    // Created the first time Init needs the code page registry.
    std::optional<clsCPConversions> objCPConversions;
};

}  // namespace quillmark
