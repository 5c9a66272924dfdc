// Writes the seed inputs of every harness from the tests' own fixtures: the
// sample association in each file version the reader knows, a larger
// synthetic association as the writer saves it, settings, statement fields
// and payment symbols, the replies the stand-in services send, the maker
// service's settings and heating-cost files. Usage: fuzz_seeds FOLDER (one
// subfolder per harness).
#include "common/makerservice/makerservice.h"
#include "testsupport/fixtures/makerservicefile.h"
#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/text/cp1250.h"
#include "kasor/carryrecord.h"
#include "kasor/conversionrecord.h"
#include "kasor/postingrecord.h"
#include "ravel/datafilewriter.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/bank/bankstandin.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/fixtures/syntheticassociation.h"
#include "vortel/offlinelistformat.h"
#include "vortel/roadtakeover.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/tests/support/samplemodel.h"
#include "ypx/shell/prgsetupfile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString g_root;

bool put(const char* harness, const QString& name, const QByteArray& bytes)
{
    const QString folder = g_root + QLatin1Char('/') + QLatin1String(harness);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray savedBytes(YpxModel& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ravel::writeDataFile(buffer, model.bundle(), model.ypx);
    return bytes;
}

// The body of a reply sent in chunks of at most `size` bytes.
QByteArray chunked(const QByteArray& body, qsizetype size)
{
    QByteArray out;
    for (qsizetype at = 0; at < body.size(); at += size) {
        const QByteArray piece = body.mid(at, size);
        out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    // Data files: every version of the sample, and a saved synthetic one.
    std::vector<std::pair<QString, QByteArray>> files;
    const std::unique_ptr<YpxModel> sample = sampleModel();
    for (const double version : datafile::kAcceptedVersions) {
        FixtureOptions options;
        options.version = version;
        options.dbMeno = QStringLiteral("svb12");
        options.dbHeslo = QStringLiteral("heslo");
        files.emplace_back(QStringLiteral("sample-%1.ypx").arg(version, 0, 'f', 2), writeDataFile(*sample, options));
    }
    files.emplace_back(QStringLiteral("synthetic-3.ypx"), savedBytes(*syntheticAssociation(3)));
    YpxModel empty;
    files.emplace_back(QStringLiteral("empty.ypx"), savedBytes(empty));
    for (const auto& [name, bytes] : files) {
        ok &= put("fuzz_datafile_open", name, bytes);
        for (char mode = 0; mode < 16; ++mode)
            ok &= put("fuzz_datafile_import", QStringLiteral("%1-%2").arg(int(mode)).arg(name), mode + bytes);
    }

    // Settings: the defaults, and one with every text and list filled.
    TProgSetup setup;
    ok &= put("fuzz_settings", QStringLiteral("defaults.sda"), prgsetupfile::write(setup));
    setup.recentFiles = {QStringLiteral("/home/spravca/dom.ypx"), QStringLiteral("/tmp/druhý.ypx")};
    setup.openDir = QStringLiteral("/home/spravca/");
    setup.saveDir = QStringLiteral("/home/spravca/uložené/");
    setup.useProxy = true;
    setup.proxyAdresa = QStringLiteral("proxy.example");
    setup.proxyPort = 3128;
    setup.proxyMeno = QStringLiteral("meno");
    setup.proxyHeslo = QStringLiteral("heslo");
    setup.chranMeno = QStringLiteral("admin");
    setup.chranHeslo = QStringLiteral("ťažké heslo");
    ok &= put("fuzz_settings", QStringLiteral("filled.sda"), prgsetupfile::write(setup));

    // Statement fields: the reads of a record (text, amount, number, date)
    // and a record laid out as the banks write them.
    const QByteArray plan("\x05" "\x00\x0a" "\x01\x0c" "\x02\x06" "\x03\x06" "\x03\x06", 11);
    ok &= put("fuzz_statement_fields", QStringLiteral("record"),
              plan + "Novak Jan 0000123,450000420150608310490");
    ok &= put("fuzz_statement_fields", QStringLiteral("short"), plan + "abc\0def");
    ok &= put("fuzz_statement_fields", QStringLiteral("impossible-date"), QByteArray("\x01\x03\x06", 3) + "310408");

    // Statement files of every bank type: a header and a credit and a debit.
    for (int bank = 1; bank <= 6; ++bank) {
        fixtures::StatementItem credit;
        credit.centy = 1234550;
        credit.vs = QStringLiteral("0000000312");
        credit.ss = QStringLiteral("0000000000");
        credit.datum = QDate(2024, 3, 5);
        credit.text = QStringLiteral("Novák Ján");
        fixtures::StatementItem debit = credit;
        debit.typ = 1;
        debit.centy = 990;
        const QByteArray file = fixtures::statementFile(bank, QDate(2024, 3, 1), QDate(2024, 3, 31), {credit, debit});
        for (const char choice : {char(bank - 1), char(bank - 1 + 8)})
            ok &= put("fuzz_statement_file", QStringLiteral("bank%1-%2").arg(bank).arg(int(choice)), choice + file);
    }

    // Payment symbols: mask, zero byte, symbol.
    ok &= put("fuzz_payment_symbol", QStringLiteral("entrance-flat"), QByteArray("000000vvbb\0" "0000000312", 21));
    ok &= put("fuzz_payment_symbol", QStringLiteral("flat-only"), QByteArray("bbbb\0" "0042", 9));
    ok &= put("fuzz_payment_symbol", QStringLiteral("short-symbol"), QByteArray("vvbb\0" "12", 7));

    // Journal files: the sample journal in every version, and the empty one.
    const auto journal = fixtures::sampleJournal();
    for (const double version : {2.0, 2.01, 2.02})
        ok &= put("fuzz_journal_file", QStringLiteral("sample-%1.acc").arg(version, 0, 'f', 2),
                  fixtures::journalFileBytes(*journal, version));
    ok &= put("fuzz_journal_file", QStringLiteral("empty.acc"), fixtures::journalFileBytes(fixtures::SampleJournal(), 2.02));
    // The record of a conversion the journal owes: one before and after a
    // save with rounded payments, and one of a single conversion.
    TJournalConversionRecord record;
    record.dennik = QByteArray(64, 'a');
    record.udaje = QByteArray(64, 'b');
    record.predUlozenim = TOwedConversion{1, 30.126, {}};
    record.poUlozeni = TOwedConversion{0, 30.126, {{120004, 1, 46366.0, 128.12, 3860.0}}};
    ok &= put("fuzz_conversion_record", QStringLiteral("before-and-after.prepocet"), conversionrecord::toBytes(record));
    record.predUlozenim.reset();
    record.udaje.clear();
    ok &= put("fuzz_conversion_record", QStringLiteral("new-file.prepocet"), conversionrecord::toBytes(record));
    // The record of the journal's postings the data file lacks: a payment
    // written beside an equal one, one corrected and one removed, with texts
    // to encode.
    TJournalPosting written{120004, 1, QStringLiteral("P-2"), QStringLiteral("Kováčová záloha"), std::nullopt,
                            TPostedRow{46382.5, 64.06, QStringLiteral("Platba podľa predpisu"), 2}, 46382.5, 1};
    TJournalPosting corrected = written;
    corrected.pred = TPostedRow{46380.0, 89.81, QStringLiteral("13-ta platba"), 0};
    TJournalPosting removed = written;
    removed.pred = removed.po;
    removed.po.reset();
    ok &= put("fuzz_posting_record", QStringLiteral("three.platby"),
              postingrecord::toBytes({written, corrected, removed}));
    ok &= put("fuzz_posting_record", QStringLiteral("none.platby"), postingrecord::toBytes({}));
    // The record of a journal "Uložiť ako" had still to copy.
    ok &= put("fuzz_carry_record", QStringLiteral("carry.kopia"),
              carryrecord::toBytes({QStringLiteral("/data/pod hájom.acc"), QStringLiteral("/data/pod hájom.ypx")}));
    // Bank replies: the stand-in bank's own, and an error.
    const QList<TStandInAccount> accounts = TBankStandIn::sampleAccounts();
    ok &= put("fuzz_bank_reply", QStringLiteral("accounts"), TBankStandIn::accountListReply(accounts));
    ok &= put("fuzz_bank_reply", QStringLiteral("turnovers"), TBankStandIn::turnoverReply(accounts[0].turnovers));
    ok &= put("fuzz_bank_reply", QStringLiteral("error"),
              TBankStandIn::errorReply(QStringLiteral("checker"), QStringLiteral("17"), QStringLiteral("Suma")));
    // HTTP replies: the stand-in bank's replies as the stand-in sends them,
    // in chunks, up to the close and after an interim reply, each once in
    // one piece and once in pieces (the harness's first bytes).
    TScriptedReply withCookies = TScriptedReply::text(TBankStandIn::loginReply(
        QStringLiteral("Ing."), QStringLiteral("Ján"), QStringLiteral("Novák")));
    withCookies.headers.append(std::pair<QByteArray, QByteArray>("Set-Cookie", "s=1; Path=/"));
    withCookies.headers.append(std::pair<QByteArray, QByteArray>("Set-Cookie", "t=2"));
    const QByteArray accountList = TBankStandIn::accountListReply(accounts);
    const std::pair<const char*, QByteArray> replies[] = {
        {"accounts", TScriptedReply::text(accountList).bytes()},
        {"turnovers", TScriptedReply::text(TBankStandIn::turnoverReply(accounts[0].turnovers)).bytes()},
        {"login-cookies", withCookies.bytes()},
        {"not-found", TScriptedReply::withStatus(404).bytes()},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/xml\r\n\r\n"
                        + chunked(accountList, 100)},
        {"to-close", "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n" + TBankStandIn::okReply()},
        {"interim", "HTTP/1.1 100 Continue\r\n\r\n" + TScriptedReply::text(TBankStandIn::logoutReply()).bytes()},
    };
    for (const auto& [name, bytes] : replies) {
        ok &= put("fuzz_http_reply", QStringLiteral("%1-whole").arg(QLatin1String(name)), '\0' + bytes);
        ok &= put("fuzz_http_reply", QStringLiteral("%1-pieces").arg(QLatin1String(name)),
                  QByteArray("\x03\x04\x0f\x40", 4) + bytes);
    }

    // The update service's replies, as its stand-in in the tests sends them.
    ok &= put("fuzz_version_reply", QStringLiteral("build"), "pr=2.9&bl=1300&e=1");
    ok &= put("fuzz_version_reply", QStringLiteral("download"),
              "pth=subory/ypx-1300.tar.gz&e=1&sha256="
                  + QCryptographicHash::hash("balík aktualizácie", QCryptographicHash::Sha256).toHex());
    // A name one letter short of a save's temporary file beside the state file.
    ok &= put("fuzz_version_reply", QStringLiteral("download-near-own-names"),
              "pth=subory/aktinfo.dta.ukladanie-Ab12C&e=1&sha256="
                  + QCryptographicHash::hash("balík aktualizácie", QCryptographicHash::Sha256).toHex());

    // The maker service's settings as the program writes them: none, and
    // a service with its tokens.
    {
        QTemporaryDir dir;
        TMakerService service;
        const std::pair<const char*, TMakerService> services[] = {
            {"none.ini", service},
            {"service.ini", {QStringLiteral("https://127.0.0.1:4443/sluzba/"), QStringLiteral("chyby@example.sk"),
                             QStringLiteral("r0a1b2"), QStringLiteral("abc1234defg5678hij"),
                             QStringLiteral("v0a1b2c3d4e5f"), QStringLiteral("k9l8m7n6o5")}},
        };
        for (const auto& [name, settings] : services) {
            const QString file = dir.filePath(QLatin1String(name));
            fixtures::writeMakerService(file, settings);
            QFile written(file);
            ok &= written.open(QIODevice::ReadOnly) && put("fuzz_maker_service", QLatin1String(name), written.readAll());
        }
    }

    // Heating-cost files naming the harness's owners: the first byte picks
    // the ID and the amount column and the locale.
    const std::pair<const char*, QByteArray> heatCosts[] = {
        {"header-slovak", '\x08' + cp1250::fromUnicode(QStringLiteral(
                              "ID;Meno;Suma\r\n000001-001;Novák;150,40\r\n000002-1;Hrubá;99\r\n"
                              "123456-012;Ťažký;1 234,50\r\n000009-001;Cudzí;5\r\n"))},
        {"header-c", '\x18' + QByteArray("ID;Meno;Suma\n000001-001;Novak;150.40\n000003-1;Mala;1e2\n")},
        {"columns-in-any-order", '\x02' + QByteArray("12,5;x;000002-001\n7;y;000001-001\n")},
        {"short-and-long-lines", '\x04' + QByteArray("000001-001;10\n000002-001\n000003-001;30;9\n000003-001;31")},
    };
    for (const auto& [name, bytes] : heatCosts)
        ok &= put("fuzz_heatcost_file", QLatin1String(name), bytes);

    // Offline order lists: empty and filled, in both versions.
    vortel::TOfflineList orders;
    for (int n = 1; n <= 3; ++n) {
        vortel::TPlatbaData order;
        order.Klient = QStringLiteral("Ťažký {vlastník} %1, Žilina").arg(n);
        order.Suma = float(n) * 10.25f;
        order.Mena = n == 2 ? QStringLiteral("SKK") : QStringLiteral("EUR");
        order.Predcislo = n == 3 ? QStringLiteral("19") : QString();
        order.Cislo = QStringLiteral("12345678%1").arg(n);
        order.KodBanky = QStringLiteral("0900");
        order.VS = QString::number(2026000 + n);
        order.Poznamka = QStringLiteral("Vrátenie preplatku \\ %1").arg(n);
        order.DatumValuty = QStringLiteral("15.1.2026");
        order.Opak = n == 1 ? 1 : 0;
        order.OpakDni = 30;
        order.ZrPr = n == 3 ? 1 : 0;
        orders.add(order);
    }
    for (const double version : {vortel::offlinelistformat::kVersion, vortel::offlinelistformat::kOldVersion}) {
        const QString suffix = QString::number(version, 'f', 1);
        ok &= put("fuzz_offline_list", QStringLiteral("empty-%1.bnk").arg(suffix),
                  vortel::offlinelistformat::toBytes(vortel::TOfflineList(), version));
        ok &= put("fuzz_offline_list", QStringLiteral("three-%1.bnk").arg(suffix),
                  vortel::offlinelistformat::toBytes(orders, version));
    }
    {
        // Each order of the list on its road, the last step torn.
        using namespace vortel::orderroadformat;
        using namespace vortel::roadrecord;
        QByteArray road = header();
        for (int i = 0; i < orders.count(); ++i) {
            Frame listed;
            listed.order = quint64(i + 1);
            listed.content = orders.at(i);
            road += frameBytes(listed);
            Frame sent;
            sent.step = i == 0 ? Step::Taken : Step::Sending;
            sent.order = quint64(i + 1);
            sent.batch = 4;
            sent.where = QStringLiteral("Odovzdane_banke_2026-01-15_09-30-00.bnk");
            road += frameBytes(sent);
        }
        // The old generation named, and the batch of one of them given up.
        Frame oldGeneration;
        oldGeneration.step = Step::OldGeneration;
        oldGeneration.where = QStringLiteral("Odovzdane_banke_2026-01-15_09-30-00.bnk");
        road += frameBytes(oldGeneration);
        Frame dropped;
        dropped.step = Step::Dropped;
        dropped.order = 2;
        road += frameBytes(dropped);
        ok &= put("fuzz_order_road", QStringLiteral("three.cesta"), road);
        ok &= put("fuzz_order_road", QStringLiteral("torn.cesta"), road.left(road.size() - 3));
    }

    if (!ok) {
        std::fprintf(stderr, "could not write the seeds into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
