// Decoders of the data that object containers carry: raster formats through
// Qt's image readers, TIFF through libtiff, PDF pages through poppler. Each
// works on the bytes in memory, bounds what it allocates and says what went
// wrong instead of failing loudly.
#pragma once

#include <QImage>
#include <QSizeF>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace quillmark {

// What a decoder met: none, data it could not read (or read only partly),
// an image larger than the pixel cap, a PDF that asks for a password, a page
// number beyond the object's pages (the first page is taken then).
enum class DecodeProblem { None, Unreadable, TooLarge, Locked, PageMissing };

struct DecodedImage {
    QImage image;                  // null when nothing could be read
    QSize fullSize;                // the image's size in the data (the image may be read reduced)
    double dpiX = 0.0, dpiY = 0.0; // the data's own resolution; 0 when it gives none
    DecodeProblem problem = DecodeProblem::None;
    std::string strDetail;         // what the reader said, for the note
};

// JPEG, PNG, GIF, JPEG 2000... through QImageReader; `format` is Qt's name
// of it ("jpeg", "png", "gif", "jp2"). Where the reader can, the image is
// read reduced to `wanted` (when that is smaller); an image above
// `pixelLimit` pixels is read reduced to the limit, or refused where the
// reader cannot reduce it.
DecodedImage DecodeWithQt(std::span<const std::uint8_t> data, const char* format, std::int64_t pixelLimit,
                          QSize wanted = {});

// The size in pixels that the image's header declares; invalid when it
// cannot be read.
QSize QtImageSize(std::span<const std::uint8_t> data, const char* format);

// Whether Qt's image readers know the format on this machine.
bool QtReadsFormat(const char* format);

// A TIFF image, the page after `pageOffset` pages of a multi-page file
// (the first page when it has fewer).
DecodedImage DecodeTiff(std::span<const std::uint8_t> data, std::uint32_t pageOffset, std::int64_t pixelLimit);

// One page of a PDF, opened from memory and rendered on demand at the
// resolution it is drawn at.
class PdfPage {
public:
    PdfPage(std::span<const std::uint8_t> data, std::uint32_t pageOffset);
    ~PdfPage();
    PdfPage(const PdfPage&) = delete;
    PdfPage& operator=(const PdfPage&) = delete;

    bool Opened() const { return size_.width() > 0 && size_.height() > 0; }
    DecodeProblem Problem() const { return problem_; }
    // The page's size in twips.
    QSizeF SizeTwips() const { return size_; }
    // The page at `pixels` (its whole size); a null image when rendering
    // failed or ran out of time.
    QImage Render(QSize pixels) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    QSizeF size_;
    DecodeProblem problem_ = DecodeProblem::None;
};

// The resolution that the data of a JPEG (its JFIF header) or PNG (its
// pHYs chunk) gives, in dots per inch; zeros when it gives none.
QSizeF DeclaredResolution(std::span<const std::uint8_t> data);

}  // namespace quillmark
