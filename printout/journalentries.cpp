/*
 * Draws the journal's entries as sideways tables in up to three parts, each cut into sections of
 * columns that fit across the sheet. printPDennikPol passes a drawing callback to the print frame;
 * it builds an EntriesWriter, whose constructor scales the layout and whose write() runs the
 * chosen parts in order. A part turns its column definitions into cells, and rows() takes the
 * entries through heading and row callbacks, page by page. They share L_, the current line, which
 * falls as a page fills. Pages that are not wanted take the same steps without a canvas, so page
 * breaks stay the same.
 */
#include "printout/journalentries.h"

#include "common/model/typx.h"
#include "common/ui/ownerdraw.h"
#include "kasor/journalbalances.h"
#include "kasor/journalprintrecords.h"
#include "printout/journalpage.h"
#include "printout/printframe.h"

#include <cmath>
#include <vector>

namespace {

using journalpage::Axis;

// One column of a page: its definition and where its cell lies along the
// line (from `from` to `to`); amounts end half the cell margin before `to`.
struct Cell {
    const TDefStlpecDennik* col = nullptr;
    int from = 0;
    int to = 0;
};

// Holds the state of one write() call. It keeps only references, so the job, the journal and what
// the journal points to must outlive it.
class EntriesWriter {
public:
    // setup and ypx must not be null here, and write() needs def and entries for the parts it
    // draws.
    EntriesWriter(TPrintJob& job, const TJournalEntries& journal)
        : job_(job), c_(job.canvas()), j_(journal), setup_(*journal.setup)
    {
        const TScale s = job.scale();
        sy_ = s.sy;
        firstLine_ = s.x(4750);
        // A page ends once L_ is at or under this value. The date raises it by 70 to make room for
        // the stamp: unscaled, a row at 371 still prints, L_ falls to 281, and closePage() puts
        // the rule at 256 and the stamp at 231.
        bottom_ = s.x(300) + (setup_.printDate ? s.y(70) : 0);
        start_ = s.y(200);
        length_ = s.y(6450);
        h_ = s.y(90);
        q_ = float(s.y(100)) * 0.25f;
        rowFont_ = s.y(75);
        stampFont_ = s.y(60);
        number_ = s.y(200);
        narrow_ = s.y(430);
        amount_ = s.y(475);
        offset_ = s.y(1050);
        margin_ = s.y(20);
        headingFont_ = s.y(80);
        currency_ = j_.ypx->getMenaText();
    }

    void write()
    {
        // The page header changes only some fields of the current font, so this one must be set
        // before the first page.
        c_.setFont(TFontSpec{QStringLiteral("Arial CE"), headingFont_, false, false, false, -900});
        if (setup_.diel1)
            moneyPart();
        if (setup_.diel2)
            columnPart('B', j_.def->prijmy);
        if (setup_.diel3)
            columnPart('C', j_.def->vydavky);
    }

private:
    // Null on a page that is not wanted. Code that moves L_ must do so either way, or later page
    // breaks would shift.
    TCanvas* draw() { return visible_ ? &c_ : nullptr; }

    // Every part and every section after the first text of the call opens
    // a new page.
    void newPage(int page)
    {
        // Only the opening of a next page ends the one before, so the last page is still open when
        // write() returns.
        if (started_)
            job_.endPage();
        started_ = true;
        page_ = page;
        // Numbers restart at 1 with each part and section, so the page choice is asked per
        // section, not per sheet.
        visible_ = setup_.pageWanted(page);
        L_ = firstLine_;
    }

    int header(char part, int section)
    {
        journalpage::THeader h;
        h.axis = Axis::Sideways;
        h.linePos = L_;
        h.lineStart = start_;
        h.lineLength = length_;
        h.scaleY = sy_;
        h.part = part;
        h.page = page_;
        h.section = section;
        h.title = setup_.nadpis;
        return journalpage::drawHeader(draw(), h, *j_.ypx);
    }

    // Leaves the same gap on both sides of the line: unscaled, L_ at 1000 puts the rule at 975 and
    // ends at 950.
    void rule()
    {
        L_ = int(std::trunc(float(L_) - q_));
        if (TCanvas* c = draw())
            c->line(L_, start_, L_, start_ + length_);
        L_ = int(std::trunc(float(L_) - q_));
    }

    void closePage()
    {
        rule();
        if (setup_.printDate)
            if (TCanvas* c = draw())
                journalpage::drawStamp(*c, Axis::Sideways, L_, start_ + length_, stampFont_);
    }

    // The rows of one part or section, page after page; `pageStart` draws
    // a page's header and headings. The last row ends the part on its own
    // page, so no page holds only a header and its rules.
    template <typename PageStart, typename Row>
    void rows(const PageStart& pageStart, const Row& row)
    {
        // With no entries the loop is skipped, and the part still gets one page with its headings
        // and closing rule.
        const int count = j_.entries->Count();
        int page = 1;
        newPage(page);
        pageStart();
        for (int i = 0; i < count; ++i) {
            // The headings leave their own font height behind, so the row's is set again.
            c_.setFontHeight(rowFont_);
            row(i);
            if (L_ > bottom_)
                L_ -= h_;
            if (i + 1 < count && L_ <= bottom_) {
                closePage();
                newPage(++page);
                pageStart();
            }
        }
        c_.setFontHeight(rowFont_);
        closePage();
    }

    // The money columns in sections: the date, voucher and description
    // columns on every section, then as many amount columns as end within
    // the rules (the default eleven columns overrun them by a hair, as the
    // journal has always printed them).
    std::vector<std::vector<Cell>> moneySections() const
    {
        const std::vector<TDefStlpecDennik>& cols = j_.def->penazne;
        std::vector<Cell> basic;
        std::vector<const TDefStlpecDennik*> amounts;
        for (size_t i = 0; i < cols.size(); ++i) {
            // Unscaled, these three begin at 400, 830 and 1260, and the third runs on to 2875,
            // where the first amount starts.
            if (i < 3) {
                const int from = start_ + number_ + int(i) * narrow_;
                basic.push_back(Cell{&cols[i], from, i < 2 ? from + narrow_ : start_ + number_ + 3 * amount_ + offset_});
            } else {
                amounts.push_back(&cols[i]);
            }
        }
        // Unscaled, the limit is 200 + 6450 + 25 = 6675. The amount at p ends at 1450 + 475 * (p +
        // 1), so p = 10 ends exactly there and p = 11 opens the next section: eight amounts fit.
        const int limit = start_ + length_ + s25();
        std::vector<std::vector<Cell>> sections;
        size_t next = 0;
        // Runs at least once, so a definition without amount columns still gets its basic section.
        do {
            std::vector<Cell> section = basic;
            int p = 3;
            while (next < amounts.size()) {
                const int from = start_ + number_ + p * amount_ + offset_;
                // The first amount of a section is taken even if it is too wide, so next moves on
                // each time and the outer loop ends.
                if (from + amount_ > limit && p > 3)
                    break;
                section.push_back(Cell{amounts[next++], from, from + amount_});
                ++p;
            }
            sections.push_back(std::move(section));
        } while (next < amounts.size());
        return sections;
    }
    int s25() const { return int(25.0f * sy_); }

    void moneyPart()
    {
        const auto sections = moneySections();
        for (size_t n = 0; n < sections.size(); ++n) {
            const std::vector<Cell>& cells = sections[n];
            // -1 keeps the section out of the page text when there is only one: "Strana 1/A", not
            // "Strana 1/A1".
            const int section = sections.size() > 1 ? int(n) + 1 : -1;
            rows([&] { moneyHeadings(cells, section); }, [&](int i) { moneyRow(cells, i); });
        }
    }

    void moneyHeadings(const std::vector<Cell>& cells, int section)
    {
        L_ = header('A', section);
        if (TCanvas* c = draw()) {
            c->textOut(L_ - h_ / 2, start_, QStringLiteral("P.č."));
            bool first = true;
            int previous = 0;
            for (const Cell& cell : cells) {
                const int group = cell.col->skupina;
                const int width = cell.to - cell.from;
                c->setBold(true);
                if (group == dennikskupina::kHotovost || group == dennikskupina::kBanka ||
                    group == dennikskupina::kPriebezna) {
                    // The first flag is needed because previous holds no real group yet. After
                    // that the name is drawn only where the group changes between neighbouring
                    // columns.
                    if (first || group != previous)
                        c->textOut(L_, cell.from,
                                   j_.def->getSkupinaName(group) + QStringLiteral(" (") + currency_ + QLatin1Char(')'));
                    first = false;
                    previous = group;
                    c->setBold(false);
                    c->textOut(L_ - h_, cell.from, journalpage::fitText(*c, cell.col->nadpis, width));
                } else {
                    // The entry's own data: a heading leaves a gap before
                    // the next one ("Doklad číslo" never runs into "Popis"),
                    // on two lines when one is too short.
                    const QStringList lines = journalpage::headingLines(*c, cell.col->nadpis, width - margin_);
                    if (lines.size() == 1) {
                        c->textOut(L_ - h_ / 2, cell.from, lines[0]);
                    } else {
                        c->textOut(L_, cell.from, lines[0]);
                        c->textOut(L_ - h_, cell.from, lines[1]);
                    }
                }
            }
            c->setBold(false);
        }
        L_ -= 2 * h_;
        rule();
        c_.setBold(false);
    }

    void moneyRow(const std::vector<Cell>& cells, int index)
    {
        TCanvas* c = draw();
        if (!c)
            return;
        const TDennik& entry = *j_.entries->Items(index);
        for (size_t p = 0; p < cells.size(); ++p) {
            const Cell& cell = cells[p];
            // Finds where this entry keeps the column's value. A negative index leaves the cell
            // empty, and in the first column it leaves out the row number too.
            const int at = getPenazneStlpecIndex(cell.col->id, index, *j_.entries);
            if (at < 0)
                continue;
            const TDennikStlpec& value = entry.penazne[size_t(at)];
            if (p == 0)
                c->textOut(L_, start_, QString::number(index + 1) + QLatin1Char('.'));
            const int room = cell.to - cell.from - margin_ / 2;
            if (p < 2) {
                journalpage::figureOut(*c, Axis::Sideways, L_, cell.from, journalpage::cellText(value, cell.col->id),
                                       room);
            } else if (p == 2) {
                c->textOut(L_, cell.from, journalpage::fitText(*c, journalpage::cellText(value, cell.col->id), room));
            } else {
                const QString text = journalpage::cellText(value, cell.col->id, currency_);
                amountOut(*c, cell.to, journalpage::fitText(*c, text, cell.to - cell.from - margin_ / 2));
            }
        }
    }

    void amountOut(TCanvas& c, int end, const QString& text)
    {
        // The text is placed by its end: unscaled, a cell ending at 3350 and a text 200 wide give
        // a start of 3350 - 10 - 200 = 3140.
        c.textOut(L_, int(std::trunc(double(end) - double(margin_) * 0.5 - c.textWidth(text))), text);
    }

    void columnPart(char part, const std::vector<TDefStlpecDennik>& cols)
    {
        // Unscaled, (6450 - 200) / 475 gives 13 columns. The next division rounds up: 14 columns
        // need (14 + 12) / 13 = 2 sections, and no columns still give one.
        const int perSection = std::max(1, (length_ - number_) / amount_);
        const int sections = std::max(1, int((cols.size() + size_t(perSection) - 1) / size_t(perSection)));
        for (int n = 0; n < sections; ++n) {
            std::vector<Cell> cells;
            for (int k = 0; k < perSection; ++k) {
                const size_t i = size_t(n * perSection + k);
                if (i >= cols.size())
                    break;
                const int from = start_ + number_ + k * amount_;
                cells.push_back(Cell{&cols[i], from, from + amount_});
            }
            rows([&] { columnHeadings(part, cells, n + 1); }, [&](int i) { columnRow(part, cells, i); });
        }
    }

    void columnHeadings(char part, const std::vector<Cell>& cells, int section)
    {
        L_ = header(part, section);
        const double step = 1.4 * h_;
        // Column headings lie 1.4 rows past the group names. Both the step there and the step back
        // truncate: with h_ at 37 the step is 51.8, so 1000 goes to 948 and returns as 999. The
        // loop below repeats this for each column, so it must also run on hidden pages to end on
        // the same line.
        int inner = int(std::trunc(L_ - step));
        if (TCanvas* c = draw())
            c->textOut(inner - h_ / 2, start_, QStringLiteral("P.č."));
        L_ = int(std::trunc(inner + step));
        // Columns of this group at the start of a section get no group name.
        int previous = dennikskupina::kIdentifikacia;
        for (size_t k = 0; k < cells.size(); ++k) {
            const Cell& cell = cells[k];
            TCanvas* c = draw();
            if (cell.col->skupina != previous) {
                QString name = j_.def->getSkupinaName(cell.col->skupina);
                if (name.isEmpty())
                    name = QStringLiteral("Nezaradené");
                // The group's name spans its columns up to the next group.
                size_t next = k + 1;
                while (next < cells.size() && cells[next].col->skupina == cell.col->skupina)
                    ++next;
                const int end = next < cells.size() ? cells[next].from - margin_ : start_ + length_;
                if (c) {
                    c->setBold(true);
                    c->textOut(L_, cell.from, journalpage::fitText(*c, name, end - cell.from));
                    c->setBold(false);
                }
            }
            previous = cell.col->skupina;
            inner = int(std::trunc(L_ - step));
            if (c) {
                const TRetText lines = TOwnerDraw::SplitTextTwoLines(
                    cell.col->nadpis, amount_ - margin_, [c](const QString& t) { return c->textWidth(t); });
                if (!lines.text2.isEmpty()) {
                    c->textOut(inner, cell.from, lines.text1);
                    c->textOut(inner - h_, cell.from, lines.text2);
                } else {
                    c->textOut(inner - h_ / 2, cell.from, lines.text1);
                }
            }
            L_ = int(std::trunc(inner + step));
        }
        // This line falls between the group names and the column headings, at 1.2 rows where the
        // headings start at 1.4. The 2.2 rows after it make 3.4 in all, which clears a second
        // heading line starting at 2.4.
        L_ = int(std::trunc(L_ - 1.2 * h_));
        if (TCanvas* c = draw())
            c->line(L_, int(std::trunc(start_ + 1.05 * number_)), L_, start_ + length_);
        L_ = int(std::trunc(L_ - 2.2 * h_));
        rule();
        c_.setBold(false);
    }

    void columnRow(char part, const std::vector<Cell>& cells, int index)
    {
        TCanvas* c = draw();
        if (!c)
            return;
        c->textOut(L_, start_, QString::number(index + 1) + QLatin1Char('.'));
        const TDennik& entry = *j_.entries->Items(index);
        const bool expense = part == 'C';
        const std::vector<TDennikStlpec>& values = expense ? entry.vydavky : entry.prijmy;
        for (const Cell& cell : cells) {
            const int at = expense ? getVydavokStlpecIndex(cell.col->id, index, *j_.entries)
                                   : getPrijemStlpecIndex(cell.col->id, index, *j_.entries);
            // Unlike in the money part, a value without an amount shows nothing here, not even its
            // text.
            if (at < 0 || !values[size_t(at)].platna)
                continue;
            // The expense part turns the sign, so a stored -12.5 is shown as a positive amount.
            const double amount = expense ? -values[size_t(at)].suma : values[size_t(at)].suma;
            const QString text = journalpage::amountText(amount) + QLatin1Char(' ') + currency_;
            amountOut(*c, cell.to, text);
        }
    }

    TPrintJob& job_;
    TCanvas& c_;
    const TJournalEntries& j_;
    const TPrintDennikSetup& setup_;
    QString currency_;
    float sy_ = 1.0f;
    int firstLine_ = 0, bottom_ = 0, start_ = 0, length_ = 0, h_ = 0;
    float q_ = 0.0f;
    int rowFont_ = 0, stampFont_ = 0, number_ = 0, narrow_ = 0, amount_ = 0, offset_ = 0, margin_ = 0;
    int headingFont_ = 0;
    int page_ = 1;
    int L_ = 0;
    bool visible_ = true;
    bool started_ = false;
};

} // namespace

void drawPDennikPol(TPrintJob& job, const TJournalEntries& journal)
{
    EntriesWriter(job, journal).write();
}

bool printPDennikPol(QWidget* owner, int mode, const TPrintDennikSetup& setup, const TYpx& ypx,
                     const TDefHlavickaDennik* def, const TDennikList* entries)
{
    // The callback refers to this local, so it may be called only until this function returns.
    const TJournalEntries journal{&setup, &ypx, def, entries};
    return printframe::run(owner, mode, [&](TPrintJob& job) { drawPDennikPol(job, journal); }, setup.nadpis);
}
