// Finding an entry of a list by its name, letter case aside, among many:
// open addressing over the hashes of the entries' names. Each slot is free
// (0) or holds an entry's place in the list + 1, in 32 bits (a settings file
// that the store reads holds far fewer entries), so that the many keys of a
// large file cost little; the slots are a power of two in number and at most
// half of them are taken (they grow fourfold).
#pragma once

#include "platform/registry/RegistryDefs.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillmark {

class RegistryPlaceIndex {
public:
    static constexpr std::size_t lngNone = static_cast<std::size_t>(-1);

    // The hash of a name, letter case aside, within a group of entries (the
    // parent of a key; 0 for values).
    static std::size_t Hash(std::size_t lngGroup, std::string_view strName)
    {
        uint64_t lngHash = 14695981039346656037ULL ^ (lngGroup * 0x9E3779B97F4A7C15ULL);
        for (char chr : strName)
            lngHash = (lngHash ^ static_cast<unsigned char>(FoldRegistryChar(chr))) * 1099511628211ULL;
        lngHash ^= lngHash >> 29;
        lngHash *= 0xBF58476D1CE4E5B9ULL;
        return static_cast<std::size_t>(lngHash ^ (lngHash >> 32));
    }

    bool Empty() const { return colSlots_.empty(); }
    std::size_t Size() const { return lngEntered_; }

    // The place of the first entry of that hash for which fnMatches(place)
    // gives true, or lngNone.
    template <typename FnMatches>
    std::size_t Find(std::size_t lngHash, FnMatches fnMatches) const
    {
        if (colSlots_.empty())
            return lngNone;
        const std::size_t lngMask = colSlots_.size() - 1;
        for (std::size_t lngSlot = lngHash & lngMask; colSlots_[lngSlot] != 0; lngSlot = (lngSlot + 1) & lngMask) {
            if (fnMatches(colSlots_[lngSlot] - 1))
                return colSlots_[lngSlot] - 1;
        }
        return lngNone;
    }

    // Enters the entry at lngPlace. When the slots grow, fnEnterAgain(fnPlace)
    // gives each entry entered before once more, as fnPlace(place, hash), in
    // the order of the list (which reads the list from its start to its end).
    template <typename FnEnterAgain>
    void Enter(std::size_t lngPlace, std::size_t lngHash, FnEnterAgain fnEnterAgain)
    {
        if (++lngEntered_ * 2 > colSlots_.size()) {
            colSlots_.assign(colSlots_.empty() ? 16 : colSlots_.size() * 4, 0);
            fnEnterAgain([this](std::size_t lngOther, std::size_t lngOtherHash) { Place(lngOther, lngOtherHash); });
        }
        Place(lngPlace, lngHash);
    }

    void Clear()
    {
        colSlots_.clear();
        lngEntered_ = 0;
    }

private:
    void Place(std::size_t lngPlace, std::size_t lngHash)
    {
        const std::size_t lngMask = colSlots_.size() - 1;
        std::size_t lngSlot = lngHash & lngMask;
        while (colSlots_[lngSlot] != 0)
            lngSlot = (lngSlot + 1) & lngMask;
        colSlots_[lngSlot] = static_cast<std::uint32_t>(lngPlace + 1);
    }

    std::vector<std::uint32_t> colSlots_;
    std::size_t lngEntered_ = 0;
};

}  // namespace quillmark
