/*
 * Decodes the picture and document formats held in object containers from memory: JPEG, PNG and
 * the like through Qt, TIFF through libtiff, PDF pages through Poppler. Raster decoders compare
 * the declared size with the pixel limit before they read pixels, and return the image together
 * with its full size, its resolution and a problem code. A problem does not always mean an empty
 * image: a cut picture or a missing page still yields what could be read. PDF differs in that the
 * page is opened once and can then be rendered at several sizes.
 */
#include "viewengine/gui/ContainerDecoders.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QImageReader>
#include <QVariant>

#include <poppler-qt6.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

#include "viewengine/gui/ImageMemory.h"

namespace quillmark {

namespace {

// Neither reader checks bounds; the caller makes sure that the two or four bytes exist.
std::uint32_t Be16(std::span<const std::uint8_t> d, std::size_t at) { return (std::uint32_t{d[at]} << 8) | d[at + 1]; }
std::uint32_t Be32(std::span<const std::uint8_t> d, std::size_t at) { return (Be16(d, at) << 16) | Be16(d, at + 2); }

// A rendering of one PDF page stops after this long (a hostile page cannot
// hold the viewer).
constexpr qint64 kPdfRenderMilliseconds = 20'000;

// Pixels that one byte of compressed raster data can stand for at the most
// (deflate of one-bit rows reaches about 8,000).
constexpr double kMostPixelsPerByte = 16384.0;

// Bytes of the decoded pixels the readers may allocate (four per pixel).
int AllocationLimitMegabytes(std::int64_t pixelLimit)
{
    // The extra megabyte keeps the result above 0, which Qt takes as no limit at all: 10,000,000
    // pixels need 38 whole megabytes and give 39.
    return static_cast<int>(std::min<std::int64_t>(pixelLimit * 4 / (1024 * 1024) + 1, 2047));
}

// Walks the marker segments up to the image data, looking for the JFIF header. The result is in
// dots per inch.
QSizeF JfifResolution(std::span<const std::uint8_t> d)
{
    // Skips the two-byte start marker, which has no length.
    std::size_t at = 2;
    while (at + 4 <= d.size() && d[at] == 0xFF) {
        const std::uint8_t marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)  // image data or end: no header follows
            break;
        const std::size_t length = Be16(d, at + 2);
        // 14 is the length up to and including the two densities, the last of which ends at byte
        // 15 from the marker. Five bytes are compared so that the zero after the name counts too.
        if (marker == 0xE0 && length >= 14 && at + 16 <= d.size() && std::memcmp(&d[at + 4], "JFIF", 5) == 0) {
            const std::uint8_t units = d[at + 11];
            const double x = Be16(d, at + 12), y = Be16(d, at + 14);
            // Unit 2 is dots per centimetre: 118 becomes 299.72 per inch. Another unit states only
            // an aspect ratio and yields 0.
            const double perInch = units == 1 ? 1.0 : units == 2 ? 2.54 : 0.0;
            return QSizeF(x * perInch, y * perInch);
        }
        if (length < 2)
            break;
        // The length counts itself but not the marker: a segment of length 16 is followed by the
        // next marker 18 bytes on.
        at += 2 + length;
    }
    return {};
}

// Walks the chunks after the eight-byte signature. Each has a four-byte length, a four-byte type,
// the data and a four-byte checksum.
QSizeF PngResolution(std::span<const std::uint8_t> d)
{
    std::size_t at = 8;
    while (at + 8 <= d.size()) {
        const std::size_t length = Be32(d, at);
        // Compared by subtraction, which cannot wrap because the loop has made sure of eight
        // bytes.
        if (length > d.size() - at - 8)
            break;
        // The resolution chunk has to come before the image data, so the search ends there.
        if (std::memcmp(&d[at + 4], "IDAT", 4) == 0 || std::memcmp(&d[at + 4], "IEND", 4) == 0)
            break;
        if (std::memcmp(&d[at + 4], "pHYs", 4) == 0 && length >= 9) {
            if (d[at + 16] != 1)  // an aspect ratio only
                break;
            // Dots per metre to dots per inch: 11811 becomes just under 300.
            return QSizeF(Be32(d, at + 8) * 0.0254, Be32(d, at + 12) * 0.0254);
        }
        // The length covers the data only; 12 adds length, type and checksum. A 13-byte header
        // chunk at 8 leads to 33.
        at += 12 + length;
    }
    return {};
}

// ---- TIFF in memory ----

struct MemoryFile {
    // Borrowed, not copied: the bytes must outlive the TIFF handle that reads them.
    std::span<const std::uint8_t> data;
    toff_t position = 0;
    std::string strError;
};

tmsize_t TiffRead(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* file = static_cast<MemoryFile*>(handle);
    // A seek may have gone past the end; testing this first keeps the subtraction below from
    // wrapping.
    if (size <= 0 || file->position >= file->data.size())
        return 0;
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(size), file->data.size() - file->position);
    std::memcpy(buffer, file->data.data() + file->position, count);
    file->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(handle);
    // The type has no sign, so overflow is tested before adding. A position past the end is
    // accepted, and reads there return nothing.
    const toff_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->data.size() : 0;
    if (offset > std::numeric_limits<toff_t>::max() - base)
        return static_cast<toff_t>(-1);
    file->position = base + offset;
    return file->position;
}

// Nothing to release: the memory file belongs to the function that opened the handle.
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<MemoryFile*>(handle)->data.size(); }
// Zero tells libtiff that there is no mapping, so it uses the read callback.
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

int TiffError(TIFF*, void* user, const char*, const char* format, va_list arguments)
{
    auto* file = static_cast<MemoryFile*>(user);
    // Only the first error is kept, as later ones tend to follow from it. Returning 1 stops
    // libtiff from calling its global handler as well.
    if (file->strError.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, arguments);
        file->strError = text;
    }
    return 1;
}

int TiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

// Poppler calls this while it renders and gives up when it returns true. The deadline is a clock
// time in milliseconds, not a duration.
bool PdfRenderTimedOut(const QVariant& deadline) { return QDateTime::currentMSecsSinceEpoch() > deadline.toLongLong(); }

}  // namespace

// Only positive values are a resolution: a default QSizeF holds -1 by -1, and a JFIF header
// without units gives 0 by 0.
QSizeF DeclaredResolution(std::span<const std::uint8_t> data)
{
    if (data.size() >= 4 && data[0] == 0xFF && data[1] == 0xD8)
        return JfifResolution(data);
    if (data.size() >= 8 && std::memcmp(data.data(), "\x89PNG\r\n\x1A\n", 8) == 0)
        return PngResolution(data);
    return {};
}

bool QtReadsFormat(const char* format) { return QImageReader::supportedImageFormats().contains(QByteArray(format)); }

// Asks the reader for the size without decoding the pixels; the size is invalid when the reader
// cannot tell. The byte array only refers to the data.
QSize QtImageSize(std::span<const std::uint8_t> data, const char* format)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.size();
}

// Checks the declared size, chooses a scaled size, reads, and then looks for the end of the data.
// The wanted size is a hint that can only make the image smaller.
DecodedImage DecodeWithQt(std::span<const std::uint8_t> data, const char* format, std::int64_t pixelLimit, QSize wanted)
{
    DecodedImage out;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(AllocationLimitMegabytes(pixelLimit));
    const QSize size = reader.size();
    // Compressed JPEG, PNG and GIF data hold some bits for every few
    // thousand pixels at the most: a larger size is not the data's. (A
    // wavelet code can say more with less.)
    if (size.isValid() && std::strcmp(format, "jp2") != 0 && static_cast<double>(size.width()) * size.height() >
                              static_cast<double>(data.size()) * kMostPixelsPerByte) {
        // At this rate 1,000 bytes can stand for 16,384,000 pixels, so a header claiming 5000 x
        // 5000 is refused before anything is decoded.
        out.problem = DecodeProblem::Unreadable;
        out.strDetail = "it declares " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                        " pixels, more than its data can hold";
        return out;
    }
    if (size.isValid()) {
        QSize scaled = size;
        if (static_cast<std::int64_t>(size.width()) * size.height() > pixelLimit) {
            // The root spreads the reduction over both sides: 4000 x 1000 under a limit of
            // 1,000,000 gives the factor 0.5 and 2000 x 500.
            const double factor =
                std::sqrt(static_cast<double>(pixelLimit) / (static_cast<double>(size.width()) * size.height()));
            scaled = QSize(std::max(1, static_cast<int>(size.width() * factor)),
                           std::max(1, static_cast<int>(size.height() * factor)));
        }
        // Taken only when smaller in both directions, so it neither enlarges the image nor lifts
        // it over the limit.
        if (wanted.isValid() && !wanted.isEmpty() && wanted.width() < scaled.width() && wanted.height() < scaled.height())
            scaled = wanted;
        if (scaled != size) {
            // A reader that cannot scale fails only above the limit; if just the wanted size was
            // smaller, the image is read in full.
            if (reader.supportsOption(QImageIOHandler::ScaledSize))
                reader.setScaledSize(scaled);
            else if (static_cast<std::int64_t>(size.width()) * size.height() > pixelLimit) {
                out.problem = DecodeProblem::TooLarge;
                return out;
            }
        }
    }
    if (!reader.read(&out.image)) {
        out.image = QImage();
        // For an image above the limit, invalid data is put down to its size, not to damage.
        out.problem = reader.error() == QImageReader::InvalidDataError && size.isValid() &&
                              static_cast<std::int64_t>(size.width()) * size.height() > pixelLimit
                          ? DecodeProblem::TooLarge
                          : DecodeProblem::Unreadable;
        out.strDetail = reader.errorString().toStdString();
        return out;
    }
    // Readers fill what a cut JPEG or GIF lacks without saying so: their end
    // marker tells. A JPEG's may be followed by a tail of other bytes (an end
    // marker cannot stand inside the coded data); a GIF's closes it.
    const bool jpeg = std::strcmp(format, "jpeg") == 0, gif = std::strcmp(format, "gif") == 0;
    if (jpeg || gif) {
        // Zero bytes used as padding would hide the end marker.
        std::size_t end = data.size();
        while (end > 0 && data[end - 1] == 0x00)
            --end;
        bool complete = gif && end >= 1 && data[end - 1] == 0x3B;
        constexpr std::size_t kJpegTail = 1024;
        // Searches the last 1024 bytes only: with 5000 bytes the search starts at 3976.
        for (std::size_t k = end > kJpegTail ? end - kJpegTail : 0; jpeg && !complete && k + 1 < end; ++k)
            complete = data[k] == 0xFF && data[k + 1] == 0xD9;
        if (!complete) {
            // The image is kept, so the part that was read can still be shown.
            out.problem = DecodeProblem::Unreadable;
            out.strDetail = "the data end before the image does";
        }
    }
    // The size before any scaling, which is the one that the declared resolution refers to.
    out.fullSize = size.isValid() ? size : out.image.size();
    const QSizeF dpi = DeclaredResolution(data);
    out.dpiX = dpi.width();
    out.dpiY = dpi.height();
    return out;
}

// Opens the bytes through the callbacks above, picks the directory, checks its size and reads it
// as RGBA. Unlike the Qt path it does not scale down, so a picture above the limit fails.
DecodedImage DecodeTiff(std::span<const std::uint8_t> data, std::uint32_t pageOffset, std::int64_t pixelLimit)
{
    DecodedImage out;
    MemoryFile file{data, 0, {}};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(pixelLimit) * 4);
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffWarning, nullptr);
    // Declared after the memory file and therefore closed before it goes. The m in the mode turns
    // memory mapping off.
    std::unique_ptr<TIFF, TiffCloser> tif(
        TIFFClientOpenExt("container", "rm", &file, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap, TiffUnmap, options));
    // The options can go once the handle is open, as libtiff keeps its own copy of the settings.
    TIFFOpenOptionsFree(options);
    auto fail = [&](DecodeProblem problem) {
        out.image = QImage();
        out.problem = problem;
        out.strDetail = file.strError;
        return out;
    };
    if (!tif)
        return fail(DecodeProblem::Unreadable);
    // Directories count from 0. If the wanted one is missing, the first is decoded in its place
    // and the problem code says so.
    if (pageOffset > 0 && TIFFSetDirectory(tif.get(), static_cast<tdir_t>(pageOffset)) == 0) {
        if (TIFFSetDirectory(tif.get(), 0) == 0)
            return fail(DecodeProblem::Unreadable);
        out.problem = DecodeProblem::PageMissing;
    }
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    // QSize holds int, and two sides within that range cannot overflow the 64-bit product below.
    if (width == 0 || height == 0 || width > 0x7FFF'FFFF || height > 0x7FFF'FFFF)
        return fail(DecodeProblem::Unreadable);
    if (static_cast<std::int64_t>(width) * height > pixelLimit)
        return fail(DecodeProblem::TooLarge);
    // The RGBA reader writes A-B-G-R words, which are R, G, B, A bytes in
    // memory here; unassociated alpha comes premultiplied.
    QImage image = NewImage(QSize(static_cast<int>(width), static_cast<int>(height)),
                            QImage::Format_RGBA8888_Premultiplied);
    // libtiff writes rows without gaps, so padding at the row ends would shift the picture.
    if (image.isNull() || image.bytesPerLine() != static_cast<qsizetype>(width) * 4)
        return fail(DecodeProblem::TooLarge);
    image.fill(Qt::white);
    const int read = TIFFReadRGBAImageOriented(tif.get(), width, height, reinterpret_cast<std::uint32_t*>(image.bits()),
                                               ORIENTATION_TOPLEFT, 0);
    if (read == 0) {
        if (file.strError.empty())
            file.strError = "its pixels cannot be read";
        return fail(DecodeProblem::Unreadable);
    }
    // With 0 as its last argument the reader carries on after errors and can succeed with parts
    // missing. The image is kept, but marked.
    if (!file.strError.empty()) {
        out.problem = DecodeProblem::Unreadable;
        out.strDetail = file.strError;
    }
    out.image = std::move(image);
    out.fullSize = out.image.size();
    float x = 0, y = 0;
    std::uint16_t unit = RESUNIT_INCH;
    // A file without a unit gets the standard's default, the inch.
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &x) != 0 && TIFFGetField(tif.get(), TIFFTAG_YRESOLUTION, &y) != 0 &&
        unit != RESUNIT_NONE && std::isfinite(x) && std::isfinite(y) && x > 0 && y > 0) {
        const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
        out.dpiX = x * perInch;
        out.dpiY = y * perInch;
    }
    return out;
}

// ---- PDF ----

struct PdfPage::Impl {
    // Declared before the page so that it is destroyed after it.
    std::unique_ptr<Poppler::Document> document;
    std::unique_ptr<Poppler::Page> page;
};

PdfPage::PdfPage(std::span<const std::uint8_t> data, std::uint32_t pageOffset) : impl_(std::make_unique<Impl>())
{
    // This constructor copies the bytes, so the caller's data need not outlive the object.
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    impl_->document = Poppler::Document::loadFromData(bytes);
    if (!impl_->document) {
        problem_ = DecodeProblem::Unreadable;
        return;
    }
    if (impl_->document->isLocked()) {
        problem_ = DecodeProblem::Locked;
        return;
    }
    const int pages = impl_->document->numPages();
    if (pages <= 0) {
        problem_ = DecodeProblem::Unreadable;
        return;
    }
    // An offset past the last page leaves the index at 0: the first page is opened and the problem
    // is set all the same.
    int index = 0;
    if (pageOffset >= static_cast<std::uint32_t>(pages))
        problem_ = DecodeProblem::PageMissing;
    else
        index = static_cast<int>(pageOffset);
    impl_->page = impl_->document->page(index);
    const QSizeF points = impl_->page ? impl_->page->pageSizeF() : QSizeF();
    // Written as a negation so that a size that is not a number fails too.
    if (!(points.width() > 0 && points.height() > 0) || !std::isfinite(points.width()) || !std::isfinite(points.height())) {
        problem_ = DecodeProblem::Unreadable;
        return;
    }
    // From points to 1440ths of an inch: a page 612 points wide becomes 12240.
    size_ = points * 20.0;
    impl_->document->setRenderHint(Poppler::Document::Antialiasing);
    impl_->document->setRenderHint(Poppler::Document::TextAntialiasing);
}

// Defined here because Impl must be a complete type where its unique_ptr deletes it.
PdfPage::~PdfPage() = default;

QImage PdfPage::Render(QSize pixels) const
{
    if (!Opened() || pixels.isEmpty())
        return {};
    // A page of 12240 units is 8.5 inches wide, so 850 pixels need 100 dots per inch. Each axis
    // has its own value, as the wanted pixels may not keep the page's proportions.
    const double dpiX = pixels.width() / (size_.width() / 1440.0);
    const double dpiY = pixels.height() / (size_.height() / 1440.0);
    const QVariant deadline(QDateTime::currentMSecsSinceEpoch() + kPdfRenderMilliseconds);
    // The four -1 values ask for the whole page instead of a part.
    return impl_->page->renderToImage(dpiX, dpiY, -1, -1, -1, -1, Poppler::Page::Rotate0, nullptr, nullptr,
                                      PdfRenderTimedOut, deadline);
}

}  // namespace quillmark
