/*
 * Prints the cash book or the book of one bank account from the journal's entries. Either print
 * function packs its arguments into a TJournalBook and gives the print frame a drawing callback; a
 * BookWriter then lays out the headings, the rows and the two balance lines, with y_, page_ and
 * visible_ carrying the position from step to step. Pages not wanted are laid out like the others
 * but not drawn, and drawRow gathers the opening and closing balance on them too.
 */
#include "printout/journalbooks.h"

#include "common/model/typx.h"
#include "kasor/journalbalances.h"
#include "kasor/journalprintrecords.h"
#include "printout/journalpage.h"
#include "printout/printframe.h"

#include <array>
#include <cmath>

namespace {

using journalpage::Axis;

constexpr int kSlots = 6;

// The book's six columns: slots 0 to 2 the entry's own data, 3 to 5 the
// income, expense and balance of the cash box or of the bank accounts.
std::array<const TDefStlpecDennik*, kSlots> bookSlots(const TDefHlavickaDennik& def, bool bank)
{
    std::array<const TDefStlpecDennik*, kSlots> slots{};
    const int count = def.penazneCount();
    if (!bank) {
        // The slot is the column's own position, so a column at 3 to 5 of another group leaves its
        // slot null, and columns from 6 on are not looked at.
        for (int k = 0; k < kSlots && k < count; ++k)
            if (k < 3 || def.penazne[size_t(k)].skupina == dennikskupina::kHotovost)
                slots[size_t(k)] = &def.penazne[size_t(k)];
        return slots;
    }
    int filled = 0;
    // Here the columns close up: with cash at 3 to 5 and bank at 6 to 8, slots 3 to 5 take columns
    // 6 to 8. The pointers lead into def, which must outlive the slots.
    for (int i = 0; i < count && filled < kSlots; ++i)
        if (i < 3 || def.penazne[size_t(i)].skupina == dennikskupina::kBanka)
            slots[size_t(filled++)] = &def.penazne[size_t(i)];
    return slots;
}

bool isMoneyGroup(int group)
{
    return group == dennikskupina::kHotovost || group == dennikskupina::kBanka ||
           group == dennikskupina::kPriebezna;
}

class BookWriter {
public:
    // Stored balances make it a bank book. The book is kept by reference and its def is
    // dereferenced here, so def must not be null and both must last until write has finished.
    BookWriter(TPrintJob& job, const TJournalBook& book)
        : job_(job), c_(job.canvas()), book_(book), bank_(book.balances != nullptr)
    {
        const TScale s = job.scale();
        sy_ = s.sy;
        x0_ = s.x(300);
        top_ = s.y(200);
        width_ = job.pageSize().width() - s.x(200) - s.x(300);
        bottom_ = job.pageSize().height() - s.y(300);
        headingLine_ = s.y(90);
        ruleMargin_ = s.y(100);
        quarter_ = float(ruleMargin_) * 0.25f;
        rowFont_ = s.y(75);
        stampFont_ = s.y(60);
        // The column offsets across the page scale with s.y, while the left margin and the width
        // scale with s.x.
        firstOffset_ = s.y(200);
        textStep_ = s.y(430);
        moneyOffset_ = s.y(1050);
        moneyColumn_ = s.y(475);
        rightPad_ = s.y(20);
        accountLine_ = s.y(110);
        slots_ = bookSlots(*book.def, bank_);
        if (bank_)
            findAccount();
    }

    void write()
    {
        const TDennikList& entries = *book_.entries;
        // Entries that print, so that a page filled by the last of them
        // ends the book there instead of opening a page for the totals'
        // rule alone.
        std::vector<int> rows;
        for (int i = 0; i < entries.Count(); ++i)
            if (isBookRow(*entries.Items(i)))
                rows.push_back(i);

        // Comes before the loop, so a book without rows still gets its headings, and balances of
        // 0.
        startPage();
        for (size_t r = 0; r < rows.size(); ++r) {
            drawRow(rows[r]);
            y_ += headingLine_;
            // The check follows the row, so a row may still start just above bottom_ and reach
            // into the margin below it.
            if (y_ >= bottom_ && r + 1 < rows.size()) {
                closeTable();
                job_.endPage();
                ++page_;
                startPage();
            }
        }
        drawTotals();
    }

private:
    // Null on a page that is not wanted. Callers then skip the drawing but still move y_, so page
    // breaks and page numbers stay the same whichever pages are chosen.
    TCanvas* draw() { return visible_ ? &c_ : nullptr; }

    // At one pixel per unit slots 0 to 5 start 200, 630, 1060, 2675, 3150 and 3625 right of x0_,
    // which leaves slot 2 the widest.
    int slotPos(int k) const
    {
        if (k < 3)
            return x0_ + firstOffset_ + k * textStep_;
        return x0_ + firstOffset_ + k * moneyColumn_ + moneyOffset_;
    }
    int slotEnd(int k) const
    {
        if (k < 3)
            return k < 2 ? slotPos(k + 1) : slotPos(3);
        return slotPos(k) + moneyColumn_;
    }
    // Where an amount right-aligned in the slot starts.
    int rightAligned(int k, const QString& text) const
    {
        // Measures in the canvas's current font, so the row font must be set first. With slot 4
        // ending at 3625, a pad of 20 and a text 300 wide, the result is 3315, counted from x0_.
        return int(std::trunc(double(slotEnd(k)) - double(rightPad_) * 0.5 - c_.textWidth(text)));
    }

    void findAccount()
    {
        account_ = nullptr;
        for (const TPocUcet& u : book_.balances->ucty)
            if (u.id == book_.setup->idUcet)
                account_ = &u; // the last of several with the id
    }

    bool isBookRow(const TDennik& entry) const
    {
        // One matching cell is enough, whatever its amount; in a bank book it must also belong to
        // the chosen account.
        for (const TDennikStlpec& v : entry.penazne) {
            if (!bank_ && v.skupina == dennikskupina::kHotovost)
                return true;
            if (bank_ && v.skupina == dennikskupina::kBanka && v.ucet == book_.setup->idUcet)
                return true;
        }
        return false;
    }

    void startPage()
    {
        // Must be set before anything is drawn on the page, as draw() goes by it.
        visible_ = book_.setup->pageWanted(page_);
        journalpage::THeader header;
        header.axis = Axis::Upright;
        header.linePos = top_;
        header.lineStart = x0_;
        header.lineLength = width_;
        header.scaleY = sy_;
        header.page = page_;
        header.title = book_.setup->nadpis;
        // Called on hidden pages too, with a null canvas, because its result places everything
        // below.
        y_ = journalpage::drawHeader(draw(), header, *book_.ypx);
        drawHeadings();
        if (bank_)
            drawAccountLine();
    }

    void drawHeadings()
    {
        if (TCanvas* c = draw()) {
            c->setBold(true);
            c->textOut(x0_, y_ + headingLine_ / 2, QStringLiteral("P.č."));
            int previousGroup = 0;
            bool first = true;
            for (int k = 0; k < kSlots; ++k) {
                const TDefStlpecDennik* col = slots_[size_t(k)];
                if (!col)
                    continue;
                if (!isMoneyGroup(col->skupina)) {
                    // A heading leaves a gap before the next one ("Doklad
                    // číslo" never runs into "Popis"), on two lines when
                    // one is too short.
                    c->setBold(true);
                    const QStringList lines =
                        journalpage::headingLines(*c, col->nadpis, slotEnd(k) - slotPos(k) - rightPad_);
                    if (lines.size() == 1) {
                        c->textOut(slotPos(k), y_ + headingLine_ / 2, lines[0]);
                    } else {
                        c->textOut(slotPos(k), y_, lines[0]);
                        c->textOut(slotPos(k), y_ + headingLine_, lines[1]);
                    }
                    continue;
                }
                // The group's name with the currency goes once over the first column of a run of
                // the same group; each column's own heading goes on the line below.
                if (first || col->skupina != previousGroup) {
                    c->setBold(true);
                    c->textOut(x0_ + firstOffset_ + k * moneyColumn_ + moneyOffset_, y_,
                               book_.def->getSkupinaName(col->skupina) + QStringLiteral(" (") +
                                   book_.ypx->getMenaText() + QLatin1Char(')'));
                }
                first = false;
                previousGroup = col->skupina;
                c->setBold(false);
                c->textOut(slotPos(k), y_ + headingLine_, col->nadpis);
            }
            c->setBold(false);
        }
        // Stays outside the drawing block so that hidden pages move on equally; two lines are
        // taken even when the headings need only one.
        y_ += 2 * headingLine_;
        rule();
    }

    // A quarter of the rule margin, the rule, another quarter.
    void rule()
    {
        y_ = int(std::trunc(float(y_) + quarter_));
        if (TCanvas* c = draw())
            c->line(x0_, y_, x0_ + width_, y_);
        y_ = int(std::trunc(float(y_) + quarter_));
    }

    void drawAccountLine()
    {
        // Without a matching account the line takes no height, and the rows follow the headings'
        // rule directly.
        if (!account_)
            return;
        const int height = c_.font().height;
        if (TCanvas* c = draw()) {
            c->setBold(true);
            c->setFontHeight(int(0.8 * accountLine_));
            c->textOut(x0_, y_, account_->text());
        }
        y_ += accountLine_;
        if (TCanvas* c = draw())
            c->line(x0_, y_, x0_ + width_, y_);
        y_ = int(std::trunc(float(y_) + quarter_));
        c_.setBold(false);
        c_.setFontHeight(height);
    }

    void drawRow(int index)
    {
        const TDennikList& entries = *book_.entries;
        const TDennik& entry = *entries.Items(index);
        c_.setFontHeight(rowFont_);
        c_.setBold(false);
        double income = 0.0;
        bool balanceSeen = false;
        double balance = 0.0;
        for (int k = 0; k < kSlots; ++k) {
            const TDefStlpecDennik* col = slots_[size_t(k)];
            if (!col)
                continue;
            // A negative index means the entry has no cell for this column, and the slot stays
            // blank.
            const int at = getPenazneStlpecIndex(col->id, index, entries);
            if (at < 0)
                continue;
            const TDennikStlpec& value = entry.penazne[size_t(at)];
            const QString text = journalpage::cellText(value, col->id);
            // Amounts are counted before the canvas is checked, so hidden pages still feed the
            // balances.
            if (k >= 3 && value.platna) {
                const double signed_ = journalpage::isExpenseColumn(col->id) ? -value.suma : value.suma;
                if (k == 5) {
                    balanceSeen = true;
                    balance = signed_;
                } else {
                    income += signed_;
                }
            }
            TCanvas* c = draw();
            if (!c)
                continue;
            // The number is the entry's place in the whole journal, so a book showing the entries
            // at index 0 and 3 reads "1." and "4.".
            if (k == 0)
                c->textOut(x0_, y_, QString::number(index + 1) + QLatin1Char('.'));
            const int room = slotEnd(k) - slotPos(k) - rightPad_ / 2;
            if (k < 2)
                journalpage::figureOut(*c, Axis::Upright, y_, slotPos(k), text, room);
            else if (k == 2)
                c->textOut(slotPos(k), y_, journalpage::fitText(*c, text, room));
            else
                c->textOut(rightAligned(k, text), y_, text);
        }
        // The opening balance is the first stored balance before its own
        // entry's income and expense; the closing one the last stored.
        if (balanceSeen) {
            // Here income is the entry's income less its expense: an expense of 40 and a balance
            // of 60 give 60 - (-40) = 100 as the opening balance. Later entries change only the
            // closing one.
            if (!openingSeen_) {
                opening_ = balance - income;
                openingSeen_ = true;
            }
            closing_ = balance;
        }
    }

    void closeTable()
    {
        rule();
        if (book_.setup->printDate)
            if (TCanvas* c = draw())
                journalpage::drawStamp(*c, Axis::Upright, x0_ + width_, y_, stampFont_);
    }

    void drawTotals()
    {
        closeTable();
        const bool totalsVisible = visible_;
        // The two lines need 2 * ruleMargin_, 200 at one pixel per unit, above bottom_. The extra
        // page goes by the visibility of the last table page and does not ask pageWanted.
        if (visible_ && y_ + 2 * ruleMargin_ >= bottom_) {
            // The totals open a page of their own, without header.
            job_.endPage();
            ++page_;
            y_ = top_;
        }
        if (!totalsVisible)
            return;
        c_.setFontHeight(rowFont_);
        c_.setBold(false);
        // The labels start one money column left of slot 3, and the amounts are right-aligned in
        // slot 4.
        const int labelX = x0_ + firstOffset_ + 2 * moneyColumn_ + moneyOffset_;
        const QString place = bank_ ? QStringLiteral("na účte") : QStringLiteral("pokladnice");
        const std::array<std::pair<QString, double>, 2> lines{
            {{QStringLiteral("Počiatočný stav ") + place, opening_}, {QStringLiteral("Konečný stav ") + place, closing_}}};
        for (const auto& [label, amount] : lines) {
            y_ += ruleMargin_;
            c_.textOut(labelX, y_, label);
            const QString text = journalpage::amountText(amount);
            c_.textOut(rightAligned(4, text), y_, text);
        }
    }

    TPrintJob& job_;
    TCanvas& c_;
    const TJournalBook& book_;
    const bool bank_;
    const TPocUcet* account_ = nullptr;
    std::array<const TDefStlpecDennik*, kSlots> slots_{};
    float sy_ = 1.0f;
    int x0_ = 0, top_ = 0, width_ = 0, bottom_ = 0;
    int headingLine_ = 0, ruleMargin_ = 0, rowFont_ = 0, stampFont_ = 0;
    int firstOffset_ = 0, textStep_ = 0, moneyOffset_ = 0, moneyColumn_ = 0, rightPad_ = 0, accountLine_ = 0;
    float quarter_ = 0.0f;
    int page_ = 1;
    int y_ = 0;
    bool visible_ = true;
    bool openingSeen_ = false;
    double opening_ = 0.0;
    double closing_ = 0.0;
};

} // namespace

void drawJournalBook(TPrintJob& job, const TJournalBook& book)
{
    BookWriter(job, book).write();
}

bool printPokladnKniha(QWidget* owner, int mode, const TPrintDennikSetup& setup, const TYpx& ypx,
                       const TDefHlavickaDennik* def, const TDennikList* entries)
{
    // The null balances make this the cash book. The struct only points to the arguments and the
    // callback captures it by reference, so drawing must be over when run returns.
    const TJournalBook book{&setup, &ypx, def, entries, nullptr};
    return printframe::run(owner, mode, [&](TPrintJob& job) { drawJournalBook(job, book); }, setup.nadpis);
}

bool printBankaKniha(QWidget* owner, int mode, const TPrintDennikSetup& setup, const TPocZostatky& balances,
                     const TYpx& ypx, const TDefHlavickaDennik* def, const TDennikList* entries)
{
    // Passing the balances switches the writer to the bank columns and to the account in
    // setup.idUcet.
    const TJournalBook book{&setup, &ypx, def, entries, &balances};
    return printframe::run(owner, mode, [&](TPrintJob& job) { drawJournalBook(job, book); }, setup.nadpis);
}
