#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"

#include <QAction>
#include <QToolButton>

namespace mainform {

void onCommand(TMainForm& window, const QString& name, std::function<void()> handler)
{
    for (QAction* a : window.findChildren<QAction*>(name))
        QObject::connect(a, &QAction::triggered, &window, [handler]() { handler(); });
    for (QToolButton* b : window.findChildren<QToolButton*>(name))
        QObject::connect(b, &QToolButton::clicked, &window, [handler]() { handler(); });
}

std::function<void()> changingData(TMainForm& window, std::function<void()> handler)
{
    return [&window, handler = std::move(handler)]() {
        handler();
        window.dataChanged();
    };
}

void onDataCommand(TMainForm& window, const QString& name, std::function<void()> handler)
{
    onCommand(window, name, changingData(window, std::move(handler)));
}

} // namespace mainform
