#pragma once
// An administrator's year end, walked through the program's own windows on
// the association the first month's road made: the journal of December
// (cash entries through the entry dialog, the bank's statement imported),
// the annual billing of every owner through the billing wizard (heating
// costs from a file, the person-months, an extraordinary item), its result
// window and the house overview, the print-outs to PDF, and the new year
// exported and opened.
//
// Each step checks what it did where the administrator sees it and stops
// the road with a StepFailed that names the step.
#include "roadscenario.h"

#include "testsupport/printout/pdftext.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace road {

class FirstMonth;

class YearEnd {
public:
    // `folder` receives the files the year end reads and writes.
    YearEnd(FirstMonth& road, const YearEndScenario& scenario, const QString& folder);

    // The cash journal: its columns, an owner's payment in cash split by
    // his prescription, an expense split over two columns, the balances.
    // With `statement`, the bank's statement of December imported too.
    void journal(bool statement = false);
    void billing();
    // The billing opened again from the billing options for editing, with
    // the main window's first owner selected: the cost typed wrong set
    // right in step 5, and "Dokončiť" with the billing type the wizard
    // offers; its result window walked again.
    void correction();
    // The overpayments of the scenario's owners, as the result window
    // showed them, typed on the banking window's payment page into the
    // offline list and sent from it as one mass payment.
    void refunds();
    // The house overview of the billing day, its sums, and the house
    // summary printed from it.
    void houseOverview();
    // The billing statements of all owners and the account statement of
    // one, printed from the print dialog into PDF files.
    void printouts();
    // The file saved, the new year exported with the billing's balances
    // and opened.
    void newYear();

    // What the result window showed of each owner, from the selected one on.
    struct OwnerResult {
        QString meno;
        QString obdobie;
        QString vysledok;  // "Preplatok" or "Nedoplatok"
        QString suma;
        QString penale;
        QString zaplatene;
    };
    std::vector<OwnerResult> results;
    // The journal window's balances by label name, and each entry's split
    // ("column amount" lines) as the entry dialog showed it.
    QMap<QString, QString> journalSums;
    QStringList incomeSplit;
    QStringList expenseSplit;
    // Each imported turnover as the dialog showed it: "counter amount owner".
    QStringList turnovers;
    // The billing types the edit offered, the chosen one first.
    QStringList editTypes;
    // The wizard's grids as they were left, by what they hold.
    QMap<QString, QString> seen;
    // The house overview: its rows and the sums beside them by label name.
    QStringList overviewRows;
    QMap<QString, QString> overviewSums;
    // The print-outs read back from their PDF files.
    pdftext::Document houseSummary;
    pdftext::Document statements;
    pdftext::Document accountStatement;
    // The offline list as it showed before the send ("symbol account
    // owner amount" of each row, and its total), what the banking window
    // told meanwhile, and the rows left in the list after the send.
    QStringList offlineRows;
    QString offlineTotal;
    QStringList bankingMessages;
    int offlineRowsAfter = -1;
    QString bankingStatus;
    // The new year's file and the parts the export offered ("state text").
    QString newYearFile;
    QStringList exportParts;

private:
    const OwnerEntry& owner(int index) const;
    QString heatFile() const;
    // "Dokončiť" on the wizard's last step: the run ends in the result
    // window of the selected owner, which is walked owner by owner.
    void finish(QWidget& wizard);
    void resultWindow(QWidget& result);
    void journalEntry(QWidget& journal, int button, const JournalEntry& entry, QStringList& split);
    void bankAccount(QWidget& journal);
    QString overpayment(const OwnerEntry& owner) const;
    void statementImport(QWidget& journal);
    pdftext::Document printFromDialog(const QString& printout, bool all, const QString& date, const QString& file);

    FirstMonth& road_;
    YearEndScenario e_;
    QString folder_;
};

} // namespace road
