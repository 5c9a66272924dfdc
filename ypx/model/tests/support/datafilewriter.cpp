/*
 * Serialises a YpxModel into the bytes of a data file, laid out as a chosen version has it.
 * writeDataFile sets up a buffer and a BinaryWriter, and write then runs header, association,
 * footer and one owner call per owner before handing the rest to writeLaterSectionsFixture.
 * Everything goes through one shared writer in sequence, so the position of a value is set purely
 * by the order of the calls. Fields that came with a later version sit behind from(), which
 * compares against the same version number the header stores.
 */
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/tests/support/sectionfixtures.h"

#include "common/io/binarywriter.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vspdomu.h"
#include "common/text/cp1250.h"
#include "common/text/shortstringlist.h"
#include "folo/tfolo.h"

#include <QBuffer>

DataFileFixtureWriter::DataFileFixtureWriter(BinaryWriter& out, double version) : w_(out), version_(version) {}

// The model must have a pata, which is dereferenced unchecked, and PlatbyList and KurenieList must
// hold an entry for each index of NajomniciList: the three records at one index are written as one
// owner.
void DataFileFixtureWriter::write(const YpxModel& model, const FixtureOptions& options)
{
    header(model);
    association(model, options);
    footer(*model.pata);
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        owner(*model.NajomniciList.Items(i), *model.PlatbyList.Items(i), *model.KurenieList.Items(i));
    writeLaterSectionsFixture(w_, version_, model);
}

// Puts the element counts of the top-level lists ahead of their contents; the later sections write
// their elements with no count of their own. The count for konstanty comes from pocet while its
// groups are written from skupiny, so the two must agree. A null konstanty counts as 0.
void DataFileFixtureWriter::header(const YpxModel& model)
{
    w_.writeText(model.ypx.nazov);
    w_.writeInt32(model.NajomniciList.Count());
    w_.writeInt32(model.PredpisyList.Count());
    w_.writeInt32(model.konstanty ? model.konstanty->pocet : 0);
    w_.writeInt32(model.VyuctovaniaList.Count());
    w_.writeInt32(model.SpDomuList.Count());
    w_.writeInt32(model.VodaList.Count());
    w_.writeInt32(model.CenyList.Count());
    // The version follows the seven counts, so the title and counts before it have the same layout
    // in every version.
    w_.writeDouble(version_);
}

// The version checks follow the position in the file, not the age of a field. That is why 2.04 is
// tested twice: adresaId belongs near the top, the address list much further down. Sorting or
// merging the checks would move fields.
void DataFileFixtureWriter::association(const YpxModel& model, const FixtureOptions& options)
{
    const TYpx& y = model.ypx;
    w_.writeText(y.nazovPlny);
    if (from(2.04))
        w_.writeInt32(y.adresaId);
    w_.writeText(y.ulica);
    w_.writeInt32(y.psc);
    w_.writeText(y.mesto);
    w_.writeText(y.ulica2);
    w_.writeText(y.mesto2);
    w_.writeInt32(y.psc2);
    if (from(2.02)) {
        w_.writeText(y.ico);
        w_.writeText(y.dic);
    }
    w_.writeBool(y.poplatky);
    w_.writeByte(y.zhodneAdresy);
    w_.writeInt32(y.kod);
    w_.writeFloat(y.plochaCP);
    w_.writeFloat(y.plochaUP);
    w_.writeInt32(y.rok);
    // No count goes before the headings, so the length of nadpisy is itself part of the layout.
    for (const QString& nadpis : y.nadpisy)
        w_.writeText(nadpis);
    if (from(1.81))
        w_.writeText(y.textPenale);
    w_.writeBool(y.tlacCisla);
    w_.writeBool(y.tlacSkupinu);
    w_.writeInt32(y.textList);
    if (from(1.82)) {
        // These two values come from the options, as the fixture takes them separately from the
        // model.
        w_.writeText(options.dbMeno);
        const QByteArray password = cp1250::fromUnicode(options.dbHeslo);
        w_.writeInt32(int32_t(password.size()));
        // The cast to uint8_t matters for bytes from 0x80 up: a signed char would be sign-extended
        // and set all upper bits. With it, 0xE1 is written as 0x7A7A00E1.
        for (char c : password)
            w_.writeInt32(int32_t(uint8_t(c)) | 0x7A7A0000); // the upper bytes carry nothing
    }
    if (from(1.84)) {
        w_.writeText(y.textSV);
        w_.writeText(y.textTV);
    }
    if (from(2.0)) {
        w_.writeInt32(y.fsSposob);
        w_.writeCount(qsizetype(y.fs.size()));
        for (int32_t id : y.fs)
            w_.writeInt32(id);
    }
    if (from(2.01)) {
        w_.writeDouble(y.kurz);
        w_.writeInt32(y.hlavnaMena);
        w_.writeInt32(y.druhaMena);
        w_.writeBool(y.dualne);
    }
    if (from(2.05))
        w_.writeBool(y.platbyCezDennik);
    if (from(2.04)) {
        w_.writeInt32(y.podielMJ);
        w_.writeCount(qsizetype(y.adresy.size()));
        for (const TAdresa& a : y.adresy) {
            w_.writeInt32(a.id);
            w_.writeInt32(a.typ);
            w_.writeText(a.ulica);
            w_.writeText(a.mesto);
            w_.writeInt32(a.psc);
            w_.writeText(a.ine);
        }
    }
    // Slots 0 and 1 come first, slot 2 joins at 1.72, the mask settings at 1.73 stand between
    // slots 2 and 3, and slot 10 joins at 1.83. So version 1.7 holds nine texts of plText, 1.72
    // ten and 1.83 eleven.
    if (from(1.7)) {
        const TPlText& first = model.plText;
        w_.writeText(first[0]);
        w_.writeText(first[1]);
        if (from(1.72))
            w_.writeText(first[2]);
        if (from(1.73)) {
            w_.writeInt32(y.priradenie);
            // A null masky still has to produce a list, so an empty one is written and the fields
            // behind it keep their place.
            static const TShortStringList noMasks;
            w_.writeTexts((y.masky ? *y.masky : noMasks).polozky());
            w_.writeInt32(y.maska);
        }
        for (int slot = 3; slot <= 9; ++slot)
            w_.writeText(first[slot]);
        if (from(1.83))
            w_.writeText(first[10]);
        // Slots 2 and 10 of plText2 are skipped in every version, so what a model holds there does
        // not reach the file.
        for (int slot : {0, 1, 3, 4, 5, 6, 7, 8, 9})
            w_.writeText(model.plText2[slot]);
    }
    w_.writeInt32(y.podrobnyRozpis);
    if (from(2.08)) {
        w_.writeInt32(y.pocetCasti);
        // poradieCasti is read for the first four entries at most; beyond them the index itself is
        // written. With pocetCasti 6 and the order 3, 2, 1, 0 the file gets 3, 2, 1, 0, 4, 5.
        for (int32_t i = 0; i < y.pocetCasti; ++i)
            w_.writeInt32(i < 4 ? y.poradieCasti[std::size_t(i)] : i);
    }
    if (from(1.87)) {
        w_.writeBool(y.zakon630);
        w_.writeInt32(y.zakladnaZlozka);
    }
    if (from(2.03))
        w_.writeBool(y.korekciaTUV);
}

// All six lists are written even when empty, left, stred, right, with P before V in each pair.
void DataFileFixtureWriter::footer(const TFolo& pata)
{
    w_.writeInt32(pata.ciaraP);
    w_.writeInt32(pata.ciaraV);
    for (const std::vector<QString>* lines : {&pata.leftPLines, &pata.leftVLines, &pata.stredPLines,
                                              &pata.stredVLines, &pata.rightPLines, &pata.rightVLines})
        w_.writeTexts(*lines);
}

// Writes one owner with the payments and heating data that belong to the same flat, with no marker
// between the three records.
void DataFileFixtureWriter::owner(const Najomnik& n, const Platba& platba, const Kurenie& kurenie)
{
    w_.writeUInt32(n.id);
    w_.writeUInt32(n.idPor);
    w_.writeText(n.titul);
    w_.writeText(n.meno);
    w_.writeText(n.priezvisko);
    w_.writeDouble(n.prihlasenyOd);
    w_.writeDouble(n.odhlasenyK);
    w_.writeDouble(n.datumNar);
    w_.writeInt32(n.cisloBytu);
    w_.writeByte(n.vlastnictvo);
    w_.writeByte(n.vytah);
    for (int32_t persons : n.osoby)
        w_.writeInt32(persons);
    w_.writeInt32(n.podlazie);
    w_.writeInt32(n.vchod);
    w_.writeFloat(n.plochaCP);
    w_.writeFloat(n.plochaUP);
    if (from(2.04))
        w_.writeFloat(n.podielVP);
    w_.writeInt32(n.reserved1);
    w_.writeInt32(n.reserved2);
    for (const QString* text : {&n.telDomov, &n.telPraca, &n.telMobil, &n.posta, &n.email})
        w_.writeText(*text);
    if (from(1.61)) {
        w_.writeBankBlock(n.banka);
    } else {
        // The old block holds the account number as an int32.
        w_.writeShortStringImage(n.banka.bankaMeno);
        w_.writeInt32(n.banka.bankaIndex);
        // The conversion drops leading zeros, "0000123456" becoming 123456, and text that is no
        // int gives 0.
        w_.writeInt32(n.banka.cisloUctu.toInt());
        w_.writeShortStringImage(n.banka.kodBanky);
    }
    if (from(1.83)) {
        w_.writeText(n.inkaso);
        w_.writeText(n.vs);
    }
    if (from(2.04))
        w_.writeInt32(n.adresaId);
    w_.writeInt32(n.pozicia);
    // The three counts stand together ahead of the contents, so they cannot be moved next to their
    // own loops.
    w_.writeCount(qsizetype(n.nevykur.size()));
    w_.writeCount(qsizetype(n.vykur.size()));
    w_.writeCount(qsizetype(n.spoluB.size()));
    for (const std::vector<Miestnost>* rooms : {&n.nevykur, &n.vykur})
        for (const Miestnost& room : *rooms) {
            w_.writeText(room.nazov);
            w_.writeFloat(room.plocha);
            w_.writeFloat(room.korekcia);
            w_.writeInt32(room.vyrobneCislo);
        }
    for (const SpoluB& s : n.spoluB) {
        w_.writeText(s.meno);
        w_.writeText(s.priezvisko);
        w_.writeDouble(s.datumNar);
        w_.writeText(s.vztah);
    }

    auto row = [&](const PlatbaLine& r) {
        w_.writeInt32(r.mesiac);
        w_.writeDouble(r.datum);
        w_.writeDouble(r.suma);
        w_.writeText(r.popis);
    };
    // The count of payments comes before the months, though the payment rows follow after them.
    w_.writeCount(qsizetype(platba.platby.size()));
    for (const PlatbaMesiac& m : platba.mesiace) {
        w_.writeDouble(m.datum);
        w_.writeDouble(m.predpis);
    }
    for (const PlatbaLine& r : platba.platby)
        row(r);
    if (from(1.85)) {
        w_.writeCount(qsizetype(platba.platby13.size()));
        for (const PlatbaLine& r : platba.platby13)
            row(r);
    }

    w_.writeCount(qsizetype(kurenie.skupiny.size()));
    for (const KGroup& g : kurenie.skupiny) {
        w_.writeInt32(g.kluc);
        w_.writeCount(qsizetype(g.odpisy.size()));
        for (const KOdpis& e : g.odpisy) {
            w_.writeDouble(e.datum);
            w_.writeInt32(e.hodnota);
            w_.writeText(e.text);
        }
    }
    if (from(1.86)) {
        w_.writeCount(qsizetype(kurenie.vyuct.size()));
        for (const TMeracVyuct& r : kurenie.vyuct) {
            // The shared row function does not write poradie, which belongs to heating rows alone
            // and is therefore added here.
            writeMeterRowFixture(w_, version_, r);
            w_.writeInt32(r.poradie);
        }
    }
}

QByteArray writeDataFile(const YpxModel& model, const FixtureOptions& options)
{
    // bytes is declared before the QBuffer because the buffer keeps a pointer to it and must be
    // destroyed first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryWriter out(buffer);
        DataFileFixtureWriter(out, options.version).write(model, options);
        out.flush();
    }
    return bytes;
}
