#include "followthrough.h"

#include "crawl.h"
#include "fields.h"
#include "kinds.h"
#include "opening.h"
#include "reachfurther.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "testsupport/widgets/typetext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <optional>
#include <vector>

namespace crawler {

namespace {

bool shownOn(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// The nearest widget below the window that holds both the command and the
// walked field: the part they share. None when only the window holds both
// (the command is the window's own) or when the part holds every command
// of the window (a frame the whole window is laid out in).
QWidget* sharedPart(QWidget& window, QAbstractButton& command, QWidget* walked)
{
    QWidget* part = command.parentWidget();
    while (part && part != &window && !part->isAncestorOf(walked))
        part = part->parentWidget();
    if (!part || part == &window)
        return nullptr;
    for (QAbstractButton* b : commandButtons(window))
        if (b->isVisible() && !part->isAncestorOf(b))
            return part;
    return nullptr;
}

// What the part's fields show: a command that took them into the window
// empties them for the next entry, or shows what it took.
QString partShows(QWidget& window, const QWidget& part)
{
    QStringList texts;
    for (const Field& f : fieldsOf(window)) {
        if (!f.widget || f.grid() || !part.isAncestorOf(f.widget))
            continue;
        if (auto* list = qobject_cast<QComboBox*>(f.widget.data()))
            texts << f.name + QLatin1Char('=') + list->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(f.typedInto()))
            texts << f.name + QLatin1Char('=') + edit->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// A text of the field's kind, as a person fills a required field: a
// figure of a number's kind, a short word of a text's; empty for a field
// whose kind gives none (a date, a mask of its own places).
QString goodValueFor(QWidget* declared, QLineEdit* edit)
{
    if (!edit->inputMask().isEmpty())
        return {};
    if (auto* number = qobject_cast<mesgo::TNumberField*>(edit))
        return goodFigure(number->limits());
    std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(declared);
    if (!kind)
        kind = mesgo::declaredKind(edit);
    if (!kind)
        return {};
    switch (kind->type) {
    case mesgo::FieldKind::Type::Number:
        return goodFigure(kind->limits);
    case mesgo::FieldKind::Type::Text:
        return goodText(*kind);
    case mesgo::FieldKind::Type::Date:
        break;
    }
    return {};
}

// The field filled as a person fills it: a list's first item chosen from
// the keyboard, else a good value of its kind typed key by key. False when
// it is no field to fill (not empty, greyed, read only, no kind).
bool fillEmpty(const Field& f, const QWidget* walked)
{
    QWidget* widget = f.widget;
    if (!widget || f.grid() || widget == walked || f.typedInto() == walked || !shownOn(widget))
        return false;
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (!list->currentText().trimmed().isEmpty())
            return false;
        if (list->count() > 0) {
            QPointer<QComboBox> l = list;
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Down);
            letEventsRun();
            if (l && l->currentText().trimmed().isEmpty()) {
                QTest::keyClick(l, Qt::Key_Home);
                letEventsRun();
            }
            return l && !l->currentText().trimmed().isEmpty();
        }
    }
    auto* edit = qobject_cast<QLineEdit*>(f.typedInto());
    if (!edit || edit->isReadOnly() || !edit->text().trimmed().isEmpty() || !shownOn(edit))
        return false;
    const QString text = goodValueFor(widget, edit);
    if (text.isEmpty())
        return false;
    fixtures::clickAndTypeOver(edit, text);
    letEventsRun();
    return true;
}

// A field a refusal marked: its ground turned red, as the person sees it.
bool markedRed(const QWidget* w)
{
    return w->palette().color(QPalette::Base) == QColor(Qt::red);
}

// The fields a refusal of the window's command points at: the one it
// left the focus in and those it marked red, filled. The names filled.
QStringList fillWhatTheRefusalMarks(QWidget& window, const QWidget* walked)
{
    QStringList filled;
    const QWidget* focus = window.focusWidget();
    for (const Field& f : fieldsOf(window)) {
        if (!f.widget || f.grid())
            continue;
        const bool pointed = f.widget == focus || f.typedInto() == focus || markedRed(f.widget)
                          || (f.typedInto() && markedRed(f.typedInto()));
        if (pointed && fillEmpty(f, walked))
            filled << f.name;
    }
    return filled;
}

// The window's commands that store what it holds, in its tree's order:
// shown and on, outside the part, and neither a cancel, a close, a removal
// nor a wizard's step.
std::vector<QPointer<QAbstractButton>> storingCommands(QWidget& window, const QWidget* outside)
{
    std::vector<QPointer<QAbstractButton>> out;
    QAbstractButton* forward = forwardButton(window);
    for (QAbstractButton* b : commandButtons(window))
        if (shownOn(b) && !(outside && outside->isAncestorOf(b)) && b != forward
            && !isCancel(b->text(), b->objectName()) && !readsNothingTyped(*b) && !takesAway(*b))
            out.push_back(b);
    return out;
}

int countRows(const QAbstractItemModel& model, const QModelIndex& parent, int depth)
{
    int n = model.rowCount(parent);
    if (depth > 0)
        for (int r = 0; r < model.rowCount(parent) && r < 200; ++r)
            n += countRows(model, model.index(r, 0, parent), depth - 1);
    return n;
}

} // namespace

QWidget* partOfCommand(QWidget& window, QAbstractButton* command, QWidget* walked)
{
    if (!command || !walked || isCancel(command->text(), command->objectName()) || readsNothingTyped(*command)
        || takesAway(*command) || command == forwardButton(window))
        return nullptr;
    return sharedPart(window, *command, walked);
}

int entriesShown(QWidget& window)
{
    int n = 0;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (view->window() == &window && view->model() && !qobject_cast<QHeaderView*>(view))
            n += countRows(*view->model(), view->rootIndex(), 2);
    return n;
}

QString giveStoringCommands(QWidget& window, const QWidget* outside, QWidget* walked,
                            const std::function<bool()>& heldAsBefore)
{
    QPointer<QWidget> w = &window;
    QPointer<QWidget> walkedField = walked;
    auto goesOn = [&]() { return w && w->isVisible() && heldAsBefore(); };
    QStringList done;
    for (const QPointer<QAbstractButton>& store : storingCommands(window, outside)) {
        for (int tries = 0; tries < 4 && store && shownOn(store) && goesOn(); ++tries) {
            done << QStringLiteral("klik na %1").arg(buttonName(*store));
            clickButton(*store);
            letEventsRun();
            if (!goesOn())
                break;
            const QStringList marked = fillWhatTheRefusalMarks(window, walkedField);
            if (marked.isEmpty())
                break;
            done << QStringLiteral("vyplnené %1").arg(marked.join(QStringLiteral(", ")));
        }
        if (!goesOn())
            break;
    }
    return done.join(QStringLiteral(", "));
}

PartFollowing::PartFollowing(QWidget& window, QAbstractButton* command, QWidget* walked)
    : window_(&window), command_(command), walked_(walked)
{
    part_ = partOfCommand(window, command, walked);
    if (part_)
        partShowed_ = partShows(window, *part_);
}

QString PartFollowing::follow(const std::function<bool()>& heldAsBefore)
{
    auto goesOn = [&]() { return window_ && window_->isVisible() && part_ && heldAsBefore(); };
    if (!part_ || !goesOn())
        return {};
    QWidget& window = *window_;
    QStringList done;
    if (partShows(window, *part_) == partShowed_) {
        // Took nothing: the part's other empty fields filled, the command
        // given again.
        QStringList filled;
        for (const Field& f : fieldsOf(window))
            if (f.widget && part_ && part_->isAncestorOf(f.widget) && fillEmpty(f, walked_))
                filled << f.name;
        if (filled.isEmpty() || !command_ || !shownOn(command_) || !goesOn())
            return {};
        const QString filledShows = partShows(window, *part_);
        done << QStringLiteral("vyplnené %1, klik na %2").arg(filled.join(QStringLiteral(", ")), buttonName(*command_));
        clickButton(*command_);
        letEventsRun();
        // Refused again (for the walked field's text, most likely): the
        // road ends there, judged by what the program holds.
        if (!goesOn() || partShows(window, *part_) == filledShows)
            return QStringLiteral(", potom ") + done.join(QStringLiteral(", "));
    }
    // Taken into the window: its commands that store given in turn.
    if (const QString stored = giveStoringCommands(window, part_, walked_, heldAsBefore); !stored.isEmpty())
        done << stored;
    return done.isEmpty() ? QString() : QStringLiteral(", potom ") + done.join(QStringLiteral(", "));
}

} // namespace crawler
