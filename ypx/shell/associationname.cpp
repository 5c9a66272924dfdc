// The window's pop-up command "Zmena názvu spoločenstva": the association's
// name changes in memory and reaches the file with the next save.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"

#include "common/model/model.h"
#include "mesgo/mesgo.h"

#include <QLabel>

namespace mainform {

void connectAssociationNameCommand(TMainForm& window)
{
    onDataCommand(window, QStringLiteral("Zmenanzvu1"), [&window]() {
        QLabel* name = window.findChild<QLabel*>(QStringLiteral("LMenoYpx"));
        const QString answer = TextInDialog(QStringLiteral("Zmena názvu spoločenstva"),
                                            QStringLiteral("Názov spoločenstva"), name->text());
        if (answer.isEmpty())
            return;
        // The file keeps at most 255 characters of it.
        name->setText(answer.left(255));
        window.model().ypx.nazov = name->text();
        window.SetMainCaption(window.model().fileName);
    });
}

} // namespace mainform
