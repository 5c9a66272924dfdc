#pragma once
// Moves a borderless window while its title panel is dragged with the left
// button, less than 32 pixels below the window's top; any other move over
// the panel only remembers where the mouse is.
#include <QObject>
#include <QPoint>

class QWidget;

class TTitleDrag : public QObject {
    Q_OBJECT
public:
    // `window` is moved; the drag is watched on `handle` and on every
    // widget later added with watch().
    TTitleDrag(QWidget* window, QWidget* handle);
    void watch(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPoint last_;
    bool known_ = false;
};
