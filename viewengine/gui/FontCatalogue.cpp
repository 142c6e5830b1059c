/*
 * Measures and draws text in a font of the file where one is found, and in a system font where
 * not. AdvanceTwips and DrawFileText both ask the same FileFontStore first and then fall back,
 * character by character, to the font that DrawingFont describes, which keeps positions and glyphs
 * in step. Advances of system fonts are measured once at a large reference size and cached per em,
 * so the size of a use only enters as a factor at the end. Without a resolver the file's fonts are
 * skipped altogether.
 */
#include "viewengine/gui/FontCatalogue.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace quillmark {

namespace {

// Reference size of the fonts whose advances are measured, in pixels.
constexpr int kReferencePixels = 1000;

// The order of `candidates` is the order of preference; `fallback` is returned without a check
// that it is installed.
QString FirstInstalled(const QStringList& families, const QStringList& candidates, const QString& fallback)
{
    for (const QString& candidate : candidates)
        if (families.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    return fallback;
}

// The size is left out of the key because cached advances are per em, so uses that differ only in
// size share one entry.
QString FontKey(const FontUse* font)
{
    if (font == nullptr)
        return QStringLiteral("-");
    return QString::fromStdString(font->strTypeface) + '|' + QString::number(font->intWeightClass) + '|' +
           QString::number(font->bolItalic) + '|' + QString::number(font->dblWidthScale, 'f', 3);
}

}  // namespace

FontCatalogue::FontCatalogue()
{
    const QStringList families = QFontDatabase::families();
    sans_ = FirstInstalled(families, {"Liberation Sans", "Arimo", "DejaVu Sans", "Helvetica", "Arial"}, "Sans Serif");
    serif_ = FirstInstalled(families, {"Liberation Serif", "Tinos", "DejaVu Serif", "Times New Roman", "Times"}, "Serif");
    mono_ = FirstInstalled(families, {"Liberation Mono", "Cousine", "DejaVu Sans Mono", "Courier New", "Courier"},
                           "Monospace");
}

bool FontCatalogue::SystemHasFonts() { return !QFontDatabase::families().isEmpty(); }

QString FontCatalogue::Family(const std::string& strTypeface) const
{
    if (strTypeface == "Serif")
        return serif_;
    if (strTypeface == "Mono")
        return mono_;
    if (strTypeface == "Sans" || strTypeface.empty())
        return sans_;
    return QString::fromStdString(strTypeface);
}

double FontCatalogue::SizePoints(const FontUse* font) const
{
    return font != nullptr && font->dblSizePoints > 0 ? font->dblSizePoints : ITextMetrics::kDefaultSizePoints;
}

QFont FontCatalogue::DrawingFont(const FontUse* font) const
{
    QFont qfont(Family(font != nullptr ? font->strTypeface : std::string("Mono")));
    if (font == nullptr)
        qfont.setStyleHint(QFont::Monospace);
    // One painter unit is a twip, so the pixel size is points times 20: 8 pt gives 160.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(SizePoints(font) * 20.0))));
    if (font != nullptr) {
        // Weight classes 1 to 9 become Qt weights 100 to 900; class 7 gives 700, Qt's bold.
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font->intWeightClass, 1, 9) * 100));
        qfont.setItalic(font->bolItalic);
        if (std::abs(font->dblWidthScale - 1.0) > 0.01)
            qfont.setStretch(std::clamp(static_cast<int>(std::lround(font->dblWidthScale * 100)), 1, 4000));
    }
    // Text is placed by the advances of single characters, so kerning between pairs and hinted,
    // size-dependent widths would make the drawing drift from the measured positions.
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

double FontCatalogue::AdvanceTwips(const FontUse* font, char32_t character)
{
    if (font != nullptr && files_.HasResolver()) {
        if (FileFont* file = files_.Find(*font)) {
            if (const std::optional<double> advance = file->AdvanceTwips(character))
                return *advance;
            // The miss is recorded for the log, and the advance then comes from the same
            // substitute that DrawFileText uses for this character.
            files_.NoteMissing(*font);
        }
    }
    const QString key = FontKey(font);
    auto ref = referenceFonts_.find(key);
    if (ref == referenceFonts_.end()) {
        QFont reference = DrawingFont(font);
        reference.setPixelSize(kReferencePixels);
        ref = referenceFonts_.insert(key, reference);
    }
    const quint64 cacheKey = (static_cast<quint64>(qHash(key)) << 32) ^ character;
    auto cached = advances_.find(cacheKey);
    double perEm = 0;
    if (cached != advances_.end()) {
        perEm = cached.value();
    } else {
        const QFontMetricsF metrics(ref.value());
        const char32_t text[1] = {character};
        perEm = metrics.horizontalAdvance(QString::fromUcs4(text, 1)) / kReferencePixels;
        advances_.insert(cacheKey, perEm);
    }
    // An advance of 0.5 em at 10 pt gives 0.5 * 10 * 20 = 100 twips.
    return perEm * SizePoints(font) * 20.0;
}

std::string FontCatalogue::SubstituteName(const FontUse* font) const
{
    const QFont qfont = DrawingFont(font);
    std::string name = qfont.family().toStdString() + " " + QString::number(SizePoints(font)).toStdString() + " pt";
    if (font != nullptr && font->intWeightClass >= 6)
        name += " bold";
    if (font != nullptr && font->bolItalic)
        name += " italic";
    return name;
}

void FontCatalogue::SetResourceResolver(std::shared_ptr<IVEResourceResolver> resolver)
{
    files_.SetResolver(std::move(resolver));
}

bool FontCatalogue::DrawFileText(QPainter& painter, const FontUse* font, const TextRun& run)
{
    FileFont* file = font != nullptr && files_.HasResolver() ? files_.Find(*font) : nullptr;
    if (file == nullptr)
        return false;
    const QColor color(run.color.r, run.color.g, run.color.b);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    bool bolSubstituteSet = false;
    std::vector<char> drawn(run.text.size(), 0);
    if (printFonts_ != nullptr)
        file->DrawAsText(painter, run, color, *printFonts_, drawn);
    // Characters already drawn as registered text are skipped, the rest are drawn by the file
    // font, and what that lacks by the substitute, whose font and pen are set only once it is
    // needed. The loop ends at the shorter of text and offsets.
    for (std::size_t k = 0; k < run.text.size() && k < run.offsets.size(); ++k) {
        if (drawn[k] != 0 || file->Draw(painter, run.text[k], QPointF(run.offsets[k], 0.0), color))
            continue;
        if (!bolSubstituteSet) {
            painter.setFont(DrawingFont(font));
            painter.setPen(color);
            bolSubstituteSet = true;
        }
        const char32_t one[1] = {run.text[k]};
        painter.drawText(QPointF(run.offsets[k], 0.0), QString::fromUcs4(one, 1));
    }
    return true;
}

FileFontStore::Status FontCatalogue::FileFontStatus(const FontUse* font)
{
    return font != nullptr ? files_.StatusOf(*font) : FileFontStore::Status{};
}

}  // namespace quillmark
