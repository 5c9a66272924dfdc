#pragma once
// One owner's payment account: the prescribed amount of each month, the
// payments and the thirteenth payments.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct PlatbaLine {
    int32_t mesiac = 0;
    double datum = 0.0;
    double suma = 0.0;
    QString popis;
};

// The prescription that applies to one month and the amount it prescribes.
struct PlatbaMesiac {
    double datum = 0.0;
    double predpis = 0.0;
};

class Platba {
public:
    void setPlatby(std::vector<PlatbaLine> rows);
    void setPlatby13(std::vector<PlatbaLine> rows);

    uint32_t id = 0;
    std::array<PlatbaMesiac, 12> mesiace{};
    std::vector<PlatbaLine> platby;
    std::vector<PlatbaLine> platby13;
    int32_t pocetPlatieb = 0;
    int32_t pocet13 = 0;
};
