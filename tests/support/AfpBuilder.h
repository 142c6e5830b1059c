// Builds small AFP files for tests, benchmarks and the bundled sample document.
//
// A structured field is written as: optional record prefix, optional X'5A',
// the 8-byte introducer (length, identifier, flags, sequence number), an
// optional extension, the data, optional padding, optional line end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace quillmark::testing {

using Bytes = std::vector<std::uint8_t>;

enum class RecordPrefix { None, Length2, Descriptor4 };
enum class LineEnd { None, LF, CR, CRLF };

struct Framing {
    RecordPrefix prefix = RecordPrefix::None;
    bool with5A = true;
    LineEnd lineEnd = LineEnd::None;
};

// Well-known structured-field identifiers.
namespace sf {
inline constexpr std::uint32_t BDT = 0xD3A8A8, EDT = 0xD3A9A8;
inline constexpr std::uint32_t BNG = 0xD3A8AD, ENG = 0xD3A9AD;
inline constexpr std::uint32_t BPG = 0xD3A8AF, EPG = 0xD3A9AF;
inline constexpr std::uint32_t BAG = 0xD3A8C9, EAG = 0xD3A9C9;
inline constexpr std::uint32_t BPT = 0xD3A89B, EPT = 0xD3A99B;
inline constexpr std::uint32_t BRG = 0xD3A8C6, ERG = 0xD3A9C6;
inline constexpr std::uint32_t BRS = 0xD3A8CE, ERS = 0xD3A9CE;
inline constexpr std::uint32_t BPS = 0xD3A85F, EPS = 0xD3A95F;
inline constexpr std::uint32_t BIM = 0xD3A8FB, EIM = 0xD3A9FB;
inline constexpr std::uint32_t BGR = 0xD3A8BB, EGR = 0xD3A9BB;
inline constexpr std::uint32_t BOG = 0xD3A8C7, EOG = 0xD3A9C7;
inline constexpr std::uint32_t PGD = 0xD3A6AF, PTD = 0xD3B19B, PTX = 0xD3EE9B;
inline constexpr std::uint32_t NOP = 0xD3EEEE, IMM = 0xD3ABCC, IPS = 0xD3AF5F;
inline constexpr std::uint32_t TLE = 0xD3A090, IPD = 0xD3EEFB, GAD = 0xD3EEBB;
}  // namespace sf

// Text in EBCDIC code page 500 or 037 (printable ASCII only; others become '?').
Bytes ebcdic500(std::string_view text);
Bytes ebcdic037(std::string_view text);
// An 8-character name in code page 500, padded with blanks.
Bytes name8(std::string_view text);
// A triplet: length byte, identifier, content.
Bytes triplet(std::uint8_t id, const Bytes& content);
// Concatenation.
Bytes operator+(Bytes a, const Bytes& b);
// Appends in place (for large files).
void append(Bytes& to, const Bytes& bytes);
Bytes be16(std::uint16_t value);
Bytes be24(std::uint32_t value);
Bytes be32(std::uint32_t value);

struct Field {
    std::uint32_t id = 0;            // three bytes, such as 0xD3A8AF
    Bytes data;                      // the data after the introducer and extension
    std::uint8_t flags = 0;          // X'80' extension, X'20' segmented, X'08' padding
    std::uint16_t sequence = 0;
    Bytes extension;                 // written after the introducer when flags has X'80'
    Bytes padding;                   // written after the data when flags has X'08'
    std::optional<std::uint16_t> declaredLength;  // overrides the computed length
};

class AfpBuilder {
public:
    explicit AfpBuilder(Framing framing = {});

    AfpBuilder& add(const Field& field);
    AfpBuilder& add(std::uint32_t id, const Bytes& data = {}, std::uint8_t flags = 0);
    // A structured field given as its bytes (introducer onwards), framed as the builder frames.
    AfpBuilder& record(const Bytes& sfBytes);
    // Bytes written as they are, outside any record.
    AfpBuilder& raw(const Bytes& bytes);
    // The line end after one record only (a file with mixed line ends).
    AfpBuilder& addWithLineEnd(std::uint32_t id, const Bytes& data, LineEnd lineEnd);

    // A page of presentation text: BPG, PGD, BAG?, PTX lines, EPG (no active
    // environment group when `withEnvironment` is false).
    AfpBuilder& textPage(std::string_view name, const std::vector<std::string>& lines,
                         bool withEnvironment = true);
    // `levels` named page groups, each inside the one before, with a NOP
    // holding `comment` in the innermost, then the groups' End fields.
    AfpBuilder& nestedGroups(int levels, std::string_view comment);

    const Bytes& bytes() const { return bytes_; }
    void writeTo(const std::filesystem::path& path) const;

    // The bytes of one structured field (introducer onwards), without framing.
    static Bytes structuredField(const Field& field);

private:
    void writeRecord(const Bytes& sfBytes, LineEnd lineEnd);

    Framing framing_;
    Bytes bytes_;
    std::uint16_t sequence_ = 0;
};

// Presentation text data: AMB/AMI positioning and TRN runs, one line per baseline.
Bytes presentationText(const std::vector<std::string>& lines);

}  // namespace quillmark::testing
