#include "vortel/offlinesendstore.h"

#include "vortel/offlinepayment.h"

#include <QDir>
#include <QFile>

namespace vortel {

TOfflineFileSendStore::TOfflineFileSendStore(const TOffLineFile& file, bool continuing)
    : file_(file)
    , continuing_(continuing)
{
}

bool TOfflineFileSendStore::open(QString* message)
{
    const TListLoad waiting = file_.load();
    if (!waiting.ok()) {
        *message = waiting.message;
        return false;
    }
    waiting_ = waiting.list;
    sent_ = TOfflineList();
    if (continuing_) {
        const TListLoad old = loadListFile(file_.oldFilePath());
        if (old.state == TListLoad::State::Read)
            sent_ = old.list;
    }
    return true;
}

TQuery TOfflineFileSendStore::firstQuery() const
{
    return offlinePaymentQuery(waiting_.at(0));
}

bool TOfflineFileSendStore::handOverFirst(QString* problem)
{
    TOfflineList rest;
    for (int i = 1; i < waiting_.count(); ++i)
        rest.add(waiting_.at(i));
    // The record before the list: a run that ends in between leaves the
    // order in both, never in neither. Each keep writes the whole batch, so
    // a later one that succeeds makes the record whole again.
    TOfflineList handed = sent_;
    handed.add(waiting_.at(0));
    const TListResult recorded = record_.keep(handed);
    recordProblem_ = recorded ? QString() : recorded.message;
    if (const TListResult saved = file_.save(rest); !saved) {
        *problem = QStringLiteral("Príkaz sa však nepodarilo vyradiť zo zoznamu čakajúcich platieb; pred ďalším "
                                  "odoslaním ho zo zoznamu vymažte. ")
                 + saved.message;
        return false;
    }
    sent_.add(waiting_.at(0));
    waiting_ = rest;
    if (!saveListFile(file_.oldFilePath(), sent_)) {
        *problem = QStringLiteral("Zo zoznamu čakajúcich platieb bol vyradený, no do súboru „%1“ sa ho nepodarilo "
                                  "zapísať.")
                       .arg(QDir::toNativeSeparators(file_.oldFilePath()));
        return false;
    }
    return true;
}

bool TOfflineFileSendStore::finish() const
{
    if (waiting_.count() > 0)
        return false;
    return !QFile::exists(file_.filePath()) || QFile::remove(file_.filePath());
}

} // namespace vortel
