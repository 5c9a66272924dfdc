#pragma once
// A test that leaves a modal window (a question nobody scripted, a dialog
// nobody closes) waiting would wait for ever, until CTest's timeout kills
// the whole test program and every test after it. The mains of the test
// programs watch for such a window: one still waiting after `patience`
// fails the running test by its title and text, and is hidden, so that
// the test goes on to its checks.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace fixtures {

inline void failOnUnansweredWindows(std::chrono::seconds patience = std::chrono::seconds(60))
{
    struct Waiting {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };
    auto waiting = std::make_shared<Waiting>();
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, qApp, [waiting, patience] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            waiting->window = nullptr;
            return;
        }
        if (waiting->window != modal) {
            waiting->window = modal;
            waiting->since.start();
            return;
        }
        if (waiting->since.elapsed() < std::chrono::milliseconds(patience).count())
            return;
        QString text = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text += QStringLiteral(": ") + box->text();
        ADD_FAILURE() << "A window waited for an answer nobody gave (unscripted question?): " << text.toStdString();
        waiting->window = nullptr;
        // Hidden, not closed: closing may ask again (a window closed over
        // typed work), and a modal dialog's loop ends as it hides.
        modal->hide();
    });
    watch->start(1000);
    // A window a test keeps typing and clicking into waits for nobody: a
    // long walk over one window (the crawler's, slower on a loaded machine)
    // is counted from the last key or click it was given, not from its
    // opening.
    class InputGiven : public QObject {
    public:
        explicit InputGiven(std::shared_ptr<Waiting> waiting) : QObject(qApp), waiting_(std::move(waiting)) {}
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            const QEvent::Type type = event->type();
            if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && receiver->isWidgetType()
                && waiting_->window && static_cast<QWidget*>(receiver)->window() == waiting_->window)
                waiting_->since.start();
            return false;
        }

    private:
        std::shared_ptr<Waiting> waiting_;
    };
    qApp->installEventFilter(new InputGiven(waiting));
}

} // namespace fixtures
