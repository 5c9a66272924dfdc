#include "mesgo/typedwork.h"

#include "mesgo/fieldkind.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
// outside the reader: only whether its text changed is followed, no figure read
#include <QDoubleSpinBox>
// outside the reader: only whether its text changed is followed, no figure read
#include <QSpinBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>

#include <map>

namespace mesgo {

namespace {

QPointer<QWidget>& inputWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// One count for the person's inputs and the questions asked, so that either
// is known to have come after the other.
qint64& ticks()
{
    static qint64 count = 0;
    return count;
}

qint64& lastQuestion()
{
    static qint64 tick = -1;
    return tick;
}

constexpr char kInputTick[] = "mesgoInputTick";

// The grid whose cell `line` edits, if it is a cell's editor.
QAbstractItemView* gridOf(const QWidget* line)
{
    for (QWidget* up = line->parentWidget(); up; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up))
            return view->viewport()->isAncestorOf(line) ? view : nullptr;
    return nullptr;
}

QString cellText(const QModelIndex& cell)
{
    return cell.data(Qt::DisplayRole).toString();
}

// The cells of one grid typed into since its window's typing was taken,
// each with what it showed before.
class TTypedCells : public QObject {
public:
    explicit TTypedCells(QAbstractItemView* view) : QObject(view)
    {
        setObjectName(QStringLiteral("mesgoTypedCells"));
    }

    static TTypedCells* of(const QAbstractItemView* view) { return view->findChild<TTypedCells*>(
                                                                QStringLiteral("mesgoTypedCells"),
                                                                Qt::FindDirectChildrenOnly); }

    void typedInto(const QModelIndex& cell)
    {
        if (cell.isValid() && !before_.count(QPersistentModelIndex(cell)))
            before_.emplace(QPersistentModelIndex(cell), cellText(cell));
    }

    bool holdsTyped() const
    {
        for (const auto& [cell, before] : before_)
            if (cell.isValid() && cellText(cell) != before)
                return true;
        return false;
    }

    void taken() { before_.clear(); }

private:
    std::map<QPersistentModelIndex, QString> before_;
};

// What one line held before a person typed into it, and whether they did.
class TTypedLine : public QObject {
public:
    explicit TTypedLine(QLineEdit* line) : QObject(line), line_(line), held_(line->text())
    {
        setObjectName(QStringLiteral("mesgoTypedLine"));
        connect(line, &QLineEdit::textEdited, this, [this] {
            // textChanged follows at once, for the same change.
            editing_ = true;
            typed();
        });
        connect(line, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (editing_) {
                editing_ = false;
                return;
            }
            if (!typed_)
                held_ = text;
        });
    }

    static TTypedLine* of(const QLineEdit* line)
    {
        return line->findChild<TTypedLine*>(QStringLiteral("mesgoTypedLine"), Qt::FindDirectChildrenOnly);
    }

    // A password typed is an answer to the window asking for it, never
    // the association's data.
    bool holdsTyped() const
    {
        return typed_ && line_->text() != held_ && !line_->isReadOnly() && line_->echoMode() == QLineEdit::Normal;
    }

    void taken()
    {
        typed_ = false;
        held_ = line_->text();
    }

private:
    void typed()
    {
        if (typed_)
            return;
        typed_ = true;
        if (QAbstractItemView* view = gridOf(line_)) {
            TTypedCells* cells = TTypedCells::of(view);
            if (!cells)
                cells = new TTypedCells(view);
            cells->typedInto(view->currentIndex());
        }
    }

    QLineEdit* line_;
    QString held_;
    bool typed_ = false;
    bool editing_ = false;
};

// What a spin box showed before the person stepped or typed it. Its line
// says nothing of a step (the box rewrites it with its signals blocked):
// the box's own text is followed instead.
class TTypedSpin : public QObject {
public:
    explicit TTypedSpin(QAbstractSpinBox* box) : QObject(box), box_(box), held_(box->text())
    {
        setObjectName(QStringLiteral("mesgoTypedSpin"));
        const auto changed = [this](const QString& text) {
            if (inputWindow() && inputWindow() == box_->window()
                && (box_->hasFocus() || box_->isAncestorOf(QApplication::focusWidget())))
                typed_ = true;
            else if (!typed_)
                held_ = text;
        };
        // A spin box of the program's own or of Qt: whether its text changed
        // is followed, no figure is read from it.
        // outside the reader: the text compared, not read
        if (auto* whole = qobject_cast<QSpinBox*>(box))
            // outside the reader: the text compared, not read
            connect(whole, &QSpinBox::textChanged, this, changed);
        // outside the reader: the text compared, not read
        else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(box))
            // outside the reader: the text compared, not read
            connect(decimal, &QDoubleSpinBox::textChanged, this, changed);
    }

    static TTypedSpin* of(const QAbstractSpinBox* box)
    {
        return box->findChild<TTypedSpin*>(QStringLiteral("mesgoTypedSpin"), Qt::FindDirectChildrenOnly);
    }

    bool holdsTyped() const { return typed_ && box_->text() != held_ && !box_->isReadOnly(); }

    void taken()
    {
        typed_ = false;
        held_ = box_->text();
    }

private:
    QAbstractSpinBox* box_;
    QString held_;
    bool typed_ = false;
};

bool ownField(const QWidget* field, const QWidget* window)
{
    return field->window() == window && !choosesWhatIsShown(field);
}

} // namespace

QString closeOverTypedWorkQuestion()
{
    return QStringLiteral("Napísané údaje sa ešte neuložili. Zavrieť okno bez ich uloženia?");
}

bool holdsTypedWork(const QWidget* window)
{
    // A widget inside a window holds none of its own: its window does.
    return window && window->isWindow() && holdsTypedWorkIn(window);
}

bool holdsTypedWorkIn(const QWidget* part)
{
    if (!part)
        return false;
    const QWidget* window = part->window();
    for (const QLineEdit* line : part->findChildren<QLineEdit*>())
        if (const TTypedLine* typed = TTypedLine::of(line); typed && ownField(line, window) && typed->holdsTyped())
            return true;
    for (const QAbstractSpinBox* box : part->findChildren<QAbstractSpinBox*>())
        if (const TTypedSpin* typed = TTypedSpin::of(box); typed && ownField(box, window) && typed->holdsTyped())
            return true;
    for (const QAbstractItemView* view : part->findChildren<QAbstractItemView*>())
        if (const TTypedCells* cells = TTypedCells::of(view); cells && ownField(view, window) && cells->holdsTyped())
            return true;
    return false;
}

void followTypedWork(QWidget* widget)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget); box && !TTypedSpin::of(box)) {
        new TTypedSpin(box);
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(widget);
    // A spin box's line is followed as the box.
    if (line && !TTypedLine::of(line) && !qobject_cast<QAbstractSpinBox*>(line->parentWidget()))
        new TTypedLine(line);
}

void personsInputIn(QWidget* window)
{
    inputWindow() = window;
    if (window)
        window->setProperty(kInputTick, ++ticks());
}

void typedWorkTaken(QWidget* window)
{
    if (!window)
        return;
    for (QLineEdit* line : window->findChildren<QLineEdit*>())
        if (TTypedLine* typed = TTypedLine::of(line); typed && line->window() == window)
            typed->taken();
    for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>())
        if (TTypedSpin* typed = TTypedSpin::of(box); typed && box->window() == window)
            typed->taken();
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (TTypedCells* cells = TTypedCells::of(view); cells && view->window() == window)
            cells->taken();
}

namespace {
constexpr char kTypingIsAnAnswer[] = "mesgoTypingIsAnAnswer";
} // namespace

void typingIsAnAnswer(QWidget* window)
{
    if (window)
        window->setProperty(kTypingIsAnAnswer, true);
}

bool typingIsAnAnswerIn(const QWidget* window)
{
    if (!window)
        return false;
    // Qt's own dialogs ask for a name, a file, a colour or a printer: what
    // is typed there is the answer.
    for (const char* asking : {"QMessageBox", "QFileDialog", "QInputDialog", "QProgressDialog", "QColorDialog",
                               "QFontDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QErrorMessage"})
        if (window->inherits(asking))
            return true;
    return window->property(kTypingIsAnAnswer).toBool();
}

QPointer<QWidget>& droppedOnWord()
{
    static QPointer<QWidget> window;
    return window;
}

void questionAsked()
{
    lastQuestion() = ++ticks();
}

void answeredAbout(QWidget* window)
{
    if (window)
        window->setProperty(kInputTick, ++ticks());
}

bool askedSinceInputIn(const QWidget* window)
{
    const QVariant input = window ? window->property(kInputTick) : QVariant();
    return lastQuestion() > (input.isValid() ? input.toLongLong() : -1);
}

} // namespace mesgo
