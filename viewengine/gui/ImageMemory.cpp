#include "viewengine/gui/ImageMemory.h"

#include <climits>
#include <new>

namespace quillmark {

namespace {

// Qt makes no image of rows wider than it can count in bits.
bool QtMakesImage(QSize size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    return !size.isEmpty() && depth > 0 && size.width() <= (INT_MAX - 31) / depth;
}

}  // namespace

QImage NewImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (image.isNull() && QtMakesImage(size, format))
        throw std::bad_alloc();
    return image;
}

QImage CheckedImage(QImage image)
{
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

}  // namespace quillmark
