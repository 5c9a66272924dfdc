#include "ypx/billing/heatcostfile.h"

#include "common/io/wholefile.h"
#include "common/text/cp1250.h"
#include "common/text/numfmt.h"
#include "ypx/calc/listmaintenance.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace heatcost {

namespace {

// The file's lines as text, a carriage return before a line end dropped;
// false when the file cannot be read or is too large.
bool readLines(const QString& fileName, QStringList& lines)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    QByteArray bytes;
    if (!readWholeFile(file, bytes))
        return false;
    QList<QByteArray> raw = bytes.split('\n');
    // The line end of the last line leaves an empty piece behind it.
    if (!raw.isEmpty() && raw.back().isEmpty())
        raw.removeLast();
    for (QByteArray& line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(cp1250::toUnicode(line));
    }
    return true;
}

QStringList fieldsOf(const QString& line)
{
    QStringList fields = line.split(QLatin1Char(';'));
    for (QString& field : fields)
        field.truncate(kMaxFieldLength);
    return fields;
}

} // namespace

QString cannotOpenText(const QString& fileName)
{
    return QStringLiteral("Súbor sa nepodarilo otvoriť: ") + QFileInfo(fileName).fileName();
}

Columns readColumns(const QString& fileName)
{
    Columns out;
    QStringList lines;
    if (!readLines(fileName, lines))
        return out;
    out.opened = true;
    if (!lines.isEmpty()) {
        out.names = fieldsOf(lines.front());
        while (out.names.size() > kMaxColumns)
            out.names.removeLast();
    }
    return out;
}

Import importAmounts(const QString& fileName, int columns, int idColumn, int amountColumn, const NajomnikList& owners,
                     const QLocale& locale)
{
    Import out;
    QStringList lines;
    if (!readLines(fileName, lines)) {
        out.status = cannotOpenText(fileName);
        return out;
    }
    out.opened = true;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = fieldsOf(line);
        // A line of another width is reported and skipped: its fields
        // cannot be told apart, and taking them would move the amount
        // of one flat into another's row.
        if (fields.size() != columns || idColumn < 1 || amountColumn < 1 || idColumn > columns
            || amountColumn > columns) {
            out.badLines.push_back(n + 1);
            continue;
        }
        const int owner = getNajIndexByID(fields[idColumn - 1], &owners);
        if (owner < 0) {
            if (n > 0)
                ++out.unplaced;
            continue;
        }
        out.amounts.push_back({owner, numfmt::parse(fields[amountColumn - 1], locale).value_or(0.0)});
    }
    QStringList status;
    if (!out.badLines.empty()) {
        QStringList numbers;
        for (int line : out.badLines)
            numbers << QString::number(line);
        status << QStringLiteral("Riadky s iným počtom stĺpcov ako prvý riadok neboli vložené: ")
                      + numbers.join(QStringLiteral(", "));
    }
    if (out.unplaced > 0)
        status << QStringLiteral("Niektoré záznamy sa nepodarilo zaradiť. Ich počet je: ")
                      + QString::number(out.unplaced);
    out.status = status.isEmpty() ? QStringLiteral("Import dokončený.") : status.join(QLatin1Char('\n'));
    return out;
}

} // namespace heatcost
