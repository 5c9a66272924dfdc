#pragma once
// A set of eleven payment-purpose texts. The association keeps two: the
// purposes payment rows carry, and the payment types the penalty rules count.
#include <QString>
#include <array>

class TPlText {
public:
    static constexpr int kPocet = 11;

    TPlText();

    QString& operator[](int index) { return texty[std::size_t(index)]; }
    const QString& operator[](int index) const { return texty[std::size_t(index)]; }

    std::array<QString, kPocet> texty;
};

// The texts for data files that store none (older than 1.7); slots 2 and 10
// keep what they held.
void setDefPlText(TPlText& texts);
