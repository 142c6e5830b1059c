#include "platform/gui/WindowShow.h"

#include <algorithm>
#include <span>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWindow>

namespace quillmark {

namespace {

// What the window system is told of a window that shows without activation.
// Qt copies the attribute into it only when it creates the native window, and
// leaves it there: a later show would go without activation too unless it is
// taken away.
constexpr const char* strShowWithoutActivatingProperty = "_q_showWithoutActivating";

void MarkShowWithoutActivating(QWidget& window, bool bolWithout)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating, bolWithout);
    if (QWindow* handle = window.windowHandle())
        handle->setProperty(strShowWithoutActivatingProperty, bolWithout ? QVariant(true) : QVariant());
}

// The user's own doing: a key or a button pressed in a window of the process.
constexpr QEvent::Type kUserActions[] = {
    QEvent::KeyPress,    QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::NonClientAreaMouseButtonPress,
    QEvent::TabletPress, QEvent::TouchBegin,
};

// Input that a modal window keeps from the process's other windows.
constexpr QEvent::Type kInput[] = {
    QEvent::KeyPress,       QEvent::KeyRelease,         QEvent::ShortcutOverride,
    QEvent::Shortcut,       QEvent::MouseButtonPress,   QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,                        QEvent::MouseMove,
    QEvent::NonClientAreaMouseButtonPress,              QEvent::NonClientAreaMouseButtonRelease,
    QEvent::NonClientAreaMouseButtonDblClick,           QEvent::Wheel,
    QEvent::ContextMenu,    QEvent::TabletPress,        QEvent::TabletRelease,
    QEvent::TabletMove,     QEvent::TouchBegin,         QEvent::TouchUpdate,
    QEvent::TouchEnd,       QEvent::DragEnter,          QEvent::DragMove,
    QEvent::Drop,
};

bool IsOneOf(QEvent::Type type, std::span<const QEvent::Type> colTypes)
{
    return std::ranges::find(colTypes, type) != colTypes.end();
}

// The window system's request to close a window (its close button, say)
// reaches the window's widget as a spontaneous event; the program's own
// close() does not.
bool IsCloseRequest(const QObject& watched, const QEvent& event)
{
    return event.type() == QEvent::Close && event.spontaneous() && watched.isWidgetType();
}

// A window of its own that the program may show without the user's doing.
bool IsOwnWindow(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    switch (widget.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

QWindow* TopLevelOf(QObject* object)
{
    QWindow* window = qobject_cast<QWindow*>(object);
    if (window == nullptr) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr)
            return nullptr;
        window = widget->window()->windowHandle();
    }
    while (window != nullptr && window->parent() != nullptr)
        window = window->parent();
    return window;
}

}  // namespace

void ShowWithoutActivating(QWidget& window)
{
    MarkShowWithoutActivating(window, true);
    window.show();
    MarkShowWithoutActivating(window, false);
}

BackgroundShows::BackgroundShows()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return;
    app->installEventFilter(this);
    // A window that a box blocks and that the window system activates all the
    // same (a click on it or on its frame) hands the focus on to the box.
    connect(app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window != nullptr && !colModal_.empty() && BlocksInput(window))
            BringTheBoxForward();
    });
}

BackgroundShows::~BackgroundShows()
{
    bolWatching_ = false;
    EndShows();
    for (const ModalWindow& modal : colModal_) {
        if (!modal.window.isNull())
            modal.window->setModality(modal.modality);
    }
    colModal_.clear();
    StopFiltering();
}

void BackgroundShows::EndShows()
{
    for (const QPointer<QWidget>& window : colShowing_) {
        if (!window.isNull())
            MarkShowWithoutActivating(*window, false);
    }
    colShowing_.clear();
}

void BackgroundShows::StopFiltering()
{
    if (!bolFiltering_)
        return;
    bolFiltering_ = false;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool BackgroundShows::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (bolWatching_ && IsOneOf(type, kUserActions)) {
        bolWatching_ = false;
        EndShows();
    }
    if (!colModal_.empty() && (IsOneOf(type, kInput) || IsCloseRequest(*watched, *event))) {
        if (!BlocksInput(watched))
            return false;
        if (type == QEvent::Close)
            event->ignore();
        return true;
    }

    switch (type) {
    case QEvent::Show:
        if (auto* widget = qobject_cast<QWidget*>(watched))
            WidgetShows(*widget);
        else if (auto* window = qobject_cast<QWindow*>(watched))
            WindowShows(*window);
        break;
    case QEvent::ShowToParent:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const auto found = std::find(colShowing_.begin(), colShowing_.end(), widget);
            if (found != colShowing_.end()) {
                colShowing_.erase(found);
                MarkShowWithoutActivating(*widget, false);
            }
        }
        break;
    case QEvent::Hide:
        if (auto* window = qobject_cast<QWindow*>(watched))
            WindowHidden(*window);
        break;
    default:
        break;
    }
    if (!bolWatching_ && colModal_.empty())
        StopFiltering();
    return false;
}

void BackgroundShows::WidgetShows(QWidget& widget)
{
    // A widget's show event comes once its native window exists and before
    // the window system is asked to show it; ShowToParent after.
    if (!bolWatching_ || !IsOwnWindow(widget) || widget.testAttribute(Qt::WA_ShowWithoutActivating))
        return;
    MarkShowWithoutActivating(widget, true);
    colShowing_.emplace_back(&widget);
}

void BackgroundShows::WindowShows(QWindow& window)
{
    // The window system is asked to activate every modal window that shows,
    // whatever the window says. The native window's show event comes just
    // before Qt makes it modal and shows it: until it hides again, it shows
    // without modality, and this object keeps the input from the other windows
    // of the process as its modality would.
    if (!bolWatching_ || !window.isModal() || window.parent() != nullptr)
        return;
    colModal_.push_back({&window, window.modality()});
    window.setModality(Qt::NonModal);
}

void BackgroundShows::WindowHidden(QWindow& window)
{
    const auto found = std::find_if(colModal_.begin(), colModal_.end(),
                                    [&window](const ModalWindow& modal) { return modal.window == &window; });
    if (found == colModal_.end())
        return;
    window.setModality(found->modality);
    colModal_.erase(found);
}

void BackgroundShows::BringTheBoxForward()
{
    QWindow* box = colModal_.back().window;
    box->raise();
    box->requestActivate();
}

bool BackgroundShows::BlocksInput(QObject* watched)
{
    std::erase_if(colModal_, [](const ModalWindow& modal) { return modal.window.isNull() || !modal.window->isVisible(); });
    if (colModal_.empty())
        return false;
    // The window shown last takes the input, and the windows it opens.
    QWindow* target = TopLevelOf(watched);
    if (target == nullptr)
        return !watched->isWidgetType() && !watched->isWindowType();
    for (QWindow* window = target; window != nullptr; window = window->transientParent()) {
        if (window == colModal_.back().window)
            return false;
    }
    return true;
}

}  // namespace quillmark
