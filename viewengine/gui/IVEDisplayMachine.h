// The display machine of the viewing engine: it opens AFP documents and runs
// print jobs, and reports what it meets through the host's callback. One per
// process, created by VEDisplayMachineFactory; everything runs on the
// interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "viewengine/VETypes.h"

class QPrinter;
class QPainter;

namespace quillmark {

class IVEDocument;

// What a document reports while it opens (unused; the engine's interface keeps it).
class IVEDocumentCallback {
public:
    virtual ~IVEDocumentCallback() = default;
};
// What a document reports about its resources (unused; the engine's interface keeps it).
class IVEResourceCallback {
public:
    virtual ~IVEResourceCallback() = default;
};

class IVEDisplayMachine {
public:
    IVEDisplayMachine(IVEDisplayMachineCallback* callbacks, std::string strLogPrefix, std::string strProfilePath);
    ~IVEDisplayMachine();
    IVEDisplayMachine(const IVEDisplayMachine&) = delete;
    IVEDisplayMachine& operator=(const IVEDisplayMachine&) = delete;

    // Opens a document; its pages are found in the background. Throws
    // VEError when the file cannot be opened.
    std::shared_ptr<IVEDocument> OpenDocument(const std::string& PathName, bool autoRotate,
                                              const std::string& formDefName, std::int32_t maxNumberOfPagesToOpen,
                                              const std::string& annotationPlugin,
                                              const std::string& annotationRepository, bool sendResourceEvents,
                                              IVEDocumentCallback* documentCallback,
                                              IVEResourceCallback* resourceCallback, const std::string& docType,
                                              const std::string& docSubType);

    // A print job on a printer (the device that the print dialog set up).
    // The pages are printed with the document's StartPrintPage, PrintPage and
    // EndPrintPage. Each throws VEError on failure, after reporting it; the
    // job is then aborted and EndPrintJob does nothing more.
    void StartPrintJob(QPrinter& hDC, std::string_view jobName);
    void EndPrintJob(QPrinter& hDC);
    // Ends a job at once (after a failure); harmless without a job.
    void AbortPrintJob(QPrinter& hDC);

    // Reports through the host's callback (origin: the log prefix).
    void Log(std::int32_t number, VELogSeverity severity, const std::string& strMessage);

    const std::string& ProfilePath() const { return strProfilePath_; }

    // The running print job (the document's print calls use it).
    struct PrintJob;
    PrintJob& Job(QPrinter& hDC);

private:
    IVEDisplayMachineCallback* callbacks_;
    std::string strLogPrefix_;
    std::string strProfilePath_;
    std::unique_ptr<PrintJob> job_;
};

class VEDisplayMachineFactory {
public:
    // Creates the display machine. Throws VEError when it cannot work: no
    // graphical interface runs in the process, or the system has no fonts.
    static std::unique_ptr<IVEDisplayMachine> CreateDisplayMachine(
        IVEDisplayMachineCallback* callbacks, const std::string& logPrefix, const std::string& productAbbreviation,
        const std::string& configuration1, const std::string& configuration2, const std::string& configuration3,
        const std::string& profilePath, const std::string& configuration4, const std::string& tempPath,
        const std::string& tracePath);
};

}  // namespace quillmark
