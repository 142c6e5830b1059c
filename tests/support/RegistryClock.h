// A clock for the settings store that runs ahead of the system's: every file
// looks older by that much, as a file that nobody changed lately.
#pragma once

#include "platform/registry/RegistryStore.h"

#include <ctime>

namespace quillmark::testing {

inline RegistryStore::FileClock ClockAhead(long lngSeconds)
{
    return {[lngSeconds] {
                timespec tmNow{};
                ::clock_gettime(CLOCK_REALTIME, &tmNow);
                tmNow.tv_sec += lngSeconds;
                return tmNow;
            },
            {}};
}

}  // namespace quillmark::testing
