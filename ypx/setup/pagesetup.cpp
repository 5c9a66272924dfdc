/*
 * Loads the stored footers into six text boxes when the dialog is shown, and writes them back only
 * when both fit their page. A change in a box cuts its text to two lines, redraws that part of the
 * preview and enables the apply button. While loading_ is set, changes come from the loading and
 * do not count as edits. A section's menu must be prepared before a code is inserted, because
 * target_ carries the section from one step to the other.
 */
#include "ypx/setup/pagesetup.h"

#include "ypx/setup/pagepreview.h"

#include "ypx/app/mainformlink.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "folo/tfolo.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "printout/furniture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kOwner = QStringLiteral("PageSetup");

// The memos' names in section order (prescription left, centre, right,
// then billing).
const char* const kMemoNames[footeredit::kSections] = {"LeftPrew",  "StredPrew",  "RightPrew",
                                                       "LeftPrew2", "StredPrew2", "RightPrew2"};

const QString kTypedThirdLine = QStringLiteral("Oddiel päty stránky má najviac dva riadky: ďalší riadok sa nepridá.");
const QString kStoredMoreLines =
    QStringLiteral("Päta stránky má v niektorom oddiele viac ako dva riadky: zobrazujú sa a po „Použiť“ sa uložia "
                   "len prvé dva.");

// The lines a text of the memo holds; a line break within a paragraph
// (Shift+Enter) counts as well.
int lineBreaks(const QString& text)
{
    // toPlainText() parts paragraphs with a newline, QTextCursor::selectedText() with U+2029.
    // Counting both lets eventFilter() subtract the breaks of a selection from those of the whole
    // text.
    return int(text.count(QLatin1Char('\n')) + text.count(QChar::ParagraphSeparator)
               + text.count(QChar::LineSeparator));
}

// The rows a section's box shows: its two lines, and the rows a long line
// wraps onto, up to a height past which the box scrolls up and down.
constexpr int kFewestRows = 2;
constexpr int kMostRows = 6;

void fitRows(QPlainTextEdit* memo)
{
    // The layout of a plain text edit gives its document height in rows, not pixels, and wrapped
    // rows count. One line wrapped onto three rows gives 3; an empty box still gets 2.
    const int rows = std::clamp(int(memo->document()->documentLayout()->documentSize().height()), kFewestRows,
                                kMostRows);
    // A count of 6 may stand for more after the clamp, so only then may the scroll bar appear.
    // Below that every row is in view.
    memo->setVerticalScrollBarPolicy(rows < kMostRows ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The frame and the document margin each count twice, for top and bottom; without them the
    // last row would be cut off.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * rows + 2 * memo->frameWidth()
                         + int(2 * memo->document()->documentMargin()) + 4);
}

QString linesText(int n)
{
    // Slovak needs three forms: 1 riadok, 3 riadky, 5 riadkov.
    return QString::number(n)
           + (n == 1   ? QStringLiteral(" riadok")
              : n < 5 ? QStringLiteral(" riadky")
                      : QStringLiteral(" riadkov"));
}

QString footerTooLongText(int kind, const TFooterRoom& room)
{
    return (kind == 2 ? QStringLiteral("Päta stránky vyúčtovania") : QStringLiteral("Päta stránky predpisu"))
           + QStringLiteral(" sa nezmestí na stranu: vytlačená by mala ") + linesText(room.lines)
           + QStringLiteral(", pod textom strany je miesto pre ") + linesText(room.room)
           + QStringLiteral(" a riadok „Vytlačené:“. Skráťte jej riadky; riadok, ktorý sa nezmestí na šírku strany, "
                            "je v náhľade červený.");
}

QComboBox* lineStyles(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // The order is part of the stored data: FormShow() uses the footer's style number as the
    // index, and ButtonOKClick() hands the index to store(). Moving an item would change what
    // saved footers mean.
    box->addItems({QStringLiteral("bez čiar"), QStringLiteral("tenká čiara"), QStringLiteral("stredná čiara"),
                   QStringLiteral("hrubá čiara")});
    return box;
}

} // namespace

TPageSetup::TPageSetup(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Vzhľad stránky"));

    // One menu serves all six sections, so its actions do not know which box they are for;
    // InsertCode() takes that from target_.
    formatTextPopUp_ = new QMenu(this);
    formatTextPopUp_->setObjectName(QStringLiteral("FormatTextPopUp"));
    for (const footeredit::CodeItem& item : footeredit::codeMenu()) {
        // An entry with an empty code is a separator and gets no action.
        if (item.code[0] == '\0') {
            formatTextPopUp_->addSeparator();
            continue;
        }
        QAction* action = formatTextPopUp_->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        const QString code = QString::fromLatin1(item.code);
        connect(action, &QAction::triggered, this, [this, code]() { InsertCode(code); });
        // Remembered so that prepareMenu() can switch it by section. There is room for one such
        // action: a second billing-only entry would take its place here.
        if (item.billingOnly)
            vdate_ = action;
    }

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tab order matters, as ButtonOKClick() opens tab kind - 1. The apply button does not
    // exist yet while the pages are made, so makePage() must not change a text or a line style
    // once its signal is connected.
    pages_->addTab(makePage(false), QStringLiteral("Predpis - Päta stránky"));
    pages_->addTab(makePage(true), QStringLiteral("Vyúčtovanie - Päta stránky"));

    buttonOK_ = new QPushButton(QStringLiteral("Použiť"), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    auto* storno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    storno->setObjectName(QStringLiteral("ButtonStorno"));
    for (QPushButton* b : {buttonOK_, storno}) {
        // Otherwise a dialog lets Enter press a button while another field has the focus.
        b->setAutoDefault(false);
        b->setMinimumSize(90, 26);
    }
    connect(buttonOK_, &QPushButton::clicked, this, [this]() { ButtonOKClick(); });
    // Closing stores nothing; what was typed is replaced by the stored footer at the next showing.
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    twoLines_ = new QLabel(this);
    twoLines_->setObjectName(QStringLiteral("LDvaRiadky"));
    twoLines_->setTextFormat(Qt::PlainText);
    twoLines_->setWordWrap(true);
    twoLines_->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(twoLines_, 1);
    bottom->addStretch();
    bottom->addWidget(storno);
    bottom->addWidget(buttonOK_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
    buttonOK_->setEnabled(false);
    main_.splashStepProgress();
}

QWidget* TPageSetup::makePage(bool billing)
{
    auto* page = new QWidget(pages_);
    auto* grid = new QGridLayout(page);
    const QString captions[] = {QStringLiteral("Ľavý oddiel"), QStringLiteral("Stredný oddiel"),
                                QStringLiteral("Pravý oddiel")};
    // The section number is first + c, and it indexes both the names and memos_. The middle box of
    // the billing page is LeftV + 1, named StredPrew2.
    const int first = billing ? footeredit::LeftV : footeredit::LeftP;
    for (int c = 0; c < 3; ++c) {
        auto* label = new QLabel(captions[c], page);
        label->setTextFormat(Qt::PlainText);
        grid->addWidget(label, 0, c);
        const int section = first + c;
        auto* memo = new QPlainTextEdit(page);
        memo->setObjectName(QString::fromLatin1(kMemoNames[section]));
        // A line longer than the section's box wraps within it instead of
        // scrolling sideways out of sight: every typed letter stays in view.
        // The box grows by the rows a wrapped line takes.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A single word longer than the box is broken too; with the sideways scroll bar off, its
        // end could not be seen otherwise.
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setProperty("tag", section + 1);
        memo->setMinimumWidth(memo->fontMetrics().horizontalAdvance(QStringLiteral("Strana - ##PG - z ##CPG")) + 16);
        fitRows(memo);
        // The size also changes when the box gets narrower or wider and its lines wrap anew, so
        // the height follows a resized dialog as well as typing.
        connect(memo->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, memo,
                [memo]() { fitRows(memo); });
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        // exec() returns only when the menu closes, and a chosen code is inserted before that. The
        // section must therefore be set first.
        connect(memo, &QPlainTextEdit::customContextMenuRequested, this, [this, memo, section](const QPoint& at) {
            prepareMenu(section);
            formatTextPopUp_->exec(memo->mapToGlobal(at));
        });
        connect(memo, &QPlainTextEdit::textChanged, this, [this, section]() { memoChanged(section); });
        // The filter sees a key before the box does, which is what lets eventFilter() hold back a
        // line break.
        memo->installEventFilter(this);
        // Each of the two lines is a text of the data file.
        mesgo::holdFileLines(memo);
        grid->addWidget(memo, 1, c);
        memos_[std::size_t(section)] = memo;
    }
    auto* line = new QHBoxLayout;
    auto* lineLabel = new QLabel(QStringLiteral("Oddelenie päty stránky čiarou"), page);
    lineLabel->setTextFormat(Qt::PlainText);
    line->addWidget(lineLabel);
    QComboBox* styles = lineStyles(billing ? QStringLiteral("CiaraPataV") : QStringLiteral("CiaraPataP"), page);
    line->addWidget(styles);
    line->addStretch();
    grid->addLayout(line, 2, 0, 1, 3);
    // Connected after lineStyles() has filled the box, since adding the first item already changes
    // the index and buttonOK_ is not set at that time.
    connect(styles, &QComboBox::currentIndexChanged, this, [this]() {
        if (!loading_)
            buttonOK_->setEnabled(true);
    });
    (billing ? ciaraPataV_ : ciaraPataP_) = styles;
    auto* preview = new TFrPataPrew(page);
    preview->setObjectName(billing ? QStringLiteral("FrPataPrew2") : QStringLiteral("FrPataPrew1"));
    grid->addWidget(preview, 3, 0, 1, 3);
    // The empty row below the preview takes the spare height, so the rows above stay together at
    // the top.
    grid->setRowStretch(4, 1);
    previews_[billing ? 1 : 0] = preview;
    return page;
}

bool TPageSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the six boxes are concerned; for another watched object the search ends at end()
        // and the key goes on as usual.
        const auto memo = std::find(memos_.begin(), memos_.end(), watched);
        // not a command: a line break in a footer's text, whose lines are counted
        if (memo != memos_.end() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The break replaces what is selected: the lines after it.
            const QTextCursor cursor = (*memo)->textCursor();
            // The 2 stands for the new break and for the line after the last break. Two lines with
            // nothing selected give 1 - 0 + 2 = 3, which is refused; with the break between them
            // selected, 1 - 1 + 2 = 2 is allowed.
            const int lines = lineBreaks((*memo)->toPlainText()) - lineBreaks(cursor.selectedText()) + 2;
            if (lines > footeredit::kLinesPerSection) {
                QApplication::beep();
                tellTwoLines(kTypedThirdLine);
                // What is typed next goes on the same line: a blank keeps
                // it from running into the words before it.
                QTextCursor at = (*memo)->textCursor();
                // Only the text between the start of the line and the caret matters: at the start
                // of a line, or after a blank, nothing is added.
                const QString before = at.block().text().left(at.positionInBlock());
                if (!before.isEmpty() && !before.back().isSpace())
                    at.insertText(QStringLiteral(" "));
                (*memo)->setTextCursor(at);
                // Returning true ends the key's way here, so the box never breaks the line.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPageSetup::tellTwoLines(const QString& why)
{
    // The message stays until FormShow() hides it; later typing does not take it away.
    twoLines_->setText(why);
    twoLines_->show();
}

void TPageSetup::memoChanged(int section)
{
    QPlainTextEdit* memo = memos_[std::size_t(section)];
    // Runs for typing, pasting, an inserted code and loading alike, so the limit and the preview
    // hold whichever way the text came in.
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    const QStringList kept = footeredit::keepTwoLines(lines);
    if (kept.size() != lines.size()) {
        // Pasted text beyond the second line is not taken, and the user is
        // told; the caret stays where the text went in.
        const int caret = std::min(memo->textCursor().position(), int(kept.join(QLatin1Char('\n')).size()));
        {
            // Without the blocker, setting the shortened text would send textChanged and enter
            // this method again.
            const QSignalBlocker quiet(memo);
            memo->setPlainText(kept.join(QLatin1Char('\n')));
        }
        // setPlainText() puts the caret at the start, so it is set again, no further than the end
        // of the kept text. With "a", "b", "c" on three lines and the caret at 5, two lines of 3
        // characters remain and the caret goes to 3.
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(caret);
        memo->setTextCursor(cursor);
        if (!loading_)
            tellTwoLines(kTypedThirdLine);
    }
    // One date serves the preview and the width check, so both judge the same printed text.
    const QString today = tdate::format(ypxclock::today());
    TFrPataPrew* preview = previews_[section < footeredit::LeftV ? 0 : 1];
    const int kind = section < footeredit::LeftV ? 1 : 2;
    // value() gives an empty string for a line the section does not have, which clears that label
    // and checks an empty line.
    for (int line = 0; line < 2; ++line) {
        // The text goes in before the mark, because setTooWide() builds its tool tip from the
        // label's current text.
        preview->setText(section % 3, line, footeredit::expandPreview(kept.value(line), today));
        preview->setTooWide(section % 3, line, !footerLineFitsPage(kind, kept.value(line), today));
    }
    if (!loading_)
        buttonOK_->setEnabled(true);
}

void TPageSetup::prepareMenu(int section)
{
    target_ = section;
    // The billing-only code can be chosen in the sections from LeftV on and is greyed in the
    // others. vdate_ is null when the code table has no such entry.
    if (vdate_)
        vdate_->setEnabled(section >= footeredit::LeftV);
}

void TPageSetup::InsertCode(const QString& code)
{
    QPlainTextEdit* memo = memos_[std::size_t(target_)];
    const int position = memo->textCursor().position();
    // This sends textChanged, so memoChanged() cuts the text, refreshes the preview and enables
    // the button before the caret is placed below.
    memo->setPlainText(footeredit::insertCode(memo->toPlainText(), position, code));
    QTextCursor cursor = memo->textCursor();
    // The caret lands behind the code: from position 9, a code of four characters gives 13. The
    // lower bound of the two keeps it inside a text that came out shorter.
    cursor.setPosition(std::min(position + int(code.size()), int(memo->toPlainText().size())));
    memo->setTextCursor(cursor);
}

void TPageSetup::showEvent(QShowEvent* event)
{
    // Loading before the base class handles the event fills the boxes with the footer as the model
    // holds it at this showing.
    FormShow();
    QDialog::showEvent(event);
}

void TPageSetup::FormShow()
{
    dbgLog(kOwner, QStringLiteral("FormShow"), "()");
    // Set for the whole load: the boxes and line styles send their change signals here too, and
    // those must neither enable the button nor show the typing message.
    loading_ = true;
    // Stands in when the model has no footer yet. It must live as long as the reference below,
    // which may point to it.
    const TFolo empty;
    const TFolo& footer = main_.model().pata ? *main_.model().pata : empty;
    const footeredit::Sections sections = footeredit::sectionsOf(footer);
    // Hidden before the loop, which may show it again for a section with too many lines.
    twoLines_->hide();
    for (int s = 0; s < footeredit::kSections; ++s) {
        // memoChanged() has cut the box to two lines by the time this returns, so the check after
        // it looks at the stored section. The footer in the model keeps its extra lines until the
        // user applies.
        memos_[std::size_t(s)]->setPlainText(sections[std::size_t(s)].join(QLatin1Char('\n')));
        // Lines the editor cannot show are told of, not dropped unseen.
        if (sections[std::size_t(s)].size() > footeredit::kLinesPerSection)
            tellTwoLines(kStoredMoreLines);
    }
    // A stored style outside 0..3 leaves nothing chosen. The index is then -1, and that is what
    // applying passes on unless the user picks a style.
    ciaraPataP_->setCurrentIndex(footer.ciaraP >= 0 && footer.ciaraP < 4 ? footer.ciaraP : -1);
    ciaraPataV_->setCurrentIndex(footer.ciaraV >= 0 && footer.ciaraV < 4 ? footer.ciaraV : -1);
    loading_ = false;
    // Comes last, so the dialog opens with nothing to apply until the first edit.
    buttonOK_->setEnabled(false);
}

void TPageSetup::ButtonOKClick()
{
    footeredit::Sections sections;
    for (int s = 0; s < footeredit::kSections; ++s)
        sections[std::size_t(s)] = memos_[std::size_t(s)]->toPlainText().split(QLatin1Char('\n'));
    // A footer that the page cannot hold below its text at a size still
    // read is refused here, where it can be shortened: printed, it would
    // shrink until it fits.
    TFolo typed;
    // The sections go into a scratch footer first. The check thus measures what would be saved,
    // and a refusal leaves the shared footer as it was.
    footeredit::store(typed, sections, ciaraPataP_->currentIndex(), ciaraPataV_->currentIndex());
    const QString today = tdate::format(ypxclock::today());
    // Kind 1 is the prescription, kind 2 the billing. The first that does not fit ends the method,
    // and its tab is opened so that the message and the text to shorten are seen together.
    for (int kind : {1, 2}) {
        const TFooterRoom room = footerRoom(kind, typed, today);
        if (!room.fits()) {
            pages_->setCurrentIndex(kind - 1);
            MyMessage(QStringLiteral("Chyba!"), footerTooLongText(kind, room), mesgo::kNotice);
            return;
        }
    }
    buttonOK_->setEnabled(false);
    YpxModel& m = main_.model();
    // The footer is created at the first successful apply, so opening or closing the dialog does
    // not add one to the model.
    if (!m.pata)
        m.pata = std::make_shared<TFolo>();
    // Writes into the existing object instead of putting a new one in its place, so others who
    // share the pointer see the change.
    footeredit::store(*m.pata, sections, ciaraPataP_->currentIndex(), ciaraPataV_->currentIndex());
}
