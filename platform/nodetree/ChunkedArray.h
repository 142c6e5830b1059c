// An array that grows at its end in chunks of a fixed size: the storage of
// the tree's nodes and of the node records kept beside them.
//
// Growing never moves an element (a reference stays valid until the element
// is removed), never copies the elements already stored, and holds at most
// one partly used chunk, so a tree of millions of nodes takes no more than
// its nodes need and grows in time linear in its size. Chunks are large
// blocks (LargeBlocks.h) whose elements are made as they are appended: the
// unused part of the last chunk is never touched. The first chunk takes no
// huge pages, so a small array holds only the pages it writes. Indexes count
// from 0.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/nodetree/LargeBlocks.h"

namespace quillmark {

// By default a chunk holds as many elements as fit in one huge page (2 MB).
template <typename T, std::size_t ChunkSize = kHugePageSize / sizeof(T)>
class ChunkedArray {
public:
    static_assert(ChunkSize > 0, "a chunk holds elements");

    ChunkedArray() = default;
    ChunkedArray(const ChunkedArray&) = delete;
    ChunkedArray& operator=(const ChunkedArray&) = delete;
    ~ChunkedArray() { clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t index) { return chunks_[index / ChunkSize].get()[index % ChunkSize]; }
    const T& operator[](std::size_t index) const { return chunks_[index / ChunkSize].get()[index % ChunkSize]; }
    T& back() { return (*this)[size_ - 1]; }

    // Appends a value-initialised element and returns it.
    T& emplace_back()
    {
        reserve(size_ + 1);
        T* slot = chunks_[size_ / ChunkSize].get() + size_ % ChunkSize;
        ::new (static_cast<void*>(slot)) T();
        ++size_;
        return *slot;
    }
    void push_back(const T& value) { emplace_back() = value; }

    // Makes room for `count` elements in all: appending up to that many then
    // allocates nothing. A chunk that was made stays, with or without the
    // rest, when a later one cannot be had.
    void reserve(std::size_t count)
    {
        while (chunks_.size() * ChunkSize < count) {
            // A small array (a scratch tree) keeps to the pages it writes.
            std::unique_ptr<T, FreeChunk> chunk(
                static_cast<T*>(AllocateLargeBlock(sizeof(T) * ChunkSize, !chunks_.empty())));
            chunks_.push_back(std::move(chunk));
        }
    }

    // Removes the elements from index `count` on and gives back the chunks
    // that hold none of the rest; allocates nothing, so it cannot fail.
    void truncate(std::size_t count) noexcept
    {
        if (count >= size_)
            return;
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (std::size_t index = count; index < size_; ++index)
                (*this)[index].~T();
        }
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>((count + ChunkSize - 1) / ChunkSize),
                      chunks_.end());
        size_ = count;
    }

    // Removes every element and gives their memory back.
    void clear() noexcept { truncate(0); }

private:
    struct FreeChunk {
        void operator()(T* chunk) const { FreeLargeBlock(chunk); }
    };
    std::vector<std::unique_ptr<T, FreeChunk>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace quillmark
