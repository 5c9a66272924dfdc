#include "opening.h"

#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <optional>

namespace crawler {

namespace {

bool isCrawledKind(const QWidget* w)
{
    if (!w->isWindow() || !w->isVisible())
        return false;
    if (qobject_cast<const QMenu*>(w))
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

// The application's top-level widgets, listed anew only after a window was
// shown or hidden. QApplication lists them by going through every widget
// of the program, and the polls below ask at every tick of the event loop:
// asked so, the listing took a tenth of the crawl's time.
class TopLevels : public QObject {
public:
    static const QList<QPointer<QWidget>>& now()
    {
        static TopLevels watcher;
        if (watcher.stale_) {
            watcher.stale_ = false;
            watcher.list_.clear();
            for (QWidget* w : QApplication::topLevelWidgets())
                watcher.list_.push_back(w);
        }
        return watcher.list_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window shown or hidden, or a widget made a window or a child.
        // One made and never shown is no window of the crawl's.
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType())
            return false;
        if (((type == QEvent::Show || type == QEvent::Hide) && static_cast<QWidget*>(watched)->isWindow())
            || type == QEvent::ParentChange)
            stale_ = true;
        return false;
    }

private:
    TopLevels() { QCoreApplication::instance()->installEventFilter(this); }
    ~TopLevels() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    bool stale_ = true;
    QList<QPointer<QWidget>> list_;
};

// A window shown now that was not shown before: the active modal window
// first, as it is the one the person works in.
QWidget* newWindow(const QSet<QWidget*>& before)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !before.contains(modal) && isCrawledKind(modal))
        return modal;
    for (const QPointer<QWidget>& w : TopLevels::now())
        if (w && !before.contains(w) && isCrawledKind(w))
            return w;
    return nullptr;
}

Work& onEveryOpening()
{
    static Work prepare;
    return prepare;
}

// Whether the event loop has waited for the person since anything but the
// poll's own tick was delivered. A window that starts work of its own as
// it opens (the billing wizard's test of the prescriptions) lets events run
// inside that work, and the poll ticks there too: worked on from inside,
// the window takes no command until its work is done, which waits for the
// walk. The walk begins, as a person does, once the window waits for input.
class WaitingForInput : public QObject {
public:
    explicit WaitingForInput(const QTimer& poll) : poll_(poll)
    {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { waiting_ = true; });
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WaitingForInput() override { QCoreApplication::instance()->removeEventFilter(this); }
    WaitingForInput(const WaitingForInput&) = delete;
    WaitingForInput& operator=(const WaitingForInput&) = delete;

    // Asked at each tick of the poll. A window that never waits is worked
    // on all the same after a few seconds' worth of ticks, as before.
    bool now() { return waiting_ || ++ticksBusy_ > 5000; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &poll_)
            waiting_ = false;
        return QObject::eventFilter(watched, event);
    }

private:
    const QTimer& poll_;
    bool waiting_ = false;
    int ticksBusy_ = 0;
};

} // namespace

void setOnEveryOpening(Work prepare)
{
    onEveryOpening() = std::move(prepare);
}

void prepareWindow(QWidget& window)
{
    if (onEveryOpening())
        onEveryOpening()(window);
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> shown;
    for (const QPointer<QWidget>& w : TopLevels::now())
        if (w && isCrawledKind(w))
            shown.insert(w);
    return shown;
}

void letEventsRun()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void clickCell(QAbstractItemView& view, const QModelIndex& index)
{
    QPointer<QAbstractItemView> v = &view;
    const Qt::ItemFlags flags = index.isValid() ? index.flags() : Qt::ItemFlags();
    const bool opensLater = view.editTriggers().testFlag(QAbstractItemView::SelectedClicked)
                         && flags.testFlag(Qt::ItemIsEditable) && flags.testFlag(Qt::ItemIsEnabled)
                         && view.selectionModel() && view.selectionModel()->isSelected(index);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(index).center());
    if (!opensLater || !v)
        return;
    const auto cellOpen = [&v] {
        for (QLineEdit* e : v->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return true;
        return false;
    };
    if (cellOpen())
        return;
    // The grid's own wait was started by the click, before this one of
    // twice its length: once this one has run out, the grid's has too.
    QTimer passed;
    passed.setSingleShot(true);
    passed.setTimerType(Qt::PreciseTimer);
    passed.start(2 * QApplication::doubleClickInterval());
    (void)QTest::qWaitFor([&] { return !v || !passed.isActive() || cellOpen(); }, 60000);
    letEventsRun();
}

bool isQtsOwnWindow(const QWidget& window)
{
    // The program names every window of its own.
    const QString name = QString::fromLatin1(window.metaObject()->className());
    return name.startsWith(QLatin1Char('Q')) && window.objectName().isEmpty();
}

QString describeWindow(const QWidget& window)
{
    return QStringLiteral("„%1“ (%2, %3)")
        .arg(window.windowTitle(), window.objectName(), QString::fromLatin1(window.metaObject()->className()));
}

void closeWindow(QWidget* window)
{
    QPointer<QWidget> w = window;
    if (!w || !w->isVisible())
        return;
    // Where no one answers for the walk, the crawl leaves a window as a
    // person done with it: what was typed is left unsaved, any other
    // question answered by its Enter.
    std::optional<mesgo::ScriptedDialogs> leaving;
    if (!mesgo::ScriptedDialogs::active()) {
        leaving.emplace();
        leaving->answerBy([](const mesgo::ShownDialog& d) {
            if (d.text == mesgo::closeOverTypedWorkQuestion())
                return mesgo::kYes;
            return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
        });
    }
    // What closing shows (the meter register's report of what it
    // recomputed) is closed in turn: nobody is there to close it.
    runClosingWhatOpens([&]() {
        if (w)
            w->close();
        letEventsRun();
    });
    if (w && w->isVisible())
        w->hide();
}

bool runOpening(const std::function<void()>& trigger, const Work& work)
{
    const QSet<QWidget*> before = shownWindows();
    const int outerLoops = QThread::currentThread()->loopLevel();
    bool found = false;
    QTimer poll;
    poll.setInterval(1);
    auto workOn = [&](QWidget* w) {
        found = true;
        QPointer<QWidget> target = w;
        if (!isQtsOwnWindow(*w)) {
            if (onEveryOpening())
                onEveryOpening()(*w);
            if (target && target->isVisible())
                work(*w);
        }
        closeWindow(target);
    };
    WaitingForInput waiting(poll);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* w = newWindow(before);
        // A modal window is worked on once its own loop runs: one shown
        // while it still fills itself in would be found half way.
        if (!w || (w->isModal() && QThread::currentThread()->loopLevel() <= outerLoops))
            return;
        if (w->isModal() && !waiting.now())
            return;
        poll.stop();
        workOn(w);
    });
    poll.start();
    trigger();
    poll.stop();
    if (!found) {
        letEventsRun();
        if (QWidget* w = newWindow(before))
            workOn(w);
    }
    return found;
}

void runClosingWhatOpens(const std::function<void()>& trigger)
{
    // Every window the trigger opens is closed, one after the other (a
    // question's window, then the report the closing shows), not only
    // the first.
    const QSet<QWidget*> before = shownWindows();
    const int outerLoops = QThread::currentThread()->loopLevel();
    QTimer poll;
    poll.setInterval(1);
    bool closing = false;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* w = newWindow(before);
        if (closing || !w || (w->isModal() && QThread::currentThread()->loopLevel() <= outerLoops))
            return;
        closing = true;
        closeWindow(w);
        closing = false;
    });
    poll.start();
    trigger();
    poll.stop();
    letEventsRun();
    for (int i = 0; i < 10; ++i)
        if (QWidget* w = newWindow(before))
            closeWindow(w);
        else
            break;
}

} // namespace crawler
