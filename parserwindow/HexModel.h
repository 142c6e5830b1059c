// The bytes of the hex panel, without any widget: a window of the file around
// the selected structured field, laid out in three columns that move together
// (offsets, hexadecimal digits, characters of a chosen code page), the marks of
// the field and of the node's own part, the current byte and the line at which
// the panel's scroll bar stands, and the bytes the user entered over the node's
// own part.
//
// Places in a column's text are given as a line and a character in that line,
// never as a count over the whole text, so the widget may break its lines as
// it likes. With n bytes a line, byte i lies on line i / n:
// - offset column: one line per n bytes, the file offset of its first byte as
//   8 upper-case hexadecimal digits;
// - byte column: the bytes of a line as two upper-case digits each, separated
//   by one blank; every line after the first begins with one blank too;
// - character column: one character per byte, n a line.
//
// The edits stay in the window until they are written (HexEditor.h) or
// declined; the bytes as they were read are kept beside them, so that a
// declined edit restores them and a write can check that the file still holds
// them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

class clsCPConversions;

// The field that the panel shows, in 0-based file offsets: the whole field and
// the bytes that the selected node itself describes.
struct HexField {
    std::int64_t lngSFStart = 0;
    std::int64_t lngSFLength = 0;
    std::int64_t lngPartStart = 0;
    std::int64_t lngPartLength = 0;
};

// A place in the text of a column.
struct HexTextPosition {
    std::int64_t lngLine = 0;
    std::int64_t lngColumn = 0;
    friend bool operator==(const HexTextPosition&, const HexTextPosition&) = default;
};

// A part of a column's text, from start up to, not including, end.
struct HexTextSpan {
    HexTextPosition start;
    HexTextPosition end;
    friend bool operator==(const HexTextSpan&, const HexTextSpan&) = default;
};

enum class HexColumn { Offset, Bytes, Characters };

// The keys that the columns tell apart in their key-down events.
enum class HexKey {
    PageUp,
    PageDown,
    Home,
    End,
    Up,
    Down,
    Left,
    Right,
    HexDigit,     // 0 to 9 and A to F of the main keyboard
    KeypadDigit,  // 0 to 9 of the numeric keypad
    Command,      // Backspace, Tab, Clear, Enter, Ctrl, Esc, Insert, Delete
    Other,
};

// What a key did: consumed (no further effect) or passed on to the typing of
// the column; whether the current byte or the scroll line changed.
struct HexKeyOutcome {
    bool bolConsumed = true;
    bool bolMoved = false;
    friend bool operator==(const HexKeyOutcome&, const HexKeyOutcome&) = default;
};

// A run of bytes entered by the user: 0-based file offset and the bytes.
struct HexEditRange {
    std::int64_t lngOffset = 0;
    std::vector<std::uint8_t> bytValues;  // as entered
    std::vector<std::uint8_t> bytAsRead;  // as the file held them when read
    friend bool operator==(const HexEditRange&, const HexEditRange&) = default;
};

class HexModel {
public:
    // Bytes shown in front of the field, at most.
    static constexpr std::int64_t kBytesBeforeField = 24;
    // The longest window the panel reads: a field is at most 32,767 bytes
    // long, with its neighbours far less than this; a longer field is cut.
    static constexpr std::int64_t kLongestWindow = 65'536;
    // Widths of the parser window (outer, in twips) from which 24 and 32
    // bytes make a line.
    static constexpr std::int32_t kWidthFor24 = 12'100;
    static constexpr std::int32_t kWidthFor32 = 15'600;

    // 16, 24 or 32 bytes a line for the parser window's outer width in twips.
    static std::int16_t BytesPerLineForWidth(std::int32_t lngWidthTwips);
    // The widths of the byte and the character column in twips for a line of
    // n bytes.
    static std::int32_t HexColumnWidth(std::int16_t intBytesPerLine);
    static std::int32_t CharacterColumnWidth(std::int16_t intBytesPerLine);
    // Where the window of a field begins: up to 24 bytes in front of it.
    static std::int64_t WindowStartOf(std::int64_t lngSFStart);
    // How many bytes the window of a field holds: from its start to 17 to 24
    // bytes after the field, not beyond the end of a file of lngFileSize
    // bytes (0 when the window would start there or beyond) and at most
    // kLongestWindow.
    static std::int64_t WindowLengthOf(std::int64_t lngSFStart, std::int64_t lngSFLength, std::int64_t lngFileSize);

    // ---- Loading ----
    // Reads the window of the field from the file, lngFileSize long as the
    // parse found it. Bytes that cannot be read (the file is gone, shorter,
    // or unreadable) are 0 and cannot be edited. Ends pending edits, makes the
    // first byte current and the first line the scroll line. Returns the
    // number of bytes read.
    std::int64_t Load(const std::string& strFilename, const HexField& field, std::int64_t lngFileSize);
    // The same with bytes at hand: the window begins at lngWindowStart, and
    // all of its bytes count as read.
    void SetWindow(const HexField& field, std::int64_t lngWindowStart, std::vector<std::uint8_t> bytWindow);

    const HexField& Field() const { return field_; }
    std::int64_t lngHexWindowStart() const { return lngWindowStart_; }
    std::int64_t lngHexWindowLength() const { return static_cast<std::int64_t>(bytWindow_.size()); }
    // The window's bytes with the edits.
    std::span<const std::uint8_t> bytHexWindow() const { return bytWindow_; }
    // The bytes of the window that the file held when it was read.
    std::int64_t lngBytesRead() const { return lngBytesRead_; }

    // ---- Lines ----
    // 16, 24 or 32; 0 until it is set. Changing it keeps the current byte.
    std::int16_t intBytesPerLine() const { return intBytesPerLine_; }
    void SetBytesPerLine(std::int16_t intBytesPerLine);
    // Lines of the window (0 for an empty one), and the last line's number.
    std::int64_t LineCount() const;
    std::int64_t LastLine() const;
    std::int64_t LineOfByte(std::int64_t lngIndex) const;

    // ---- Texts of the columns ----
    // Every line of the offset column ends with strLineBreak, the last too.
    std::string OffsetText(std::string_view strLineBreak) const;
    std::string OffsetLine(std::int64_t lngLine) const;
    // Lines of the byte column are separated by strLineBreak (none at the end).
    std::string HexText(std::string_view strLineBreak) const;
    // The two upper-case digits of a byte value.
    static std::string HexDigits(std::uint8_t bytValue);
    // The characters of the window's bytes in lngCodepage, one per byte, as
    // they show in the character column: the bytes are converted into the
    // output code page, and a converted byte X'00' to X'1F', X'80' to X'90'
    // or X'AD' to X'B3', or one that stands for no character there, shows as
    // "."; all are "." when the conversion fails. With Unicode (1200) as the
    // output code page each byte shows its own character of lngCodepage, "."
    // for a byte without one, a control character, or a character that takes
    // no cell of its own (the soft hyphen, a combining mark, a direction mark).
    std::u32string Characters(clsCPConversions& converter, std::int32_t lngCodepage,
                              std::int32_t lngOutputCodepage) const;
    static std::u32string CharactersOf(clsCPConversions& converter, std::span<const std::uint8_t> bytValues,
                                       std::int32_t lngCodepage, std::int32_t lngOutputCodepage);
    // The character column's text in UTF-8: n characters a line, lines
    // separated by strLineBreak.
    std::string CharacterText(std::u32string_view strCharacters, std::string_view strLineBreak) const;

    // ---- Places of bytes in the columns ----
    // The place of byte i (limited to 0 ... L - 1): its two digits, its
    // character, and the start of its line in the offset column.
    HexTextPosition HexPositionOfByte(std::int64_t lngIndex) const;
    HexTextPosition AsciiPositionOfByte(std::int64_t lngIndex) const;
    HexTextPosition PosPositionOfByte(std::int64_t lngIndex) const;
    // The byte of a caret place, limited to 0 ... L - 1. In the byte column
    // the blank in front of a byte belongs to the byte before it (the blank
    // that begins a line to the last byte of the line above); in the
    // character column a place after the last character of a line is the
    // first byte of the next line; in the offset column every place of a line
    // is the line's first byte.
    std::int64_t ByteIndexOfHexCaret(HexTextPosition caret) const;
    std::int64_t ByteIndexOfAsciiCaret(HexTextPosition caret) const;
    std::int64_t ByteIndexOfPosCaret(HexTextPosition caret) const;
    // The marks: the spans of m bytes from window index r in the byte and the
    // character column, each byte with what follows it up to the next byte.
    // Limited to the window; empty when nothing of it lies in the window.
    HexTextSpan HexSpan(std::int64_t r, std::int64_t m) const;
    HexTextSpan AsciiSpan(std::int64_t r, std::int64_t m) const;
    // The field and the node's part as window index and length (limited to the window).
    std::int64_t FieldIndex() const;
    std::int64_t FieldLength() const;
    std::int64_t PartIndex() const;
    std::int64_t PartLength() const;
    bool InField(std::int64_t lngIndex) const;
    bool InPart(std::int64_t lngIndex) const;

    // ---- Current byte and scroll line ----
    std::int64_t lngHexCurrent() const { return lngCurrent_; }
    // Makes byte i current (limited to 0 ... L - 1); the scroll line follows
    // it, as when the byte is selected in the columns.
    void SelectHexByte(std::int64_t lngIndex);
    // The line at which the scroll bar stands.
    std::int64_t lngScrollLine() const { return lngScrollLine_; }
    // The scroll bar moved to a line (limited to the lines): the first byte of
    // that line becomes current. False, changing nothing, when the bar stood
    // there already.
    bool ScrollToLine(std::int64_t lngLine);
    // A key-down event of a column; lngLargeChange is the lines of a page.
    HexKeyOutcome KeyDown(HexColumn column, HexKey key, std::int64_t lngLargeChange);

    // ---- Edits ----
    // Byte i can be changed: it lies in the node's part and was read from the file.
    bool IsEditable(std::int64_t lngIndex) const;
    // Overwrites an editable byte; false, changing nothing, otherwise.
    bool SetByte(std::int64_t lngIndex, std::uint8_t bytValue);
    // After an entry the next byte becomes current, unless the entered one is
    // the last byte of the node's part.
    void AdvanceAfterEntry();
    // At least one byte was entered since the window was loaded, written or declined.
    bool bolHexChanged() const { return bolChanged_; }
    // The entered bytes as runs in file order.
    std::vector<HexEditRange> PendingEdits() const;
    // Declines the edits: the window holds the bytes as read again.
    void DiscardEdits();
    // The file now holds the bytes of a run as entered: they count as read.
    void MarkWritten(const HexEditRange& range);
    // All entered bytes are written: nothing is pending.
    void EndPendingState();

private:
    void Reset(const HexField& field, std::int64_t lngWindowStart);
    std::int64_t Clamp(std::int64_t lngIndex) const;
    std::int64_t HexLineLength(std::int64_t lngLine) const;
    std::int64_t BytesOnLine(std::int64_t lngLine) const;
    HexTextSpan SpanOf(std::int64_t r, std::int64_t m, bool bolHexColumn) const;

    HexField field_;
    std::int64_t lngWindowStart_ = 0;
    std::vector<std::uint8_t> bytWindow_;
    std::vector<std::uint8_t> bytAsRead_;
    std::vector<bool> bolEdited_;
    std::int64_t lngBytesRead_ = 0;
    std::int16_t intBytesPerLine_ = 0;
    std::int64_t lngCurrent_ = 0;
    std::int64_t lngScrollLine_ = 0;
    bool bolChanged_ = false;
};

}  // namespace quillmark
