// The main window's recent data files: the five slots of "Súbor", the five
// of the open button's menu and the start panel's rows.
#include "ypx/shell/mainform.h"

#include "ypx/app/boundlibs.h"
#include "ypx/shell/recentfiles.h"
#include "ypx/shell/startpanel.h"

#include "common/settings/progsetup.h"
#include "common/trace/dbglog.h"

#include <QAction>
#include <QFileInfo>

namespace {

// Both tables hold object names that findChild looks up at run time. The first has to match the
// slot lines of the "Súbor" table, the second those of ImportMenu; place k in either one stands
// for the k-th newest file, counted from 0.
const char* const kFileSlots[recentfiles::kSlots] = {"Zoznamjeprzdny1", "N21", "N31", "N41", "N51"};
const char* const kOpenSlots[recentfiles::kSlots] = {"MenuItem10", "MenuItem11", "MenuItem12", "MenuItem13",
                                                     "MenuItem14"};

} // namespace

// Puts one refreshed list into both menus and the start panel. With two files, slots 0 and 1 of
// each menu are enabled and slots 2 to 4 are hidden with no text; with none, slot 0 stays visible
// but disabled and carries the text for an empty list.
void TMainForm::AddFListM()
{
    dbgLog(QStringLiteral("m.c"), QStringLiteral("AddFListM"), "()");
    const QStringList newestFirst = recentfiles::refresh(setup_->recentFiles);
    for (int k = 0; k < recentfiles::kSlots; ++k) {
        for (const char* name : {kFileSlots[k], kOpenSlots[k]}) {
            QAction* slot = findChild<QAction*>(QString::fromLatin1(name));
            if (!slot)
                continue;
            const bool used = k < newestFirst.size();
            slot->setVisible(used || k == 0);
            slot->setEnabled(used);
            slot->setText(used ? recentfiles::shorten(newestFirst[k], 45)
                               : (k == 0 ? emptyRecentListText() : QString()));
        }
    }
    // Stays an empty function when the library's function is not bound, and changeText is then
    // handed it empty.
    std::function<double(const QString&)> changeDate;
    if (libs_.getFileChangeDate.bound)
        changeDate = [fn = libs_.getFileChangeDate.fn](const QString& file) { return fn(file); };
    QList<TStartPanel::Row> rows;
    for (const QString& path : newestFirst)
        rows.append({path, recentfiles::changeText(path, changeDate,
                                                   [](const QString& file) { return QFileInfo(file).isFile(); })});
    startPanel_->showRows(rows);
}

void TMainForm::openRecentFile(int slot)
{
    // The setup keeps the newest file last, while slots count from 1 at the newest: of three
    // files, slot 1 is recentFiles[2].
    QStringList newestFirst;
    for (int i = setup_->recentFiles.size() - 1; i >= 0; --i)
        newestFirst << setup_->recentFiles[i];
    if (slot < 1 || slot > newestFirst.size() || startPanel_->busy())
        return;
    const QString path = newestFirst[slot - 1];
    fileToOpen_ = path;
    if (!QFileInfo(path).isFile()) {
        AddFListM();
        return;
    }
    // The open data are saved first, as before any other opening.
    if (!saveBeforeLeaving(QStringLiteral("Uložiť pôvodné údaje pred otvorením súboru?"),
                           QStringLiteral("Otvoriť iný súbor aj napriek tomu?")))
        return;
    openDataFile(path);
}

void TMainForm::setStartPanelBusy(bool busy)
{
    // Only turning busy on depends on the panel being visible. Turning it off goes through in
    // either case, as openRecentFile refuses every slot while the panel is busy.
    if (busy && !startPanel_->isVisibleTo(this))
        return;
    startPanel_->setBusy(busy);
}
