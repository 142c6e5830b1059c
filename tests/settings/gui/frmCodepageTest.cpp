/*
 * Drives the code page picker through its real list and buttons, without opening it modally. Init
 * fills the list and preselects a number, a row or button is then operated, and lngThisCodepage
 * gives the outcome: the chosen number after OK, 0 after Cancel or Esc. Until the dialog is closed
 * it still holds the number given to Init. The expected list comes from clsCPConversions.
 */
#include "settings/gui/frmCodepage.h"

#include "codepages/clsCPConversions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quillmark {
namespace {

class frmCodepageTest : public ::testing::Test {
protected:
    // The picker has to stay the first member, because the pointers below are looked up in it as
    // they are initialized.
    frmCodepage picker;
    QListWidget* lstCodepage = picker.findChild<QListWidget*>("lstCodepage");
    QPushButton* btnOK = picker.findChild<QPushButton*>("btnOK");
    QPushButton* btnCancel = picker.findChild<QPushButton*>("btnCancel");

    void SetUp() override
    {
        // A renamed control ends the test here instead of crashing it at the first use.
        ASSERT_NE(lstCodepage, nullptr);
        ASSERT_NE(btnOK, nullptr);
        ASSERT_NE(btnCancel, nullptr);
    }

    // Finds a row by the number kept in its user data, not by its text. An unlisted number gives
    // -1, which setCurrentRow takes as no row.
    int RowOf(int32_t lngCP) const
    {
        for (int i = 0; i < lstCodepage->count(); ++i) {
            if (lstCodepage->item(i)->data(Qt::UserRole).toInt() == lngCP)
                return i;
        }
        return -1;
    }
};

TEST_F(frmCodepageTest, ListsEveryRegisteredCodepageInRegistryOrder)
{
    picker.Init(37);
    const clsCPConversions objCPConversions;
    const std::vector<int32_t> colNumbers = objCPConversions.AvailableCodepages();
    // The sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(colNumbers.size(), 81u);
    ASSERT_EQ(lstCodepage->count(), 81);
    for (int i = 0; i < lstCodepage->count(); ++i) {
        std::string strSymbol, strType, strLongName;
        objCPConversions.GetSpecificCPInfo(colNumbers[static_cast<std::size_t>(i)], strSymbol, strType, strLongName);
        EXPECT_EQ(lstCodepage->item(i)->data(Qt::UserRole).toInt(), colNumbers[static_cast<std::size_t>(i)]);
        EXPECT_EQ(lstCodepage->item(i)->text().toStdString(), strSymbol + ", " + strType + ", " + strLongName);
    }
    EXPECT_EQ(lstCodepage->item(0)->text(), "037, EBCDIC, USA/Canada");
    EXPECT_EQ(lstCodepage->currentRow(), 0);
    EXPECT_EQ(picker.SelectedCodepage(), 37);

    // A second Init starts with an empty list again.
    picker.Init(500);
    EXPECT_EQ(lstCodepage->count(), 81);
    EXPECT_EQ(picker.SelectedCodepage(), 500);
}

TEST_F(frmCodepageTest, OkReturnsTheSelectedCodepageAndCancelZero)
{
    picker.SetCaptions("Code page", "OK", "Abbrechen");
    EXPECT_EQ(picker.windowTitle(), "Code page");
    EXPECT_EQ(btnCancel->text(), "Abbrechen");

    // The preselected code page, also the Unicode entry, which has no table.
    picker.Init(1200);
    EXPECT_EQ(lstCodepage->currentRow(), RowOf(1200));
    btnOK->click();
    EXPECT_EQ(picker.lngThisCodepage(), 1200);
    EXPECT_EQ(picker.result(), QDialog::Accepted);

    // Another row chosen.
    picker.Init(37);
    lstCodepage->setCurrentRow(RowOf(273));
    btnOK->click();
    EXPECT_EQ(picker.lngThisCodepage(), 273);

    // Cancel and Esc give 0.
    picker.Init(37);
    lstCodepage->setCurrentRow(RowOf(273));
    btnCancel->click();
    // Row 273 is selected at this point, so 0 shows that Cancel drops the selection.
    EXPECT_EQ(picker.lngThisCodepage(), 0);
    EXPECT_EQ(picker.result(), QDialog::Rejected);

    picker.Init(37);
    // The key event goes straight to the dialog, so the test needs no visible or focused window.
    QKeyEvent keyEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&picker, &keyEscape);
    EXPECT_EQ(picker.lngThisCodepage(), 0);
}

TEST_F(frmCodepageTest, AnUnregisteredNumberSelectsNothingAndCannotBeConfirmed)
{
    picker.Init(999);
    EXPECT_EQ(lstCodepage->count(), 81);
    EXPECT_EQ(picker.SelectedCodepage(), 0);
    EXPECT_FALSE(btnOK->isEnabled());
    // A disabled button ignores click(), so the dialog stays as Init left it.
    btnOK->click();
    EXPECT_EQ(picker.lngThisCodepage(), 999);  // not closed, nothing chosen
    EXPECT_NE(picker.result(), QDialog::Accepted);

    // Choosing a listed row is enough to make OK available again.
    lstCodepage->setCurrentRow(RowOf(1140));
    EXPECT_TRUE(btnOK->isEnabled());
    btnOK->click();
    EXPECT_EQ(picker.lngThisCodepage(), 1140);
}

}  // namespace
}  // namespace quillmark
