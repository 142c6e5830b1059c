/*
 * Enlarges or drops the index array; a Grow that needs a new block copies the used slots and frees
 * the old one, so pointers from begin() do not outlive it.
 */
#include "platform/nodetree/ChildPool.h"

#include <algorithm>
#include <cstring>

namespace quillmark {

void ChildPool::Grow(std::size_t count)
{
    // size_ never passes capacity_, so the subtraction cannot wrap.
    if (capacity_ - size_ < count) {
        constexpr std::size_t kFirstCapacity = 1024;
        const std::size_t capacity = std::max({kFirstCapacity, capacity_ * 2, size_ + count});
        auto* const block = static_cast<std::int32_t*>(AllocateLargeBlock(capacity * sizeof(std::int32_t)));
        if (size_ > 0)
            std::memcpy(block, data_.get(), size_ * sizeof(std::int32_t));
        data_.reset(block);
        capacity_ = capacity;
    }
    size_ += count;
}

void ChildPool::Clear()
{
    data_.reset();
    size_ = 0;
    capacity_ = 0;
}

}  // namespace quillmark
