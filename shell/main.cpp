// kestrin: the AFP analyser.
#include "platform/os/HeapArenas.h"
#include "shell/gui/mdlGlobal.h"

int main(int argc, char** argv)
{
    // Runs before Main, so before the toolkit creates its application object.
    quillmark::ShareOneHeapUnderAddressLimit();
    return quillmark::mdlGlobal::Main(argc, argv);
}
