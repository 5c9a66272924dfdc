#pragma once
// Prescriptions of monthly advances and fees, and the annual billing results
// that reuse the same record: named groups of items and note lines.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct TMeracVyuct;

struct PolozkaPredpisu {
    // The linked constant; -1 means the item's own `suma` applies.
    int32_t idKonst = -1;
    uint8_t priznak = 0;
    QString nazov;
    QString text;
    // 0 or more: a fixed quantity; negative values are key codes.
    int32_t kluc = 1;
    // A prescription's amount; a billing's advances paid for the item; the
    // house item table's house costs (-1.0 until entered).
    double suma = 0.0;
    int32_t typ = -1;
    int32_t mj = -1;
    // A billing's unit price (-1.0 none).
    double datum = -1.0;
    // Despite its name: a billing's quantity of the flat (negative values
    // are meter markers); the house item table's house consumption.
    double zaloha = 0.0;
    double naklady = 0.0;
    int32_t fs = 1;

    // A billing's item read by what its fields hold there: the stored names
    // are those of a prescription item, and `zaloha` is no advance in a
    // billing. The data file keeps the fields as they are.
    double advances() const { return suma; }
    double& advances() { return suma; }
    double unitPrice() const { return datum; }
    double& unitPrice() { return datum; }
    double quantity() const { return zaloha; }
    double& quantity() { return zaloha; }
    double cost() const { return naklady; }
    double& cost() { return naklady; }
    // The same record in the billing wizard's house item table and in a house
    // consumption record.
    double houseCost() const { return suma; }
    double& houseCost() { return suma; }
    double houseConsumption() const { return zaloha; }
    double& houseConsumption() { return zaloha; }
};

class Group {
public:
    void AddPolozka(const PolozkaPredpisu& polozka);
    void DelPolozka(int32_t index);

    QString nazov;
    std::vector<PolozkaPredpisu> polozky;
    int32_t pocet = 0;
};

// Two amounts of one month of a billing.
struct PredpisMesiac {
    double a = 0.0;
    double b = 0.0;
};

class TPredpis;

class Predpis {
public:
    Predpis();
    ~Predpis();
    Predpis(const Predpis&);
    Predpis& operator=(const Predpis&);

    // Takes the work object's groups and note lines; with `bezTextu` every
    // item's second text is left empty (billings and house consumption).
    void copyFrom(const TPredpis& work, bool bezTextu = false);
    // The same, taking the groups and note lines over instead of copying
    // them; the work object is left empty.
    void takeFrom(TPredpis& work, bool bezTextu = false);
    void setMeracVyuct(std::vector<TMeracVyuct> rows);

    uint32_t id = 0;
    uint32_t idPor = 0;
    int32_t cislo = 0;
    double datum = -1.0;
    double datum2 = -1.0;
    double obdobieOd = -1.0;
    double obdobieDo = -1.0;
    int32_t pocetMes = 0;
    double celkom = 0.0;
    double naklady = 0.0;
    double zaplatene = 0.0;
    double odpocet = 0.0;
    double zostatokMinuly = 0.0;
    double vyrovnanie = 0.0;
    double zostatok = 0.0;
    std::array<PredpisMesiac, 12> mesiace{};
    std::vector<TMeracVyuct> meracVyuct;
    int32_t meracVyuctPocet = 0;
    double sumaA = 0.0;
    double sumaB = 0.0;
    uint8_t priznak = 0;
    std::vector<Group> skupiny;
    QStringList poznamky;
    int32_t poznamkyPocet = 0;
    int32_t skupinyPocet = 0;
};

// The shared work object in which a prescription is built group by group.
class TPredpis {
public:
    // Appends a group with the argument's name and no items.
    void AddGroup(const Group& group);
    void DelGroup(int32_t index);
    // Appends a whole group, items included (a group read from a file).
    void AddFullGroup(Group&& group);
    void AddPolozka(int32_t group, const PolozkaPredpisu& polozka);
    void DelPolozka(int32_t group, int32_t index);
    void AddPoznamka(const QString& text);
    void ClearPoznamky();
    void Clear();
    // Sorts every group's items by billing group: 1 ascending, 0 descending.
    void ZoradPolozky(int32_t smer);

    std::vector<Group> skupiny;
    QStringList poznamky;
    int32_t poznamkyPocet = 0;
    int32_t skupinyPocet = 0;
};
