#pragma once
// Small pieces the main window's panels share: a clickable link label,
// background colours and the program's fonts.
#include <QColor>
#include <QFont>
#include <QLabel>

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& text, QWidget* parent = nullptr);
    // Whether the mouse over it turns it dark red.
    bool followsMouse() const;
    // Its colours away from and under the mouse (the link grey and dark red
    // unless set).
    void setColours(const QColor& normal, const QColor& hover);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor normal_;
    QColor hover_;
};

class TOwnerDraw;

// A one-button group drawn by the owner-draw helpers ("Zobraziť viac...").
class TGroupButton : public QLabel {
    Q_OBJECT
public:
    TGroupButton(const QString& caption, TOwnerDraw* ownerDraw, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TOwnerDraw* ownerDraw_;
    bool hot_ = false;
};

void setBackgroundColour(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
// "Arial CE" at a pixel size.
QFont programFont(int pixelSize, bool bold = false);
