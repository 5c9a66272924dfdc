/*
 * Builds a dialog for a report, fits its width to the text and saves the text to a file. The
 * document of LogList is the sole store of the lines: addLine and setLines write into it, and
 * lines() splits it again for measuring, for the test of emptiness and for saving. A caller fills
 * the window first and then calls showIfAny, whose exec leads to showEvent, where the width is
 * worked out.
 */
#include "ypx/app/logform.h"

#include "common/io/safesave.h"
#include "common/ui/textfilesave.h"
#include "mesgo/mesgo.h"
#include "mesgo/placement.h"

#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kWidth = 560;
constexpr int kHeight = 400;

// One line of the file a line of the window, each ended, in UTF-8.
QByteArray linesText(const QStringList& lines)
{
    // The last line is ended too: "a" and "b" give "a\nb\n", while an empty list gives no bytes.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}
} // namespace

TLogForm::TLogForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LogForm"));
    setWindowTitle(QStringLiteral("Informácie"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelNadpis"));
    auto* panelLayout = new QHBoxLayout(panel);
    LTextInfo = new QLabel(QStringLiteral("Súbor je pravdepodobne poškodený"), panel);
    LTextInfo->setObjectName(QStringLiteral("LTextInfo"));
    // Headings are shown literally, so a "<" in a text given to setHeading is not read as markup.
    LTextInfo->setTextFormat(Qt::PlainText);
    QFont bold = LTextInfo->font();
    bold.setBold(true);
    LTextInfo->setFont(bold);
    panelLayout->addWidget(LTextInfo);

    LogList = new QPlainTextEdit(this);
    LogList->setObjectName(QStringLiteral("LogList"));
    // A line longer than the window can be wide goes on below itself
    // rather than past the right edge, where nobody reads it.
    LogList->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Text without a space, such as a long path, is broken inside the word when it does not fit.
    LogList->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    LogList->setFrameShape(QFrame::NoFrame);
    LogList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LogList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // This text counts as a line for lines() and showIfAny, so a caller replaces it with setLines,
    // or clears it before using addLine.
    LogList->setPlainText(QStringLiteral("LogList"));

    Button1 = new QPushButton(QStringLiteral("Uložiť výpis"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    // Saving leaves the window open with its report; ButtonStorno closes it.
    connect(Button1, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(ButtonStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(LogList, 1);
    layout->addLayout(buttons);
    setFixedSize(kWidth, kHeight);
}

void TLogForm::showEvent(QShowEvent* event)
{
    // As wide as the longest line needs, as far as the screen allows; the
    // lines longer still are wrapped.
    int longest = 0;
    const QFontMetrics metrics(LogList->font());
    for (const QString& line : lines())
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const QMargins margins = layout()->contentsMargins();
    // What the window needs beside the text: layout margins, the scroll bar (always on, so always
    // counted), the document margin on both sides and 8 pixels more. Without it the longest line
    // would wrap even where the screen has room.
    const int chrome = margins.left() + margins.right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                       + 2 * int(LogList->document()->documentMargin()) + 8;
    int wanted = std::max(kWidth, longest + chrome);
    // At most nine tenths of the screen, but never below kWidth: on 1920 pixels a wanted 2000
    // becomes 1728, and on 600 the limit of 540 is raised to 560.
    if (const QScreen* shown = screen())
        wanted = std::min(wanted, std::max(kWidth, shown->availableGeometry().width() * 9 / 10));
    // The width has to be final before centreOver runs below, or the window would be centred by
    // its old size.
    setFixedSize(wanted, kHeight);
    // It opens on the beginning of the report, which names the flat or
    // record, not scrolled to its end.
    LogList->moveCursor(QTextCursor::Start);
    QDialog::showEvent(event);
    mesgo::centreOver(this, parentWidget());
}

void TLogForm::setHeading(const QString& text) { LTextInfo->setText(text); }

void TLogForm::clearLines() { LogList->clear(); }

void TLogForm::addLine(const QString& line) { LogList->appendPlainText(line); }

void TLogForm::setLines(const QStringList& lines)
{
    clearLines();
    for (const QString& line : lines)
        addLine(line);
}

QStringList TLogForm::lines() const
{
    const QString text = LogList->toPlainText();
    // Splitting an empty text would give one empty line, and showIfAny would then open a window
    // with nothing in it. A report of a single blank line therefore counts as empty as well.
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

bool TLogForm::showIfAny()
{
    if (lines().isEmpty())
        return false;
    // Blocks until the window is closed; the result is true however it was closed.
    exec();
    return true;
}

bool TLogForm::saveReport()
{
    const textfilesave::Result saved = textfilesave::saveAs(this, QStringLiteral("Uložiť log súboru ..."), false,
                                                            [this] { return linesText(lines()); });
    // A message appears just for Failed; any other outcome except Saved returns false quietly.
    if (saved.outcome == textfilesave::Outcome::Failed)
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Výpis sa nepodarilo uložiť do súboru\n%1\n(%2)")
                      .arg(QDir::toNativeSeparators(saved.fileName), saved.reason),
                  mesgo::kNotice);
    return saved.outcome == textfilesave::Outcome::Saved;
}

bool TLogForm::writeLines(const QString& fileName, const QStringList& lines)
{
    // Needs no window, and writes the same bytes for the same lines as saveReport hands over.
    return bool(safesave::save(fileName, linesText(lines)));
}
