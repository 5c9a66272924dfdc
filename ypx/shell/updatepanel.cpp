/*
 * Builds an update panel once, in the constructor: the state text on top, a row of two links, the
 * progress line, then a second row of two links. Only the state text is visible at first; whoever
 * holds the panel shows the rest through the header's accessors. Qt's parent ownership frees the
 * widgets along with the panel.
 */
#include "ypx/shell/updatepanel.h"

#include "ypx/shell/shellwidgets.h"

#include "common/platform/wincolor.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TUpdatePanel::TUpdatePanel(const TUpdatePanelNames& names, const QString& initialState, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(names.panel));
    // A plain child widget does not paint its palette background unless this is set.
    setAutoFillBackground(true);
    setBackgroundColour(this, Qt::white);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(3);

    state_ = new QLabel(initialState, this);
    // This name is the same in both panels, so look the label up inside its panel; the other names
    // come from the caller.
    state_->setObjectName(QStringLiteral("LState"));
    state_->setTextFormat(Qt::PlainText);
    state_->setWordWrap(true);
    state_->setFont(programFont(14, true));
    setTextColour(state_, wincolor::toQColor(130));
    v->addWidget(state_);

    // An explicit hide() keeps a link hidden when the panel itself is shown, and a hidden widget
    // takes no room in its row.
    auto link = [this](const char* name, const QString& text) {
        auto* l = new TLinkLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->hide();
        return l;
    };
    info_ = link(names.info, QStringLiteral("Viac informácií"));
    download_ = link(names.download, QStringLiteral("Prevziať aktualizáciu"));
    install_ = link(names.install, QStringLiteral("Inštalovať aktualizáciu."));
    again_ = link(names.again, QStringLiteral("Znovu prevziať aktualizáciu"));
    again_->setColours(wincolor::toQColor(130), QColor(Qt::red));

    auto* offered = new QHBoxLayout;
    offered->setSpacing(10);
    offered->addWidget(info_);
    offered->addWidget(download_);
    offered->addStretch();
    v->addLayout(offered);

    progress_ = new QLabel(this);
    progress_->setObjectName(QString::fromLatin1(names.progress));
    // Keeps a reason containing markup characters from being rendered as rich text.
    progress_->setTextFormat(Qt::PlainText);
    progress_->setFont(programFont(10));
    // It also carries why a check or a download failed, a sentence that the
    // narrow side bar must wrap.
    progress_->setWordWrap(true);
    progress_->hide();
    v->addWidget(progress_);

    auto* downloaded = new QHBoxLayout;
    downloaded->setSpacing(10);
    downloaded->addWidget(install_);
    downloaded->addWidget(again_);
    downloaded->addStretch();
    v->addLayout(downloaded);
}
