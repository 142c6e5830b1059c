// The substitute fonts of the engine: a system font for each font that the
// pages use, chosen by its typeface, weight, width, posture and size, with
// the advances of its characters for the page builder.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <string>

#include "platform/viewengine/PageModel.h"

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

private:
    QString Family(const std::string& strTypeface) const;
    double SizePoints(const FontUse* font) const;

    QString sans_, serif_, mono_;
    QHash<QString, QFont> referenceFonts_;
    QHash<quint64, double> advances_;
};

}  // namespace quillmark
