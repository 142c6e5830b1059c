// quillmark: starts the kestrin beside it with its own command line.
#include "launcher/mdlStartTorvane.h"

int main(int argc, char** argv)
{
    return quillmark::mdlStartTorvane::Main(argc, argv);
}
