/*
 * Moves the options between the Settings struct and the settings store, driven by one table: each
 * row of colOptions ties a stored name to its member, default and range. LoadSettings and
 * SaveSettings both walk this table, so a new stored option needs a row there and a member in the
 * struct. ReadMember and WriteMember bridge the two integer widths. ProcessSettings hands out the
 * shared set, which starts with the struct's own defaults and is not loaded by that call.
 */
#include "settings/Settings.h"

#include "codepages/CodepageList.h"
#include "settings/UserSettingsStore.h"
#include "settings/clsSillyFunctions.h"

#include <array>
#include <cstdio>
#include <type_traits>
#include <variant>
#include <vector>

namespace quillmark {

namespace {

using IntegerMember = int16_t Settings::*;
using LongMember = int32_t Settings::*;

// One stored option, with inclusive limits. Rows with bolDefaultIsCodepage must come after
// "Codepage", because LoadSettings takes their default from the member that row has just filled;
// their lngDefault is not used.
struct OptionRow {
    std::string_view strName;
    std::variant<LongMember, IntegerMember> member;
    int32_t lngDefault;
    int32_t lngMin;
    int32_t lngMax;
    bool bolCodepage = false;            // must be in the code page registry
    bool bolDefaultIsCodepage = false;   // the default is lngCodepage as just read
    bool bolMarkerFollows = false;       // "InitResourcePaths" is written after it
};

// The options in the order in which they are read.
const std::array<OptionRow, 18> colOptions{{
    {"Codepage", &Settings::lngCodepage, 37, 1, 65535, true},
    {"CodepageNOP", &Settings::lngCodepageNOP, 37, 1, 65535, true, true},
    {"CodepageTLE", &Settings::lngCodepageTLE, 37, 1, 65535, true, true},
    {"Language", &Settings::intLanguage, 1, 1, 3},
    {"TechnicalEnglish", &Settings::intTechnicalEnglish, 0, 0, 1},
    {"ShowNOP", &Settings::intShowNOP, 1, 0, 1},
    {"ShowBESF", &Settings::intShowBESF, 1, 0, 1},
    {"ShowIISF", &Settings::intShowIISF, 1, 0, 1},
    {"FolderBold", &Settings::intFolderBold, 1, 0, 1},
    {"FolderColored", &Settings::intFolderColored, 1, 0, 1},
    {"FolderColor", &Settings::lngFolderColor, 0xFF8080, 0, 0xFFFFFF},
    {"DefaultMeasurement", &Settings::intDefaultMeasurement, 0, 0, 6},
    {"NormalLineWidth", &Settings::intNormalLineWidth, 1, 0, 1, false, false, true},
    {"CodePageAutoDetect", &Settings::lngCodePageAutoDetect, 1, 0, 1},
    {"UsePreviewWindow", &Settings::intUsePreviewWindow, 1, 0, 1},
    {"HexViewer", &Settings::intHexViewer, 1, 0, 1},
    {"MessageWindow", &Settings::intMessageWindow, 1, 0, 1},
    {"UseAutoRotation", &Settings::intUseAutoRotation, 1, 0, 1},
}};

int32_t ReadMember(const Settings& settings, const OptionRow& row)
{
    return std::visit([&](auto member) { return static_cast<int32_t>(settings.*member); }, row.member);
}

// The value is narrowed to the member's type without a check, so the caller must test the range
// first: 65537 would become 1 in a 16-bit member.
void WriteMember(Settings& settings, const OptionRow& row, int32_t lngValue)
{
    std::visit([&](auto member) { settings.*member = static_cast<std::remove_reference_t<decltype(settings.*member)>>(lngValue); },
               row.member);
}

}  // namespace

Settings LoadSettings()
{
    Settings settings;
    // All options in one read of the settings file; a missing value, or one of
    // another type, keeps its default.
    std::vector<RegistryNamedValue> colValues;
    colValues.reserve(colOptions.size());
    for (const OptionRow& row : colOptions)
        colValues.emplace_back(std::string(row.strName), RegistryData{});
    // The loop below pairs colValues[i] with colOptions[i], so both must keep the same order.
    ProcessSettingsStore().GetValues(strProgramKey, colValues);
    for (std::size_t i = 0; i < colOptions.size(); ++i) {
        const OptionRow& row = colOptions[i];
        // With 500 accepted for "Codepage", a missing "CodepageNOP" becomes 500, not 37.
        const int32_t lngDefault = row.bolDefaultIsCodepage ? settings.lngCodepage : row.lngDefault;
        const int32_t* lngStored = std::get_if<int32_t>(&colValues[i].second);
        int32_t lngValue = lngStored != nullptr ? *lngStored : lngDefault;
        // A value out of range is not pulled to the nearest limit: a "Language" of 7 becomes 1,
        // not 3.
        if (lngValue < row.lngMin || lngValue > row.lngMax ||
            (row.bolCodepage && FindCodepage(lngValue) == nullptr))
            lngValue = lngDefault;
        WriteMember(settings, row, lngValue);
    }
    UpdateLineWidthUnit(settings);
    return settings;
}

int32_t SaveSettings(const Settings& settings)
{
    std::vector<RegistryNamedValue> colValues;
    for (const OptionRow& row : colOptions) {
        colValues.emplace_back(std::string(row.strName), ReadMember(settings, row));
        // The marker joins the same SetValues call as the options, so the 18 rows give 19 values.
        if (row.bolMarkerFollows)
            colValues.emplace_back(std::string(strInitResourcePaths), int32_t{1});
    }
    return ProcessSettingsStore().SetValues(strProgramKey, colValues);
}

void UpdateLineWidthUnit(Settings& settings)
{
    // The float is not stored, so this must run again whenever intNormalLineWidth changes.
    settings.sngNormalLineWidth = settings.intNormalLineWidth != 0 ? 1.0f / 120.0f : 1.0f / 100.0f;
}

std::string FolderColorHex(int32_t lngFolderColor)
{
    auto lngColor = static_cast<uint32_t>(lngFolderColor);
    // Each masked part gives exactly two digits, so six digits and the closing null take 7 of the
    // 8 bytes.
    char bytText[8];
    std::snprintf(bytText, sizeof bytText, "%02X%02X%02X", lngColor & 0xFF, (lngColor >> 8) & 0xFF,
                  (lngColor >> 16) & 0xFF);
    return bytText;
}

Settings& ProcessSettings()
{
    static Settings settings;
    return settings;
}

}  // namespace quillmark
