#pragma once
// One page of the association settings dialog: it shows the values it
// owns, writes them back, and reports every change the administrator makes.
#include <QList>
#include <QWidget>

struct TYpxSetupValues;
namespace mesgo { class TTypedField; }

class TSetupPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const TYpxSetupValues& values) = 0;
    virtual void store(TYpxSetupValues& values) const = 0;
    // The fields that read what is typed (numbers, codes) and refuse what
    // they cannot hold: "Použiť" confirms them before anything is stored.
    virtual QList<mesgo::TTypedField*> typedFields() const { return {}; }
    // Work typed on the page and not yet taken into its list (a mask, a
    // billing group, an address not added): "Použiť" takes it first, on a
    // page not shown too, as the page's own button would. False when it was
    // refused (told with a message naming the field, which is focused).
    virtual bool takeTypedWork() { return true; }

Q_SIGNALS:
    void changed();

protected:
    // Every edit, check box, spin box, combo box and radio button below
    // `root` reports its changes as changed().
    void reportChangesOf(QWidget* root);
};
