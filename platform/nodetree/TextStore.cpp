#include "platform/nodetree/TextStore.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <zstd.h>

namespace quillmark {

namespace {

// Fast, and the property texts repeat their labels enough to shrink many times.
constexpr int kCompressionLevel = 1;

struct FreeCompression {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct FreeDecompression {
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

}  // namespace

// The sealed blocks, in order: those compressed, then those that wait for the
// thread that compresses them. The thread compresses the first waiting block
// outside the lock (the caller only adds blocks, and adding to a deque moves
// none) and takes the lock only to put the result in the block's own room.
// The caller then gives each compressed block a room of its size, so that the
// blocks' memory is all taken by the caller's thread. When the thread has
// nothing to compress, it decompresses the block after the one read last, so
// that texts read in order find it ready.
class TextStore::Sealer {
public:
    Sealer()
    {
        try {
            thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
        } catch (const std::system_error&) {
            // No thread to be had: blocks are compressed as they are handed over.
        }
    }

    // Takes a full block; waits while too many wait before it.
    void Hand(std::string&& text)
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return blocks_.size() - compressed_ < kMaxPendingBlocks; });
        Trim();
        blocks_.emplace_back(std::move(text));
        if (!thread_.joinable()) {
            CompressNext(lock);
            return;
        }
        lock.unlock();
        work_.notify_one();
    }

    // Puts the text of sealed block `index` into `out`; false when there is
    // no such block.
    bool Read(std::uint32_t index, std::string& out)
    {
        std::unique_lock lock(mutex_);
        Trim();
        if (index >= blocks_.size())
            return false;
        if (readAheadIndex_ == index) {
            out.swap(readAhead_);
            readAheadIndex_ = kNoBlock;
        } else {
            const Block& block = blocks_[index];
            if (!IsCompressed(block))
                out.assign(block.data);
            else if (!Decompress(decompression_.get(), block, out))
                throw std::runtime_error("a stored text could not be read back");
        }
        // Texts are mostly read in order: the thread makes the next block ready.
        const std::uint32_t next = index + 1;
        if (thread_.joinable() && next < trimmed_ && next != readAheadIndex_ && IsCompressed(blocks_[next])) {
            readAheadWanted_ = next;
            lock.unlock();
            work_.notify_one();
        }
        return true;
    }

    std::size_t MemoryBytes() const
    {
        const std::lock_guard lock(mutex_);
        std::size_t bytes = trimmedBytes_ + scratchBytes_ + readAheadBytes_ + blocks_.size() * sizeof(Block);
        for (std::size_t index = trimmed_; index < blocks_.size(); ++index)
            bytes += blocks_[index].data.capacity();
        return bytes;
    }

private:
    struct Block {
        explicit Block(std::string&& text) : data(std::move(text)), rawSize(static_cast<std::uint32_t>(data.size())) {}

        std::string data;       // compressed, or the text itself while it waits or when it does not shrink
        std::uint32_t rawSize;  // bytes of text
    };

    static bool IsCompressed(const Block& block) { return block.data.size() != block.rawSize; }

    static bool Decompress(ZSTD_DCtx* context, const Block& block, std::string& out)
    {
        out.resize(block.rawSize);
        const std::size_t made = context != nullptr ? ZSTD_decompressDCtx(context, out.data(), out.size(),
                                                                           block.data.data(), block.data.size())
                                                    : 0;
        return !ZSTD_isError(made) && made == block.rawSize;
    }

    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        while (work_.wait(lock, stop,
                          [this] { return compressed_ < blocks_.size() || readAheadWanted_ != kNoBlock; }) &&
               !stop.stop_requested()) {
            if (compressed_ < blocks_.size())
                CompressNext(lock);
            else
                ReadAhead(lock);
        }
    }

    // Decompresses the block the last read asked for, outside the lock: a
    // trimmed block's bytes no longer change.
    void ReadAhead(std::unique_lock<std::mutex>& lock)
    {
        const std::uint32_t index = std::exchange(readAheadWanted_, kNoBlock);
        const Block& block = blocks_[index];
        lock.unlock();
        bool made = false;
        try {
            made = Decompress(readAheadDecompression_.get(), block, readAheadText_);
        } catch (const std::bad_alloc&) {
            made = false;  // the reader decompresses the block itself
        }
        lock.lock();
        if (made && readAheadIndex_ != index) {
            readAhead_.swap(readAheadText_);
            readAheadIndex_ = index;
        }
        readAheadBytes_ = readAhead_.capacity() + readAheadText_.capacity();
    }

    // Compresses the first waiting block; called with the lock held, and
    // only by one thread: the store's own, or the caller when there is none.
    void CompressNext(std::unique_lock<std::mutex>& lock)
    {
        Block& block = blocks_[compressed_];
        const std::string_view text = block.data;
        lock.unlock();
        std::size_t size = 0;
        try {
            if (compression_ != nullptr) {
                if (scratch_.size() < ZSTD_compressBound(text.size()))
                    scratch_.resize(ZSTD_compressBound(text.size()));
                size = ZSTD_compressCCtx(compression_.get(), scratch_.data(), scratch_.size(), text.data(),
                                         text.size(), kCompressionLevel);
            }
        } catch (const std::bad_alloc&) {
            size = 0;  // no room to compress into: the block is kept as it is
        }
        lock.lock();
        // Text that does not shrink (or a failed compression) is kept as it is.
        if (size > 0 && !ZSTD_isError(size) && size < text.size()) {
            std::memcpy(block.data.data(), scratch_.data(), size);
            block.data.resize(size);
        }
        scratchBytes_ = scratch_.capacity();
        ++compressed_;
        room_.notify_one();
    }

    // Gives the blocks compressed since the last call a room of their size;
    // called by the caller, with the lock held.
    void Trim()
    {
        for (; trimmed_ < compressed_; ++trimmed_) {
            std::string& data = blocks_[trimmed_].data;
            if (data.capacity() > data.size())
                data = std::string(data);
            trimmedBytes_ += data.capacity();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable_any work_;  // a block waits, or the thread is to stop
    std::condition_variable room_;      // a waiting block is done
    std::deque<Block> blocks_;
    std::size_t compressed_ = 0;        // blocks_ before this are compressed (or kept as they are)
    std::size_t trimmed_ = 0;           // blocks_ before this have a room of their size
    std::size_t trimmedBytes_ = 0;
    std::size_t scratchBytes_ = 0;
    std::unique_ptr<ZSTD_DCtx, FreeDecompression> decompression_{ZSTD_createDCtx()};
    // The block read ahead by the thread for the next read, and the one asked for.
    static constexpr std::uint32_t kNoBlock = UINT32_MAX;
    std::string readAhead_;
    std::uint32_t readAheadIndex_ = kNoBlock;
    std::uint32_t readAheadWanted_ = kNoBlock;
    std::size_t readAheadBytes_ = 0;
    // The thread's own for reading ahead.
    std::unique_ptr<ZSTD_DCtx, FreeDecompression> readAheadDecompression_{ZSTD_createDCtx()};
    std::string readAheadText_;
    // The compressing thread's own.
    std::unique_ptr<ZSTD_CCtx, FreeCompression> compression_{ZSTD_createCCtx()};
    std::vector<char> scratch_;
    // Last, so that it stops, and is joined, before the rest goes.
    std::jthread thread_;
};

TextStore::TextStore() = default;
TextStore::~TextStore() = default;

TextStore::Ref TextStore::Add(std::string_view text)
{
    if (text.empty())
        return {};
    if (!open_.empty() && open_.size() + text.size() > kBlockSize)
        Seal();
    if (open_.empty())
        open_.reserve(std::max(kBlockSize, text.size()));
    const Ref ref{openIndex_, static_cast<std::uint32_t>(open_.size()), static_cast<std::uint32_t>(text.size())};
    open_.append(text);
    if (open_.size() >= kBlockSize)
        Seal();
    return ref;
}

TextStore::Ref TextStore::Append(Ref ref, std::string_view more)
{
    if (more.empty())
        return ref;
    std::string text = Get(ref);
    text += more;
    return Add(text);
}

std::string_view TextStore::View(Ref ref) const
{
    if (ref.length == 0)
        return {};
    std::string_view block;
    if (ref.block == openIndex_) {
        block = open_;
    } else if (ref.block < openIndex_) {
        CachedBlock* entry = nullptr;
        for (CachedBlock& cached : cache_) {
            if (cached.block == ref.block) {
                entry = &cached;
                break;
            }
            // Otherwise the entry used longest ago (an unused one first) takes the block.
            if (entry == nullptr || cached.lastUse < entry->lastUse)
                entry = &cached;
        }
        if (entry->block != ref.block) {
            entry->block = UINT32_MAX;
            if (!sealer_->Read(ref.block, entry->text))
                return {};
            entry->block = ref.block;
        }
        entry->lastUse = ++uses_;
        block = entry->text;
    }
    if (static_cast<std::size_t>(ref.offset) + ref.length > block.size())
        return {};
    return block.substr(ref.offset, ref.length);
}

void TextStore::Seal()
{
    if (open_.empty())
        return;
    if (sealer_ == nullptr)
        sealer_ = std::make_unique<Sealer>();
    sealer_->Hand(std::move(open_));
    ++openIndex_;
    // The next text takes a new open block.
    open_ = std::string();
}

void TextStore::Clear()
{
    sealer_.reset();
    openIndex_ = 0;
    open_ = std::string();
    cache_ = {};
    uses_ = 0;
}

std::size_t TextStore::MemoryBytes() const
{
    std::size_t cached = 0;
    for (const CachedBlock& entry : cache_)
        cached += entry.text.capacity();
    return open_.capacity() + cached + (sealer_ != nullptr ? sealer_->MemoryBytes() : 0);
}

}  // namespace quillmark
