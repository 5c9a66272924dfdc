/*
 * Turns the bytes of a data file into a new model in a single forward pass, so the order of the
 * read calls is the file layout itself. The header comes first because its version decides which
 * fields follow and its counts drive the later loops. Bad values are replaced or reported through
 * the checker and the log, while damage to the structure ends the pass by an exception that
 * becomes a status. Owner lists are gathered in the model's shared working set and handed to the
 * records at the end of each owner. Import and scan modes walk the same bytes but keep no owners.
 */
#include "ypx/model/datafilereader.h"

#include "common/io/binaryreader.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/tnajomnik.h"
#include "common/model/typx.h"
#include "common/text/cp1250.h"
#include "common/text/numfmt.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilesections.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectioncontext.h"
#include "ypx/model/valuechecker.h"

#include <algorithm>
#include <cmath>

namespace {

// The least number of bytes each kind of element takes in the file, so that
// a count the rest of the file cannot hold is caught before it is looped on.
constexpr qsizetype kMinOwnerBlock = 500;
// Name, two floats and an int, at 4 bytes each.
constexpr qsizetype kMinRoom = 16;
constexpr qsizetype kMinCoOwner = 20;
// Month 4, date 8, amount 8 and purpose text 4.
constexpr qsizetype kMinPaymentRow = 24;
constexpr qsizetype kMinHeatGroup = 8;
constexpr qsizetype kMinHeatEntry = 16;
// Two dates and two amounts take 32 bytes; the number text, the kind and the order take 12. The
// ints that only newer versions store are left out, so the bound also holds for files of version
// 1.86.
constexpr qsizetype kMinHeatRow = 44;
constexpr qsizetype kMinAddress = 24;
constexpr qsizetype kMinText = 4;
constexpr qsizetype kMinInt = 4;


QString num(qint64 value)
{
    return QString::number(value);
}

// Old files carried these purposes for what the program now calls otherwise.
QString renamedPurpose(const QString& popis)
{
    if (popis == QStringLiteral("Platba nájomného"))
        return QStringLiteral("Platba podľa predpisu");
    if (popis == QStringLiteral("Vyrovnanie nedoplatku"))
        return QStringLiteral("Vyrovnanie vyúčtovania");
    return popis;
}

} // namespace

DataFileReader::DataFileReader(int32_t mode, double dt, const YpxModel& current, RepairLog& log,
                               const ValueChecker& checker, ReadProgress* progress)
    : mode_(mode), dt_(dt), current_(current), log_(log), checker_(checker), progress_(progress)
{
}

DataFileReader::~DataFileReader() = default;

// Means something only once readHeader has stored the version; before that the version is still
// its initial value.
bool DataFileReader::from(double version) const
{
    return result_.header.verzia >= version;
}

// False for imports and scans. The owner code must still read every field then, because the later
// sections can be reached only by passing over the owners.
bool DataFileReader::keeps() const
{
    return datafile::isOpenMode(mode_);
}

void DataFileReader::stepProgress()
{
    if (progress_)
        progress_->step();
}

// Starts from a new result each time, so nothing carries over from an earlier call. A bad version
// or damage still returns the partly filled model, so the status has to be looked at before the
// model is used.
DataFileReadResult DataFileReader::read(QByteArray bytes)
{
    // Every date and year check of the file takes the same day, read once.
    const ypxclock::Frozen today;
    result_ = DataFileReadResult();
    result_.model = std::make_unique<YpxModel>();
    // A borrowed pointer; result_ owns the model.
    m_ = result_.model.get();
    // Texts a file's version does not store stay as the open model has them.
    m_->plText = current_.plText;
    m_->plText2 = current_.plText2;
    m_->pata = std::make_shared<TFolo>();
    m_->omesk = std::make_shared<TPoplatkyOmesk>();
    m_->omeskList = std::make_shared<TOmeskList>();

    BinaryReader reader(std::move(bytes));
    // The reader is a local object, so r_ is valid only during this call and is set back to null
    // before both returns.
    r_ = &reader;
    try {
        readHeader();
        // Nothing past the header may be read before this test, since the layout of the rest
        // depends on the version.
        if (!datafile::isAcceptedVersion(result_.header.verzia)) {
            result_.status = DataFileReadResult::Status::BadVersion;
            r_ = nullptr;
            return std::move(result_);
        }
        const DataFileHeader& h = result_.header;
        // With a minimum of 0 bytes per element the file length puts no limit on these counts; the
        // owner count gets its size-based check in readOwners.
        for (int32_t count : {h.pocetNajomnikov, h.pocetPredpisov, h.pocetSkupinKonstant, h.pocetVyuctovani,
                              h.pocetSpDomu, h.pocetVoda, h.pocetCien})
            r_->checkCount(count, 0);
        if (progress_) {
            // The first operand is widened so that the whole sum is done in 64 bits: two counts of
            // 1500000000 would already overflow 32. The cap then fits the total into the int that
            // setMaximum takes.
            const int64_t total = int64_t(h.pocetNajomnikov) + h.pocetPredpisov + h.pocetSkupinKonstant +
                                  h.pocetVyuctovani + h.pocetSpDomu + h.pocetVoda + h.pocetCien;
            progress_->setMaximum(int(std::min<int64_t>(total, INT32_MAX)));
        }
        readAssociation();
        readFooter();
        readOwners();
        // Can be built only here, as it takes the version from the header that has been read.
        const SectionContext sections{*r_,     h.verzia, mode_,    dt_,       current_,
                                      *m_,     log_,     checker_, progress_, result_.foundDates};
        readLaterSections(sections, h);
        // Set last, so that Ok means every section was read to its end.
        result_.status = DataFileReadResult::Status::Ok;
    } catch (const BinaryReadError& error) {
        result_.status = DataFileReadResult::Status::Damaged;
        result_.damage = error.reason();
        result_.damagePosition = error.position();
    }
    r_ = nullptr;
    return std::move(result_);
}

// The version is the last field, so everything before it must be laid out alike in all versions; a
// new field cannot be put ahead of it under a version test.
void DataFileReader::readHeader()
{
    DataFileHeader& h = result_.header;
    h.nazov = r_->readText();
    h.pocetNajomnikov = r_->readInt32();
    h.pocetPredpisov = r_->readInt32();
    h.pocetSkupinKonstant = r_->readInt32();
    h.pocetVyuctovani = r_->readInt32();
    h.pocetSpDomu = r_->readInt32();
    h.pocetVoda = r_->readInt32();
    h.pocetCien = r_->readInt32();
    h.verzia = r_->readDouble();
}

// Each version test pairs the fields a newer file holds with the values an older one gets instead.
// A test moved away from its place shifts every later read.
void DataFileReader::readAssociation()
{
    TYpx& y = m_->ypx;
    y.nazov = result_.header.nazov;

    y.nazovPlny = r_->readText();
    if (from(2.04))
        y.adresaId = r_->readInt32();
    y.ulica = r_->readText();
    y.psc = r_->readInt32();
    y.mesto = r_->readText();
    y.ulica2 = r_->readText();
    y.mesto2 = r_->readText();
    y.psc2 = r_->readInt32();
    if (!from(2.04)) {
        // Older files keep the two addresses in fields of their own.
        TAdresa own;
        own.id = y.getNewAdresaID();
        own.typ = -1;
        own.ulica = y.ulica;
        own.mesto = y.mesto;
        own.psc = y.psc;
        y.AddAdresa(own);
        // The first address is the one the association refers to, which newer files store as
        // adresaId directly.
        y.adresaId = own.id;
        TAdresa owners;
        owners.id = y.getNewAdresaID();
        owners.typ = 2;
        owners.ulica = y.ulica2;
        owners.mesto = y.mesto2;
        owners.psc = y.psc2;
        y.AddAdresa(owners);
    }
    if (from(2.02)) {
        y.ico = r_->readText();
        y.dic = r_->readText();
    }
    y.poplatky = r_->readBool();
    y.zhodneAdresy = r_->readByte();
    y.kod = r_->readInt32();
    y.plochaCP = r_->readFloat();
    y.plochaUP = r_->readFloat();
    y.rok = r_->readInt32();
    // A rejected year becomes -1, which the next test turns into the current year. A file that
    // already holds -1 takes the same way but leaves no line in the log, provided the checker
    // accepts -1.
    if (!checker_.testRok(y.rok)) {
        y.rok = -1;
        log_.add(QStringLiteral("CHYBA: Rok platnosti bolo neplatné číslo! Automaticky sa nastavil aktuálny rok."));
    }
    if (y.rok == -1)
        y.rok = ypxclock::now().date().year();
    for (QString& nadpis : y.nadpisy)
        nadpis = r_->readText();
    y.textPenale = from(1.81) ? r_->readText() : QStringLiteral("Poplatky z omeškania");
    y.tlacCisla = r_->readBool();
    y.tlacSkupinu = r_->readBool();
    y.textList = r_->readInt32();

    if (from(1.82)) {
        // True on both paths, so for files before 1.82 the caller gets a login whose name and
        // password are empty.
        result_.hasLogin = true;
        result_.dbMeno = r_->readText();
        const int32_t length = r_->readCount(kMinInt);
        if (length > BinaryReader::kMaxTextBytes)
            r_->fail(QStringLiteral("dĺžka hesla %1 je mimo rozsahu 0 až 255").arg(length));
        QByteArray password;
        // Each character takes a whole 4-byte int in the file; only its low byte is kept, and the
        // collected bytes are decoded as cp1250 text.
        for (int32_t i = 0; i < length; ++i)
            password.append(char(r_->readInt32() & 0xFF));
        result_.dbHeslo = cp1250::toUnicode(password);
    } else {
        // Files without a login clear the one in use.
        result_.hasLogin = true;
    }

    if (from(1.84)) {
        y.textSV = r_->readText();
        y.textTV = r_->readText();
    } else {
        y.textSV = QStringLiteral("Studená voda");
        y.textTV = QStringLiteral("Teplá voda");
    }

    // Cleared first because AddFS adds to the list. Files before 2.0 get the single group 1, the
    // same group readItem's items have for those versions.
    y.ClearFS();
    if (from(2.0)) {
        y.fsSposob = r_->readInt32();
        const int32_t count = r_->readCount(kMinInt);
        for (int32_t i = 0; i < count; ++i)
            y.AddFS(r_->readInt32());
    } else {
        y.fsSposob = 1;
        y.AddFS(1);
    }

    if (from(2.01)) {
        y.kurz = r_->readDouble();
        // The negated form also catches NaN, which a test for kurz <= 1.0 would let through. A
        // rate of 1.0 becomes 30.126, while 25.0 stays.
        if (!(y.kurz > 1.0)) {
            y.kurz = 30.126;
            log_.add(QStringLiteral("INFO: Konverný kurz bol nastavený na hodnotu 1 Eur = 30.126 Sk"));
        }
        y.hlavnaMena = r_->readInt32();
        y.druhaMena = r_->readInt32();
        y.dualne = r_->readBool();
    } else {
        y.kurz = 30.126;
        y.hlavnaMena = 0;
        y.druhaMena = 1;
        y.dualne = false;
    }

    y.platbyCezDennik = from(2.05) ? r_->readBool() : false;

    if (from(2.04)) {
        y.podielMJ = r_->readInt32();
        const int32_t count = r_->readCount(kMinAddress);
        for (int32_t i = 0; i < count; ++i) {
            TAdresa a;
            a.id = r_->readInt32();
            a.typ = r_->readInt32();
            a.ulica = r_->readText();
            a.mesto = r_->readText();
            a.psc = r_->readInt32();
            a.ine = r_->readText();
            y.AddAdresa(a);
        }
    } else {
        y.podielMJ = 0;
    }

    // Has to be called at this point, because the texts lie between the addresses and
    // podrobnyRozpis in the file.
    readPaymentTexts();

    y.podrobnyRozpis = r_->readInt32();
    if (from(2.08)) {
        const int32_t count = r_->readCount(kMinInt);
        // With a count of 6, pocetCasti becomes 4 and all six ints are still consumed, so that the
        // next field is read from its right place. With a count of 2, only the first two slots are
        // overwritten.
        y.pocetCasti = std::min<int32_t>(count, int32_t(y.poradieCasti.size()));
        for (int32_t i = 0; i < count; ++i) {
            const int32_t part = r_->readInt32();
            // Values past the four the record holds are read and dropped.
            if (i < int32_t(y.poradieCasti.size()))
                y.poradieCasti[std::size_t(i)] = part;
        }
    } else {
        y.pocetCasti = 4;
        y.poradieCasti = {0, 1, 2, 3};
    }
    if (from(1.87)) {
        y.zakon630 = r_->readBool();
        y.zakladnaZlozka = r_->readInt32();
    } else {
        y.zakon630 = false;
        y.zakladnaZlozka = 10;
    }
    y.korekciaTUV = from(2.03) ? r_->readBool() : true;
}

// Fills the two sets of texts and the mask list. Slots the version does not store keep what read
// copied from the open model, such as slot 2 of the second set, which no branch here writes.
void DataFileReader::readPaymentTexts()
{
    TYpx& y = m_->ypx;
    TPlText& first = m_->plText;
    TPlText& second = m_->plText2;
    auto newMasks = [&](std::initializer_list<QString> masks) {
        y.masky = std::make_shared<TShortStringList>();
        for (const QString& mask : masks)
            y.masky->Add(mask);
    };

    // Files before 1.7 hold none of these texts, so this branch reads nothing and works from the
    // defaults alone.
    if (!from(1.7)) {
        setDefPlText(first);
        second[0] = first[0];
        second[1] = first[1];
        second[3] = first[3];
        for (int slot = 4; slot <= 9; ++slot)
            second[slot].clear();
        newMasks({QStringLiteral("vvbb"), QStringLiteral("bbvv")});
        return;
    }

    first[0] = r_->readText();
    first[1] = r_->readText();
    if (from(1.72))
        first[2] = r_->readText();
    if (from(1.73)) {
        y.priradenie = r_->readInt32();
        const int32_t count = r_->readCount(kMinText);
        // Starts a new empty list, so the file's masks are not added to earlier ones.
        newMasks({});
        for (int32_t i = 0; i < count; ++i)
            y.masky->Add(r_->readText());
        y.maska = r_->readInt32();
    } else {
        newMasks({QStringLiteral("vvbb"), QStringLiteral("bbvv")});
        y.priradenie = 0;
        y.maska = 0;
    }
    for (int slot = 3; slot <= 9; ++slot)
        first[slot] = r_->readText();
    if (from(1.83))
        first[10] = r_->readText();
    // Slot 2 is left out because the file has no such text for the second set; reading it would
    // shift all the following ones.
    for (int slot : {0, 1, 3, 4, 5, 6, 7, 8, 9})
        second[slot] = r_->readText();
}

void DataFileReader::readFooter()
{
    TFolo& pata = *m_->pata;
    pata.ciaraP = r_->readInt32();
    pata.ciaraV = r_->readInt32();
    using Add = void (TFolo::*)(const QString&);
    // The six lists are stored one after another in exactly this order, each with its own count.
    // Reordering the table would put lines into the wrong part of the footer.
    const Add adders[] = {&TFolo::AddLeftPLine,  &TFolo::AddLeftVLine,  &TFolo::AddStredPLine,
                          &TFolo::AddStredVLine, &TFolo::AddRightPLine, &TFolo::AddRightVLine};
    for (Add add : adders) {
        const int32_t count = r_->readCount(kMinText);
        for (int32_t i = 0; i < count; ++i)
            (pata.*add)(r_->readText());
    }
}

void DataFileReader::readOwners()
{
    // Now the size counts too: 3 owners need at least 1500 bytes left.
    r_->checkCount(result_.header.pocetNajomnikov, kMinOwnerBlock);
    // The working set must be empty before the first owner; after that readOwner clears it at its
    // own end.
    m_->najomnik.ClearAll();
    for (int32_t i = 0; i < result_.header.pocetNajomnikov; ++i) {
        readOwner();
        stepProgress();
    }
}

// Reads one owner with rooms, co-owners, payments and heating. The three records are held locally
// until all of it is read, so damage halfway leaves no half-read owner in the lists.
void DataFileReader::readOwner()
{
    auto owner = std::make_unique<Najomnik>();
    Najomnik& n = *owner;
    TNajomnik& work = m_->najomnik;

    n.id = r_->readUInt32();
    n.idPor = r_->readUInt32();
    n.titul = r_->readText();
    n.meno = r_->readText();
    n.priezvisko = r_->readText();
    // Drops the time of day from the date: 36526.75 becomes 36526.
    n.prihlasenyOd = std::trunc(r_->readDouble());
    n.odhlasenyK = std::trunc(r_->readDouble());
    n.datumNar = std::trunc(r_->readDouble());
    // Refers to the record's own field and goes into the repair lines of the helpers below; it is
    // not used after the owner is handed over.
    const QString& priezvisko = n.priezvisko;
    // The replacements differ: a bad start date becomes 0.0, a bad end or birth date -1.0.
    if (!checker_.testDatum(n.prihlasenyOd)) {
        n.prihlasenyOd = 0.0;
        log_.add(QStringLiteral("CHYBA: Dátum prihlásenia - nesprávna hodnota: ") + priezvisko);
    }
    if (!checker_.testDatum(n.odhlasenyK)) {
        n.odhlasenyK = -1.0;
        log_.add(QStringLiteral("CHYBA: Dátum odhlásenia - nesprávna hodnota: ") + priezvisko);
    }
    if (!checker_.testDatum(n.datumNar)) {
        n.datumNar = -1.0;
        log_.add(QStringLiteral("CHYBA: Dátum narodenia - nesprávna hodnota: ") + priezvisko);
    }
    n.cisloBytu = r_->readInt32();
    // Only warns; the doubtful number is kept, unlike the dates above and the areas below.
    if (!checker_.testCisloBytu(n.cisloBytu))
        log_.add(QStringLiteral("POZOR: Číslo bytu - pravdepodobne nesprávna hodnota: ") + priezvisko);
    n.vlastnictvo = r_->readByte();
    n.vytah = r_->readByte();
    for (int32_t& persons : n.osoby)
        persons = r_->readInt32();
    n.podlazie = r_->readInt32();
    n.vchod = r_->readInt32();
    n.plochaCP = r_->readFloat();
    n.plochaUP = r_->readFloat();
    if (!checker_.testPlochaFloat(n.plochaCP)) {
        n.plochaCP = 0;
        log_.add(QStringLiteral("CHYBA: Plocha bytu CP- nesprávna hodnota, nastavena 0: ") + priezvisko);
    }
    if (!checker_.testPlochaFloat(n.plochaUP)) {
        n.plochaUP = 0;
        log_.add(QStringLiteral("CHYBA: Plocha bytu UP- nesprávna hodnota, nastavena 0: ") + priezvisko);
    }
    n.podielVP = from(2.04) ? r_->readFloat() : 0.0f;
    n.reserved1 = r_->readInt32();
    n.reserved2 = r_->readInt32();
    n.telDomov = r_->readText();
    n.telPraca = r_->readText();
    n.telMobil = r_->readText();
    n.posta = r_->readText();
    n.email = r_->readText();

    if (from(1.61)) {
        n.banka.bankaMeno = r_->readShortStringImage();
        n.banka.bankaIndex = r_->readInt32();
        n.banka.cisloUctu = r_->readShortStringImage();
        n.banka.kodBanky = r_->readShortStringImage();
    } else {
        n.banka.initOldBankRec();
        n.banka.bankaMeno = r_->readShortStringImage();
        n.banka.bankaIndex = r_->readInt32();
        const int32_t account = r_->readInt32();
        // Before 1.61 the account was an int, so its leading zeros have to be put back: 123456
        // becomes 0000123456. Anything below 1 means no account and gives an empty text.
        n.banka.cisloUctu = account < 1 ? QString() : numfmt::formatFloat(QStringLiteral("#0000000000"), account);
        n.banka.kodBanky = r_->readShortStringImage();
    }
    if (from(1.83)) {
        n.inkaso = r_->readText();
        n.vs = r_->readText();
    }
    n.adresaId = from(2.04) ? r_->readInt32() : -1;
    n.pozicia = r_->readInt32();

    // All three counts stand before the first list, so they must be read together here.
    const int32_t nonHeated = r_->readCount(kMinRoom);
    const int32_t heated = r_->readCount(kMinRoom);
    const int32_t coOwners = r_->readCount(kMinCoOwner);
    // Each count may fit alone while both together do not: with 160 bytes left, 6 and 6 rooms pass
    // singly, but 12 need 192. The sum is taken in 64 bits so that it cannot overflow.
    r_->checkCount(int64_t(nonHeated) + heated, kMinRoom);
    readRooms(nonHeated, false, priezvisko);
    readRooms(heated, true, priezvisko);
    readCoOwners(coOwners);

    auto platba = std::make_unique<Platba>();
    readPaymentAccount(*platba, priezvisko);
    auto kurenie = std::make_unique<Kurenie>();
    readHeatItems(*kurenie, priezvisko);

    if (keeps()) {
        // The working set's arrays become the records' own; nothing is copied.
        n.setNevykur(std::move(work.nevykur));
        n.setVykur(std::move(work.vykur));
        n.setSpoluB(std::move(work.spoluB));
        platba->id = n.id;
        // Purposes are renamed while the rows are still in the working set, before the move below
        // empties it. Rows of platby13 keep their purpose as read.
        for (PlatbaLine& row : work.platby)
            row.popis = renamedPurpose(row.popis);
        platba->setPlatby(std::move(work.platby));
        platba->setPlatby13(std::move(work.platby13));
        kurenie->id = n.id;
        kurenie->idPor = n.idPor;
        // The three lists get their records together, so entries at the same position belong to
        // the same owner.
        m_->NajomniciList.Add(std::move(owner));
        m_->PlatbyList.Add(std::move(platba));
        m_->KurenieList.Add(std::move(kurenie));
    }
    // Needed in every mode: without the hand-over above, the rows are still here and the next
    // owner would take them over.
    work.ClearAll();
}

// Serves both kinds of rooms, which share one layout and differ only in the list they go to. A
// rejected area becomes 0 and the room itself is kept.
void DataFileReader::readRooms(int32_t count, bool heated, const QString& priezvisko)
{
    TNajomnik& work = m_->najomnik;
    (heated ? work.vykur : work.nevykur).reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        Miestnost room;
        room.nazov = r_->readText();
        room.plocha = r_->readFloat();
        room.korekcia = r_->readFloat();
        room.vyrobneCislo = r_->readInt32();
        if (!checker_.testPlochaFloat(room.plocha)) {
            room.plocha = 0;
            log_.add(QStringLiteral("CHYBA: Plocha miestnosti- nesprávna hodnota, nastavená 0. Miestnosť: ") +
                     room.nazov + QStringLiteral("[Meno: ") + priezvisko + QStringLiteral("]"));
        }
        if (heated)
            work.AddVykur(std::move(room));
        else
            work.AddNevykur(std::move(room));
    }
}

void DataFileReader::readCoOwners(int32_t count)
{
    TNajomnik& work = m_->najomnik;
    work.spoluB.reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        SpoluB coOwner;
        coOwner.meno = r_->readText();
        coOwner.priezvisko = r_->readText();
        coOwner.datumNar = r_->readDouble();
        if (!checker_.testDatum(coOwner.datumNar)) {
            coOwner.datumNar = -1.0;
            log_.add(QStringLiteral("CHYBA: Dátum narodenia spoluvlastníka - nesprávna hodnota: ") +
                     coOwner.priezvisko);
        }
        coOwner.vztah = r_->readText();
        work.AddSpoluB(std::move(coOwner));
    }
}

// Collects the rows in the working set; only the month table goes straight into the record.
void DataFileReader::readPaymentAccount(Platba& platba, const QString& priezvisko)
{
    TNajomnik& work = m_->najomnik;
    // Read without a size check because the month table comes between the count and its rows. The
    // check waits until that table is consumed, when the remaining bytes are those the rows have
    // to fit in.
    const int32_t count = r_->readInt32();
    for (PlatbaMesiac& month : platba.mesiace) {
        month.datum = r_->readDouble();
        month.predpis = r_->readDouble();
    }
    r_->checkCount(count, kMinPaymentRow);
    work.platby.reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i)
        work.AddPlatba(readPaymentRow(i + 1, false, priezvisko));
    if (from(1.85)) {
        const int32_t count13 = r_->readCount(kMinPaymentRow);
        work.platby13.reserve(std::size_t(count13));
        for (int32_t i = 0; i < count13; ++i)
            work.Add13Platba(readPaymentRow(i + 1, true, priezvisko));
    }
}

// Repairs date first and month second, because the month may be taken from the date. The number
// passed in starts at 1 and serves only the log lines.
PlatbaLine DataFileReader::readPaymentRow(int number, bool thirteenth, const QString& priezvisko)
{
    PlatbaLine row;
    row.mesiac = r_->readInt32();
    row.datum = r_->readDouble();
    // The row's label is put together only for a repair line.
    const auto polozka = [number] { return QStringLiteral("[Položka ") + num(number) + QStringLiteral("] "); };
    if (!checker_.testDatum(row.datum)) {
        row.datum = 0.0;
        log_.add((thirteenth ? QStringLiteral("CHYBA: 13-ta platba - Oprava dátumu: ")
                             : QStringLiteral("CHYBA: Platby - Oprava dátumu: ")) +
                 polozka() + QStringLiteral("[Mesiac ") + num(row.mesiac) + QStringLiteral("] ") + priezvisko);
    }
    // A month that fails the check while the date is in May becomes 5. A row whose date is 0.0,
    // also one just reset above, keeps its month, as there is no date to take it from.
    if (!checker_.testMesiac(row.mesiac) && row.datum != 0.0) {
        const QString line = QStringLiteral("CHYBA: Platby - Mesiac index: ") + polozka() + priezvisko;
        if (checker_.testDatum(row.datum)) {
            row.mesiac = tdate::monthOf(row.datum);
            log_.add(line + QStringLiteral(" - Úspešne opravené"));
        } else {
            row.mesiac = 1;
            log_.add(line + QStringLiteral(" - Zaradené do mesiaca január, opravte položku ručne."));
        }
    }
    row.suma = r_->readDouble();
    row.popis = r_->readText();
    // The row is kept even without a purpose; this only logs it.
    if (row.popis.isEmpty())
        log_.add(QStringLiteral("POZOR: Platby - Popis platby: ") + polozka() + QStringLiteral("[Mesiac ") +
                 num(row.mesiac) + QStringLiteral("] ") + priezvisko +
                 QStringLiteral("- Popis platby nie je zadaný, platba sa bude pravdepodobne pri výpočte "
                                "vyúčtovania ignorova¶ !!!"));
    return row;
}

// Reads two blocks: groups of readings, then the billing rows that exist from version 1.86.
void DataFileReader::readHeatItems(Kurenie& kurenie, const QString& priezvisko)
{
    kurenie.ClearKGroups();
    const int32_t groups = r_->readCount(kMinHeatGroup);
    for (int32_t g = 0; g < groups; ++g) {
        const int32_t kluc = r_->readInt32();
        const int32_t entries = r_->readCount(kMinHeatEntry);
        if (keeps())
            kurenie.AddKGroup(kluc);
        // Readings are read only to get past them and to report bad dates. None is stored, so a
        // kept group has just its key.
        for (int32_t e = 0; e < entries; ++e) {
            const double datum = r_->readDouble();
            r_->readInt32(); // hodnota
            r_->readText();  // text
            if (!checker_.testDatum(datum))
                log_.add(QStringLiteral("CHYBA: Dátum odpisu kúrenia - nesprávna hodnota: ") + priezvisko +
                         QStringLiteral(" [Položka ") + num(e) + QStringLiteral("]"));
        }
    }

    // Must come before the version test, so that the list is also emptied for files without
    // billing rows.
    kurenie.ClearVyuct();
    if (!from(1.86))
        return;
    const int32_t rows = r_->readCount(kMinHeatRow);
    if (keeps())
        kurenie.vyuct.reserve(std::size_t(rows));
    for (int32_t i = 0; i < rows; ++i) {
        TMeracVyuct row;
        const auto polozka = [i] { return QStringLiteral(" [Položka ") + num(i) + QStringLiteral("]"); };
        // Files before 2.06 do not store the field, so all their rows get 1.
        row.odberMiesto = from(2.06) ? r_->readInt32() : 1;
        row.od = r_->readDouble();
        row.do_ = r_->readDouble();
        if (!checker_.testDatum(row.od)) {
            row.od = 0.0;
            log_.add(QStringLiteral("CHYBA: Dátum vyúčtovania UK [OD] - nesprávna hodnota: ") + priezvisko + polozka());
        }
        if (!checker_.testDatum(row.do_)) {
            row.do_ = 0.0;
            log_.add(QStringLiteral("CHYBA: Dátum vyúčtovania UK [DO]- nesprávna hodnota: ") + priezvisko + polozka());
        }
        row.cislo = r_->readText();
        row.druh = r_->readInt32();
        // Whatever the file says, the row leaves here with kind 3; a differing value is only
        // logged. The rest of the row is kept as read.
        if (row.druh != 3) {
            row.druh = 3;
            log_.add(QStringLiteral("CHYBA: Typ merača kúrenia [OD] - nesprávna hodnota: ") + priezvisko + polozka() +
                     QStringLiteral(" obnovená hodnota pre UK"));
        }
        row.spotreba = r_->readDouble();
        row.naklady = r_->readDouble();
        if (from(2.0))
            row.fs = r_->readInt32();
        row.poradie = r_->readInt32();
        // In the other modes the row has served its checks and is dropped.
        if (keeps())
            kurenie.AddVyuct(std::move(row));
    }
}
