// An index from element names to what describes them, built once from
// constant tables and then only read: every element of every structured
// field is looked up in it, so a look-up hashes the name once and probes a
// flat table of a power-of-two size, without allocating and without
// following list nodes. Names are compared exactly, case included; the views
// it keeps must outlive it (they point into the constant tables).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

template <typename Value>
class NameIndex {
public:
    // Throws std::logic_error when the name is in the index already.
    void Add(std::string_view name, Value value)
    {
        if (Find(name) != nullptr)
            throw std::logic_error("element " + std::string(name) + " is described twice");
        // At most half the slots are used, so that probes stay short.
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        Place(Slot{name, value, true});
        ++count_;
    }

    // The value of the name, or nullptr.
    const Value* Find(std::string_view name) const
    {
        if (slots_.empty())
            return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.used)
                return nullptr;
            if (slot.name == name)
                return &slot.value;
        }
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::string_view name;
        Value value{};
        bool used = false;
    };

    // The length and the first and last eight bytes of the name, mixed:
    // the names of the vocabulary differ there, and no loop runs over the bytes.
    static std::size_t Hash(std::string_view name)
    {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        const char* const bytes = name.data();
        const std::size_t size = name.size();
        if (size >= 8) {
            std::memcpy(&head, bytes, 8);
            std::memcpy(&tail, bytes + size - 8, 8);
        } else if (size >= 4) {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, bytes, 4);
            std::memcpy(&last, bytes + size - 4, 4);
            head = first;
            tail = last;
        } else if (size > 0) {
            head = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[size / 2]) << 8 |
                   static_cast<unsigned char>(bytes[size - 1]) << 16;
        }
        std::uint64_t hash = (head * 0x9E37'79B9'7F4A'7C15ULL) ^ (tail * 0xC2B2'AE3D'27D4'EB4FULL) ^ size;
        hash ^= hash >> 29;
        hash *= 0xBF58'476D'1CE4'E5B9ULL;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    void Place(const Slot& slot)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Hash(slot.name) & mask;
        while (slots_[i].used)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void Grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& slot : old) {
            if (slot.used)
                Place(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace quillmark
