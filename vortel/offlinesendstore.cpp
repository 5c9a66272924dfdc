#include "vortel/offlinesendstore.h"

#include "vortel/offlinepayment.h"

#include <QDir>
#include <QFile>

namespace vortel {

TOfflineFileSendStore::TOfflineFileSendStore(const TOffLineFile& file, const THandOverRecord& record,
                                             const TOfflineList& handed)
    : file_(file)
    , record_(record)
    , handed_(handed)
{
}

bool TOfflineFileSendStore::open(QString* message)
{
    const TListLoad waiting = file_.load();
    if (!waiting.ok()) {
        *message = waiting.message;
        return false;
    }
    // An order the batch holds already stands in the list still when taking
    // it out failed: it is not sent again, and the list gets another chance
    // to lose it (failing, it stays where the person was told to delete it).
    int standing = 0;
    waiting_ = waiting.list.without(handed_, &standing);
    if (standing > 0)
        file_.save(waiting_);
    return true;
}

TQuery TOfflineFileSendStore::firstQuery() const
{
    return offlinePaymentQuery(waiting_.at(0));
}

bool TOfflineFileSendStore::recordFirst(QString* problem)
{
    TOfflineList mayHave = handed_;
    mayHave.add(waiting_.at(0));
    if (const TListResult kept = record_.keep(mayHave); !kept) {
        *problem = kept.message;
        return false;
    }
    return true;
}

bool TOfflineFileSendStore::handOverFirst(QString* problem)
{
    handed_.add(waiting_.at(0));
    waiting_.remove(0);
    if (const TListResult saved = file_.save(waiting_); !saved) {
        *problem = QStringLiteral("Zo zoznamu na odoslanie ho však nebolo možné vyradiť. %1 Príkaz je zapísaný v "
                                  "súbore „%2“; pred ďalším odoslaním ho zo zoznamu vymažte, aby ho banka nedostala "
                                  "dvakrát.")
                       .arg(saved.message, QDir::toNativeSeparators(record_.filePath()));
        return false;
    }
    return true;
}

void TOfflineFileSendStore::withdrawFirst()
{
    // Should this write fail, the record names one order more than the bank
    // has: the safe side, since the order is still in the list.
    if (handed_.isEmpty())
        record_.drop();
    else
        record_.keep(handed_);
}

bool TOfflineFileSendStore::finish() const
{
    if (waiting_.count() > 0)
        return false;
    return !QFile::exists(file_.filePath()) || QFile::remove(file_.filePath());
}

} // namespace vortel
