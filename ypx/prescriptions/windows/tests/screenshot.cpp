// Takes the pictures of the prescription windows the docs show, offscreen,
// over the prescription test association.
// Usage: prescriptions_screenshot DIR   (writes DIR/prescription-editor.png, ...)
#include "common/model/model.h"
#include "common/time/clock.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "ypx/prescriptions/windows/predpiscreate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTableWidget>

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
    fixtures::FakeMainForm main(*model);
    main.selectOwner(0);
    bool ok = true;

    TPredpisCreate editor(main);
    editor.resize(900, 600);
    ok = save(editor, dir.filePath(QStringLiteral("prescription-editor.png"))) && ok;

    // The same editor for an owner without a prescription: the guide.
    main.selectOwner(2);
    editor.FormShow();
    ok = save(editor, dir.filePath(QStringLiteral("prescription-editor-guide.png"))) && ok;
    return ok ? 0 : 1;
}
