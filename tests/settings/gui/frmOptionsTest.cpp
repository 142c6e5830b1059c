/*
 * Tests the options dialog from loading to storing, with a registry, profiles and program folder
 * of its own. Form_Load copies the stored values into Settings, the controls and the caption
 * texts; clicks then change the controls, and OK writes the values back while Cancel or closing
 * drops them. A code page picked from the list and a clicked language take effect before OK, so
 * their way back is checked separately. The picker, colour, folder and question dialogs are
 * replaced by functions that answer from members of the fixture, which a test sets before it
 * clicks.
 */
#include "settings/gui/frmOptions.h"

#include "settings/ResourceDirectories.h"
#include "settings/clsSillyFunctions.h"
#include "settings/gui/frmCodepage.h"
#include "tests/settings/SettingsTestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <map>
#include <optional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& strText, std::ostream* os)
{
    *os << '"' << strText.toStdString() << '"';
}

namespace quillmark {
namespace {

using testing::SettingsTestEnvironment;

// The dialog over a test's own registry, profiles and program folder, with the
// modal dialogs it opens replaced by scripted answers.
class frmOptionsTest : public SettingsTestEnvironment {
protected:
    // Settings and texts are declared before the dialog, which works on both of them; members are
    // destroyed in reverse order, so the dialog goes first.
    Settings settings;
    TextVariables objTextVariables;
    // Left empty at first, because the dialog is built only after SetUp has prepared the profile
    // folder and the registry key.
    std::optional<frmOptions> options;

    std::filesystem::path pthProgramResources = dirTemp / "program" / "resources";
    std::filesystem::path pthProfiles;

    // Scripted answers of the modal dialogs and what they were shown.
    std::function<void(frmCodepage&)> fnPicker = [](frmCodepage&) { ADD_FAILURE() << "unexpected picker"; };
    // An invalid colour, as here by default, stands for a cancelled colour dialog.
    QColor clrAnswer;
    // The colour the dialog was opened with; it stays empty while no colour dialog was asked for.
    std::optional<QColor> clrShown;
    // The empty text stands for a cancelled folder browser.
    QString strFolderAnswer;
    bool bolYes = true;
    std::vector<std::pair<QString, QString>> colQuestions;

    void SetUp() override
    {
        // This call also creates the folder, so profiles can be written into it at once.
        pthProfiles = clsSillyFunctions::GetAllUsersAppDir();
        // Store writes values only, and these fail without their key.
        ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
        options.emplace(objTextVariables, settings);
        options->SetProgramResourcesFolder(pthProgramResources);
        frmOptions::Dialogs dlgDialogs;
        // The functions read the members at the moment of the click, so a test may change an
        // answer between two clicks.
        dlgDialogs.ShowPicker = [this](frmCodepage& picker) { fnPicker(picker); };
        dlgDialogs.ChooseColor = [this](QWidget*, const QColor& clrStart) {
            clrShown = clrStart;
            return clrAnswer;
        };
        dlgDialogs.BrowseForFolder = [this](QWidget*) { return strFolderAnswer; };
        dlgDialogs.AskYesNo = [this](QWidget*, const QString& strText, const QString& strTitle) {
            colQuestions.emplace_back(strText, strTitle);
            return bolYes;
        };
        // Replacing the dialogs comes before a test can click anything; a real modal dialog would
        // wait for a user.
        options->SetDialogs(std::move(dlgDialogs));
    }

    // Returns a reference, so a missing control has to throw. The exception names the control and
    // fails the test instead of dereferencing a null pointer.
    template <typename T>
    T& Control(const char* strName)
    {
        T* ctlControl = options->findChild<T*>(strName);
        if (ctlControl == nullptr)
            throw std::runtime_error(std::string("no control ") + strName);
        return *ctlControl;
    }
    QCheckBox& Check(const char* strName) { return Control<QCheckBox>(strName); }
    QPushButton& Button(const char* strName) { return Control<QPushButton>(strName); }

    // Rows count from 0 and languages from 1: row 1 is German, language 2.
    void SelectLanguage(int intRow) { Control<QListWidget>("lstLanguage").setCurrentRow(intRow); }

    static void Store(const std::map<std::string, int32_t>& colValues)
    {
        // A failed assertion leaves only this function; the calling test goes on.
        for (const auto& [strName, lngValue] : colValues)
            ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, strName, lngValue), 0) << strName;
    }
    // Collects the names and numbers stored under the program key, so a comparison notices values
    // that are missing and values that should not be there.
    static std::map<std::string, int32_t> StoredValues()
    {
        std::map<std::string, int32_t> colValues;
        std::string strNames;
        clsSillyFunctions::GetValueList(strProgramKey, strNames);
        // The names come as one text divided by backslashes. With "Codepage\Language\" field 1 is
        // "Codepage", field 2 is "Language" and field 3 is empty, which ends the loop.
        for (int16_t i = 1; !clsSillyFunctions::Extract(strNames, "\\", i).empty(); ++i) {
            const std::string strName = clsSillyFunctions::Extract(strNames, "\\", i);
            // A value that cannot be read as a number appears as -1 in the result.
            int32_t lngValue = -1;
            clsSillyFunctions::GetRegistryValue(strProgramKey, strName, lngValue, -1);
            colValues[strName] = lngValue;
        }
        return colValues;
    }
    std::string RegistryFile() const { return ReadText(dirTemp / "config" / "quillmark.reg"); }

    QStringList ResourceLines()
    {
        QStringList colLines;
        auto& lstResources = Control<QListWidget>("lstResources");
        for (int i = 0; i < lstResources.count(); ++i)
            colLines << lstResources.item(i)->text();
        return colLines;
    }

    // Selects the row of a code page in the picker and confirms it.
    static std::function<void(frmCodepage&)> Choose(int32_t lngCP)
    {
        // The number is captured by value because the function is called later, at the click, when
        // the argument of Choose is gone.
        return [lngCP](frmCodepage& picker) {
            // An unlisted code page fails here and returns before OK is clicked.
            ASSERT_TRUE(picker.SelectCodepage(lngCP));
            picker.findChild<QPushButton*>("btnOK")->click();
        };
    }
};

const std::string strLongFolder = "/srv/afp/resources/customer-001/fonts/outline";  // 45 characters

TEST_F(frmOptionsTest, ShowsTheStoredSettings)
{
    // The values differ from the defaults where possible, so a control that was not filled from
    // the registry shows up.
    Store({{"Codepage", 500}, {"CodepageNOP", 273}, {"CodepageTLE", 1200}, {"Language", 2},
           {"TechnicalEnglish", 1}, {"ShowNOP", 0}, {"ShowBESF", 1}, {"ShowIISF", 0}, {"FolderBold", 0},
           {"FolderColored", 0}, {"FolderColor", 0x123456}, {"DefaultMeasurement", 3}, {"NormalLineWidth", 0},
           {"CodePageAutoDetect", 0}, {"UsePreviewWindow", 0}, {"HexViewer", 0}, {"MessageWindow", 1},
           {"UseAutoRotation", 0}, {"InitResourcePaths", 1}});
    const std::string strLong = "/opt/afp/a-rather-long-folder-name/for/the/fonts";  // 48 characters
    ASSERT_TRUE(WriteResourcePaths({"/afp/overlays", strLong}, pthProfiles));

    options->Form_Load();

    EXPECT_EQ(settings.lngCodepage, 500);
    // What is stored is the row of the combo box, not the width: 0 stands for 1/100 inch and gives
    // 0.01.
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 0.01f);
    EXPECT_EQ(Button("cmdCodepage").text(), "500");
    EXPECT_EQ(Button("cmdCodepageNOP").text(), "273");
    EXPECT_EQ(Button("cmdCodepageTLE").text(), "1200");
    // Language 2 selects the second row.
    EXPECT_EQ(Control<QListWidget>("lstLanguage").currentItem()->text(), "Deutsch");
    const std::map<std::string, bool> colTicks{
        {"chkTechnicalEnglish", true}, {"chkShowNOP", false},     {"chkShowBESF", true},
        {"chkShowIISF", false},        {"chkFolderBold", false},  {"chkFolderColored", false},
        {"chkCPAutoDetect", false},    {"chkUsePreview", false},  {"chkHexViewer", false},
        {"chkMessageWindow", true},    {"chkUseAutoRotation", false}};
    for (const auto& [strName, bolTicked] : colTicks)
        EXPECT_EQ(Check(strName.c_str()).isChecked(), bolTicked) << strName;
    EXPECT_EQ(options->chkHexViewerValue(), 0);
    EXPECT_EQ(options->lngDialogFolderColor(), 0x123456);
    EXPECT_EQ(Control<QComboBox>("cboDefMeasure").currentText(), "points");
    EXPECT_EQ(Control<QComboBox>("cboDefNormalLineWidth").currentText(), "1/100\"");

    // The list from the profile, long folders shortened to 10 + "..." + 30 characters.
    EXPECT_EQ(ResourceLines(), (QStringList{"/afp/overlays", "/opt/afp/a...long-folder-name/for/the/fonts"}));
    EXPECT_TRUE(Button("cmdResourcesRemove").isEnabled());

    // The captions are German, except the code page frame.
    EXPECT_EQ(options->windowTitle(), "Optionen");
    auto& TabOptions = Control<QTabWidget>("TabOptions");
    QStringList colTabs;
    for (int i = 0; i < TabOptions.count(); ++i)
        colTabs << TabOptions.tabText(i);
    EXPECT_EQ(colTabs, (QStringList{"Sprache", "Codepage", "Baum", "Ressourcen", "Erweitert"}));
    // These captions come from the German texts that Form_Load applied because of the stored
    // language.
    EXPECT_EQ(Check("chkShowNOP").text(), "NOP- and TLE-Inhalte anzeigen");
    EXPECT_EQ(Control<QLabel>("lblCodepageTLE").text(), "Codepage für TLE-SF's");
    EXPECT_EQ(Control<QGroupBox>("fraAdvanced").title(), "&Maßeinheiten");
    EXPECT_EQ(Button("btnCancel").text(), "Abbrechen");
    EXPECT_EQ(Control<QGroupBox>("fraCodepage").title(), "Code page");
    EXPECT_EQ(objTextVariables[TextVariable::txtCancel], "Abbrechen");
    // The tick box is usable in German; with English as the language it is disabled.
    EXPECT_TRUE(Check("chkTechnicalEnglish").isEnabled());
}

TEST_F(frmOptionsTest, FirstUseShowsTheDefaultsAndTheProgramsResourcesFolder)
{
    // The key exists but holds no values, so everything shown below is a default.
    options->Form_Load();

    EXPECT_EQ(Button("cmdCodepage").text(), "37");
    EXPECT_EQ(Button("cmdCodepageTLE").text(), "37");
    EXPECT_EQ(Control<QListWidget>("lstLanguage").currentItem()->text(), "English");
    EXPECT_FALSE(Check("chkTechnicalEnglish").isChecked());
    EXPECT_FALSE(Check("chkTechnicalEnglish").isEnabled());
    EXPECT_FALSE(Control<QGroupBox>("fraLangOptions").isEnabled());
    EXPECT_TRUE(Check("chkShowNOP").isChecked());
    EXPECT_TRUE(Check("chkUseAutoRotation").isChecked());
    // The blue part is in the highest byte and the red part in the lowest, so this is red 0x80,
    // green 0x80, blue 0xFF.
    EXPECT_EQ(options->lngDialogFolderColor(), 0xFF8080);
    EXPECT_EQ(Control<QComboBox>("cboDefMeasure").currentText(), "inch");
    EXPECT_EQ(Control<QComboBox>("cboDefNormalLineWidth").currentText(), "1/120\"");
    // InitResourcePaths is not stored yet, so the list begins with the program's own folder, which
    // is created as well. Tests that store 1 get the list of the profile instead, even if that is
    // empty.
    EXPECT_EQ(options->colResourcePaths(), std::vector<std::string>{pthProgramResources.string()});
    EXPECT_TRUE(std::filesystem::is_directory(pthProgramResources));
    EXPECT_EQ(options->windowTitle(), "Options");
    EXPECT_EQ(Control<QLabel>("lblCodepageText").text(), "&Default code page");
    EXPECT_EQ(Control<QTabWidget>("TabOptions").tabText(3), "Resources");
}

TEST_F(frmOptionsTest, ConfirmingWritesEverySettingAndTheResourceDirectories)
{
    Store({{"InitResourcePaths", 1}});
    ASSERT_TRUE(WriteResourcePaths({"/afp/fonts"}, pthProfiles));
    options->Form_Load();

    // The answer has to be in place before the click, because the picker is asked for during it.
    fnPicker = Choose(500);
    Button("cmdCodepage").click();
    fnPicker = Choose(273);
    Button("cmdCodepageTLE").click();
    SelectLanguage(2);
    // Flips the boxes from whatever Form_Load showed, so the stored numbers below are the opposite
    // of the defaults. The boxes not named here, such as chkShowBESF, must keep their 1.
    for (const char* strName : {"chkTechnicalEnglish", "chkShowNOP", "chkShowIISF", "chkFolderBold", "chkCPAutoDetect",
                                "chkHexViewer", "chkUseAutoRotation"})
        Check(strName).setChecked(!Check(strName).isChecked());
    // Unticked on purpose: choosing a new colour ticks the box again, which is why FolderColored
    // is expected as 1.
    Check("chkFolderColored").setChecked(false);
    // Red 0x12, green 0x34 and blue 0x56 are stored as 0x563412, with red in the lowest byte.
    clrAnswer = QColor(0x12, 0x34, 0x56);
    Button("btnFolderColor").click();
    Control<QComboBox>("cboDefMeasure").setCurrentIndex(6);
    Control<QComboBox>("cboDefNormalLineWidth").setCurrentIndex(0);
    strFolderAnswer = QString::fromStdString(strLongFolder);
    Button("cmdResourcesAdd").click();

    options->show();
    // The dialog was shown first so that the check after this click can see it disappear.
    Button("btnOK").click();
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(options->result(), QDialog::Accepted);

    // CodepageNOP stays 37: it does not follow when only the default code page is changed to 500.
    const std::map<std::string, int32_t> colExpected{
        {"Codepage", 500},        {"CodepageNOP", 37},         {"CodepageTLE", 273},
        {"Language", 3},          {"TechnicalEnglish", 1},     {"ShowNOP", 0},
        {"ShowBESF", 1},          {"ShowIISF", 0},             {"FolderBold", 0},
        {"FolderColored", 1},     {"FolderColor", 0x563412},   {"DefaultMeasurement", 6},
        {"NormalLineWidth", 0},   {"InitResourcePaths", 1},    {"CodePageAutoDetect", 0},
        {"UsePreviewWindow", 1},  {"HexViewer", 0},            {"MessageWindow", 1},
        {"UseAutoRotation", 0}};
    // The whole map is compared, so an extra name fails just like a wrong number.
    EXPECT_EQ(StoredValues(), colExpected);
    EXPECT_EQ(settings.intLanguage, 3);
    EXPECT_EQ(settings.lngFolderColor, 0x563412);
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 0.01f);
    const std::vector<std::string> colDirectories{"/afp/fonts", strLongFolder};
    EXPECT_EQ(ReadResourcePaths(pthProfiles), colDirectories);
    // The new folder has to reach this second profile too, not just the one that ReadResourcePaths
    // reads.
    EXPECT_NE(ReadText(pthProfiles / "vepdf.pro").find(strLongFolder), std::string::npos);

    // Loading again shows what was stored.
    Settings settingsAgain;
    TextVariables objTextsAgain;
    frmOptions optionsAgain(objTextsAgain, settingsAgain);
    optionsAgain.Form_Load();
    EXPECT_EQ(settingsAgain.lngCodepageTLE, 273);
    EXPECT_EQ(optionsAgain.colResourcePaths(), colDirectories);
    EXPECT_EQ(optionsAgain.windowTitle(), "Options");  // French
}

TEST_F(frmOptionsTest, CancellingWritesNothingAndShowsTheStoredStateAgain)
{
    Store({{"InitResourcePaths", 1}, {"Codepage", 273}, {"ShowNOP", 1}});
    ASSERT_TRUE(WriteResourcePaths({"/afp/fonts", "/afp/overlays"}, pthProfiles));
    options->Form_Load();
    // Both copies are taken after Form_Load, so anything that loading itself writes does not count
    // as a change made by Cancel.
    const std::string strRegistry = RegistryFile();
    const std::string strProfile = ReadText(pthProfiles / "veafp.pro");
    std::vector<std::pair<int16_t, int16_t>> colApplied;
    // Connected after Form_Load, so the list holds only what the click and Cancel send.
    QObject::connect(&*options, &frmOptions::LanguageApplied,
                     [&](int16_t intRequested, int16_t intStored) { colApplied.emplace_back(intRequested, intStored); });

    fnPicker = Choose(500);
    Button("cmdCodepage").click();
    SelectLanguage(1);
    Check("chkShowNOP").setChecked(false);
    Control<QComboBox>("cboDefNormalLineWidth").setCurrentIndex(0);
    clrAnswer = QColor(1, 2, 3);
    Button("btnFolderColor").click();
    strFolderAnswer = "/new/folder";
    Button("cmdResourcesAdd").click();
    Control<QListWidget>("lstResources").setCurrentRow(0);
    // bolYes is still true, so the question is answered with Yes and the entry goes.
    Button("cmdResourcesRemove").click();
    // Asserted first, because otherwise the restored list below would prove nothing.
    ASSERT_EQ(ResourceLines(), (QStringList{"/afp/overlays", "/new/folder"}));

    options->show();
    Button("btnCancel").click();
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(options->result(), QDialog::Rejected);

    // Comparing the whole text of the store also catches values the test does not name.
    EXPECT_EQ(RegistryFile(), strRegistry);
    EXPECT_EQ(ReadText(pthProfiles / "veafp.pro"), strProfile);
    EXPECT_FALSE(std::filesystem::exists(pthProfiles / "veafp.pro.bak"));
    // The controls show the stored state again, in the stored language.
    EXPECT_TRUE(Check("chkShowNOP").isChecked());
    EXPECT_EQ(settings.intShowNOP, 1);
    // Row 1 is the default width of 1/120 inch; row 0 had been chosen.
    EXPECT_EQ(Control<QComboBox>("cboDefNormalLineWidth").currentIndex(), 1);
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 1.0f / 120.0f);
    EXPECT_EQ(options->lngDialogFolderColor(), 0xFF8080);
    EXPECT_EQ(ResourceLines(), (QStringList{"/afp/fonts", "/afp/overlays"}));
    EXPECT_EQ(Control<QListWidget>("lstLanguage").currentItem()->text(), "English");
    EXPECT_EQ(options->windowTitle(), "Options");
    // The click asked for German while English was stored, giving 2 and 1. Cancel applies the
    // stored language again, giving 1 and 1.
    EXPECT_EQ(colApplied, (std::vector<std::pair<int16_t, int16_t>>{{2, 1}, {1, 1}}));
    // A code page chosen in the picker counts for the running process; only OK stores it.
    EXPECT_EQ(settings.lngCodepage, 500);
    EXPECT_EQ(Button("cmdCodepage").text(), "500");
    // The registry is read directly, as the running settings already hold 500.
    int32_t lngStored = 0;
    clsSillyFunctions::GetRegistryValue(strProgramKey, "Codepage", lngStored, 0);
    EXPECT_EQ(lngStored, 273);

    // Esc is Cancel.
    options->show();
    Check("chkShowNOP").setChecked(false);
    QKeyEvent keyEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&*options, &keyEscape);
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(Check("chkShowNOP").isChecked());
    EXPECT_EQ(RegistryFile(), strRegistry);
}

// A stand-in for the main window: it sets its menu titles from the vocabulary
// when the options apply a language.
TEST_F(frmOptionsTest, ALanguageClickAppliesToTheMainWindowAtOnce)
{
    QMenu mnuFile;
    std::vector<std::pair<int16_t, int16_t>> colApplied;
    // Connected before Form_Load, because loading applies the stored language as well and sets the
    // first menu title checked below.
    QObject::connect(&*options, &frmOptions::LanguageApplied, [&](int16_t intRequested, int16_t intStored) {
        colApplied.emplace_back(intRequested, intStored);
        // Both language numbers are passed on, since the wording of a caption is chosen from the
        // requested and the stored language.
        for (const InterfaceCaption& caption : InterfaceCaptions()) {
            if (caption.strKey == "mnuFile")
                mnuFile.setTitle(QString::fromUtf8(std::string(InterfaceCaptionText(caption, intRequested, intStored)).c_str()));
        }
    });
    options->Form_Load();
    EXPECT_EQ(mnuFile.title(), "&File");
    // The box is disabled while the language is English, but a program can still tick it. The tick
    // has to survive the language changes that follow.
    Check("chkTechnicalEnglish").setChecked(true);

    SelectLanguage(1);
    EXPECT_EQ(mnuFile.title(), "&Datei");
    // German is requested while English is still the stored language; clicking a row stores
    // nothing.
    EXPECT_EQ(colApplied.back(), (std::pair<int16_t, int16_t>{2, 1}));
    EXPECT_EQ(objTextVariables[TextVariable::txtSelectAFPFile], "Wählen Sie eine AFP-Datei ...");
    EXPECT_EQ(options->windowTitle(), "Optionen");
    EXPECT_TRUE(Check("chkTechnicalEnglish").isEnabled());

    SelectLanguage(2);
    EXPECT_EQ(mnuFile.title(), "&Fichier");
    EXPECT_EQ(Button("btnCancel").text(), "Annuler");

    // English disables "Analysis in english" and its frame but keeps the tick.
    SelectLanguage(0);
    EXPECT_EQ(mnuFile.title(), "&File");
    EXPECT_FALSE(Check("chkTechnicalEnglish").isEnabled());
    EXPECT_FALSE(Control<QGroupBox>("fraLangOptions").isEnabled());
    EXPECT_TRUE(Check("chkTechnicalEnglish").isChecked());

    // After OK the stored language is the new one.
    SelectLanguage(1);
    // OK stores German, so the next click on English reports 1 as requested and 2 as stored.
    Button("btnOK").click();
    SelectLanguage(0);
    EXPECT_EQ(colApplied.back(), (std::pair<int16_t, int16_t>{1, 2}));
}

TEST_F(frmOptionsTest, AnalysisTextsFollowTheAnalysisLanguage)
{
    Store({{"Language", 2}});
    options->Form_Load();
    // Only the texts used by the analysis change to English. The font name and the Cancel text
    // keep the German of the program language.
    options->AnalysingTexts(LanguageEnglish);
    EXPECT_EQ(objTextVariables[TextVariable::txtLength], "Length");
    EXPECT_EQ(objTextVariables[TextVariable::txtFontName], "Schriftartname");
    EXPECT_EQ(objTextVariables[TextVariable::txtCancel], "Abbrechen");
}

TEST_F(frmOptionsTest, CodepageButtonsOpenThePickerAndTakeItsChoiceAtOnce)
{
    // CodepageTLE is left out on purpose: when it is missing it takes the stored default code
    // page, here 500.
    Store({{"Codepage", 500}, {"CodepageNOP", 273}, {"Language", 2}});
    options->Form_Load();

    int intShown = 0;
    fnPicker = [&](frmCodepage& picker) {
        // The counter proves that the checks in this function ran at all; without it a picker that
        // never opened would go unnoticed.
        ++intShown;
        EXPECT_EQ(picker.windowTitle(), "Code page");
        EXPECT_EQ(picker.findChild<QPushButton*>("btnOK")->text(), "OK");
        EXPECT_EQ(picker.findChild<QPushButton*>("btnCancel")->text(), "Abbrechen");
        EXPECT_EQ(picker.SelectedCodepage(), 273);
        EXPECT_EQ(picker.findChild<QListWidget*>("lstCodepage")->count(), 81);
        // Another row is selected and then cancelled, so a dialog that took the selection instead
        // of the result would end up with 1140.
        picker.SelectCodepage(1140);
        picker.findChild<QPushButton*>("btnCancel")->click();
    };
    Button("cmdCodepageNOP").click();
    EXPECT_EQ(intShown, 1);
    EXPECT_EQ(settings.lngCodepageNOP, 273);
    EXPECT_EQ(Button("cmdCodepageNOP").text(), "273");

    fnPicker = Choose(1140);
    Button("cmdCodepageNOP").click();
    EXPECT_EQ(settings.lngCodepageNOP, 1140);
    EXPECT_EQ(Button("cmdCodepageNOP").text(), "1140");
    // Each of the three buttons changes its own setting only: after 1140 was chosen for NOP the
    // other two still hold 500.
    EXPECT_EQ(settings.lngCodepage, 500);
    EXPECT_EQ(settings.lngCodepageTLE, 500);

    fnPicker = Choose(1200);
    Button("cmdCodepageTLE").click();
    EXPECT_EQ(settings.lngCodepageTLE, 1200);
    EXPECT_EQ(settings.lngCodepageNOP, 1140);
}

TEST_F(frmOptionsTest, FolderColourTicksColouredOnlyForANewColour)
{
    options->Form_Load();
    // The box is ticked by default, so it is cleared to make an unwanted tick visible.
    Check("chkFolderColored").setChecked(false);

    // The same colour again, or a cancelled dialog, changes nothing.
    for (const QColor& clrReturned : {QColor(0x80, 0x80, 0xFF), QColor()}) {
        // The first answer is the current colour 0xFF8080 written as red, green and blue; the
        // second is invalid, as after a cancel.
        clrAnswer = clrReturned;
        Button("btnFolderColor").click();
        // The dialog opens with the colour in use, so confirming it unchanged gives the same
        // colour back.
        EXPECT_EQ(*clrShown, QColor(0x80, 0x80, 0xFF));
        EXPECT_FALSE(Check("chkFolderColored").isChecked());
        EXPECT_EQ(options->lngDialogFolderColor(), 0xFF8080);
    }
    clrAnswer = QColor(0xFF, 0x00, 0x10);
    Button("btnFolderColor").click();
    EXPECT_TRUE(Check("chkFolderColored").isChecked());
    // Red 0xFF goes to the lowest byte and blue 0x10 to the highest, which gives 0x1000FF.
    EXPECT_EQ(options->lngDialogFolderColor(), 0x1000FF);
    EXPECT_EQ(settings.lngFolderColor, 0xFF8080);  // until OK
}

TEST_F(frmOptionsTest, AddingAndRemovingResourceDirectories)
{
    // InitResourcePaths is 1 and no profile was written, so the list starts empty and Remove has
    // nothing to work on.
    Store({{"InitResourcePaths", 1}, {"Language", 2}});
    options->Form_Load();
    EXPECT_TRUE(ResourceLines().isEmpty());
    EXPECT_FALSE(Button("cmdResourcesRemove").isEnabled());

    // A cancelled folder browser adds nothing.
    strFolderAnswer.clear();
    Button("cmdResourcesAdd").click();
    EXPECT_TRUE(options->colResourcePaths().empty());
    // Nor does a folder that no profile line can hold.
    strFolderAnswer = "/afp/\"quoted\"";
    // The folder contains quotation marks; it is left out of the list as well as of the
    // collection.
    Button("cmdResourcesAdd").click();
    EXPECT_TRUE(ResourceLines().isEmpty());
    EXPECT_FALSE(Button("cmdResourcesRemove").isEnabled());

    // A folder of 45 characters shows its first and last 20; the same folder may come twice.
    strFolderAnswer = QString::fromStdString(strLongFolder);
    Button("cmdResourcesAdd").click();
    strFolderAnswer = "/afp/fonts";
    Button("cmdResourcesAdd").click();
    Button("cmdResourcesAdd").click();
    // The lines are shortened for display only; the collection compared next keeps the full paths.
    EXPECT_EQ(ResourceLines(), (QStringList{"/srv/afp/resources/c...er-001/fonts/outline", "/afp/fonts", "/afp/fonts"}));
    EXPECT_EQ(options->colResourcePaths(), (std::vector<std::string>{strLongFolder, "/afp/fonts", "/afp/fonts"}));
    EXPECT_TRUE(Button("cmdResourcesRemove").isEnabled());

    // Without a selected line Remove asks nothing.
    auto& lstResources = Control<QListWidget>("lstResources");
    // Adding may leave a line selected, so the selection is removed explicitly.
    lstResources.clearSelection();
    Button("cmdResourcesRemove").click();
    EXPECT_TRUE(colQuestions.empty());
    EXPECT_EQ(lstResources.count(), 3);

    // No keeps the entry; Yes removes it from the list and the collection.
    lstResources.setCurrentRow(0);
    bolYes = false;
    Button("cmdResourcesRemove").click();
    // Asserted because the next two lines read the first question.
    ASSERT_EQ(colQuestions.size(), 1u);
    EXPECT_EQ(colQuestions[0].first, "Soll dieser Eintrag wirklich gelöscht werden?");
    EXPECT_EQ(colQuestions[0].second, "Frage");
    EXPECT_EQ(lstResources.count(), 3);
    bolYes = true;
    // After No the line is still selected, so the second click asks about the same entry.
    Button("cmdResourcesRemove").click();
    EXPECT_EQ(options->colResourcePaths(), (std::vector<std::string>{"/afp/fonts", "/afp/fonts"}));
    // Two equal folders are left. Removing row 1 must take one of them and not both, so Remove
    // stays enabled.
    lstResources.setCurrentRow(1);
    Button("cmdResourcesRemove").click();
    EXPECT_TRUE(Button("cmdResourcesRemove").isEnabled());
    lstResources.setCurrentRow(0);
    Button("cmdResourcesRemove").click();
    EXPECT_TRUE(options->colResourcePaths().empty());
    // With the last entry gone there is nothing left to remove.
    EXPECT_FALSE(Button("cmdResourcesRemove").isEnabled());
}

TEST_F(frmOptionsTest, FirstRunShowsTheDialogModallyWithoutCancel)
{
    // The program key is taken away in turn with being nearly empty, to show what counts as a
    // first run.
    ASSERT_EQ(clsSillyFunctions::DeleteRegistryKey(strProgramKey), 0);
    EXPECT_TRUE(frmOptions::IsFirstRun());
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    // The key and two of its values exist, and it is still a first run. The presence of the key
    // alone does not decide it.
    Store({{"Codepage", 37}, {"TechnicalEnglish", 0}});
    EXPECT_TRUE(frmOptions::IsFirstRun());
    ASSERT_EQ(clsSillyFunctions::DeleteRegistryKey(strProgramKey), 0);

    options->Form_Load();
    bool bolCancelDisabled = false;
    bool bolStillShownAfterEsc = false;
    // ShowFirstRun blocks until the dialog closes, so the steps are queued beforehand and run
    // inside its event loop.
    QTimer::singleShot(0, [&] {
        bolCancelDisabled = !Button("btnCancel").isEnabled();
        QKeyEvent keyEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Esc must not close the dialog here; otherwise it would be gone before OK can store the
        // settings.
        QApplication::sendEvent(&*options, &keyEscape);
        bolStillShownAfterEsc = options->isVisible() && options->isModal();
        Button("btnOK").click();
    });
    // If OK does not close the dialog, this timer does so after 10000 milliseconds, and the test
    // fails instead of hanging.
    QTimer tmrSafety;
    tmrSafety.setSingleShot(true);
    QObject::connect(&tmrSafety, &QTimer::timeout, [&] { options->done(QDialog::Rejected); });
    tmrSafety.start(10000);

    EXPECT_TRUE(options->ShowFirstRun());
    EXPECT_TRUE(bolCancelDisabled);
    EXPECT_TRUE(bolStillShownAfterEsc);
    // Cancel is withheld only for the first run and has to be available the next time.
    EXPECT_TRUE(Button("btnCancel").isEnabled());
    // OK writes the full set of 19 values, after which it is no longer a first run.
    EXPECT_EQ(StoredValues().size(), 19u);
    EXPECT_FALSE(frmOptions::IsFirstRun());
}

TEST_F(frmOptionsTest, TheCloseBoxDropsWhatWasNotConfirmed)
{
    Store({{"Codepage", 273}, {"Language", 1}});
    options->Form_Load();
    fnPicker = Choose(500);
    Button("cmdCodepage").click();
    SelectLanguage(1);
    Check("chkShowNOP").setChecked(false);
    // The picked code page has already reached the settings, so there is something for closing to
    // undo.
    ASSERT_EQ(settings.lngCodepage, 500);

    options->show();
    // Closing goes further than Cancel: after Cancel the picked code page stays in the running
    // settings, while here it returns to the stored 273.
    options->close();
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(settings.lngCodepage, 273);
    EXPECT_EQ(Button("cmdCodepage").text(), "273");
    EXPECT_TRUE(Check("chkShowNOP").isChecked());
    EXPECT_EQ(options->windowTitle(), "Options");
    // The language click had changed the shared texts to German; they must go back along with the
    // captions.
    EXPECT_EQ(objTextVariables[TextVariable::txtCancel], "Cancel");
}

// Pictures of every tab in every language, for a look at the layout.
TEST_F(frmOptionsTest, Screenshots)
{
    Store({{"InitResourcePaths", 1}});
    ASSERT_TRUE(WriteResourcePaths({"/afp/fonts", "/opt/afp/a-rather-long-folder-name/for/the/overlays"}, pthProfiles));
    options->Form_Load();
    // The pictures go to the build folder and not to dirTemp, so that they can be looked at after
    // the test.
    const QString strFolder = QString(QUILLMARK_BINARY_DIR) + "/screenshots";
    ASSERT_TRUE(QDir().mkpath(strFolder));
    auto& TabOptions = Control<QTabWidget>("TabOptions");
    options->show();
    for (int intLanguageRow : {0, 1, 2}) {
        SelectLanguage(intLanguageRow);
        for (int i = 0; i < TabOptions.count(); ++i) {
            TabOptions.setCurrentIndex(i);
            // Pending layout and paint work is done first, so the picture shows the tab just
            // selected with its new texts.
            QApplication::processEvents();
            const QPixmap pixShot = options->grab();
            ASSERT_FALSE(pixShot.isNull());
            // The first number is the language, the second the tab counted from 0:
            // frmOptions_2_0.png is the first tab in German.
            EXPECT_TRUE(pixShot.save(QString("%1/frmOptions_%2_%3.png").arg(strFolder).arg(intLanguageRow + 1).arg(i)));
        }
    }
    // The picker is built directly here instead of through the code page button, whose scripted
    // answer would reject it.
    frmCodepage picker(&*options);
    picker.SetCaptions("Code page", "OK", "Cancel");
    picker.Init(37);
    picker.show();
    QApplication::processEvents();
    EXPECT_TRUE(picker.grab().save(strFolder + "/frmCodepage.png"));
    options->hide();
}

}  // namespace
}  // namespace quillmark
