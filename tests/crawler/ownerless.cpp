#include "ownerless.h"

#include "crawl.h"
#include "lightforward.h"
#include "opening.h"

#include "exampleprogram.h"
#include "roaddriver.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "ravel/savedatafile.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>

namespace crawler {

void openOwnerless(road::Program& program, const QString& folder)
{
    // The example opened as it is, and written by the program's own
    // writer over its copy with no owner: what the program holds is not
    // touched. The journal beside it stays the example's.
    road::reopenExample(program, folder);
    YpxModel& model = program.model();
    TDataFile bundle = model.bundle();
    NajomnikList none;
    bundle.najomnici = &none;
    QString why;
    road::require(!ravel::saveDataFile(road::exampleFile(folder), bundle, model.ypx, {}, &why).isEmpty(),
                  QStringLiteral("the example without owners could not be written: %1").arg(why));
    // "Uložiť pôvodné údaje pred otvorením súboru?": no, the file written
    // is the one opened.
    mesgo::ScriptedDialogs dialogs;
    dialogs.answerBy([](const mesgo::ShownDialog&) { return mesgo::kNo; });
    filedialogs::Scripted files;
    files.choose(road::exampleFile(folder));
    road::command(program.main(), QStringLiteral("Otvori1"));
    road::requireText(program.model().fileName, road::exampleFile(folder), QStringLiteral("the file opened"));
    road::require(program.model().NajomniciList.isEmpty(), QStringLiteral("the file opened holds no owner"));
}

void keepFieldsOfSteps(FoundWindow& found)
{
    QStringList shown;
    found.open([&](QWidget& window) {
        QPointer<QWidget> w = &window;
        auto note = [&]() {
            for (const Field& f : fieldsOf(window))
                if (f.widget && f.widget->isVisible() && !shown.contains(f.name))
                    shown << f.name;
        };
        note();
        for (int step = 0; step < 12 && w && w->isVisible(); ++step) {
            QPointer<QAbstractButton> next = litForwardButton(window);
            if (!next)
                break;
            runClosingWhatOpens([&]() { clickButton(*next); });
            if (w && w->isVisible())
                note();
        }
    });
    if (shown.isEmpty())
        return;
    std::vector<Field> kept;
    for (Field& f : found.fields)
        if (shown.contains(f.name))
            kept.push_back(std::move(f));
    found.fields = std::move(kept);
    found.onlyFields = shown;
}

} // namespace crawler
