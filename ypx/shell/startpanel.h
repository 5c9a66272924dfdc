#pragma once
// The start panel ("Úvodná obrazovka") that fills the main window while no
// data file is shown: the new-file wizard's link, the five most recent data
// files with their change dates, and the links to the open dialog.
#include "ypx/shell/recentfiles.h"

#include <QWidget>

class QLabel;
class QFrame;
class TLinkLabel;

class TStartPanel : public QWidget {
    Q_OBJECT
public:
    // One row: the full path, shortened for showing, and its change text.
    struct Row {
        QString path;
        QString changeText;
    };

    explicit TStartPanel(QWidget* parent = nullptr);

    // Shows the rows (newest first, at most five); none gives "Zoznam je
    // prázdny" in the first row.
    void showRows(const QList<Row>& rows);
    // While a file is being opened the first row says so and the rows and
    // the wizard's link do nothing (the busy mark, the tag of `FileList1`).
    void setBusy(bool busy);
    bool busy() const;

Q_SIGNALS:
    // The row k (1 for the newest) was clicked.
    void rowClicked(int slot);
    // "Otvoriť súbor z disku." or "Prehľadávať ...".
    void openClicked();

private:
    TLinkLabel* fileName_[recentfiles::kSlots] = {};
    TLinkLabel* fileList_[recentfiles::kSlots] = {};
    QLabel* fileMemo_[recentfiles::kSlots] = {};
    QFrame* line_[recentfiles::kSlots] = {};
    TLinkLabel* wizard_ = nullptr;
};

// The first row's text while the list is empty.
QString emptyRecentListText();
