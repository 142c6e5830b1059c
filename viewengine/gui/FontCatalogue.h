// The fonts of the engine: the file's own font of a use when the resource
// resolver finds one (see FileFonts), else a substitute: a system font chosen
// by its typeface, weight, width, posture and size. Either gives the advances
// of its characters to the page builder and draws them, so positions and
// drawing agree.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>
#include <string>

#include "viewengine/PageModel.h"
#include "viewengine/gui/FileFonts.h"

class QPainter;

namespace quillmark {

class FontCatalogue : public ITextMetrics {
public:
    FontCatalogue();

    // Whether the system has any font the substitutes can come from.
    static bool SystemHasFonts();

    double AdvanceTwips(const FontUse* font, char32_t character) override;
    // The font that draws the text of `font` (null: the default font), sized
    // in twips (its pixel size is the size in twips).
    QFont DrawingFont(const FontUse* font) const;
    // "Liberation Sans 8 pt bold": what a font is drawn with, for the log.
    std::string SubstituteName(const FontUse* font) const;

    // Where the file's own fonts are found; none: substitutes only.
    void SetResourceResolver(std::shared_ptr<IVEResourceResolver> resolver);
    // Draws a run (the painter at its origin, in its direction) in the file's
    // own font of its use, characters that font lacks in the substitute;
    // false when the use has no file font.
    bool DrawFileText(QPainter& painter, const FontUse* font, const TextRun& run);
    // What became of the file font of a use, for the log.
    FileFontStore::Status FileFontStatus(const FontUse* font);

    // While it lives, text in the file's TrueType/OpenType fonts is drawn as
    // text of those fonts registered with a print job, so that a PDF keeps
    // its words; else (the preview) as their outlines.
    class Printing {
    public:
        Printing(FontCatalogue& catalogue, PrintJobFonts& fonts) : catalogue_(catalogue)
        {
            catalogue_.printFonts_ = &fonts;
        }
        ~Printing() { catalogue_.printFonts_ = nullptr; }
        Printing(const Printing&) = delete;
        Printing& operator=(const Printing&) = delete;

    private:
        FontCatalogue& catalogue_;
    };

private:
    QString Family(const std::string& strTypeface) const;
    double SizePoints(const FontUse* font) const;

    QString sans_, serif_, mono_;
    QHash<QString, QFont> referenceFonts_;
    QHash<quint64, double> advances_;
    FileFontStore files_;
    PrintJobFonts* printFonts_ = nullptr;  // the running print job's, while it prints
};

}  // namespace quillmark
