// The file's own fonts: raster character sets drawn from their patterns at
// their resolution, outline character sets (Type 1, CID-keyed) and
// data-object fonts (TrueType/OpenType) drawn from their outlines through
// FreeType; printed, a data-object font draws text of its program registered
// for the print job (see PrintJobFonts), so that a PDF keeps the words. A
// font is found through the resource resolver by the names its use gives
// (coded font, character set, code page, data-object font) and read once; a
// font the file does not hold, or holds damaged, leaves the text to the
// substitutes.
#pragma once

#include <QColor>
#include <QPointF>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewengine/PageModel.h"

class QPainter;

namespace quillmark {

class IVEResourceResolver;
class PrintJobFonts;

namespace ve_message {
inline constexpr std::int32_t kFileFontUsed = 2200;
inline constexpr std::int32_t kFileFontUnusable = 2201;
inline constexpr std::int32_t kFileFontMissingCharacters = 2202;
}  // namespace ve_message

// One font of the file at the size of its use.
class FileFont {
public:
    virtual ~FileFont() = default;
    // The advance of the character in twips; nothing when the font lacks it.
    virtual std::optional<double> AdvanceTwips(char32_t character) = 0;
    // Draws the character with its reference point at `origin` (twips of the
    // painter); false when the font lacks it.
    virtual bool Draw(QPainter& painter, char32_t character, QPointF origin, const QColor& color) = 0;
    // Draws the characters of `run` (the painter at its origin) that the font
    // holds as text of its program registered with the print job's `fonts`,
    // so that a PDF keeps their words, each at its offset, and marks them in
    // `drawn`. A font that cannot be registered draws none of them.
    virtual void DrawAsText(QPainter& /*painter*/, const TextRun& /*run*/, const QColor& /*color*/,
                            PrintJobFonts& /*fonts*/, std::vector<char>& /*drawn*/)
    {
    }
};

class FileFontStore {
public:
    // What became of the file font of a use, for the log.
    struct Status {
        std::string strUsed;     // "character set C0H20080 (raster, 300 pels per inch)"; "" when none is used
        std::string strProblem;  // why a font the file holds is not used (a sentence without its end); "" when none
        bool bolMissingCharacters = false;
    };

    FileFontStore();
    ~FileFontStore();
    FileFontStore(const FileFontStore&) = delete;
    FileFontStore& operator=(const FileFontStore&) = delete;

    void SetResolver(std::shared_ptr<IVEResourceResolver> resolver);
    bool HasResolver() const { return resolver_ != nullptr; }

    // The file font of `font`; null when the file holds none usable.
    FileFont* Find(const FontUse& font);
    // Marks that a character of `font` is not in its file font.
    void NoteMissing(const FontUse& font);
    Status StatusOf(const FontUse& font);

private:
    struct Entry;
    Entry& EntryOf(const FontUse& font);
    void Load(Entry& entry, const FontUse& font);

    std::shared_ptr<IVEResourceResolver> resolver_;
    // The font engine outlives the fonts it loaded.
    struct Library;
    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
    FontUse lastFont_;
    Entry* lastEntry_ = nullptr;
};

}  // namespace quillmark
