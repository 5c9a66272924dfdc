/*
 * Turns the association, its texts and the program settings into the plain values the settings
 * pages show, taking the model and the settings as const. loadSetupValues formats figures such as
 * areas and the rate as text and falls back to defaults where the penalty records or the masks are
 * absent. The other functions each build a single text from numbers.
 */
#include "ypx/setup/setupvalues.h"

#include "ypx/calc/listmaintenance.h"
#include "ypx/setup/billinggroups.h"

#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/text/numfmt.h"
#include "common/text/shortstringlist.h"
#include "common/model/penaltyrecords.h"

#include <cstdlib>

TYpxSetupValues loadSetupValues(const YpxModel& model, const TProgSetup& setup, int currentYear)
{
    const TYpx& y = model.ypx;
    TYpxSetupValues v;
    v.poplatky = y.poplatky;
    v.autoAktual = model.omesk ? model.omesk->AutoAktual : true;
    v.menoYpx = associationName(y);
    v.zhodneAdresy = y.zhodneAdresy == 1;
    v.adresaId = y.adresaId;
    v.kod = associationCodeText(y.kod);
    // Settled before the areas are counted: CountPlochaDomu takes the year from v.rok, which no
    // longer holds the -1.
    v.rok = y.rok == -1 ? currentYear : y.rok;
    // The areas of the flats as they are now; stored only by "Použiť".
    const auto [cp, up] = CountPlochaDomu(&model.NajomniciList, v.rok);
    v.plochaCP = numfmt::formatFloat(QStringLiteral("0.00;;"), cp);
    v.plochaUP = numfmt::formatFloat(QStringLiteral("0.00;;"), up);
    v.ico = y.ico;
    v.dic = y.dic;
    v.podielMJ = y.podielMJ;

    for (int i = 0; i < 3; ++i)
        v.nadpisy[std::size_t(i)] = y.nadpisy[std::size_t(i)];
    // The detail mode is shown only and never loaded: the page offers its first choice.
    v.podrobnyRozpis = 0;
    v.ostatnePolozky = y.ostatnePolozky;
    for (int i = 0; i < 6; ++i)
        v.castiNadpisy[std::size_t(i)] = y.nadpisy[std::size_t(i + 3)];
    v.textPenale = y.textPenale;
    v.textSV = y.textSV;
    v.textTV = y.textTV;
    v.tlacCisla = y.tlacCisla;
    v.tlacSkupinu = y.tlacSkupinu;
    v.textList = y.textList;

    v.platby = model.plText;
    v.platbyCezDennik = y.platbyCezDennik;
    v.zakon630 = y.zakon630;
    v.zakladnaZlozka = QString::number(y.zakladnaZlozka);
    v.korekciaTUV = y.korekciaTUV;
    v.poradieCasti = y.poradieCasti;

    v.priradenie = y.priradenie;
    if (y.masky)
        for (const QString& mask : y.masky->polozky())
            v.masky << mask;
    v.maska = y.maska;
    v.dbMeno = setup.dbMeno;
    v.dbHeslo = setup.dbHeslo;

    // Stands in for absent penalty records, so that penaltyrules::load gets an object to read
    // either way.
    const TPoplatkyOmesk none;
    v.penale = penaltyrules::load(model.omesk ? *model.omesk : none, model.plText2, model.plText);

    v.fsSposob = y.fsSposob;
    v.fsRiadky = billinggroups::linesOf(y.fs);

    v.dualne = y.dualne;
    v.hlavnaMena = y.hlavnaMena;
    v.druhaMena = y.druhaMena;
    v.kurz = numfmt::formatFloat(QStringLiteral("0.0000"), y.kurz);
    // Starts unticked on every load, so a conversion has to be asked for each time.
    v.konverzia = false;

    v.adresy = y.adresy;
    return v;
}

QString associationCodeText(int32_t kod)
{
    // 0 gives "00" and 9 gives "09"; from 10 on the number has its two digits already.
    return kod > 9 ? QString::number(kod) : QStringLiteral("0") + QString::number(kod);
}

QString spotrebnaZlozkaText(int zakladnaZlozka)
{
    // A base share of 60 gives "40%", 95 gives "05%" and 100 gives "00%".
    return numfmt::formatFloat(QStringLiteral("00"), 100 - zakladnaZlozka) + QStringLiteral("%");
}

namespace setupvalues {

QString distantYearQuestion(int fileYear, int newYear)
{
    // A file year of 0 or less has nothing to compare with. From 2026, the years 2025 to 2027 pass
    // unasked; 2062 is 36 years off and asks.
    if (fileYear <= 0 || std::abs(newYear - fileYear) <= 1)
        return {};
    // The first arg() fills %1, the second fills both places of %2.
    return QStringLiteral("Rok platnosti údajov sa zmení z %1 na %2. Predpisy, platby a odpisy súboru patria k roku %1 "
                          "a hlavné okno bude ukazovať obdobia roka %2. Naozaj zmeniť rok platnosti údajov?")
        .arg(fileYear)
        .arg(newYear);
}

} // namespace setupvalues
