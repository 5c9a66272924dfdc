#pragma once
// The water billing page of a flat in the meter register: the flat's
// billing rows of cold and hot water and the year's totals. Heading and
// text rows run across the grid and the cursor passes over them.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class TMarkerRowSkipper;
class TMeterGrid;

class TFrFEMerac5 : public QWidget {
    Q_OBJECT
public:
    // `currency` gives the association's currency text for the amounts.
    explicit TFrFEMerac5(std::function<QString()> currency, QWidget* parent = nullptr);

    // Shows the rows (five cells each, the second one marking heading and
    // text rows); no row is selected afterwards.
    void showRows(const std::vector<std::array<QString, 5>>& rows);
    // The row the cursor was last moved to past a heading or text row.
    int lastForcedRow() const;

    TMeterGrid* TabVyuctovanie = nullptr;

private:
    TMarkerRowSkipper* skipper_ = nullptr;
};
