#include "mesgo/filetextfield.h"

#include "mesgo/fieldkind.h"

#include "mesgo/mesgo.h"
#include "mesgo/refusedmark.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <utility>

namespace mesgo {

namespace {

// Tells a refusal: the field is marked at once; the message waits until the
// key, paste or drop that was refused has been handled, and while it is up
// the field's focus-out is kept from the field and from whatever watches
// it (a grid's delegate would close its editor). The field's text is one
// it takes, so the mark goes once the message has been read.
class TRefusalTeller : public QObject {
public:
    // `focusHolders`: the widgets that receive the field's focus events
    // (an editable combo box gets them for its line edit). `why` says why
    // the texts refused since the last message were refused.
    TRefusalTeller(QWidget* field, QList<QWidget*> focusHolders, std::function<QString(const QStringList&)> why)
        : QObject(field), field_(field), focusHolders_(std::move(focusHolders)), why_(std::move(why))
    {
        for (QWidget* holder : focusHolders_)
            holder->installEventFilter(this);
    }

    // Every text refused before the message is shown is told in it: keys
    // typed in one go ("Ωmega ø") are refused one by one, and the message
    // names each character that was not taken.
    void refuse(const QString& text)
    {
        mark(true);
        refused_ << text;
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { tell(); });
        }
    }

    // A text the field took: the mark goes.
    void taken() { mark(false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return QObject::eventFilter(watched, event);
        if (telling_)
            return true;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            mark(false);
        return QObject::eventFilter(watched, event);
    }

private:
    void tell()
    {
        pending_ = false;
        const QString why = why_(refused_);
        refused_.clear();
        // A window closed meanwhile took nothing either: no message after it.
        if (!field_->isVisible() || why.isEmpty()) {
            mark(false);
            return;
        }
        // Installed again, so that this filter sees the focus-out before
        // the filters installed after it (a grid's delegate installs its
        // own when it opens the editor).
        for (QWidget* holder : focusHolders_) {
            holder->removeEventFilter(this);
            holder->installEventFilter(this);
        }
        const QPointer<TRefusalTeller> alive(this);
        telling_ = true;
        MyMessage(QStringLiteral("Chyba"), why, kNotice);
        if (!alive)
            return;
        telling_ = false;
        mark(false);
        // The person goes on typing where the message found them. Without
        // a window manager to give the window back its activation, a click
        // in it would not move the focus as the window expects.
        field_->window()->activateWindow();
    }

    void mark(bool refused)
    {
        if (marked_ == refused)
            return;
        marked_ = refused;
        markRefused(field_, refused);
    }

    QWidget* field_;
    QList<QWidget*> focusHolders_;
    std::function<QString(const QStringList&)> why_;
    QStringList refused_;
    bool pending_ = false;
    bool telling_ = false;
    bool marked_ = false;
};

// Refuses every change of a line edit that would leave a text the file
// cannot hold; it keeps the text refused, for the refusal the field
// reports next.
class TFileTextValidator : public QValidator {
public:
    TFileTextValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}

    State validate(QString& input, int& /*pos*/) const override
    {
        if (filetext::refusal(input, maxLength_).isEmpty())
            return Acceptable;
        refused_ = input;
        return Invalid;
    }

    const QString& lastRefused() const { return refused_; }

private:
    int maxLength_;
    mutable QString refused_;
};

// `name` gives the field's name as its messages say it, when they are told.
void holdLine(QLineEdit* line, const QList<QWidget*>& focusHolders, int maxLength, std::function<QString()> name)
{
    // The validator refuses a longer text whole; the field's own limit
    // would cut a paste and take its beginning without a word.
    line->setMaxLength(32767);
    auto* validator = new TFileTextValidator(maxLength, line);
    line->setValidator(validator);
    auto* teller = new TRefusalTeller(line, focusHolders, [maxLength, name = std::move(name)](const QStringList& texts) {
        return filetext::refusalOfAll(texts, maxLength, name());
    });
    QObject::connect(line, &QLineEdit::inputRejected, teller,
                     [teller, validator] { teller->refuse(validator->lastRefused()); });
    QObject::connect(line, &QLineEdit::textEdited, teller, &TRefusalTeller::taken);
}

// A note has no validator: a change that leaves a text the file cannot
// hold is taken back at once, the cursor where the change was. Only the
// person's own changes are taken back (typing, a paste, a drop); a text
// the window sets is the text it loaded.
class TNoteGuard : public QObject {
public:
    TNoteGuard(QAbstractScrollArea* note, QTextDocument* document, std::function<void(int)> placeCursor,
               int maxLineLength)
        : QObject(note), note_(note), document_(document), placeCursor_(std::move(placeCursor)),
          maxLineLength_(maxLineLength), held_(document->toPlainText()),
          teller_(new TRefusalTeller(note, {note}, [note, maxLineLength](const QStringList& texts) {
              return filetext::refusalOfAll(texts, maxLineLength, fieldName(note), true);
          }))
    {
        note->viewport()->installEventFilter(this);
        connect(document, &QTextDocument::contentsChange, this, [this](int position, int, int) {
            if (!restoring_)
                changedAt_ = position;
        });
        connect(document, &QTextDocument::contentsChanged, this, &TNoteGuard::check);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Drop) {
            dropping_ = true;
            QTimer::singleShot(0, this, [this] { dropping_ = false; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        if (restoring_)
            return;
        const QString text = document_->toPlainText();
        if (text == held_)
            return;
        const bool byPerson = note_->hasFocus() || dropping_;
        const QString why = filetext::linesRefusal(text, maxLineLength_);
        if (why.isEmpty() || !byPerson) {
            held_ = text;
            if (byPerson)
                teller_->taken();
            return;
        }
        restoring_ = true;
        QTextCursor all(document_);
        all.select(QTextCursor::Document);
        all.insertText(held_);
        // Undoing would bring back the change just refused.
        document_->clearUndoRedoStacks();
        placeCursor_(std::min(changedAt_, int(held_.size())));
        restoring_ = false;
        teller_->refuse(text);
    }

    QAbstractScrollArea* note_;
    QTextDocument* document_;
    std::function<void(int)> placeCursor_;
    int maxLineLength_;
    QString held_;
    TRefusalTeller* teller_;
    int changedAt_ = 0;
    bool restoring_ = false;
    bool dropping_ = false;
};

template <typename Note>
void holdNote(Note* note, int maxLineLength)
{
    new TNoteGuard(note, note->document(),
                   [note](int position) {
                       QTextCursor cursor = note->textCursor();
                       cursor.setPosition(position);
                       note->setTextCursor(cursor);
                   },
                   maxLineLength);
}

// The grid's cell editors are made anew for every edit: each line edit is
// held as it is polished, before it is shown and takes the key that opened
// it.
class TCellEditorWatch : public QObject {
public:
    TCellEditorWatch(QAbstractItemView* grid, QList<int> columns, int maxLength)
        : QObject(grid), grid_(grid), columns_(std::move(columns)), maxLength_(maxLength)
    {
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto* editor = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child());
            // The editor lies over its cell; it may be wider than the cell
            // for a long text, never starting left of it.
            if (editor && !editor->validator()) {
                const QRect area = editor->geometry();
                const QModelIndex cell = grid_->indexAt(QPoint(area.left() + 2, area.center().y()));
                if (columns_.contains(cell.column())) {
                    const QPointer<QAbstractItemView> grid(grid_);
                    const int column = cell.column();
                    holdLine(editor, {editor}, maxLength_, [grid, column] {
                        const std::optional<FieldKind> kind = grid ? declaredColumnKind(grid, column) : std::nullopt;
                        return kind ? kind->name : QString();
                    });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* grid_;
    QList<int> columns_;
    int maxLength_;
};

} // namespace

namespace {

// A field that holds a file's text says so, with the file's limit, unless
// its window said more of it; it is named as its window named it, until
// the window says a name.
void declareFileText(QWidget* field, int maxLength)
{
    std::optional<FieldKind> said = declaredKind(field);
    if (!said) {
        declareKind(field, textKind(field->objectName(), maxLength));
    } else if (said->type == FieldKind::Type::Text && said->maxLength > maxLength) {
        said->maxLength = maxLength;
        declareKind(field, *said);
    }
}

} // namespace

void holdFileText(QLineEdit* field, int maxLength)
{
    holdLine(field, {field}, maxLength, [field] { return fieldName(field); });
    declareFileText(field, maxLength);
}

void holdFileText(QComboBox* box, int maxLength)
{
    // The box takes the focus for its line edit, and gets its focus-out.
    holdLine(box->lineEdit(), {box->lineEdit(), box}, maxLength, [box] { return fieldName(box); });
    declareFileText(box, maxLength);
}

void holdFileText(QAbstractItemView* grid, const QList<int>& columns, int maxLength)
{
    new TCellEditorWatch(grid, columns, maxLength);
    for (int column : columns)
        if (!declaredColumnKind(grid, column)) {
            const QVariant heading = grid->model() ? grid->model()->headerData(column, Qt::Horizontal) : QVariant();
            declareColumnKind(grid, column, textKind(heading.toString(), maxLength));
        }
}

void holdFileLines(QTextEdit* note, int maxLineLength)
{
    holdNote(note, maxLineLength);
    declareFileText(note, maxLineLength);
}

void holdFileLines(QPlainTextEdit* note, int maxLineLength)
{
    holdNote(note, maxLineLength);
    declareFileText(note, maxLineLength);
}

} // namespace mesgo
