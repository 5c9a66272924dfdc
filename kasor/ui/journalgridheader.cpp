/*
 * Paints the journal grid's header from what the model's headerData answers for each column, and
 * reports a press on a heading. paintEvent draws the two caption bands through paintBand, then the
 * headings and the closing line. runKey settles where a caption begins: a column whose key differs
 * from its left neighbour's starts a run, and caption returns a text only there. Neighbours are
 * found by logical index, so the code relies on the columns standing in logical order on screen.
 * Size, painting and mouse handling share the band constants.
 */
#include "kasor/ui/journalgridheader.h"

#include "kasor/ui/journalgridmodel.h"
#include "kasor/journalrecords.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/ui/ownerdraw.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kBandFill = wincolor::toQColor(0xF7FDFD);
const QColor kGrey = wincolor::toQColor(0xD1D1D1);
const QColor kHeadingFill = wincolor::toQColor(0xECE6E6);
const QColor kHighlight = wincolor::toQColor(0x55AAFF);

using journaloverview::Section;

} // namespace

JournalGridHeader::JournalGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // A press on a heading is handled in mousePressEvent, which emits headingClicked itself.
    setSectionsClickable(false);
    setHighlightSections(false);
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent picks
    // the cursor just when none is.
    setMouseTracking(true);
    setDefaultSectionSize(105);
    setMinimumSectionSize(20);
}

QSize JournalGridHeader::sizeHint() const
{
    // The height is 18 + 18 + 30 + 2 = 68 pixels; the width stays the base class's.
    return {QHeaderView::sizeHint().width(), kBand0 + kBand1 + kBand2 + kBand3};
}

// Needs a model; caption checks for one before it asks. In band 1 the section is part of the key:
// section value 2 with group 7 gives 200007, while the same group in section value 3 gives 300007
// and so starts a new run. Sections stay apart as long as group numbers lie between 0 and 99999.
int JournalGridHeader::runKey(int band, int logical) const
{
    const QAbstractItemModel* m = model();
    const int section = m->headerData(logical, Qt::Horizontal, journalgrid::SectionRole).toInt();
    if (band == 0) {
        // The money section's caption starts after the identification columns.
        if (Section(section) == Section::Penazne
            && m->headerData(logical, Qt::Horizontal, journalgrid::GroupRole).toInt() == dennikskupina::kIdentifikacia)
            return -100;
        return section;
    }
    // A run of one group starts anew in each section.
    return section * 100000 + m->headerData(logical, Qt::Horizontal, journalgrid::GroupRole).toInt();
}

bool JournalGridHeader::startsRun(int band, int logical) const
{
    // Column 0 is tested first, so no key is asked for a column before it.
    return logical == 0 || runKey(band, logical) != runKey(band, logical - 1);
}

QString JournalGridHeader::caption(int band, int logical) const
{
    if (!model() || logical < 0 || logical >= count() || !startsRun(band, logical))
        return {};
    const QAbstractItemModel* m = model();
    const auto section = Section(m->headerData(logical, Qt::Horizontal, journalgrid::SectionRole).toInt());
    if (band == 0) {
        // The identification columns form a run of their own under the key -100, and that run
        // carries no caption.
        if (runKey(0, logical) == -100)
            return {};
        switch (section) {
        case Section::Penazne: return QStringLiteral("Peňažné prostriedky");
        case Section::Prijmy: return QStringLiteral("Príjmy");
        case Section::Vydavky: return QStringLiteral("Výdavky");
        case Section::Ostatne: return {};
        }
        return {};
    }
    if (section == Section::Ostatne)
        return {};
    const int group = m->headerData(logical, Qt::Horizontal, journalgrid::GroupRole).toInt();
    if (group == dennikskupina::kZiadna)
        return QStringLiteral("Nezaradené");
    // Without a definition the group gets no caption, and an earlier caption of the band runs on
    // over it.
    return def_ ? def_->getSkupinaName(group) : QString();
}

void JournalGridHeader::paintBand(QPainter& p, int band, int top, int height)
{
    const int n = count();
    const QFont bold = fonts::font(QStringLiteral("Arial CE"), 12, true);
    // The cells are filled in a pass of their own, because a caption may reach over later columns
    // and their fill would cover it. The grey stops one pixel short and leaves a light line at the
    // bottom.
    for (int logical = 0; logical < n; ++logical) {
        const int x = sectionViewportPosition(logical);
        const QRect cell(x, top, sectionSize(logical), height);
        p.fillRect(cell, kBandFill);
        p.fillRect(cell.adjusted(0, 0, 0, -1), kGrey);
    }
    for (int logical = 0; logical < n; ++logical) {
        const QString text = caption(band, logical);
        if (text.isEmpty())
            continue;
        // The caption runs on until the next caption of the band.
        int end = logical + 1;
        while (end < n && caption(band, end).isEmpty())
            ++end;
        // For two columns of 105 pixels from x = 0, right is 210, the area is 208 wide from x = 2,
        // and the text starts at x = 8.
        const int left = sectionViewportPosition(logical);
        const int right = sectionViewportPosition(end - 1) + sectionSize(end - 1);
        const QRect area(left + 2, top, right - left - 2, height - 1);
        p.fillRect(QRect(left, top, 2, height - 1), kBandFill);
        // The saved state is restored so that this caption's clip does not cut off the next one.
        p.save();
        p.setClipRect(area);
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(area.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        p.restore();
    }
}

void JournalGridHeader::paintEvent(QPaintEvent*)
{
    if (!model())
        return;
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), kBandFill);
    paintBand(p, 0, 0, kBand0);
    paintBand(p, 1, kBand0, kBand1);
    const int headingTop = kBand0 + kBand1;
    const QFont font = fonts::font(QStringLiteral("Arial CE"), 12);
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (int logical = 0; logical < count(); ++logical) {
        const QRect cell(sectionViewportPosition(logical), headingTop, sectionSize(logical), kBand2);
        const bool highlighted = model()->headerData(logical, Qt::Horizontal, journalgrid::HighlightRole).toBool();
        p.fillRect(cell, highlighted ? kHighlight : kHeadingFill);
        p.setPen(kGrey);
        p.drawLine(cell.topRight(), cell.bottomRight());
        p.setPen(Qt::black);
        const QString heading = model()->headerData(logical, Qt::Horizontal).toString();
        // The split measures with the font the heading is drawn in; 4 pixels of the width are kept
        // free.
        const TRetText lines = TOwnerDraw::SplitTextTwoLines(
            heading, cell.width() - 4, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
        if (lines.text2.isEmpty()) {
            p.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, lines.text1);
        } else {
            // Of the 30 pixels each line gets 15: the upper covers offsets 0 to 14, the lower
            // begins at 15.
            const QRect upper(cell.left(), cell.top(), cell.width(), cell.height() / 2);
            const QRect lower(cell.left(), upper.bottom() + 1, cell.width(), cell.height() - upper.height());
            p.drawText(upper, Qt::AlignCenter | Qt::TextSingleLine,
                       metrics.elidedText(lines.text1, Qt::ElideRight, cell.width() - 2));
            p.drawText(lower, Qt::AlignCenter | Qt::TextSingleLine,
                       metrics.elidedText(lines.text2, Qt::ElideRight, cell.width() - 2));
        }
        const QRect line(cell.left(), headingTop + kBand2, cell.width(), kBand3);
        // Of the band's 2 pixels only the upper turns grey; the lower keeps the light fill.
        p.fillRect(line.adjusted(0, 0, 0, -1), kGrey);
    }
}

void JournalGridHeader::mousePressEvent(QMouseEvent* event)
{
    const int y = int(event->position().y());
    const int top = kBand0 + kBand1;
    // The heading band counts from y = 37 to 65. A left press there on a column is not passed on,
    // so the base class starts no resize from it; right of the last column logicalIndexAt gives -1
    // and the base class takes over.
    if (event->button() == Qt::LeftButton && y > top && y < top + kBand2) {
        const int logical = logicalIndexAt(int(event->position().x()));
        if (logical >= 0) {
            Q_EMIT headingClicked(logical);
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void JournalGridHeader::mouseMoveEvent(QMouseEvent* event)
{
    const int y = int(event->position().y());
    const int top = kBand0 + kBand1;
    // Dragging a section edge is the header's own business.
    if (event->buttons() == Qt::NoButton)
        setCursor(y >= top && y < top + kBand2 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QHeaderView::mouseMoveEvent(event);
}
