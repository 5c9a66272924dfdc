// A written file read back by the program's reader: every value comes back,
// no repair is logged, and writing the read model gives the same bytes.
#include "samplemodel.h"
#include "syntheticassociation.h"

#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/cp1250.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "penvo/penaltyrecords.h"
#include "ravel/datafilewriter.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray write(const TDataFile& bundle, const TYpx& ypx)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ravel::writeDataFile(buffer, bundle, ypx));
    return out;
}

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        fillSampleAssociation(original);
        bundle = original.bundle();
        bundle.login = QStringLiteral("svb12");
        bundle.heslo = QStringLiteral("tajné heslo");
        bytes = write(bundle, original.ypx);
        YpxModel current;
        DataFileReader reader(datafile::kOpen, -1.0, current, log, checker);
        result = reader.read(bytes);
        ASSERT_EQ(result.status, DataFileReadResult::Status::Ok) << result.damage.toStdString();
        ASSERT_TRUE(result.model);
    }
    void TearDown() override { ypxclock::reset(); }

    YpxModel original;
    TDataFile bundle;
    QByteArray bytes;
    RepairLog log;
    ValueChecker checker;
    DataFileReadResult result;
};

void expectSameAssociation(const TYpx& a, const TYpx& b)
{
    EXPECT_EQ(a.nazov, b.nazov);
    EXPECT_EQ(a.nazovPlny, b.nazovPlny);
    EXPECT_EQ(a.adresaId, b.adresaId);
    EXPECT_EQ(a.ulica, b.ulica);
    EXPECT_EQ(a.psc, b.psc);
    EXPECT_EQ(a.mesto, b.mesto);
    EXPECT_EQ(a.ulica2, b.ulica2);
    EXPECT_EQ(a.mesto2, b.mesto2);
    EXPECT_EQ(a.psc2, b.psc2);
    EXPECT_EQ(a.ico, b.ico);
    EXPECT_EQ(a.dic, b.dic);
    EXPECT_EQ(a.poplatky, b.poplatky);
    EXPECT_EQ(a.zhodneAdresy, b.zhodneAdresy);
    EXPECT_EQ(a.kod, b.kod);
    EXPECT_EQ(a.plochaCP, b.plochaCP);
    EXPECT_EQ(a.plochaUP, b.plochaUP);
    EXPECT_EQ(a.rok, b.rok);
    EXPECT_EQ(a.nadpisy, b.nadpisy);
    EXPECT_EQ(a.textPenale, b.textPenale);
    EXPECT_EQ(a.textSV, b.textSV);
    EXPECT_EQ(a.textTV, b.textTV);
    EXPECT_EQ(a.tlacCisla, b.tlacCisla);
    EXPECT_EQ(a.tlacSkupinu, b.tlacSkupinu);
    EXPECT_EQ(a.textList, b.textList);
    EXPECT_EQ(a.podrobnyRozpis, b.podrobnyRozpis);
    EXPECT_EQ(a.pocetCasti, b.pocetCasti);
    EXPECT_EQ(a.poradieCasti, b.poradieCasti);
    EXPECT_EQ(a.zakon630, b.zakon630);
    EXPECT_EQ(a.zakladnaZlozka, b.zakladnaZlozka);
    EXPECT_EQ(a.korekciaTUV, b.korekciaTUV);
    EXPECT_EQ(a.priradenie, b.priradenie);
    ASSERT_TRUE(a.masky && b.masky);
    EXPECT_EQ(a.masky->polozky(), b.masky->polozky());
    EXPECT_EQ(a.maska, b.maska);
    EXPECT_EQ(a.fsSposob, b.fsSposob);
    EXPECT_EQ(a.fs, b.fs);
    EXPECT_EQ(a.pocetFs, b.pocetFs);
    EXPECT_EQ(a.kurz, b.kurz);
    EXPECT_EQ(a.hlavnaMena, b.hlavnaMena);
    EXPECT_EQ(a.druhaMena, b.druhaMena);
    EXPECT_EQ(a.dualne, b.dualne);
    EXPECT_EQ(a.podielMJ, b.podielMJ);
    EXPECT_EQ(a.platbyCezDennik, b.platbyCezDennik);
    ASSERT_EQ(a.adresy.size(), b.adresy.size());
    for (std::size_t i = 0; i < a.adresy.size(); ++i) {
        EXPECT_EQ(a.adresy[i].id, b.adresy[i].id);
        EXPECT_EQ(a.adresy[i].typ, b.adresy[i].typ);
        EXPECT_EQ(a.adresy[i].ulica, b.adresy[i].ulica);
        EXPECT_EQ(a.adresy[i].mesto, b.adresy[i].mesto);
        EXPECT_EQ(a.adresy[i].psc, b.adresy[i].psc);
        EXPECT_EQ(a.adresy[i].ine, b.adresy[i].ine);
    }
}

void expectSameRooms(const std::vector<Miestnost>& a, const std::vector<Miestnost>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].nazov, b[i].nazov);
        EXPECT_EQ(a[i].plocha, b[i].plocha);
        EXPECT_EQ(a[i].korekcia, b[i].korekcia);
        EXPECT_EQ(a[i].vyrobneCislo, b[i].vyrobneCislo);
    }
}

void expectSameRows(const std::vector<PlatbaLine>& a, const std::vector<PlatbaLine>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mesiac, b[i].mesiac);
        EXPECT_EQ(a[i].datum, b[i].datum);
        EXPECT_EQ(a[i].suma, b[i].suma);
        EXPECT_EQ(a[i].popis, b[i].popis);
    }
}

void expectSameOwner(const Najomnik& a, const Najomnik& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.idPor, b.idPor);
    EXPECT_EQ(a.titul, b.titul);
    EXPECT_EQ(a.meno, b.meno);
    EXPECT_EQ(a.priezvisko, b.priezvisko);
    EXPECT_EQ(a.prihlasenyOd, b.prihlasenyOd);
    EXPECT_EQ(a.odhlasenyK, b.odhlasenyK);
    EXPECT_EQ(a.datumNar, b.datumNar);
    EXPECT_EQ(a.cisloBytu, b.cisloBytu);
    EXPECT_EQ(a.vlastnictvo, b.vlastnictvo);
    EXPECT_EQ(a.vytah, b.vytah);
    EXPECT_EQ(a.osoby, b.osoby);
    EXPECT_EQ(a.podlazie, b.podlazie);
    EXPECT_EQ(a.vchod, b.vchod);
    EXPECT_EQ(a.plochaCP, b.plochaCP);
    EXPECT_EQ(a.plochaUP, b.plochaUP);
    EXPECT_EQ(a.podielVP, b.podielVP);
    EXPECT_EQ(a.reserved1, b.reserved1);
    EXPECT_EQ(a.reserved2, b.reserved2);
    EXPECT_EQ(a.telDomov, b.telDomov);
    EXPECT_EQ(a.telPraca, b.telPraca);
    EXPECT_EQ(a.telMobil, b.telMobil);
    EXPECT_EQ(a.posta, b.posta);
    EXPECT_EQ(a.email, b.email);
    EXPECT_EQ(a.banka.bankaMeno, b.banka.bankaMeno);
    EXPECT_EQ(a.banka.bankaIndex, b.banka.bankaIndex);
    EXPECT_EQ(a.banka.cisloUctu, b.banka.cisloUctu);
    EXPECT_EQ(a.banka.kodBanky, b.banka.kodBanky);
    EXPECT_EQ(a.pozicia, b.pozicia);
    EXPECT_EQ(a.inkaso, b.inkaso);
    EXPECT_EQ(a.vs, b.vs);
    EXPECT_EQ(a.adresaId, b.adresaId);
    expectSameRooms(a.nevykur, b.nevykur);
    expectSameRooms(a.vykur, b.vykur);
    EXPECT_EQ(a.pocetNevykur, b.pocetNevykur);
    EXPECT_EQ(a.pocetVykur, b.pocetVykur);
    ASSERT_EQ(a.spoluB.size(), b.spoluB.size());
    EXPECT_EQ(a.pocetSpoluB, b.pocetSpoluB);
    for (std::size_t i = 0; i < a.spoluB.size(); ++i) {
        EXPECT_EQ(a.spoluB[i].meno, b.spoluB[i].meno);
        EXPECT_EQ(a.spoluB[i].priezvisko, b.spoluB[i].priezvisko);
        EXPECT_EQ(a.spoluB[i].datumNar, b.spoluB[i].datumNar);
        EXPECT_EQ(a.spoluB[i].vztah, b.spoluB[i].vztah);
    }
}

void expectSameHeat(const Kurenie& a, const Kurenie& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.idPor, b.idPor);
    ASSERT_EQ(a.skupiny.size(), b.skupiny.size());
    for (std::size_t i = 0; i < a.skupiny.size(); ++i) {
        EXPECT_EQ(a.skupiny[i].kluc, b.skupiny[i].kluc);
        EXPECT_EQ(b.skupiny[i].pocet, 0);
    }
    ASSERT_EQ(a.vyuct.size(), b.vyuct.size());
    for (std::size_t i = 0; i < a.vyuct.size(); ++i) {
        const TMeracVyuct& x = a.vyuct[i];
        const TMeracVyuct& y = b.vyuct[i];
        EXPECT_EQ(x.odberMiesto, y.odberMiesto);
        EXPECT_EQ(x.od, y.od);
        EXPECT_EQ(x.do_, y.do_);
        EXPECT_EQ(x.cislo, y.cislo);
        EXPECT_EQ(x.druh, y.druh);
        EXPECT_EQ(x.spotreba, y.spotreba);
        EXPECT_EQ(x.naklady, y.naklady);
        EXPECT_EQ(x.fs, y.fs);
        EXPECT_EQ(x.poradie, y.poradie);
    }
}

} // namespace

TEST_F(RoundTrip, NothingIsRepairedAndTheLoginComesBack)
{
    EXPECT_FALSE(log.shouldShow()) << log.entries().join(u'\n').toStdString();
    EXPECT_TRUE(result.hasLogin);
    EXPECT_EQ(result.dbMeno, QStringLiteral("svb12"));
    EXPECT_EQ(result.dbHeslo, QStringLiteral("tajné heslo"));
}

TEST_F(RoundTrip, AssociationTextsAndFooterComeBack)
{
    const YpxModel& read = *result.model;
    expectSameAssociation(original.ypx, read.ypx);
    EXPECT_EQ(read.plText.texty, original.plText.texty);
    EXPECT_EQ(read.plText2.texty, original.plText2.texty);
    ASSERT_TRUE(read.pata);
    EXPECT_EQ(read.pata->ciaraP, original.pata->ciaraP);
    EXPECT_EQ(read.pata->ciaraV, original.pata->ciaraV);
    EXPECT_EQ(read.pata->leftPLines, original.pata->leftPLines);
    EXPECT_EQ(read.pata->leftVLines, original.pata->leftVLines);
    EXPECT_EQ(read.pata->stredPLines, original.pata->stredPLines);
    EXPECT_EQ(read.pata->stredVLines, original.pata->stredVLines);
    EXPECT_EQ(read.pata->rightPLines, original.pata->rightPLines);
    EXPECT_EQ(read.pata->rightVLines, original.pata->rightVLines);
}

TEST_F(RoundTrip, OwnerBlocksComeBack)
{
    const YpxModel& read = *result.model;
    ASSERT_EQ(read.NajomniciList.Count(), original.NajomniciList.Count());
    ASSERT_EQ(read.PlatbyList.Count(), original.PlatbyList.Count());
    ASSERT_EQ(read.KurenieList.Count(), original.KurenieList.Count());
    for (int i = 0; i < original.NajomniciList.Count(); ++i) {
        SCOPED_TRACE(i);
        expectSameOwner(*original.NajomniciList.Items(i), *read.NajomniciList.Items(i));
        const Platba& a = *original.PlatbyList.Items(i);
        const Platba& b = *read.PlatbyList.Items(i);
        EXPECT_EQ(b.id, original.NajomniciList.Items(i)->id);
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(a.mesiace[std::size_t(m)].datum, b.mesiace[std::size_t(m)].datum);
            EXPECT_EQ(a.mesiace[std::size_t(m)].predpis, b.mesiace[std::size_t(m)].predpis);
        }
        expectSameRows(a.platby, b.platby);
        expectSameRows(a.platby13, b.platby13);
        EXPECT_EQ(b.pocetPlatieb, int32_t(a.platby.size()));
        EXPECT_EQ(b.pocet13, int32_t(a.platby13.size()));
        expectSameHeat(*original.KurenieList.Items(i), *read.KurenieList.Items(i));
    }
}

TEST_F(RoundTrip, PrescriptionsConstantsBillingsAndHouseComeBack)
{
    const YpxModel& read = *result.model;
    ASSERT_EQ(read.PredpisyList.Count(), 1);
    const Predpis& p = *read.PredpisyList.Items(0);
    EXPECT_EQ(p.cislo, 4);
    ASSERT_EQ(p.skupiny.size(), 2u);
    ASSERT_EQ(p.skupiny[0].polozky.size(), 2u);
    EXPECT_EQ(p.skupiny[0].polozky[0].idKonst, 11);
    EXPECT_EQ(p.skupiny[0].polozky[0].text, QStringLiteral("ÚK"));
    EXPECT_EQ(p.skupiny[0].polozky[1].fs, 2);
    EXPECT_EQ(p.poznamky, original.PredpisyList.Items(0)->poznamky);

    ASSERT_EQ(read.konstanty->skupiny.size(), 2u);
    ASSERT_EQ(read.konstanty->skupiny[0].konstanty.size(), 2u);
    EXPECT_EQ(read.konstanty->skupiny[0].konstanty[1].nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(read.konstanty->skupiny[0].konstanty[1].hodnota, 3.5);
    EXPECT_TRUE(read.konstanty->skupiny[1].konstanty.empty());

    ASSERT_EQ(read.VyuctovaniaList.Count(), 1);
    const Predpis& v = *read.VyuctovaniaList.Items(0);
    EXPECT_EQ(v.zostatok, 51.25);
    EXPECT_EQ(v.sumaB, 8.5);
    EXPECT_EQ(v.mesiace[11].b, 106.0);
    EXPECT_EQ(v.priznak, 1);
    ASSERT_EQ(v.meracVyuct.size(), 2u);
    EXPECT_EQ(v.meracVyuct[1].druh, 10);
    EXPECT_EQ(v.skupiny[0].polozky[0].naklady, 540.25);

    ASSERT_EQ(read.SpDomuList.Count(), 1);
    EXPECT_EQ(read.SpDomuList.Items(0)->skupiny[0].polozky[0].zaloha, 600.0);
}

TEST_F(RoundTrip, MetersPricesAndPenaltySettingsComeBack)
{
    const YpxModel& read = *result.model;
    ASSERT_EQ(read.VodaList.Count(), 2);
    const VodaItems& flat = *read.VodaList.Items(0);
    ASSERT_EQ(flat.stavy.size(), 3u);
    EXPECT_EQ(flat.stavy[2].cislo, QStringLiteral("TV-9"));
    EXPECT_EQ(flat.stavy[2].odberMiesto, 2);
    EXPECT_EQ(flat.stavy[2].stav, 17.25);
    ASSERT_EQ(flat.vyuct.size(), 1u);
    EXPECT_TRUE(read.VodaList.Items(1)->dom);
    EXPECT_EQ(read.VodaList.Items(1)->fs, 2);

    ASSERT_EQ(read.CenyList.Count(), 2);
    EXPECT_EQ(read.CenyList.Items(1)->cena, 0.0712);
    EXPECT_EQ(read.CenyList.Items(1)->typ, 3);

    ASSERT_TRUE(read.omesk);
    const TPoplatkyOmesk& o = *read.omesk;
    EXPECT_EQ(o.TypVypoctu, 1);
    EXPECT_EQ(o.PocitajOd, 1);
    EXPECT_FALSE(o.AutoAktual);
    ASSERT_EQ(o.DefCount(), 2);
    EXPECT_EQ(o.DefNastavenie(0).Den, 15);
    EXPECT_EQ(o.DefNastavenie(0).TypPlatby, 10);
    EXPECT_EQ(o.DefNastavenie(1).Hodnota, 0.5);
    ASSERT_EQ(o.NajCount(), 1);
    EXPECT_EQ(o.NajNastav(0).ZlavaPercento, 50.0);
    EXPECT_EQ(o.NajNastav(0).PlatiPre, 2);
}

TEST_F(RoundTrip, TheReadModelWritesTheSameBytes)
{
    TDataFile again = result.model->bundle();
    again.login = result.dbMeno;
    again.heslo = result.dbHeslo;
    const QByteArray rewritten = write(again, result.model->ypx);
    EXPECT_EQ(rewritten.size(), bytes.size());
    EXPECT_TRUE(rewritten == bytes);
}

TEST(RoundTripLarge, ASyntheticAssociationRewritesTheSameBytes)
{
    ypxclock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    const auto model = syntheticAssociation(300);
    const QByteArray bytes = write(model->bundle(), model->ypx);
    YpxModel current;
    RepairLog log;
    ValueChecker checker;
    DataFileReadResult result = DataFileReader(datafile::kOpen, -1.0, current, log, checker).read(bytes);
    ypxclock::reset();
    ASSERT_EQ(result.status, DataFileReadResult::Status::Ok) << result.damage.toStdString();
    EXPECT_FALSE(log.shouldShow()) << log.entries().join(u'\n').toStdString();
    EXPECT_EQ(result.model->NajomniciList.Count(), 300);
    EXPECT_EQ(result.model->PredpisyList.Count(), 600);
    EXPECT_TRUE(write(result.model->bundle(), result.model->ypx) == bytes);
}

// Files of older builds carry whatever memory held past each short string of
// the bank data; the reader takes only the text, and the saved file has
// zeros there.
TEST_F(RoundTrip, NoiseInTheBankBlockIsReadOverAndSavedAsZeros)
{
    const Najomnik& owner = *original.NajomniciList.Items(0);
    auto image = [](const QString& text) {
        const QByteArray bytes = cp1250::fromUnicode(text);
        return char(bytes.size()) + bytes + QByteArray(255 - bytes.size(), '\0');
    };
    // The 772-byte block: name image, bank index, account image, code image.
    QByteArray block = image(owner.banka.bankaMeno);
    block += QByteArray(4, '\0');
    qToLittleEndian<qint32>(owner.banka.bankaIndex, block.data() + 256);
    block += image(owner.banka.cisloUctu) + image(owner.banka.kodBanky);
    const qsizetype at = bytes.indexOf(block);
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.indexOf(block, at + 1), -1);

    QByteArray noisy = bytes;
    for (const qsizetype start : {qsizetype(0), qsizetype(260), qsizetype(516)}) {
        const int length = uint8_t(noisy[at + start]);
        for (int i = 1 + length; i < 256; ++i)
            noisy[at + start + i] = char(0xA5 ^ i);
    }
    ASSERT_NE(noisy, bytes);

    YpxModel current;
    RepairLog noisyLog;
    const DataFileReadResult read = DataFileReader(datafile::kOpen, -1.0, current, noisyLog, checker).read(noisy);
    ASSERT_EQ(read.status, DataFileReadResult::Status::Ok) << read.damage.toStdString();
    const BankSpojenie& banka = read.model->NajomniciList.Items(0)->banka;
    EXPECT_EQ(banka.bankaMeno, owner.banka.bankaMeno);
    EXPECT_EQ(banka.bankaIndex, owner.banka.bankaIndex);
    EXPECT_EQ(banka.cisloUctu, owner.banka.cisloUctu);
    EXPECT_EQ(banka.kodBanky, owner.banka.kodBanky);

    TDataFile again = read.model->bundle();
    again.login = read.dbMeno;
    again.heslo = read.dbHeslo;
    EXPECT_TRUE(write(again, read.model->ypx) == bytes);
}
