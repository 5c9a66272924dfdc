/*
 * Asks for a file, offers its columns for the flat's ID and the amount, and writes the imported
 * amounts into the column the caller set with setColumn. Choosing a file fills both lists through
 * readColumns, which also keeps the column count the import needs; BtOkClick then checks the
 * choice, locks the inputs and runs the import. The window still answers during the run, so a
 * request to close is only noted and carried out when the run has returned. Each outcome is told
 * through showStatus, which fits the window to the text.
 */
#include "ypx/billing/impcsv.h"

#include "mesgo/fieldkind.h"

#include "common/model/model.h"
#include "common/trace/dbglog.h"
#include "ypx/app/mainformlink.h"
#include "common/ui/filedialogs.h"
#include "common/ui/dbgloger.h"
#include "ypx/billing/heatcostfile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {

const QString kOwner = QStringLiteral("ImpCSV");

QLabel* label(const QString& text, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // A text with angle brackets is shown as it stands instead of being taken for markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The owners are kept by reference, so the list must outlive the dialog.
TImpCSV::TImpCSV(const NajomnikList& owners, QWidget* parent) : QDialog(parent), owners_(owners)
{
    setObjectName(QStringLiteral("ImpCSV"));
    setWindowTitle(QStringLiteral("Import externých údajov"));
    auto* layout = new QGridLayout(this);
    // showEvent and setImporting find Label1, Label4 and Label5 by these object names and use the
    // result unchecked; a renamed label must be renamed there too.
    QLabel* title = label(QString(), QStringLiteral("Label1"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 3);
    layout->addWidget(label(QStringLiteral("Vyberte súbor s externými údajmi"), QStringLiteral("Label3"), this), 1, 0,
                      1, 3);
    fText_ = new QLineEdit(this);
    fText_->setObjectName(QStringLiteral("fText"));
    // A file's name, kept nowhere but in this window.
    mesgo::declareText(fText_, QStringLiteral("Súbor"), 1024);
    layout->addWidget(fText_, 2, 0, 1, 2);
    browse_ = new QPushButton(QStringLiteral("Prehľadávať"), this);
    browse_->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(browse_, 2, 2);
    layout->addWidget(label(QStringLiteral("Identifikácia obyvateľa (ID v tvare 000000-000)"), QStringLiteral("Label4"),
                            this),
                      3, 0);
    cbId_ = new QComboBox(this);
    cbId_->setObjectName(QStringLiteral("CBId"));
    layout->addWidget(cbId_, 3, 1, 1, 2);
    layout->addWidget(label(QStringLiteral("Údaje o nákladoch položky"), QStringLiteral("Label5"), this), 4, 0);
    cbSuma_ = new QComboBox(this);
    cbSuma_->setObjectName(QStringLiteral("CBSuma"));
    layout->addWidget(cbSuma_, 4, 1, 1, 2);
    for (QComboBox* c : {cbId_, cbSuma_}) {
        c->setMinimumWidth(180);
        // Long column names from a file would otherwise widen the window.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    report_ = new QScrollArea(this);
    report_->setObjectName(QStringLiteral("Report"));
    report_->setFrameShape(QFrame::NoFrame);
    report_->setWidgetResizable(true);
    report_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label2_ = label(QString(), QStringLiteral("Label2"), report_);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // It names IDs and amounts as the file writes them.
    label2_->setTextFormat(Qt::PlainText);
    // The scroll area takes ownership of the label. The text wraps to its width, which is why no
    // horizontal bar is needed.
    report_->setWidget(label2_);
    report_->setFixedHeight(label2_->fontMetrics().lineSpacing());
    layout->addWidget(report_, 5, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* storno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    storno->setObjectName(QStringLiteral("BtStorno"));
    storno->setToolTip(QStringLiteral("Zatvorí okno"));
    btOk_ = new QPushButton(QStringLiteral("Vložiť"), this);
    btOk_->setObjectName(QStringLiteral("BtOk"));
    btOk_->setToolTip(QStringLiteral("Spustí prehľadávanie"));
    buttons->addWidget(storno);
    buttons->addWidget(btOk_);
    layout->addLayout(buttons, 6, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(472);
    connect(browse_, &QPushButton::clicked, this, &TImpCSV::Button1Click);
    connect(btOk_, &QPushButton::clicked, this, &TImpCSV::BtOkClick);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    new DbgLoger(this, kOwner);
}

TImpCSV::TImpCSV(TMainFormLink& main, QWidget* parent) : TImpCSV(main.model().NajomniciList, parent)
{
    main.splashStepProgress();
}

void TImpCSV::showEvent(QShowEvent* event)
{
    dbgLog trace(kOwner, QStringLiteral("Show"), "()");
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("Import nákladov z externého súboru"));
    // The file name stays from the last opening but the columns do not: with both lists empty
    // BtOkClick refuses to import until a file is chosen again.
    cbId_->clear();
    cbSuma_->clear();
    showStatus(QString());
    // The room a report of the last import took is given back.
    resize(width(), sizeHint().height());
    QDialog::showEvent(event);
}

void TImpCSV::Button1Click()
{
    filedialogs::Request request;
    request.title = QStringLiteral("Import");
    request.dir = QFileInfo(fText_->text()).absolutePath();
    request.filter = QStringLiteral("Všetky súbory (*.*)|*.*|CSV Dáta oddelené bodkočiarkou (*.csv)|*.csv");
    request.filterIndex = 2;
    request.defaultSuffix = QStringLiteral("csv");
    const QString name = filedialogs::openFileName(this, request);
    fText_->setText(name);
    if (name.isEmpty())
        return;
    readColumns(name);
}

// Sets the text, then gives the report the height the wrapped text needs, limited by what the
// screen leaves. The window only grows here; showEvent makes it small again.
void TImpCSV::showStatus(const QString& text)
{
    label2_->setText(text);
    // The report's width must be current before the text's height is measured against it.
    layout()->activate();
    const int lines = label2_->fontMetrics().lineSpacing();
    const int across = report_->viewport()->width();
    // Before the window is laid out there may be no width to wrap to, and one line is assumed.
    const int needed = across > 0 ? std::max(lines, label2_->heightForWidth(across)) : lines;
    int room = needed;
    if (const QScreen* screen = this->screen()) {
        const int frame = frameGeometry().height() - height();
        // What the screen leaves after the window's frame and everything but the report. With 1000
        // available, a frame of 30 and a window of 400 whose report takes 20, that is 1000 - 30 -
        // 380 = 590; a text needing 700 gets 590 and scrolls.
        room = std::max(lines, screen->availableGeometry().height() - frame - (height() - report_->height()));
    }
    report_->setFixedHeight(std::min(needed, room));
    // Activated again so that the minimum height asked for next includes the report's new height.
    layout()->activate();
    if (height() < minimumSizeHint().height())
        resize(width(), minimumSizeHint().height());
    // Grown downwards past the screen's foot: the window moves up.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        // Moved by just the overhang, but never above the top of the usable area, so the title bar
        // stays in reach.
        if (frame.bottom() > area.bottom())
            move(x(), std::max(area.top(), y() - (frame.bottom() - area.bottom())));
    }
}

void TImpCSV::readColumns(const QString& fileName)
{
    // Emptied before the file is opened, so a file that cannot be read leaves no columns of the
    // one before.
    cbId_->clear();
    cbSuma_->clear();
    columns_ = 0;
    const heatcost::Columns columns = heatcost::readColumns(fileName);
    if (!columns.opened) {
        showStatus(heatcost::cannotOpenText(fileName));
        return;
    }
    columns_ = int(columns.names.size());
    cbId_->addItems(columns.names);
    cbSuma_->addItems(columns.names);
    if (cbId_->count() > 0)
        cbId_->setCurrentIndex(0);
    // The ID is assumed in the first column and the amount in the second. A file with a single
    // column leaves both lists on it, which BtOkClick refuses.
    if (cbSuma_->count() > 1)
        cbSuma_->setCurrentIndex(1);
    showStatus(QStringLiteral("Údaje do tabuľky vložíte kliknutím na tlačidlo vložiť."));
}

void TImpCSV::BtOkClick()
{
    // Events are handled while the import runs, so a second call could arrive before the first has
    // returned.
    if (run_.running())
        return;
    // The import counts columns from 1; a list without a choice has index -1 and gives 0, which
    // the next test refuses.
    const int idColumn = cbId_->currentIndex() + 1;
    const int amountColumn = cbSuma_->currentIndex() + 1;
    if (idColumn == amountColumn || idColumn < 1 || amountColumn < 1) {
        showStatus(QStringLiteral("Chybne vybraté stĺpce"));
        return;
    }
    setImporting(true);
    showStatus(QStringLiteral("Preberám hodnoty, počkajte prosím ..."));
    // The owners are looked up in an index made here, once per import; the
    // import itself runs off the window thread.
    const heatcost::Import in = run_.run(
        {fText_->text(), columns_, idColumn, amountColumn, TOwnerIdIndex(owners_), QLocale()});
    // A cancelled import changes no cell. Without a column from the caller the amounts are dropped
    // and just the status is shown. An owner index past the column's end is skipped.
    if (cells_ && !in.cancelled)
        for (const heatcost::Amount& amount : in.amounts)
            if (amount.owner < int(cells_->size()))
                (*cells_)[std::size_t(amount.owner)] = spotreba::cellText(amount.value);
    setImporting(false);
    showStatus(in.status);
    if (closeAfterImport_) {
        // The dialog can be shown again, so the request must not survive to close it after a later
        // import.
        closeAfterImport_ = false;
        QDialog::reject();
    }
}

// The close button is left out on purpose: it is the way to stop a running import.
void TImpCSV::setImporting(bool importing)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btOk_, browse_, fText_, cbId_, cbSuma_,
                                                      findChild<QLabel*>(QStringLiteral("Label4")),
                                                      findChild<QLabel*>(QStringLiteral("Label5"))})
        w->setEnabled(!importing);
}

// Escape and the title bar's close button arrive here too, as in any QDialog. During a run the
// window stays open, and BtOkClick closes it once the run has returned.
void TImpCSV::reject()
{
    if (run_.running()) {
        run_.cancel();
        closeAfterImport_ = true;
        return;
    }
    QDialog::reject();
}
