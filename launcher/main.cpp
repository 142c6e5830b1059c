// quillmark: starts the kestrin beside it with its own command line.
#include <cstdio>

int main()
{
    std::fprintf(stderr, "quillmark: not ready yet\n");
    return 1;
}
