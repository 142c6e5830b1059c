// An array that grows at its end in chunks of a fixed size: the storage of
// the tree's nodes and of the node records kept beside them.
//
// Growing never moves an element (a reference stays valid until Clear), never
// copies the elements already stored, and holds at most one partly used
// chunk, so a tree of millions of nodes takes no more than its nodes need and
// grows in time linear in its size. Indexes count from 0.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillmark {

template <typename T, std::size_t ChunkSize = 4096>
class ChunkedArray {
public:
    static_assert(ChunkSize > 0 && (ChunkSize & (ChunkSize - 1)) == 0, "the chunk size is a power of two");

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t index) { return chunks_[index / ChunkSize][index % ChunkSize]; }
    const T& operator[](std::size_t index) const { return chunks_[index / ChunkSize][index % ChunkSize]; }
    T& back() { return (*this)[size_ - 1]; }

    // Appends a value-initialised element and returns it. (A new chunk is
    // value-initialised as a whole, and no element is ever removed alone.)
    T& emplace_back()
    {
        if (size_ == chunks_.size() * ChunkSize)
            chunks_.push_back(std::make_unique<T[]>(ChunkSize));
        return (*this)[size_++];
    }
    void push_back(const T& value) { emplace_back() = value; }

    // Removes every element and gives their memory back.
    void clear()
    {
        chunks_.clear();
        size_ = 0;
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace quillmark
