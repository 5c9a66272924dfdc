#pragma once
// An administrator's first month with a new association, walked through the
// program's own windows: a new data file from the new-file wizard, the
// owners from the owner wizard, the association's settings, the table of
// constants and a prescription for every owner, a payment by hand and
// payments imported from a bank statement, the meter readings of the month,
// the account overview, and the file saved, closed and opened again.
//
// Each step checks what it did where the administrator would see it (the
// main window's lists, card and month view) and in the stored lists, and
// stops the road with a StepFailed that names the step. The example
// association of the README is made by the same steps.
#include "roadscenario.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace road {

class Program;

// What the account overview showed: its table, row by row, cells joined by
// " | ".
struct OverviewSeen {
    QString owner;
    QStringList rows;
    // The sums beside the table: "Label11" (the period), "LNajPredpis",
    // "LNajPrijate", "Label19" (arrear or overpayment) and "LNajRozdiel".
    QMap<QString, QString> sums;
};

class FirstMonth {
public:
    // `folder` receives the data file (saved as `fileName`), the statement
    // file and the program's settings.
    FirstMonth(const Scenario& scenario, const QString& folder,
               const QString& fileName = QStringLiteral("spolocenstvo.ypx"));
    ~FirstMonth();

    // Every step in order; the file is open again in a new program at the end.
    void run();
    // The steps up to the saving, and the rest.
    void untilSaved();
    void closeAndReopen();

    void newFile();
    void addOwners();
    void associationSettings();
    void constants();
    void prescription();
    void ownerChanges();
    void paymentByHand();
    void statementImport();
    void meterReadings();
    void accountOverview();
    void save();
    void close();
    void reopen();

    Program& program() const;
    const Scenario& scenario() const { return s_; }
    QString fileName() const { return fileName_; }
    const OverviewSeen& overview() const { return overview_; }
    // The index in the program's owner list of the scenario's owner.
    int ownerIndex(int owner) const;
    // Selects the scenario's owner in the main window's owner list by a click.
    void selectOwner(int owner) const;

private:
    void ownerPages(QWidget& wizard, const OwnerEntry& owner);

    Scenario s_;
    QString folder_;
    QString fileName_;
    std::unique_ptr<Program> program_;
    OverviewSeen overview_;
};

} // namespace road
