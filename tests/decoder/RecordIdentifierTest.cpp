// The type and category of the framed field's identifier, as the parse keeps
// them for the field's node.
#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

TEST(RecordIdentifier, EachFramedFieldGivesItsTypeAndCategory)
{
    AfpBuilder builder(Framing{RecordPrefix::Length2, true, LineEnd::CRLF});
    builder.add(sf::BPG, name8("P1")).add(sf::NOP, ebcdic500("x")).add(sf::EPG, name8("P1"));
    TempDir dir;
    const auto path = WriteFile(dir, "ids.afp", builder.bytes());
    clsAFPFunctions decoder;
    EXPECT_EQ(decoder.RecordTypeAndCategory(), 0);
    std::int16_t status = Open(decoder, path);
    std::int64_t processed = 0;
    std::vector<std::uint16_t> ids;
    for (decoder.GetNextRecord(status, processed, false); status == StatusRecord;
         decoder.GetNextRecord(status, processed, false)) {
        std::int16_t kind = 0;
        decoder.AnalyzeRecord(kind);
        ids.push_back(decoder.RecordTypeAndCategory());
    }
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{0xA8AF, 0xEEEE, 0xA9AF}));
}

}  // namespace
}  // namespace quillmark::testing
