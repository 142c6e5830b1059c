// Which structured fields the decoder decodes, and how.
//
// Each family of structured fields lists its fields in a table in a file of
// its own (decoder/fields/); FieldRegistry.cpp names each family's table once.
// A field that no family lists is decoded as "Unknown" with its "HexCode".
//
// Adding a family:
//   1. decoder/fields/MyFamily.cpp: the decoders and
//        std::span<const FieldEntry> MyFamilyFields() { static constexpr FieldEntry t[] = {...}; return t; }
//   2. FieldRegistry.cpp: declare MyFamilyFields() and add it to the list.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillmark {

class DecoderCore;

// Decodes the framed field's own elements; `lngPos` stands at the first data
// byte and `lngEnd` at the last one (see DecoderCore).
using FieldDecoder = void (*)(DecoderCore&);

struct FieldEntry {
    std::uint8_t type;
    std::uint8_t category;
    std::string_view acronym;  // "NodeText", such as "BPG"
    std::string_view name;     // the name inside "SFName", such as "Begin Page"
    FieldDecoder decode = nullptr;          // the elements after "NodeText" and "SFName"
    FieldDecoder decodeDeferred = nullptr;  // the part decoded on demand (AnalyzeSpecificRecord)
    // The acronym inside "SFName" where it differs from "NodeText" (PGP-2
    // names itself PGP); empty: the same as `acronym`.
    std::string_view sfNameAcronym = {};
};

class FieldRegistry {
public:
    // Throws std::logic_error for an identifier listed twice or one that the
    // record scanner does not accept.
    explicit FieldRegistry(std::initializer_list<std::span<const FieldEntry>> families);

    // The families of the decoder.
    static const FieldRegistry& Default();

    const FieldEntry* Find(std::uint8_t type, std::uint8_t category) const;

    // A registered field with the text of its "SFName" element, put together
    // once: "BPG (Begin Page, x'D3 A8 AF')".
    struct Registered {
        const FieldEntry* entry;
        std::string sfName;
    };
    const Registered* FindRegistered(std::uint8_t type, std::uint8_t category) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::uint16_t, Registered> entries_;
};

}  // namespace quillmark
