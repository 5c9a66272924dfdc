#include "reachfurther.h"

#include "crawl.h"
#include "lightforward.h"
#include "opening.h"

#include "common/ui/buttongroup.h"
#include "testsupport/widgets/bringforward.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

namespace crawler {

namespace {

// The page the field is on: the nearest child of a stack or of tabs that
// holds it; the window itself when it is on no page.
QWidget* furtherPageOf(QWidget& window, QWidget* field)
{
    for (QWidget* child = field; child && child != &window; child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        if (!parent)
            break;
        if (qobject_cast<QStackedWidget*>(parent))
            return child;
        if (auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget()); tabs && tabs->indexOf(child) >= 0)
            return child;
    }
    return &window;
}

// What of the window is on and not hidden by itself: what a tick turned
// on or showed shows here as a widget more.
std::set<QWidget*> furtherOnNow(QWidget& window)
{
    std::set<QWidget*> on;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->window() == &window && w->isEnabled() && !w->isHidden())
            on.insert(w);
    return on;
}

// Each box shown and on in `scope` ticked (or unticked: a box ticked at
// the opening may hide what it stands for); one that turns on or shows
// anything is left so, as a person leaves the switch that opened the
// part of the window he wants. True once the field is there.
bool furtherTickBoxes(QWidget& window, QWidget& scope, const std::function<bool()>& there)
{
    QPointer<QWidget> w = &window;
    QList<QPointer<QCheckBox>> boxes;
    for (QCheckBox* box : scope.findChildren<QCheckBox*>())
        if (box->window() == &window)
            boxes << box;
    for (const QPointer<QCheckBox>& b : boxes) {
        if (!w || !w->isVisible())
            return there();
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        const std::set<QWidget*> before = furtherOnNow(window);
        runClosingWhatOpens([&]() { tickBox(window, *b); });
        if (there())
            return true;
        if (!w || !b)
            continue;
        const std::set<QWidget*> after = furtherOnNow(window);
        const bool more = std::any_of(after.begin(), after.end(), [&](QWidget* x) { return !before.count(x); });
        if (!more && b->isVisible() && b->isEnabled())
            runClosingWhatOpens([&]() { tickBox(window, *b); });
    }
    return there();
}

void furtherClickGroupItem(TButtonGroup& group, int index)
{
    const QPoint at = group.itemRect(index).center();
    QTest::mousePress(&group, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&group, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
}

} // namespace

bool takesAway(const QAbstractButton& button)
{
    const QString text = button.text().remove(QLatin1Char('&')).trimmed();
    for (const char* word : {"Vymaz", "Zmaz", "Odstr", "Odober", "Zruš", "Zatvor", "Koniec"})
        if (text.startsWith(QString::fromUtf8(word)))
            return true;
    return false;
}

void tickBox(QWidget& window, QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect mark = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    if (QApplication::activeWindow() != &window) {
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 200);
    }
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, mark.isValid() ? mark.center() : QPoint(6, box.height() / 2));
    letEventsRun();
}

bool reachFurther(QWidget& window, QWidget* field)
{
    QPointer<QWidget> f = field;
    QPointer<QWidget> w = &window;
    auto there = [&]() { return !f || !w || !w->isVisible() || (f->isVisible() && f->isEnabled()); };
    // The field's page shown: its stack's or tab's, else the item of a
    // button group that shows it (the new owner's pages).
    auto backToPage = [&]() {
        if (!f || !w || forwardButton(window))
            return;
        fixtures::bringForward(f);
        // On a stack's or tab's page: that page, whether or not the field
        // shows on it yet.
        if (furtherPageOf(window, f) != &window)
            return;
        for (TButtonGroup* g : window.findChildren<TButtonGroup*>()) {
            if (!f || f->isVisible() || !w || !w->isVisible())
                return;
            if (g->window() != &window || !g->isVisible())
                continue;
            QPointer<TButtonGroup> group = g;
            for (int i = 0; group && f && !f->isVisible() && i < group->items().size(); ++i)
                runClosingWhatOpens([&]() { furtherClickGroupItem(*group, i); });
        }
    };
    // The tries before showed the other pages: the field's own again.
    backToPage();
    if (there())
        return true;
    QWidget* page = furtherPageOf(window, field);
    QPointer<QWidget> p = page;
    if (furtherTickBoxes(window, *page, there))
        return true;
    // A switch on another page (the penalties switched on in the basic
    // settings turn on their rules' page): every page shown, as a person
    // clicks its button or tab, its boxes ticked, then the field's page
    // and its boxes again.
    QList<QPointer<TButtonGroup>> groups;
    for (TButtonGroup* g : window.findChildren<TButtonGroup*>())
        if (g->window() == &window && g->isVisible())
            groups << g;
    for (const QPointer<TButtonGroup>& g : groups)
        for (int i = 0; g && w && w->isVisible() && i < g->items().size(); ++i) {
            runClosingWhatOpens([&]() { furtherClickGroupItem(*g, i); });
            if (w && w->isVisible())
                furtherTickBoxes(window, window, [] { return false; });
        }
    QList<QPointer<QTabBar>> bars;
    for (QTabBar* bar : window.findChildren<QTabBar*>())
        if (bar->window() == &window && bar->isVisible())
            bars << bar;
    for (const QPointer<QTabBar>& bar : bars)
        for (int i = 0; bar && w && w->isVisible() && i < bar->count(); ++i) {
            runClosingWhatOpens([&]() {
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
                letEventsRun();
            });
            if (w && w->isVisible())
                furtherTickBoxes(window, window, [] { return false; });
        }
    backToPage();
    if (there() || !p)
        return there();
    if (furtherTickBoxes(window, *p, there))
        return true;
    // A row of the page's lists chosen (the billing groups' way of
    // grouping shows the panel to type a group in).
    for (QAbstractItemView* view : rowViews(window)) {
        if (!p || !w || !p->isAncestorOf(view) || !view->isVisible() || view->isAncestorOf(f) || view == f)
            continue;
        QPointer<QAbstractItemView> v = view;
        for (int row = 0; v && row < std::min(5, v->model()->rowCount(v->rootIndex())) && !there(); ++row) {
            const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
            v->scrollTo(index);
            runClosingWhatOpens([&]() {
                QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(index).center());
                letEventsRun();
            });
        }
        if (there())
            return true;
    }
    // The page's own commands that show a panel to type in ("Nová
    // adresa", "Opraviť" in the address book). Only a page's: the
    // window's own commands store or close it.
    if (!p || p.data() == w.data())
        return there();
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : commandButtons(window))
        if (p->isAncestorOf(b))
            buttons << b;
    for (const QPointer<QAbstractButton>& b : buttons) {
        if (!w || !w->isVisible())
            break;
        if (!b || !b->isVisible() || !b->isEnabled() || isCancel(b->text(), b->objectName()) || readsNothingTyped(*b)
            || takesAway(*b) || b == forwardButton(window))
            continue;
        runClosingWhatOpens([&]() { clickButton(*b); });
        if (there())
            return true;
    }
    return there();
}

bool reachThroughSteps(QWidget& window, QWidget* field)
{
    QPointer<QWidget> f = field;
    QPointer<QWidget> w = &window;
    // Only a field not shown: one greyed on the step shown is turned on
    // there, not on a later step.
    if (!f || f->isVisible() || !forwardButton(window))
        return false;
    for (int i = 0; i < 12 && f && w && w->isVisible() && !f->isVisible(); ++i) {
        QPointer<QAbstractButton> next = litForwardButton(window, field);
        if (!next)
            break;
        runClosingWhatOpens([&]() { clickButton(*next); });
    }
    if (f && w && w->isVisible() && !f->isVisible())
        return reachBehindStepSwitches(window, field);
    return f && w && w->isVisible() && f->isVisible() && f->isEnabled();
}

QString whyOutOfReach(QWidget& window, QWidget* field)
{
    if (!field || !window.isVisible())
        return QStringLiteral("pole zmizlo s oknom");
    if (field->isVisible() && !field->isEnabled())
        return QStringLiteral("pole je sivé a nič, čo okno ponúka (stránka, krok, zaškrtnutie, voľba, riadok, príkaz "
                              "stránky), ho nezapne: len ukazuje");
    return QStringLiteral("pole sa neukáže ničím, čo okno ponúka (stránka, krok, zaškrtnutie, voľba, riadok, príkaz "
                          "stránky)");
}

} // namespace crawler
