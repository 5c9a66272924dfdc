#include "mesgo/fieldkind.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace mesgo {

namespace {

// The kinds said of one object, kept as its child so that they go with it.
class TDeclaredKinds : public QObject {
public:
    explicit TDeclaredKinds(QObject* owner) : QObject(owner) { setObjectName(objectNameOfKinds()); }
    static QString objectNameOfKinds() { return QStringLiteral("mesgoDeclaredKinds"); }

    std::optional<FieldKind> own;
    std::map<int, FieldKind> columns;
};

const TDeclaredKinds* kindsOf(const QObject* owner)
{
    if (!owner)
        return nullptr;
    for (const QObject* child : owner->children())
        if (auto* found = dynamic_cast<const TDeclaredKinds*>(child))
            return found;
    return nullptr;
}

TDeclaredKinds* kindsFor(QObject* owner)
{
    if (auto* found = const_cast<TDeclaredKinds*>(kindsOf(owner)))
        return found;
    return new TDeclaredKinds(owner);
}

std::optional<FieldKind> columnOf(const QObject* owner, int column)
{
    const TDeclaredKinds* kinds = kindsOf(owner);
    if (!kinds)
        return std::nullopt;
    const auto found = kinds->columns.find(column);
    if (found == kinds->columns.end())
        return std::nullopt;
    return found->second;
}

} // namespace

FieldKind numberKind(const QString& name, const numinput::Limits& limits)
{
    FieldKind kind;
    kind.type = FieldKind::Type::Number;
    kind.name = name;
    kind.limits = limits;
    return kind;
}

FieldKind textKind(const QString& name, int maxLength)
{
    FieldKind kind;
    kind.type = FieldKind::Type::Text;
    kind.name = name;
    kind.maxLength = maxLength;
    return kind;
}

FieldKind dateKind(const QString& name)
{
    FieldKind kind;
    kind.type = FieldKind::Type::Date;
    kind.name = name;
    return kind;
}

void declareKind(QWidget* field, const FieldKind& kind)
{
    if (field)
        kindsFor(field)->own = kind;
}

std::optional<FieldKind> declaredKind(const QWidget* field)
{
    if (const TDeclaredKinds* kinds = kindsOf(field); kinds && kinds->own)
        return kinds->own;
    // The line a combo box or a spin box types into is that box.
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        QWidget* box = line->parentWidget();
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            if (const TDeclaredKinds* kinds = kindsOf(box))
                return kinds->own;
    }
    return std::nullopt;
}

QString fieldName(const QWidget* field)
{
    if (!field)
        return {};
    // The line a combo box or a spin box types into is named as that box.
    const QWidget* named = field;
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        QWidget* box = line->parentWidget();
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            named = box;
    }
    if (const std::optional<FieldKind> kind = declaredKind(field);
        kind && !kind->name.isEmpty() && kind->name != field->objectName() && kind->name != named->objectName())
        return kind->name;
    for (const QLabel* label : named->window()->findChildren<QLabel*>())
        if (label->buddy() == named || label->buddy() == field) {
            QString text = label->text();
            text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            text = text.trimmed();
            while (text.endsWith(QLatin1Char(':')))
                text.chop(1);
            return text.trimmed();
        }
    // A form's row labels its field without being its buddy.
    for (const QFormLayout* form : named->window()->findChildren<QFormLayout*>())
        if (auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(named)))) {
            QString text = label->text().remove(QLatin1Char('&')).trimmed();
            while (text.endsWith(QLatin1Char(':')))
                text.chop(1);
            return text.trimmed();
        }
    return {};
}

namespace {
constexpr char kChoosesWhatIsShown[] = "ypxChoosesWhatIsShown";
} // namespace

void declareChoosesWhatIsShown(QWidget* field)
{
    if (field)
        field->setProperty(kChoosesWhatIsShown, true);
}

bool choosesWhatIsShown(const QWidget* field)
{
    if (!field)
        return false;
    if (field->property(kChoosesWhatIsShown).toBool())
        return true;
    // The line a combo box or a spin box types into is that box.
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        QWidget* box = line->parentWidget();
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            return box->property(kChoosesWhatIsShown).toBool();
    }
    return false;
}

void declareText(QWidget* field, const QString& name, int maxLength)
{
    auto* line = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field))
        line = combo->lineEdit();
    if (line)
        line->setMaxLength(maxLength);
    declareKind(field, textKind(name, maxLength));
}

void declareColumnKind(QAbstractItemView* view, int column, const FieldKind& kind)
{
    if (view)
        kindsFor(view)->columns[column] = kind;
}

std::optional<FieldKind> declaredColumnKind(const QAbstractItemView* view, int column)
{
    if (!view)
        return std::nullopt;
    if (std::optional<FieldKind> own = columnOf(view, column))
        return own;
    const QAbstractItemDelegate* delegate = view->itemDelegateForColumn(column);
    if (!delegate)
        delegate = view->itemDelegate();
    return declaredColumnKind(delegate, column);
}

void declareColumnKind(QAbstractItemDelegate* delegate, int column, const FieldKind& kind)
{
    if (delegate)
        kindsFor(delegate)->columns[column] = kind;
}

std::optional<FieldKind> declaredColumnKind(const QAbstractItemDelegate* delegate, int column)
{
    return columnOf(delegate, column);
}

} // namespace mesgo
