/*
 * Opens documents and carries one print job at a time on a printer that the caller owns.
 * StartPrintJob creates the job, IVEDocument fetches it through Job for each printed page and
 * draws with the painter it hands out, and EndPrintJob or AbortPrintJob destroys it. The painter
 * begins with the first page and not with the job, because the paper size may come from that page.
 * Failures are logged through the host's callback and then thrown as VEError; the factory throws
 * without a log, as no machine exists yet.
 */
#include "viewengine/gui/IVEDisplayMachine.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "viewengine/gui/FontCatalogue.h"
#include "viewengine/gui/IVEDocument.h"
#include "viewengine/gui/PrintJob.h"

namespace quillmark {

// ---- Print job ----------------------------------------------------------------------------

bool IVEDisplayMachine::PrintJob::PageSizedToDocument() const
{
    // With PDF output each sheet takes the size of its document page, and PrintPage then ignores
    // the area its caller passes.
    return printer.outputFormat() == QPrinter::PdfFormat;
}

QPainter& IVEDisplayMachine::PrintJob::PainterForPage(QSizeF sizeTwips)
{
    // The layout has to be set before begin or newPage, because a change of it counts from the
    // next page started.
    if (PageSizedToDocument() && !sizeTwips.isEmpty()) {
        // A twip is a twentieth of a point: 15840 x 12240 twips give 792 x 612 points, which is
        // wider than high and so Landscape.
        const QSizeF points = sizeTwips / 20.0;
        const QPageLayout::Orientation orientation =
            points.width() > points.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        // QPageSize takes the portrait form, so 792 x 612 goes in as 612 x 792 and the orientation
        // turns it back. ExactMatch keeps Qt from choosing a standard size that is merely close.
        const QPageSize pageSize(orientation == QPageLayout::Landscape ? points.transposed() : points, QPageSize::Point,
                                 QString(), QPageSize::ExactMatch);
        printer.setFullPage(true);
        printer.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0)));
    }
    // Throws in every case; the return type only lets callers write "return fail(...)".
    // AbortPrintJob destroys this very job, so after it nothing but the text, which the caller
    // holds, may be touched.
    const auto fail = [this](const std::string& text) -> QPainter& {
        machine.Log(ve_message::kPrintFailed, VELogSeverity::LogError, text);
        machine.AbortPrintJob(printer);
        throw VEError(ve_message::kPrintFailed, text);
    };
    // begin opens the first page itself, so newPage is needed only for later pages.
    if (!bolBegun) {
        if (!painter.begin(&printer))
            return fail("The printer " + printer.printerName().toStdString() + printer.outputFileName().toStdString() +
                        " cannot begin the print job.");
        bolBegun = true;
    } else if (bolPagePending) {
        if (!printer.newPage())
            return fail("The printer cannot begin a new page.");
    }
    bolPagePending = false;
    return painter;
}

// A job that never drew a page has nothing to close and counts as finished.
bool IVEDisplayMachine::PrintJob::Finish()
{
    if (bolBegun && painter.isActive())
        return painter.end();
    return true;
}

void IVEDisplayMachine::PrintJob::Abort()
{
    // The abort must come while the painter is active; ending the painter first would hand the job
    // over to be printed.
    if (bolBegun && painter.isActive()) {
        printer.abort();
        painter.end();
    }
}

// ---- Display machine ----------------------------------------------------------------------

IVEDisplayMachine::IVEDisplayMachine(IVEDisplayMachineCallback* callbacks, std::string strLogPrefix,
                                     std::string strProfilePath)
    : callbacks_(callbacks), strLogPrefix_(std::move(strLogPrefix)), strProfilePath_(std::move(strProfilePath))
{
}

// Defined here because the header only declares PrintJob, and destroying job_ needs the full type.
IVEDisplayMachine::~IVEDisplayMachine() = default;

void IVEDisplayMachine::Log(std::int32_t number, VELogSeverity severity, const std::string& strMessage)
{
    if (callbacks_ != nullptr)
        callbacks_->LogMessage(strLogPrefix_, number, severity, strMessage);
}

// Uses only the path. The error is logged and rethrown unchanged. The document keeps a reference
// to this machine, which must therefore outlive it.
std::shared_ptr<IVEDocument> IVEDisplayMachine::OpenDocument(
    const std::string& PathName, bool /*autoRotate*/, const std::string& /*formDefName*/,
    std::int32_t /*maxNumberOfPagesToOpen*/, const std::string& /*annotationPlugin*/,
    const std::string& /*annotationRepository*/, bool /*sendResourceEvents*/, IVEDocumentCallback* /*documentCallback*/,
    IVEResourceCallback* /*resourceCallback*/, const std::string& /*docType*/, const std::string& /*docSubType*/)
{
    try {
        return std::make_shared<IVEDocument>(*this, PathName);
    } catch (const VEError& error) {
        Log(error.number(), VELogSeverity::LogError, error.what());
        throw;
    }
}

void IVEDisplayMachine::StartPrintJob(QPrinter& hDC, std::string_view jobName)
{
    // A job still running is dropped, even one on another printer.
    if (job_)
        AbortPrintJob(job_->printer);
    if (!hDC.isValid()) {
        const std::string text = "The printer " + hDC.printerName().toStdString() + " cannot be used.";
        Log(ve_message::kPrintFailed, VELogSeverity::LogError, text);
        throw VEError(ve_message::kPrintFailed, text);
    }
    hDC.setDocName(QString::fromUtf8(jobName.data(), static_cast<qsizetype>(jobName.size())));
    job_ = std::make_unique<PrintJob>(*this, hDC);
}

// Compares addresses: another QPrinter object for the same device does not match. The reference is
// valid until the job ends or is aborted.
IVEDisplayMachine::PrintJob& IVEDisplayMachine::Job(QPrinter& hDC)
{
    if (!job_ || &job_->printer != &hDC) {
        const std::string text = "No print job runs on this printer.";
        Log(ve_message::kPrintFailed, VELogSeverity::LogError, text);
        throw VEError(ve_message::kPrintFailed, text);
    }
    return *job_;
}

void IVEDisplayMachine::EndPrintJob(QPrinter& hDC)
{
    PrintJob& job = Job(hDC);
    const bool bolFinished = job.Finish();
    // The job goes before the error is thrown, so a failed end leaves no job behind.
    job_.reset();
    if (!bolFinished) {
        const std::string text = "The print job could not be finished.";
        Log(ve_message::kPrintFailed, VELogSeverity::LogError, text);
        throw VEError(ve_message::kPrintFailed, text);
    }
}

void IVEDisplayMachine::AbortPrintJob(QPrinter& hDC)
{
    if (!job_ || &job_->printer != &hDC)
        return;
    job_->Abort();
    job_.reset();
}

// ---- Factory ------------------------------------------------------------------------------

std::unique_ptr<IVEDisplayMachine> VEDisplayMachineFactory::CreateDisplayMachine(
    IVEDisplayMachineCallback* callbacks, const std::string& logPrefix, const std::string& /*productAbbreviation*/,
    const std::string& /*configuration1*/, const std::string& /*configuration2*/,
    const std::string& /*configuration3*/, const std::string& profilePath, const std::string& /*configuration4*/,
    const std::string& /*tempPath*/, const std::string& /*tracePath*/)
{
    // The cast gives null both without an application object and with a plain QCoreApplication.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw VEError(ve_message::kNoDisplay, "The viewer needs a graphical interface, and none runs.");
    if (!FontCatalogue::SystemHasFonts())
        throw VEError(ve_message::kNoFonts, "The viewer finds no fonts on this system.");
    return std::make_unique<IVEDisplayMachine>(callbacks, logPrefix, profilePath);
}

}  // namespace quillmark
