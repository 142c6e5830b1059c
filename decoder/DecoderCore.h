// The state and the inner services of the AFP record decoder.
//
// `clsAFPFunctions` is the decoder that the parser window drives; it keeps
// this core privately. The field, triplet and object-content decoders of the
// decoder folder work on the core directly: they read the framed field through
// the window readers, walk it with `lngPos` up to `lngEnd`, add elements with
// AddElement and collect repeating groups in the repeating-group arrays.
//
// Positions: window positions count from 1 at the window's first byte
// (`bytWindow[0]` is window position 1); file positions count from 1 at the
// file's first byte. File position = `lngWindowStart` + window position - 1.
#pragma once

#include "decoder/ElementList.h"
#include "decoder/ElementValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

class DecoderCore {
public:
    DecoderCore();
    virtual ~DecoderCore() = default;
    DecoderCore(const DecoderCore&) = delete;
    DecoderCore& operator=(const DecoderCore&) = delete;

    // ---- Element list --------------------------------------------------

    // The current list. After ClearCollections it is a new list: a list held
    // through ShareElements keeps its contents and is never added to again.
    const ElementList& Elements() const { return *elements_; }
    std::shared_ptr<const ElementList> ShareElements() const { return elements_; }
    // Starts a new, empty list.
    void ClearCollections();
    void AddElement(std::string_view name, ElementValue value) { elements_->Add(name, std::move(value)); }
    // "ErrorNumber" (Long) and "ErrorDescription" (String).
    void AddError(std::int32_t number, std::string_view description);

    // ---- Repeating-group arrays ----------------------------------------
    //
    // A decoder of a repeating group (font groups, control sequences, drawing
    // orders, self-defining fields, colour-management records) calls
    // ResetArrayElements, adds each entry with AddArrayElement and hands the
    // two arrays over with AddElement, the names first, under one of the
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

    // The framed structured field.
    std::int32_t lngRecordStart = 0;      // window position of its first byte
    std::int32_t lngRecordLength = 0;     // its declared length (its first two bytes)
    std::int32_t lngRecordAvailable = 0;  // the bytes of it that the file holds (less
                                          // than the declared length for a truncated field)

    // File position of the framed field's first byte.
    std::int64_t RecordFilePosition() const { return lngWindowStart + lngRecordStart - 1; }

    // ---- Code pages ------------------------------------------------------

    static constexpr int kCPStackSize = 51;  // indexes 0 to 50
    std::array<std::int32_t, kCPStackSize> lngCPStack{};
    std::int32_t lngCPDepth = 1;
    std::int32_t lngCurrentCP = 37;
    std::int32_t lngNOPCP = 37;
    std::int32_t lngTLECP = 37;
    std::int32_t lngOutputCodepage = 1252;
    std::int32_t lngCPAutoDetect = 1;

    // ---- Object content --------------------------------------------------

    // Bytes of the last control sequence, drawing order or image segment that
    // continue in the next structured field.
    std::int32_t intContinuationCount = 0;

    // ---- Readers -----------------------------------------------------------

    // The `length` bytes of the framed field from window position `position`
    // on, indexes from 0. Bytes outside the framed field are not copied: the
    // result is cut at the field's last byte present in the file.
    ByteArray ReadBytes(std::int32_t position, std::int32_t length) const;

private:
    std::shared_ptr<ElementList> elements_;
    bool bolArrayTruncated_ = false;
};

}  // namespace quillmark
