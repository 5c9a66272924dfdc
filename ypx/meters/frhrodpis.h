#pragma once
// A page of the bulk readings window: one grid row per owner ("Byt",
// "Meno", "Výr. číslo", "Stav merača") for one medium. A serial can be typed
// only where none stands, and a value only where a serial stands. The cold-
// and hot-water pages are twins that differ in the medium and their names.
#include "ypx/meters/bulkreadings.h"

#include <QWidget>
#include <vector>

class TMeterGrid;
class YpxModel;

class TFrHrOdpis : public QWidget {
    Q_OBJECT
public:
    // medium 1 cold water (`FrHrOdpisSV1`, `TabSV`), 2 hot water
    // (`FrHrOdpisTV1`, `TabTV`).
    TFrHrOdpis(int medium, QWidget* parent = nullptr);

    int medium() const { return medium_; }
    // One row per owner: flat number, "surname first name", whether he lives
    // in the flat today; one blank row that takes no input when there is no
    // owner.
    void showOwners(const YpxModel& model);
    // The serials and values of the rows, in owner order.
    void showRows(const std::vector<bulkreadings::Row>& rows);
    std::vector<bulkreadings::Row> rows() const;
    // Whether the cell may be typed into now.
    bool isEditable(int row, int column) const;

    TMeterGrid* tab = nullptr;

private:
    void updateEditable(int row);

    int medium_;
    bool hasOwners_ = false;
};
