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

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

void setBackgroundColour(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
// "Arial CE" at a pixel size.
QFont programFont(int pixelSize, bool bold = false);
