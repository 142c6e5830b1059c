/*
 * Edits the program settings in a tabbed dialog. Values flow from the registry through Form_Load
 * into settings_ and by ShowSettings into the controls; btnOK_Click takes them back from the
 * controls and saves them. Choosing a language applies it to the interface at once, before OK, and
 * Cancel applies the stored one again. Captions are matched to controls by object name, so
 * BuildControls has to name them before ApplyLanguage is called. colResourcePaths_ and the rows of
 * lstResources run in parallel and must be changed together.
 */
#include "settings/gui/frmOptions.h"

#include "settings/ResourceDirectories.h"
#include "settings/clsSillyFunctions.h"
#include "settings/gui/DialogButtons.h"
#include "platform/gui/QtText.h"
#include "settings/gui/frmCodepage.h"
#include "settings/vocabulary/TextTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>
#include <utility>
#include <variant>

namespace quillmark {

namespace {

// The languages of the list, always in their own words.
struct LanguageItem {
    const char* strName;
    // Stored with the row, so that the row order is free to differ from the numbers.
    int16_t intLanguage;
};
// The last name is UTF-8 in two literals: written as one, the a after \xA7 would be read as a
// further hex digit of the escape.
const std::array<LanguageItem, 3> colLanguageItems{{
    {"English", LanguageEnglish},
    {"Deutsch", LanguageGerman},
    {"Fran\xC3\xA7" "ais", LanguageFrench},
}};

// The tabs in order: key and design caption.
const std::array<std::pair<const char*, const char*>, 5> colTabs{{
    {"Language", "Language"},
    {"Codepage", "Code page"},
    {"Tree", "Tree"},
    {"Resources", "Resources"},
    {"Advanced", "Advanced"},
}};

// The entries of the two drop-down lists, the same in every language.
const std::array<const char*, 7> colMeasureItems{
    {"inch", "cm", "mm", "points", "pels (240 ppi)", "pels (300 ppi)", "pels (600 ppi)"}};
// The index of an entry is what the settings store, so a new order would change the meaning of
// saved values.
const std::array<const char*, 2> colLineWidthItems{{"1/100\"", "1/120\""}};

// The frame of the code page buttons keeps its caption in every language; the
// picker takes its window caption from it.
constexpr const char* strCodepageFrameCaption = "Code page";

// Folder colours are stored with red in the lowest byte and blue in the third.
QColor ColorFromStored(int32_t lngColor)
{
    // Shifts are done on unsigned bits, and the top byte is ignored: 0x00FF8000 gives red 0, green
    // 128, blue 255.
    const auto lngBits = static_cast<uint32_t>(lngColor);
    return QColor(static_cast<int>(lngBits & 0xFF), static_cast<int>((lngBits >> 8) & 0xFF),
                  static_cast<int>((lngBits >> 16) & 0xFF));
}

// The reverse of ColorFromStored, without the alpha value: red 255, green 128, blue 0 give 255 +
// 128 * 256 = 33023, which is 0x000080FF.
int32_t StoredFromColor(const QColor& clrColor)
{
    return static_cast<int32_t>(static_cast<uint32_t>(clrColor.red()) | (static_cast<uint32_t>(clrColor.green()) << 8) |
                                (static_cast<uint32_t>(clrColor.blue()) << 16));
}

// The modal steps are held as functions, so that SetDialogs can replace any of them without a
// change to the click handlers.
frmOptions::Dialogs DefaultDialogs()
{
    frmOptions::Dialogs dlgDialogs;
    dlgDialogs.ShowPicker = [](frmCodepage& picker) { picker.exec(); };
    dlgDialogs.ChooseColor = [](QWidget* parent, const QColor& clrStart) {
        return QColorDialog::getColor(clrStart, parent);
    };
    dlgDialogs.BrowseForFolder = [](QWidget* parent) {
        return QFileDialog::getExistingDirectory(parent, QString(), QString(), QFileDialog::ShowDirsOnly);
    };
    dlgDialogs.AskYesNo = [](QWidget* parent, const QString& strText, const QString& strTitle) {
        // The title comes before the text here, the reverse of AskYesNo's own parameters. Yes is
        // the default button; an answer other than Yes counts as no.
        return QMessageBox::question(parent, strTitle, strText, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    };
    return dlgDialogs;
}

// Lays the widgets out one below the other in the parent; with bolKeepAtTop a
// stretch below them keeps them at the top of a taller page.
void StackWidgets(QWidget* parent, std::initializer_list<QWidget*> colWidgets, bool bolKeepAtTop = false)
{
    // The layout becomes the parent's own, so a parent can be stacked once.
    auto* layStack = new QVBoxLayout(parent);
    for (QWidget* ctlWidget : colWidgets)
        layStack->addWidget(ctlWidget);
    if (bolKeepAtTop)
        layStack->addStretch();
}

// SetCaption later finds a control by this object name, so for a control with a caption it must
// equal the key in the caption table.
template <typename T>
T* MakeControl(QWidget* parent, const char* strName)
{
    auto* ctlControl = new T(parent);
    ctlControl->setObjectName(strName);
    return ctlControl;
}

}  // namespace

frmOptions::frmOptions(TextVariables& objTextVariables, Settings& settings, QWidget* parent)
    : QDialog(parent),
      objTextVariables_(objTextVariables),
      settings_(settings),
      dlgDialogs_(DefaultDialogs()),
      pthProgramResources_(ProgramResourcesFolder())
{
    setObjectName("frmOptions");
    BuildControls();
}

frmOptions::~frmOptions() = default;

// Creates the controls without values and most of them without texts: ApplyLanguage supplies the
// captions and ShowSettings the values. The signals are connected last, so filling the lists
// triggers no handler.
void frmOptions::BuildControls()
{
    setWindowTitle("Options");
    TabOptions = MakeControl<QTabWidget>(this, "TabOptions");
    std::array<QWidget*, colTabs.size()> picTab{};
    for (std::size_t i = 0; i < colTabs.size(); ++i) {
        picTab[i] = new QWidget(TabOptions);
        picTab[i]->setObjectName(QString("picTab%1").arg(i));
        const int intIndex = TabOptions->addTab(picTab[i], colTabs[i].second);
        // The key stays on the tab while its visible text changes with the language; SetCaption
        // searches by it.
        TabOptions->tabBar()->setTabData(intIndex, QString(colTabs[i].first));
    }

    // Language
    fraLanguage = MakeControl<QGroupBox>(picTab[0], "fraLanguage");
    lstLanguage = MakeControl<QListWidget>(fraLanguage, "lstLanguage");
    for (const LanguageItem& item : colLanguageItems) {
        auto* itmLanguage = new QListWidgetItem(QString::fromUtf8(item.strName), lstLanguage);
        itmLanguage->setData(Qt::UserRole, item.intLanguage);
    }
    // Measured after the rows were added, as an empty list has no row height to give. With a row
    // of 18 and a frame of 1 the height is 54 + 2 + 4 = 60, for three languages.
    lstLanguage->setFixedHeight(lstLanguage->sizeHintForRow(0) * 3 + 2 * lstLanguage->frameWidth() + 4);
    StackWidgets(fraLanguage, {lstLanguage});
    fraLangOptions = MakeControl<QGroupBox>(picTab[0], "fraLangOptions");
    chkTechnicalEnglish = MakeControl<QCheckBox>(fraLangOptions, "chkTechnicalEnglish");
    StackWidgets(fraLangOptions, {chkTechnicalEnglish});
    StackWidgets(picTab[0], {fraLanguage, fraLangOptions}, true);

    // Code page
    fraCodepage = MakeControl<QGroupBox>(picTab[1], "fraCodepage");
    fraCodepage->setTitle(strCodepageFrameCaption);
    auto* layCodepages = new QGridLayout(fraCodepage);
    // Holds the addresses of the member pointers, so that the loop can create each label and
    // button and store it in its member.
    const std::array<std::tuple<QLabel**, const char*, QPushButton**, const char*>, 3> colCodepageRows{{
        {&lblCodepageText, "lblCodepageText", &cmdCodepage, "cmdCodepage"},
        {&lblCodepageNOP, "lblCodepageNOP", &cmdCodepageNOP, "cmdCodepageNOP"},
        {&lblCodepageTLE, "lblCodepageTLE", &cmdCodepageTLE, "cmdCodepageTLE"},
    }};
    int intRow = 0;
    for (const auto& [pLabel, strLabel, pButton, strButton] : colCodepageRows) {
        *pLabel = MakeControl<QLabel>(fraCodepage, strLabel);
        *pButton = MakeControl<QPushButton>(fraCodepage, strButton);
        (*pLabel)->setBuddy(*pButton);
        layCodepages->addWidget(*pLabel, intRow, 0);
        layCodepages->addWidget(*pButton, intRow, 1);
        ++intRow;
    }
    layCodepages->setColumnStretch(0, 1);
    chkCPAutoDetect = MakeControl<QCheckBox>(picTab[1], "chkCPAutoDetect");
    lblCodepage = MakeControl<QLabel>(picTab[1], "lblCodepage");
    lblCodepage->setWordWrap(true);
    StackWidgets(picTab[1], {fraCodepage, chkCPAutoDetect, lblCodepage}, true);

    // Tree
    fraTreeOptions = MakeControl<QGroupBox>(picTab[2], "fraTreeOptions");
    chkShowNOP = MakeControl<QCheckBox>(fraTreeOptions, "chkShowNOP");
    chkShowBESF = MakeControl<QCheckBox>(fraTreeOptions, "chkShowBESF");
    chkShowIISF = MakeControl<QCheckBox>(fraTreeOptions, "chkShowIISF");
    StackWidgets(fraTreeOptions, {chkShowNOP, chkShowBESF, chkShowIISF});
    fraTreeFolders = MakeControl<QGroupBox>(picTab[2], "fraTreeFolders");
    chkFolderBold = MakeControl<QCheckBox>(fraTreeFolders, "chkFolderBold");
    chkFolderColored = MakeControl<QCheckBox>(fraTreeFolders, "chkFolderColored");
    btnFolderColor = MakeControl<QPushButton>(fraTreeFolders, "btnFolderColor");
    // In a dialog an auto-default button takes over Enter while it has the focus; switched off,
    // Enter stays with OK.
    btnFolderColor->setAutoDefault(false);
    auto* layTreeFolders = new QHBoxLayout(fraTreeFolders);
    layTreeFolders->addWidget(chkFolderBold);
    layTreeFolders->addWidget(chkFolderColored);
    layTreeFolders->addStretch();
    layTreeFolders->addWidget(btnFolderColor);
    StackWidgets(picTab[2], {fraTreeOptions, fraTreeFolders}, true);

    // Resources
    fraResources = MakeControl<QGroupBox>(picTab[3], "fraResources");
    lstResources = MakeControl<QListWidget>(fraResources, "lstResources");
    cmdResourcesAdd = MakeControl<QPushButton>(fraResources, "cmdResourcesAdd");
    cmdResourcesRemove = MakeControl<QPushButton>(fraResources, "cmdResourcesRemove");
    cmdResourcesAdd->setAutoDefault(false);
    cmdResourcesRemove->setAutoDefault(false);
    // LoadResourceList enables it when there is an entry to remove.
    cmdResourcesRemove->setEnabled(false);
    auto* layResourceButtons = new QVBoxLayout;
    layResourceButtons->addWidget(cmdResourcesAdd);
    layResourceButtons->addWidget(cmdResourcesRemove);
    layResourceButtons->addStretch();
    auto* layResourceFrame = new QHBoxLayout(fraResources);
    layResourceFrame->addWidget(lstResources, 1);
    layResourceFrame->addLayout(layResourceButtons);
    StackWidgets(picTab[3], {fraResources});

    // Advanced
    fraAdvanced = MakeControl<QGroupBox>(picTab[4], "fraAdvanced");
    lblDefMeasure = MakeControl<QLabel>(fraAdvanced, "lblDefMeasure");
    cboDefMeasure = MakeControl<QComboBox>(fraAdvanced, "cboDefMeasure");
    for (const char* strItem : colMeasureItems)
        cboDefMeasure->addItem(strItem);
    lblDefNormalLineWidth = MakeControl<QLabel>(fraAdvanced, "lblDefNormalLineWidth");
    cboDefNormalLineWidth = MakeControl<QComboBox>(fraAdvanced, "cboDefNormalLineWidth");
    for (const char* strItem : colLineWidthItems)
        cboDefNormalLineWidth->addItem(strItem);
    lblDefMeasure->setBuddy(cboDefMeasure);
    lblDefNormalLineWidth->setBuddy(cboDefNormalLineWidth);
    auto* layMeasure = new QGridLayout(fraAdvanced);
    layMeasure->addWidget(lblDefMeasure, 0, 0);
    layMeasure->addWidget(cboDefMeasure, 0, 1);
    layMeasure->addWidget(lblDefNormalLineWidth, 1, 0);
    layMeasure->addWidget(cboDefNormalLineWidth, 1, 1);
    layMeasure->setColumnStretch(0, 1);
    fraPreview = MakeControl<QGroupBox>(picTab[4], "fraPreview");
    chkUsePreview = MakeControl<QCheckBox>(fraPreview, "chkUsePreview");
    chkUseAutoRotation = MakeControl<QCheckBox>(fraPreview, "chkUseAutoRotation");
    chkHexViewer = MakeControl<QCheckBox>(fraPreview, "chkHexViewer");
    chkMessageWindow = MakeControl<QCheckBox>(fraPreview, "chkMessageWindow");
    StackWidgets(fraPreview, {chkUsePreview, chkUseAutoRotation, chkHexViewer, chkMessageWindow});
    StackWidgets(picTab[4], {fraAdvanced, fraPreview}, true);

    // OK and Cancel below the tab strip.
    QHBoxLayout* layButtons = MakeOkCancelRow(this, btnOK, btnCancel);
    auto* layMain = new QVBoxLayout(this);
    layMain->addWidget(TabOptions);
    layMain->addLayout(layButtons);
    // The window's size follows the tab strip and the buttons.
    layMain->setSizeConstraint(QLayout::SetFixedSize);
    // The user cannot resize the window, so this minimum sets how wide it is at least.
    TabOptions->setMinimumWidth(460);

    // Follows the current row, so moving with the arrow keys applies a language just as a click
    // does.
    connect(lstLanguage, &QListWidget::currentRowChanged, this, [this] { lstLanguage_Click(); });
    connect(cmdCodepage, &QPushButton::clicked, this, &frmOptions::cmdCodepage_Click);
    connect(cmdCodepageNOP, &QPushButton::clicked, this, &frmOptions::cmdCodepageNOP_Click);
    connect(cmdCodepageTLE, &QPushButton::clicked, this, &frmOptions::cmdCodepageTLE_Click);
    connect(btnFolderColor, &QPushButton::clicked, this, &frmOptions::btnFolderColor_Click);
    connect(cmdResourcesAdd, &QPushButton::clicked, this, &frmOptions::cmdResourcesAdd_Click);
    connect(cmdResourcesRemove, &QPushButton::clicked, this, &frmOptions::cmdResourcesRemove_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmOptions::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOptions::btnCancel_Click);
}

// One table serves both directions: ShowSettings reads through the pointers and btnOK_Click writes
// through them, so a box added here is filled and taken back alike. The variant lets 16-bit and
// 32-bit fields share the list.
std::vector<std::pair<QCheckBox*, std::variant<int16_t*, int32_t*>>> frmOptions::CheckBoxes()
{
    return {
        {chkTechnicalEnglish, &settings_.intTechnicalEnglish},
        {chkShowNOP, &settings_.intShowNOP},
        {chkShowBESF, &settings_.intShowBESF},
        {chkShowIISF, &settings_.intShowIISF},
        {chkFolderBold, &settings_.intFolderBold},
        {chkFolderColored, &settings_.intFolderColored},
        {chkCPAutoDetect, &settings_.lngCodePageAutoDetect},
        {chkUsePreview, &settings_.intUsePreviewWindow},
        {chkHexViewer, &settings_.intHexViewer},
        {chkMessageWindow, &settings_.intMessageWindow},
        {chkUseAutoRotation, &settings_.intUseAutoRotation},
    };
}

void frmOptions::Form_Load()
{
    // Replaces whatever is in settings_, including code pages picked but not confirmed.
    settings_ = LoadSettings();
    // Selecting the stored language applies it to the whole interface.
    ShowSettings();
}

void frmOptions::ShowSettings()
{
    // A stored number that no row holds leaves the current row as it was.
    for (int i = 0; i < lstLanguage->count(); ++i) {
        if (lstLanguage->item(i)->data(Qt::UserRole).toInt() == settings_.intLanguage) {
            // The row change would call lstLanguage_Click, which is called below in any case;
            // blocked, it runs once, and also when the row was already current.
            const QSignalBlocker blkLanguage(lstLanguage);
            lstLanguage->setCurrentRow(i);
        }
    }
    lstLanguage_Click();

    cmdCodepage->setText(QString::number(settings_.lngCodepage));
    cmdCodepageNOP->setText(QString::number(settings_.lngCodepageNOP));
    cmdCodepageTLE->setText(QString::number(settings_.lngCodepageTLE));
    for (const auto& [chkBox, varValue] : CheckBoxes()) {
        // A value other than 0 ticks the box; btnOK_Click writes it back as 1.
        const int32_t lngValue = std::visit([](auto* pValue) { return static_cast<int32_t>(*pValue); }, varValue);
        chkBox->setChecked(lngValue != 0);
    }
    // A working copy: the colour dialog changes it, and OK alone moves it to settings_.
    lngDialogFolderColor_ = settings_.lngFolderColor;
    cboDefMeasure->setCurrentIndex(settings_.intDefaultMeasurement);
    cboDefNormalLineWidth->setCurrentIndex(settings_.intNormalLineWidth);
    LoadResourceList();
}

void frmOptions::ApplyLanguage(int16_t intRequestedLanguage)
{
    // Two languages travel together: with German stored and French selected, the call passes
    // French as requested and German as stored, and each text is looked up with both.
    objTextVariables_.ApplyLanguage(intRequestedLanguage, settings_.intLanguage);
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        if (caption.strWindow == "frmOptions")
            SetCaption(caption, FromUtf8(InterfaceCaptionText(caption, intRequestedLanguage, settings_.intLanguage)));
    }
    // Sent last, when this window's own captions are in place, for whoever is connected to follow
    // the language.
    emit LanguageApplied(intRequestedLanguage, settings_.intLanguage);
}

void frmOptions::SetCaption(const InterfaceCaption& caption, const QString& strText)
{
    const QString strKey = FromUtf8(caption.strKey);
    switch (caption.kind) {
    case CaptionKind::WindowCaption:
        setWindowTitle(strText);
        return;
    case CaptionKind::TabCaption:
        for (int i = 0; i < TabOptions->count(); ++i) {
            if (TabOptions->tabBar()->tabData(i).toString() == strKey)
                TabOptions->setTabText(i, strText);
        }
        return;
    default:
        break;
    }
    // A key with no control gives null; the casts then fail in turn and the caption is skipped.
    // QAbstractButton covers push buttons and check boxes.
    QWidget* ctlControl = findChild<QWidget*>(strKey);
    if (auto* fraFrame = qobject_cast<QGroupBox*>(ctlControl))
        fraFrame->setTitle(strText);
    else if (auto* btnButton = qobject_cast<QAbstractButton*>(ctlControl))
        btnButton->setText(strText);
    else if (auto* lblLabel = qobject_cast<QLabel*>(ctlControl))
        lblLabel->setText(strText);
}

void frmOptions::AnalysingTexts(int16_t intAnalysisLanguage)
{
    objTextVariables_.AnalysingTexts(intAnalysisLanguage, settings_.intLanguage);
}

bool frmOptions::IsFirstRun()
{
    if (clsSillyFunctions::TestRegistryKey(strProgramKey) != RegistryError::Success)
        return true;
    // One missing value is enough for a first run, so a key that exists but was never filled still
    // counts as one.
    for (std::string_view strName : {strInitResourcePaths, std::string_view("Codepage"), std::string_view("TechnicalEnglish")}) {
        RegistryData varValue;
        if (clsSillyFunctions::GetRegistryValue(strProgramKey, strName, varValue, RegistryData()) !=
            RegistryError::Success)
            return true;
    }
    return false;
}

bool frmOptions::ShowFirstRun()
{
    // Creating the key does not end the first run by itself, since IsFirstRun also wants the
    // values.
    clsSillyFunctions::CreateRegistryKey(strProgramKey);
    // A disabled Cancel also makes reject ignore Esc. Closing the window still works and returns
    // false.
    btnCancel->setEnabled(false);
    const int intResult = exec();
    btnCancel->setEnabled(true);
    return intResult == QDialog::Accepted;
}

int16_t frmOptions::chkHexViewerValue() const
{
    // Reads the box rather than settings_, so a tick counts before OK.
    return chkHexViewer->isChecked() ? 1 : 0;
}

void frmOptions::lstLanguage_Click()
{
    const QListWidgetItem* itmSelected = lstLanguage->currentItem();
    if (itmSelected == nullptr)
        return;
    const auto intLanguage = static_cast<int16_t>(itmSelected->data(Qt::UserRole).toInt());
    // "Analysis in english" means nothing while English is the language; its tick stays.
    fraLangOptions->setEnabled(intLanguage != LanguageEnglish);
    chkTechnicalEnglish->setEnabled(intLanguage != LanguageEnglish);
    ApplyLanguage(intLanguage);
}

void frmOptions::ChooseCodepage(QPushButton& cmdButton, int32_t& lngCodepage)
{
    frmCodepage picker(this);
    // Taken from this dialog's controls, so the picker shows the language currently applied.
    picker.SetCaptions(fraCodepage->title(), btnOK->text(), btnCancel->text());
    picker.Init(lngCodepage);
    dlgDialogs_.ShowPicker(picker);
    // The choice counts at once; Cancel of the options does not take it back.
    if (picker.lngThisCodepage() > 0) {
        // Both the setting and the button text must change: btnOK_Click reads the number back from
        // the text and would otherwise restore the old one.
        lngCodepage = picker.lngThisCodepage();
        cmdButton.setText(QString::number(lngCodepage));
    }
}

void frmOptions::cmdCodepage_Click()
{
    ChooseCodepage(*cmdCodepage, settings_.lngCodepage);
}

void frmOptions::cmdCodepageNOP_Click()
{
    ChooseCodepage(*cmdCodepageNOP, settings_.lngCodepageNOP);
}

void frmOptions::cmdCodepageTLE_Click()
{
    ChooseCodepage(*cmdCodepageTLE, settings_.lngCodepageTLE);
}

void frmOptions::btnFolderColor_Click()
{
    const QColor clrChosen = dlgDialogs_.ChooseColor(this, ColorFromStored(lngDialogFolderColor_));
    // Cancelling the colour dialog gives an invalid colour.
    if (!clrChosen.isValid())
        return;
    const int32_t lngChosen = StoredFromColor(clrChosen);
    if (lngChosen != lngDialogFolderColor_) {
        lngDialogFolderColor_ = lngChosen;
        // A changed colour also ticks the option; choosing the same colour again leaves the box
        // alone.
        chkFolderColored->setChecked(true);
    }
}

void frmOptions::LoadResourceList()
{
    lstResources->clear();
    // The qualifier is needed: the member function of the same name hides the free one and takes
    // no argument.
    colResourcePaths_ = quillmark::LoadResourceList(pthProgramResources_);
    for (const std::string& strPath : colResourcePaths_)
        lstResources->addItem(QString::fromStdString(ShortenResourcePath(strPath)));
    cmdResourcesRemove->setEnabled(!colResourcePaths_.empty());
}

void frmOptions::cmdResourcesAdd_Click()
{
    const QString strFolder = dlgDialogs_.BrowseForFolder(this);
    // Empty when the user cancelled the folder dialog.
    if (strFolder.isEmpty())
        return;
    const std::string strPath = strFolder.toStdString();
    // A folder that a profile line cannot hold is not offered as if it could be saved.
    if (!CanStandInProfile(strPath))
        return;
    // A folder added here is shortened around its middle.
    lstResources->addItem(QString::fromStdString(ShortenResourcePath(strPath, 20, 20)));
    // The full path is kept here while the list shows the shortened one; both are appended at the
    // end, so their indexes match.
    colResourcePaths_.push_back(strPath);
    cmdResourcesRemove->setEnabled(true);
}

void frmOptions::cmdResourcesRemove_Click()
{
    const int intLine = lstResources->currentRow();
    // The current row can be unselected, and removing needs a visible selection. Without rows the
    // index is -1.
    if (intLine < 0 || !lstResources->item(intLine)->isSelected())
        return;
    if (!dlgDialogs_.AskYesNo(this, FromUtf8(objTextVariables_[TextVariable::txtReallyDeleteThisEntry]),
                              FromUtf8(objTextVariables_[TextVariable::txtQuestion])))
        return;
    colResourcePaths_.erase(colResourcePaths_.begin() + intLine);
    // takeItem hands over ownership, so the item is deleted here; the same index was just erased
    // from the paths.
    delete lstResources->takeItem(intLine);
    if (colResourcePaths_.empty())
        cmdResourcesRemove->setEnabled(false);
}

void frmOptions::btnOK_Click()
{
    settings_.lngCodepage = cmdCodepage->text().toInt();
    settings_.lngCodepageNOP = cmdCodepageNOP->text().toInt();
    settings_.lngCodepageTLE = cmdCodepageTLE->text().toInt();
    // Kept before it is overwritten, to tell below whether the language changed.
    const int16_t intStoredLanguage = settings_.intLanguage;
    if (const QListWidgetItem* itmLanguage = lstLanguage->currentItem())
        settings_.intLanguage = static_cast<int16_t>(itmLanguage->data(Qt::UserRole).toInt());
    for (const auto& [chkBox, varValue] : CheckBoxes()) {
        const int intValue = chkBox->isChecked() ? 1 : 0;
        // The lambda casts to the type behind each pointer, so 1 or 0 lands in a 16-bit or 32-bit
        // field without a branch.
        std::visit([intValue](auto* pValue) { *pValue = static_cast<std::remove_reference_t<decltype(*pValue)>>(intValue); },
                   varValue);
    }
    settings_.lngFolderColor = lngDialogFolderColor_;
    settings_.intDefaultMeasurement = static_cast<int16_t>(cboDefMeasure->currentIndex());
    settings_.intNormalLineWidth = static_cast<int16_t>(cboDefNormalLineWidth->currentIndex());

    // Everything is stored before ApplyLanguage and done() run, so code that reacts to either
    // finds the saved values.
    SaveSettings(settings_);
    WriteResourcePaths(colResourcePaths_);
    UpdateLineWidthUnit(settings_);
    // The texts that follow the stored language (the messages window's
    // caption and columns) take the new one at once.
    if (settings_.intLanguage != intStoredLanguage)
        ApplyLanguage(settings_.intLanguage);
    done(QDialog::Accepted);
}

void frmOptions::btnCancel_Click()
{
    // Puts the controls back to settings_ without loading the settings again, so picked code pages
    // stay, while the ticks, colour, language and resource list lose their unconfirmed changes.
    ShowSettings();
    done(QDialog::Rejected);
}

void frmOptions::reject()
{
    if (btnCancel->isEnabled())
        btnCancel_Click();
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A close that reaches a hidden dialog must not reload the settings.
    if (!isVisible())
        return;
    // Unloaded and loaded again: the registry's values, not what was left unconfirmed.
    Form_Load();
    done(QDialog::Rejected);
}

void frmOptions::SetDialogs(Dialogs dlgDialogs)
{
    // A dialog left out keeps the real one.
    if (dlgDialogs.ShowPicker)
        dlgDialogs_.ShowPicker = std::move(dlgDialogs.ShowPicker);
    if (dlgDialogs.ChooseColor)
        dlgDialogs_.ChooseColor = std::move(dlgDialogs.ChooseColor);
    if (dlgDialogs.BrowseForFolder)
        dlgDialogs_.BrowseForFolder = std::move(dlgDialogs.BrowseForFolder);
    if (dlgDialogs.AskYesNo)
        dlgDialogs_.AskYesNo = std::move(dlgDialogs.AskYesNo);
}

// Takes effect at the next LoadResourceList; the rows already shown stay.
void frmOptions::SetProgramResourcesFolder(std::filesystem::path pthFolder)
{
    pthProgramResources_ = std::move(pthFolder);
}

}  // namespace quillmark
