// The about box: the program's name, version and date of last change, the
// maker's name, address and web addresses. Modeless; Enter and Esc close it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

#include "settings/vocabulary/TextVariables.h"

class QLabel;
class QPushButton;

namespace quillmark {

// The date line: txtLastChange, ": " and the date of last change, day.month.year
// in the German interface (2), month/day/year in the others.
std::string LastChangeLine(const TextVariables& texts, std::int16_t intLanguage);

class frmInformation : public QDialog {
    Q_OBJECT

public:
    // The load step, in the program language intLanguage (1 English, 2 German, 3 French).
    frmInformation(const TextVariables& texts, std::int16_t intLanguage, QWidget* parent = nullptr);

    // Opens the clicked link's address; nothing for an empty caption.
    void lblHomepage_Click(int Index);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblLastChange = nullptr;
    QLabel* lblCompany = nullptr;
    std::array<QLabel*, 3> lblAddress{};
    std::array<QLabel*, 3> lblMessage{};
    QLabel* lblInternet = nullptr;
    std::array<QLabel*, 2> lblHomepage{};
    QPushButton* btnOK = nullptr;

protected:
    // A left click on a link label is its Click.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// About: the about box, modeless (one per main window, made on first use).
void mnuHelpAbout_Click(QWidget& main, const TextVariables& texts, std::int16_t intLanguage);

}  // namespace quillmark
