#include "ypx/owners/optionaldate.h"

#include "common/time/tdatetime.h"
#include "common/ui/menuimages.h"
#include "mesgo/datefield.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>

TOptionalDate::TOptionalDate(const QString& pickerName, const QString&, QWidget* parent) : QWidget(parent)
{
    setObjectName(pickerName + QStringLiteral("Box"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new mesgo::TDateField(this);
    field_->setObjectName(pickerName);
    field_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(field_);
    setFocusProxy(field_);

    connect(field_, &QLineEdit::textEdited, this, [this]() { Q_EMIT edited(); });
    // not a derived figure: tells the page its date was edited
    connect(field_, &mesgo::TDateField::valueChanged, this, [this]() {
        if (!setting_)
            Q_EMIT edited();
    });
    // not a command: the field's Enter passed on as this part's own; the page using it gives that command through its settling
    connect(field_, &QLineEdit::returnPressed, this, &TOptionalDate::returnPressed);
    connect(field_, &QWidget::customContextMenuRequested, this, &TOptionalDate::popupMenu);
}

double TOptionalDate::value() const
{
    const std::optional<double> date = field_->value();
    return date && *date >= 1.0 ? double(tdate::wholeDay(*date)) : -1.0;
}

void TOptionalDate::setValue(double value)
{
    setting_ = true;
    field_->setValue(value == -1.0 || tdate::wholeDay(value) == -1 ? tdate::kNoDate : value);
    setting_ = false;
}

bool TOptionalDate::pickerShown() const
{
    return value() >= 1.0;
}

bool TOptionalDate::confirm()
{
    return field_->confirm();
}

void TOptionalDate::removeDate()
{
    const bool had = !field_->text().trimmed().isEmpty();
    setValue(-1.0);
    if (had)
        Q_EMIT edited();
    Q_EMIT dateRemoved();
}

void TOptionalDate::popupMenu(const QPoint& at)
{
    // The field's own editing commands, and the removal of the date.
    QMenu* menu = field_->createStandardContextMenu();
    menu->addSeparator();
    QAction* remove = menu->addAction(QStringLiteral("Odstrániť dátum"));
    remove->setObjectName(QStringLiteral("Odstrnidtum1"));
    remove->setIcon(QIcon(menuimages::programImages()[menuimages::kDelete]));
    if (menu->exec(field_->mapToGlobal(at)) == remove)
        removeDate();
    delete menu;
}
