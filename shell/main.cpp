// kestrin: the AFP analyser.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrin [/extract] FILE\n");
        return 2;
    }
    std::fprintf(stderr, "kestrin: not ready yet\n");
    return 1;
}
