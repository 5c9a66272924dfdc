// Draws the docs' pictures of the journal print-outs: the first page of the
// journal's money part and of its income part, the cash book, the bank book
// and a sheet of cash vouchers.
// Usage: journalprint_screenshot FOLDER
#include "common/model/typx.h"
#include "kasor/journalprintrecords.h"
#include "kasor/sumaslovom.h"
#include "printout/cashvoucher.h"
#include "printout/journalbooks.h"
#include "printout/journalentries.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "testsupport/printout/samplehouse.h"

#include <QDir>
#include <array>

// Every picture is one page of a document that is laid out in memory at the preview's resolution
// and page size. All documents draw on the same sample journal and association.
int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        const TPreviewPaper paper = printframe::previewPaper();
        const QSize size = printframe::previewPageSize(paper);
        const auto journal = fixtures::printJournal(30, 8);
        const TYpx ypx = samplehouse::association();
        bool ok = true;
        // Lays out the whole document and keeps one page of it. The page index counts from 0, and
        // at() throws when the document has fewer pages. The saving stands before && ok, so a
        // failed picture doesn't stop the later ones from being drawn, yet the result stays false.
        auto save = [&](const printframe::TDocument& document, size_t page, const QString& name) {
            const std::vector<TRecordedPage> pages = printframe::layOut(document, paper.dpiX, paper.dpiY, size);
            ok = pagepicture::save(pages.at(page), paper, folder.filePath(name)) && ok;
        };
        const TPrintDennikSetup entriesSetup;
        const TJournalEntries entries{&entriesSetup, &ypx, &journal->def, &journal->entries};
        // Both saves below lay the journal out anew and differ only in the page they pick.
        const auto drawEntries = [&](TPrintJob& job) { drawPDennikPol(job, entries); };
        save(drawEntries, 0, QStringLiteral("journal-print-money-part.png"));
        save(drawEntries, 1, QStringLiteral("journal-print-income-part.png"));

        // The cash book names no account and passes null for the balances, unlike the bank book
        // below.
        TPrintDennikSetup cashSetup;
        cashSetup.nadpis = QStringLiteral("Pokladničná kniha");
        const TJournalBook cash{&cashSetup, &ypx, &journal->def, &journal->entries, nullptr};
        save([&](TPrintJob& job) { drawJournalBook(job, cash); }, 0, QStringLiteral("cash-book-print.png"));

        TPrintDennikSetup bankSetup;
        bankSetup.nadpis = QStringLiteral("Kniha účet v banke");
        // The account is picked by its place, so the sample balances must hold at least two
        // accounts.
        bankSetup.idUcet = journal->balances.ucty[1].id;
        const TJournalBook bank{&bankSetup, &ypx, &journal->def, &journal->entries, &journal->balances};
        save([&](TPrintJob& job) { drawJournalBook(job, bank); }, 0, QStringLiteral("bank-book-print.png"));

        std::array<TPrijVydFormData, 3> sheet;
        // Vouchers 0 and 2 are kPrijem and the middle one is kVydaj, so the sheet shows both
        // kinds. The amounts come out as 1234.5, 86.4 and 1236.5.
        for (int i = 0; i < 3; ++i) {
            TPrijVydFormData& v = sheet[size_t(i)];
            v.obsadene = true;
            v.datum = 45356.0 + i;
            // Padded with zeros to three digits: P-017, P-018, P-019. porCislo below carries the
            // same number unpadded.
            v.cislo = QStringLiteral("P-%1").arg(17 + i, 3, 10, QLatin1Char('0'));
            v.typ = i == 1 ? prijvyd::kVydaj : prijvyd::kPrijem;
            v.prijateOd = i == 1 ? QStringLiteral("Elektro Šťastný s.r.o.\r\nHlavná 12, Žilina")
                                 : QStringLiteral("Byt č. %1\r\nIng. Žofia Nováková").arg(4 + i);
            v.ucel = i == 1 ? QStringLiteral("Oprava osvetlenia na chodbe") : QStringLiteral("Záloha na služby\r\nmarec 2024");
            v.suma = i == 1 ? 86.4 : 1234.5 + i;
            // Must follow the setting of suma, since the words are made from it.
            v.sumaSlovom = SumaSlovom(v.suma, ypx.getMenaText());
            v.vyhotovil = QStringLiteral("Mária Kováčová");
            v.schvalil = QStringLiteral("Ján Horváth");
            v.porCislo = 17 + i;
        }
        save([&](TPrintJob& job) { drawPrijVydListok(job, ypx, sheet); }, 0, QStringLiteral("cash-voucher-print.png"));
        return ok;
    });
}
