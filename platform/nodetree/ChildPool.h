// The child segments of a tree's nodes, kept in one array of node indexes.
//
// The array grows by doubling into large blocks (huge pages once it is
// large), and the room it grows by is not written: only the slots that
// segments fill become resident, and no slot is zeroed first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/nodetree/LargeBlocks.h"

namespace quillmark {

class ChildPool {
public:
    std::size_t size() const { return size_; }
    std::int32_t* begin() { return data_.get(); }
    const std::int32_t* begin() const { return data_.get(); }
    // Adds `count` slots at the end, unwritten.
    void Grow(std::size_t count);
    // Gives the memory back.
    void Clear();

private:
    struct Free {
        void operator()(std::int32_t* block) const noexcept { FreeLargeBlock(block); }
    };
    std::unique_ptr<std::int32_t[], Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace quillmark
