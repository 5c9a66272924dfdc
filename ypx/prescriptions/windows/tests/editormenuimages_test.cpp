// The grid menu of the prescription editor shows the pictures of the
// editor's own list beside the entries that have one; the others show the
// bare icon strip.
#include "editorfixture.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>

namespace {

// How many pixels of the icon place of `item` differ from the same place of
// `bare`, an entry without a picture.
int pictureDots(QMenu* menu, QAction* item, QAction* bare)
{
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage image = menu->grab().toImage();
    menu->hide();
    const QRect at = menu->actionGeometry(item);
    const QRect ref = menu->actionGeometry(bare);
    int count = 0;
    for (int dx = 4; dx < 20; ++dx)
        for (int dy = 2; dy < std::min(18, at.height() - 1); ++dy) {
            const QColor a = image.pixelColor(at.left() + dx, at.top() + dy);
            const QColor b = image.pixelColor(ref.left() + dx, ref.top() + dy);
            count += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
        }
    return count;
}

} // namespace

TEST_F(Editor, TheGridMenuShowsItsEntriesPictures)
{
    auto* menu = child<QMenu>("VyberPopUp");
    QAction* bare = child<QAction>("Pridariadok1");
    ASSERT_TRUE(menu && bare);
    EXPECT_GT(pictureDots(menu, child<QAction>("Prepojenieskontantami1"), bare), 8);
    EXPECT_GT(pictureDots(menu, child<QMenu>("Typ")->menuAction(), bare), 8);
    EXPECT_GT(pictureDots(menu, child<QMenu>("MJMernjendotka1")->menuAction(), bare), 8);
    EXPECT_EQ(pictureDots(menu, child<QAction>("Odstrniriadok1"), bare), 0);
}
