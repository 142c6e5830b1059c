// Sets an environment variable for the life of the object and then restores
// its previous value (or removes it again).
#pragma once

#include <optional>
#include <string>

namespace quillmark::testing {

class ScopedEnv {
public:
    ScopedEnv(const char* strName, const std::string& strValue);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string strName_;
    std::optional<std::string> strOld_;
};

}  // namespace quillmark::testing
