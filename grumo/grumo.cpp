/*
 * Library entry point: describes the caught exception, fills the modal dialog with it and passes
 * the user's decision back as a number.
 */
#include "grumo/grumo.h"

#include "grumo/errorreport.h"
#include "grumo/exceptform.h"

#include "common/makerservice/makerservice.h"

#include <QObject>

GRUMO_EXPORT int ExceptionMsg(QObject* sender, const QString& reportFile, const QString& versionLine,
                              const std::exception_ptr& error, TNetSetup& net)
{
    const errorreport::ErrorDescription d = errorreport::describe(error);
    QString senderName;
    if (sender)
        senderName = sender->objectName().isEmpty() ? QString::fromLatin1(sender->metaObject()->className())
                                                    : sender->objectName();
    TexceptionForm form(net, makerservice::load());
    form.fill(d, senderName, versionLine, reportFile);
    const int result = form.exec();
    // Any result other than 3 or 5, such as the 0 QDialog gives on Escape, becomes 2.
    return result == TexceptionForm::SaveAndClose || result == TexceptionForm::Ignore ? result : 2;
}
