// Where the tree keeps each caption that nodes share: the index from a
// caption's text to its place in the caption chunks.
//
// An open-addressing table of small slots (the caption's hash, length and
// place): a lookup reads one slot and compares the caption's bytes in its
// chunk only when hash and length agree. Captions are only added, until
// Clear. Keys are read from the chunks, which never move.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quillmark {

class CaptionIndex {
public:
    struct Place {
        std::uint32_t chunk = 0;
        std::uint32_t offset = 0;
    };
    using Chunks = std::vector<std::unique_ptr<char[]>>;

    // The place of a caption stored before; none when the index lacks it.
    std::optional<Place> Find(std::string_view caption, const Chunks& chunks) const;
    // Adds a caption that Find does not know, stored at `place`; the empty
    // caption is never added.
    void Add(std::string_view caption, Place place);
    std::size_t size() const { return count_; }
    void Clear();

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t length = 0;  // 0: a free slot
        Place place;
    };

    static std::uint32_t Hash(std::string_view caption);
    void Grow();

    std::vector<Slot> slots_;  // a power of two of them, at most half in use
    std::size_t count_ = 0;
};

}  // namespace quillmark
