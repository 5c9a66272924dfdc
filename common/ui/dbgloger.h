#pragma once
// The click logger of a window: a trace line for every click on a button,
// tool button, menu item or label that had a click handler when the logger
// was attached, written before the click's own handler runs. Create it right
// after the window's controls exist: new DbgLoger(this, "MainForm").
// Clicks by mouse, by a menu item's shortcut, by a button's underlined letter
// and by the keys that press a focused button or menu item are traced.
// Controls inside frames (classes named TFr...) are left to the frames.
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class QKeyEvent;
class QMouseEvent;

class DbgLoger : public QObject {
    Q_OBJECT
public:
    DbgLoger(QObject* window, const QString& windowName);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // How many controls and menu items it traces (for tests).
    int hookedCount() const { return int(hookedWidgets_.size() + hookedActions_.size()); }

private:
    void collect(QObject* parent);
    void mouseReleased(QObject* watched, QMouseEvent* mouse);
    void keyUsed(QObject* watched, QKeyEvent* key);
    void traceClick(QObject* sender, const QString& caption);

    QString windowName_;
    QSet<QObject*> hookedWidgets_;
    QSet<QAction*> hookedActions_;
};
