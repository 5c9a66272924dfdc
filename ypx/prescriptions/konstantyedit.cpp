/*
 * Edits a working copy of the constants table and puts it back into the model. Grid rows come in
 * through takeOver(), which reads values with readValue() and hands back the rows it could not
 * read; the use checks look for a constant's id among the prescriptions, and sameTable() tells
 * whether anything is left to apply. The model's own table changes only in apply().
 */
#include "ypx/prescriptions/konstantyedit.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "ypx/calc/predpisfilter.h"
#include "ypx/prescriptions/prescriptiontotals.h"


namespace konstantyedit {

numinput::Limits valueLimits()
{
    numinput::Limits limits = numinput::anyAmount();
    limits.empty = 0.0;
    return limits;
}

std::optional<double> readValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return numinput::readWritten(text, valueLimits()).value;
}

QString refusedReason(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const numinput::Reading reading = numinput::readWritten(text, valueLimits());
    // Letters give no reason, so takeOver() can list a bad row with an empty reason beside it.
    if (reading.ok() || reading.problem == numinput::Problem::NotANumber)
        return {};
    return numinput::refusal(QStringLiteral("Hodnota"), text, valueLimits(), reading.problem);
}

QString valueText(double value)
{
    return numfmt::floatToStr(value);
}

TakeOverResult takeOver(TKonstanty& table, int group, const std::vector<Row>& rows)
{
    TakeOverResult result;
    if (group < 0 || group >= int(table.skupiny.size()))
        return result;
    // Counted before the loop because AddKonstanta makes the group grow. With 2 constants and 5
    // rows whose row 3 does not read, rows 0 and 1 update, row 2 is added, row 3 is reported and
    // row 4 is not looked at.
    const int count = int(table.skupiny[std::size_t(group)].konstanty.size());
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row& row = rows[std::size_t(r)];
        if (r < count) {
            Konstanta& k = table.skupiny[std::size_t(group)].konstanty[std::size_t(r)];
            if (row.nazov != k.nazov)
                k.nazov = row.nazov.left(255);
            // A cell still showing the constant's own text is not read again: the stored number
            // stays exactly as it was, and a text the reader would refuse causes no bad row.
            if (row.hodnota != valueText(k.hodnota)) {
                if (const std::optional<double> value = readValue(row.hodnota))
                    k.hodnota = *value;
                else {
                    result.badRows.push_back(r);
                    result.badReasons.push_back(refusedReason(row.hodnota));
                }
            }
            // A bad value in an existing row does not stop the loop, and the row's name has been
            // taken already.
            continue;
        }
        // New rows become constants in their order; one that does not read
        // stops them, so the grid's rows stay in step with the constants.
        const std::optional<double> value = readValue(row.hodnota);
        if (!value) {
            result.badRows.push_back(r);
            result.badReasons.push_back(refusedReason(row.hodnota));
            break;
        }
        table.AddKonstanta(group, Konstanta{GetFreeID(&table), row.nazov.left(255), *value});
        ++result.added;
    }
    return result;
}

int constantUse(const TKonstanty& table, int group, int index, const PredpisList& predpisy)
{
    if (group < 0 || group >= int(table.skupiny.size()))
        return -1;
    const auto& konstanty = table.skupiny[std::size_t(group)].konstanty;
    if (index < 0 || index >= int(konstanty.size()))
        return -1;
    return isConstUsed(konstanty[std::size_t(index)].id, &predpisy);
}

int groupUse(const TKonstanty& table, int group, const PredpisList& predpisy)
{
    if (group < 0 || group >= int(table.skupiny.size()))
        return -1;
    // The answer belongs to the first used constant in group order, which need not be the earliest
    // prescription in the list.
    for (const Konstanta& k : table.skupiny[std::size_t(group)].konstanty) {
        const int used = isConstUsed(k.id, &predpisy);
        if (used != -1)
            return used;
    }
    return -1;
}

QString constantUsedMessage(const Predpis& predpis)
{
    return QStringLiteral("Označená konštanta je použitá [predpis pre ID: ")
           + numfmt::formatFloat(QStringLiteral("000000"), predpis.id) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000"), predpis.idPor) + QStringLiteral(" platnosť od: ")
           + tdate::format(predpis.datum, QStringLiteral("dd.MM.yyyy")) + QStringLiteral("]")
           + QStringLiteral(" Konštanta nebola vymazaná !!!");
}

QString groupExistsMessage(const QString& name, bool renaming)
{
    return QStringLiteral("Skupina konštánt s názvom \"") + name
           + (renaming ? QStringLiteral("\" už existuje. Skupina nebola premenovaná")
                       : QStringLiteral("\" už existuje. Nie je možné pridať skupinu s rovnakým názvom."));
}

// The match is exact, case included, and a group being renamed also finds itself under its old
// name.
bool groupNameExists(const TKonstanty& table, const QString& name)
{
    for (const CGroup& g : table.skupiny)
        if (g.nazov == name)
            return true;
    return false;
}

void apply(YpxModel& model, const TKonstanty& table)
{
    *model.konstanty = table;
    // Runs after the table is copied, since the linked items take their amounts from the new
    // values; the sums come last because they build on those amounts.
    AktualizujPrepoj(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    SumaCelk2Vsetci(model);
}

bool sameTable(const TKonstanty& a, const TKonstanty& b)
{
    // Groups are compared position by position, so the same ones in another order count as a
    // change. Equal sizes keep the indexes into `b` in range.
    if (a.skupiny.size() != b.skupiny.size())
        return false;
    for (std::size_t g = 0; g < a.skupiny.size(); ++g) {
        const CGroup& x = a.skupiny[g];
        const CGroup& y = b.skupiny[g];
        if (x.nazov != y.nazov || x.konstanty.size() != y.konstanty.size())
            return false;
        for (std::size_t k = 0; k < x.konstanty.size(); ++k) {
            const Konstanta& u = x.konstanty[k];
            const Konstanta& v = y.konstanty[k];
            if (u.id != v.id || u.nazov != v.nazov || u.hodnota != v.hodnota)
                return false;
        }
    }
    return true;
}

} // namespace konstantyedit
