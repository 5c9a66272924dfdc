/*
 * Builds the start screen and switches it between three states: a list of recent files, a
 * placeholder for an empty list, and a notice that a file is being opened. The labels for every
 * slot are created once in the constructor; showRows and setBusy only change their text, colour
 * and visibility. Clicks on a file's name or path leave as one signal carrying the slot number,
 * unless the panel is busy or shows the placeholder. Leaving the busy state does not bring the
 * rows back, so showRows has to be called to fill them again.
 */
#include "ypx/shell/startpanel.h"

#include "ypx/shell/shellwidgets.h"

#include "common/platform/wincolor.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Used only for the first row while a file opens; kName and kHover serve the normal state.
const QColor kLink = wincolor::toQColor(7697781);
const QColor kName = wincolor::toQColor(3487029);
const QColor kHover = wincolor::toQColor(130);

QLabel* heading(const QString& text, QWidget* parent, int px)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(programFont(px, true));
    setTextColour(l, kName);
    return l;
}

} // namespace

// showRows writes this text and the click handler compares the first label with it, so both must
// take it from here for the placeholder to stay inert.
QString emptyRecentListText()
{
    return QStringLiteral("Zoznam je prázdny");
}

TStartPanel::TStartPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("startPanel"));
    setBackgroundColour(this, QColor(253, 251, 247));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 16, 24, 16);
    v->setSpacing(6);
    v->addWidget(heading(QStringLiteral("Úvodná obrazovka"), this, 22));
    v->addSpacing(10);
    v->addWidget(heading(QStringLiteral("Chcete vytvoriť nový súbor?"), this, 14));
    wizard_ = new TLinkLabel(QStringLiteral("Spustiť sprievodcu vytvorením nového súboru"), this);
    wizard_->setObjectName(QStringLiteral("Label32"));
    wizard_->setFont(programFont(12));
    v->addWidget(wizard_);
    v->addSpacing(14);
    v->addWidget(heading(QStringLiteral("Posledné súbory"), this, 14));

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(15);
    rows->setVerticalSpacing(1);
    for (int k = 0; k < recentfiles::kSlots; ++k) {
        fileName_[k] = new TLinkLabel(QString(), this);
        fileName_[k]->setObjectName(QStringLiteral("FileName%1").arg(k + 1));
        fileName_[k]->setFont(programFont(12, true));
        fileName_[k]->setColours(kName, kHover);
        fileList_[k] = new TLinkLabel(QString(), this);
        fileList_[k]->setObjectName(QStringLiteral("FileList%1").arg(k + 1));
        fileList_[k]->setFont(programFont(11));
        fileMemo_[k] = new QLabel(this);
        fileMemo_[k]->setObjectName(QStringLiteral("FileMemo%1").arg(k + 1));
        fileMemo_[k]->setTextFormat(Qt::PlainText);
        fileMemo_[k]->setFont(programFont(10));
        setTextColour(fileMemo_[k], wincolor::toQColor(130));
        line_[k] = new QFrame(this);
        line_[k]->setObjectName(QStringLiteral("line%1").arg(k + 1));
        line_[k]->setFrameShape(QFrame::HLine);
        line_[k]->setFixedHeight(1);
        line_[k]->hide();
        // Each slot takes three grid rows: name and path, then the change text under the path,
        // then the separator across both columns. Slot index 2, for example, uses grid rows 6, 7
        // and 8.
        rows->addWidget(fileName_[k], 3 * k, 0, Qt::AlignLeft | Qt::AlignTop);
        rows->addWidget(fileList_[k], 3 * k, 1, Qt::AlignLeft | Qt::AlignTop);
        rows->addWidget(fileMemo_[k], 3 * k + 1, 1, Qt::AlignLeft | Qt::AlignTop);
        rows->addWidget(line_[k], 3 * k + 2, 0, 1, 2);
        // A copy made in each pass, so that every handler keeps its own number, counted from 1 as
        // rowClicked expects.
        const int slot = k + 1;
        auto clicked = [this, slot]() {
            if (busy())
                return;
            if (slot == 1 && fileName_[0]->text() == emptyRecentListText())
                return;
            Q_EMIT rowClicked(slot);
        };
        connect(fileName_[k], &TLinkLabel::clicked, this, clicked);
        connect(fileList_[k], &TLinkLabel::clicked, this, clicked);
    }
    rows->setColumnStretch(2, 1);
    v->addLayout(rows);
    v->addSpacing(10);

    auto* open = new TLinkLabel(QStringLiteral("Otvoriť súbor z disku."), this);
    open->setObjectName(QStringLiteral("Label33"));
    open->setFont(programFont(12));
    open->setColours(palette().color(QPalette::WindowText), kHover);
    auto* browse = new TLinkLabel(QStringLiteral("Prehľadávať ..."), this);
    browse->setObjectName(QStringLiteral("Label30"));
    browse->setFont(programFont(12));
    v->addWidget(open);
    v->addWidget(browse);
    v->addStretch();
    connect(open, &TLinkLabel::clicked, this, &TStartPanel::openClicked);
    connect(browse, &TLinkLabel::clicked, this, &TStartPanel::openClicked);

    // Both calls use the first slot's labels and the first also the wizard link, so they must come
    // after all of these are created.
    setBusy(false);
    showRows({});
}

void TStartPanel::showRows(const QList<Row>& rows)
{
    // Everything is cleared first so that a shorter list leaves no text from a longer one. With
    // two rows, slots 0 and 1 stay visible and the others are hidden.
    for (int k = 0; k < recentfiles::kSlots; ++k) {
        fileName_[k]->clear();
        fileList_[k]->clear();
        fileMemo_[k]->clear();
        line_[k]->hide();
        // Rows without a file take no room: the links follow the last row.
        const bool used = k == 0 || k < int(rows.size());
        fileName_[k]->setVisible(used);
        fileList_[k]->setVisible(used);
        fileMemo_[k]->setVisible(used);
    }
    fileName_[0]->setColours(kName, kHover);
    // Written in every case; the loop below replaces it as soon as there is a first row. Rows
    // beyond the last slot are ignored.
    fileName_[0]->setText(emptyRecentListText());
    for (int k = 0; k < int(rows.size()) && k < recentfiles::kSlots; ++k) {
        fileName_[k]->setText(recentfiles::fileNameOf(rows[k].path));
        fileList_[k]->setText(recentfiles::shorten(rows[k].path, 90));
        fileList_[k]->setToolTip(rows[k].path);
        fileMemo_[k]->setText(rows[k].changeText);
        line_[k]->show();
    }
}

void TStartPanel::setBusy(bool busy)
{
    // The busy mark is kept as a property on the first path label, and busy() reads it back from
    // there. showRows leaves it alone, so rows filled in while it is set still ignore clicks.
    fileList_[0]->setProperty("busy", busy ? 1 : 0);
    wizard_->setEnabled(!busy);
    // The link text of the first row stays grey while the file opens.
    fileName_[0]->setColours(kName, busy ? kLink : kHover);
    if (!busy)
        return;
    for (int k = 0; k < recentfiles::kSlots; ++k) {
        fileName_[k]->clear();
        fileList_[k]->clear();
        fileMemo_[k]->clear();
        line_[k]->hide();
    }
    fileName_[0]->setText(QStringLiteral("Otváram súbor, čakajte prosím ..."));
    setTextColour(fileName_[0], kLink);
}

bool TStartPanel::busy() const
{
    // A property that was never set converts to 0 and so counts as not busy.
    return fileList_[0]->property("busy").toInt() == 1;
}
