#pragma once
// The page of the billing wizard's integrity test: its title, the log of
// what it found, and its progress.
#include <QWidget>

class QLabel;
class QProgressBar;
class QTextEdit;

class TFrTestPr : public QWidget {
    Q_OBJECT
public:
    explicit TFrTestPr(QWidget* parent = nullptr);
    QLabel* title() const { return label1_; }
    QTextEdit* log() const { return errMsgBox_; }
    QLabel* priebeh() const { return lPriebeh_; }
    QProgressBar* progress() const { return vyuctPos_; }

private:
    QLabel* label1_ = nullptr;
    QTextEdit* errMsgBox_ = nullptr;
    QLabel* lPriebeh_ = nullptr;
    QProgressBar* vyuctPos_ = nullptr;
};
