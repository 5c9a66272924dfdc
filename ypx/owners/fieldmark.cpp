/*
 * Marks a widget red by changing the base colour of its palette and keeps the mark as dynamic
 * properties on the widget itself, so no list of marked fields is held. One shared event filter
 * takes the mark off when a watched field is entered.
 */
#include "ypx/owners/fieldmark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QObject>
#include <QPalette>
#include <QWidget>

namespace fieldmark {

namespace {

const char* const kRed = "ypxMarkedRed";
const char* const kNormal = "ypxNormalBase";

class ClearOnEnter : public QObject {
public:
    using QObject::QObject;
    // Fields that are not red pass straight through, and clicks on them keep their usual handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !isRed(w))
            return false;
        if (event->type() == QEvent::FocusIn)
            clear(w);
        // A click on a red field puts the cursor there at once: the press
        // goes on to the field, which takes the focus from whichever field
        // had it.
        if (event->type() == QEvent::MouseButtonPress) {
            // Cleared before the focus moves, so the FocusIn that follows finds nothing left to
            // do.
            clear(w);
            if (w->focusPolicy() & Qt::ClickFocus)
                w->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
};

} // namespace

void watch(QWidget* field)
{
    // Becomes null when the application object deletes the filter, so a later call makes a new
    // one.
    static QPointer<ClearOnEnter> filter;
    if (!filter)
        filter = new ClearOnEnter(QCoreApplication::instance());
    field->installEventFilter(filter);
}

void markRed(QWidget* field)
{
    // Marking a red field again must not save red as its normal colour.
    if (!isRed(field))
        field->setProperty(kNormal, field->palette().color(QPalette::Base));
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::red);
    field->setPalette(pal);
    field->setProperty(kRed, true);
}

void clear(QWidget* field)
{
    // Without a mark there may be no saved colour to put back.
    if (!isRed(field))
        return;
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, field->property(kNormal).value<QColor>());
    field->setPalette(pal);
    field->setProperty(kRed, false);
}

bool isRed(const QWidget* field)
{
    return field->property(kRed).toBool();
}

} // namespace fieldmark
