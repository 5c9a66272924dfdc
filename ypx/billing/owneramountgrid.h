#pragma once
// The owner grids of the wizard's steps 6 and 7: one row per owner (flat,
// ID, surname) and amount columns drawn with two decimals and the currency;
// some amount columns are only shown.
#include <QTableWidget>
#include <optional>

class YpxModel;
struct TCellNumber;

class TOwnerAmountGrid : public QTableWidget {
    Q_OBJECT
public:
    // `columns` in all, amounts from column 3; `readOnly` is the one amount
    // column that cannot be selected.
    TOwnerAmountGrid(const YpxModel& model, int columns, int readOnly, QWidget* parent = nullptr);

    // The captions over the columns (names left, amounts right), each
    // amount column wide enough for its caption.
    void setCaptions(const QStringList& captions);
    // What an amount column takes when typed into.
    void setNumberColumn(int column, const TCellNumber& number);
    // One row per owner; the amount cells empty.
    void fillOwners();
    QString cell(int row, int column) const;
    // The amount of a cell as its column takes it; nullopt when it holds
    // none (an empty cell the column takes as 0 reads as 0).
    std::optional<double> amount(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // The owner's ID as the grid shows it ("00-000000-000").
    static QString idText(const YpxModel& model, int ownerIndex);

private:
    const YpxModel& model_;
    int readOnly_;
};
