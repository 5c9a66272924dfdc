#pragma once
// Owners found by the ID text of a heating-cost file, "000123-007" or
// "000123-7": the key with six digits, "-", and the second part with three
// digits or without leading zeros. The texts of every owner are made once,
// so that each line of a large file finds its owner at once instead of
// formatting the IDs of the whole list again.
#include "common/model/modellists.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <array>

class Najomnik;

// The two texts by which the owner is found: second part padded, and plain.
std::array<QString, 2> ownerIdTexts(const Najomnik& owner);

class TOwnerIdIndex {
public:
    TOwnerIdIndex() = default;
    explicit TOwnerIdIndex(const NajomnikList& owners);

    // The first owner in list order whose text equals `idText`; -1 none.
    int find(const QString& idText) const;
    // The same for the bytes of a file: an ID is written in digits and "-",
    // which every code page writes alike.
    int find(QByteArrayView idText) const;
    // The owners of the list it was made of.
    int ownerCount() const { return count_; }

private:
    QHash<QByteArray, int> owners_;
    int count_ = 0;
};
