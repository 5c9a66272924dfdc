#pragma once
// Parses one data file, section by section in file order, into a fresh model,
// repairing and logging the values that fail their checks. What the mode
// keeps is decided by the caller (OpenF): the reader itself never touches the
// open model.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class BinaryReader;
class Kurenie;
class Najomnik;
class Platba;
class RepairLog;
class ValueChecker;
class YpxModel;
struct PlatbaLine;

// The counts and version at the head of the file.
struct DataFileHeader {
    QString nazov;
    int32_t pocetNajomnikov = 0;
    int32_t pocetPredpisov = 0;
    int32_t pocetSkupinKonstant = 0;
    int32_t pocetVyuctovani = 0;
    int32_t pocetSpDomu = 0;
    int32_t pocetVoda = 0;
    int32_t pocetCien = 0;
    double verzia = 0.0;
};

// What the read drives in the window: a bar whose maximum is the number of
// records and that steps once per record.
class ReadProgress {
public:
    virtual ~ReadProgress() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void step() = 0;
};

struct DataFileReadResult {
    enum class Status {
        Ok,
        BadVersion,
        Damaged,
    };

    Status status = Status::Damaged;
    // Where and why a damaged file stopped the read.
    QString damage;
    qint64 damagePosition = -1;

    DataFileHeader header;
    // Everything parsed, in a model of its own: the association record, the
    // payment texts, the footer and the lists. Only the opening modes take it.
    std::unique_ptr<YpxModel> model;
    // The association's bank-service login, when the file holds one.
    bool hasLogin = false;
    QString dbMeno;
    QString dbHeslo;
    // The dates a scan found, whole days in file order.
    std::vector<int32_t> foundDates;
};

class DataFileReader {
public:
    // `current` supplies what a section leaves as it was (payment texts the
    // file's version does not store).
    DataFileReader(int32_t mode, double dt, const YpxModel& current, RepairLog& log, const ValueChecker& checker,
                   ReadProgress* progress = nullptr);
    ~DataFileReader();

    DataFileReadResult read(QByteArray bytes);

private:
    bool from(double version) const;
    bool keeps() const;
    void stepProgress();

    void readHeader();
    void readAssociation();
    void readPaymentTexts();
    void readFooter();
    void readOwners();
    void readOwner();
    void readRooms(int32_t count, bool heated, const QString& priezvisko);
    void readCoOwners(int32_t count);
    void readPaymentAccount(Platba& platba, const QString& priezvisko);
    PlatbaLine readPaymentRow(int number, bool thirteenth, const QString& priezvisko);
    void readHeatItems(Kurenie& kurenie, const QString& priezvisko);

    int32_t mode_;
    double dt_;
    const YpxModel& current_;
    RepairLog& log_;
    const ValueChecker& checker_;
    ReadProgress* progress_;

    BinaryReader* r_ = nullptr;
    DataFileReadResult result_;
    YpxModel* m_ = nullptr;
};
