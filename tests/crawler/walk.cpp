#include "walk.h"

#include "followthrough.h"
#include "lightforward.h"
#include "reachbycommands.h"
#include "reachfurther.h"

#include "common/ui/filedialogs.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/maskedfield.h"
#include "mesgo/numberfield.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "testsupport/widgets/bringforward.h"
#include "testsupport/widgets/paintedtexts.h"
#include "testsupport/widgets/typetext.h"

#include "common/text/cp1250.h"
#include "common/ui/buttongroup.h"
#include "mesgo/fieldkind.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <cmath>
#include <optional>

namespace crawler {

namespace {

enum class RoadKind { Button, Choice, Page, Row, CloseBox, Escape };

QString numberText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A figure with one decimal more than the field holds: refused, never
// rounded or cut without a word.
QString oneDecimalTooMany(const numinput::Limits& limits)
{
    return numberText(6.0 + 5.0 * std::pow(10.0, -(limits.decimals + 1)), limits.decimals + 1);
}

Field* findField(std::vector<Field>& fields, const QString& name)
{
    for (Field& f : fields)
        if (f.name == name)
            return &f;
    for (Field& f : fields)
        if (namedAs(f, name))
            return &f;
    return nullptr;
}

// What kind of figure the field takes: its declared kind, else what the
// program's own number field says of itself.
std::optional<numinput::Limits> numberLimits(const Field& field)
{
    if (field.kind)
        return field.kind->type == Kind::Type::Number ? std::optional(field.kind->limits) : std::nullopt;
    if (auto* number = qobject_cast<mesgo::TNumberField*>(field.widget.data()))
        return number->limits();
    if (field.type == QLatin1String("číselník"))
        return numinput::wholeNumber(9);
    // Until every field declares its kind, a field that holds a figure now
    // (or a grid's column the program's number delegate describes) is
    // walked as one of that many places, so that the walk reaches the
    // fields no list names on a tree without the declarations too.
    if (QAbstractItemView* view = field.grid()) {
        auto* delegate = qobject_cast<TNumberCellDelegate*>(view->itemDelegateForColumn(field.column));
        if (!delegate)
            delegate = qobject_cast<TNumberCellDelegate*>(view->itemDelegate());
        if (!delegate)
            return std::nullopt;
        for (int decimals : {4, 3, 2, 1, 0})
            if (delegate->takes(field.column, numberText(12.0 + 0.5 * (decimals > 0), decimals)))
                return numinput::Limits{.decimals = decimals};
        return std::nullopt;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(field.typedInto()); edit && edit->inputMask().isEmpty()) {
        static const QRegularExpression figure(QStringLiteral("^\\s*-?\\d+(?:[,.](\\d+))?\\s*$"));
        const QRegularExpressionMatch m = figure.match(edit->text());
        if (m.hasMatch())
            return numinput::Limits{.decimals = int(m.captured(1).size())};
        // A plain line that declares nothing and holds nothing yet is walked
        // as a figure of two places: a numeric field whose kind was dropped
        // (made a plain line) still gets the texts no figure is, and what it
        // lets through is found by the walk, not only named by the check of
        // kinds.
        if (!field.kind && field.type == QLatin1String("pole") && edit->text().trimmed().isEmpty())
            return numinput::Limits{.decimals = 2};
    }
    return std::nullopt;
}

// A text longer than the data file holds is pasted, as a person brings
// in one so long, rather than typed key by key: the same text reaches the
// field, for a tenth of the walk's time.
bool isPasted(const QString& text)
{
    return text.size() > 64;
}

// The first editable row of the cell's column from the current row on.
QModelIndex editableCell(QAbstractItemView& view, int column)
{
    QAbstractItemModel* model = view.model();
    const int current = view.currentIndex().isValid() ? view.currentIndex().row() : 0;
    for (int i = 0; i < model->rowCount(view.rootIndex()); ++i) {
        const QModelIndex index = model->index((current + i) % model->rowCount(view.rootIndex()), column, view.rootIndex());
        if (model->flags(index).testFlag(Qt::ItemIsEditable))
            return index;
    }
    return {};
}

QLineEdit* openEditor(QAbstractItemView& view)
{
    for (QLineEdit* e : view.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// The cell opened for typing as a person opens it: clicked, and F2 where
// the click opened nothing (a grid that opens the cell on the click opens
// it then, at once or after the double-click time); its editor, nullptr
// when it opens none.
QLineEdit* openCellForTyping(QAbstractItemView& view, const QModelIndex& index)
{
    QPointer<QAbstractItemView> v = &view;
    clickCell(view, index);
    if (!v)
        return nullptr;
    if (QLineEdit* editor = openEditor(view)) {
        // A cell left open by a road before, in a window that lost its
        // activation meanwhile: the click on the grid below took the focus
        // from it, and keys sent to it would be typing no person can do
        // (a command then finds the text in no field it takes). A person
        // clicks into the open cell first.
        if (editor->window()->focusWidget() != editor)
            QTest::mouseClick(editor, Qt::LeftButton);
        return editor;
    }
    view.setCurrentIndex(index);
    QTest::keyClick(&view, Qt::Key_F2);
    return v ? openEditor(view) : nullptr;
}

// The first editable cell of the column, from the current row on, that
// opens for typing when clicked and F2 pressed (its editor closed again by
// Esc); invalid when none of the first few does. `heldFirst`: the cells
// that hold a figure other than 0 are tried first (a column whose empty
// cell is no figure: emptied, such a cell must keep what it held).
QModelIndex probeOpenableCell(QAbstractItemView& view, int column, const std::optional<numinput::Limits>& heldFirst)
{
    QAbstractItemModel* model = view.model();
    const int rows = model->rowCount(view.rootIndex());
    const int current = view.currentIndex().isValid() ? view.currentIndex().row() : 0;
    std::vector<int> order;
    for (int i = 0; i < rows; ++i)
        order.push_back((current + i) % rows);
    if (heldFirst)
        std::stable_partition(order.begin(), order.end(), [&](int row) {
            const QString text = model->index(row, column, view.rootIndex()).data(Qt::EditRole).toString();
            const numinput::Reading held = numinput::readWritten(text.trimmed(), *heldFirst);
            return !text.trimmed().isEmpty() && held.ok() && *held.value != 0.0;
        });
    QPointer<QAbstractItemView> v = &view;
    for (int i = 0, tried = 0; i < rows && tried < 8 && v; ++i) {
        const QModelIndex index = model->index(order[std::size_t(i)], column, view.rootIndex());
        if (!model->flags(index).testFlag(Qt::ItemIsEditable))
            continue;
        ++tried;
        if (QLineEdit* editor = openCellForTyping(view, index)) {
            QTest::keyClick(editor, Qt::Key_Escape);
            letEventsRun();
            return index;
        }
    }
    return {};
}

// The cell the probe found in that row, else the first editable one.
QModelIndex openableCell(QAbstractItemView& view, int column, int row)
{
    if (row >= 0 && row < view.model()->rowCount(view.rootIndex()))
        return view.model()->index(row, column, view.rootIndex());
    return editableCell(view, column);
}

// The shown text holds the typed figure, written with its places perhaps
// ("140,5" as "140,5000").
bool sameFigure(QString shown, QString typed)
{
    shown.remove(QLatin1Char(' '));
    typed.remove(QLatin1Char(' '));
    shown.replace(QLatin1Char('.'), QLatin1Char(','));
    if (shown == typed)
        return true;
    if (!shown.startsWith(typed))
        return false;
    const QString rest = shown.mid(typed.size());
    for (QChar c : rest)
        if (c != QLatin1Char('0') && c != QLatin1Char(','))
            return false;
    return true;
}

// What the field shows now; for a cell the text in its open editor, else
// the cell's.
QString shownText(const Field& field, const QModelIndex& cell)
{
    if (QAbstractItemView* view = field.grid()) {
        if (QLineEdit* editor = openEditor(*view))
            return editor->text();
        return cell.isValid() ? cell.data(Qt::DisplayRole).toString() : QString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(field.typedInto()))
        return edit->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field.widget.data()))
        return spin->text();
    return {};
}

// What the window shows besides the field walked: the other fields'
// texts, which page and row is chosen, what is ticked. A road that leaves
// the window showing another record, page or step changes it.
QString windowShows(QWidget& window, const QString& walked, const QWidget* walkedWidget)
{
    QStringList parts;
    for (const Field& f : fieldsOf(window)) {
        if (f.name == walked || !f.widget)
            continue;
        QString text;
        // The walked grid's current cell is where the walk types.
        if (QAbstractItemView* view = f.grid())
            text = QStringLiteral("%1/%2").arg(view->model() ? view->model()->rowCount(view->rootIndex()) : -1)
                       .arg(view == walkedWidget ? -2 : view->currentIndex().row());
        else
            text = shownText(f, {});
        parts << QStringLiteral("%1=%2%3").arg(f.name, QLatin1String(f.widget->isEnabled() ? "e" : "d"), text);
    }
    // Which page or tab shows is left out: the walk brings the field's own
    // forward as a person goes back to it.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || w->objectName().isEmpty())
            continue;
        if (auto* check = qobject_cast<QAbstractButton*>(w); check && check->isCheckable())
            parts << QStringLiteral("%1:%2").arg(w->objectName()).arg(check->isChecked());
        else if (auto* list = qobject_cast<QComboBox*>(w))
            parts << QStringLiteral("%1:%2").arg(w->objectName()).arg(list->currentIndex());
        else if (auto* view = qobject_cast<QAbstractItemView*>(w);
                 view && view != walkedWidget && !qobject_cast<QHeaderView*>(view))
            parts << QStringLiteral("%1:%2").arg(w->objectName()).arg(view->currentIndex().row());
    }
    // A page made anew puts its widgets elsewhere in the tree.
    parts.sort();
    return parts.join(QLatin1Char('\n'));
}

// The line took only what it holds as the keys came (a mask's places, its
// length): what it refused the person saw refused, key by key, and what
// it shows is what he left there.
bool refusedWhileTyped(QWidget* typedInto, const QString& typed)
{
    auto* edit = qobject_cast<QLineEdit*>(typedInto);
    return edit && (!edit->inputMask().isEmpty() || typed.size() > edit->maxLength());
}

// The figure a masked numeric field shows, without what its mask writes
// around it ("12,50" of "12,50 %"); any other text as it is.
QString figureInMask(const QString& shown, const QLineEdit* masked)
{
    if (!masked || masked->inputMask().isEmpty())
        return shown;
    static const QRegularExpression around(QStringLiteral("^[^0-9,.\\-]+|[^0-9,.]+$"));
    return QString(shown).remove(around);
}

// The window's empty numeric fields but `walked`, each filled with a good
// figure of its kind, key by key. Text fields are left: what a text filled
// in makes a command store differs from road to road of the same field.
void fillOtherEmptyFields(QWidget& window, const QString& walked)
{
    for (const Field& f : fieldsOf(window)) {
        auto* edit = qobject_cast<QLineEdit*>(f.typedInto());
        if (f.name == walked || f.grid() || !edit || !edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
            || !edit->inputMask().isEmpty() || !edit->text().trimmed().isEmpty()
            || mesgo::choosesWhatIsShown(f.widget) || mesgo::choosesWhatIsShown(edit)
            || !mesgo::namedThing(f.widget).isEmpty() || !mesgo::namedThing(edit).isEmpty())
            continue;
        if (const std::optional<numinput::Limits> limits = numberLimits(f))
            fixtures::clickAndTypeOver(edit, goodFigure(*limits));
    }
}

// How often the bytes occur in what the program holds and writes.
qsizetype timesWritten(const HeldState& state, const QByteArray& bytes)
{
    qsizetype n = state.model.count(bytes) + state.bank.count(bytes);
    for (const auto& [name, content] : state.files)
        n += content.count(bytes);
    return n;
}

// The text is written somewhere more often than before, in the data
// file's code page or in UTF-8 (a log, the settings, what is sent).
bool writtenMoreOften(const HeldState& before, const HeldState& after, const QString& text)
{
    if (storedText(before, after, text).value_or(false))
        return true;
    const QByteArray utf8 = text.toUtf8();
    return timesWritten(after, utf8) > timesWritten(before, utf8);
}

// The text the grid draws in the cell, as the person reads it: its
// delegate's painting caught (a delegate that formats its own text draws
// another figure than the cell holds).
QString drawnText(QAbstractItemView& view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = QRect(QPoint(0, 0), view.visualRect(index).size().expandedTo(QSize(200, 20)));
    option.state |= QStyle::State_Enabled;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    fixtures::PaintedTexts painted(option.rect.size());
    {
        QPainter painter(&painted);
        view.itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    QStringList texts;
    for (const fixtures::PaintedText& t : painted.texts())
        texts << t.text;
    return texts.join(QLatin1Char(' '));
}

// The first figure of a drawn text ("12,35" of "12,35 m3"), as written.
QString firstFigure(const QString& drawn)
{
    static const QRegularExpression figure(QStringLiteral("-?\\d[\\d\\x{00A0} ]*(?:[,.]\\d+)?"));
    return figure.match(drawn).captured(0).trimmed();
}

// A wizard's "Ďalej", or the "Dokončiť" its last step shows in its place.
bool isStepForward(const QAbstractButton& button)
{
    const QString text = button.text().remove(QLatin1Char('&')).trimmed();
    return text.startsWith(QStringLiteral("Ďalej")) || text.startsWith(QStringLiteral("Next"));
}

QAbstractButton* nextStepButton(QWidget& window)
{
    if (QAbstractButton* forward = forwardButton(window))
        return forward;
    for (QAbstractButton* b : commandButtons(window))
        if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed().startsWith(QStringLiteral("Dokončiť")))
            return b;
    return nullptr;
}

void clickItem(TButtonGroup& group, int index)
{
    const QPoint at = group.itemRect(index).center();
    QTest::mousePress(&group, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&group, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
}

} // namespace

QString Finding::line() const
{
    return QStringLiteral("%1 › %2: „%3“, %4: %5").arg(window, field, typed, road, what);
}

QStringList badFigures()
{
    return {QStringLiteral("2,5x"), QStringLiteral("66,9 m2"), QStringLiteral("-5"), QStringLiteral("1.250"),
            QString(), QStringLiteral("99999999999")};
}

QStringList badTexts(int maxLength)
{
    return {QString(maxLength + 1, QLatin1Char('a')), QStringLiteral("Ωmega ø")};
}

struct Walk::Road {
    RoadKind kind;
    ButtonId button;
    QString view;
    int row = -1;
    QString name() const
    {
        switch (kind) {
        case RoadKind::Button:
            return button.rowDoubleClick ? QStringLiteral("dvojklik na riadok 1 v %1").arg(button.name)
                                         : QStringLiteral("klik na %1").arg(button.name);
        case RoadKind::Choice:
            return QStringLiteral("klik na voľbu %1").arg(button.name);
        case RoadKind::Page:
            return QStringLiteral("klik na položku %1 v %2").arg(row + 1).arg(view);
        case RoadKind::Row:
            return QStringLiteral("klik na riadok %1 v %2").arg(row + 1).arg(view);
        case RoadKind::CloseBox:
            return QStringLiteral("zatváracie tlačidlo okna");
        case RoadKind::Escape:
            return QStringLiteral("Esc");
        }
        return {};
    }
};

struct Walk::Step {
    // Empty: nothing typed, the road alone taken, to tell whether it
    // changes what the program holds by itself.
    QString field;
    QString typed;
    // The typed text is one figure of the field's kind.
    bool good = false;
    std::size_t road = 0;
    // The text the field held as the window opened, typed again.
    bool own = false;
    // That text, for every step of the field.
    QString ownText;
    // A well-formed figure that names no thing the field names (a flat past
    // the last): it must change nothing, or be refused aloud.
    bool namesNothing = false;
};

Walk::Walk(WalkOptions options) : options_(std::move(options)) {}

std::vector<Walk::Step> Walk::stepsFor(QWidget& window, const QStringList& onlyFields)
{
    std::vector<Step> steps;
    for (const Field& f : fieldsOf(window)) {
        if (!onlyFields.isEmpty() && !onlyFields.contains(f.name))
            continue;
        const std::optional<numinput::Limits> limits = numberLimits(f);
        const bool walkedHere = (limits && options_.numbers)
                             || (options_.texts && !options_.localeDependentOnly && f.kind
                                 && f.kind->type == Kind::Type::Text);
        if (walkedHere && fieldsMet_++ % std::max(options_.parts, 1) != options_.part)
            continue;
        QStringList texts;
        QString good;
        QString nothingNamed;
        // An empty text that is no figure of the field (no reading) is
        // typed and must store nothing, whatever the field reads it as.
        const bool emptyIsNoFigure = limits && limits->empty && limits->emptyIsNoFigure;
        if (limits && options_.numbers) {
            if (f.kind)
                if (const QString leeway = unexplainedLeeway(*f.kind); !leeway.isEmpty())
                    findings_.push_back({window.windowTitle(), f.name, QString(), QStringLiteral("druh poľa"),
                                         QStringLiteral("pole „%1“ drží cenu, množstvo, stav či počet, no jeho druh %2 "
                                                        "a nepovie prečo")
                                             .arg(f.kind->name, leeway)});
            texts = badFigures();
            texts << oneDecimalTooMany(*limits);
            texts << edgeFigures(*limits);
            if (!mesgo::namedThing(f.widget).isEmpty() || !mesgo::namedThing(f.typedInto()).isEmpty())
                texts << (nothingNamed = namesNothing(*limits));
            good = goodFigure(*limits);
            // A field that takes an empty text as a figure, or a unit
            // after one, takes those texts too.
            if (limits->empty && !emptyIsNoFigure)
                texts.removeAll(QString());
            if (limits->unit == numinput::Unit::SquareMetres)
                texts.removeAll(QStringLiteral("66,9 m2"));
            if (limits->negative)
                texts.removeAll(QStringLiteral("-5"));
            if (options_.localeDependentOnly)
                texts.removeIf([](const QString& t) {
                    static const QRegularExpression bare(QStringLiteral("^-?\\d+[.,]\\d+$"));
                    return !bare.match(t).hasMatch();
                });
            texts << good;
        } else if (!limits && options_.texts && !options_.localeDependentOnly && f.kind
                   && f.kind->type == Kind::Type::Text) {
            texts = badTexts(f.kind->maxLength);
            // A line that takes no more than the file holds cuts a longer
            // text as it is typed, where the person sees it.
            if (auto* edit = qobject_cast<QLineEdit*>(f.typedInto()); edit && edit->maxLength() <= f.kind->maxLength)
                texts.removeFirst();
            // A mask typed in part (a postcode's "911") is no text it holds.
            if (auto* edit = qobject_cast<QLineEdit*>(f.typedInto()))
                if (const QString part = partOfMask(edit->inputMask()); !part.isEmpty())
                    texts << part;
        } else {
            continue;
        }
        ++fields_;
        // The field's own text typed again first: what a road changes
        // then is the window's own doing, not the typing's.
        QString ownText = shownText(f, {});
        if (QAbstractItemView* view = f.grid()) {
            // The cell that opens for typing (a row whose cell the window
            // refuses to open, a price linked to a constant, passed over).
            QModelIndex cell;
            runClosingWhatOpens([&]() {
                cell = probeOpenableCell(*view, f.column, emptyIsNoFigure ? limits : std::nullopt);
            });
            cellRows_[f.name] = cell.isValid() ? cell.row() : -1;
            ownText = openableCell(*view, f.column, cellRows_[f.name]).data(Qt::EditRole).toString();
        }
        Step own{f.name, ownText, false, 0};
        own.own = true;
        own.ownText = ownText;
        steps.push_back(own);
        for (const QString& t : texts) {
            // The field's own text typed again is the own step's typing
            // (an empty field left empty): nothing typed to judge.
            if (t == ownText)
                continue;
            // Good is what the field's kind reads as one figure, not what
            // the walk meant the text for: "99999999999" is a figure in a
            // field that takes so many digits.
            Step typed{f.name, t, limits ? numinput::read(t, *limits).ok() : t == good && !good.isEmpty(), 0};
            typed.good = typed.good && !(emptyIsNoFigure && t.isEmpty());
            typed.ownText = ownText;
            typed.namesNothing = !nothingNamed.isEmpty() && t == nothingNamed && t != ownText;
            steps.push_back(typed);
        }
    }
    // Each road first taken with nothing typed.
    if (!steps.empty())
        steps.insert(steps.begin(), Step{QString(), QString(), false, 0});
    return steps;
}

void Walk::walk(const FoundWindow& found)
{
    // The steps are read from the window as it shows: a window made anew
    // at each opening has other widgets than the crawl found.
    std::vector<Step> steps;
    bool prepared = false;
    changesByItself_.clear();
    changesByOwnText_.clear();
    cellRows_.clear();
    shownWhenReached_.clear();
    ownBeganWith_.clear();
    ownLeftAsBegun_.clear();
    ownTakenAgain_.clear();
    unreachable_.clear();
    hiddenByPreparing_.clear();
    if (keptForNextOpening_)
        findings_.push_back(keptForNextOpening_->finding);
    keptForNextOpening_.reset();
    // Each window from the example as it opened: a window before may have
    // left the program in another state without changing its data (the
    // start panel of "Nový" turns the data commands off).
    if (options_.backToExample)
        options_.backToExample();

    std::vector<Road> roads;
    // The order the roads are taken in for each text.
    std::vector<std::size_t> order;
    std::size_t next = 0;
    std::size_t road = 0;
    for (int opening = 0; !prepared || next < steps.size(); ++opening) {
        const std::size_t before = next * 1000 + road;
        tookOwnAgain_ = false;
        const bool opened = found.open([&](QWidget& window) {
            checkKept(window);
            if (!prepared) {
                prepared = true;
                steps = stepsFor(window, found.onlyFields);
            }
            if (steps.empty())
                return;
            if (roads.empty()) {
                for (const ButtonId& id : buttonIds(window))
                    roads.push_back({RoadKind::Button, id, {}, -1});
                for (QRadioButton* choice : window.findChildren<QRadioButton*>())
                    if (choice->window() == &window && !choice->objectName().isEmpty())
                        roads.push_back({RoadKind::Choice, {choice->objectName(), 0}, {}, -1});
                for (TButtonGroup* group : window.findChildren<TButtonGroup*>())
                    if (group->window() == &window && !group->objectName().isEmpty())
                        for (int i = 0; i < group->items().size(); ++i)
                            roads.push_back({RoadKind::Page, {}, group->objectName(), i});
                for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
                    if (view->window() != &window || !view->isVisible() || view->objectName().isEmpty()
                        || !view->model() || qobject_cast<QHeaderView*>(view))
                        continue;
                    const int current = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
                    int taken = 0;
                    for (int r = 0; r < view->model()->rowCount(view->rootIndex()) && taken < options_.rowsPerList; ++r)
                        if (r != current) {
                            roads.push_back({RoadKind::Row, {}, view->objectName(), r});
                            ++taken;
                        }
                }
                if (!found.main) {
                    roads.push_back({RoadKind::CloseBox, {}, {}, -1});
                    roads.push_back({RoadKind::Escape, {}, {}, -1});
                }
                order.resize(roads.size());
                std::iota(order.begin(), order.end(), std::size_t(0));
                closesWindow_.assign(roads.size(), false);
            }
            QPointer<QWidget> here = &window;
            const QString fieldAtOpening = next < steps.size() ? steps[next].field : QString();
            bool first = true;
            // Another field gets a window opened anew: what was typed into
            // the last one and left there must not reach the next road.
            while (here && here->isVisible() && next < steps.size() && !changed_
                   && steps[next].field == fieldAtOpening) {
                Step s = steps[next];
                s.road = order[road];
                if (!step(window, found, s, roads, first))
                    break;
                first = false;
                // The field's own text taken again on this road: the step
                // itself comes next.
                if (stepAgain_) {
                    stepAgain_ = false;
                    tookOwnAgain_ = true;
                    continue;
                }
                if (++road == roads.size()) {
                    road = 0;
                    // Each road taken alone has shown which of them close
                    // the window: the others first, so that a window opened
                    // for a text serves every road that leaves it open
                    // before the first that closes it.
                    if (steps[next].field.isEmpty())
                        std::stable_partition(order.begin(), order.end(),
                                              [&](std::size_t r) { return !closesWindow_[r]; });
                    ++next;
                }
            }
        });
        // Also when no road changed it: the window's closing may have, by
        // the answer to its question ("Uložiť zmeny?"), and the next
        // opening must start from the example all the same.
        changed_ = false;
        if (options_.backToExample)
            options_.backToExample();
        if (prepared && steps.empty())
            return;
        // The last road closed the window over a good figure: opened once
        // more to see whether it keeps it.
        if (next >= steps.size() && keptForNextOpening_ && !found.open([&](QWidget& window) { checkKept(window); }))
            checkKept(found);
        if (!opened || (next * 1000 + road == before && !tookOwnAgain_)) {
            notWalked_ << QStringLiteral("%1: okno sa znovu neotvorilo").arg(found.road.join(QStringLiteral(" › ")));
            return;
        }
    }
}

void Walk::checkKept(QWidget& window)
{
    if (!keptForNextOpening_)
        return;
    const Kept kept = *keptForNextOpening_;
    keptForNextOpening_.reset();
    std::vector<Field> fields = fieldsOf(window);
    const Field* f = findField(fields, kept.finding.field);
    if (!f || !f->widget || !sameFigure(shownText(*f, {}), kept.judged))
        findings_.push_back(kept.finding);
}

void Walk::checkKept(const FoundWindow&)
{
    if (keptForNextOpening_)
        findings_.push_back(keptForNextOpening_->finding);
    keptForNextOpening_.reset();
}

bool Walk::takeRoad(QWidget& window, const Road& road, bool* cancel)
{
    switch (road.kind) {
    case RoadKind::Button:
        return giveCommand(window, road.button, cancel);
    case RoadKind::Choice: {
        auto* b = window.findChild<QRadioButton*>(road.button.name);
        if (!b || !b->isVisible() || !b->isEnabled() || b->isChecked())
            return false;
        clickButton(*b);
        return true;
    }
    case RoadKind::Page: {
        auto* group = window.findChild<TButtonGroup*>(road.view);
        if (!group || !group->isVisible() || !group->isEnabled() || group->itemIndex() == road.row)
            return false;
        clickItem(*group, road.row);
        return true;
    }
    case RoadKind::Row: {
        auto* view = window.findChild<QAbstractItemView*>(road.view);
        if (!view || !view->isVisible() || !view->model() || road.row >= view->model()->rowCount(view->rootIndex()))
            return false;
        clickCell(*view, view->model()->index(road.row, 0, view->rootIndex()));
        letEventsRun();
        return true;
    }
    case RoadKind::CloseBox:
        window.close();
        letEventsRun();
        return true;
    case RoadKind::Escape:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
        letEventsRun();
        return true;
    }
    return false;
}

bool Walk::step(QWidget& window, const FoundWindow& found, const Step& asListed, const std::vector<Road>& roads,
                bool firstInOpening)
{
    Step s = asListed;
    if (s.field.isEmpty()) {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answerBy([](const mesgo::ShownDialog& d) {
            return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
        });
        filedialogs::Scripted files;
        const HeldState before = options_.state();
        bool taken = false;
        QPointer<QWidget> here = &window;
        runClosingWhatOpens([&]() { taken = takeRoad(window, roads[s.road], nullptr); });
        closesWindow_[s.road] = !here || !here->isVisible();
        const HeldState after = options_.state();
        if (taken && !(after == before)) {
            changesByItself_[s.road] = after;
            changed_ = true;
            notWalked_ << QStringLiteral("%1: %2 mení údaje aj bez písania, zmeny po nej sa porovnávajú s tým")
                              .arg(found.road.join(QStringLiteral(" › ")), roads[s.road].name());
        }
        return true;
    }
    std::vector<Field> fields = fieldsOf(window);
    Field* field = findField(fields, s.field);
    const Road& road = roads[s.road];
    const QString where = found.road.join(QStringLiteral(" › "));
    if ((!field || !field->widget) && !unreachable_.count(s.field)) {
        bool reached = false;
        runClosingWhatOpens([&]() { reached = reachMissingField(window, s.field); });
        if (reached) {
            fields = fieldsOf(window);
            field = findField(fields, s.field);
        }
    }
    if (!field || !field->widget) {
        // Sought once in the window: not again at each of its steps.
        if (unreachable_.insert(s.field).second)
            notWalked_ << QStringLiteral("%1 › %2: pole sa nenašlo").arg(where, s.field);
        return true;
    }
    // A field out of reach in a window just opened stays out of reach:
    // not sought again at each of its steps.
    if (unreachable_.count(s.field))
        return true;
    QPointer<QWidget> fieldWidgetAtStart = field->widget;
    // The commands greyed as the window opened: what the reaching, the
    // typing or a road lights among them may store what was typed.
    const std::vector<QPointer<QAbstractButton>> greyed = greyedSinceOpening(window, firstInOpening);
    QPointer<QWidget> here0 = &window;
    runClosingWhatOpens([&]() {
        // A field the preparing hides (the bank's login, which the login
        // done at each opening hides) is typed into as the road that showed
        // it left the window, not logged in again and out at each step.
        auto shown = [&]() {
            return fieldWidgetAtStart && fieldWidgetAtStart->isVisible() && fieldWidgetAtStart->isEnabled();
        };
        const bool shownBefore = shown();
        if (!shownBefore || !hiddenByPreparing_.count(s.field)) {
            prepareWindow(window);
            if (shownBefore && !shown())
                hiddenByPreparing_.insert(s.field);
        }
        if (fieldWidgetAtStart)
            reach(window, fieldWidgetAtStart);
        // Only for a figure: a text field's kind is what the data file
        // holds, and the print dialog's column title, which only a
        // print-out takes, would be judged by it once "Tlačiť" is on.
        // Only as the window opened: a window reused for the next text
        // shows what the walk's typing greyed, which a window opened anew
        // for that text does not, and what is chosen for it would make
        // the window unlike one just opened.
        if (fieldWidgetAtStart && here0 && numberLimits(*field) && firstInOpening)
            chooseEmptyChoices(window);
    });
    if (!fieldWidgetAtStart || !field->widget->isVisible() || !field->widget->isEnabled()) {
        // Out of reach in a window a road before left elsewhere (a
        // wizard's next step, which has no way back to the field): taken
        // again in the window opened anew.
        if (!firstInOpening)
            return false;
        {
            unreachable_.insert(s.field);
            notWalked_ << QStringLiteral("%1 › %2: pole nie je prístupné: %3")
                              .arg(where, s.field, whyOutOfReach(window, fieldWidgetAtStart));
        }
        return true;
    }
    // A window reused from the step before is judged as one just opened
    // only while it shows what it showed then: a road that left it on
    // another record, page or wizard step, or a command that took what
    // was typed (its fields now hold it as their own, and typing it again
    // is no typing), gets the step a window opened anew.
    if (firstInOpening) {
        asOpened_ = windowShows(window, s.field, field->widget);
        if (!field->grid() && !shownWhenReached_.count(s.field))
            shownWhenReached_[s.field] = shownText(*field, {});
    } else {
        QString nowInField = shownText(*field, {});
        if (QAbstractItemView* view = field->grid())
            nowInField = openableCell(*view, field->column, cellRows_[s.field]).data(Qt::EditRole).toString();
        if ((nowInField != s.ownText && !mesgo::holdsTypedWork(&window)) || windowShows(window, s.field, field->widget) != asOpened_)
            return false;
    }

    // A road that stores what the window holds through a command of the
    // field's part (see PartFollowing) stores, besides what was typed, what
    // the window kept from earlier openings (the new owner's pages keep
    // their texts and the rooms added): what it stores with a text typed is
    // compared with what it stored with the field's own text only when the
    // window began both the same, and the own text's road, taken from that
    // beginning, left it so. Else the own text's road is taken again first,
    // from the beginning this step has.
    std::optional<QString> beganWith;
    const auto ownKey = std::make_pair(s.field, s.road);
    if (road.kind == RoadKind::Button && !road.button.rowDoubleClick && !road.button.action && !field->grid()
        && numberLimits(*field) && partOfCommand(window, findButton(window, road.button), field->widget)) {
        beganWith = windowShows(window, s.field, field->widget) + QStringLiteral("\n%1").arg(entriesShown(window));
        const auto own = ownBeganWith_.find(ownKey);
        const QString at = QStringLiteral("%1\n%2\n%3").arg(s.field, s.typed).arg(s.road);
        if (!s.own && (own == ownBeganWith_.end() || own->second != *beganWith || !ownLeftAsBegun_[ownKey])
            && ownTakenAgain_[at]++ < 3) {
            s.own = true;
            s.typed = s.ownText;
            stepAgain_ = true;
        }
    }

    mesgo::ScriptedDialogs dialogs;
    // A person who reads each question presses Enter.
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    filedialogs::Scripted files;
    const HeldState before = options_.state();

    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 200);
    // A command greyed until the window's other fields are filled is taken
    // as a person takes it: those fields filled first with good figures.
    // Only one the person sees: nobody fills a window in for a command of
    // another page, and what was filled in for nothing would leave the
    // window unlike one just opened for the next text.
    if (road.kind == RoadKind::Button && !road.button.rowDoubleClick && !road.button.action)
        if (QAbstractButton* command = findButton(window, road.button);
            command && command->isVisible() && !command->isEnabled())
            runClosingWhatOpens([&]() { fillOtherEmptyFields(window, s.field); });
    // The field's own text is the one it shows once reached: a later step
    // that fills an empty field in (the new file's street) gives it the
    // program's text, which the other texts' roads are compared with.
    QString typedText = s.typed;
    if (s.own && !field->grid() && shownWhenReached_.count(s.field))
        typedText = shownWhenReached_[s.field];
    QModelIndex cell;
    bool typed = true;
    runClosingWhatOpens([&]() {
        if (QAbstractItemView* view = field->grid()) {
            cell = openableCell(*view, field->column, cellRows_[s.field]);
            if (!cell.isValid()) {
                typed = false;
                return;
            }
            QLineEdit* editor = openCellForTyping(*view, cell);
            if (!editor) {
                typed = false;
                return;
            }
            editor->selectAll();
            if (isPasted(typedText))
                fixtures::pasteText(editor, typedText);
            else if (typedText.isEmpty())
                // Nothing typed over the selected text would leave it: the
                // cell is emptied as a person empties it.
                QTest::keyClick(editor, Qt::Key_Delete);
            else
                fixtures::typeText(editor, typedText);
        } else if (isPasted(typedText)) {
            QTest::mouseClick(field->typedInto(), Qt::LeftButton);
            QTest::keyClick(field->typedInto(), Qt::Key_A, Qt::ControlModifier);
            fixtures::pasteText(field->typedInto(), typedText);
        } else if (typedText.isEmpty()) {
            fixtures::clickEmptyAndType(field->typedInto(), typedText);
        } else {
            fixtures::clickAndTypeOver(field->typedInto(), typedText);
        }
    });
    if (!typed) {
        const QString note = QStringLiteral("%1 › %2: bunka sa nedá otvoriť").arg(where, s.field);
        if (!notWalked_.contains(note))
            notWalked_ << note;
        return true;
    }
    QPointer<QWidget> here = &window;
    QPointer<QWidget> fieldWidget = field->widget;
    // What the person sees in the field once typed: a field that refuses
    // part of a text as it is typed (a longer text cut, a character the
    // file cannot hold) shows what it kept.
    const QString shownTyped = shownText(*field, cell);
    // A mask typed in part holds no text of the field, whatever it shows.
    auto* masked = qobject_cast<QLineEdit*>(field->typedInto());
    const bool partOfMaskTyped = masked && !masked->inputMask().isEmpty() && mesgo::partlyTyped(masked);
    const std::optional<numinput::Limits> limits = numberLimits(*field);
    const std::optional<Kind> kind = field->kind;
    const bool chooses = mesgo::choosesWhatIsShown(field->widget) || mesgo::choosesWhatIsShown(field->typedInto());
    int pageBefore = -1;
    if (road.kind == RoadKind::Page)
        if (auto* group = window.findChild<TButtonGroup*>(road.view))
            pageBefore = group->itemIndex();
    auto* line = qobject_cast<QLineEdit*>(field->typedInto());
    const bool password = line && line->echoMode() != QLineEdit::Normal;
    bool cancel = false;
    bool taken = false;
    QPersistentModelIndex wasCell = cell;
    // The road is a wizard's step forward: it stores nothing by itself.
    QAbstractButton* const stepForward = nextStepButton(window);
    const bool stepsOn = road.kind == RoadKind::Button && !road.button.rowDoubleClick && !road.button.action
                      && stepForward && findButton(window, road.button) == stepForward;
    // A command of the part of the window the field sits in (a room's
    // "Pridať" beside its name and area) is followed on, as the person
    // fills what it needs, to the window's command that stores. Figures
    // only, as the panels are followed: a text field's roads through its
    // part (the bank's order pages) are judged as the road alone leaves
    // them.
    std::optional<PartFollowing> following;
    if (road.kind == RoadKind::Button && !road.button.rowDoubleClick && !road.button.action && !stepsOn
        && !field->grid() && numberLimits(*field))
        following.emplace(window, findButton(window, road.button), field->widget);
    runClosingWhatOpens([&]() { taken = takeRoad(window, road, &cancel); });
    if (!taken)
        return true;
    ++roads_;
    // A road that took the typing elsewhere in the window (a panel's OK
    // into its grid: the panel hidden, the window open) and lit the command
    // that stores it is followed by that command: what was typed reaches
    // what the program holds, or is refused on the way.
    QString roadName = road.name();
    // Only a command does that: a row or page chosen hides the field with
    // what it shows, and takes nothing typed anywhere.
    // Figures only, as the panels are reached (reachbycommands.h).
    if (road.kind == RoadKind::Button && !road.button.rowDoubleClick && here && here->isVisible() && !cancel
        && field->widget && !field->widget->isVisible() && numberLimits(*field))
    {
        if (QPointer<QAbstractButton> next = turnedOn(greyed)) {
            roadName += QStringLiteral(", potom klik na %1").arg(buttonName(*next));
            runClosingWhatOpens([&]() { clickButton(*next); });
        } else if (turnedOnUnseen(greyed)) {
            roadName += QStringLiteral(", potom zatváracie tlačidlo okna");
            runClosingWhatOpens([&]() { takeRoad(window, Road{RoadKind::CloseBox, {}, {}, -1}, nullptr); });
        }
    }
    if (following && here && here->isVisible() && !cancel && field->widget && field->widget->isVisible())
        runClosingWhatOpens([&]() { roadName += following->follow([&]() { return options_.state() == before; }); });
    // A wizard's step left by its "Ďalej" is followed on, step by step, to
    // the "Dokončiť" that stores what every step holds, as the person who
    // typed it goes on: what was typed is compared with what the program
    // holds then. A step that kept the field shown keeps the person there.
    if (stepsOn && !cancel) {
        for (int i = 0; i < 8 && here && here->isVisible() && fieldWidget && !fieldWidget->isVisible()
                        && options_.state() == before;
             ++i) {
            QPointer<QAbstractButton> next = nextStepButton(*here);
            if (next && !next->isEnabled() && isStepForward(*next))
                next = litForwardButton(*here, fieldWidget);
            if (!next || !next->isEnabled())
                break;
            const bool finishes = !isStepForward(*next);
            roadName += QStringLiteral(", potom klik na %1").arg(next->text().remove(QLatin1Char('&')));
            runClosingWhatOpens([&]() { clickButton(*next); });
            if (finishes)
                break;
        }
    }
    const HeldState after = options_.state();
    const bool changed = !(after == before);
    const bool open = here && here->isVisible();
    bool named = false;
    bool namedField = false;
    bool asked = false;
    const QString fieldName = kind ? kind->name : QString();
    for (const mesgo::ShownDialog& d : dialogs.shown()) {
        const bool byName = !fieldName.isEmpty() && d.text.contains(fieldName);
        namedField = namedField || byName;
        named = named || byName || d.text.contains(QStringLiteral("„%1“").arg(s.typed));
        asked = asked || d.enter.has_value();
    }
    QStringList messages;
    for (const mesgo::ShownDialog& d : dialogs.shown())
        messages << d.text.left(120);
    const QString told = messages.isEmpty() ? QStringLiteral("bez správy")
                                            : QStringLiteral("správy: ") + messages.join(QStringLiteral(" | "));
    auto find = [&](const QString& what) {
        findings_.push_back({where, s.field, s.typed, roadName, what + QStringLiteral(" (") + told + QLatin1Char(')')});
    };
    // A password typed is shown to nobody and written nowhere (a message,
    // a log, the settings), whatever the road did with it.
    if (password && !s.own && !s.typed.isEmpty()) {
        if (std::any_of(dialogs.shown().begin(), dialogs.shown().end(),
                        [&](const mesgo::ShownDialog& d) { return d.text.contains(s.typed); }))
            find(QStringLiteral("napísané heslo ukázané v správe"));
        if (changed && writtenMoreOften(before, after, s.typed))
            find(QStringLiteral("napísané heslo zapísané do %1").arg(whatDiffers(before, after)));
    }
    if (s.own) {
        if (beganWith) {
            ownBeganWith_[ownKey] = *beganWith;
            // A window the road closed begins the next opening as the
            // program shows it again: taken as left as begun.
            ownLeftAsBegun_[ownKey] =
                !open || windowShows(*here, s.field, fieldWidget) + QStringLiteral("\n%1").arg(entriesShown(*here))
                             == *beganWith;
        }
        if (changed)
            changesByOwnText_[ownKey] = after;
        else
            changesByOwnText_.erase(ownKey);
        if (changed)
            changed_ = true;
        return true;
    }
    // What the road leaves the program holding with the field's own text,
    // or with nothing typed: the window's own doing.
    const bool asWithOwnText = changesByOwnText_.count(ownKey) && after == changesByOwnText_[ownKey];
    const bool asByItself = changesByItself_.count(s.road) && after == changesByItself_[s.road];

    // A text refused aloud: the field shows another text than typed and a
    // message named the field. The person saw what the field shows, so
    // the road is judged by that text.
    QString judged = s.typed;
    bool good = s.good;
    if (shownTyped != s.typed && (namedField || refusedWhileTyped(field->typedInto(), s.typed))) {
        judged = shownTyped;
        if (limits)
            good = numinput::read(figureInMask(judged, masked), *limits).ok() && !partOfMaskTyped;
        else if (kind && kind->type == Kind::Type::Text)
            good = judged.size() <= kind->maxLength && cp1250::missing(judged).isEmpty() && !partOfMaskTyped;
        else
            good = false;
    }
    // The field's own text is the one its own step typed: what it showed
    // once reached (a field a later step fills in holds the program's text
    // there, not the empty one it held as the window opened).
    const QString ownTyped =
        !field->grid() && shownWhenReached_.count(s.field) ? shownWhenReached_[s.field] : s.ownText;
    const bool judgedIsOwn = judged != s.typed && judged == ownTyped;

    // A cancel that asks first ("… ešte nebol pridaný. Pridať ho pred
    // zatvorením okna?") stores by the person's answer: judged as the
    // command that answer gives, not as a cancel.
    const bool cancelStoresNothing = cancel && !asked;
    if (s.namesNothing && changed && !named && !asked) {
        // The figure names no flat: what was stored went to another, the
        // one chosen before, without a word.
        find(QStringLiteral("číslo nemenuje nič z toho, čo pole menuje (%1), no cesta bez slova zmenila %2")
                 .arg(mesgo::namedThing(fieldWidget) + mesgo::namedThing(field->typedInto()),
                      whatDiffers(before, after)));
    } else if (cancelStoresNothing && changed && !asByItself) {
        // A command that reads nothing typed (Storno, Zrušiť, a close let
        // through unsettled) stores nothing typed either.
        find(QStringLiteral("príkaz, ktorý nečíta nič napísané, zmenil %1").arg(whatDiffers(before, after)));
    } else if (chooses) {
        // Declared to hold no data: leaving it typed drops nothing, but
        // what is typed into it must change nothing the program holds.
        if (changed && !asWithOwnText && !asByItself)
            find(QStringLiteral("pole je vyhlásené, že len vyberá, čo okno ukazuje, no napísaný text zmenil %1: "
                                "vyhlásenie je nepravdivé")
                     .arg(whatDiffers(before, after)));
    } else if (judgedIsOwn) {
        // The field took its own text back, aloud: the road holds what it
        // holds with that text.
        if (changed && !asWithOwnText && !asByItself)
            find(QStringLiteral("pole ukazuje svoj pôvodný text, no cesta zmenila %1 inak ako s ním")
                     .arg(whatDiffers(before, after)));
    } else if (changed && changesByOwnText_.count(ownKey)) {
        // The road changes what the program holds with the field's own
        // text too (the window stores all its fields): a text that is no
        // figure must change nothing more, and be refused aloud.
        if (!good && !asWithOwnText)
            find(QStringLiteral("zmenilo %1 inak ako s pôvodným textom poľa, hoci text nie je hodnotou druhu poľa")
                     .arg(whatDiffers(before, after)));
        // A password is held nowhere (checked above): a road that stores
        // the same with another one typed has dropped nothing of it.
        else if (!good && !named && !asked && !password)
            find(QStringLiteral("uložilo to isté ako s pôvodným textom: napísaný text zahodený bez slova"));
    } else if (changed && changesByItself_.count(s.road)) {
        // The road changes what the program holds by itself (a payment
        // recorded with the amount it proposes): what it changes with a
        // text typed that is no figure is compared with that.
        if (!good && asByItself && !named && !asked && !password)
            find(QStringLiteral("uložilo to isté ako bez písania: napísaný text zahodený bez slova"));
        else if (!good && !asByItself)
            find(QStringLiteral("zmenilo %1 inak ako bez písania, hoci text nie je hodnotou druhu poľa")
                     .arg(whatDiffers(before, after)));
        else if (good && asByItself && !asked)
            find(QStringLiteral("uložilo to isté ako bez písania: napísaná hodnota sa neuložila"));
    } else if (changed && !good) {
        find(QStringLiteral("zmenilo %1, hoci text nie je hodnotou druhu poľa").arg(whatDiffers(before, after)));
    } else if (!good && open && fieldWidget && !named && !asked) {
        // A refused text stays where it was typed, or is refused aloud.
        std::vector<Field> now = fieldsOf(*here);
        if (Field* f = findField(now, s.field); f && f->widget && f->widget->isVisible()) {
            const QString shown = shownText(*f, wasCell);
            // Esc in a grid's open cell gives up its typing, as a
            // person expects of it.
            if (shown != s.typed && !(s.typed.isEmpty() && shown.trimmed().isEmpty())
                && road.kind != RoadKind::Button && !(f->grid() && road.kind == RoadKind::Escape))
                find(QStringLiteral("pole ukazuje „%1“ namiesto napísaného, bez slova").arg(shown));
        }
    } else if (good && !changed && !asked && !cancel && !open) {
        // Dropped unless the window keeps it for its next opening (the
        // new owner's pages keep their texts when closed unadded): told at
        // that opening, by what the field shows then.
        if (!field->grid() && !found.main) {
            keptForNextOpening_ = Kept{{where, s.field, s.typed, roadName,
                                        QStringLiteral("okno sa zavrelo, napísané číslo sa neuložilo ani sa nepýtalo, "
                                                       "ani ho okno neukazuje pri ďalšom otvorení (")
                                            + told + QLatin1Char(')')},
                                       judged};
        } else {
            find(QStringLiteral("okno sa zavrelo, napísané číslo sa neuložilo ani sa nepýtalo"));
        }
    } else if (good && !changed && !asked && open && road.kind == RoadKind::Page && pageBefore >= 0) {
        // Another page of a button group chosen (another medium, another
        // month): back on the page it was typed on, the figure is still
        // there, or it was stored or asked about.
        auto* group = here->findChild<TButtonGroup*>(road.view);
        if (group && group->itemIndex() != pageBefore) {
            runClosingWhatOpens([&]() { clickItem(*group, pageBefore); });
            std::vector<Field> now = here ? fieldsOf(*here) : std::vector<Field>{};
            Field* f = findField(now, s.field);
            const bool askedNow = std::any_of(dialogs.shown().begin(), dialogs.shown().end(),
                                              [](const mesgo::ShownDialog& d) { return d.enter.has_value(); });
            if (f && f->widget && f->widget->isVisible() && !askedNow && options_.state() == before) {
                // A text refused aloud is back as the field showed it
                // after the refusal, which is what the person left there.
                const QString shown = shownText(*f, wasCell);
                if (!sameFigure(shown, judged))
                    find(QStringLiteral("po návrate pole ukazuje „%1“: napísané číslo zahodené bez otázky").arg(shown));
            }
        }
    }
    // What the field shows once the road is taken and the window stays.
    std::optional<QString> shownAfter;
    // A cell closed shows its held text as the grid draws it: compared
    // with the text it held as typing began, as held.
    bool showsOwnText = false;
    if (open && fieldWidget && !(field->grid() && road.kind == RoadKind::Escape)) {
        std::vector<Field> now = fieldsOf(*here);
        if (Field* f = findField(now, s.field); f && f->widget && f->widget->isVisible()) {
            shownAfter = shownText(*f, wasCell);
            showsOwnText = *shownAfter == s.ownText;
            if (QAbstractItemView* view = f->grid(); view && !openEditor(*view) && wasCell.isValid())
                showsOwnText = wasCell.data(Qt::EditRole).toString() == s.ownText;
        }
    }
    // A text refused aloud stays where it was typed: the field showing its
    // old text after the message has dropped what was typed, and a command
    // after it takes the old figure (a grid's cell closed with its text).
    // A question the person answered (show another record without
    // storing) decides what the field shows then.
    if (!good && namedField && !asked && shownAfter && judged != s.ownText && *shownAfter != judged
        && showsOwnText)
        find(QStringLiteral("po odmietnutí pole ukazuje svoj pôvodný text „%1“: napísané zahodené").arg(*shownAfter));
    // A good figure with more decimals than the field then draws is
    // rounded where the person reads it.
    // A closed cell is judged by what its grid draws, not by the text its
    // model holds: the person reads the drawing.
    std::optional<QString> drawnAfter = shownAfter;
    if (shownAfter && field->grid() && !openEditor(*field->grid()) && wasCell.isValid())
        if (const QString drawn = firstFigure(drawnText(*field->grid(), wasCell)); !drawn.isEmpty())
            drawnAfter = drawn;
    if (good && limits && drawnAfter && !asked && *drawnAfter != judged) {
        const numinput::Reading typedValue = numinput::read(judged, *limits);
        const numinput::Reading shownValue = numinput::readWritten(drawnAfter->trimmed(), *limits);
        const int typedPlaces = int(judged.section(QLatin1Char(','), 1).size());
        const QString shownFraction = drawnAfter->trimmed().section(QRegularExpression(QStringLiteral("[,.]")), 1);
        const int shownPlaces = int(shownFraction.size());
        if (typedValue.ok() && shownValue.ok() && shownPlaces < typedPlaces && *shownValue.value != *typedValue.value
            && std::abs(*shownValue.value - *typedValue.value) < std::pow(10.0, -shownPlaces))
            find(QStringLiteral("pole ukazuje „%1“: napísané číslo zaokrúhlené na %2 desatinné miesta")
                     .arg(*drawnAfter)
                     .arg(shownPlaces));
    }
    // A good figure or text stored: what changed holds it.
    if (changed && good && !cancelStoresNothing && !chooses && !judgedIsOwn && !asByItself && !asWithOwnText)
        checkStored(where, s.field, limits ? figureInMask(judged, masked) : judged, roadName, limits, before, after,
                    find);
    if (changed)
        changed_ = true;
    return true;
}

void Walk::checkStored(const QString& where, const QString& field, const QString& judged, const QString& roadName,
                       const std::optional<numinput::Limits>& limits, const HeldState& before,
                       const HeldState& after, const std::function<void(const QString&)>& find)
{
    if (limits) {
        const numinput::Reading reading = numinput::read(judged, *limits);
        if (!reading.ok())
            return;
        switch (storedFigure(before, after, *reading.value, limits->decimals)) {
        case Stored::Figure:
            ++storedFound_;
            return;
        case Stored::OtherFigure:
            find(QStringLiteral("uložilo číslo zaokrúhlené alebo orezané na celé, nie „%1“").arg(judged));
            return;
        case Stored::NotFound:
            break;
        }
    } else if (const std::optional<bool> found = storedText(before, after, judged); found.value_or(true)) {
        // A text with characters the code page lacks is never the judged
        // one: the field refused them.
        storedFound_ += found.has_value();
        return;
    }
    const QString note = QStringLiteral("%1 › %2: „%3“, %4: uložené sa nedá porovnať s napísaným (v tom, čo sa zmenilo, "
                                        "nie je v tvare, v akom súbor drží čísla a texty)")
                             .arg(where, field, judged.left(40), roadName);
    if (!unverified_.contains(note))
        unverified_ << note;
}

QString walkReport(const Walk& walk)
{
    QStringList lines;
    for (const Finding& f : walk.findings())
        lines << QStringLiteral("NÁLEZ: ") + f.line();
    for (const QString& n : walk.notWalked())
        lines << QStringLiteral("neprejdené: ") + n;
    for (const QString& n : walk.unverified())
        lines << QStringLiteral("neoverené: ") + n;
    lines << QStringLiteral("%1 polí, %2 ciest, %3 nálezov; %4 uložených hodnôt nájdených v tom, čo sa zmenilo, %5 neoverených")
                 .arg(walk.fieldsWalked())
                 .arg(walk.roadsTaken())
                 .arg(walk.findings().size())
                 .arg(walk.storedFound())
                 .arg(walk.unverified().size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace crawler
