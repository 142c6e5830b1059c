/*
 * Records a variable's previous state, overrides it and undoes that on destruction.
 */
#include "tests/support/ScopedEnv.h"

#include <cstdlib>

namespace quillmark::testing {

ScopedEnv::ScopedEnv(const char* strName, const std::string& strValue) : strName_(strName)
{
    // Copy the value before setenv, which may invalidate getenv's pointer.
    if (const char* strOld = std::getenv(strName))
        strOld_ = strOld;
    ::setenv(strName, strValue.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (strOld_)
        ::setenv(strName_.c_str(), strOld_->c_str(), 1);
    else
        ::unsetenv(strName_.c_str());
}

}  // namespace quillmark::testing
