#pragma once
// What the meter register's command menu reaches of the bulk readings window
// when that window pops the menu up (command context 3): its three parallel
// lists of reading dates, notes and take-off points, the medium of its
// visible page and the showing of the chosen date. The bulk readings window
// implements it.
class QListWidget;
class QWidget;

class TBulkReadingsLink {
public:
    virtual ~TBulkReadingsLink() = default;

    virtual QWidget* window() = 0;
    // `DatumOdpisu` (dates "dd.MM.yyyy"), `PoznamkaL` (notes), `omList`
    // (take-off points), parallel by index.
    virtual QListWidget* datumOdpisu() = 0;
    virtual QListWidget* poznamkaL() = 0;
    virtual QListWidget* omList() = 0;
    // The medium of the visible page: 0 cold water, 1 hot water.
    virtual int aktVoda() const = 0;
    // Shows the readings of the date selected in `DatumOdpisu`.
    virtual void DatumOdpisuClick() = 0;
};
