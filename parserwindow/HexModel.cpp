/*
 * Holds a window of file bytes around a structured field and maps between byte indexes and the
 * lines and columns of three text columns: offsets, hex digits and characters. Load or SetWindow
 * fills the window, and SetBytesPerLine sets the layout that the line, text and position methods
 * share; until it is positive there are no lines. Indexes count from the window's start, and
 * lngWindowStart_ turns them into file offsets. Edits change bytWindow_ while bytAsRead_ keeps the
 * bytes to fall back to, with bolEdited_ marking the entered ones.
 */
#include "parserwindow/HexModel.h"

#include <fcntl.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"
#include "codepages/OutputCodepage.h"
#include "codepages/UnicodeText.h"
#include "codepages/clsCPConversions.h"
#include "platform/os/FileDescriptor.h"
#include "platform/os/RegularFile.h"
#include "platform/os/PositionedIo.h"

namespace quillmark {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr char32_t kFullStop = U'.';

// Converted bytes that the character column shows as a full stop.
bool ShownAsFullStop(std::uint8_t bytValue)
{
    // All bounds are inclusive and apply to the byte after conversion, not to the byte in the
    // file.
    return bytValue <= 0x1F || (bytValue >= 0x80 && bytValue <= 0x90) || (bytValue >= 0xAD && bytValue <= 0xB3);
}

// Characters that the column shows as a full stop when the output code page is
// Unicode: the controls, and the characters of the code page tables that take
// no cell of their own (the soft hyphen, the Arabic vowel marks, the direction
// marks), so that every byte keeps its own cell.
bool ShownAsFullStopInUnicode(char32_t chCharacter)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range kRanges[] = {
        {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x064B, 0x0652}, {0x200E, 0x200F}};
    return std::any_of(std::begin(kRanges), std::end(kRanges), [chCharacter](const Range& range) {
        return chCharacter >= range.first && chCharacter <= range.last;
    });
}

// Reads up to bytTarget.size() bytes of the file at lngOffset; the count read.
std::int64_t ReadFileAt(const std::string& strFilename, std::int64_t lngOffset, std::span<std::uint8_t> bytTarget)
{
    FileDescriptor file;
    if (OpenRegularFile(strFilename, O_RDONLY, file))
        return 0;
    return std::max<std::int64_t>(ReadAt(file.Get(), lngOffset, bytTarget), 0);
}

}  // namespace

// ---- Sizes -----------------------------------------------------------------------------

std::int16_t HexModel::BytesPerLineForWidth(std::int32_t lngWidthTwips)
{
    if (lngWidthTwips >= kWidthFor32)
        return 32;
    if (lngWidthTwips >= kWidthFor24)
        return 24;
    return 16;
}

std::int32_t HexModel::HexColumnWidth(std::int16_t intBytesPerLine)
{
    return intBytesPerLine >= 32 ? 10'300 : intBytesPerLine >= 24 ? 7'700 : 5'120;
}

std::int32_t HexModel::CharacterColumnWidth(std::int16_t intBytesPerLine)
{
    return intBytesPerLine >= 32 ? 3'500 : intBytesPerLine >= 24 ? 2'640 : 1'800;
}

std::int64_t HexModel::WindowStartOf(std::int64_t lngSFStart)
{
    // Steps back by kBytesBeforeField, or by less when the field lies nearer to the start of the
    // file, so the window never begins before offset 0 for a field inside it.
    return lngSFStart - std::clamp<std::int64_t>(lngSFStart, 0, kBytesBeforeField);
}

std::int64_t HexModel::WindowLengthOf(std::int64_t lngSFStart, std::int64_t lngSFLength, std::int64_t lngFileSize)
{
    const std::int64_t lngStart = WindowStartOf(lngSFStart);
    const std::int64_t b = lngSFStart - lngStart;
    // Rounds up to a multiple of 8 that leaves 17 to 24 bytes behind the field. With b = 16 and a
    // field of 20 bytes: (16 + 20 + 16) / 8 = 6, plus 1 is 7, so L = 56, which is 20 bytes past
    // the field's end.
    std::int64_t L = 8 * ((b + std::max<std::int64_t>(lngSFLength, 0) + 16) / 8 + 1);
    if (lngStart + L > lngFileSize)
        L = lngFileSize - lngStart;
    // A window start beyond the file's end makes L negative; it becomes 0. A long field is cut at
    // kLongestWindow.
    return std::clamp<std::int64_t>(L, 0, kLongestWindow);
}

// ---- Loading ---------------------------------------------------------------------------

void HexModel::Reset(const HexField& field, std::int64_t lngWindowStart)
{
    field_ = field;
    lngWindowStart_ = lngWindowStart;
    lngCurrent_ = 0;
    lngScrollLine_ = 0;
    bolChanged_ = false;
}

std::int64_t HexModel::Load(const std::string& strFilename, const HexField& field, std::int64_t lngFileSize)
{
    Reset(field, WindowStartOf(field.lngSFStart));
    const std::int64_t L = WindowLengthOf(field.lngSFStart, field.lngSFLength, lngFileSize);
    // Bytes that a short read does not deliver stay 0 and are still shown; lngBytesRead_ records
    // where the real ones end, and IsEditable refuses the rest.
    bytWindow_.assign(static_cast<std::size_t>(L), 0);
    lngBytesRead_ = L > 0 ? ReadFileAt(strFilename, lngWindowStart_, bytWindow_) : 0;
    bytAsRead_ = bytWindow_;
    bolEdited_.assign(bytWindow_.size(), false);
    return lngBytesRead_;
}

void HexModel::SetWindow(const HexField& field, std::int64_t lngWindowStart, std::vector<std::uint8_t> bytWindow)
{
    Reset(field, lngWindowStart);
    bytWindow_ = std::move(bytWindow);
    bytAsRead_ = bytWindow_;
    bolEdited_.assign(bytWindow_.size(), false);
    // Bytes handed over directly all count as read, so the editable range is limited by the part
    // alone.
    lngBytesRead_ = lngHexWindowLength();
}

// ---- Lines -----------------------------------------------------------------------------

void HexModel::SetBytesPerLine(std::int16_t intBytesPerLine)
{
    intBytesPerLine_ = intBytesPerLine;
    if (intBytesPerLine_ > 0)
        lngScrollLine_ = std::min(lngScrollLine_, LastLine());
}

std::int64_t HexModel::LineCount() const
{
    if (intBytesPerLine_ <= 0)
        return 0;
    // Rounds up so that a partly filled last line counts: 56 bytes at 16 per line give (56 + 15) /
    // 16 = 4.
    return (lngHexWindowLength() + intBytesPerLine_ - 1) / intBytesPerLine_;
}

// Gives 0, not -1, for an empty window, so it can serve as an upper bound for clamping.
std::int64_t HexModel::LastLine() const { return std::max<std::int64_t>(LineCount() - 1, 0); }

std::int64_t HexModel::LineOfByte(std::int64_t lngIndex) const
{
    return intBytesPerLine_ > 0 ? Clamp(lngIndex) / intBytesPerLine_ : 0;
}

std::int64_t HexModel::BytesOnLine(std::int64_t lngLine) const
{
    const std::int64_t n = intBytesPerLine_;
    return std::clamp<std::int64_t>(lngHexWindowLength() - lngLine * n, 0, n);
}

std::int64_t HexModel::HexLineLength(std::int64_t lngLine) const
{
    const std::int64_t lngBytes = BytesOnLine(lngLine);
    if (lngBytes == 0)
        return 0;
    return 3 * lngBytes - 1 + (lngLine > 0 ? 1 : 0);
}

std::int64_t HexModel::Clamp(std::int64_t lngIndex) const
{
    // An empty window yields 0, which is then no valid index; callers that read a byte have to
    // check the length themselves.
    return std::clamp<std::int64_t>(lngIndex, 0, std::max<std::int64_t>(lngHexWindowLength() - 1, 0));
}

// ---- Texts -----------------------------------------------------------------------------

std::string HexModel::HexDigits(std::uint8_t bytValue)
{
    return {kDigits[bytValue >> 4], kDigits[bytValue & 0x0F]};
}

std::string HexModel::OffsetLine(std::int64_t lngLine) const
{
    const auto lngOffset = static_cast<std::uint64_t>(lngWindowStart_ + lngLine * intBytesPerLine_);
    std::string strLine(8, '0');
    for (int i = 0; i < 8; ++i)
        strLine[static_cast<std::size_t>(7 - i)] = kDigits[(lngOffset >> (4 * i)) & 0x0F];
    return strLine;
}

std::string HexModel::OffsetText(std::string_view strLineBreak) const
{
    std::string strText;
    const std::int64_t lngLines = LineCount();
    strText.reserve(static_cast<std::size_t>(lngLines) * (8 + strLineBreak.size()));
    for (std::int64_t k = 0; k < lngLines; ++k) {
        strText += OffsetLine(k);
        // A break follows every line, the last one included, whereas HexText and CharacterText put
        // breaks only between lines.
        strText += strLineBreak;
    }
    return strText;
}

std::string HexModel::HexText(std::string_view strLineBreak) const
{
    std::string strText;
    if (intBytesPerLine_ <= 0)
        return strText;
    strText.reserve(bytWindow_.size() * 3 + static_cast<std::size_t>(LineCount()) * strLineBreak.size());
    for (std::size_t i = 0; i < bytWindow_.size(); ++i) {
        // The first line has no blank in front of its first byte; the others have.
        if (i > 0) {
            if (i % static_cast<std::size_t>(intBytesPerLine_) == 0)
                strText += strLineBreak;
            // After a break this blank leads the new line. The position methods add 1 to the
            // column on lines after the first for this reason, so both must change together.
            strText += ' ';
        }
        strText += kDigits[bytWindow_[i] >> 4];
        strText += kDigits[bytWindow_[i] & 0x0F];
    }
    return strText;
}

std::u32string HexModel::Characters(clsCPConversions& converter, std::int32_t lngCodepage,
                                    std::int32_t lngOutputCodepage) const
{
    return CharactersOf(converter, bytWindow_, lngCodepage, lngOutputCodepage);
}

std::u32string HexModel::CharactersOf(clsCPConversions& converter, std::span<const std::uint8_t> bytValues,
                                      std::int32_t lngCodepage, std::int32_t lngOutputCodepage)
{
    // Starts with a full stop in every cell, so each early return below still gives exactly one
    // character per byte.
    std::u32string strCharacters(bytValues.size(), kFullStop);
    if (lngOutputCodepage == kUnicodeCodepage) {
        // Each byte is its own character of the chosen code page.
        const CharacterTable* table = FindCharacterTable(lngCodepage);
        if (table == nullptr)
            return strCharacters;
        for (std::size_t i = 0; i < bytValues.size(); ++i) {
            const char32_t chCharacter = UnicodeOutputCharacter(*table, bytValues[i]);
            if (!ShownAsFullStopInUnicode(chCharacter))
                strCharacters[i] = chCharacter;
        }
        return strCharacters;
    }
    std::vector<std::uint8_t> bytConverted;
    const CharacterTable* output = FindCharacterTable(lngOutputCodepage);
    // A conversion that changes the number of bytes is dropped as a whole, because cell i must
    // belong to byte i for the caret and span mapping to hold.
    if (bytValues.empty() || output == nullptr ||
        !converter.ConvertCPArray(lngCodepage, lngOutputCodepage, bytValues, bytConverted) ||
        bytConverted.size() != bytValues.size())
        return strCharacters;
    for (std::size_t i = 0; i < bytConverted.size(); ++i) {
        const std::uint8_t bytValue = bytConverted[i];
        if (ShownAsFullStop(bytValue))
            continue;
        // The converted byte is looked up in the output code page's table; one without a code
        // point keeps its full stop.
        if (const std::optional<char32_t> codePoint = CharacterCodePoint((*output)[bytValue]))
            strCharacters[i] = *codePoint;
    }
    return strCharacters;
}

std::string HexModel::CharacterText(std::u32string_view strCharacters, std::string_view strLineBreak) const
{
    std::string strText;
    if (intBytesPerLine_ <= 0)
        return strText;
    strText.reserve(strCharacters.size() * 2 + static_cast<std::size_t>(LineCount()) * strLineBreak.size());
    for (std::size_t i = 0; i < strCharacters.size(); ++i) {
        if (i > 0 && i % static_cast<std::size_t>(intBytesPerLine_) == 0)
            strText += strLineBreak;
        // One cell may take several UTF-8 bytes, so columns in this text count characters, not
        // bytes of the string.
        AppendUtf8(strText, strCharacters[i]);
    }
    return strText;
}

// ---- Places ----------------------------------------------------------------------------

HexTextPosition HexModel::HexPositionOfByte(std::int64_t lngIndex) const
{
    if (intBytesPerLine_ <= 0)
        return {};
    const std::int64_t i = Clamp(lngIndex);
    const std::int64_t k = i / intBytesPerLine_;
    return {k, 3 * (i % intBytesPerLine_) + (k > 0 ? 1 : 0)};
}

HexTextPosition HexModel::AsciiPositionOfByte(std::int64_t lngIndex) const
{
    if (intBytesPerLine_ <= 0)
        return {};
    const std::int64_t i = Clamp(lngIndex);
    return {i / intBytesPerLine_, i % intBytesPerLine_};
}

HexTextPosition HexModel::PosPositionOfByte(std::int64_t lngIndex) const { return {LineOfByte(lngIndex), 0}; }

std::int64_t HexModel::ByteIndexOfHexCaret(HexTextPosition caret) const
{
    if (intBytesPerLine_ <= 0)
        return 0;
    const std::int64_t k = caret.lngLine;
    const std::int64_t c = caret.lngColumn - (k > 0 ? 1 : 0);
    // Rounds down: -1 is the last byte of the line above.
    const std::int64_t j = c >= 0 ? c / 3 : -1;
    return Clamp(k * intBytesPerLine_ + j);
}

std::int64_t HexModel::ByteIndexOfAsciiCaret(HexTextPosition caret) const
{
    return Clamp(caret.lngLine * intBytesPerLine_ + caret.lngColumn);
}

std::int64_t HexModel::ByteIndexOfPosCaret(HexTextPosition caret) const
{
    return Clamp(caret.lngLine * intBytesPerLine_);
}

// Takes m bytes from index r, cuts them to the window and returns the end as the place just behind
// the last byte. A range without bytes in the window gives an empty span.
HexTextSpan HexModel::SpanOf(std::int64_t r, std::int64_t m, bool bolHexColumn) const
{
    const std::int64_t L = lngHexWindowLength();
    const std::int64_t lngFirst = std::max<std::int64_t>(r, 0);
    const std::int64_t lngEnd = std::min(r + m, L);
    if (intBytesPerLine_ <= 0 || lngFirst >= lngEnd)
        return {};
    const auto place = [this, bolHexColumn](std::int64_t i) {
        return bolHexColumn ? HexPositionOfByte(i) : AsciiPositionOfByte(i);
    };
    // A span to the window's end ends with the last line.
    const std::int64_t lngLast = LastLine();
    const HexTextPosition end =
        lngEnd < L ? place(lngEnd)
                   : HexTextPosition{lngLast, bolHexColumn ? HexLineLength(lngLast) : BytesOnLine(lngLast)};
    return {place(lngFirst), end};
}

HexTextSpan HexModel::HexSpan(std::int64_t r, std::int64_t m) const { return SpanOf(r, m, true); }

HexTextSpan HexModel::AsciiSpan(std::int64_t r, std::int64_t m) const { return SpanOf(r, m, false); }

// Relative to the window, like the indexes the other methods take, so it equals the number of
// bytes shown before the field.
std::int64_t HexModel::FieldIndex() const { return field_.lngSFStart - lngWindowStart_; }
std::int64_t HexModel::FieldLength() const { return field_.lngSFLength; }
std::int64_t HexModel::PartIndex() const { return field_.lngPartStart - lngWindowStart_; }
std::int64_t HexModel::PartLength() const { return field_.lngPartLength; }

bool HexModel::InField(std::int64_t lngIndex) const
{
    return lngIndex >= FieldIndex() && lngIndex < FieldIndex() + FieldLength();
}

bool HexModel::InPart(std::int64_t lngIndex) const
{
    return lngIndex >= PartIndex() && lngIndex < PartIndex() + PartLength();
}

// ---- Current byte ----------------------------------------------------------------------

void HexModel::SelectHexByte(std::int64_t lngIndex)
{
    lngCurrent_ = Clamp(lngIndex);
    lngScrollLine_ = LineOfByte(lngCurrent_);
}

bool HexModel::ScrollToLine(std::int64_t lngLine)
{
    const std::int64_t lngTarget = std::clamp<std::int64_t>(lngLine, 0, LastLine());
    // Without a change of line the current byte stays where it is, even in the middle of the line.
    if (lngTarget == lngScrollLine_)
        return false;
    lngScrollLine_ = lngTarget;
    lngCurrent_ = Clamp(lngTarget * intBytesPerLine_);
    return true;
}

// Paging, Home and End move by lines through ScrollToLine, and the outcome's second value tells
// whether the line changed. The arrow keys move the current byte through SelectHexByte and report
// true for both values even at an edge.
HexKeyOutcome HexModel::KeyDown(HexColumn column, HexKey key, std::int64_t lngLargeChange)
{
    const std::int64_t L = lngHexWindowLength();
    const std::int64_t n = intBytesPerLine_;
    if (L == 0 || n <= 0)
        return {};
    const auto select = [this](std::int64_t lngIndex) {
        SelectHexByte(lngIndex);
        return HexKeyOutcome{true, true};
    };
    switch (key) {
    case HexKey::PageUp: return {true, ScrollToLine(std::max<std::int64_t>(lngScrollLine_ - lngLargeChange, 0))};
    case HexKey::PageDown: return {true, ScrollToLine(std::min(lngScrollLine_ + lngLargeChange, LastLine()))};
    case HexKey::Home: return {true, ScrollToLine(0)};
    case HexKey::End: return {true, ScrollToLine(LastLine())};
    // Up from the first line goes to byte 0, and Down past the end goes to the last byte: from
    // byte 50 of 56 at 16 per line, 66 is cut to 55.
    case HexKey::Up: return select(lngCurrent_ < n ? 0 : lngCurrent_ - n);
    case HexKey::Down: return select(std::min(lngCurrent_ + n, L - 1));
    case HexKey::Left:
        if (column == HexColumn::Offset)
            return {};
        return select(std::max<std::int64_t>(lngCurrent_ - 1, 0));
    case HexKey::Right:
        if (column == HexColumn::Offset)
            return {};
        return select(std::min(lngCurrent_ + 1, L - 1));
    // Digits change nothing in the model here; the outcome only depends on the column.
    case HexKey::HexDigit:
    case HexKey::KeypadDigit: return {column == HexColumn::Offset, false};
    case HexKey::Command: return {};
    case HexKey::Other: return {column != HexColumn::Characters, false};
    }
    return {};
}

// ---- Edits -----------------------------------------------------------------------------

bool HexModel::IsEditable(std::int64_t lngIndex) const
{
    // The byte must have come from the file and lie in the selected part. Zeros that fill up a
    // short read would otherwise be written as if they were file content.
    return lngIndex >= 0 && lngIndex < lngBytesRead_ && InPart(lngIndex);
}

bool HexModel::SetByte(std::int64_t lngIndex, std::uint8_t bytValue)
{
    if (!IsEditable(lngIndex))
        return false;
    const auto i = static_cast<std::size_t>(lngIndex);
    bytWindow_[i] = bytValue;
    // Entering the value that is already there also marks the byte as pending.
    bolEdited_[i] = true;
    bolChanged_ = true;
    return true;
}

void HexModel::AdvanceAfterEntry()
{
    const std::int64_t lngPartLast = PartIndex() + PartLength() - 1;
    if (lngCurrent_ < lngPartLast)
        SelectHexByte(lngCurrent_ + 1);
    else
        SelectHexByte(lngCurrent_);
}

std::vector<HexEditRange> HexModel::PendingEdits() const
{
    std::vector<HexEditRange> colRanges;
    for (std::size_t i = 0; i < bolEdited_.size(); ++i) {
        if (!bolEdited_[i])
            continue;
        const std::int64_t lngOffset = lngWindowStart_ + static_cast<std::int64_t>(i);
        // A new run starts where the offset does not continue the last one. In a window at offset
        // 100, edits at 4, 5 and 9 give a run of two bytes at 104 and a run of one at 109.
        if (colRanges.empty() ||
            colRanges.back().lngOffset + static_cast<std::int64_t>(colRanges.back().bytValues.size()) != lngOffset)
            colRanges.push_back(HexEditRange{lngOffset, {}, {}});
        colRanges.back().bytValues.push_back(bytWindow_[i]);
        // The old bytes travel with the new ones, index for index, so the writer can check the
        // file before it overwrites anything.
        colRanges.back().bytAsRead.push_back(bytAsRead_[i]);
    }
    return colRanges;
}

void HexModel::DiscardEdits()
{
    for (std::size_t i = 0; i < bolEdited_.size(); ++i) {
        if (bolEdited_[i])
            bytWindow_[i] = bytAsRead_[i];
    }
    EndPendingState();
}

void HexModel::MarkWritten(const HexEditRange& range)
{
    for (std::size_t k = 0; k < range.bytValues.size(); ++k) {
        // Turns the file offset back into a window index; bytes outside the window are ignored.
        // The edited marks stay set until EndPendingState.
        const std::int64_t i = range.lngOffset - lngWindowStart_ + static_cast<std::int64_t>(k);
        if (i >= 0 && i < lngHexWindowLength())
            bytAsRead_[static_cast<std::size_t>(i)] = range.bytValues[k];
    }
}

void HexModel::EndPendingState()
{
    // Sized from bytWindow_ to keep the marks parallel to the bytes; the current byte and the
    // scroll line are not touched.
    bolEdited_.assign(bytWindow_.size(), false);
    bolChanged_ = false;
}

}  // namespace quillmark
