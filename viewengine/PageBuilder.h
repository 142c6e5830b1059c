// Builds the PageModel of one page from its structured fields, in file order:
// the page descriptor's size, the fonts of the map coded font and of the map
// data resource, the presentation text descriptor's units and initial text
// conditions, the presentation text's control sequences (positions, the four
// inline directions, spacing, fonts, colours, rules, underscore, overstrike),
// and the areas of the objects that the page holds or includes, all in the
// order of the page's data stream.
//
// Problems (no descriptor, an impossible size, text far off the page,
// unknown fonts or code pages, broken control sequences) become notes of the
// page; the page is built as far as it can be.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "viewengine/PageModel.h"

namespace quillmark {

// The data of a structured field (behind its introducer and extension,
// without its padding) from its bytes as framed (length bytes first).
std::span<const std::uint8_t> StructuredFieldData(std::span<const std::uint8_t> field);

class PageBuilder {
public:
    // Pages without a usable descriptor are letter size.
    static constexpr double kDefaultWidth = 8.5 * 1440.0;
    static constexpr double kDefaultHeight = 11.0 * 1440.0;
    // Sizes beyond this many inches are refused.
    static constexpr double kLargestPageInches = 100.0;
    // A page keeps at most this many characters and rules (a hostile file
    // cannot make one page take unbounded memory); the rest is reported.
    static constexpr std::size_t kCharacterLimit = 4'000'000;
    static constexpr std::size_t kRuleLimit = 1'000'000;

    explicit PageBuilder(ITextMetrics& metrics);
    ~PageBuilder();
    PageBuilder(const PageBuilder&) = delete;
    PageBuilder& operator=(const PageBuilder&) = delete;

    // The measurement units of the page that includes this one (twips per
    // unit), for a page segment, which has no page descriptor of its own.
    void InheritUnits(double dblUnitX, double dblUnitY);
    // One structured field of the page: its identifier, its data and its file position.
    void Field(std::uint32_t id, std::span<const std::uint8_t> data, std::int64_t lngPosition);
    // Presentation text data (the content of PTX fields), as the text
    // object in force reads it; exposed for the tests of the control sequences.
    void PresentationText(std::span<const std::uint8_t> data);
    PageModel Finish(bool bolTruncated);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace quillmark
