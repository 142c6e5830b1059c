// A print job of the display machine on one printer. The painter begins with
// the first page, so that a PDF file gets the size of each AFP page as its
// page size (a printer keeps the paper chosen in its dialog).
#pragma once

#include <QPainter>
#include <QSizeF>

#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/PrintJobFonts.h"

class QPrinter;

namespace quillmark {

struct IVEDisplayMachine::PrintJob {
    PrintJob(IVEDisplayMachine& machine, QPrinter& printer) : machine(machine), printer(printer) {}

    void StartPage() { bolPagePending = true; }
    // The painter for a page of `sizeTwips`: the job's first page begins the
    // painter, each further one starts a new sheet. Throws VEError.
    QPainter& PainterForPage(QSizeF sizeTwips);
    void EndPage() { bolPagePending = false; }
    // Whether the device's page was sized to the AFP page (a PDF file).
    bool PageSizedToDocument() const;
    // Ends the painter; false when the device reports a failure.
    bool Finish();
    void Abort();

    IVEDisplayMachine& machine;
    QPrinter& printer;
    // The file fonts registered for the job; they outlive the painter.
    PrintJobFonts fonts;
    QPainter painter;
    bool bolBegun = false;
    bool bolPagePending = false;
};

}  // namespace quillmark
