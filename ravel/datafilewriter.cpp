/*
 * Writes a whole data bundle to a device as one binary stream: the association's name, the record
 * counts and the format version, then the sections in a fixed order. No field is named in the
 * stream, so the order and width of the write calls are the format, and a reader has to take the
 * same steps. DataFileWriter walks the bundle while BinaryWriter encodes the values. The counts at
 * the front serve the sections that follow and also give the total for the progress callback. For
 * a QBuffer the same walk runs once beforehand with a writer that only counts bytes.
 */
#include "ravel/datafilewriter.h"

#include "common/io/binarywriter.h"
#include "common/model/datafile.h"
#include "common/model/itemlayout.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/cp1250.h"
#include "common/text/shortstringlist.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"

#include <QBuffer>
#include <QString>
#include <algorithm>

namespace ravel {

namespace {

// A missing list counts as empty, so the count in the header and the loop over the section agree
// without a null test at each place.
template <typename List>
int32_t countOf(const List* list)
{
    return list ? int32_t(list->Count()) : 0;
}

// Good for a single run: done_ and total_ are summed up along the way and not reset. It keeps
// references to the writer, the bundle and the callback, which must live until run returns.
class DataFileWriter {
public:
    DataFileWriter(BinaryWriter& w, const TDataFile& bundle, const TYpx& ypx, const WriteProgress& progress)
        : w_(w), bundle_(bundle), ypx_(ypx), progress_(progress)
    {
    }

    // The order of these calls is the layout of the file. The header also has to come first
    // because it sums up total_, which the steps of the later sections report. Success is judged
    // once, by the final flush.
    bool run()
    {
        writeHeader();
        writeAssociation();
        writeFooter();
        writeOwners();
        writePrescriptions();
        writeConstants();
        writeBillings();
        writeHouseConsumption();
        writeWaterItems();
        writePricePeriods();
        writePenaltySettings();
        return w_.flush();
    }

private:
    // Has to be called once for each record counted in the header, or the progress does not end at
    // its total. With 2 owners, 2 prescriptions and 1 constant group total_ is 5 and the last call
    // is progress_(5, 5). An empty callback is skipped.
    void step()
    {
        ++done_;
        if (progress_)
            progress_(done_, total_);
    }

    // Writes every record of a section list (none when the list is missing),
    // each one a step of the progress.
    template <typename List, typename WriteRecord>
    void writeRecords(const List* list, WriteRecord writeRecord)
    {
        // No count is written here, as the header already holds it. The list must have a record at
        // each index, because the entry is dereferenced directly.
        const int32_t count = countOf(list);
        for (int32_t i = 0; i < count; ++i) {
            writeRecord(*list->Items(i));
            step();
        }
    }

    // Constants sit in groups inside one object, so it is the groups that are counted, matching
    // the one step per group in writeConstants.
    int32_t constantGroupCount() const
    {
        return bundle_.konstanty ? int32_t(bundle_.konstanty->skupiny.size()) : 0;
    }

    void writeHeader()
    {
        // The counts stand in the order in which their sections follow. Payment accounts and heat
        // items have no count here: they are written inside the owner blocks, one of each per
        // owner.
        const int32_t counts[] = {
            countOf(bundle_.najomnici), countOf(bundle_.predpisy), constantGroupCount(),
            countOf(bundle_.vyuctovania), countOf(bundle_.spDomu), countOf(bundle_.voda),
            countOf(bundle_.ceny),
        };
        w_.writeText(ypx_.nazov);
        for (int32_t n : counts) {
            w_.writeInt32(n);
            total_ += n;
        }
        // The version comes after the name and the counts, so a reader has to get through these
        // before it knows the version.
        w_.writeDouble(kDataFileVersion);
    }

    // The association record with the bank-service login, the two payment
    // text sets and the payment-symbol masks.
    void writeAssociation()
    {
        w_.writeText(ypx_.nazovPlny);
        w_.writeInt32(ypx_.adresaId);
        w_.writeText(ypx_.ulica);
        w_.writeInt32(ypx_.psc);
        w_.writeText(ypx_.mesto);
        w_.writeText(ypx_.ulica2);
        w_.writeText(ypx_.mesto2);
        w_.writeInt32(ypx_.psc2);
        w_.writeText(ypx_.ico);
        w_.writeText(ypx_.dic);
        w_.writeBool(ypx_.poplatky);
        w_.writeByte(ypx_.zhodneAdresy);
        w_.writeInt32(ypx_.kod);
        w_.writeFloat(ypx_.plochaCP);
        w_.writeFloat(ypx_.plochaUP);
        w_.writeInt32(ypx_.rok);
        // Written without a count, so the number of headings is itself part of the format.
        for (const QString& nadpis : ypx_.nadpisy)
            w_.writeText(nadpis);
        w_.writeText(ypx_.textPenale);
        w_.writeBool(ypx_.tlacCisla);
        w_.writeBool(ypx_.tlacSkupinu);
        w_.writeInt32(ypx_.textList);
        // The login sits in the middle of the association's fields, although it comes from the
        // bundle and not from the association record.
        writeLogin();
        w_.writeText(ypx_.textSV);
        w_.writeText(ypx_.textTV);
        w_.writeInt32(ypx_.fsSposob);
        w_.writeCount(qsizetype(ypx_.fs.size()));
        for (int32_t id : ypx_.fs)
            w_.writeInt32(id);
        w_.writeDouble(ypx_.kurz);
        w_.writeInt32(ypx_.hlavnaMena);
        w_.writeInt32(ypx_.druhaMena);
        w_.writeBool(ypx_.dualne);
        w_.writeBool(ypx_.platbyCezDennik);
        w_.writeInt32(ypx_.podielMJ);
        w_.writeCount(qsizetype(ypx_.adresy.size()));
        for (const TAdresa& a : ypx_.adresy) {
            w_.writeInt32(a.id);
            w_.writeInt32(a.typ);
            w_.writeText(a.ulica);
            w_.writeText(a.mesto);
            w_.writeInt32(a.psc);
            w_.writeText(a.ine);
        }
        writePaymentTexts();
        w_.writeInt32(ypx_.podrobnyRozpis);
        // The stored number is held between 0 and the size of the array, so the loop stays within
        // it and the count written matches the values that follow. If the array had 10 places, a
        // stored 12 would be written as 10 and a stored -1 as 0.
        const int32_t casti = std::clamp<int32_t>(ypx_.pocetCasti, 0, int32_t(ypx_.poradieCasti.size()));
        w_.writeInt32(casti);
        for (int32_t i = 0; i < casti; ++i)
            w_.writeInt32(ypx_.poradieCasti[std::size_t(i)]);
        w_.writeBool(ypx_.zakon630);
        w_.writeInt32(ypx_.zakladnaZlozka);
        w_.writeBool(ypx_.korekciaTUV);
    }

    // The password goes one character per int32, in the lowest byte.
    void writeLogin()
    {
        w_.writeText(bundle_.login);
        // Cut by characters before the conversion; the code page has one byte per character, so
        // the limit holds for the bytes as well.
        const QByteArray heslo = cp1250::fromUnicode(bundle_.heslo.left(BinaryWriter::kMaxTextBytes));
        w_.writeInt32(int32_t(heslo.size()));
        // The cast to uint8_t keeps the upper three bytes zero. Where char is signed, the byte
        // 0xE1 would otherwise be written as -31 instead of 225.
        for (char c : heslo)
            w_.writeInt32(int32_t(uint8_t(c)));
    }

    // The first set is not written in one piece: slots 0 to 2 come first, then the assignment, the
    // masks and the chosen mask, and only then slots 3 to 10. The second set follows without a
    // break.
    void writePaymentTexts()
    {
        const TPlText& first = bundle_.plText;
        const TPlText& second = bundle_.plText2;
        w_.writeText(first[0]);
        w_.writeText(first[1]);
        w_.writeText(first[2]);
        w_.writeInt32(ypx_.priradenie);
        // An empty list stands in for missing masks, so the fields behind it keep their place in
        // the stream.
        static const TShortStringList noMasks;
        w_.writeTexts((ypx_.masky ? *ypx_.masky : noMasks).polozky());
        w_.writeInt32(ypx_.maska);
        for (int i = 3; i <= 9; ++i)
            w_.writeText(first[i]);
        w_.writeText(first[10]);
        // Slots 2 and 10 of the second set are not kept.
        for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9})
            w_.writeText(second[i]);
    }

    void writeFooter()
    {
        // A missing footer is written as a default one, with the same fields; the file does not
        // record that it was missing.
        static const TFolo empty;
        const TFolo& pata = bundle_.pata ? *bundle_.pata : empty;
        w_.writeInt32(pata.ciaraP);
        w_.writeInt32(pata.ciaraV);
        w_.writeTexts(pata.leftPLines);
        w_.writeTexts(pata.leftVLines);
        w_.writeTexts(pata.stredPLines);
        w_.writeTexts(pata.stredVLines);
        w_.writeTexts(pata.rightPLines);
        w_.writeTexts(pata.rightVLines);
    }

    // Writes the rooms alone, without their number: writeOwner puts the counts ahead of both room
    // lists.
    void writeRooms(const std::vector<Miestnost>& rooms)
    {
        for (const Miestnost& m : rooms) {
            w_.writeText(m.nazov);
            w_.writeFloat(m.plocha);
            w_.writeFloat(m.korekcia);
            w_.writeInt32(m.vyrobneCislo);
        }
    }

    void writeOwner(const Najomnik& n)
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
        for (int32_t osoby : n.osoby)
            w_.writeInt32(osoby);
        w_.writeInt32(n.podlazie);
        w_.writeInt32(n.vchod);
        w_.writeFloat(n.plochaCP);
        w_.writeFloat(n.plochaUP);
        w_.writeFloat(n.podielVP);
        w_.writeInt32(n.reserved1);
        w_.writeInt32(n.reserved2);
        w_.writeText(n.telDomov);
        w_.writeText(n.telPraca);
        w_.writeText(n.telMobil);
        w_.writeText(n.posta);
        w_.writeText(n.email);
        w_.writeBankBlock(n.banka);
        w_.writeText(n.inkaso);
        w_.writeText(n.vs);
        w_.writeInt32(n.adresaId);
        w_.writeInt32(n.pozicia);
        // The three counts are written together before the first of the lists, and the lists
        // follow in the same order. Moving a count next to its list would change the format.
        w_.writeCount(qsizetype(n.nevykur.size()));
        w_.writeCount(qsizetype(n.vykur.size()));
        w_.writeCount(qsizetype(n.spoluB.size()));
        writeRooms(n.nevykur);
        writeRooms(n.vykur);
        for (const SpoluB& s : n.spoluB) {
            w_.writeText(s.meno);
            w_.writeText(s.priezvisko);
            w_.writeDouble(s.datumNar);
            w_.writeText(s.vztah);
        }
    }

    // Shared by both payment lists of an account; the caller writes the count, because for the
    // first list it does not stand directly before the rows.
    void writePaymentRows(const std::vector<PlatbaLine>& rows)
    {
        for (const PlatbaLine& row : rows) {
            w_.writeInt32(row.mesiac);
            w_.writeDouble(row.datum);
            w_.writeDouble(row.suma);
            w_.writeText(row.popis);
        }
    }

    void writePaymentAccount(const Platba& p)
    {
        // This count is separated from its rows by the monthly figures, which have no count of
        // their own. The count of the second list stands right before its rows.
        w_.writeCount(qsizetype(p.platby.size()));
        for (const PlatbaMesiac& m : p.mesiace) {
            w_.writeDouble(m.datum);
            w_.writeDouble(m.predpis);
        }
        writePaymentRows(p.platby);
        w_.writeCount(qsizetype(p.platby13.size()));
        writePaymentRows(p.platby13);
    }

    // Used for flat, billing and heat rows alike, so a field added here changes all three places
    // in the file. The row's order is left out, as only the heat rows store it.
    void writeMeterBillingRow(const TMeracVyuct& row)
    {
        w_.writeInt32(row.odberMiesto);
        w_.writeDouble(row.od);
        w_.writeDouble(row.do_);
        w_.writeText(row.cislo);
        w_.writeInt32(row.druh);
        w_.writeDouble(row.spotreba);
        w_.writeDouble(row.naklady);
        w_.writeInt32(row.fs);
    }

    void writeMeterBillingRows(const std::vector<TMeracVyuct>& rows)
    {
        w_.writeCount(qsizetype(rows.size()));
        for (const TMeracVyuct& row : rows)
            writeMeterBillingRow(row);
    }

    // Groups are nested: each writes its key and the number of its readings before the readings
    // themselves.
    void writeHeatItems(const Kurenie& k)
    {
        w_.writeCount(qsizetype(k.skupiny.size()));
        for (const KGroup& g : k.skupiny) {
            w_.writeInt32(g.kluc);
            w_.writeCount(qsizetype(g.odpisy.size()));
            for (const KOdpis& o : g.odpisy) {
                w_.writeDouble(o.datum);
                w_.writeInt32(o.hodnota);
                w_.writeText(o.text);
            }
        }
        // Heat billing rows carry their order after the meter row's fields.
        w_.writeCount(qsizetype(k.vyuct.size()));
        for (const TMeracVyuct& row : k.vyuct) {
            writeMeterBillingRow(row);
            w_.writeInt32(row.poradie);
        }
    }

    // Each owner block carries the account and heat items at the owner's
    // index; lists that fell out of step give empty ones rather than a file
    // the reader cannot follow.
    void writeOwners()
    {
        static const Platba emptyAccount;
        static const Kurenie emptyHeat;
        const int32_t count = countOf(bundle_.najomnici);
        for (int32_t i = 0; i < count; ++i) {
            writeOwner(*bundle_.najomnici->Items(i));
            // countOf gives 0 for a missing list, so this one test covers a missing list as well
            // as one shorter than the owners. A null entry ends up with the empty account too.
            const Platba* account = i < countOf(bundle_.platby) ? bundle_.platby->Items(i) : nullptr;
            writePaymentAccount(account ? *account : emptyAccount);
            const Kurenie* heat = i < countOf(bundle_.kurenie) ? bundle_.kurenie->Items(i) : nullptr;
            writeHeatItems(heat ? *heat : emptyHeat);
            step();
        }
    }

    // One routine serves prescriptions, billings and house consumption, which store different sets
    // of fields. The layout switches the flag, the text and the date and cost fields on or off,
    // and the file has no mark of which were written; a reader has to apply the same layout to the
    // section.
    void writeItem(const PolozkaPredpisu& item, ItemLayout layout)
    {
        w_.writeInt32(item.idKonst);
        if (layout.flag)
            w_.writeByte(item.priznak);
        w_.writeText(item.nazov);
        if (layout.text)
            w_.writeText(item.text);
        w_.writeInt32(item.kluc);
        w_.writeDouble(item.suma);
        w_.writeInt32(item.typ);
        w_.writeInt32(item.mj);
        if (layout.costs) {
            w_.writeDouble(item.datum);
            w_.writeDouble(item.zaloha);
            w_.writeDouble(item.naklady);
        }
        w_.writeInt32(item.fs);
    }

    // The layout is handed on unchanged to each item, so one section cannot mix item forms.
    void writeGroups(const std::vector<Group>& groups, ItemLayout layout)
    {
        w_.writeCount(qsizetype(groups.size()));
        for (const Group& g : groups) {
            w_.writeText(g.nazov);
            w_.writeCount(qsizetype(g.polozky.size()));
            for (const PolozkaPredpisu& item : g.polozky)
                writeItem(item, layout);
        }
    }

    void writePrescriptions()
    {
        // The id pair, number and date come first, then the nested item groups and the notes;
        // writeRecords takes care of the progress.
        writeRecords(bundle_.predpisy, [this](const Predpis& p) {
            w_.writeUInt32(p.id);
            w_.writeUInt32(p.idPor);
            w_.writeInt32(p.cislo);
            w_.writeDouble(p.datum);
            writeGroups(p.skupiny, kPrescriptionItem);
            w_.writeTexts(p.poznamky);
        });
    }

    void writeConstants()
    {
        // Writing nothing fits the header, where missing constants were counted as 0 groups.
        if (!bundle_.konstanty)
            return;
        for (const CGroup& g : bundle_.konstanty->skupiny) {
            w_.writeText(g.nazov);
            w_.writeCount(qsizetype(g.konstanty.size()));
            for (const Konstanta& k : g.konstanty) {
                w_.writeInt32(k.id);
                w_.writeText(k.nazov);
                w_.writeDouble(k.hodnota);
            }
            // One step per group, however many constants it holds, because the header counted
            // groups.
            step();
        }
    }

    void writeBillings()
    {
        // Billings share their type with the prescriptions but not their record: the number is
        // left out, and the period, the sums, the monthly figures and the meter rows are added.
        writeRecords(bundle_.vyuctovania, [this](const Predpis& v) {
            w_.writeUInt32(v.id);
            w_.writeUInt32(v.idPor);
            w_.writeDouble(v.datum);
            w_.writeDouble(v.obdobieOd);
            w_.writeDouble(v.obdobieDo);
            w_.writeInt32(v.pocetMes);
            w_.writeDouble(v.celkom);
            w_.writeDouble(v.naklady);
            w_.writeDouble(v.zaplatene);
            w_.writeDouble(v.odpocet);
            w_.writeDouble(v.zostatokMinuly);
            w_.writeDouble(v.vyrovnanie);
            w_.writeDouble(v.zostatok);
            w_.writeDouble(v.sumaA);
            w_.writeDouble(v.sumaB);
            // The monthly pairs have no count in front, so their number must stay the one a reader
            // expects.
            for (const PredpisMesiac& m : v.mesiace) {
                w_.writeDouble(m.a);
                w_.writeDouble(m.b);
            }
            writeGroups(v.skupiny, kBillingItem);
            w_.writeByte(v.priznak);
            w_.writeTexts(v.poznamky);
            writeMeterBillingRows(v.meracVyuct);
        });
    }

    void writeHouseConsumption()
    {
        // A record is a date and its groups; the items take the house layout, not that of a
        // prescription or a billing.
        writeRecords(bundle_.spDomu, [this](const VSpDomu& s) {
            w_.writeDouble(s.datum);
            writeGroups(s.skupiny, kHouseItem);
        });
    }

    void writeWaterItems()
    {
        writeRecords(bundle_.voda, [this](const VodaItems& v) {
            w_.writeUInt32(v.id);
            w_.writeUInt32(v.idPor);
            w_.writeInt32(v.fs);
            w_.writeBool(v.dom);
            // The readings are counted and written first, then the billing rows with a count of
            // their own, so either list may be empty without disturbing the other.
            w_.writeCount(qsizetype(v.stavy.size()));
            for (const TMeracStav& s : v.stavy) {
                w_.writeDouble(s.datum);
                w_.writeInt32(s.odberMiesto);
                w_.writeText(s.cislo);
                w_.writeInt32(s.medium);
                w_.writeDouble(s.stav);
                w_.writeInt32(s.druh);
            }
            writeMeterBillingRows(v.vyuct);
        });
    }

    void writePricePeriods()
    {
        // Each price period has the same fixed set of fields, with no lists inside.
        writeRecords(bundle_.ceny, [this](const TCenaV& c) {
            w_.writeDouble(c.od);
            w_.writeDouble(c.do_);
            w_.writeInt32(c.druh);
            w_.writeInt32(c.typ);
            w_.writeDouble(c.cena);
            w_.writeDouble(c.mnozstvo);
            w_.writeDouble(c.naklady);
            w_.writeInt32(c.fs);
        });
    }

    void writePenaltySettings()
    {
        // Missing settings are written as default ones, so this section is present in each file.
        // It is neither counted in the header nor part of the progress, which has already reached
        // its total by now.
        static const TPoplatkyOmesk empty;
        const TPoplatkyOmesk& o = bundle_.omesk ? *bundle_.omesk : empty;
        w_.writeInt32(o.TypVypoctu);
        w_.writeInt32(o.PocitajOd);
        w_.writeBool(o.AutoAktual);
        // Two lists follow, the rules and the exceptions by owner, each behind its own count. The
        // count and the loop ask the same function, so they cannot differ.
        w_.writeInt32(o.DefCount());
        for (int i = 0; i < o.DefCount(); ++i) {
            const TDefOmesk& rule = o.DefNastavenie(i);
            w_.writeInt32(rule.Intenzita);
            w_.writeInt32(rule.Den);
            w_.writeDouble(rule.Hodnota);
            w_.writeInt32(rule.TypVypoctu);
            w_.writeInt32(rule.TypPlatby);
        }
        w_.writeInt32(o.NajCount());
        for (int i = 0; i < o.NajCount(); ++i) {
            const TNajOmesk& n = o.NajNastav(i);
            w_.writeInt32(n.IDcislo);
            w_.writeInt32(n.IDpor);
            w_.writeDouble(n.DatumOd);
            w_.writeDouble(n.DatumDo);
            w_.writeDouble(n.ZlavaPercento);
            w_.writeInt32(n.PlatiPre);
        }
    }

    BinaryWriter& w_;
    const TDataFile& bundle_;
    const TYpx& ypx_;
    const WriteProgress& progress_;
    qint64 done_ = 0;
    // Sum of the header's counts, held in 64 bits because several 32-bit counts are added up.
    qint64 total_ = 0;
};

} // namespace

bool writeDataFile(QIODevice& device, const TDataFile& bundle, const TYpx& ypx,
                   const WriteProgress& progress)
{
    // A file goes to the device through one buffer of fixed size, handed on
    // each time it fills: nothing grows on the way, and the records are read
    // once (a pass that sized the file first paid their cache misses twice).
    // Only a buffer in memory is sized first, so that its array is made once.
    if (auto* memory = qobject_cast<QBuffer*>(&device)) {
        // This writer has no device and just adds up lengths. Running the same walk through it
        // keeps the size in step with the format, with no separate sum to maintain.
        BinaryWriter sizing{BinaryWriter::CountOnly{}};
        // The empty callback keeps the caller from seeing the progress run twice. It is a
        // temporary held by reference, which works because run is called within the same
        // expression.
        DataFileWriter(sizing, bundle, ypx, {}).run();
        // Counted from the current position, as the writing starts there: at position 100 with
        // 5000 bytes to come, 5100 are reserved. This affects the capacity only, not the content.
        memory->buffer().reserve(qsizetype(memory->pos() + sizing.position()));
    }
    // A second, new DataFileWriter does the real pass, so its totals start from zero again. The
    // result is that of the last flush.
    BinaryWriter out(device, kWriteBufferBytes);
    return DataFileWriter(out, bundle, ypx, progress).run();
}

} // namespace ravel
