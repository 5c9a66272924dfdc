#pragma once
// A group of buttons drawn in the program's own look (TOwnerDraw), one under
// the other or, with a button width, side by side: one item is selected, the
// item under the mouse is "hot", a click selects an item and reports its
// index.
#include <QStringList>
#include <QWidget>

class TOwnerDraw;

class TButtonGroup : public QWidget {
    Q_OBJECT
public:
    explicit TButtonGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& captions);
    QStringList items() const { return items_; }
    void setButtonHeight(int height);
    // Side by side, each button this wide (at least its caption's width).
    void setHorizontal(int buttonWidth);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    // The rectangle of item i.
    QRect itemRect(int index) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void buttonClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int indexAt(const QPoint& pos) const;

    TOwnerDraw* draw_;
    QStringList items_;
    int buttonHeight_ = 24;
    int buttonWidth_ = 0;  // 0: one under the other
    int itemIndex_ = -1;
    int hot_ = -1;
};
