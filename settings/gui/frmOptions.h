// The options dialog: the user sees and changes the option settings (languages,
// code pages, tree, resource directories, measurement and preview options).
//
// One instance lives for the whole process. Form_Load reads every option from
// the registry into the process settings, shows them and applies the program
// language; OK writes them (with the resource directories) and hides the
// dialog; Cancel shows the stored values again and hides it. The main window
// shows it modeless; the start-up shows it modally on the first run
// (IsFirstRun, ShowFirstRun).
//
// Applying a language (at load, at each click in the language list, at Cancel,
// and at OK when it stored another language) fills the interface text
// variables, sets the dialog's own captions and then emits LanguageApplied, to
// which the main window (menus, tool tips) and the messages window (its
// caption and columns, which follow the stored language) connect.
#pragma once

#include "settings/Settings.h"
#include "settings/vocabulary/TextTable.h"
#include "settings/vocabulary/TextVariables.h"

#include <QColor>
#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace quillmark {

class frmCodepage;

class frmOptions : public QDialog {
    Q_OBJECT

public:
    // The dialogs the options open. Each can be replaced (tests do); the
    // defaults show the real modal dialogs.
    struct Dialogs {
        // Shows the prepared code page picker modally (default: exec()).
        std::function<void(frmCodepage& picker)> ShowPicker;
        // The colour chosen, starting from clrStart; an invalid colour when cancelled.
        std::function<QColor(QWidget* parent, const QColor& clrStart)> ChooseColor;
        // The folder chosen; empty when cancelled.
        std::function<QString(QWidget* parent)> BrowseForFolder;
        // A Yes/No question; true for Yes.
        std::function<bool(QWidget* parent, const QString& strText, const QString& strTitle)> AskYesNo;
    };

    // objTextVariables are the process's text variables: applying a language fills
    // their interface texts, AnalysingTexts their analysis texts. settings are
    // the process's option settings, which the dialog reads and writes.
    explicit frmOptions(TextVariables& objTextVariables, Settings& settings = ProcessSettings(),
                        QWidget* parent = nullptr);
    ~frmOptions() override;

    // Reads every option from the registry into the settings, shows them in the
    // controls and applies the program language. Closing the dialog with its
    // close box loads it again, dropping what was not confirmed with OK.
    // Connect LanguageApplied first, so that the other windows receive the
    // program language of the start.
    void Form_Load();

    // Puts the settings into the controls and reloads the resource directory
    // list; re-selecting the stored language applies it again.
    void ShowSettings();

    // Sets the interface text variables and the dialog's captions to the
    // requested language, then emits LanguageApplied.
    void ApplyLanguage(int16_t intRequestedLanguage);

    // Fills the analysis text variables in intAnalysisLanguage (the labels that
    // always follow the program language take intLanguage).
    void AnalysingTexts(int16_t intAnalysisLanguage);

    // First run: true when the program key or one of "InitResourcePaths",
    // "Codepage" and "TechnicalEnglish" is missing or unreadable.
    static bool IsFirstRun();
    // Creates the program key and shows the dialog modally with Cancel
    // disabled (Esc does nothing then); Cancel is enabled again afterwards.
    // True when the user confirmed with OK.
    bool ShowFirstRun();

    // The tick of "Show hex viewer" as the dialog shows it (0 or 1).
    int16_t chkHexViewerValue() const;

    // Event handlers of the controls.
    void lstLanguage_Click();
    void cmdCodepage_Click();
    void cmdCodepageNOP_Click();
    void cmdCodepageTLE_Click();
    void btnFolderColor_Click();
    void cmdResourcesAdd_Click();
    void cmdResourcesRemove_Click();
    void btnOK_Click();
    void btnCancel_Click();

    // Replaces the dialogs that are set in dlgDialogs; the others stay.
    void SetDialogs(Dialogs dlgDialogs);
    // The program's own resources folder, the first-use entry of the resource list.
    void SetProgramResourcesFolder(std::filesystem::path pthFolder);

    // The dialog's working state: the folder colour being edited and the
    // resource directories in list order.
    int32_t lngDialogFolderColor() const noexcept { return lngDialogFolderColor_; }
    const std::vector<std::string>& colResourcePaths() const noexcept { return colResourcePaths_; }

signals:
    // A language has been applied: the interface texts and menus show
    // intRequestedLanguage; intLanguage is the stored program language, which
    // the messages window's captions follow.
    void LanguageApplied(int16_t intRequestedLanguage, int16_t intLanguage);

protected:
    // Esc: Cancel, unless Cancel is disabled.
    void reject() override;
    // The close box unloads the dialog: it is loaded again at once from the registry.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SetCaption(const InterfaceCaption& caption, const QString& strText);
    // The check boxes with the option each one shows.
    std::vector<std::pair<QCheckBox*, std::variant<int16_t*, int32_t*>>> CheckBoxes();
    void ChooseCodepage(QPushButton& cmdButton, int32_t& lngCodepage);
    void LoadResourceList();

    TextVariables& objTextVariables_;
    Settings& settings_;
    Dialogs dlgDialogs_;
    std::filesystem::path pthProgramResources_;

    int32_t lngDialogFolderColor_ = 0;
    std::vector<std::string> colResourcePaths_;

    QTabWidget* TabOptions = nullptr;
    QGroupBox* fraLanguage = nullptr;
    QListWidget* lstLanguage = nullptr;
    QGroupBox* fraLangOptions = nullptr;
    QCheckBox* chkTechnicalEnglish = nullptr;
    QGroupBox* fraCodepage = nullptr;
    QLabel* lblCodepageText = nullptr;
    QPushButton* cmdCodepage = nullptr;
    QLabel* lblCodepageNOP = nullptr;
    QPushButton* cmdCodepageNOP = nullptr;
    QLabel* lblCodepageTLE = nullptr;
    QPushButton* cmdCodepageTLE = nullptr;
    QCheckBox* chkCPAutoDetect = nullptr;
    QLabel* lblCodepage = nullptr;
    QGroupBox* fraTreeOptions = nullptr;
    QCheckBox* chkShowNOP = nullptr;
    QCheckBox* chkShowBESF = nullptr;
    QCheckBox* chkShowIISF = nullptr;
    QGroupBox* fraTreeFolders = nullptr;
    QCheckBox* chkFolderBold = nullptr;
    QCheckBox* chkFolderColored = nullptr;
    QPushButton* btnFolderColor = nullptr;
    QGroupBox* fraResources = nullptr;
    QListWidget* lstResources = nullptr;
    QPushButton* cmdResourcesAdd = nullptr;
    QPushButton* cmdResourcesRemove = nullptr;
    QGroupBox* fraAdvanced = nullptr;
    QLabel* lblDefMeasure = nullptr;
    QComboBox* cboDefMeasure = nullptr;
    QLabel* lblDefNormalLineWidth = nullptr;
    QComboBox* cboDefNormalLineWidth = nullptr;
    QGroupBox* fraPreview = nullptr;
    QCheckBox* chkUsePreview = nullptr;
    QCheckBox* chkUseAutoRotation = nullptr;
    QCheckBox* chkHexViewer = nullptr;
    QCheckBox* chkMessageWindow = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace quillmark
