/*
 * Draws the footer preview as six eliding labels in a grid of two rows by three columns, kept in
 * one array. Callers name a place by section and line; label() turns that into a label or null, so
 * a place outside the grid is ignored on writing and reads as empty or unmarked. The too-wide mark
 * is kept on the label itself, as a property beside the colour and tool tip that show it.
 */
#include "ypx/setup/pagepreview.h"

#include "common/platform/fonts.h"
#include "common/ui/elidedlabel.h"

#include <QGridLayout>

TFrPataPrew::TFrPataPrew(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPataPrew"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(1);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 6; ++i) {
        // The index runs row by row: i = 4 gives row 1, column 1, a centred label named Label5.
        auto* label = new TElidedLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setFont(fonts::font(QStringLiteral("Arial Narrow"), 11));
        label->setAlignment(alignments[i % 3] | Qt::AlignVCenter);
        // The three parts share the line in thirds, whatever their texts.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Keeps the height of one text row, so a line without text does not collapse.
        label->setMinimumHeight(label->fontMetrics().height());
        grid->addWidget(label, i / 3, i % 3);
        labels_[std::size_t(i)] = label;
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
}

TElidedLabel* TFrPataPrew::label(int section, int line) const
{
    return section >= 0 && section < 3 && (line == 0 || line == 1) ? labels_[std::size_t(line * 3 + section)]
                                                                     : nullptr;
}

void TFrPataPrew::setText(int section, int line, const QString& text)
{
    if (TElidedLabel* l = label(section, line))
        l->setText(text);
}

QString TFrPataPrew::text(int section, int line) const
{
    const TElidedLabel* l = label(section, line);
    return l ? l->text() : QString();
}

QString TFrPataPrew::shownText(int section, int line) const
{
    const TElidedLabel* l = label(section, line);
    return l ? l->shownText() : QString();
}

QString TFrPataPrew::tooWideText()
{
    return QStringLiteral("Riadok je širší ako strana aj zmenšeným písmom: vytlačí sa zalomený na ďalší riadok "
                          "päty. Skráťte ho alebo ho rozdeľte na dva riadky.");
}

void TFrPataPrew::setTooWide(int section, int line, bool tooWide)
{
    TElidedLabel* l = label(section, line);
    if (!l)
        return;
    l->setProperty("tooWide", tooWide);
    // Starts from the preview's own palette, so taking the mark away brings back the black text.
    QPalette pal = palette();
    if (tooWide)
        pal.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(pal);
    // The tip copies the text the label holds now, so setText() has to come before this call.
    l->setToolTip(tooWide ? l->text() + QStringLiteral("\n\n") + tooWideText() : QString());
}

bool TFrPataPrew::isTooWide(int section, int line) const
{
    const TElidedLabel* l = label(section, line);
    return l && l->property("tooWide").toBool();
}
