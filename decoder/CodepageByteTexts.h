// The UTF-8 text of every single byte of a code page read into an output code
// page, kept per pair of code pages.
//
// Reading a text in a code page converts each byte on its own: the byte goes
// through the code page's table into the output code page, and the output
// code page's character becomes UTF-8 (into Unicode output the byte's own
// character does, OutputText). A pair's 256 results are worked out
// once, the first time a text is read with it; each text after that is put
// together from them byte by byte.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

class clsCPConversions;

// The UTF-8 text of each byte of one pair of code pages.
class ByteTexts {
public:
    std::string_view Text(std::uint8_t byte) const { return {texts_[byte].data(), sizes_[byte]}; }
    void Append(std::string& text, std::uint8_t byte) const { text.append(texts_[byte].data(), sizes_[byte]); }
    // Gives the byte its text; false, changing nothing, for a text longer
    // than one code point can be.
    bool Set(std::uint8_t byte, std::string_view text);

private:
    // A code point takes at most four bytes of UTF-8.
    std::array<std::array<char, 4>, 256> texts_{};
    std::array<std::uint8_t, 256> sizes_{};
};

class CodepageByteTexts {
public:
    CodepageByteTexts();
    ~CodepageByteTexts();
    CodepageByteTexts(const CodepageByteTexts&) = delete;
    CodepageByteTexts& operator=(const CodepageByteTexts&) = delete;

    // The byte texts of `codepage` read into `outputCodepage`, or nullptr when
    // its bytes do not convert one by one: `codepage` is UTF-16BE (1200), or
    // either code page is not registered.
    const ByteTexts* Find(clsCPConversions& conversions, std::int32_t codepage, std::int32_t outputCodepage);

private:
    // Only pairs that convert are kept (at most one per pair of registered
    // code pages); a pair that does not is found out again at its first byte.
    struct Entry {
        std::int32_t codepage;
        std::int32_t outputCodepage;
        std::unique_ptr<const ByteTexts> texts;
    };
    std::vector<Entry> entries_;
    std::size_t last_ = 0;  // the entry found last
};

}  // namespace quillmark
