// kestrin: the AFP analyser.
#include "shell/gui/mdlGlobal.h"

int main(int argc, char** argv)
{
    return quillmark::mdlGlobal::Main(argc, argv);
}
