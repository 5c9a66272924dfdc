// The main window's menus draw from the program's list of menu pictures: an
// item that names a picture shows it in the icon strip.
#include "startedprogram.h"

#include "common/ui/menuimages.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

TEST(MainMenuImages, AnItemThatNamesAPictureShowsIt)
{
    StartedProgram p;
    auto* file = p.find<QMenu>(QStringLiteral("Sbor1"));
    auto* end = p.find<QAction>(QStringLiteral("Koniec1"));
    ASSERT_TRUE(file && end);
    auto reddish = [&] {
        file->popup(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(file));
        const QImage image = file->grab().toImage();
        file->hide();
        const QRect at = file->actionGeometry(end);
        int count = 0;
        for (int x = at.left() + 4; x < at.left() + 20; ++x)
            for (int y = at.top() + 2; y < std::min(at.top() + 18, at.bottom()); ++y) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 110 && c.blue() < 110;
            }
        return count;
    };
    EXPECT_EQ(reddish(), 0);
    end->setProperty(kImageIndexProperty, int(menuimages::kDelete));
    EXPECT_GT(reddish(), 8);
}
