// Takes the pictures of the prescription windows the docs show, offscreen,
// over the prescription test association.
// Usage: prescriptions_screenshot DIR
//   writes DIR/prescription-editor.png, prescription-editor-guide.png,
//   constants-table.png, advance-calculator.png and constants-picker.png.
#include "common/model/model.h"
#include "common/time/clock.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "ypx/prescriptions/windows/menuconst.h"
#include "ypx/prescriptions/windows/newpredpismenu.h"
#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/prescriptions/windows/prkonstanty.h"
#include "ypx/prescriptions/windows/zalohapr.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

bool save(QWidget& window, const QString& path)
{
    window.show();
    QApplication::processEvents();
    return window.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ypxclock::setFixed(QDateTime(QDate(2016, 7, 7), QTime(10, 0)));
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    auto model = fixtures::prescriptionAssociation();
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    fixtures::FakeMainForm main(*model);
    main.selectOwner(0);
    TPrKonstanty konstanty(main);
    TnewPredpisMenu newMenu(main);
    main.windows.insert(QStringLiteral("PrKonstanty"), &konstanty);
    main.windows.insert(QStringLiteral("newPredpisMenu"), &newMenu);
    bool ok = true;

    TPredpisCreate editor(main);
    editor.resize(900, 600);
    ok = save(editor, dir.filePath(QStringLiteral("prescription-editor.png"))) && ok;

    // The calculator for the water of Novák's May prescription.
    auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("TabPredpis"));
    grid->setCurrentCell(1, 1);
    editor.execDialog = [&](QDialog& dialog) {
        auto& calc = static_cast<TZalohaPr&>(dialog);
        calc.show();
        calc.edit("EKoef")->setText(QStringLiteral("1,05"));
        calc.adjustSize();
        ok = save(calc, dir.filePath(QStringLiteral("advance-calculator.png"))) && ok;
        return 0;
    };
    editor.Aktulnypredpis1Click();

    // The picker with the constants, the key "UP" chosen.
    editor.Prepojenieskontantami1Click();
    TMenuConst* picker = editor.picker();
    picker->findChild<QComboBox*>(QStringLiteral("CBtyp"))->setCurrentIndex(2);
    auto* tree = picker->findChild<QTreeWidget*>(QStringLiteral("Ponuka"));
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    picker->resize(420, 480);
    ok = save(*picker, dir.filePath(QStringLiteral("constants-picker.png"))) && ok;
    picker->hide();

    konstanty.resize(640, 420);
    ok = save(konstanty, dir.filePath(QStringLiteral("constants-table.png"))) && ok;
    konstanty.hide();

    // The same editor for an owner without a prescription: the guide.
    main.selectOwner(2);
    editor.FormShow();
    ok = save(editor, dir.filePath(QStringLiteral("prescription-editor-guide.png"))) && ok;
    return ok ? 0 : 1;
}
