// The viewing engine's public vocabulary: the enumerations of its interfaces,
// its error, and the callback through which it reports notes, warnings and
// errors to the program that hosts it.
//
// The engine opens AFP documents, renders their pages (presentation text,
// rules, and placeholders for the objects it does not draw yet) and prints
// them. Its pieces:
//   PageIndex        the pages of a file in file order, found in the background
//   PageModel        one page decoded into what is drawn (GUI-free)
//   gui/VEDocument   a document of the display machine: pages, cache, printing
//   gui/VEView       the view widget: zoom, fit, rotation, continuous layout
//   gui/VEDisplayMachine  creates documents and runs print jobs
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmark {

enum class VELogSeverity : std::int32_t { LogVerbose = 0, LogInfo = 1, LogWarning = 2, LogError = 3, LogFatal = 4 };

// Quarter turns of the view, clockwise.
enum class VERotationValue : std::int32_t { Rot0 = 0, Rot90 = 1, Rot180 = 2, Rot270 = 3 };

// The fitted zoom modes of the view; ZoomNone is an explicit zoom percent.
enum class VESpecialZoomValue : std::int32_t { ZoomNone = 0, ZoomWindowSize = -1, ZoomPageWidth = -3 };

enum class VEPageLayout : std::int32_t { SinglePage = 0, SingleContinuous = 1 };

enum class VEPageMode : std::int32_t { PageAbsolute = 0, PageRelative = 1 };

// How PrintPage places a page in the printable area.
enum class VEPageAreaMode : std::int32_t { actualSize = 0, fillPage = 1 };

// The engine's message numbers.
namespace ve_message {
inline constexpr std::int32_t kOpenFailed = 1001;
inline constexpr std::int32_t kNotAfp = 1002;
inline constexpr std::int32_t kReadFailed = 1003;
inline constexpr std::int32_t kNoPages = 1004;
inline constexpr std::int32_t kPageOutOfRange = 1005;
inline constexpr std::int32_t kFileChanged = 1006;
inline constexpr std::int32_t kPageNotDrawn = 1007;  // not enough memory to draw a page
inline constexpr std::int32_t kPageWithoutDescriptor = 2001;
inline constexpr std::int32_t kPageSizeInvalid = 2002;
inline constexpr std::int32_t kPageTruncated = 2003;
inline constexpr std::int32_t kTextOutsidePage = 2004;
inline constexpr std::int32_t kFontSubstituted = 2005;
inline constexpr std::int32_t kUnknownCodepage = 2006;
inline constexpr std::int32_t kObjectNotRendered = 2007;
inline constexpr std::int32_t kUnknownFont = 2008;
inline constexpr std::int32_t kBadControlSequence = 2009;
inline constexpr std::int32_t kPageTooLarge = 2010;
inline constexpr std::int32_t kPrintFailed = 3001;
inline constexpr std::int32_t kNoDisplay = 4001;
inline constexpr std::int32_t kNoFonts = 4002;
}  // namespace ve_message

// A failure raised by OpenDocument, GoToPage, the print calls and the
// creation of the display machine.
class VEError : public std::runtime_error {
public:
    VEError(std::int32_t number, const std::string& message) : std::runtime_error(message), number_(number) {}
    std::int32_t number() const { return number_; }

private:
    std::int32_t number_;
};

// Implemented by the host; the engine calls it on the interface thread.
class IVEDisplayMachineCallback {
public:
    virtual ~IVEDisplayMachineCallback() = default;
    virtual void LogMessage(std::string_view origin, std::int32_t number, VELogSeverity severity,
                            std::string_view message) = 0;
};

}  // namespace quillmark
