// The journal's entry dialog in the typed-figures table.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/journalcontext.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "kasor/journalcontext.h"
#include "kasor/journalrecords.h"
#include "kasor/ui/faddel.h"
#include "kasor/ui/fpociatok.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace typedfigures {

// A cash income of 14 March 2024 in the journal of an association of 2024
// in euro, for flat 3 (Ján Kováč, 30 + 20 prescribed a month, listed as
// "Byt č." 3 is typed).
// What is stored is the amount of the entry recorded.
Opened journalEntry()
{
    struct Journal {
        int32_t paymentsChanged = 0;
        ~Journal() { kasor::context().releaseJournal(); }
    };
    auto journal = std::make_shared<Journal>();
    Opened o;
    o.context = journal;
    o.model = std::make_unique<YpxModel>();
    YpxModel& model = *o.model;
    entrydialog::NeaktualizovatTab = false;
    fixtures::openKovacJournal(model, &journal->paymentsChanged);
    kasor::TJournalContext& c = kasor::context();

    auto dialog = std::make_unique<TFAddDel>();
    TFAddDel* d = dialog.get();
    d->setWindowTitle(QStringLiteral("Korunová pokladnica"));
    d->setNadpis(QStringLiteral("Pokladnica "), QStringLiteral("Príjem"));
    d->setPocZostatky(&c.PocZostatky);
    d->setTag(1);
    o.window = std::move(dialog);
    show(*o.window);
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*d, "Datum"), QStringLiteral("14.3.2024"));
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*d, "CisloDok"), QStringLiteral("P-1"));
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*d, "Popis"), QStringLiteral("Záloha"));
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*d, "ENumBytu"), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* owners = fixtures::namedChild<QComboBox>(*d, "CBMeno");
    EXPECT_TRUE(QTest::qWaitFor([owners] { return owners->count() == 1; }, 3000));
    o.command = fixtures::namedChild<QPushButton>(*d, "BtUse");
    o.type = typingInto(*d);
    o.stored = [](const char*) -> std::optional<double> {
        const TDennikList& entries = *kasor::context().DennikList;
        if (entries.Count() == 0)
            return std::nullopt;
        double amount = 0.0;
        for (const auto& part : entries.Items(0)->prijmy)
            amount += part.suma;
        return amount;
    };
    return o;
}

// "Začiatočné zostatky" over a journal whose cash box and clearing item
// start at 0 and which has no account. What is stored is the journal's
// balance of the field's box.
Opened startingBalances()
{
    auto balances = std::make_shared<TPocZostatky>();
    Opened o;
    o.context = balances;
    auto dialog = std::make_unique<TFPociatok>(nullptr, QStringLiteral("€"));
    TFPociatok* d = dialog.get();
    d->setPocZostatky(balances.get());
    o.window = std::move(dialog);
    show(*o.window);
    o.command = fixtures::namedChild<QPushButton>(*d, "BtUse");
    o.type = typingInto(*d);
    o.stored = [balances](const char* field) -> std::optional<double> {
        return QString::fromLatin1(field) == QLatin1String("EKorunova") ? balances->pokladnica : balances->priebezna;
    };
    return o;
}

} // namespace typedfigures
