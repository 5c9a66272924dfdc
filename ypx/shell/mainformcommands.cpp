/*
 * Connects the window's actions, tool buttons and links to their handlers and marks each with a
 * property telling whether it changes data or only reads. Handlers that change data are wrapped so
 * that the window refreshes its derived figures after them; reading handlers are connected as they
 * are. Controls are looked up by name at the time of the call, so they must already exist, and a
 * name that matches nothing is passed over silently.
 */
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"
#include "ypx/shell/shellwidgets.h"

#include <QAction>
#include <QToolButton>
#include <QVariant>

namespace mainform {

namespace {

void mark(QObject* command, const char* kind)
{
    command->setProperty(kCommandKind, QString::fromLatin1(kind));
}

void connectNamed(TMainForm& window, const QString& name, const char* kind, const std::function<void()>& handler)
{
    for (QAction* a : window.findChildren<QAction*>(name)) {
        mark(a, kind);
        // The window as context ends the connection with it, so the reference captured by
        // changingData does not outlive it.
        QObject::connect(a, &QAction::triggered, &window, [handler]() { handler(); });
    }
    for (QToolButton* b : window.findChildren<QToolButton*>(name)) {
        mark(b, kind);
        QObject::connect(b, &QToolButton::clicked, &window, [handler]() { handler(); });
    }
}

void connectLink(TMainForm& window, TLinkLabel* link, const char* kind, const std::function<void()>& handler)
{
    if (!link)
        return;
    mark(link, kind);
    QObject::connect(link, &TLinkLabel::clicked, &window, handler);
}

} // namespace

std::function<void()> changingData(TMainForm& window, std::function<void()> handler)
{
    // The refresh comes second, to see what the handler changed; it is skipped if the handler
    // throws.
    return [&window, handler = std::move(handler)]() {
        handler();
        window.dataChanged();
    };
}

void onDataCommand(TMainForm& window, const QString& name, std::function<void()> handler)
{
    connectNamed(window, name, kChangesData, changingData(window, std::move(handler)));
}

void onReadingCommand(TMainForm& window, const QString& name, std::function<void()> handler)
{
    connectNamed(window, name, kOnlyReads, handler);
}

void onDataLink(TMainForm& window, TLinkLabel* link, std::function<void()> handler)
{
    connectLink(window, link, kChangesData, changingData(window, std::move(handler)));
}

void onReadingLink(TMainForm& window, TLinkLabel* link, std::function<void()> handler)
{
    connectLink(window, link, kOnlyReads, handler);
}

} // namespace mainform
