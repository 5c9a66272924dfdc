// The heating-cost import dialog on a large file: the import runs while the
// window keeps answering, shows its progress, and "Zrušiť" or closing the
// dialog stops it with nothing placed. The file is a named pipe that the
// test fills only after it has stopped the import, so the import is sure to
// be running when it is stopped. On a Slovak and a C desktop.
#include "common/model/model.h"
#include "common/ui/filedialogs.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/impcsv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class HeatCostDialog : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        for (uint32_t id = 1; id <= 3; ++id)
            fixtures::addOwner(model.NajomniciList, id, 1);
        dialog = std::make_unique<TImpCSV>(model.NajomniciList);
        dialog->setColumn(&column);
        dialog->show();
        // The columns come from a small file of the same shape.
        const QString small = dir.filePath(QStringLiteral("naklady.csv"));
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ID;Suma\n000001-001;5\n");
        f.close();
        filedialogs::Scripted files;
        files.choose(small);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        ASSERT_EQ(child<QComboBox>("CBSuma")->currentText(), QStringLiteral("Suma"));
    }
    void TearDown() override
    {
        dialog.reset();
        DesktopLocaleTest::TearDown();
    }
    template <typename T>
    T* child(const char* name)
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // A pipe named as the file to import, typed into the file name.
    QString pipe()
    {
        const QString name = dir.filePath(QStringLiteral("rura.csv"));
        EXPECT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        QLineEdit* fText = child<QLineEdit>("fText");
        fText->setFocus();
        fText->selectAll();
        fixtures::typeText(fText, name);
        return name;
    }
    // Lines enough for the import to tell its progress a few times.
    static void fill(const QString& name)
    {
        QFile w(name);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        QByteArray lines;
        for (int n = 0; n < 100000; ++n)
            lines += "000002-001;7\n";
        w.write(lines);
    }

    YpxModel model;
    spotreba::Column column{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    std::unique_ptr<TImpCSV> dialog;
    QTemporaryDir dir;
};

} // namespace

TEST_P(HeatCostDialog, LongImportShowsItsProgressAndZrusitStopsIt)
{
    dialog->importRun().setProgressDelay(0);
    const QString name = pipe();
    bool answered = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        // The window answers while the import runs, with its controls off.
        answered = true;
        EXPECT_FALSE(child<QPushButton>("BtOk")->isEnabled());
        EXPECT_FALSE(child<QComboBox>("CBId")->isEnabled());
        EXPECT_FALSE(child<QComboBox>("CBSuma")->isEnabled());
        EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("Preberám hodnoty, počkajte prosím ..."));
        auto* progress = dialog->findChild<QProgressDialog*>(QStringLiteral("ImportProgress"));
        ASSERT_TRUE(progress);
        EXPECT_TRUE(progress->isVisible());
        auto* stop = progress->findChild<QPushButton*>();
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->text(), QStringLiteral("Zrušiť"));
        QTest::mouseClick(stop, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(fill(name));
    });
    QTest::mouseClick(child<QPushButton>("BtOk"), Qt::LeftButton);
    EXPECT_TRUE(answered);
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("Import bol prerušený, do tabuľky sa nevložilo nič."));
    EXPECT_EQ(column, (spotreba::Column{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(child<QPushButton>("BtOk")->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_P(HeatCostDialog, ClosingDuringTheImportStopsItAndThenCloses)
{
    const QString name = pipe();
    QTimer::singleShot(0, dialog.get(), [&] {
        // Before the progress shows, Esc reaches the dialog itself.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_NO_FATAL_FAILURE(fill(name));
    });
    QTest::mouseClick(child<QPushButton>("BtOk"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(column, (spotreba::Column{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_P(HeatCostDialog, ImportRunToItsEndPlacesTheAmounts)
{
    dialog->importRun().setProgressDelay(0);
    const QString name = pipe();
    QTimer::singleShot(0, dialog.get(), [&] { fill(name); });
    QTest::mouseClick(child<QPushButton>("BtOk"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("Import dokončený."));
    EXPECT_EQ(column, (spotreba::Column{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("3")}));
    EXPECT_FALSE(dialog->findChild<QProgressDialog*>(QStringLiteral("ImportProgress")));
}

// A file with many rows the import cannot place: the report names them in
// lines of their own, and the window grows to show every line, within the
// screen, without scrolling.
TEST_P(HeatCostDialog, AReportOfManyRefusedRowsIsShownWhole)
{
    const QString name = dir.filePath(QStringLiteral("chyby.csv"));
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray rows = "ID;Suma\n";
        for (int n = 0; n < 12; ++n)
            rows += "000099-0" + QByteArray::number(10 + n) + ";5\n";
        rows += "000001-001;abc\n000002-001;12x\n000003-001;7\n";
        f.write(rows);
    }
    QLineEdit* fText = child<QLineEdit>("fText");
    fText->setFocus();
    fText->selectAll();
    fixtures::typeText(fText, name);
    const int before = dialog->height();
    QTest::mouseClick(child<QPushButton>("BtOk"), Qt::LeftButton);
    auto* report = child<QLabel>("Label2");
    const QStringList lines = report->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 14) << report->text().toStdString();
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Riadok 15 (ID 000002-001)"))) << lines.last().toStdString();
    EXPECT_EQ(column, (spotreba::Column{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7")}));
    auto* area = child<QScrollArea>("Report");
    ASSERT_TRUE(area);
    EXPECT_GT(dialog->height(), before);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(report->heightForWidth(area->viewport()->width()), area->viewport()->height());
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
}

YPX_IN_BOTH_LOCALES(HeatCostDialog);
