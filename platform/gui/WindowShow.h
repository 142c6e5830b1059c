// Showing windows without taking the keyboard from the window that has it.
#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class QEvent;
class QWindow;

namespace quillmark {

// Shows the window without activating it: the window system leaves the active
// window active (X11 window managers read the window's user time, which Qt
// sets to 0). Only this show: the window is activated as usual afterwards.
void ShowWithoutActivating(QWidget& window);

// A process started beside the window the user works in keeps out of the
// user's way: until the user first presses a key or a mouse button in one of
// its windows, every window that it shows opens without being activated,
// whoever shows it (the main window, the messages window, a message box, a
// dialog). From then on its windows show and activate as usual. Popups and
// tool tips only come on the user's doing and are left alone.
//
// The window system activates every modal window when it shows, and a
// window shown is modal only if it was so when it showed; a modal box shown
// in that time is therefore shown without modality, and until it hides this
// object does what the modality would: the process's other windows get no
// input and refuse the window system's close requests, and one of them that
// is activated (a click on it) raises the box and hands it the focus.
//
// Watches the whole application while it lives and has anything to do.
class BackgroundShows : public QObject {
public:
    BackgroundShows();
    ~BackgroundShows() override;
    BackgroundShows(const BackgroundShows&) = delete;
    BackgroundShows& operator=(const BackgroundShows&) = delete;

    // True until the user has acted in one of the process's windows.
    bool Watching() const { return bolWatching_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ModalWindow {
        QPointer<QWindow> window;
        Qt::WindowModality modality = Qt::NonModal;
    };

    void WidgetShows(QWidget& widget);
    void WindowShows(QWindow& window);
    void WindowHidden(QWindow& window);
    // True when a modal window shown without modality keeps the event from its receiver.
    bool BlocksInput(QObject* watched);
    // Raises and activates the modal window shown last; BlocksInput() was true.
    void BringTheBoxForward();
    // Windows still showing take activation as usual from their next show.
    void EndShows();
    void StopFiltering();

    bool bolWatching_ = true;
    bool bolFiltering_ = true;
    // Windows between their show event and the end of their show.
    std::vector<QPointer<QWidget>> colShowing_;
    // Modal windows shown without modality, the last shown last.
    std::vector<ModalWindow> colModal_;
};

}  // namespace quillmark
