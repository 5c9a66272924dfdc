#include "common/settings/updatestate.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <utility>

namespace updatestate {

namespace {

const QByteArray kSection = "Main";

// The key of an INI line "key=value", or nothing for any other line.
QByteArray keyOf(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    return equals <= 0 ? QByteArray() : line.left(equals).trimmed();
}

QByteArray sectionOf(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']') ? t.mid(1, t.size() - 2).trimmed() : QByteArray();
}

// The file's text with the keys of section "Main" set to the values given;
// every other line, and every other section, stays as it was. A key the
// section lacks is added at its end; a missing section at the file's end.
QByteArray withValues(const QByteArray& text, const QList<std::pair<QByteArray, QByteArray>>& values)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<bool> written(values.size(), false);
    QList<QByteArray> out;
    bool inMain = false;
    const auto addMissing = [&]() {
        // Before the blank lines that end the section.
        qsizetype at = out.size();
        while (at > 0 && out[at - 1].trimmed().isEmpty())
            --at;
        for (qsizetype i = 0; i < values.size(); ++i)
            if (!written[i]) {
                out.insert(at++, values[i].first + '=' + values[i].second);
                written[i] = true;
            }
    };
    for (const QByteArray& line : lines) {
        const QByteArray section = sectionOf(line);
        if (!section.isEmpty()) {
            if (inMain)
                addMissing();
            inMain = section == kSection;
            out << line;
            continue;
        }
        if (inMain) {
            const QByteArray key = keyOf(line);
            qsizetype found = -1;
            for (qsizetype i = 0; i < values.size() && found < 0; ++i)
                if (key == values[i].first)
                    found = i;
            if (found >= 0) {
                // A key written twice keeps only its first line.
                if (!written[found])
                    out << values[found].first + '=' + values[found].second;
                written[found] = true;
                continue;
            }
        }
        out << line;
    }
    if (inMain)
        addMissing();
    if (written.contains(false)) {
        if (!out.isEmpty() && !out.last().trimmed().isEmpty())
            out << QByteArray();
        out << '[' + kSection + ']';
        addMissing();
    }
    QByteArray result;
    for (const QByteArray& line : out)
        result += line + '\n';
    return result;
}

} // namespace

QString stateFileName()
{
    return QStringLiteral("aktinfo.dta");
}

QString updateFolder()
{
    return QDir(apppaths::userDataDir()).filePath(QStringLiteral("Akt"));
}

TUpdateState read(const QString& stateFile)
{
    TUpdateState s;
    // Read only: nothing is ever written through QSettings.
    QSettings ini(stateFile, QSettings::IniFormat);
    bool ok = false;
    // outside the reader: the settings file's build number
    const int build = ini.value(QStringLiteral("Main/build")).toString().trimmed().toInt(&ok);
    s.build = ok ? build : 0;
    s.status = ini.value(QStringLiteral("Main/status")).toString();
    s.file = ini.value(QStringLiteral("Main/file")).toString();
    return s;
}

safesave::Result writeDownloaded(const QString& stateFile, int build, const QString& fileName)
{
    // The file's other keys and sections stay: an existing file that cannot
    // be read is not written over.
    QByteArray text;
    if (QFileInfo::exists(stateFile)) {
        QFile old(stateFile);
        if (!old.open(QIODevice::ReadOnly) || !readWholeFile(old, text))
            return {false, fileerror::reason(old), {}};
    }
    // The downloaded file's name is made of letters, digits, "_", "-" and
    // "." only (the download refuses any other), so it needs no quoting.
    const QByteArray updated = withValues(text, {{"build", QByteArray::number(build)},
                                                 {"status", "down"},
                                                 {"file", fileName.toUtf8()}});
    return safesave::save(stateFile, updated);
}

} // namespace updatestate
