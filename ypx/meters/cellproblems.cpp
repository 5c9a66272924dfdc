/*
 * Turns the text of grid cells into dates and numbers and words the reasons when that fails. The
 * readers return the value and append a problem to the caller's list, with the row and column they
 * were given, so one pass can gather the problems of a whole grid. The problems are then written
 * out as lines and joined into a single refusal message.
 */
#include "ypx/meters/cellproblems.h"

#include "common/text/numberinput.h"
#include "ypx/meters/meterdates.h"

namespace cellproblems {

QString notADate(const QString& text)
{
    return QStringLiteral("„%1“ nie je dátum (d.m.rrrr)").arg(text.trimmed());
}

QString notANumber(const QString& text) { return QStringLiteral("„%1“ nie je číslo").arg(text.trimmed()); }

QString missing(const QString& what) { return QStringLiteral("chýba %1").arg(what); }

// An empty result always comes with exactly one new problem, either for a blank cell or for a text
// that is no date.
std::optional<double> requiredDate(const QString& cell, int row, int column, std::vector<CellProblem>& problems)
{
    if (cell.trimmed().isEmpty()) {
        problems.push_back({row, column, missing(QStringLiteral("dátum"))});
        return std::nullopt;
    }
    const auto day = meterdates::parse(cell);
    if (!day)
        problems.push_back({row, column, notADate(cell)});
    return day;
}

std::optional<double> requiredNumber(const QString& cell, const QString& what, const numinput::Limits& limits,
                                     int row, int column, std::vector<CellProblem>& problems)
{
    if (cell.trimmed().isEmpty()) {
        problems.push_back({row, column, missing(what)});
        return std::nullopt;
    }
    const numinput::Reading reading = numinput::readWritten(cell, limits);
    if (reading.ok())
        return reading.value;
    // A text such as "abc" gets the plain "nie je číslo" message; a number that breaks the limits
    // gets a reason worded from those limits.
    const bool letters = reading.problem == numinput::Problem::NotANumber;
    problems.push_back({row, column, letters ? notANumber(cell) : numinput::reason(cell, limits, reading.problem)});
    return std::nullopt;
}

// An empty result means the cell can be read as an amount. A blank cell counts as no number here,
// so callers that allow blanks test for them first.
QString amountProblem(const QString& cell)
{
    const numinput::Reading reading = numinput::readWritten(cell, numinput::anyAmount());
    if (reading.ok())
        return {};
    if (reading.problem == numinput::Problem::NotANumber || reading.problem == numinput::Problem::Empty)
        return notANumber(cell);
    return numinput::reason(cell, numinput::anyAmount(), reading.problem);
}

// A blank cell gives no value and no problem, so an empty result alone does not mean a refusal;
// the problem list tells the two apart.
std::optional<double> amount(const QString& cell, int row, int column, std::vector<CellProblem>& problems)
{
    if (cell.trimmed().isEmpty())
        return std::nullopt;
    const QString reason = amountProblem(cell);
    if (!reason.isEmpty()) {
        problems.push_back({row, column, reason});
        return std::nullopt;
    }
    return numinput::readWritten(cell, numinput::anyAmount()).value;
}

std::optional<double> requiredAmount(const QString& cell, const QString& what, int row, int column,
                                     std::vector<CellProblem>& problems)
{
    if (cell.trimmed().isEmpty()) {
        problems.push_back({row, column, missing(what)});
        return std::nullopt;
    }
    // The blank case is already reported, so an empty result from here has its problem too.
    return amount(cell, row, column, problems);
}

bool isBlankNumber(const QString& cell)
{
    if (cell.trimmed().isEmpty())
        return true;
    const auto value = numinput::readWritten(cell, numinput::anyAmount()).value;
    // A text that gives no value is not blank, so a mistyped cell is not passed over as an empty
    // one.
    return value && *value == 0.0;
}

QString line(const QString& grid, const QString& columnTitle, const CellProblem& problem)
{
    // Rows count from 0 inside and from 1 in the message. The title and the reason go in together,
    // last, so a percent sign typed into the cell is not taken for a place marker.
    return QStringLiteral("%1, riadok %2, %3: %4.").arg(grid).arg(problem.row + 1).arg(columnTitle, problem.reason);
}

QString refusal(const QStringList& lines)
{
    constexpr int kShown = 10;
    QString text = QStringLiteral("Údaje neboli uložené. Opravte vyznačené položky:");
    for (int i = 0; i < lines.size() && i < kShown; ++i)
        text += QStringLiteral("\r\n- ") + lines[i];
    // With 12 lines, 10 are listed and the rest is told as "a ďalšie (2)"; with exactly 10 there
    // is no such line.
    if (lines.size() > kShown)
        text += QStringLiteral("\r\n- a ďalšie (%1)").arg(lines.size() - kShown);
    return text;
}

} // namespace cellproblems
