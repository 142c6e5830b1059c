/*
 * Maps caption text to the place of its stored bytes, so that repeated captions can share them. A
 * caller asks Find first and calls Add only after a miss, since Add itself does not look for
 * duplicates. Both start at the slot that the low bits of Hash name and step on, wrapping round,
 * to the next slots. Add keeps at least half the slots free by calling Grow, and that is what ends
 * every probe.
 */
#include "platform/nodetree/CaptionIndex.h"

#include <cstring>

namespace quillmark {

std::uint32_t CaptionIndex::Hash(std::string_view caption)
{
    // Eight bytes at a time, each word mixed in by a multiplication.
    constexpr std::uint64_t kMultiplier = 0xBF58476D1CE4E5B9ULL;
    // The length is part of the seed because the last word is padded with zeros: "a" and "a"
    // followed by a zero byte give the same word.
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ caption.size();
    const char* bytes = caption.data();
    std::size_t left = caption.size();
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        // A multiplication carries bits only upwards; the shift brings high bits down to where the
        // slot index is taken.
        hash ^= hash >> 29;
    };
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        mix(word);
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, left);
        mix(word);
    }
    hash ^= hash >> 32;
    hash *= 0x94D049BB133111EBULL;
    hash ^= hash >> 31;
    return static_cast<std::uint32_t>(hash);
}

std::optional<CaptionIndex::Place> CaptionIndex::Find(std::string_view caption, const Chunks& chunks) const
{
    // Before the first Add there are no slots, and the mask below would wrap round.
    if (count_ == 0 || caption.empty())
        return std::nullopt;
    const std::uint32_t hash = Hash(caption);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (slot.length == 0)
            return std::nullopt;
        // Equal lengths also keep memcmp inside the stored caption.
        if (slot.hash == hash && slot.length == caption.size() &&
            std::memcmp(chunks[slot.place.chunk].get() + slot.place.offset, caption.data(), caption.size()) == 0)
            return slot.place;
    }
}

void CaptionIndex::Add(std::string_view caption, Place place)
{
    if (caption.empty())
        return;
    // With 1024 slots the 512th caption still fits; the 513th makes 1026 and doubles the table.
    if ((count_ + 1) * 2 > slots_.size())
        Grow();
    const std::uint32_t hash = Hash(caption);
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = hash & mask;
    while (slots_[index].length != 0)
        index = (index + 1) & mask;
    slots_[index] = Slot{hash, static_cast<std::uint32_t>(caption.size()), place};
    ++count_;
}

void CaptionIndex::Grow()
{
    // The new table is allocated before slots_ changes, so a failed allocation leaves the index as
    // it was.
    std::vector<Slot> old(slots_.empty() ? 1024 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.length == 0)
            continue;
        // The kept hash is enough to place a slot again: hash 1500 sat at 476 among 1024 slots and
        // goes to 1500 among 2048.
        std::size_t index = slot.hash & mask;
        while (slots_[index].length != 0)
            index = (index + 1) & mask;
        slots_[index] = slot;
    }
}

void CaptionIndex::Clear()
{
    // A fresh vector gives the memory back, which clear() would not.
    slots_ = std::vector<Slot>();
    count_ = 0;
}

}  // namespace quillmark
