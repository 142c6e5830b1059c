// Writes the sample AFP document that the README's run command opens: a small
// letter of three pages of presentation text in a named page group.
#include <cstdio>
#include <exception>
#include <string>

#include "tests/support/AfpBuilder.h"

using namespace quillmark::testing;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_afp OUTPUT.afp\n");
        return 2;
    }
    try {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("SAMPLE"));
        afp.add(sf::NOP, ebcdic500("Quillmark sample document"));
        afp.add(sf::BNG, name8("LETTER"));
        afp.textPage("PAGE0001", {"Quillmark sample letter", "Page one of three", "Dear reader,"});
        afp.textPage("PAGE0002", {"Page two of three", "AFP structured fields in a tree."});
        afp.textPage("PAGE0003", {"Page three of three", "Kind regards"});
        afp.add(sf::ENG, name8("LETTER"));
        afp.add(sf::EDT, name8("SAMPLE"));
        afp.writeTo(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample_afp: %s\n", error.what());
        return 1;
    }
    return 0;
}
