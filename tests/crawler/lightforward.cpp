/*
 * Lights a wizard's forward button by typing into its empty fields, and uses that to walk a window
 * back and forward again in search of a hidden field. Each typed entry is followed by a run of
 * events and a fresh look at the button, so filling stops at the first entry that lights it.
 * Clicks and typing may close the window or delete its widgets, so these are held in QPointers and
 * checked again after each action.
 */
#include "lightforward.h"

#include "crawl.h"
#include "fields.h"
#include "kinds.h"
#include "opening.h"
#include "reachfurther.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "testsupport/widgets/typetext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

#include <optional>

namespace crawler {

namespace {

// A mask of digits filled whole (a postcode's five); empty for a mask that
// takes letters.
QString wholeMask(const QString& inputMask)
{
    const int places = maskDigitPlaces(inputMask);
    // Five places give "91101"; a mask with no digit places gives an empty text, which the caller
    // skips like a mask of letters.
    return places < 0 ? QString() : QStringLiteral("91101456789012345678").left(places);
}

// What a person types into the field to fill it in: a good value of its
// declared kind; empty when the field declares none a person types.
QString goodEntry(const Field& field, const QLineEdit& line)
{
    // The mask goes first, as it limits what can be typed whatever kind the field declares; a
    // number field's own limits go before the declared ones.
    if (!line.inputMask().isEmpty())
        return wholeMask(line.inputMask());
    if (auto* number = qobject_cast<const mesgo::TNumberField*>(&line))
        return goodFigure(number->limits());
    if (!field.kind)
        return {};
    switch (field.kind->type) {
    case mesgo::FieldKind::Type::Number:
        return goodFigure(field.kind->limits);
    case mesgo::FieldKind::Type::Text:
        return goodText(*field.kind);
    default:
        return {};
    }
}

bool onNow(const QAbstractButton* b)
{
    return b && b->isVisible() && b->isEnabled();
}

QAbstractButton* backButton(QWidget& window)
{
    for (QAbstractButton* b : commandButtons(window)) {
        const QString text = b->text().remove(QLatin1Char('&')).trimmed();
        // A greyed or hidden button counts as none, which is what ends the walk back at a step
        // that offers no way further back.
        if (onNow(b) && (text == QStringLiteral("Späť") || text == QStringLiteral("Back")))
            return b;
    }
    return nullptr;
}

} // namespace

QAbstractButton* litForwardButton(QWidget& window, const QWidget* walked)
{
    QPointer<QAbstractButton> next = forwardButton(window);
    if (!next || next->isEnabled())
        return next;
    QPointer<QWidget> w = &window;
    for (const Field& f : fieldsOf(window)) {
        if (!w || !w->isVisible() || !next || next->isEnabled())
            break;
        auto* line = qobject_cast<QLineEdit*>(f.typedInto());
        if (f.grid() || !line || line == walked || f.widget == walked || !line->isVisible() || !line->isEnabled()
            || line->isReadOnly() || !line->text().trimmed().isEmpty() || mesgo::choosesWhatIsShown(f.widget)
            || mesgo::choosesWhatIsShown(line))
            continue;
        const QString entry = goodEntry(f, *line);
        if (entry.isEmpty())
            continue;
        fixtures::clickAndTypeOver(line, entry);
        letEventsRun();
    }
    // The loop looks at the button only before a field, so the last entry's effect is read here.
    return onNow(next) ? next.data() : nullptr;
}

bool reachBehindStepSwitches(QWidget& window, QWidget* field)
{
    QPointer<QWidget> f = field;
    QPointer<QWidget> w = &window;
    auto there = [&]() { return f && w && w->isVisible() && f->isVisible() && f->isEnabled(); };
    if (!f || !w || f->isVisible() || !backButton(window))
        return false;
    for (int i = 0; i < 12 && w && w->isVisible(); ++i) {
        QPointer<QAbstractButton> back = backButton(window);
        if (!back)
            break;
        runClosingWhatOpens([&]() { clickButton(*back); });
    }
    // The field is looked for before any box is ticked, so a step that already shows it keeps its
    // switches.
    for (int i = 0; i < 12 && w && w->isVisible() && f && !there(); ++i) {
        // Listed before the first tick, since ticking may add or delete boxes; boxes of child
        // windows are left out.
        QList<QPointer<QCheckBox>> boxes;
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            if (box->window() == &window && box->isVisible() && box->isEnabled())
                boxes << box;
        for (const QPointer<QCheckBox>& box : boxes)
            if (box && w && w->isVisible())
                runClosingWhatOpens([&]() { tickBox(window, *box); });
        if (there() || !w || !w->isVisible())
            break;
        // The sought field is passed as the walked one so that it is not filled here.
        QPointer<QAbstractButton> next = litForwardButton(window, field);
        if (!next)
            break;
        runClosingWhatOpens([&]() { clickButton(*next); });
    }
    return there();
}

} // namespace crawler
