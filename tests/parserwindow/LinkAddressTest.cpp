// The address that the link runs of the property pane open.
#include <gtest/gtest.h>

#include "parserwindow/PropertyMarkup.h"

namespace quillmark {
namespace {

TEST(LinkAddressTest, HttpInFrontUnlessTheLinkBeginsWithIt)
{
    struct Case {
        const char* strLink;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"http://example.com/a?b=1", "http://example.com/a?b=1"},
        {"HtTp://Example.com", "HtTp://Example.com"},          // any mix of case, unchanged
        {"https://example.com", "https://example.com"},
        {"HTTPS://example.com", "HTTPS://example.com"},
        {"www.example.com/x y", "http://www.example.com/x y"},  // a host name first
        {"example.com", "http://example.com"},
        {"htt", "http://htt"},                                  // shorter than "http"
        {"", std::nullopt},                                     // no link run: nothing to open
        // Beginning with "http" but naming no web address: never handed on.
        {"httpx://evil/cmd", std::nullopt},
        {"http:evil", std::nullopt},
        {"http://", std::nullopt},
        {"httpfile.txt", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkAddress(c.strLink), c.expected) << c.strLink;
}

}  // namespace
}  // namespace quillmark
