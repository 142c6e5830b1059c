// The property texts of a tree's nodes, kept compressed in one store.
//
// Texts are appended to an open block of about 128 KB; a full block is
// sealed and compressed (zstd), so a text costs its compressed bytes and a
// reference of twelve bytes, not a heap string of its own. Texts are read
// back whole: the open block directly, a sealed one through a cache of the
// blocks last decompressed, so that reading the texts in the order they were
// stored, also in two places by turns, decompresses each block once.
//
// Sealed blocks are compressed on a thread of the store's own, started at the
// first full block and stopped by Clear and the destructor: the caller only
// hands the full block over. A block waiting for it is read as it is; when
// kMaxPendingBlocks wait, sealing the next one waits for the thread.
//
// A stored text never changes: storing a node's text again makes a new one.
// The store is for one caller at a time, reading included (the cache changes).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quillmark {

class TextStore {
public:
    // Where a text lies: its block, its offset in the block's text and its
    // length. The empty text (length 0) takes no room and needs no block.
    struct Ref {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;

        friend bool operator==(const Ref&, const Ref&) = default;
    };

    // The text of a block before it is sealed.
    static constexpr std::size_t kBlockSize = 128 * 1024;
    // Sealed blocks that may wait, uncompressed, for the compressing thread.
    static constexpr std::size_t kMaxPendingBlocks = 8;
    // Sealed blocks kept decompressed for reading: texts read in two places
    // of the store by turns (the dump and the work it hands out ahead) each
    // find their blocks there.
    static constexpr std::size_t kCachedBlocks = 16;

    TextStore();
    ~TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    Ref Add(std::string_view text);
    // A new text: the text at `ref` followed by `more`.
    Ref Append(Ref ref, std::string_view more);

    std::string Get(Ref ref) const { return std::string(View(ref)); }
    // The text at `ref`, valid until the next call on the store. A reference
    // that names no stored text gives the empty text.
    std::string_view View(Ref ref) const;

    // Drops every text and gives the memory back.
    void Clear();
    // The bytes the store holds: sealed blocks (those still waiting to be
    // compressed at their full size), the open block and the cache.
    std::size_t MemoryBytes() const;

private:
    class Sealer;

    void Seal();

    std::string open_;
    std::uint32_t openIndex_ = 0;     // the open block's number: the count of sealed blocks
    std::unique_ptr<Sealer> sealer_;  // the sealed blocks and their thread; none before the first
    // Sealed blocks last read, decompressed.
    struct CachedBlock {
        std::string text;
        std::uint32_t block = UINT32_MAX;
        std::uint64_t lastUse = 0;
    };
    mutable std::array<CachedBlock, kCachedBlocks> cache_;
    mutable std::uint64_t uses_ = 0;
};

}  // namespace quillmark
