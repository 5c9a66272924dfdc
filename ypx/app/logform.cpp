#include "ypx/app/logform.h"

#include "common/io/safesave.h"
#include "common/ui/textfilesave.h"
#include "mesgo/mesgo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// One line of the file a line of the window, each ended, in UTF-8.
QByteArray linesText(const QStringList& lines)
{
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
    LTextInfo->setTextFormat(Qt::PlainText);
    QFont bold = LTextInfo->font();
    bold.setBold(true);
    LTextInfo->setFont(bold);
    panelLayout->addWidget(LTextInfo);

    LogList = new QPlainTextEdit(this);
    LogList->setObjectName(QStringLiteral("LogList"));
    LogList->setLineWrapMode(QPlainTextEdit::NoWrap);
    LogList->setFrameShape(QFrame::NoFrame);
    LogList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogList->setPlainText(QStringLiteral("LogList"));

    Button1 = new QPushButton(QStringLiteral("Uložiť výpis"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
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
    setFixedSize(560, 400);
}

void TLogForm::showEvent(QShowEvent* event)
{
    // The lines are wider than the window: it opens on their beginnings,
    // which name the flat or record, not scrolled to the end of the last.
    LogList->moveCursor(QTextCursor::Start);
    QDialog::showEvent(event);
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
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

bool TLogForm::showIfAny()
{
    if (lines().isEmpty())
        return false;
    exec();
    return true;
}

bool TLogForm::saveReport()
{
    const textfilesave::Result saved = textfilesave::saveAs(this, QStringLiteral("Uložiť log súboru ..."), false,
                                                            [this] { return linesText(lines()); });
    if (saved.outcome == textfilesave::Outcome::Failed)
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Výpis sa nepodarilo uložiť do súboru\n%1").arg(saved.fileName), mesgo::kNotice);
    return saved.outcome == textfilesave::Outcome::Saved;
}

bool TLogForm::writeLines(const QString& fileName, const QStringList& lines)
{
    return bool(safesave::save(fileName, linesText(lines)));
}
