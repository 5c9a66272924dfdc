#pragma once
// A copy of the committed example association (its data file and journal),
// opened in the program as the administrator opens a file, on a day of
// December of its year; the administrator's walks start from it. The steps
// they share are done through the program's own windows.
#include "roadprogram.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class QDate;
class TMainForm;
class YpxModel;

class ExampleYear : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    YpxModel& model() const { return program->model(); }
    TMainForm& main() const { return program->main(); }

    // The owner of that entrance, flat and surname in the program's list.
    int ownerIndex(int vchod, int byt, const QString& priezvisko) const;
    // A click on the owner in the main window's list.
    void select(int index) const;
    // A click on the month (1 to 12) in the month list of the card.
    void month(int m) const;
    // The text of the main window's label.
    QString label(const char* name) const;
    // "Zapísať platbu" for the selected owner: the day, the purpose and the
    // amount typed, "Použiť".
    void pay(const QDate& day, const QString& amount, int purpose = 0) const;
    // "Export celej databázy pre nové obdobie", with the billing when asked,
    // and the new year's file opened.
    void newYear(bool withBilling = true) const;
    // "Parametre spoločenstva": a fee on last year's arrear, due on the
    // 31st, 0,05 % a day of what is unpaid, counting the settlement
    // payments.
    void feeOnLastYearsArrear() const;
    // The print dialog's list entry printed for every owner (and, where the
    // dialog asks for one, the prescription day chosen) into a PDF file.
    void printList(const QString& entry, const QString& day, const QString& pdf) const;

    QTemporaryDir folder;
    QString file;
    std::unique_ptr<road::Program> program;
};
