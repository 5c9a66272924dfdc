#pragma once
// Writes a model as a data file of any accepted version, field by field in
// the layout the reader expects, so tests make their own fixtures. Values
// are written as they stand, also those the reader repairs.
#include <QByteArray>
#include <QString>
#include <cstdint>

class BinaryWriter;
class Kurenie;
class Najomnik;
class Platba;
class TFolo;
class YpxModel;

struct FixtureOptions {
    double version = 2.08;
    QString dbMeno;
    QString dbHeslo;
};

class DataFileFixtureWriter {
public:
    DataFileFixtureWriter(BinaryWriter& out, double version);

    // The whole file, sections in file order.
    void write(const YpxModel& model, const FixtureOptions& options);

    void header(const YpxModel& model);
    void association(const YpxModel& model, const FixtureOptions& options);
    void footer(const TFolo& pata);
    void owner(const Najomnik& n, const Platba& platba, const Kurenie& kurenie);

private:
    bool from(double version) const { return version_ >= version; }

    BinaryWriter& w_;
    double version_;
};

// The model written as a file of the options' version.
QByteArray writeDataFile(const YpxModel& model, const FixtureOptions& options = {});
