// Whether a settings file passes through the settings store unchanged in
// meaning: read, written, read again and written again. The store's tests
// and its fuzz target hold every file to it.
#pragma once

#include <string>
#include <string_view>

namespace quillmark::testing {

// Empty when the text reads, writes and reads again to the same keys (as
// written, in order) with the same values, the same unreadable lines (the
// text of each one's first line) with the same reasons, when the written
// text is one the store reads, and when writing it again gives the same
// bytes; else what differs. A text that is no registry file gives empty too.
std::string RegistryRoundTripFault(std::string_view strText);

}  // namespace quillmark::testing
