// The state and the inner services of the AFP record decoder.
//
// `clsAFPFunctions` is the decoder that the parser window drives; it keeps
// this core privately. The field, triplet and object-content decoders of the
// decoder folder work on the core directly: they read the framed field through
// the readers below, walk it with `lngPos` up to `lngEnd`, add elements with
// AddElement and collect repeating groups in the repeating-group arrays.
//
// Positions: window positions count from 1 at the window's first byte
// (`bytWindow[0]` is window position 1); file positions count from 1 at the
// file's first byte. File position = `lngWindowStart` + window position - 1.
#pragma once

#include "decoder/ByteReader.h"
#include "decoder/CodepageByteTexts.h"
#include "decoder/DecodingContext.h"
#include "decoder/ElementList.h"
#include "decoder/ElementValue.h"
#include "decoder/OrderCheck.h"
#include "decoder/TrimBlanks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmark {

class clsCPConversions;
class FieldRegistry;
class TripletRegistry;
struct FieldEntry;
struct TripletFrame;

// Where a decoder adds its elements: the field's element list, the
// repeating-group arrays of a group that it hands over as a pair, or the
// values that the parse's check of drawing orders reads (AddOrderCheck).
enum class ElementTarget {
    List,
    Array,
    OrderCheck,
};

class DecoderCore {
public:
    DecoderCore();
    virtual ~DecoderCore();
    DecoderCore(const DecoderCore&) = delete;
    DecoderCore& operator=(const DecoderCore&) = delete;

    // ---- Element list --------------------------------------------------

    // The current list. After ClearCollections it is a new list: a list held
    // through ShareElements keeps its contents and is never added to again.
    const ElementList& Elements() const { return *elements_; }
    std::shared_ptr<const ElementList> ShareElements() const { return elements_; }
    // Starts a new, empty list.
    void ClearCollections();
    template <typename T>
    void AddElement(std::string_view name, T&& value)
    {
        elements_->Add(name, std::forward<T>(value));
    }
    // "ErrorNumber" (Long) and "ErrorDescription" (String).
    void AddError(std::int32_t number, std::string_view description);

    // ---- Repeating-group arrays ----------------------------------------
    //
    // A decoder of a repeating group (font groups, control sequences, drawing
    // orders, self-defining fields, colour-management records) calls
    // ResetArrayElements, adds each entry with AddArrayElement and hands the
    // two arrays over with AddArrays, the names first, under one of the
    // pairs "FontArrayType"/"FontArrayValue", "ArrayElementType"/
    // "ArrayElementValue", "OrderElementType"/"OrderElementValue",
    // "SDFElementType"/"SDFElementValue", "CMRDataType"/"CMRDataValue".
    //
    // Both arrays have index 0 unused; entries stand at 1 to
    // `intArrayElementCount`; the upper bound (size - 1) is 0 after a reset and
    // otherwise the smallest multiple of 100 not below the count, the entries
    // above the count being "" and Empty.
    //
    // At most kArrayElementLimit entries are kept per group. The entry after
    // the last one kept is the marker "ArrayTruncated" (Boolean True), so a cut
    // group is always visible; further entries are dropped.
    static constexpr std::int32_t kArrayElementLimit = 1'000'000;

    StringArray strArrayElementType;
    ValueArray varArrayElementValue;
    std::int32_t intArrayElementCount = 0;

    void ResetArrayElements();
    void AddArrayElement(std::string_view name, ElementValue value);
    // Hands the two arrays over as the elements `typesName` and `valuesName`;
    // they are moved, not copied, so the arrays are empty afterwards (the
    // next walk starts with ResetArrayElements).
    void AddArrays(std::string_view typesName, std::string_view valuesName)
    {
        AddElement(typesName, std::move(strArrayElementType));
        AddElement(valuesName, std::move(varArrayElementValue));
        strArrayElementType.clear();
        varArrayElementValue.clear();
        intArrayElementCount = 0;
    }
    // AddElement, AddArrayElement or, with the value's kind, AddOrderCheck.
    void AddElementTo(ElementTarget target, std::string_view name, ElementValue value,
                      OrderCheck kind = OrderCheck::None);

    // ---- The values that the parse's check of drawing orders reads --------
    //
    // The parse's walk over drawing orders (ScanDrawingOrders) lists only the
    // values that the check reads, each with its kind in place of a name:
    // after ResetOrderChecks, AddOrderCheck adds one (a value of kind None is
    // left out) to bytOrderCheckType and varArrayElementValue, index 0 unused
    // as in the groups above, and AddOrderChecks hands both over as
    // "OrderCheckType" (ByteArray of OrderCheck) and "OrderCheckValue"
    // (ValueArray); the arrays are empty afterwards. Of the line widths only
    // the field's last is listed, at the end: it is the one that the field
    // leaves in force, and no other value that the check reads depends on it.
    ByteArray bytOrderCheckType;
    // The code of the order being walked, which AddOrderCheck lists (kind
    // Order) before the order's first value; -1 once listed.
    std::int16_t intOrderCheckCode = -1;
    // The last line width met (Empty: none yet).
    ElementValue varOrderCheckLineWidth;
    void ResetOrderChecks();
    void AddOrderCheck(OrderCheck kind, ElementValue&& value);
    void AddOrderChecks();

    // ---- File, window and framing (set by opening and scanning) ---------

    std::string strFileName;
    std::int64_t lngFileLength = 0;
    // The read window. It holds `lngWindowFill` bytes of the file from file
    // position `lngWindowStart` on; bytes behind the fill do not belong to it.
    std::vector<std::uint8_t> bytWindow;
    std::int64_t lngWindowStart = 1;
    std::int32_t lngWindowFill = 0;
    std::int32_t lngScanPos = 1;      // window position where the next scan begins
    std::int64_t lngProcessed = 0;    // bytes of the file before the scan position
    std::int16_t intRDW = 0;          // record prefix length: 0, 2 or 4
    std::int16_t int5AByte = 0;       // 1 when each structured field is preceded by X'5A'
    std::int16_t intLineEnd = 0;      // line-end bytes after the first record: 0, 1 or 2
    std::string strLineEnd;           // those bytes as characters
    std::int16_t intStatus = 0;       // the RecordStatus word

    // ---- The framed structured field -----------------------------------

    bool bolRecordFramed = false;        // a field is framed and may be decoded
    std::int32_t lngRecordStart = 0;     // window position of its first byte
    std::int32_t lngRecordDeclared = 0;  // its length from its first two bytes ("SFLength")
    std::int32_t lngRecordPresent = 0;   // its bytes that the file holds (the declared length
                                         // cut at the end of the file)
    // Its length as the decoding uses it: the bytes present, less the padding
    // once the frame has read it.
    std::int32_t lngRecordLength = 0;
    bool bolRecordTruncated = false;     // the declared length runs past the end of the file
    std::int32_t lngPos = 0;             // next byte to decode
    std::int32_t lngEnd = 0;             // last data byte (before the padding)
    std::string strSFIdText;             // the identifier as text: "D3 A8 AF"

    // The data bytes from `lngPos` to `lngEnd`, 0 when none are left.
    std::int32_t DataLength() const { return lngEnd >= lngPos ? lngEnd - lngPos + 1 : 0; }

    // File position of the framed field's first byte.
    std::int64_t RecordFilePosition() const { return lngWindowStart + lngRecordStart - 1; }

    // ---- Code pages ------------------------------------------------------

    // The stack's top entry is the input code page in force. Each field pushes
    // a level and pops it; a Begin field leaves one level more, an End field
    // one level less. Levels beyond the last entry are counted but share the
    // top entry, so deep nesting never writes past the stack.
    static constexpr int kCPStackSize = 51;  // indexes 0 to 50
    std::array<std::int32_t, kCPStackSize> lngCPStack{};
    std::int32_t lngCPDepth = 1;
    std::int32_t lngCPOverflow = 0;  // levels pushed beyond the last entry
    std::int32_t lngCurrentCP = 37;
    std::int32_t lngNOPCP = 37;
    std::int32_t lngTLECP = 37;
    std::int32_t lngOutputCodepage = 1252;
    std::int32_t lngCPAutoDetect = 1;

    void PushCodepage();
    void PopCodepage();
    // Carries the top entry into the level below (the end of a Begin field).
    void CopyCodepageDown();
    // One level holding `codepage` (a decoder that restores a captured state).
    void ResetCodepageStack(std::int32_t codepage);
    // The input code page named by a triplet: when auto-detection is on and
    // the code page exists, it becomes the top entry and the current, NOP and
    // TLE input code page. In a font map's group it changes nothing.
    void SwitchInputCodepage(std::int32_t codepage);
    // Whether a code page that a triplet names is taken: auto-detection is on
    // and text can be read in it (IsReadableCodepage).
    bool TakesNamedCodepage(std::int32_t codepage) const;

    // The decoder's own code page converter, created on first use.
    clsCPConversions& Conversions();
    // The byte texts of `codepage` read into the output code page, or nullptr
    // when its bytes do not convert through tables (CodepageByteTexts).
    const ByteTexts* ByteTextsOf(std::int32_t codepage);

    // ---- State that fields and triplets share -----------------------------

    std::string strResourceName;  // the name under which the field's resource or group is shown
    std::string strCodePageRef;   // names found by Fully Qualified Name triplets
    std::string strCharSetRef;
    std::string strMediumMapRef;
    std::string strCodedFontRef;
    std::int16_t intResourceKind = 0;  // the kind of resource a Begin Resource opens
    bool bolCMRContainer = false;      // in an object container of a colour management resource
    bool bolMOContainer = false;       // in an object container of a metadata object
    // Ends both container kinds (the end of a container or resource, an included object).
    void ClearContainerKinds()
    {
        bolCMRContainer = false;
        bolMOContainer = false;
    }
    bool bolLinkAttributes = false;    // triplets of a link target group
    bool bolUnicodeNames = false;      // names of the current triplet run read as UTF-16BE
    // Object container data collected for a colour management resource or a
    // metadata object; index 0 unused, the data from index 1.
    ByteArray bytContainerData = ByteArray(1, 0);
    // Bytes of the last control sequence, drawing order or image segment that
    // continue in the next structured field (kOrderLengthOwed of
    // DrawingOrders.h after a drawing order cut behind its code byte).
    std::int32_t intContinuationCount = 0;
    // Fonts with an encoding of their own. A Coded Graphic Character Set
    // Global Identifier triplet in a group of a Map Coded Font or Map Data
    // Resource names the encoding of the font the group maps (TrueType and
    // OpenType fonts name 1200, UTF-16), not the code page of the field's
    // names: with auto-detection on it is given to the font's local
    // identifier, and text set in that font (Set Coded Font Local) decodes
    // with it. The group's own names (its Fully Qualified Names of character
    // names that would take the input code page) are read in that encoding
    // too; its other texts (the Object Classification's type name) keep the
    // input code page. Which X'01' triplet counts and which code pages it may
    // name is DeclaredCodepage's rule, as in the page renderer.
    // lngTextFontCP is the encoding of the font of the text now (0: the input
    // code page in force).
    std::shared_ptr<const FontEncodings> fontEncodings;
    std::int32_t lngTextFontCP = 0;
    bool bolFontMapGroup = false;    // the triplets of such a group are being decoded
    std::int32_t lngGroupFontCP = 0;  // the encoding the group declares (0: none)
    // The code page of a name that the input code page would read: the
    // group's encoding in such a group, else the input code page.
    std::int32_t NameCodepage() const { return lngGroupFontCP != 0 ? lngGroupFontCP : lngCurrentCP; }
    // Gives the font with this local identifier the encoding (0: none).
    void SetFontEncoding(std::uint8_t bytLocalId, std::int32_t lngCodepage);
    // Text set in the font with this local identifier follows.
    void SelectTextFont(std::uint8_t bytLocalId);
    // The code page of the text now: the font's own encoding, else the input code page.
    std::int32_t TextCodepage() const { return lngTextFontCP != 0 ? lngTextFontCP : lngCurrentCP; }
    // From a Begin Resource Group to its End: maps, includes and invokes
    // register no external resources.
    bool bolInResourceGroup = false;
    // From a Begin Font to the first Font Name Map after it.
    bool bolFNNPending = false;
    // The name of the last page or form definition that a Begin Resource
    // opened: the data maps and medium maps inside it are listed under it.
    std::string strDefinitionName;

    // Left by the code page and font controls for the index and map fields
    // that follow them (never reset; the last control of the file wins).
    std::int16_t intCPIGroupLength = 0;     // Code Page Index group length (code page control)
    std::uint8_t bytPatternTechnology = 0;  // pattern technology of the last font control
    std::int16_t intFNIGroupLength = 0;     // Font Index group length (font control)
    std::int32_t lngFNNNameCount = 0;       // name entries of the font name map (font control)
    std::uint8_t bytExtGCGIDFormat = 0;     // identifier format of the last decoded font name map

    // ---- Readers over the framed field -------------------------------------
    //
    // Window positions; only the framed field's bytes are read (from its first
    // byte to `lngEnd`): a position outside reads as 0, and bytes and text stop
    // at `lngEnd`. Text is UTF-8.

    ByteReader WindowReader() const
    {
        return ByteReader({bytWindow.data(), static_cast<std::size_t>(lngWindowFill)}, 1, lngRecordStart, lngEnd,
                          ByteReader::Flavour::Window);
    }
    ByteArray ReadBytes(std::int32_t position, std::int32_t length) const;
    std::string ReadText(std::int32_t position, std::int32_t length);
    std::string ReadTextInCodepage(std::int32_t codepage, std::int32_t position, std::int32_t length);
    std::string ReadHex(std::int32_t position, std::int32_t length) const;
    std::int32_t ReadUnsigned(std::int32_t position, std::int32_t length) const;
    std::int32_t ReadSigned(std::int32_t position, std::int32_t length) const;
    bool ReadBit(std::int32_t position, std::int32_t bit) const;
    std::uint8_t ReadByte(std::int32_t position) const { return WindowReader().Byte(position); }
    // The 8-byte name at `position` (resources, fonts, code pages, maps): text
    // in code page 500, blanks included.
    std::string ReadName(std::int32_t position);

    // The same over `bytContainerData` (indexes from 1).
    ByteReader ContainerReader() const;
    ByteArray ReadOcdBytes(std::int32_t position, std::int32_t length) const;
    std::string ReadOcdText(std::int32_t position, std::int32_t length);
    std::string ReadOcdTextInCodepage(std::int32_t codepage, std::int32_t position, std::int32_t length);
    std::string ReadOcdHex(std::int32_t position, std::int32_t length) const;
    std::int32_t ReadOcdUnsigned(std::int32_t position, std::int32_t length) const;
    std::int32_t ReadOcdSigned(std::int32_t position, std::int32_t length) const;
    bool ReadOcdBit(std::int32_t position, std::int32_t bit) const;

    // ---- Decoding ------------------------------------------------------------

    // Decodes the framed field: the frame's elements, the status word, the
    // code page scope and the field's family. Returns `intStatus`.
    std::int16_t DecodeStructuredField();
    // Decodes the framed field's deferred part over the same data range.
    void DecodeRepeatingGroups();
    // Decodes the triplets from `lngPos` while `lngPos` is below `end`.
    void DecodeTriplets(std::int32_t end);
    // Moves `lngPos` to `position` and decodes the triplets from there to the
    // last data byte when at least two data bytes remain.
    void DecodeTripletsFrom(std::int32_t position);
    // Splits the presentation text from `lngPos` to `end` into control
    // sequences and text runs ("ArrayElementType" / "ArrayElementValue"),
    // after skipping the `intContinuationCount` bytes that continue a sequence
    // of the field before ("ContFromLastSF"). A last sequence that runs past
    // `end` adds "ContInNextSF" and leaves the bytes it still owes in
    // `intContinuationCount`; a chain still open at `end` adds
    // "ChainingActiveAtEnd". Leaves `lngPos` beyond `end`.
    void WalkTextChain(std::int32_t end);
    // Moves over the presentation text as WalkTextChain does, adding nothing:
    // the parse calls it for text that it leaves to on-demand decoding, so
    // that `intContinuationCount` is right for the fields that follow.
    void CarryTextChain(std::int32_t end);
    // One control sequence at window position `lngSequenceStart` (its length
    // byte) of length `lngSequenceLength`, into the repeating-group arrays;
    // text runs past `lngFieldEnd` are cut there. An unknown function type
    // adds "SequenceUnknown" and "HexCode" and moves `lngPos` beyond
    // `lngFieldEnd`, which ends the walk.
    void DecodeControlSequence(std::int32_t lngFieldEnd, std::int32_t lngSequenceStart,
                               std::int32_t lngSequenceLength);
    // Decodes the image self-defining fields from `lngPos` up to `end` and
    // hands them over as "SDFElementType"/"SDFElementValue", after skipping
    // the `intContinuationCount` bytes that continue a self-defining field of
    // the field before ("ContFromLastSF"). A last self-defining field that
    // runs past `end` adds "ContInNextSF" and leaves the bytes it still owes
    // in `intContinuationCount` (decoder/ImageSegments.cpp).
    void DecodeImageSegment(std::int32_t end);
    // Moves over the image self-defining fields as DecodeImageSegment does,
    // adding nothing: the parse calls it for the image data that it leaves to
    // on-demand decoding, so that `intContinuationCount` is right for the
    // fields that follow.
    void CarryImageSegment(std::int32_t end);

    // Decoders of object content, called by the data and End fields.
    // The GOCA drawing orders from `lngPos` up to `end`
    // ("OrderElementType" / "OrderElementValue"), with the continuation of
    // an order across fields as WalkTextChain has it (DrawingOrders.h).
    void DecodeDrawingOrders(std::int32_t end);
    // The colour management resource collected in `bytContainerData`.
    void DecodeColorResource();
    // The metadata object collected in `bytContainerData`.
    void DecodeMetadataObject();

    // The families' conventions.
    // "Unread" (Integer 1) when the field has data beyond `lngPos`; whether it
    // was added.
    bool AddUnread();
    // "Name": the name at `position` (ReadName), blanks included; without
    // leading and trailing blanks it becomes `strResourceName`.
    void AddName(std::int32_t position);
    // "ShowResName": `strResourceName`.
    void AddShowResName();
    // The common layout of a named field: "Name" at the first data byte
    // (AddName), the triplets from data offset `tripletOffset`, "ShowResName".
    void DecodeNameAndTriplets(std::int32_t tripletOffset);
    // "AddResource": kind, "I" (held in the file) or "E" (referred to), name and
    // key, in the form of FormatResourceReference (decoder/ResourceReference.h).
    void AddResource(std::int32_t kind, bool heldInFile, std::string_view name, std::string_view key);
    // The same, keyed by the name itself, or for font character sets, code
    // pages and coded fonts (kinds 1 to 3) by FontResourceKey of the name.
    void AddResource(std::int32_t kind, bool heldInFile, std::string_view name);
    // A reference to a resource outside the field ("E", keyed as above),
    // unless a resource group is open.
    void AddExternalResource(std::int32_t kind, std::string_view name);

    // For triplet decoders: "BeginTriplet" and "TripletName" of the triplet.
    void AddTripletHeader(const TripletFrame& triplet);
    // The elements of a triplet that cannot be decoded: "BeginTriplet" x'00',
    // "TripletInvalid" and "InvalidBytes".
    void AddInvalidTriplet();
    // Byte and big-endian word at an offset of a triplet.
    std::uint8_t TripletByte(const TripletFrame& triplet, std::int32_t offset) const;
    std::int32_t TripletWord(const TripletFrame& triplet, std::int32_t offset) const;

    // The registries the decoder dispatches on (the default ones unless a test
    // sets its own).
    void SetRegistries(const FieldRegistry* fields, const TripletRegistry* triplets);

    // The data range of a structured field as its introducer gives it.
    struct DataRange {
        std::uint8_t flags = 0;
        std::int32_t extensionLength = -1;  // the extension's length byte, -1 without one
        std::int32_t padding = -1;          // the padding length, -1 without padding
        std::int32_t dataStart = 0;
        std::int32_t dataEnd = 0;
    };
    // The range of the field whose bytes stand from `first` to `last` in
    // `field` (a reader over at least those bytes): after the introducer and
    // its extension, before the padding; empty (dataEnd below dataStart) for a
    // field too short for them.
    static DataRange DataRangeOf(const ByteReader& field, std::int32_t first, std::int32_t last);
    // The type and category bytes of the framed field's identifier (X'D3'
    // type category) as type * 256 + category; 0 when no field is framed.
    std::uint16_t RecordTypeAndCategory() const;

    // Up to out.size() bytes of the file from file position `filePos`; the
    // number of bytes got. For the rare field whose data continue in the
    // fields after it. This core sees only its window; a decoder with a file
    // reads the file where the window does not hold the bytes.
    virtual int PeekFile(std::int64_t filePos, std::span<std::uint8_t> out);

private:
    DataRange FieldDataRange() const;
    const FieldEntry* FramedFieldEntry() const;

    std::shared_ptr<ElementList> elements_;
    bool bolArrayTruncated_ = false;
    std::unique_ptr<clsCPConversions> objCPConversions_;
    CodepageByteTexts byteTexts_;
    const FieldRegistry* fieldRegistry_;
    const TripletRegistry* tripletRegistry_;
};

}  // namespace quillmark
