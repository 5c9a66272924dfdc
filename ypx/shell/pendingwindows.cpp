/*
 * Names and titles a placeholder window, optionally sets the splash text, then advances the splash
 * once per step.
 */
#include "ypx/shell/pendingwindows.h"

#include "ypx/shell/startform.h"

TPendingWindow::TPendingWindow(const QString& objectName, const QString& caption, int steps, bool infoText)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    if (infoText)
        splashSetInfoText(QStringLiteral("Inicializácia programu"));
    for (int i = 0; i < steps; ++i)
        splashStepProgress();
}
