// The file's TrueType/OpenType programs with names of their own, registered
// with the application's font database for the life of a print job.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "viewengine/FontProgramNames.h"
#include "viewengine/gui/PrintJobFonts.h"
#include "tests/viewengine/FontFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kOpenType = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
const std::string kType1 = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";
const QString kText = QStringLiteral("Hamburg 25 \u00C6");

QByteArray AsQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The sum of a program's big-endian 32-bit words.
std::uint32_t WholeCheckSum(const Bytes& program)
{
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at + 4 <= program.size(); at += 4)
        sum += Get32(program, at);
    return sum;
}

// The program as the one font of a collection.
Bytes AsCollection(const Bytes& program)
{
    Bytes collection = Bytes{'t', 't', 'c', 'f'} + be32(0x00010000) + be32(1) + be32(16) + program;
    const std::size_t count = (std::size_t{program[4]} << 8) | program[5];
    for (std::size_t k = 0; k < count; ++k)
        Put32(collection, 16 + 12 + 16 * k + 8, Get32(collection, 16 + 12 + 16 * k + 8) + 16);
    return collection;
}

TEST(FontProgramNames, ProgramGetsTheNewNamesAndKeepsItsGlyphs)
{
    ASSERT_TRUE(std::filesystem::exists(kSans) && std::filesystem::exists(kOpenType) && std::filesystem::exists(kType1));
    const Bytes sans = ReadFileBytes(kSans);
    Bytes repeated = sans;  // the directory names its first table twice
    std::copy_n(repeated.begin() + 12, 4, repeated.begin() + 28);
    Bytes tooManyTables = sans;
    tooManyTables[4] = tooManyTables[5] = 0xFF;
    Bytes sharedBytes = sans;  // every table says it is the whole program
    for (std::size_t k = 0; k < ((std::size_t{sans[4]} << 8) | sans[5]); ++k) {
        Put32(sharedBytes, 12 + 16 * k + 8, 0);
        Put32(sharedBytes, 12 + 16 * k + 12, static_cast<std::uint32_t>(sans.size()));
    }
    // Without its naming table, with tables enough that the new one makes
    // the directory hold `count` tables.
    const std::size_t sansTables = (std::size_t{sans[4]} << 8) | sans[5];
    const auto unnamedWith = [&](std::size_t count) {
        Bytes unnamed = sans;
        std::copy_n("nam_", 4, unnamed.begin() + static_cast<std::ptrdiff_t>(SfntEntry(sans, "name")));
        return WithEmptyTables(unnamed, count - 1 - sansTables);
    };
    // Thousands of tables, the last named as the first.
    Bytes repeatedFarApart = WithEmptyTables(sans, 3'000);
    std::copy_n(repeatedFarApart.begin() + 12, 4,
                repeatedFarApart.begin() + static_cast<std::ptrdiff_t>(12 + 16 * (sansTables + 3'000 - 1)));
    const struct {
        const char* what;
        Bytes program;
        bool bolRenamed;
    } cases[] = {
        {"TrueType", sans, true},
        {"OpenType with CFF outlines", ReadFileBytes(kOpenType), true},
        {"the first font of a collection", AsCollection(sans), true},
        {"a damaged naming table", WithTableFilled(sans, "name", 0xFF), true},
        {"a Type 1 program", ReadFileBytes(kType1), false},
        {"no bytes", Bytes{}, false},
        {"a table that runs past the end", WithTablePastTheEnd(sans, "GPOS"), false},
        {"a table named twice", repeated, false},
        {"more tables than the program holds", tooManyTables, false},
        {"tables that share their bytes", sharedBytes, false},
        {"4,095 tables, the most whose directory can be searched", unnamedWith(4'095), true},
        {"4,096 tables, a search range beyond 16 bits", unnamedWith(4'096), false},
        {"65,536 tables, a count beyond 16 bits", unnamedWith(65'536), false},
        {"a table named twice among thousands", repeatedFarApart, false},
    };
    const FontProgramNames names{"Quillmark print 7 Test", "Regular", "QuillmarkPrint7-Test"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Bytes> renamed = RenamedFontProgram(c.program, names);
        ASSERT_EQ(renamed.has_value(), c.bolRenamed);
        if (!renamed)
            continue;
        EXPECT_EQ(WholeCheckSum(*renamed), 0xB1B0AFBAu);
        // The directory's header: its count, and for a binary search 16 times
        // the largest power of two not above it, that power's exponent and
        // what the count's entries hold beyond it.
        const std::uint32_t count = Get32(*renamed, 4) >> 16;
        std::uint32_t power = 1, exponent = 0;
        for (; power * 2 <= count; power *= 2)
            ++exponent;
        EXPECT_EQ(Get32(*renamed, 6) >> 16, 16 * power) << count;
        EXPECT_EQ(Get32(*renamed, 8), (exponent << 16) | (16 * (count - power))) << count;
        const QRawFont before(AsQBytes(c.program), 100.0, QFont::PreferNoHinting);
        const QRawFont after(AsQBytes(*renamed), 100.0, QFont::PreferNoHinting);
        ASSERT_TRUE(after.isValid());
        EXPECT_EQ(after.familyName(), "Quillmark print 7 Test");
        const QList<quint32> glyphs = after.glyphIndexesForString(kText);
        EXPECT_EQ(glyphs, before.glyphIndexesForString(kText));
        EXPECT_EQ(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
        EXPECT_EQ(after.pathForGlyph(glyphs[0]), before.pathForGlyph(glyphs[0]));
    }
}

TEST(PrintJobFonts, FileCopyOfAnInstalledFamilyIsAFamilyOfItsOwnWhileTheJobLasts)
{
    // DejaVu Sans Bold calls itself "DejaVu Sans", as the installed regular does.
    ASSERT_TRUE(std::filesystem::exists(kSansBold));
    const auto bold = std::make_shared<const Bytes>(ReadFileBytes(kSansBold));
    const QRawFont file(AsQBytes(*bold), PrintJobFonts::kPixelSize, QFont::PreferNoHinting);
    const QList<quint32> glyphs = file.glyphIndexesForString(kText);
    ASSERT_EQ(file.familyName(), "DejaVu Sans");
    ASSERT_TRUE(QFontDatabase::hasFamily("DejaVu Sans"));

    QString family;
    {
        PrintJobFonts fonts;
        const QRawFont font = fonts.Font(bold, "DejaVu Sans", "DejaVuSans-Bold");
        ASSERT_TRUE(font.isValid());
        family = font.familyName();
        EXPECT_EQ(family, "Quillmark print 1 DejaVu Sans");
        EXPECT_TRUE(QFontDatabase::hasFamily(family));
        EXPECT_EQ(font.pixelSize(), PrintJobFonts::kPixelSize);
        // The glyphs are the file's: bold, not the installed regular's.
        EXPECT_EQ(font.glyphIndexesForString(kText), glyphs);
        EXPECT_EQ(font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics),
                  file.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics));
        EXPECT_EQ(font.pathForGlyph(glyphs[0]).boundingRect(), file.pathForGlyph(glyphs[0]).boundingRect());

        // The same bytes read again share the registration; other bytes get one of their own.
        EXPECT_EQ(fonts.Font(std::make_shared<const Bytes>(*bold), "DejaVu Sans", "").familyName(), family);
        const QRawFont other = fonts.Font(std::make_shared<const Bytes>(ReadFileBytes(kSans)), "DejaVu Sans", "");
        EXPECT_EQ(other.familyName(), "Quillmark print 2 DejaVu Sans");
        // A program that cannot be registered gives no font (its text is drawn as shapes).
        EXPECT_FALSE(fonts.Font(std::make_shared<const Bytes>(WithTablePastTheEnd(*bold, "GPOS")), "", "").isValid());
        const std::size_t boldTables = (std::size_t{(*bold)[4]} << 8) | (*bold)[5];
        EXPECT_FALSE(
            fonts.Font(std::make_shared<const Bytes>(WithEmptyTables(*bold, 65'535 - boldTables)), "", "").isValid());
        EXPECT_FALSE(fonts.Font(std::make_shared<const Bytes>(ReadFileBytes(kType1)), "", "").isValid());
        EXPECT_FALSE(fonts.Font(nullptr, "", "").isValid());
    }
    EXPECT_FALSE(QFontDatabase::hasFamily(family));
    EXPECT_FALSE(QFontDatabase::hasFamily("Quillmark print 2 DejaVu Sans"));
    EXPECT_TRUE(QFontDatabase::hasFamily("DejaVu Sans"));

    // The next job's first font takes the free family: its own glyphs, not
    // those the family had in the job before.
    const auto regular = std::make_shared<const Bytes>(ReadFileBytes(kSans));
    const QRawFont regularFile(AsQBytes(*regular), PrintJobFonts::kPixelSize, QFont::PreferNoHinting);
    const QList<quint32> regularGlyphs = regularFile.glyphIndexesForString(kText);
    PrintJobFonts next;
    const QRawFont font = next.Font(regular, "DejaVu Sans", "DejaVuSans");
    EXPECT_EQ(font.familyName(), family);
    EXPECT_EQ(font.advancesForGlyphIndexes(regularGlyphs, QRawFont::UseDesignMetrics),
              regularFile.advancesForGlyphIndexes(regularGlyphs, QRawFont::UseDesignMetrics));
    EXPECT_NE(font.advancesForGlyphIndexes(regularGlyphs, QRawFont::UseDesignMetrics),
              file.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics));
}

}  // namespace
