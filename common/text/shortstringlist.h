#pragma once
// The program's plain list of short strings (texts of at most 255
// characters, the size a code page 1250 short string holds): the trace
// buffer, the association's payment-symbol masks.
#include <QString>
#include <vector>

class TShortStringList {
public:
    static constexpr int kMaxLength = 255;

    // Appends a copy, cut to kMaxLength characters.
    void Add(const QString& text);
    // Removes the string at index; the later ones move up by one. An index
    // outside 0..pocet()-1 changes nothing.
    void Delete(int index);
    void Clear();

    int pocet() const { return int(polozky_.size()); }
    const QString& operator[](int index) const { return polozky_[std::size_t(index)]; }
    const std::vector<QString>& polozky() const { return polozky_; }

private:
    std::vector<QString> polozky_;
};
