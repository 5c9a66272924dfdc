#include "mesgo/fieldkind.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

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

namespace {

// The kind as said, without the name its labels give it.
std::optional<FieldKind> saidKind(const QWidget* field)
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

// The widget a person names: the line a combo box or a spin box types into
// is that box.
const QWidget* namedWidget(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        QWidget* box = line->parentWidget();
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            return box;
    }
    return field;
}

// A name said by code that knew no other: the field's object name.
bool saysNoName(const QWidget* field, const QString& name)
{
    return name.isEmpty() || name == field->objectName() || name == namedWidget(field)->objectName();
}

QString labelText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The text of the label that names the field in its window: a label whose
// buddy it is, else its form row's label.
QString labelName(const QWidget* field)
{
    const QWidget* named = namedWidget(field);
    for (const QLabel* label : named->window()->findChildren<QLabel*>())
        if (label->buddy() == named || label->buddy() == field)
            return labelText(label->text());
    // A form's row labels its field without being its buddy.
    for (const QFormLayout* form : named->window()->findChildren<QFormLayout*>())
        if (auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(named))))
            return labelText(label->text());
    return {};
}

} // namespace

std::optional<FieldKind> declaredKind(const QWidget* field)
{
    std::optional<FieldKind> kind = saidKind(field);
    // A text field held for the file before its window labelled it was
    // named by its object name: it is named as its refusals name it, by its
    // label, so that whoever reads the kind looks for the name a person
    // reads in them.
    if (kind && kind->type == FieldKind::Type::Text && saysNoName(field, kind->name))
        if (const QString label = labelName(field); !label.isEmpty())
            kind->name = label;
    return kind;
}

QString fieldName(const QWidget* field)
{
    if (!field)
        return {};
    if (const std::optional<FieldKind> kind = saidKind(field); kind && !saysNoName(field, kind->name))
        return kind->name;
    return labelName(field);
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

namespace {
constexpr char kNamesAThing[] = "ypxNamesAThing";
} // namespace

void declareNamesAThing(QWidget* field, const QString& what)
{
    if (field)
        field->setProperty(kNamesAThing, what);
}

QString namedThing(const QWidget* field)
{
    if (!field)
        return {};
    if (const QVariant what = field->property(kNamesAThing); what.isValid())
        return what.toString();
    // The line a combo box or a spin box types into is that box.
    if (auto* line = qobject_cast<const QLineEdit*>(field)) {
        QWidget* box = line->parentWidget();
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
            return box->property(kNamesAThing).toString();
    }
    return {};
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
