/*
 * Edits a note whose hint is ordinary text in the editor. setLines puts the hint in for an empty
 * list, and the event filter removes it on focus and restores it when an empty editor is left. As
 * a result lines() returns the hint as a line while the note is untouched, and callers have to
 * allow for that.
 */
#include "ypx/billing/frvyuctpoznamka.h"

#include "ypx/billing/billingsession.h"

#include "mesgo/filetextfield.h"

#include <QEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

TFrVyuctPoznamka::TFrVyuctPoznamka(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVyuctPoznamka1"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Vložená poznámka je spoločná pre všetkých vlastníkov. Text poznámky je možné "
                                            "upraviť pre každého vlastníka samostatne v okne s náhľadom vyúčtovania."),
                             this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    layout->addWidget(label);
    poznamka_ = new QTextEdit(this);
    poznamka_->setObjectName(QStringLiteral("Poznamka"));
    poznamka_->setAcceptRichText(false);
    poznamka_->installEventFilter(this);
    mesgo::holdFileLines(poznamka_);
    layout->addWidget(poznamka_, 1);
    setLines({});
}

void TFrVyuctPoznamka::setLines(const QStringList& lines)
{
    poznamka_->setPlainText(lines.isEmpty() ? notePlaceholder() : lines.join(QLatin1Char('\n')));
}

QStringList TFrVyuctPoznamka::lines() const
{
    const QString text = poznamka_->toPlainText();
    // Splitting an empty text would give one empty line, which setLines would not take for an
    // empty note.
    if (text.isEmpty())
        return {};
    QStringList out = text.split(QLatin1Char('\n'));
    for (QString& line : out)
        line.truncate(255);
    return out;
}

// Entering the note takes the placeholder away; leaving it empty puts it back.
bool TFrVyuctPoznamka::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == poznamka_) {
        if (event->type() == QEvent::FocusIn) {
            QStringList current = lines();
            // Just the first line is compared and removed, so lines that follow the hint are kept.
            if (!current.isEmpty() && current.front() == notePlaceholder()) {
                current.removeFirst();
                poznamka_->setPlainText(current.join(QLatin1Char('\n')));
            }
            // not a derived figure: the note's placeholder
        } else if (event->type() == QEvent::FocusOut && poznamka_->toPlainText().isEmpty()) {
            poznamka_->setPlainText(notePlaceholder());
        }
    }
    // The event is passed on, so the editor still handles its focus itself.
    return QWidget::eventFilter(watched, event);
}
