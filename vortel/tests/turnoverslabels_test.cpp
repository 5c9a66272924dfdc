// The turnovers page names the counter-account as the other banking pages
// name it.
#include "vortel/ui/turnoverspage.h"
#include "testsupport/qstringprint.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(TurnoversPage, TheCounterAccountIsCaptionedAsOnTheOtherPages)
{
    vortel::TFrObraty page;
    QStringList captions;
    for (const QLabel* label : page.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Ćislo účtu"))) << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("Číslo účtu")));
}
