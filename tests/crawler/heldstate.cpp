#include "heldstate.h"

#include "printjobs.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/text/cp1250.h"
#include "ravel/datafilewriter.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <vector>

namespace crawler {

HeldState heldState(YpxModel& model, const QStringList& folders, const QByteArray& bank)
{
    HeldState state;
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ravel::writeDataFile(written, model.bundle(), model.ypx);
    state.model = written.data();
    for (int i = 0; i < folders.size(); ++i) {
        const QDir top(folders[i]);
        QDirIterator it(folders[i], QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            QFile f(name);
            state.files[QString::number(i) + QLatin1Char(':') + top.relativeFilePath(name)] =
                f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nečitateľný)");
        }
    }
    // The print jobs beside the files: what a print-out was handed is
    // written as surely as a file.
    if (const QByteArray printed = printJobs(); !printed.isEmpty())
        state.files[QStringLiteral("t:tlačové úlohy")] = printed;
    state.bank = bank;
    return state;
}

QString whatDiffers(const HeldState& before, const HeldState& after)
{
    QStringList what;
    if (before.model != after.model)
        what << QStringLiteral("údaje spoločenstva");
    for (const auto& [name, bytes] : after.files) {
        const auto was = before.files.find(name);
        if (was == before.files.end() || was->second != bytes)
            what << name.section(QLatin1Char(':'), 1);
    }
    for (const auto& [name, bytes] : before.files)
        if (!after.files.count(name))
            what << name.section(QLatin1Char(':'), 1) + QStringLiteral(" (zmazaný)");
    if (before.bank != after.bank)
        what << QStringLiteral("banka");
    return what.join(QStringLiteral(", "));
}

namespace {

template <typename T>
QByteArray littleEndian(T value)
{
    QByteArray bytes(int(sizeof(T)), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The forms the program stores a figure in: the data file's binary
// numbers, and the texts of the settings and the bank's orders.
std::vector<QByteArray> formsOf(double value)
{
    std::vector<QByteArray> forms{littleEndian(value)};
    if (double(float(value)) == value)
        forms.push_back(littleEndian(float(value)));
    if (value == std::trunc(value) && std::abs(value) < 2e9)
        forms.push_back(littleEndian(qint32(value)));
    for (int decimals : {0, 1, 2, 3, 4, 6}) {
        if (std::abs(value * std::pow(10.0, decimals) - std::round(value * std::pow(10.0, decimals))) > 1e-9)
            continue;
        const QByteArray point = QByteArray::number(value, 'f', decimals);
        forms.push_back(point);
        forms.push_back(QByteArray(point).replace('.', ','));
    }
    return forms;
}

qsizetype occurrences(const HeldState& state, const QByteArray& form)
{
    qsizetype n = state.model.count(form) + state.bank.count(form);
    for (const auto& [name, bytes] : state.files)
        n += bytes.count(form);
    return n;
}

bool moreOftenAfter(const HeldState& before, const HeldState& after, const std::vector<QByteArray>& forms)
{
    for (const QByteArray& form : forms)
        if (occurrences(after, form) > occurrences(before, form))
            return true;
    return false;
}

} // namespace

Stored storedFigure(const HeldState& before, const HeldState& after, double figure, int decimals)
{
    if (moreOftenAfter(before, after, formsOf(figure)))
        return Stored::Figure;
    if (decimals > 0 && figure != std::trunc(figure)) {
        for (double other : {std::trunc(figure), std::round(figure)})
            if (moreOftenAfter(before, after, formsOf(other)))
                return Stored::OtherFigure;
    }
    return Stored::NotFound;
}

std::optional<bool> storedText(const HeldState& before, const HeldState& after, const QString& text)
{
    if (text.isEmpty() || !cp1250::missing(text).isEmpty())
        return std::nullopt;
    const QByteArray bytes = cp1250::fromUnicode(text);
    return occurrences(after, bytes) > occurrences(before, bytes);
}

} // namespace crawler
