#pragma once
// A filled rectangle with a pen and a brush colour: the small marks of the
// busy indicator and the decorative bars of the windows.
#include <QColor>
#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    QColor brushColor() const { return brush_; }
    QColor penColor() const { return pen_; }
    void setBrushColor(const QColor& color);
    void setPenColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
};
