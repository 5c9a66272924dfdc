#pragma once
// The table of constants that prescription items link to: named groups of
// named values.
#include <QString>
#include <cstdint>
#include <vector>

struct Konstanta {
    int32_t id = 0;
    QString nazov;
    double hodnota = 0.0;
};

class CGroup {
public:
    QString nazov;
    std::vector<Konstanta> konstanty;
    int32_t pocet = 0;
};

class TKonstanty {
public:
    // Appends a group with the argument's name and no constants.
    void AddGroup(const CGroup& group);
    void DelGroup(int32_t index);
    void AddKonstanta(int32_t group, const Konstanta& konstanta);
    void DelKonstanta(int32_t group, int32_t index);
    void Clear();

    std::vector<CGroup> skupiny;
    int32_t pocet = 0;
};
