// Object types, sheet collections, scopes, the copy-group references to
// medium and page modification controls, and the keyword and value pairs of
// a Medium Modification Control. The keyword texts are the same in every
// language.
#include <cstdint>
#include <limits>
#include <string>

#include "decoder/ConcatText.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

// Describes object types, scopes and copy-group references by table rows, and decodes the keyword
// and value pairs of a Medium Modification Control. A pair arrives as two elements: the first
// handler only records where the keyword stands, and the second looks the keyword up and writes
// one line for both. The position is kept in the context, so a keyword has to be walked before its
// value. What a value means is held in the keyword table, and a value or keyword that does not fit
// is written in red, reported as a message and marked on the current node.
constexpr ValueName kObjectTypeNames[] = {
    {0x5F, txtPageSegment},   {0x92, txtOtherObjectData}, {0x9B, txtPresentationTextWithOEG},
    {0xA8, txtDocument},      {0xAF, txtPage2},           {0xBB, txtGraphicsGOCA},
    {0xDF, txtOverlay},       {0xEB, txtBarCodeBCOCA},    {0xFB, txtImageIOCA},
};
constexpr ValueName kCollectionNames[] = {
    {0, txtNoSheetCollectionAtMedium},
    {1, txtBeginMediumMapLevelSheet},
    {2, txtContinueMediumMapLevelSheet},
};
constexpr ValueName kScopeNames[] = {
    {1, txtWholeFile},  {2, txtAllDocuments},           {3, txtSingleDocument},  {4, txtMediumMap},
    {5, txtMediumMapSheetCollection}, {17, txtPrivateLimited}, {18, txtPublicUnlimited},
};
constexpr ValueName kUseMMCNames[] = {{0, txtDefault}};
constexpr ValueName kUsePMCNames[] = {{255, txtAll}};

constexpr FieldLine kLines[] = {
    {.element = "ObjectType", .label = txtObjectType, .names = kObjectTypeNames},
    {.element = "Collection", .label = txtCollection, .names = kCollectionNames},
    {.element = "Scope", .label = txtScope, .names = kScopeNames},
    {.element = "UseMMC", .label = txtUseMMCWithID, .names = kUseMMCNames, .form = LineForm::NamedOrPlain},
    {.element = "UsePMC", .label = txtUsePMCWithID, .names = kUsePMCNames, .form = LineForm::NamedOrPlain},
};

// ---- Medium Modification Control keywords ----

// What a keyword's value gives that its names do not list.
enum class KeywordOther : std::uint8_t {
    Number,       // the value (within lowest..highest) and the suffix; outside, the error
    Hexadecimal,  // "x'", two hexadecimal digits, "'"
    Text,         // the text, whatever the value
    TextNumber,   // the text, a blank and the value
    Error,        // the error with its word
};

// One row of the keyword table. The defaults describe the simplest case, a number of any size with
// no suffix, so 0xE0 needs just its prefix: the value 1 gives "Media Source Selector Format:
// Format 1".
struct KeywordLine {
    std::int64_t keyword;
    std::string_view prefix;  // "Duplex Control: ", in front of every text of the keyword
    std::span<const ValueName> names = {};
    KeywordOther other = KeywordOther::Number;
    ValueText text = {};  // Number: the suffix; Text, TextNumber: the text
    // Both bounds belong to the valid range and are tested only for Number. The defaults span the
    // whole type, so a row without bounds cannot fail.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    // Used by Error rows and by Number rows with bounds; the other kinds do not read it.
    TextVariable errorWord = txtUnknown;
};

constexpr ValueName kUnchangedNames[] = {{255, txtUnchanged}};
constexpr ValueName kAllNames[] = {{255, txtAll}};
constexpr ValueName kNoNames[] = {{0, txtNo}};
constexpr ValueName kTrayNames[] = {{65, txtEnvelopeTray}, {100, txtManualFeedTray}};
constexpr ValueName kNotActiveNames[] = {{0, txtNotActive}};
constexpr ValueName kActiveNames[] = {{0, txtNotActive}, {1, txtActive}};
constexpr ValueName kDuplexNames[] = {{1, "Simplex"}, {2, "Normal Duplex"}, {3, "Tumble Duplex"}};
constexpr ValueName kPrinterDefaultNames[] = {{255, txtPrinterDefault}};

using enum KeywordOther;

// Names and the other kind work together: for 0xD1 the value 0 gives the text for no and any other
// value the text for yes. The designators must keep the order of the members in KeywordLine.
constexpr KeywordLine kKeywords[] = {
    {.keyword = 0x0E, .prefix = "Horizontal Print Adjustment: ", .names = kUnchangedNames},
    {.keyword = 0x90, .prefix = "Media Destination Selector High-Byte: ", .other = Hexadecimal},
    {.keyword = 0x91, .prefix = "Media Destination Selector Low-Byte: ", .other = Hexadecimal},
    {.keyword = 0xA0, .prefix = "Add Fixed Medium Information: ", .names = kAllNames},
    {.keyword = 0xA1, .prefix = "Apply Perforation Cut: ", .other = Text, .text = txtYes},
    {.keyword = 0xA2, .prefix = "Apply Separation Cut: ", .other = Text, .text = txtYes},
    {.keyword = 0xB4, .prefix = "Subsystem Setup ID High-Byte: ", .other = Hexadecimal},
    {.keyword = 0xB5, .prefix = "Subsystem Setup ID Low-Byte: ", .other = Hexadecimal},
    {.keyword = 0xD1, .prefix = "Apply Paper Stack Offset: ", .names = kNoNames, .other = Text, .text = txtYes},
    {.keyword = 0xE0, .prefix = "Media Source Selector Format: Format "},
    {.keyword = 0xE1, .prefix = "Media Source Selector: ", .names = kTrayNames, .other = TextNumber,
     .text = txtPaperTray},
    {.keyword = 0xE8, .prefix = "Media Type Local ID High-Byte: ", .other = Hexadecimal},
    {.keyword = 0xE9, .prefix = "Media Type Local ID Low-Byte: ", .other = Hexadecimal},
    {.keyword = 0xF1, .prefix = "Forms Flash: ", .names = kNotActiveNames, .other = Text, .text = txtActive},
    {.keyword = 0xF2, .prefix = "Medium Overlay Local ID: ", .highest = 127, .errorWord = txtInvalid},
    {.keyword = 0xF3, .prefix = "Text Suppression Local ID: ", .highest = 127, .errorWord = txtInvalid},
    {.keyword = 0xF4, .prefix = "Duplex Control: ", .names = kDuplexNames, .other = Error},
    {.keyword = 0xF8, .prefix = "Print Quality Control: ", .names = kPrinterDefaultNames,
     .text = " (1=lowest, 254=highest)"},
    {.keyword = 0xF9, .prefix = "Constant Forms Control: ", .names = kActiveNames, .other = Error},
    {.keyword = 0xFC, .prefix = "N-Up Format Control: ", .text = "-up", .lowest = 1, .highest = 4,
     .errorWord = txtInvalid},
};

// The last two characters of "0" and the value in upper-case hexadecimal.
std::string TwoHexDigits(std::int64_t value)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    // The masks keep both indexes within 0 to 15 for any value, negative ones included. 0x1A gives
    // "1A", and 0x1A3 gives "A3".
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

// Reports one error in three places: the property text, the content messages and the colour of the
// current node. The message leaves out the indent and the colour marks, which have a meaning only
// in the property text.
void KeywordError(DescriptionContext& c, std::string_view prefix, std::string_view word, std::string_view value)
{
    const std::string text = ConcatText({word, " (", value, ")"});
    c.AppendProperty(ConcatText({c.strIndent, prefix, Red, text, Standard, CRLF}));
    c.AddContentMessage(ConcatText({prefix, text}));
    MarkNodeRed(c.nodCurrent);
}

// The text behind the keyword's prefix, or nothing after an error.
void WriteKeywordLine(DescriptionContext& c, const KeywordLine& line, const ElementValue& value)
{
    const std::string number = c.PlainDecimal(value);
    std::string tail;
    // Listed names come first, ahead of the range and the other kind. For 0xF8 the value 255
    // therefore gives the printer default, while 10 gives "10 (1=lowest, 254=highest)".
    if (const ValueName* name = FindValueName(line.names, value)) {
        tail = name->text.Compose(c.texts);
    } else {
        const std::int64_t v = value.AsLong();
        switch (line.other) {
        case Number:
            // For 0xFC the value 2 passes and gives "2-up", while 5 is an error. The return is
            // needed because KeywordError has already written the line, and going on would append
            // a second one.
            if (v < line.lowest || v > line.highest) {
                KeywordError(c, line.prefix, c.Text(line.errorWord), number);
                return;
            }
            tail = number + line.text.Compose(c.texts);
            break;
        case Hexadecimal: tail = "x'" + TwoHexDigits(v) + "'"; break;
        case Text: tail = line.text.Compose(c.texts); break;
        case TextNumber: tail = ConcatText({line.text.Compose(c.texts), " ", number}); break;
        case Error: KeywordError(c, line.prefix, c.Text(line.errorWord), number); return;
        }
    }
    c.AppendProperty(ConcatText({c.strIndent, line.prefix, tail, CRLF}));
}

// Writes nothing. It stores its own position counted from 1, so that 0 can stand for no keyword,
// and MMCValue subtracts the 1 again.
void MMCKeyword(RecordWalk& w, const ElementValue&) { w.context.intMMCKeywordItem = static_cast<std::int32_t>(w.index + 1); }

void MMCValue(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::size_t item = static_cast<std::size_t>(c.intMMCKeywordItem);
    // The range test guards the access to elements. A stored 0 fails the lower bound, and a
    // negative number turns into a huge unsigned one and fails the upper. Both give -1, which no
    // row of the table has, so they end as an unknown keyword.
    const std::int64_t keyword = item >= 1 && item <= w.elements.size() ? w.elements[item - 1].value.AsLong() : -1;
    for (const KeywordLine& line : kKeywords) {
        if (line.keyword == keyword) {
            WriteKeywordLine(c, line, value);
            return;
        }
    }
    // Reached only when no row matched. The keyword is shown in decimal although the table is
    // written in hexadecimal: 0x0F appears as 15.
    const std::string number = std::to_string(keyword);
    c.AppendProperty(ConcatText({c.strIndent, "Unknown Keyword: ", Red, number, Standard, CRLF}));
    c.AddContentMessage(ConcatText({"Unknown Keyword: ", number}));
    MarkNodeRed(c.nodCurrent);
}

void NoOp(RecordWalk& w, const ElementValue&)
{
    DescriptionContext& c = w.context;
    c.AppendProperty(ConcatText({c.strIndent, c.Text(txtThisStructuredFieldHasTo), CRLF}));
}

void PMCOrigin(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    // The comparison is exact, so an empty text or "Page" gives the partition too.
    c.PropertyLine(c.Text(txtPlaceOverlaysUsingTheOrigin), c.Text(value.AsString() == "page" ? txtPage : txtPartition));
}

// MMCKeyword and MMCValue belong together: without the first, the second would read a position
// left from earlier or none at all.
constexpr RecordRule kRules[] = {
    {"NoOp", NoOp},
    {"PMCOrigin", PMCOrigin},
    {"MMCKeyword", MMCKeyword},
    {"MMCValue", MMCValue},
};

}  // namespace

std::span<const FieldLine> ObjectScopeFieldLines() { return kLines; }
std::span<const RecordRule> ObjectScopeFieldRules() { return kRules; }

}  // namespace quillmark
