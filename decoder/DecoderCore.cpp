/*
 * Decodes the structured field framed in the read window into a list of named elements.
 * DecodeStructuredField works out the data range, adds the elements common to fields, runs the
 * registered decoder on a code page level of its own and returns status bits;
 * DecodeRepeatingGroups runs the deferred decoder over the same range. The decoders work from
 * lngPos to lngEnd and come back here for readers, triplets and elements. Position, code page
 * stack and element arrays are shared state, so the order of pushes, pops and resets matters.
 */
#include "decoder/DecoderCore.h"

#include "decoder/TripletBounds.h"

#include "codepages/clsCPConversions.h"
#include "decoder/ConcatText.h"
#include "decoder/DeclaredCodepage.h"
#include "decoder/FieldRegistry.h"
#include "decoder/NamedCodes.h"
#include "decoder/RecordStatus.h"
#include "decoder/ResourceReference.h"
#include "decoder/StructuredFieldIds.h"
#include "decoder/TripletRegistry.h"

#include <algorithm>

namespace quillmark {

namespace {

// The field types that open and close a group. They decide the status bits and how
// DecodeStructuredField moves the code page stack.
constexpr std::uint8_t kBeginType = 0xA8;
constexpr std::uint8_t kEndType = 0xA9;

// The bytes that the read window holds.
std::span<const std::uint8_t> WindowBytes(const DecoderCore& d)
{
    return {d.bytWindow.data(), static_cast<std::size_t>(d.lngWindowFill)};
}

}  // namespace

// Levels 0 and 1 both get a code page, because PopCodepage stops at level 1 and CopyCodepageDown
// may write from there to level 0.
DecoderCore::DecoderCore()
    : elements_(std::make_shared<ElementList>()),
      fieldRegistry_(&FieldRegistry::Default()),
      tripletRegistry_(&TripletRegistry::Default())
{
    lngCPStack[0] = 37;
    lngCPStack[1] = 37;
}

DecoderCore::~DecoderCore() = default;

// ---- Element list ------------------------------------------------------------

void DecoderCore::ClearCollections()
{
    // A list that nobody else holds can be emptied in place; one that was
    // handed out keeps its contents.
    if (elements_.use_count() == 1)
        elements_->ClearReusingArrays(strArrayElementType, varArrayElementValue, bytOrderCheckType);
    else
        elements_ = std::make_shared<ElementList>();
}

void DecoderCore::AddError(std::int32_t number, std::string_view description)
{
    AddElement("ErrorNumber", number);
    AddElement("ErrorDescription", description);
}

// Slot 0 of both arrays is a placeholder: elements count from 1, and intArrayElementCount is the
// index of the last one in use.
void DecoderCore::ResetArrayElements()
{
    strArrayElementType.assign(1, std::string());
    varArrayElementValue.assign(1, ElementValue());
    intArrayElementCount = 0;
    bolArrayTruncated_ = false;
}

void DecoderCore::AddArrayElement(std::string_view name, ElementValue value)
{
    if (strArrayElementType.empty())
        ResetArrayElements();
    if (bolArrayTruncated_)
        return;
    // The marker takes the place of the first element over the limit, so the count can end at the
    // limit plus one. Later elements are dropped until ResetArrayElements clears the flag.
    if (intArrayElementCount >= kArrayElementLimit) {
        bolArrayTruncated_ = true;
        name = "ArrayTruncated";
        value = true;
    }
    ++intArrayElementCount;
    const auto count = static_cast<std::size_t>(intArrayElementCount);
    // Both arrays grow together to keep their indexes in step. The first element finds a size of 1
    // and makes it 101; the next growth comes with element 101. Slots above the count are empty
    // spares, so the arrays' size is not the number of elements.
    if (count >= strArrayElementType.size()) {
        // New upper bound: the count + 99, the smallest multiple of 100 not below it.
        strArrayElementType.resize(count + 100);
        varArrayElementValue.resize(count + 100);
    }
    strArrayElementType[count].assign(name);
    varArrayElementValue[count] = std::move(value);
}

// The name matters only for the list and the arrays, the kind only for the order check, which
// stores no names.
void DecoderCore::AddElementTo(ElementTarget target, std::string_view name, ElementValue value, OrderCheck kind)
{
    if (target == ElementTarget::List)
        AddElement(name, std::move(value));
    else if (target == ElementTarget::Array)
        AddArrayElement(name, std::move(value));
    else
        AddOrderCheck(kind, std::move(value));
}

// The check keeps its values in varArrayElementValue, so the ordinary arrays are reset with it and
// cannot be in use at the same time. Slot 0 is a placeholder in the type array too, and -1 means
// that no order code is waiting.
void DecoderCore::ResetOrderChecks()
{
    ResetArrayElements();
    bytOrderCheckType.assign(1, static_cast<std::uint8_t>(OrderCheck::None));
    intOrderCheckCode = -1;
    varOrderCheckLineWidth = ElementValue();
}

void DecoderCore::AddOrderCheck(OrderCheck kind, ElementValue&& value)
{
    if (kind == OrderCheck::None)
        return;
    // A line width is held back instead of stored: a later one replaces it, and AddOrderChecks
    // writes only the last.
    if (kind == OrderCheck::LineWidth) {
        varOrderCheckLineWidth = std::move(value);
        return;
    }
    // A waiting order code is written just before the first value kept for it, then cleared. An
    // order whose values are all of kind None or LineWidth therefore leaves no entry of its own.
    if (intOrderCheckCode >= 0) {
        bytOrderCheckType.push_back(static_cast<std::uint8_t>(OrderCheck::Order));
        varArrayElementValue.emplace_back(static_cast<std::uint8_t>(intOrderCheckCode));
        intOrderCheckCode = -1;
    }
    bytOrderCheckType.push_back(static_cast<std::uint8_t>(kind));
    varArrayElementValue.push_back(std::move(value));
}

void DecoderCore::AddOrderChecks()
{
    // The line width must join the arrays before they are moved into the element list, which makes
    // it the last entry.
    if (!varOrderCheckLineWidth.IsEmpty()) {
        bytOrderCheckType.push_back(static_cast<std::uint8_t>(OrderCheck::LineWidth));
        varArrayElementValue.push_back(std::move(varOrderCheckLineWidth));
        varOrderCheckLineWidth = ElementValue();
    }
    AddElement("OrderCheckType", std::move(bytOrderCheckType));
    AddElement("OrderCheckValue", std::move(varArrayElementValue));
    // A moved-from vector has no promised contents, so the arrays are cleared. The empty
    // strArrayElementType also makes the next AddArrayElement start with a reset.
    bytOrderCheckType.clear();
    strArrayElementType.clear();
    varArrayElementValue.clear();
    intArrayElementCount = 0;
}

// ---- Code pages ----------------------------------------------------------------

void DecoderCore::PushCodepage()
{
    // A new level starts with the code page of the one below. Pushes beyond the last level are
    // only counted, so that each still has a pop to match it and the levels underneath stay in
    // step.
    if (lngCPDepth < kCPStackSize - 1) {
        ++lngCPDepth;
        lngCPStack[lngCPDepth] = lngCPStack[lngCPDepth - 1];
    } else {
        ++lngCPOverflow;
    }
    lngCurrentCP = lngCPStack[lngCPDepth];
}

// Counted pushes are undone first, then real levels, down to level 1 at the lowest; a surplus pop
// leaves level 1 in force.
void DecoderCore::PopCodepage()
{
    if (lngCPOverflow > 0)
        --lngCPOverflow;
    else if (lngCPDepth > 1)
        --lngCPDepth;
    lngCurrentCP = lngCPStack[lngCPDepth];
}

void DecoderCore::CopyCodepageDown()
{
    // Levels beyond the stack share the top entry: nothing to copy there.
    if (lngCPOverflow == 0 && lngCPDepth >= 1)
        lngCPStack[lngCPDepth - 1] = lngCPStack[lngCPDepth];
}

// Fills the stack afresh and drops counted pushes too, so it belongs between fields: a pop still
// due from an earlier push would no longer find its level.
void DecoderCore::ResetCodepageStack(std::int32_t codepage)
{
    lngCPStack.fill(0);
    lngCPStack[0] = codepage;
    lngCPStack[1] = codepage;
    lngCPDepth = 1;
    lngCPOverflow = 0;
    lngCurrentCP = codepage;
}

bool DecoderCore::TakesNamedCodepage(std::int32_t codepage) const
{
    return lngCPAutoDetect >= 1 && IsReadableCodepage(codepage);
}

void DecoderCore::SwitchInputCodepage(std::int32_t codepage)
{
    // A font map's group names the encoding of the font it maps, decided for
    // the whole group before its triplets are decoded (lngGroupFontCP), and
    // leaves the field's code page alone.
    if (bolFontMapGroup || !TakesNamedCodepage(codepage))
        return;
    // Only the top level changes, so the pop that ends the level brings the former lngCurrentCP
    // back. lngNOPCP and lngTLECP are not on the stack and keep the new code page after that pop.
    lngCPStack[lngCPDepth] = codepage;
    lngCurrentCP = codepage;
    lngNOPCP = codepage;
    lngTLECP = codepage;
}

// The table is copied before a change and the copy put in its place, so whoever shares the old
// pointer keeps the encodings it had. An unchanged entry returns early and costs no copy; with no
// table yet, 0 counts as unchanged.
void DecoderCore::SetFontEncoding(std::uint8_t bytLocalId, std::int32_t lngCodepage)
{
    const std::int32_t lngOld = fontEncodings ? fontEncodings->lngCodepage[bytLocalId] : 0;
    if (lngOld == lngCodepage)
        return;
    auto changed = fontEncodings ? std::make_shared<FontEncodings>(*fontEncodings) : std::make_shared<FontEncodings>();
    changed->lngCodepage[bytLocalId] = lngCodepage;
    fontEncodings = std::move(changed);
}

// Yields 0 when no encodings have been set, the same value that SetFontEncoding takes for an entry
// not set.
void DecoderCore::SelectTextFont(std::uint8_t bytLocalId)
{
    lngTextFontCP = fontEncodings ? fontEncodings->lngCodepage[bytLocalId] : 0;
}

// Created at the first call and kept, so a decoder that converts no text does not build it.
clsCPConversions& DecoderCore::Conversions()
{
    if (!objCPConversions_)
        objCPConversions_ = std::make_unique<clsCPConversions>();
    return *objCPConversions_;
}

const ByteTexts* DecoderCore::ByteTextsOf(std::int32_t codepage)
{
    return byteTexts_.Find(Conversions(), codepage, lngOutputCodepage);
}

// ---- Readers ---------------------------------------------------------------------

ByteArray DecoderCore::ReadBytes(std::int32_t position, std::int32_t length) const
{
    return WindowReader().ReadBytes(position, length);
}

std::string DecoderCore::ReadText(std::int32_t position, std::int32_t length)
{
    return ReadTextInCodepage(lngCurrentCP, position, length);
}

std::string DecoderCore::ReadTextInCodepage(std::int32_t codepage, std::int32_t position, std::int32_t length)
{
    return WindowReader().ReadTextInCodepage(Conversions(), lngOutputCodepage, codepage, position, length,
                                             ByteTextsOf(codepage));
}

std::string DecoderCore::ReadHex(std::int32_t position, std::int32_t length) const
{
    return WindowReader().ReadHex(position, length);
}

std::int32_t DecoderCore::ReadUnsigned(std::int32_t position, std::int32_t length) const
{
    return WindowReader().ReadUnsigned(position, length);
}

std::int32_t DecoderCore::ReadSigned(std::int32_t position, std::int32_t length) const
{
    return WindowReader().ReadSigned(position, length);
}

bool DecoderCore::ReadBit(std::int32_t position, std::int32_t bit) const
{
    return WindowReader().ReadBit(position, bit);
}

// Names are read as eight bytes in code page 500 whatever lngCurrentCP is, so a switch made by a
// triplet does not affect them.
std::string DecoderCore::ReadName(std::int32_t position)
{
    constexpr std::int32_t kNameCodepage = 500;
    return ReadTextInCodepage(kNameCodepage, position, 8);
}

// Readable positions run from 1 to the size less one, which leaves element 0 out. An empty
// container gives a last position of -1 and so an empty range.
ByteReader DecoderCore::ContainerReader() const
{
    return ByteReader(bytContainerData, 0, 1, std::ssize(bytContainerData) - 1, ByteReader::Flavour::Container);
}

ByteArray DecoderCore::ReadOcdBytes(std::int32_t position, std::int32_t length) const
{
    return ContainerReader().ReadBytes(position, length);
}

std::string DecoderCore::ReadOcdText(std::int32_t position, std::int32_t length)
{
    return ReadOcdTextInCodepage(lngCurrentCP, position, length);
}

std::string DecoderCore::ReadOcdTextInCodepage(std::int32_t codepage, std::int32_t position, std::int32_t length)
{
    return ContainerReader().ReadTextInCodepage(Conversions(), lngOutputCodepage, codepage, position, length,
                                                ByteTextsOf(codepage));
}

std::string DecoderCore::ReadOcdHex(std::int32_t position, std::int32_t length) const
{
    return ContainerReader().ReadHex(position, length);
}

std::int32_t DecoderCore::ReadOcdUnsigned(std::int32_t position, std::int32_t length) const
{
    return ContainerReader().ReadUnsigned(position, length);
}

std::int32_t DecoderCore::ReadOcdSigned(std::int32_t position, std::int32_t length) const
{
    return ContainerReader().ReadSigned(position, length);
}

bool DecoderCore::ReadOcdBit(std::int32_t position, std::int32_t bit) const
{
    return ContainerReader().ReadBit(position, bit);
}

// ---- The decoding frame -----------------------------------------------------------

void DecoderCore::SetRegistries(const FieldRegistry* fields, const TripletRegistry* triplets)
{
    // A null pointer brings the default registry back. Only the pointer is kept, so a registry
    // passed in must outlive its use here.
    fieldRegistry_ = fields != nullptr ? fields : &FieldRegistry::Default();
    tripletRegistry_ = triplets != nullptr ? triplets : &TripletRegistry::Default();
}

DecoderCore::DataRange DecoderCore::FieldDataRange() const
{
    // The end follows from the bytes present, not the declared length, so a truncated field is not
    // read into what comes after it.
    const std::int32_t last = lngRecordStart + lngRecordPresent - 1;
    const ByteReader field(WindowBytes(*this), 1, lngRecordStart, last);
    return DataRangeOf(field, lngRecordStart, last);
}

DecoderCore::DataRange DecoderCore::DataRangeOf(const ByteReader& field, std::int32_t first, std::int32_t last)
{
    // Only the field's own bytes are read: a field too short for its
    // introducer, extension or padding gets an empty data range, never a
    // negative one.
    DataRange range;
    range.flags = field.Byte(first + 5);
    range.dataStart = first + 8;
    range.dataEnd = last;
    if ((range.flags & 0x80) != 0) {
        // With a length byte of 3 the data begins at first + 8 + 3 = first + 11; with 0 it still
        // moves on by one, past the length byte.
        range.extensionLength = field.Byte(range.dataStart);
        // The length byte counts itself: the extension takes at least that byte.
        range.dataStart += std::max(range.extensionLength, 1);
    }
    if ((range.flags & 0x08) != 0) {
        range.padding = field.Byte(range.dataEnd);
        // A last byte of 0 means that the length stands in the two bytes before it: X'01' X'2C'
        // X'00' at the end gives 300.
        if (range.padding == 0)
            range.padding = field.ReadUnsigned(range.dataEnd - 2, 2);
        // The cut is held to the data there is: padding of 300 over 10 data bytes takes 10 and
        // leaves dataEnd just before dataStart. range.padding keeps the stated 300.
        range.dataEnd -= std::min(range.padding, std::max(range.dataEnd - range.dataStart + 1, 0));
    }
    return range;
}

std::uint16_t DecoderCore::RecordTypeAndCategory() const
{
    if (!bolRecordFramed)
        return 0;
    const ByteReader window(WindowBytes(*this), 1, 1, lngWindowFill);
    return static_cast<std::uint16_t>(window.Byte(lngRecordStart + 3) << 8 | window.Byte(lngRecordStart + 4));
}

// Null covers both a class byte other than X'D3' and a type and category the registry does not
// hold, so callers need one test.
const FieldEntry* DecoderCore::FramedFieldEntry() const
{
    const ByteReader window(WindowBytes(*this), 1, 1, lngWindowFill);
    if (window.Byte(lngRecordStart + 2) != 0xD3)
        return nullptr;
    return fieldRegistry_->Find(window.Byte(lngRecordStart + 3), window.Byte(lngRecordStart + 4));
}

std::int16_t DecoderCore::DecodeStructuredField()
{
    // With no record framed nothing is decoded and the earlier status is returned as it stands.
    if (!bolRecordFramed)
        return intStatus;
    intStatus = 0;
    const DataRange range = FieldDataRange();
    // lngPos starts right after the eight introducer bytes, on the extension's length byte if
    // there is one; its text is therefore read from lngPos + 1, before lngPos moves to the data.
    lngPos = lngRecordStart + 8;
    lngEnd = lngRecordStart + lngRecordPresent - 1;
    lngRecordLength = lngRecordPresent;

    // The identifier: the bytes that made the scanner take this for a field.
    const ByteReader window(WindowBytes(*this), 1, 1, lngWindowFill);
    const std::uint8_t classByte = window.Byte(lngRecordStart + 2);
    const std::uint8_t type = window.Byte(lngRecordStart + 3);
    const std::uint8_t category = window.Byte(lngRecordStart + 4);
    strSFIdText = ConcatText({HexByte(classByte), " ", HexByte(type), " ", HexByte(category)});

    AddElement("SFStart", RecordFilePosition());
    AddElement("SFLength", lngRecordDeclared);
    if (bolRecordTruncated)
        AddElement("SFTruncated", lngRecordPresent);
    if (range.extensionLength >= 0) {
        const std::int32_t n = range.extensionLength;
        // The length byte counts itself and is left out here: 3 shows as 2, and the lower bound
        // shows 0 as 0, not -1.
        AddElement("SFIExt", static_cast<std::int16_t>(std::max(n - 1, 0)));
        AddElement("SFIExtText", ReadText(lngPos + 1, n - 1));
        lngPos = range.dataStart;
    }
    if ((range.flags & 0x20) != 0)
        intStatus |= 0x61;
    if (range.padding >= 0) {
        AddElement("Padding", range.padding);
        // Reduced by the bytes really cut off, since the stated padding can be larger than the
        // data. This must come before lngEnd takes its new value.
        lngRecordLength -= lngEnd - range.dataEnd;
        lngEnd = range.dataEnd;
    }

    // A code page switched to by the field lands on this level, and the pop at the end discards
    // it.
    PushCodepage();
    if (classByte != 0xD3 || !IsKnownStructuredFieldType(type)) {
        AddElement("Unknown", true);
        AddElement("HexCode", strSFIdText);
        intStatus |= 0x60;
    } else {
        intStatus |= type == kBeginType ? 0x70 : type == kEndType ? 0x78 : 0x60;
        // A Begin field decodes on a level of its own and hands a code page
        // switch of its triplets down to its group; an End field closes its
        // group's level.
        if (type == kBeginType)
            PushCodepage();
        // For a Begin field met at level 1, the pushes lead to level 3, where its triplets may
        // switch. CopyCodepageDown brings the result to level 2, and the last pop leaves level 2
        // in force for the group. The matching End field goes up to level 3 and pops twice, back
        // to level 1. The copy has to come before the pop.
        if (const FieldRegistry::Registered* registered = fieldRegistry_->FindRegistered(type, category)) {
            const FieldEntry* entry = registered->entry;
            AddElement("NodeText", entry->acronym);
            AddElement("SFName", registered->sfName);
            if (entry->decode != nullptr)
                entry->decode(*this);
        } else {
            AddElement("Unknown", true);
            AddElement("HexCode", strSFIdText);
        }
        if (type == kBeginType)
            CopyCodepageDown();
        if (type == kEndType)
            PopCodepage();
    }
    PopCodepage();
    return intStatus;
}

void DecoderCore::DecodeRepeatingGroups()
{
    if (!bolRecordFramed)
        return;
    // The range is worked out again, so this does not depend on where an earlier decoding left
    // lngPos. Push and pop balance here even for Begin and End fields: the group's level was
    // already handled by DecodeStructuredField.
    const DataRange range = FieldDataRange();
    lngPos = range.dataStart;
    lngEnd = range.dataEnd;
    const FieldEntry* entry = FramedFieldEntry();
    PushCodepage();
    if (entry != nullptr && entry->decodeDeferred != nullptr)
        entry->decodeDeferred(*this);
    PopCodepage();
}

int DecoderCore::PeekFile(std::int64_t filePos, std::span<std::uint8_t> out)
{
    // Answers from the window alone and may return fewer bytes than asked. With a window of 500
    // bytes from 1000 on, a request for 200 at 1400 gets 100; a position outside gives 0.
    const std::int64_t offset = filePos - lngWindowStart;
    if (offset < 0 || offset >= lngWindowFill)
        return 0;
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(lngWindowFill - offset, std::ssize(out)));
    std::copy_n(bytWindow.begin() + offset, count, out.begin());
    return static_cast<int>(count);
}

// ---- Conventions of the families ---------------------------------------------------

bool DecoderCore::AddUnread()
{
    // lngEnd is the position of the last data byte, so a single byte left over is not reported.
    if (lngPos >= lngEnd)
        return false;
    AddElement("Unread", std::int16_t{1});
    return true;
}

void DecoderCore::AddName(std::int32_t position)
{
    std::string name = ReadName(position);
    // The trimmed copy is for AddShowResName, while the element shows the name with its blanks. It
    // has to be made before the name is moved away.
    strResourceName = TrimBlanks(name);
    AddElement("Name", std::move(name));
}

void DecoderCore::AddShowResName() { AddElement("ShowResName", strResourceName); }

void DecoderCore::DecodeNameAndTriplets(std::int32_t tripletOffset)
{
    // AddName reads at a position and leaves lngPos alone; the triplet offset counts from the
    // first byte of the name.
    const std::int32_t start = lngPos;
    AddName(start);
    DecodeTripletsFrom(start + tripletOffset);
    AddShowResName();
}

void DecoderCore::AddResource(std::int32_t kind, bool heldInFile, std::string_view name, std::string_view key)
{
    AddElement("AddResource", FormatResourceReference({static_cast<std::int16_t>(kind), heldInFile, std::string(name),
                                                       std::string(key)}));
}

void DecoderCore::AddResource(std::int32_t kind, bool heldInFile, std::string_view name)
{
    // The comparison relies on the font kinds being numbered without a gap between these two.
    // Other kinds use the name itself as the key.
    const bool fontResource = kind >= resource_kind::kFontCharacterSet && kind <= resource_kind::kCodedFont;
    AddResource(kind, heldInFile, name, fontResource ? FontResourceKey(name) : std::string(name));
}

void DecoderCore::AddExternalResource(std::int32_t kind, std::string_view name)
{
    if (!bolInResourceGroup)
        AddResource(kind, false, name);
}

void DecoderCore::DecodeTripletsFrom(std::int32_t position)
{
    lngPos = position;
    if (lngPos < lngEnd)
        DecodeTriplets(lngEnd);
}

// ---- Triplets ----------------------------------------------------------------------

std::uint8_t DecoderCore::TripletByte(const TripletFrame& triplet, std::int32_t offset) const
{
    return ReadByte(triplet.At(offset));
}

std::int32_t DecoderCore::TripletWord(const TripletFrame& triplet, std::int32_t offset) const
{
    return ReadUnsigned(triplet.At(offset), 2);
}

void DecoderCore::AddTripletHeader(const TripletFrame& triplet)
{
    // The label is chosen with the field's identifier and the triplet's byte 2 as well as its own
    // identifier, so strSFIdText must be set before triplets are decoded.
    TripletLabel label = LabelOfTriplet(triplet.id, strSFIdText, TripletByte(triplet, 2));
    AddElement("BeginTriplet", std::move(label.begin));
    AddElement("TripletName", label.name);
}

void DecoderCore::AddInvalidTriplet()
{
    AddElement("BeginTriplet", "x'00'");
    AddElement("TripletInvalid", true);
    AddElement("InvalidBytes", true);
}

void DecoderCore::DecodeTriplets(std::int32_t end)
{
    bolUnicodeNames = false;
    // At least two bytes must remain, the length and the identifier; a lone last byte ends the
    // walk.
    while (lngPos < end) {
        TripletFrame triplet;
        triplet.start = lngPos;
        triplet.length = ReadByte(triplet.start);
        triplet.id = ReadByte(triplet.start + 1);
        // lngPos is moved on before the triplet is decoded, so a decoder that does not touch it
        // still leads to the next triplet.
        lngPos = triplet.start + triplet.length;
        // Window positions count from 1, hence the - 1 to get the position in the file.
        AddElement("TripletStartbyte", lngWindowStart + triplet.start - 1);
        AddElement("TripletLength", triplet.length);

        if (triplet.id == 0x00 || triplet.length == 0) {
            // Invalid; a length of 0 could never move on.
            AddInvalidTriplet();
            // A position beyond the end stops the loop, and AddUnread then finds nothing left over
            // when the walk covered the field up to lngEnd.
            lngPos = end + 1;
        } else if (!IsKnownTripletId(triplet.id)) {
            AddElement("BeginTriplet", "x'FF'");
            AddElement("TripletUnknown", true);
            AddElement("HexCode", HexByte(triplet.id));
            // The rest of the run is given up here too, although the length would allow a step
            // onward; DeclaredCodepage relies on the same stopping rule.
            lngPos = end + 1;
        } else if (const TripletDecoder decode = tripletRegistry_->Find(triplet.id)) {
            // Every triplet decoder reads only its own triplet's bytes.
            const TripletBounds bounds(*this, triplet);
            decode(*this, triplet);
        } else {
            // Known, but its content is not decoded yet: its bytes are shown.
            AddTripletHeader(triplet);
            AddElement("HexCode", ReadHex(triplet.At(2), triplet.length - 2));
        }
        // Reached from every branch, so each BeginTriplet has its closing element even when the
        // triplet is invalid or unknown.
        AddElement("EndTriplet", true);
    }
}

}  // namespace quillmark
