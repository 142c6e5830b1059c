#include "descriptions/NameIndex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillmark {
namespace {

// Names of every length class, names that share their first and last eight
// bytes and differ only between them, and enough of them to grow the table
// several times: each finds its own value, and near misses find nothing.
TEST(NameIndex, FindsEveryNameExactlyAndNothingElse)
{
    std::vector<std::string> names = {"", "A", "AB", "ABC", "ABCD", "ABCDEFG", "ABCDEFGH", "ABCDEFGHI",
                                      "TripletStartbyte", "TripletStartByte", "Triplet_XX_byte", "Triplet_YY_byte"};
    for (int i = 0; i < 300; ++i)
        names.push_back("SameHead" + std::to_string(i) + "SameTail");
    NameIndex<int> index;
    for (std::size_t i = 0; i < names.size(); ++i)
        index.Add(names[i], static_cast<int>(i));
    ASSERT_EQ(index.size(), names.size());

    for (std::size_t i = 0; i < names.size(); ++i) {
        const int* found = index.Find(names[i]);
        ASSERT_NE(found, nullptr) << names[i];
        EXPECT_EQ(*found, static_cast<int>(i)) << names[i];
    }
    for (const char* missing : {"a", "ABCDEFGHIJ", "tripletstartbyte", "SameHead300SameTail", "SameHeadSameTail"})
        EXPECT_EQ(index.Find(missing), nullptr) << missing;
    EXPECT_EQ(NameIndex<int>().Find("A"), nullptr);
    EXPECT_THROW(index.Add("ABCD", 0), std::logic_error);
}

}  // namespace
}  // namespace quillmark
