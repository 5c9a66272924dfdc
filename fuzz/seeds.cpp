// Writes the seed inputs of every harness from the tests' own fixtures: the
// sample association in each file version the reader knows, a larger
// synthetic association as the writer saves it, settings, statement fields
// and payment symbols. Usage: fuzz_seeds FOLDER (one subfolder per harness).
#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "ravel/datafilewriter.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/bank/bankstandin.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/fixtures/syntheticassociation.h"
#include "vortel/offlinelistformat.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/tests/support/samplemodel.h"
#include "ypx/shell/prgsetupfile.h"

#include <QBuffer>
#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    // Bank replies: the stand-in bank's own, and an error.
    const QList<TStandInAccount> accounts = TBankStandIn::sampleAccounts();
    ok &= put("fuzz_bank_reply", QStringLiteral("accounts"), TBankStandIn::accountListReply(accounts));
    ok &= put("fuzz_bank_reply", QStringLiteral("turnovers"), TBankStandIn::turnoverReply(accounts[0].turnovers));
    ok &= put("fuzz_bank_reply", QStringLiteral("error"),
              TBankStandIn::errorReply(QStringLiteral("checker"), QStringLiteral("17"), QStringLiteral("Suma")));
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

    if (!ok) {
        std::fprintf(stderr, "could not write the seeds into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
