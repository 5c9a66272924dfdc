#pragma once
// What the meter register's window tests share: the register over the small
// house with a stand-in main window, scripted messages, the information
// window closed and its lines kept whenever it opens, and a stand-in of the
// bulk readings window.
#include "meterhouse.h"

#include "ypx/app/logform.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "ypx/meters/bulkreadingslink.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/frfemeracbyt.h"
#include "ypx/meters/metergrid.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

// Closes the information window as soon as it is shown modally.
class LogCloser : public QObject {
public:
    LogCloser()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            if (auto* log = qobject_cast<TLogForm*>(QApplication::activeModalWidget())) {
                shown << log->lines();
                log->reject();
            }
        });
        timer_.start();
    }
    QStringList shown;

private:
    QTimer timer_;
};

class FakeBulkReadings : public TBulkReadingsLink {
public:
    QWidget* window() override { return &widget; }
    QListWidget* datumOdpisu() override { return &dates; }
    QListWidget* poznamkaL() override { return &notes; }
    QListWidget* omList() override { return &points; }
    int aktVoda() const override { return voda; }
    void DatumOdpisuClick() override { ++shows; }

    QWidget widget;
    QListWidget dates, notes, points;
    int voda = 0;
    int shows = 0;
};

class RegisterFixture : public ::testing::Test {
protected:
    // The model the register is shown over.
    virtual std::unique_ptr<YpxModel> makeModel() { return meterhouse::build(); }

    void SetUp() override
    {
        model = makeModel();
        main = std::make_unique<fixtures::FakeMainForm>(*model);
        main->selectOwner(0);
        window = std::make_unique<TFEMeracov>(*main);
        window->SetMode(TFEMeracov::kDennik);
        window->resize(900, 600);
        window->show();
    }

    void select(int owner) { window->ZozNaj->setCurrentRow(owner); }
    TMeterGrid* sv() const { return window->FrFEMerac11->tab; }
    TMeterGrid* tv() const { return window->FrFEMerac21->tab; }
    TMeterGrid* domSV() const { return window->FrFEMerac41->MeracDomSV; }
    TMeterGrid* domTV() const { return window->FrFEMerac41->MeracDomTV; }
    const VodaItems& water(int index) const { return *model->VodaList.Items(index); }
    QStringList row(TMeterGrid* grid, int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 4; ++c)
            cells << grid->text(r, c);
        return cells;
    }
    // A cell typed by the user.
    void type(TMeterGrid* grid, int r, int c, const QString& text) { grid->setText(r, c, text); }
    QString lastMessage() const { return dialogs.shown().empty() ? QString() : dialogs.shown().back().text; }

    mesgo::ScriptedDialogs dialogs;
    LogCloser log;
    std::unique_ptr<YpxModel> model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TFEMeracov> window;
};

// The small house of three flats.
class MeterRegister : public RegisterFixture {};
