// The view engine's log for benchmarks: every message is dropped, so that the
// times measure the drawing and not the logging.
#pragma once

#include "viewengine/VETypes.h"

namespace quillmark::bench {

class SilentLog : public IVEDisplayMachineCallback {
public:
    void LogMessage(std::string_view, std::int32_t, VELogSeverity, std::string_view) override {}
};

}  // namespace quillmark::bench
