#pragma once
// Windows of subsystems that are not built yet. Each is created at start in
// its place of the creation order, as an empty window of its class and
// caption that reports its start-up step like the real one will; the
// commands that would show it stay disabled. A subsystem that brings the real
// window removes its line here.
#include <QDialog>

class TPendingWindow : public QDialog {
    Q_OBJECT
public:
    TPendingWindow(const QString& objectName, const QString& caption, int steps, bool infoText);
};




class TFrSpotrebaCelkom : public TPendingWindow {
    Q_OBJECT
public:
    TFrSpotrebaCelkom() : TPendingWindow(QStringLiteral("FrSpotrebaCelkom"), QStringLiteral(""), 0, false) {}
};




