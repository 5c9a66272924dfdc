#pragma once
// Draws the main window's menus in the program's own look through the
// owner-draw helpers, and widens the items that carry the icon strip.
#include <QProxyStyle>
#include <functional>

class TOwnerDraw;

class TMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    // `gradient` tells whether the icon strip is drawn as a gradient.
    TMenuStyle(TOwnerDraw* ownerDraw, std::function<bool()> gradient);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

    // The captions whose items are 40 pixels wider than measured.
    static bool isWidened(const QString& caption);

private:
    TOwnerDraw* ownerDraw_;
    std::function<bool()> gradient_;
};
