// Helpers shared by the decoder tests: writing fixture files and walking them.
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/NamedCodes.h"
#include "decoder/clsAFPFunctions.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmark {

// Readable test output: the type and the value.
inline void PrintTo(const ElementValue& value, std::ostream* os)
{
    *os << TypeName(value.type()) << ' ';
    switch (value.type()) {
    case ElementValue::Type::String: *os << '"' << *value.Get<std::string>() << '"'; break;
    case ElementValue::Type::Double: *os << value.AsDouble(); break;
    case ElementValue::Type::ByteArray: *os << value.AsByteArray().size() << " bytes"; break;
    case ElementValue::Type::StringArray: *os << value.AsStringArray().size() << " entries"; break;
    case ElementValue::Type::ValueArray: *os << value.AsValueArray().size() << " entries"; break;
    case ElementValue::Type::Empty: break;
    default: *os << value.AsInteger(); break;
    }
}

}  // namespace quillmark

namespace quillmark::testing {

inline std::filesystem::path WriteFile(const TempDir& dir, const std::string& name, const Bytes& bytes)
{
    const auto path = dir / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The bytes of one structured field without framing.
inline Bytes FieldBytes(std::uint32_t id, const Bytes& data, std::uint8_t flags = 0)
{
    Field field;
    field.id = id;
    field.data = data;
    field.flags = flags;
    return AfpBuilder::structuredField(field);
}

// An element list as (name, value) pairs, for comparing whole lists.
using Expected = std::vector<std::pair<std::string, ElementValue>>;

inline Expected ToPairs(const ElementList& list)
{
    Expected pairs;
    for (const auto& element : list)
        pairs.emplace_back(element.name, element.value);
    return pairs;
}

// The value of the first element with this name (Empty when there is none).
inline ElementValue ValueOf(const Expected& elements, std::string_view name)
{
    for (const auto& [n, v] : elements) {
        if (n == name)
            return v;
    }
    return {};
}

// One framed field as the walk saw it.
struct Framed {
    std::int64_t start = 0;   // file position of its first byte
    std::int32_t length = 0;  // declared length
    std::int16_t status = 0;
    bool complete = true;

    friend bool operator==(const Framed&, const Framed&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Framed& f)
{
    return os << "{start " << f.start << ", length " << f.length << ", status " << f.status
              << (f.complete ? "" : ", truncated") << "}";
}

struct Walk {
    std::int16_t openStatus = 0;
    std::vector<Framed> fields;
    std::int16_t lastStatus = 0;  // StatusEndOfFile or StatusError
    int calls = 0;
};

// Initialises `decoder` for `path` (input code page 500, output 1252,
// auto-detection on) and opens it; returns the status of the opening.
inline std::int16_t Open(clsAFPFunctions& decoder, const std::filesystem::path& path)
{
    decoder.InitializeProcessing(path.string(), 500, 1252, 1);
    std::int16_t status = 0;
    decoder.OpenAFPFile(status);
    return status;
}

// Opens `decoder` on `path` and calls GetNextRecord until the end of the file
// or an error; `maxCalls` guards against a scan that does not advance.
inline Walk WalkFile(clsAFPFunctions& decoder, const std::filesystem::path& path, int maxCalls = 1'000'000,
                     const std::function<void(clsAFPFunctions&)>& eachField = {})
{
    Walk walk;
    walk.openStatus = Open(decoder, path);
    if (walk.openStatus != StatusOpened)
        return walk;
    for (;;) {
        std::int16_t status = 0;
        std::int64_t processed = 0;
        decoder.GetNextRecord(status, processed, false);
        ++walk.calls;
        if (status != StatusRecord || walk.calls > maxCalls) {
            walk.lastStatus = status;
            break;
        }
        walk.fields.push_back(
            {decoder.RecordFilePosition(), decoder.RecordLength(), status, decoder.RecordComplete()});
        if (eachField)
            eachField(decoder);
    }
    return walk;
}

inline Walk WalkFile(const std::filesystem::path& path, std::int32_t windowSize = clsAFPFunctions::kDefaultWindowSize)
{
    clsAFPFunctions decoder(windowSize);
    return WalkFile(decoder, path);
}

// A field as the parse framed it: what the parser window keeps to decode its
// deferred part later.
struct ParsedField {
    std::int64_t start = 0;  // file position of its first byte
    DecodingContext context;
    Expected elements;       // what the parse decoded
};

// Walks the file and decodes every field as the parse does.
inline std::vector<ParsedField> ParseFields(const std::filesystem::path& path)
{
    std::vector<ParsedField> fields;
    clsAFPFunctions parse;
    WalkFile(parse, path, 1'000'000, [&](clsAFPFunctions& d) {
        std::int16_t status = 0;
        d.AnalyzeRecord(status);
        fields.push_back({d.RecordFilePosition(), d.FramedContext(), ToPairs(d.Elements())});
    });
    return fields;
}

// The deferred part of a parsed field, decoded as the parser window does it
// when the node is selected: on a decoder of its own, from the captured context.
inline Expected DecodeOnDemand(const std::filesystem::path& path, const ParsedField& field)
{
    clsAFPFunctions onDemand;
    onDemand.InitializeProcessing2(path.string(), 37, 37, 37, 1252, 1);
    onDemand.OpenAFPFileRandom();
    onDemand.RestoreContext(field.context);
    onDemand.SetNextRecord(field.start);
    onDemand.AnalyzeSpecificRecord();
    Expected elements = ToPairs(onDemand.Elements());
    onDemand.CloseAFPFile();
    return elements;
}

// A decoder whose file reads can be counted and made to fail.
class ReadHookDecoder : public clsAFPFunctions {
public:
    using clsAFPFunctions::clsAFPFunctions;
    int reads = 0;
    int failAtRead = -1;  // the 1-based read that fails, -1 for none
    bool failAll = false; // every read fails

protected:
    void ReadFileAt(std::int64_t filePos, std::span<std::uint8_t> into) override
    {
        ++reads;
        if (reads == failAtRead || failAll)
            throw DecoderError(decoder_error::kDeviceIOError, "Device I/O error");
        clsAFPFunctions::ReadFileAt(filePos, into);
    }
};

}  // namespace quillmark::testing

namespace quillmark::testing {

// Puts the bytes of one structured field into a decoder's window at file
// position `filePos` and frames it there, as the scanner would.
inline void LoadField(DecoderCore& core, const Bytes& field, std::int64_t filePos = 1)
{
    core.bytWindow = field;
    core.lngWindowStart = filePos;
    core.lngWindowFill = static_cast<std::int32_t>(field.size());
    core.bolRecordFramed = true;
    core.lngRecordStart = 1;
    core.lngRecordDeclared = field.size() >= 2 ? (field[0] << 8 | field[1]) : 0;
    core.lngRecordPresent = std::min<std::int32_t>(core.lngRecordDeclared, core.lngWindowFill);
    core.lngRecordLength = core.lngRecordPresent;
    core.bolRecordTruncated = core.lngRecordPresent < core.lngRecordDeclared;
    core.lngPos = 9;
    core.lngEnd = core.lngRecordPresent;
}

}  // namespace quillmark::testing

namespace quillmark::testing {

// Decodes `run` as the triplets of a field with identifier `id` (data from
// window position 9 on) and returns the elements.
inline Expected DecodeTripletRun(DecoderCore& core, const Bytes& run, std::uint32_t id = sf::NOP)
{
    LoadField(core, FieldBytes(id, run));
    core.strSFIdText = HexByte(static_cast<std::uint8_t>(id >> 16)) + " " +
                       HexByte(static_cast<std::uint8_t>(id >> 8)) + " " + HexByte(static_cast<std::uint8_t>(id));
    core.ClearCollections();
    core.DecodeTriplets(core.lngEnd);
    return ToPairs(core.Elements());
}

// A text of ASCII characters in UTF-16BE.
inline Bytes Utf16(std::string_view text)
{
    Bytes bytes;
    for (const char c : text)
        bytes = bytes + Bytes{0x00, static_cast<std::uint8_t>(c)};
    return bytes;
}

// A Fully Qualified Name triplet with a character name in code page 500.
inline Bytes FullyQualifiedName(std::uint8_t type, std::string_view name)
{
    return triplet(0x02, Bytes{type, 0x00} + ebcdic500(name));
}

// An Object Classification triplet: structure flags and the last byte of a
// registered object identifier (57 a colour management resource, 67 a
// metadata object).
inline Bytes ObjectClassification(std::uint8_t flags, std::uint8_t objectType)
{
    return triplet(0x10, Bytes{0x00, 0x10, 0x00, 0x00, flags, 0x00} +
                             Bytes{0x06, 0x07, 0x2B, 0x12, 0x00, 0x04, 0x01, 0x01, objectType});
}

// A repeating group of a map field: its 2-byte length, then its triplets.
inline Bytes RepeatingGroup(const Bytes& triplets)
{
    return be16(static_cast<std::uint16_t>(triplets.size() + 2)) + triplets;
}

// A Resource Object Type triplet of a Begin Resource.
inline Bytes ResourceObjectType(std::uint8_t objectType)
{
    return triplet(0x21, Bytes{objectType, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
}

// A decoder whose reads fail when they reach past a file position (0: never),
// as on a file that has become shorter or a device that fails there.
class FailingReadsDecoder : public clsAFPFunctions {
public:
    explicit FailingReadsDecoder(std::int64_t failFrom, std::int32_t windowSize = kDefaultWindowSize,
                                 std::int32_t error = decoder_error::kDeviceIOError)
        : clsAFPFunctions(windowSize), failFrom_(failFrom), error_(error)
    {
    }

protected:
    void ReadFileAt(std::int64_t filePos, std::span<std::uint8_t> into) override
    {
        if (failFrom_ > 0 && filePos + static_cast<std::int64_t>(into.size()) > failFrom_)
            throw DecoderError(error_, error_ == decoder_error::kPastEndOfFile ? "Input past end of file"
                                                                               : "Device I/O error");
        clsAFPFunctions::ReadFileAt(filePos, into);
    }

private:
    std::int64_t failFrom_;
    std::int32_t error_;
};

// A decoder that runs out of memory (std::bad_alloc) when a read reaches past
// a file position (0: at every read), as a machine without memory left does.
class OutOfMemoryDecoder : public clsAFPFunctions {
public:
    explicit OutOfMemoryDecoder(std::int64_t failFrom = 0, std::int32_t windowSize = kDefaultWindowSize)
        : clsAFPFunctions(windowSize), failFrom_(failFrom)
    {
    }

protected:
    void ReadFileAt(std::int64_t filePos, std::span<std::uint8_t> into) override
    {
        if (filePos + static_cast<std::int64_t>(into.size()) > failFrom_)
            throw std::bad_alloc();
        clsAFPFunctions::ReadFileAt(filePos, into);
    }

private:
    std::int64_t failFrom_;
};

}  // namespace quillmark::testing
