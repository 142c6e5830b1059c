#include "platform/nodetree/TextStore.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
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

// A sealed block as it is kept.
struct Block {
    std::unique_ptr<char[]> data;
    std::uint32_t size = 0;     // bytes in data
    std::uint32_t rawSize = 0;  // bytes of text; equal to size when kept uncompressed
};

}  // namespace

// The sealed blocks: those compressed, in order, and after them those still
// waiting for the thread that compresses them. The lock guards both lists and
// is held only to move a block from one to the other, to hand a block over
// and to read one; compressing is done outside it, on the waiting block, which
// the caller leaves alone (adding to a deque moves none of its elements).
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
        if (!thread_.joinable()) {
            Block block = Compress(text);
            const std::lock_guard lock(mutex_);
            Keep(std::move(block));
            return;
        }
        {
            std::unique_lock lock(mutex_);
            room_.wait(lock, [this] { return pending_.size() < kMaxPendingBlocks; });
            pending_.push_back(std::move(text));
        }
        work_.notify_one();
    }

    // Puts the text of sealed block `index` into `out`; false when there is
    // no such block.
    bool Read(std::uint32_t index, std::string& out)
    {
        const std::lock_guard lock(mutex_);
        if (index >= sealed_.size()) {
            const std::size_t waiting = index - sealed_.size();
            if (waiting >= pending_.size())
                return false;
            out.assign(pending_[waiting]);
            return true;
        }
        const Block& block = sealed_[index];
        if (block.size == block.rawSize) {
            out.assign(block.data.get(), block.size);
            return true;
        }
        out.resize(block.rawSize);
        const std::size_t made =
            decompression_ != nullptr
                ? ZSTD_decompressDCtx(decompression_.get(), out.data(), out.size(), block.data.get(), block.size)
                : 0;
        if (ZSTD_isError(made) || made != block.rawSize)
            throw std::runtime_error("a stored text could not be read back");
        return true;
    }

    std::size_t MemoryBytes() const
    {
        const std::lock_guard lock(mutex_);
        std::size_t bytes = sealedBytes_ + scratchBytes_ + sealed_.capacity() * sizeof(Block);
        for (const std::string& text : pending_)
            bytes += text.capacity();
        return bytes;
    }

private:
    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        while (work_.wait(lock, stop, [this] { return !pending_.empty(); }) && !stop.stop_requested()) {
            // The block at the front stays where it is until it is replaced.
            const std::string& text = pending_.front();
            lock.unlock();
            Block block = Compress(text);
            lock.lock();
            Keep(std::move(block));
            std::string done = std::move(pending_.front());
            pending_.pop_front();
            room_.notify_one();
            lock.unlock();
            done = std::string();  // freed outside the lock
            lock.lock();
        }
    }

    // Only one thread compresses: the store's own, or the caller when there is none.
    Block Compress(std::string_view text)
    {
        Block block;
        block.rawSize = static_cast<std::uint32_t>(text.size());
        std::size_t size = 0;
        if (compression_ != nullptr) {
            scratch_.resize(ZSTD_compressBound(text.size()));
            size = ZSTD_compressCCtx(compression_.get(), scratch_.data(), scratch_.size(), text.data(), text.size(),
                                     kCompressionLevel);
        }
        // Text that does not shrink (or a failed compression) is kept as it is.
        const bool compressed = size > 0 && !ZSTD_isError(size) && size < text.size();
        block.size = compressed ? static_cast<std::uint32_t>(size) : block.rawSize;
        block.data = std::make_unique_for_overwrite<char[]>(block.size);
        std::memcpy(block.data.get(), compressed ? scratch_.data() : text.data(), block.size);
        return block;
    }

    // Called under the lock.
    void Keep(Block&& block)
    {
        sealedBytes_ += block.size;
        scratchBytes_ = scratch_.capacity();
        sealed_.push_back(std::move(block));
    }

    mutable std::mutex mutex_;
    std::condition_variable_any work_;  // a block waits, or the thread is to stop
    std::condition_variable room_;      // a waiting block is done
    std::vector<Block> sealed_;
    std::deque<std::string> pending_;
    std::size_t sealedBytes_ = 0;
    std::size_t scratchBytes_ = 0;
    std::unique_ptr<ZSTD_DCtx, FreeDecompression> decompression_{ZSTD_createDCtx()};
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
        if (cachedBlock_ != ref.block) {
            cachedBlock_ = UINT32_MAX;
            if (!sealer_->Read(ref.block, cache_))
                return {};
            cachedBlock_ = ref.block;
        }
        block = cache_;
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
    cache_ = std::string();
    cachedBlock_ = UINT32_MAX;
}

std::size_t TextStore::MemoryBytes() const
{
    return open_.capacity() + cache_.capacity() + (sealer_ != nullptr ? sealer_->MemoryBytes() : 0);
}

}  // namespace quillmark
