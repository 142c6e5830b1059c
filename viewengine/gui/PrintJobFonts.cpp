#include "viewengine/gui/PrintJobFonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>

#include "viewengine/FontProgramNames.h"

namespace quillmark {

namespace {

// The longest part of a font's own name kept in the new names.
constexpr std::size_t kOwnNameLength = 40;

// The letters and digits of a name (with single blanks between words when
// `blanks`), cut short.
std::string Plain(std::string_view name, bool blanks)
{
    std::string plain;
    for (const char c : name) {
        if (plain.size() >= kOwnNameLength)
            break;
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit || (blanks && c == ' ' && !plain.empty() && plain.back() != ' '))
            plain += c;
    }
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    return plain;
}

}  // namespace

PrintJobFonts::~PrintJobFonts()
{
    for (const Registration& registration : registrations_)
        if (registration.intId >= 0)
            QFontDatabase::removeApplicationFont(registration.intId);
}

QRawFont PrintJobFonts::Font(const std::shared_ptr<const std::vector<std::uint8_t>>& program, std::string_view family,
                             std::string_view postScriptName)
{
    if (program == nullptr)
        return {};
    // Each use of a font (each size) reads its program anew: the same bytes
    // share one registration.
    const auto holds = [&](const Registration& r) {
        return std::ranges::any_of(r.programs, [&](const auto& p) { return p == program; });
    };
    auto found = std::ranges::find_if(registrations_, holds);
    if (found == registrations_.end()) {
        found = std::ranges::find_if(registrations_, [&](const Registration& r) { return *r.programs[0] == *program; });
        if (found != registrations_.end())
            found->programs.push_back(program);
    }
    if (found == registrations_.end()) {
        registrations_.push_back({{program}, -1, QRawFont()});
        found = registrations_.end() - 1;
        if (!Register(*found, family, postScriptName))
            found->font = QRawFont();
    }
    return found->font;
}

bool PrintJobFonts::Register(Registration& registration, std::string_view family, std::string_view postScriptName)
{
    const std::string ownFamily = Plain(family, true), ownPostScript = Plain(postScriptName, false);
    FontProgramNames names;
    names.strStyle = "Regular";
    // A family that no font of the system or of the application has.
    do {
        const std::string number = std::to_string(intNext_++);
        names.strFamily = "Quillmark print " + number + (ownFamily.empty() ? "" : " " + ownFamily);
        names.strPostScriptName = "QuillmarkPrint" + number + (ownPostScript.empty() ? "" : "-" + ownPostScript);
    } while (QFontDatabase::hasFamily(QString::fromStdString(names.strFamily)));

    const std::optional<std::vector<std::uint8_t>> renamed = RenamedFontProgram(*registration.programs[0], names);
    if (!renamed)
        return false;
    registration.intId = QFontDatabase::addApplicationFontFromData(
        QByteArray(reinterpret_cast<const char*>(renamed->data()), static_cast<qsizetype>(renamed->size())));
    if (registration.intId < 0)
        return false;
    const QString qfamily = QString::fromStdString(names.strFamily);
    if (QFontDatabase::applicationFontFamilies(registration.intId) != QStringList{qfamily})
        return false;
    QFont font(qfamily);
    font.setPixelSize(kPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoFontMerging);
    registration.font = QRawFont::fromFont(font);
    // The family is the registered program's alone, so a font of it is that
    // program (a font of another family would be a fallback).
    return registration.font.isValid() && registration.font.familyName() == qfamily;
}

}  // namespace quillmark
