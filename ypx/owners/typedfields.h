#pragma once
// The fields of a record a window adds with its own button (the new owner of
// the owner wizard or of the change of owner): what they held when the window
// last added it, or when nothing was typed yet, so that closing can tell a
// record typed and not added, and "Nie" can put back what they held.
#include <QString>

#include <vector>

class QWidget;

namespace ownerui {

class TypedFields {
public:
    // Line edits (the program's number and date fields among them) and combo
    // boxes; any other widget is not read.
    explicit TypedFields(std::vector<QWidget*> fields = {});

    // What the fields hold now is nothing typed: the record was just added,
    // or the fields were just emptied or filled by the window itself.
    void settle();
    // A field holds another text (or another choice) than when settled.
    bool typed() const;
    // Puts back what the fields held when settled.
    void restore();

private:
    struct Held {
        QWidget* field;
        QString text;
        int index;
    };
    static Held read(QWidget* field);

    std::vector<QWidget*> fields_;
    std::vector<Held> held_;
};

} // namespace ownerui
