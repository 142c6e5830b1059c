/*
 * Find answers from a list of finished tables, trying the entry of the last hit first, and builds
 * a table when the pair is new. Each table sits behind its own pointer, so a result stays valid
 * while the list grows and until the CodepageByteTexts is destroyed.
 */
#include "decoder/CodepageByteTexts.h"

#include "codepages/OutputCodepage.h"

#include <span>

namespace quillmark {

namespace {

constexpr std::int32_t kUtf16BE = 1200;

// The 256 byte texts of a pair, or null when its bytes do not convert.
std::unique_ptr<const ByteTexts> BuildByteTexts(clsCPConversions& conversions, std::int32_t codepage,
                                                std::int32_t outputCodepage)
{
    // A single byte is only half a UTF-16 unit and has no text of its own.
    if (codepage == kUtf16BE)
        return nullptr;
    auto texts = std::make_unique<ByteTexts>();
    for (int byte = 0; byte < 256; ++byte) {
        const auto source = static_cast<std::uint8_t>(byte);
        const std::optional<std::string> text =
            OutputText(conversions, codepage, outputCodepage, std::span<const std::uint8_t>(&source, 1));
        // One byte that fails discards the whole table, so a table handed out is complete.
        if (!text || !texts->Set(source, *text))
            return nullptr;
    }
    return texts;
}

}  // namespace

bool ByteTexts::Set(std::uint8_t byte, std::string_view text)
{
    if (text.size() > texts_[byte].size())
        return false;
    texts_[byte] = {};
    text.copy(texts_[byte].data(), text.size());
    sizes_[byte] = static_cast<std::uint8_t>(text.size());
    return true;
}

CodepageByteTexts::CodepageByteTexts() = default;
CodepageByteTexts::~CodepageByteTexts() = default;

const ByteTexts* CodepageByteTexts::Find(clsCPConversions& conversions, std::int32_t codepage,
                                         std::int32_t outputCodepage)
{
    // The bounds check covers the empty list and a failed search, which leaves last_ at
    // entries_.size().
    if (last_ < entries_.size() && entries_[last_].codepage == codepage &&
        entries_[last_].outputCodepage == outputCodepage)
        return entries_[last_].texts.get();
    for (last_ = 0; last_ < entries_.size(); ++last_) {
        if (entries_[last_].codepage == codepage && entries_[last_].outputCodepage == outputCodepage)
            return entries_[last_].texts.get();
    }
    auto texts = BuildByteTexts(conversions, codepage, outputCodepage);
    if (!texts)
        return nullptr;
    entries_.push_back({codepage, outputCodepage, std::move(texts)});
    last_ = entries_.size() - 1;
    return entries_.back().texts.get();
}

}  // namespace quillmark
