#include "platform/nodetree/TextStore.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <zstd.h>

namespace quillmark {

namespace {

// Fast, and the property texts repeat their labels enough to shrink many times.
constexpr int kCompressionLevel = 1;

}  // namespace

// The compression contexts, kept for the store's life, and the scratch room of
// the block being sealed.
struct TextStore::Codec {
    struct FreeCompression {
        void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    };
    struct FreeDecompression {
        void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
    };
    std::unique_ptr<ZSTD_CCtx, FreeCompression> compression{ZSTD_createCCtx()};
    std::unique_ptr<ZSTD_DCtx, FreeDecompression> decompression{ZSTD_createDCtx()};
    std::vector<char> scratch;
};

TextStore::TextStore() : codec_(std::make_unique<Codec>()) {}
TextStore::~TextStore() = default;

TextStore::Ref TextStore::Add(std::string_view text)
{
    if (text.empty())
        return {};
    if (!open_.empty() && open_.size() + text.size() > kBlockSize)
        Seal();
    if (open_.empty())
        open_.reserve(std::max(kBlockSize, text.size()));
    const Ref ref{OpenIndex(), static_cast<std::uint32_t>(open_.size()), static_cast<std::uint32_t>(text.size())};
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
    if (ref.block == OpenIndex()) {
        block = open_;
    } else if (ref.block < OpenIndex()) {
        if (cachedBlock_ != ref.block) {
            const Block& sealed = sealed_[ref.block];
            cachedBlock_ = UINT32_MAX;
            if (sealed.size == sealed.rawSize) {
                cache_.assign(sealed.data.get(), sealed.size);
            } else {
                cache_.resize(sealed.rawSize);
                const std::size_t made = ZSTD_decompressDCtx(codec_->decompression.get(), cache_.data(),
                                                             cache_.size(), sealed.data.get(), sealed.size);
                if (ZSTD_isError(made) || made != sealed.rawSize)
                    throw std::runtime_error("a stored text could not be read back");
            }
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
    Block block;
    block.rawSize = static_cast<std::uint32_t>(open_.size());
    std::size_t size = 0;
    if (codec_->compression != nullptr) {
        codec_->scratch.resize(ZSTD_compressBound(open_.size()));
        size = ZSTD_compressCCtx(codec_->compression.get(), codec_->scratch.data(), codec_->scratch.size(),
                                 open_.data(), open_.size(), kCompressionLevel);
    }
    // Text that does not shrink (or a failed compression) is kept as it is.
    const bool compressed = size > 0 && !ZSTD_isError(size) && size < open_.size();
    block.size = compressed ? static_cast<std::uint32_t>(size) : block.rawSize;
    block.data = std::make_unique_for_overwrite<char[]>(block.size);
    std::memcpy(block.data.get(), compressed ? codec_->scratch.data() : open_.data(), block.size);
    sealed_.push_back(std::move(block));
    open_.clear();
    // The open block's room is taken again by the next text.
}

void TextStore::Clear()
{
    sealed_.clear();
    sealed_.shrink_to_fit();
    open_ = std::string();
    cache_ = std::string();
    cachedBlock_ = UINT32_MAX;
    codec_->scratch = std::vector<char>();
}

std::size_t TextStore::MemoryBytes() const
{
    std::size_t bytes = open_.capacity() + cache_.capacity() + codec_->scratch.capacity() +
                        sealed_.capacity() * sizeof(Block);
    for (const Block& block : sealed_)
        bytes += block.size;
    return bytes;
}

}  // namespace quillmark
