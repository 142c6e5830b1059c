// Images whose size follows the zoom or the file's data. Where Qt cannot have
// the memory for an image it gives a null one without a word, and whatever is
// drawn into it stays blank. Here that is what it is, running out of memory,
// thrown as std::bad_alloc: the view then says that the page cannot be drawn
// and draws it again at the next paint.
#pragma once

#include <QImage>
#include <QSize>

namespace quillmark {

// A new image of `size`; throws std::bad_alloc when its memory cannot be had.
// A size of which Qt makes no image (empty, or rows too wide) gives the null
// image.
QImage NewImage(QSize size, QImage::Format format);

// `image`, made by converting or scaling an image that is not null; throws
// std::bad_alloc when it is null.
QImage CheckedImage(QImage image);

}  // namespace quillmark
