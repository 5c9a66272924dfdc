#include "heldstate.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "ravel/datafilewriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace crawler {

HeldState heldState(YpxModel& model, const QString& folder)
{
    HeldState state;
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ravel::writeDataFile(written, model.bundle(), model.ypx);
    state.model = QCryptographicHash::hash(written.data(), QCryptographicHash::Sha1);
    const QDir top(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        QFile f(name);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(&f);
        state.files[top.relativeFilePath(name)] = hash.result();
    }
    return state;
}

QString whatDiffers(const HeldState& before, const HeldState& after)
{
    QStringList what;
    if (before.model != after.model)
        what << QStringLiteral("údaje spoločenstva");
    for (const auto& [name, hash] : after.files) {
        const auto was = before.files.find(name);
        if (was == before.files.end() || was->second != hash)
            what << name;
    }
    for (const auto& [name, hash] : before.files)
        if (!after.files.count(name))
            what << name + QStringLiteral(" (zmazaný)");
    return what.join(QStringLiteral(", "));
}

} // namespace crawler
