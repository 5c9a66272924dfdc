#include "mesgo/maskedfield.h"

#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace mesgo {

namespace {

struct MaskPlace {
    bool input = false;
    bool required = false;
};

// The places of the shown text as the mask makes them: literals, and the
// places a character is typed into (required or not).
std::vector<MaskPlace> places(const QString& inputMask)
{
    const QString mask = inputMask.section(QLatin1Char(';'), 0, 0);
    std::vector<MaskPlace> result;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('\\')) {
            ++i;
            result.push_back({});
            continue;
        }
        static const QString kRequired = QStringLiteral("ANX9DHB");
        static const QString kOptional = QStringLiteral("anx0d#hb");
        if (kRequired.contains(c))
            result.push_back({true, true});
        else if (kOptional.contains(c))
            result.push_back({true, false});
        else
            result.push_back({});
    }
    return result;
}

QChar blankOf(const QString& inputMask)
{
    const QString blank = inputMask.section(QLatin1Char(';'), 1, 1);
    return blank.isEmpty() ? QLatin1Char(' ') : blank.at(0);
}

class MaskWatch : public QObject {
public:
    MaskWatch(QLineEdit* edit, const QString& fieldName, const QString& consequence)
        : QObject(edit), edit_(edit), fieldName_(fieldName), consequence_(consequence)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A line edit being destroyed loses its focus as a plain widget
        // (its own destructor has run): it is no line edit any more, and
        // nothing of it may be read or told.
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || edit != edit_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // The press placed the caret where the mouse was; past what
            // was typed the next character goes to the first blank.
            if (!edit_->hasSelectedText() && edit_->cursorPosition() > firstBlank(edit_))
                edit_->setCursorPosition(firstBlank(edit_));
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                tellPartlyTyped();
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                tellPartlyTyped();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void tellPartlyTyped()
    {
        if (partlyTyped(edit_))
            MyMessage(QStringLiteral("Chyba!"), partlyTypedMessage(fieldName_, consequence_), kNotice);
    }

    QPointer<QLineEdit> edit_;
    QString fieldName_;
    QString consequence_;
};

} // namespace

void holdMask(QLineEdit* edit, const QString& fieldName, const QString& consequence)
{
    edit->installEventFilter(new MaskWatch(edit, fieldName, consequence));
    // A field whose window said it holds a figure in its places keeps
    // that; else it is a text of the mask's places, named as its messages
    // name it.
    if (const std::optional<FieldKind> said = declaredKind(edit); !said || said->type == FieldKind::Type::Text) {
        int typedPlaces = 0;
        for (const MaskPlace& place : places(edit->inputMask()))
            typedPlaces += place.input ? 1 : 0;
        declareKind(edit, textKind(fieldName, typedPlaces));
    }
}

int firstBlank(const QLineEdit* edit)
{
    const std::vector<MaskPlace> mask = places(edit->inputMask());
    const QString shown = edit->displayText();
    const QChar blank = blankOf(edit->inputMask());
    for (int i = 0; i < int(mask.size()) && i < shown.size(); ++i)
        if (mask[std::size_t(i)].input && shown.at(i) == blank)
            return i;
    return int(shown.size());
}

bool partlyTyped(const QLineEdit* edit)
{
    const std::vector<MaskPlace> mask = places(edit->inputMask());
    const QString shown = edit->displayText();
    const QChar blank = blankOf(edit->inputMask());
    bool any = false;
    bool missing = false;
    for (int i = 0; i < int(mask.size()) && i < shown.size(); ++i) {
        if (!mask[std::size_t(i)].input)
            continue;
        if (shown.at(i) != blank)
            any = true;
        else if (mask[std::size_t(i)].required)
            missing = true;
    }
    return any && missing;
}

QString partlyTypedMessage(const QString& fieldName, const QString& consequence)
{
    return QStringLiteral("V poli „%1“ nie sú zadané všetky číslice, ktoré pole vyžaduje. %2").arg(fieldName, consequence);
}

} // namespace mesgo
