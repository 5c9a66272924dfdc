/*
 * Gives a dialog the shared borderless look and hands back its title pieces, so that a caller can
 * add labels to the row before laying out the panel.
 */
#include "ypx/shell/borderlesstitle.h"

#include "ypx/shell/shellwidgets.h"

#include "common/ui/titledrag.h"

#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>

BorderlessTitle makeBorderlessTitle(QDialog& dialog, const QString& heading)
{
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    setBackgroundColour(&dialog, QColor(253, 251, 247));

    BorderlessTitle title{};
    title.panel = new QWidget(&dialog);
    title.panel->setObjectName(QStringLiteral("PanelNadpis"));
    setBackgroundColour(title.panel, QColor(209, 209, 209));
    title.row = new QHBoxLayout(title.panel);
    title.heading = new QLabel(heading, title.panel);
    title.heading->setFont(programFont(14, true));
    title.row->addWidget(title.heading);
    title.drag = new TTitleDrag(&dialog, title.panel);
    // The heading covers part of the panel, so it is watched too and a drag can start on it.
    title.drag->watch(title.heading);
    return title;
}
