// The owners' and payments' windows of the typed-figures table.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/paymentassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/penaltyrecords.h"
#include "common/text/numfmt.h"
#include "common/text/shortstringlist.h"
#include "common/ui/filedialogs.h"
#include "mesgo/datefield.h"
#include "ypx/owners/adddeluser.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/paymentdialog.h"
#include "ypx/owners/paymentimportwindow.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using fixtures::day;

namespace typedfigures {

namespace {

// The amount of the first payment row recorded in any account.
std::optional<double> firstPayment(const YpxModel& model)
{
    for (int i = 0; i < model.PlatbyList.Count(); ++i)
        for (const PlatbaLine& row : model.PlatbyList.Items(i)->platby)
            return row.suma;
    return std::nullopt;
}

// The payment association with its penalty lists, as the payment windows
// find it.
std::unique_ptr<YpxModel> paymentAssociation()
{
    auto model = paymentfixture::association();
    model->omeskList = std::make_shared<TOmeskList>();
    model->omesk = std::make_shared<TPoplatkyOmesk>();
    return model;
}

} // namespace

// "Editácia zadaných údajov" of flat 12's owner: two persons a month, floor
// 3, areas 70 and 60 m², share 30; today is 20 May 2016.
Opened ownerEditor()
{
    Opened o;
    o.model = std::make_unique<YpxModel>();
    YpxModel& model = *o.model;
    model.ypx.kod = 3;
    model.ypx.rok = 2016;
    Najomnik& owner = fixtures::addFlatOwner(model, 120304, 1, 12, 3, 4, QStringLiteral("Cyril"),
                                             QStringLiteral("Nový"), day(2010, 6, 1));
    owner.osoby.fill(2);
    owner.plochaCP = 70.0f;
    owner.plochaUP = 60.0f;
    owner.podielVP = 30.0f;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto editor = std::make_unique<TEditOsUdaje>(*o.main);
    TEditOsUdaje* e = editor.get();
    o.window = std::move(editor);
    show(*o.window);
    o.command = fixtures::namedChild<QPushButton>(*e, "ButtonOK");
    o.type = typingInto(*e, [e](const char* field) {
        const QString name = QString::fromLatin1(field);
        e->SetFrame(name == QLatin1String("EditPocetOsob") || name == QLatin1String("EditPoschodie") ? 1 : 5);
    });
    o.stored = [&model](const char* field) -> std::optional<double> {
        const Najomnik& n = *model.NajomniciList.Items(0);
        const QString name = QString::fromLatin1(field);
        if (name == QLatin1String("EditPocetOsob"))
            return n.osoby[11]; // applied from May to December
        if (name == QLatin1String("EditPoschodie"))
            return n.podlazie;
        if (name == QLatin1String("EditCP"))
            return numfmt::shortestDecimal(n.plochaCP);
        if (name == QLatin1String("EditUP"))
            return numfmt::shortestDecimal(n.plochaUP);
        return numfmt::shortestDecimal(n.podielVP);
    };
    return o;
}

// The change of owner of flat 5 on 31 May 2016, the new owner's name
// typed; what is stored is the new owner's persons in December.
Opened ownerChange()
{
    Opened o;
    o.model = std::make_unique<YpxModel>();
    YpxModel& model = *o.model;
    model.ypx.kod = 3;
    model.ypx.rok = 2016;
    fixtures::addFlatOwner(model, 50201, 1, 5, 2, 1, QStringLiteral("Ján"), QStringLiteral("Kováč"), day(2005, 3, 1))
        .osoby.fill(2);
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto window = std::make_unique<TAddDelUser>(*o.main);
    TAddDelUser* w = window.get();
    o.window = std::move(window);
    show(*o.window);
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*w, "EditMeno"), QStringLiteral("Mária"));
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*w, "EditPriezvisko"), QStringLiteral("Nová"));
    fixtures::clickAndTypeOver(fixtures::namedChild<mesgo::TDateField>(*w, "DateChange"),
                               QStringLiteral("31.5.2016"));
    o.command = fixtures::namedChild<QPushButton>(*w, "ButtonOK");
    o.type = typingInto(*w);
    o.stored = [&model](const char*) -> std::optional<double> {
        if (model.NajomniciList.Count() < 2)
            return std::nullopt;
        return model.NajomniciList.Items(1)->osoby[11];
    };
    return o;
}

// "Zapísanie platby" for Ján Novák as "Zapísať platbu" opens it on 20 May
// 2016, his prescribed 80 proposed; what is stored is the payment's amount.
Opened paymentDialog()
{
    Opened o;
    o.model = paymentAssociation();
    YpxModel& model = *o.model;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    auto dialog = std::make_unique<TPlatby>(*o.main);
    TPlatby* d = dialog.get();
    o.main->selectOwner(0);
    d->setDateValue(0.0);
    o.window = std::move(dialog);
    show(*o.window);
    o.command = fixtures::namedChild<QPushButton>(*d, "BtOk");
    o.type = [d](const char* field, const QString& text) {
        // "Byt č." is a field of its own; the amount an editable box.
        if (QString::fromLatin1(field) == QLatin1String("ENumBytu")) {
            fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*d, field), text);
            return;
        }
        auto* box = fixtures::namedChild<QComboBox>(*d, field);
        ASSERT_TRUE(box && box->lineEdit());
        fixtures::clickAndTypeOver(box->lineEdit(), text);
    };
    o.stored = [&model](const char*) { return firstPayment(model); };
    return o;
}

// "Import platieb" of a VUB statement whose one credit (80,00 on 2 March
// 2016) names flat 99 of entrance 1, which has no owner: "Pridať" is
// greyed until the person types the flat that paid into "Byt č.". What is
// stored is the flat of the owner the payment was added to.
Opened paymentImport()
{
    auto folder = std::make_shared<QTemporaryDir>();
    Opened o;
    o.context = folder;
    o.model = paymentAssociation();
    YpxModel& model = *o.model;
    model.ypx.masky = std::make_shared<TShortStringList>();
    model.ypx.masky->Add(QStringLiteral("vvbb"));
    model.ypx.masky->Add(QStringLiteral("000000vvbb"));
    model.ypx.maska = 1;
    fixtures::StatementItem credit;
    credit.vs = QStringLiteral("0000000199");
    credit.ss = QStringLiteral("0000000000");
    credit.centy = 8000;
    credit.datum = QDate(2016, 3, 2);
    credit.text = QStringLiteral("PLATBA");
    const QString name = folder->filePath(QStringLiteral("marec.gpc"));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fixtures::statementFile(1, QDate(2016, 3, 1), QDate(2016, 3, 31), {credit}));
    file.close();
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    auto window = std::make_unique<TImportPenvo>(*o.main);
    TImportPenvo* w = window.get();
    o.window = std::move(window);
    filedialogs::Scripted chosen;
    chosen.choose(name);
    w->prepareBank(1);
    show(*o.window);
    EXPECT_EQ(fixtures::namedChild<QLineEdit>(*w, "ENumBytu")->text(), QStringLiteral("99"));
    o.command = fixtures::namedChild<QPushButton>(*w, "BtAdd");
    EXPECT_FALSE(o.command->isEnabled());
    o.type = typingInto(*w);
    o.stored = [&model](const char*) -> std::optional<double> {
        for (int i = 0; i < model.PlatbyList.Count(); ++i)
            if (!model.PlatbyList.Items(i)->platby.empty())
                return model.NajomniciList.Items(i)->cisloBytu;
        return std::nullopt;
    };
    return o;
}

} // namespace typedfigures
