// A parser document as the benchmarks run it: default settings, English
// texts, no main window, its messages written to a string.
#pragma once

#include "parserwindow/ParserDocument.h"
#include "shell/ConsoleMessages.h"
#include "shell/NoCommandStates.h"

#include <cstdint>
#include <sstream>

namespace quillmark::bench {

struct BenchDocument {
    BenchDocument() { texts.ApplyLanguage(1, 1); }

    // Nodes whose deferred detail is still to be decoded.
    std::int64_t DeferredCount() const
    {
        std::int64_t count = 0;
        for (std::int32_t code = 1; code <= document.lngNodeCount(); ++code)
            count += document.GetNodeContents_bolUnread(code) ? 1 : 0;
        return count;
    }

    std::ostringstream errors;
    ConsoleMessages messages{errors};
    NoCommandStates commands;
    Settings settings;
    TextVariables texts;
    MeasurementUnits units;
    ParserDocument document{messages, commands, settings, texts, units};
};

}  // namespace quillmark::bench
