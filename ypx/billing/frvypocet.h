#pragma once
// The wizard's computation page: progress of the run and its log.
#include <QWidget>

class QLabel;
class QProgressBar;
class QTextEdit;

class TFrVypocet : public QWidget {
    Q_OBJECT
public:
    explicit TFrVypocet(QWidget* parent = nullptr);

    // The page as a run starts: "Počkajte prosím.", the progress at 0.
    void reset();
    void setProgress(int value, int maximum);
    // After a run that logged messages: the log and what to do next.
    void showLog(const QStringList& lines);
    QTextEdit* log() const { return errMsgBox_; }

private:
    QLabel* label1_ = nullptr;
    QLabel* lPriebeh_ = nullptr;
    QProgressBar* vyuctPos_ = nullptr;
    QTextEdit* errMsgBox_ = nullptr;
};
