#include "ypx/setup/setupapply.h"
#include "common/text/numberinput.h"

#include "ypx/calc/listmaintenance.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/setup/addressbook.h"
#include "ypx/setup/billinggroups.h"
#include "ypx/setup/currencyconversion.h"
#include "ypx/setup/setupvalues.h"

#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/text/numfmt.h"
#include "common/text/shortstringlist.h"
#include "mesgo/mesgo.h"
#include "common/model/penaltyrecords.h"

#include <memory>

namespace {

// A whole number of a field whose mask or reading took digits only; the
// fallback for an empty one.
int toInt(const QString& text, int fallback)
{
    const numinput::Limits whole = numinput::wholeNumber(9);
    return int(numinput::readWritten(text, whole).value.value_or(fallback));
}

// The payment texts in the order the pages compare them: the payments page
// (0, 1, 2, 10), then the billing page (3 to 9).
constexpr int kTextOrder[] = {0, 1, 2, 10, 3, 4, 5, 6, 7, 8, 9};
// The order in which changed texts are renamed.
constexpr int kRenameOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

void renamePaymentTexts(YpxModel& m, const TPlText& edited)
{
    bool changed = false;
    for (int k : kTextOrder)
        changed = changed || edited[k] != m.plText[k];
    if (!changed)
        return;
    if (MyMessage(QStringLiteral("Upozornenie !"),
                  QStringLiteral("Zmena textu komentára spôsobí aj zmenu všetkých rovnakých textov už zapísaných "
                                 "platieb. Pokračovať ?"),
                  mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
        != mesgo::kYes)
        return;
    for (int k : kRenameOrder) {
        if (edited[k] == m.plText[k])
            continue;
        if (k == 10)
            ZmenText13Platieb(m.plText[k], edited[k], &m.PlatbyList);
        else
            ZmenTextPlatieb(m.plText[k], edited[k], &m.PlatbyList);
        m.plText[k] = edited[k];
    }
}

} // namespace

bool conversionOffered(int storedMainCurrency, int chosenMainCurrency)
{
    return currencyconversion::directionOf(storedMainCurrency, chosenMainCurrency).has_value();
}

QString setupRefusal(const YpxModel&, const TYpxSetupValues& v)
{
    return v.poplatky ? penaltyrules::refusal(v.penale, v.rok) : QString();
}

bool applySetupValues(YpxModel& m, TProgSetup& setup, const TYpxSetupValues& v, SetupApplyEnv& env)
{
    TYpx& y = m.ypx;
    if (!m.omesk)
        m.omesk = std::make_shared<TPoplatkyOmesk>();
    if (!m.omeskList)
        m.omeskList = std::make_shared<TOmeskList>();

    // The password is held for the run in the settings and kept in the
    // keyring, never in the data file; only a change, or a password the
    // keyring has not taken yet, goes to the keyring.
    const bool loginChanged = setup.dbMeno != v.dbMeno || setup.dbHeslo != v.dbHeslo;
    const bool notKept = env.bankPasswordNotKept && env.bankPasswordNotKept(v.dbMeno);
    setup.dbMeno = v.dbMeno;
    setup.dbHeslo = v.dbHeslo;
    if ((loginChanged || notKept) && env.keepBankLogin)
        env.keepBankLogin(v.dbMeno, v.dbHeslo);

    y.poplatky = v.poplatky;
    m.omesk->AutoAktual = v.poplatky;
    y.nazovPlny = v.menoYpx.left(255);
    y.zhodneAdresy = v.zhodneAdresy ? 1 : 0;
    y.ico = v.ico.left(255);
    y.dic = v.dic.left(255);
    y.kod = toInt(v.kod, 0);
    // The areas are shown, not typed: the program's own sums, written back.
    y.plochaCP = float(numinput::readWritten(v.plochaCP, setupvalues::kAreaLimits).value.value_or(y.plochaCP));
    y.plochaUP = float(numinput::readWritten(v.plochaUP, setupvalues::kAreaLimits).value.value_or(y.plochaUP));
    y.rok = v.rok;
    if (env.showDataYear)
        env.showDataYear(QString::number(y.rok));
    y.podielMJ = v.podielMJ;

    for (int i = 0; i < 3; ++i)
        y.nadpisy[std::size_t(i)] = v.nadpisy[std::size_t(i)].left(255);
    y.platbyCezDennik = v.platbyCezDennik;
    for (int i = 0; i < 6; ++i)
        y.nadpisy[std::size_t(i + 3)] = v.castiNadpisy[std::size_t(i)].left(255);
    y.textPenale = v.textPenale.left(255);
    y.textSV = v.textSV.left(255);
    y.textTV = v.textTV.left(255);
    y.tlacCisla = v.tlacCisla;
    y.tlacSkupinu = v.tlacSkupinu;
    y.textList = v.textList;
    y.podrobnyRozpis = v.podrobnyRozpis;
    y.ostatnePolozky = v.ostatnePolozky;

    y.priradenie = v.priradenie;
    if (!y.masky)
        y.masky = std::make_shared<TShortStringList>();
    y.masky->Clear();
    for (const QString& mask : v.masky)
        y.masky->Add(mask);
    y.maska = v.maska;

    if (v.poplatky) {
        penaltyrules::store(v.penale, y.rok, *m.omesk, m.plText2);
        recomputeAllOwnersPenalties(m);
    } else {
        m.omeskList->ClearAll();
    }

    renamePaymentTexts(m, v.platby);

    y.zakon630 = v.zakon630;
    y.korekciaTUV = v.korekciaTUV;
    // A text that is no share keeps the share stored, not 10: its field
    // refused it (or, switched off, went back to the share it held), and a
    // figure nobody typed must not take its place.
    y.zakladnaZlozka = toInt(v.zakladnaZlozka, y.zakladnaZlozka);
    y.poradieCasti = v.poradieCasti;

    y.fsSposob = v.fsSposob;
    billinggroups::moveItems(m.PredpisyList, v.fsNahrady);
    y.ClearFS();
    for (int32_t group : billinggroups::groupsOf(v.fsRiadky))
        y.AddFS(group);

    const int oldMainCurrency = y.hlavnaMena;
    y.dualne = v.dualne;
    y.hlavnaMena = v.hlavnaMena;
    y.druhaMena = v.druhaMena;
    // The rate's field refused what is no rate before applying.
    y.kurz = numinput::readWritten(v.kurz, setupvalues::kRateLimits).value.value_or(30.126);

    bool converted = false;
    const auto direction = currencyconversion::directionOf(oldMainCurrency, y.hlavnaMena);
    if (v.konverzia && y.kurz > 0.0 && direction && env.log
        && MyMessage(QStringLiteral("Upozornenie !"),
                     QStringLiteral("Skutočne vykonať prepočet predpisov, platieb a iných súm v otvorenom súbore "
                                    "pomocou zadaného kurzu na menu nastavenú ako hlavná mena?"),
                     mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
               == mesgo::kYes) {
        if (env.prepareLog)
            env.prepareLog();
        const std::vector<TConvertedPayment> payments = currencyconversion::convert(m, *direction, y.kurz, *env.log);
        if (env.convertJournalOnSave) {
            env.log->add(QStringLiteral("Prepočet položiek peňažného denníku..."));
            env.log->add(env.convertJournalOnSave(y, payments)
                             ? QStringLiteral("- prebehne pri uložení súboru spoločenstva")
                             : QStringLiteral("- nie je potrebný, sumy sa vrátili do meny peňažného denníka"));
        }
        converted = true;
        if (env.showLog)
            env.showLog();
    }

    const QString notice = addressbook::store(y, m.NajomniciList, v.adresy, v.adresaId);
    if (!notice.isEmpty())
        MyMessage(QStringLiteral("Informácia!"), notice, mesgo::kNotice);
    return converted;
}
