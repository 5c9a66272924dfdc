/*
 * Builds a modal dialog from top to bottom in one vertical layout: a room choice, a group with the
 * grid of states and its two line buttons, and a footer. The whole setup happens in the
 * constructor, which ties OK and Storno to the accept and reject of the dialog. It ends by passing
 * the dialog's object name to a DbgLoger and reporting a splash step to the main form.
 */
#include "ypx/meters/formstav.h"

#include "common/ui/dbgloger.h"
#include "ypx/app/mainformlink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Without a parent the dialog is attached to the main window, so Qt deletes it together with that
// window.
TFormStav::TFormStav(TMainFormLink& main, QWidget* parent) : QDialog(parent ? parent : main.mainWindow())
{
    setObjectName(QStringLiteral("FormStav"));
    setWindowTitle(QStringLiteral("Zapísanie stavu"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    CBVyberMiestnost = new QComboBox(this);
    CBVyberMiestnost->setObjectName(QStringLiteral("CBVyberMiestnost"));
    v->addWidget(CBVyberMiestnost);

    auto* group = new QGroupBox(QStringLiteral("Zoznam odpísaných stavov"), this);
    auto* gv = new QVBoxLayout(group);
    // One heading row and the line numbers in the first column, as a fixed
    // row and column of the grid.
    TabStav = new QTableWidget(2, 4, group);
    TabStav->setObjectName(QStringLiteral("TabStav"));
    TabStav->horizontalHeader()->hide();
    TabStav->verticalHeader()->hide();
    const QStringList headings{QStringLiteral("P.č."), QStringLiteral("Dátum"), QStringLiteral("Stav"),
                               QStringLiteral("Poznámka")};
    const int widths[] = {25, 80, 80, 107};
    // The bound 4 matches the column count of the grid, the headings and the widths; a new column
    // needs all of them changed together.
    for (int c = 0; c < 4; ++c) {
        TabStav->setColumnWidth(c, widths[c]);
        TabStav->setItem(0, c, new QTableWidgetItem(headings[c]));
    }
    TabStav->setItem(1, 0, new QTableWidgetItem(QStringLiteral("1.")));
    TabStav->setEnabled(false);
    QPalette silver = TabStav->palette();
    // Set without a colour group, the grey applies to the disabled state too, which is the one the
    // grid is in.
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    TabStav->setPalette(silver);
    gv->addWidget(TabStav);
    auto* lines = new QHBoxLayout;
    ButtonAddLine = new QPushButton(QStringLiteral("Pridať riadok"), group);
    ButtonAddLine->setObjectName(QStringLiteral("ButtonAddLine"));
    ButtonDelLine = new QPushButton(QStringLiteral("Odstrániť riadok"), group);
    ButtonDelLine->setObjectName(QStringLiteral("ButtonDelLine"));
    // Enter in the grid never adds or deletes a line.
    for (QPushButton* b : {ButtonAddLine, ButtonDelLine}) {
        b->setAutoDefault(false);
        lines->addWidget(b);
    }
    lines->addStretch(1);
    gv->addLayout(lines);
    v->addWidget(group, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonStorno = new QPushButton(QStringLiteral("Storno"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    footer->addWidget(ButtonOK);
    footer->addWidget(ButtonStorno);
    v->addLayout(footer);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);

    // The object name must already be set here, as it is read at this point.
    new DbgLoger(this, objectName());
    main.splashStepProgress();
}
