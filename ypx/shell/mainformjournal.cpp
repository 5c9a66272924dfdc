// The journal's side of a currency conversion: the conversions of the open
// data wait for the data file's save; before the save replaces the file,
// what the journal will owe is recorded beside it; after the save the
// journal follows and the record goes. A journal that did not follow (the
// program ended first, or the journal could not be written) is brought in
// line when the data are left or the data file is opened again, or the
// person is told which file is in which currency.
#include "ypx/shell/mainform.h"

#include "kasor/conversionrecord.h"
#include "kasor/journalbalances.h"
#include "kasor/journalformat.h"
#include "kasor/journalpath.h"
#include "kasor/serviceresult.h"

#include "common/model/model.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What the journal's amounts are while it owes the conversion.
QString journalIsIn(const TOwedConversion& owed)
{
    if (owed.hlavnaMena == 1)
        return QStringLiteral("v mene Sk");
    if (owed.kurz != 1.0)
        return QStringLiteral("v mene €");
    return QStringLiteral("bez zaokrúhlení platieb, ktoré urobil prepočet");
}

void removeRecordOf(const QString& dataFile)
{
    if (const std::optional<QString> record = conversionrecord::pathFor(dataFile))
        QFile::remove(*record);
}

QString figure(double value)
{
    return numfmt::formatFloat(QStringLiteral("#,##0.00"), value);
}

// The currency the association does not keep its data in.
QString otherCurrency(const TYpx& ypx)
{
    TYpx other = ypx;
    other.hlavnaMena = ypx.hlavnaMena == 1 ? 0 : 1;
    return other.getMenaText();
}

// What the journal's figures say, for a person who must judge which
// currency they are in: its cash balance as it stands and as the conversion
// to the data file's currency would make it.
QString journalFigures(const QString& journal, const TYpx& ypx)
{
    const std::optional<journalformat::Journal> j = journalformat::readFile(journal);
    if (!j)
        return QStringLiteral("Peňažný denník sa nedá prečítať.");
    const double cash = GetZostatok(0, dennikzostatok::kPokladnica, j->entries, j->balances);
    const double converted = ypx.hlavnaMena == 1 ? cash / ypx.kurz : cash * ypx.kurz;
    return QStringLiteral("Zostatok pokladnice v peňažnom denníku je %1; ak je denník ešte v mene %2, po prepočte "
                          "na %3 bude %4.")
        .arg(figure(cash), otherCurrency(ypx), ypx.getMenaText(), figure(converted));
}

} // namespace

bool TMainForm::convertJournalOnSave(const TYpx& ypx, const std::vector<TConvertedPayment>& payments)
{
    journalConversion_.add(ypx, payments);
    convertedSinceSave_ = true;
    return journalConversion_.pending();
}

bool TMainForm::journalReady()
{
    const QString file = model_.fileName;
    // A record that cannot be read leaves the journal's currency unknown:
    // the journal is shown only once the person has chosen.
    if (libs_.prepocKonverzMena.bound) {
        QString unreadable;
        if (conversionrecord::standingOf(file, &unreadable).kind == conversionrecord::Standing::Kind::Unknown
            && !unreadable.isEmpty() && !recordLeftBehind(conversionrecord::pathFor(file).value_or(QString()))
            && !settleUnreadableRecord(file, unreadable))
            return false;
    }
    if (!journalConversion_.pending())
        return true;
    // The data file holds all that waits; only the journal lags behind it.
    if (!convertedSinceSave_ && journalsBehind_.contains(file)) {
        const std::optional<TOwedConversion> owed = journalConversion_.owed();
        const QString question = QStringLiteral("Súbor spoločenstva je uložený v mene %1, ale jeho peňažný denník je "
                                                "ešte %2, lebo jeho prepočet sa nepodaril. Prepočítať peňažný "
                                                "denník teraz?")
                                     .arg(model_.ypx.getMenaText(), journalIsIn(*owed));
        if (MyMessage(QStringLiteral("Upozornenie"), question, mesgo::kQuestion, mesgo::DefaultAnswer::No)
            != mesgo::kYes)
            return false;
        const int result = settleJournalOf(file);
        if (result != kasorresult::kHotovo) {
            MyMessage(QStringLiteral("Chyba"),
                      QStringLiteral("Prepočet peňažného denníka sa nepodaril ani teraz (chyba %1). Sumy v peňažnom "
                                     "denníku ostali v pôvodnej mene.")
                          .arg(result),
                      mesgo::kNotice);
            return false;
        }
        journalConversion_.clear();
        return true;
    }
    MyMessage(QStringLiteral("Upozornenie"), journalconversion::waitsForSaveMessage(), mesgo::kNotice);
    return false;
}

int TMainForm::convertJournalOf(const QString& dataFile, const TYpx& ypx)
{
    // Without the journal's library there is no journal to convert.
    if (!libs_.prepocKonverzMena.bound)
        return kasorresult::kHotovo;
    int result = -1;
    libs_.prepocKonverzMena.fn(result, dataFile, ypx);
    // A data file without a journal path has no journal to follow it.
    return result == kasorresult::kBezCestyDennika ? kasorresult::kHotovo : result;
}

bool TMainForm::recordJournalConversion(const QString& target, QString& why)
{
    const std::optional<QString> record = conversionrecord::pathFor(target);
    const std::optional<QString> journal = journalpath::forDataFile(target);
    if (!record || !journal || !libs_.prepocKonverzMena.bound)
        return true;
    const std::optional<TOwedConversion> owed = journalConversion_.owed();
    // Nothing waits and no record stands: an ordinary save reads neither
    // file through its hash.
    if (!owed && !QFile::exists(*record))
        return true;
    const conversionrecord::FileState journalNow = conversionrecord::stateOf(*journal);
    // Without a journal the conversion has nothing to reach.
    if (!journalNow.exists)
        return true;
    const conversionrecord::FileState dataNow = conversionrecord::stateOf(target);
    TJournalConversionRecord next;
    next.dennik = journalNow.sha256;
    next.udaje = dataNow.sha256;
    next.poUlozeni = owed;
    // A journal still owing the data file this save replaces keeps owing it
    // until the new file stands, from the journal as it was then. A record
    // that cannot be read was told at the opening; only a conversion of
    // this run takes its place.
    const conversionrecord::ReadResult earlier = conversionrecord::read(*record);
    if (earlier.status == conversionrecord::ReadResult::Status::Read) {
        const conversionrecord::Standing standing = conversionrecord::standing(earlier.record, dataNow, journalNow);
        if (standing.kind == conversionrecord::Standing::Kind::Unknown && !owed)
            return true;
        // Owed only by a journal that is still the one recorded.
        if (standing.kind == conversionrecord::Standing::Kind::Owes)
            next.predUlozenim = standing.owed;
    } else if (earlier.status == conversionrecord::ReadResult::Status::Damaged && !owed) {
        return true;
    }
    if (!next.predUlozenim && !next.poUlozeni) {
        // The data file and its journal agree before the save and after it.
        if (earlier.status != conversionrecord::ReadResult::Status::Missing)
            QFile::remove(*record);
        return true;
    }
    const safesave::Result written = conversionrecord::write(*record, next);
    if (written)
        return true;
    why = QStringLiteral("nepodarilo sa zapísať záznam o prepočte peňažného denníka „%1“ (%2), bez ktorého by sa "
                         "prepočet denníka mohol stratiť")
              .arg(shown(*record), written.error);
    return false;
}

void TMainForm::convertJournal(const QString& savedFile)
{
    convertedSinceSave_ = false;
    const std::optional<TYpx> ypx = journalConversion_.composed();
    const int result = ypx ? convertJournalOf(savedFile, *ypx) : kasorresult::kHotovo;
    if (result == kasorresult::kHotovo) {
        journalConversion_.clear();
        if (ypx)
            removeRecordOf(savedFile);
        else
            dropServedRecord(savedFile);
        journalsBehind_.removeAll(savedFile);
        return;
    }
    // The journal kept its file whole, and the record beside it says what
    // it owes: the conversion still waits, so that the journal is converted
    // once and never shown in the old currency meanwhile.
    if (!journalsBehind_.contains(savedFile))
        journalsBehind_.append(savedFile);
    MyMessage(QStringLiteral("Chyba"),
              QStringLiteral("Súbor spoločenstva je uložený s prepočítanými sumami, ale prepočet peňažného "
                             "denníka sa nepodaril (chyba %1). Sumy v peňažnom denníku ostali v pôvodnej mene. "
                             "Prepočet sa zopakuje pri ďalšom uložení súboru spoločenstva, pri jeho zatvorení a "
                             "pri jeho ďalšom otvorení (aj keby sa program medzitým ukončil); peňažný denník sa "
                             "dovtedy otvorí len s prepočtom.")
                  .arg(result),
              mesgo::kNotice);
}

void TMainForm::dropServedRecord(const QString& dataFile)
{
    // One whose standing cannot be told stays.
    if (conversionrecord::standingOf(dataFile).kind == conversionrecord::Standing::Kind::InLine)
        removeRecordOf(dataFile);
}

int TMainForm::settleJournalOf(const QString& dataFile)
{
    const conversionrecord::Standing standing = conversionrecord::standingOf(dataFile);
    if (standing.kind == conversionrecord::Standing::Kind::Unknown)
        return -1;
    if (standing.kind == conversionrecord::Standing::Kind::Owes) {
        const int result =
            convertJournalOf(dataFile, journalconversion::associationFor(standing.owed, model_.ypx));
        if (result != kasorresult::kHotovo)
            return result;
    }
    removeRecordOf(dataFile);
    journalsBehind_.removeAll(dataFile);
    return kasorresult::kHotovo;
}

void TMainForm::settleJournalBehind()
{
    const QStringList behind = journalsBehind_;
    for (const QString& dataFile : behind) {
        const int result = settleJournalOf(dataFile);
        if (result == kasorresult::kHotovo)
            continue;
        // The record stays: the next opening of the file tries again.
        journalsBehind_.removeAll(dataFile);
        MyMessage(QStringLiteral("Chyba"),
                  QStringLiteral("Súbor spoločenstva „%1“ je uložený s prepočítanými sumami, ale prepočet jeho "
                                 "peňažného denníka sa nepodaril ani teraz (chyba %2). Sumy v peňažnom denníku "
                                 "ostali v pôvodnej mene. Prepočet sa zopakuje pri ďalšom otvorení súboru "
                                 "spoločenstva.")
                      .arg(shown(dataFile))
                      .arg(result),
                  mesgo::kNotice);
    }
}

void TMainForm::followJournalOnOpening()
{
    const QString file = model_.fileName;
    const std::optional<QString> record = conversionrecord::pathFor(file);
    if (!record || !QFileInfo::exists(*record) || recordLeftBehind(*record) || !libs_.prepocKonverzMena.bound)
        return;
    QString unreadable;
    const conversionrecord::Standing standing = conversionrecord::standingOf(file, &unreadable);
    const QString journal = shown(journalpath::forDataFile(file).value_or(QString()));
    switch (standing.kind) {
    case conversionrecord::Standing::Kind::InLine:
        removeRecordOf(file);
        return;
    case conversionrecord::Standing::Kind::Unknown:
        if (!unreadable.isEmpty()) {
            settleUnreadableRecord(file, unreadable);
            return;
        }
        // The record is whole, but a file it compares could not be read.
        MyMessage(QStringLiteral("Upozornenie"),
                  QStringLiteral("Pri súbore spoločenstva „%1“ je záznam o prepočte jeho peňažného denníka na inú "
                                 "menu („%2“), ale nedá sa z neho určiť, či sa peňažný denník „%3“ už prepočítal "
                                 "(súbor spoločenstva alebo peňažný denník sa nedá prečítať). Skontrolujte sumy v "
                                 "peňažnom denníku: súbor spoločenstva je v mene %4.")
                      .arg(shown(file), shown(*record), journal, model_.ypx.getMenaText()),
                  mesgo::kNotice);
        return;
    case conversionrecord::Standing::Kind::Owes:
        break;
    }
    const int result = convertJournalOf(file, journalconversion::associationFor(standing.owed, model_.ypx));
    if (result == kasorresult::kHotovo) {
        removeRecordOf(file);
        MyMessage(QStringLiteral("Informácia"),
                  QStringLiteral("Peňažný denník súboru spoločenstva „%1“ sa pri jeho uložení neprepočítal na novú "
                                 "menu (program sa ukončil skôr alebo sa denník nedal zapísať). Prepočet sa teraz "
                                 "dokončil: sumy v súbore spoločenstva aj v peňažnom denníku sú v mene %2.")
                      .arg(shown(file), model_.ypx.getMenaText()),
                  mesgo::kNotice);
        return;
    }
    // It waits as after a save whose journal did not follow.
    journalConversion_.restore(standing.owed, model_.ypx);
    convertedSinceSave_ = false;
    if (!journalsBehind_.contains(file))
        journalsBehind_.append(file);
    MyMessage(QStringLiteral("Chyba"),
              QStringLiteral("Súbor spoločenstva „%1“ je uložený v mene %2, ale jeho peňažný denník „%3“ je ešte %4: "
                             "jeho prepočet sa nepodaril (chyba %5). Prepočet sa zopakuje pri ďalšom uložení súboru "
                             "spoločenstva, pri jeho zatvorení a pri jeho ďalšom otvorení; peňažný denník sa dovtedy "
                             "otvorí len s prepočtom.")
                  .arg(shown(file), model_.ypx.getMenaText(), journal, journalIsIn(standing.owed))
                  .arg(result),
              mesgo::kNotice);
}

bool TMainForm::settleUnreadableRecord(const QString& dataFile, const QString& reason)
{
    const TYpx& ypx = model_.ypx;
    const QString journal = journalpath::forDataFile(dataFile).value_or(QString());
    const QString record = conversionrecord::pathFor(dataFile).value_or(QString());
    const QString question =
        QStringLiteral("Záznam „%1“ o prepočte peňažného denníka na inú menu sa nedá prečítať (%2), preto nie je "
                       "známe, či sa peňažný denník už prepočítal.\n\nSúbor spoločenstva „%3“ je v mene %4 (kurz "
                       "%5). Peňažný denník „%6“ môže byť v mene %4 alebo ešte v mene %7. %8\n\nPrepočítať "
                       "peňažný denník teraz z meny %7 na %4?\n\nÁno: sumy v peňažnom denníku sa prepočítajú "
                       "kurzom %5 na %4. Nie: peňažný denník ostane, ako je, jeho sumy sa budú brať ako sumy v "
                       "mene %4.\n\nPo oboch odpovediach sa záznam odstráni.")
            .arg(shown(record), reason, shown(dataFile), ypx.getMenaText(), numfmt::floatToStr(ypx.kurz),
                 shown(journal), otherCurrency(ypx), journalFigures(journal, ypx));
    if (MyMessage(QStringLiteral("Chyba"), question, mesgo::kQuestion, mesgo::DefaultAnswer::No) == mesgo::kYes) {
        const int result = convertJournalOf(dataFile, ypx);
        if (result != kasorresult::kHotovo) {
            MyMessage(QStringLiteral("Chyba"),
                      QStringLiteral("Prepočet peňažného denníka „%1“ sa nepodaril (chyba %2); denník ostal, ako "
                                     "bol. Záznam „%3“ ostáva a otázka sa zopakuje pri ďalšom otvorení súboru "
                                     "spoločenstva alebo peňažného denníka.")
                          .arg(shown(journal))
                          .arg(result)
                          .arg(shown(record)),
                      mesgo::kNotice);
            return false;
        }
    }
    removeRecord(record, QString());
    journalsBehind_.removeAll(dataFile);
    return true;
}

void TMainForm::recordCarriedJournalConversion(const QString& dataFile)
{
    const std::optional<TOwedConversion> owed = journalConversion_.owed();
    const std::optional<QString> record = conversionrecord::pathFor(dataFile);
    const std::optional<QString> journal = journalpath::forDataFile(dataFile);
    if (!owed || !record || !journal || !libs_.prepocKonverzMena.bound)
        return;
    TJournalConversionRecord next;
    next.dennik = conversionrecord::stateOf(*journal).sha256;
    // No data file before the save: the one in place is the one saved, and
    // the copy owes it the conversion.
    next.poUlozeni = owed;
    const safesave::Result written = conversionrecord::write(*record, next);
    // The conversion follows at once; only a program ended in between
    // would miss the record.
    if (!written)
        dbgLog(QStringLiteral("MainForm"), QStringLiteral("carried journal's record"), "(%s: %s)",
               qUtf8Printable(*record), qUtf8Printable(written.error));
}
