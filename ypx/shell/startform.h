#pragma once
// The start splash: shown first, it reports the start-up's progress (26
// steps in all, one per window created and two of the main window) and closes
// at the first tick of its timer on which the main window is visible.
#include <QDialog>

class QLabel;
class QTimer;
class QWidget;
class TShape;

class TStartForm : public QDialog {
    Q_OBJECT
public:
    static constexpr double kStepTotal = 26.0;

    explicit TStartForm(QWidget* parent = nullptr);

    void SetInfoText(const QString& text);
    void StepProgress();
    // The window whose visibility ends the splash.
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    void setTimerInterval(int ms);

    int stepCount() const { return steps_; }
    int barWidth() const;
    QString infoText() const;
    QString infoLine(int line) const;
    void setInfoLine(int line, const QString& text);
    QTimer* timer() const { return timerStartForm_; }

public Q_SLOTS:
    void TimerStartFormTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int steps_ = 0;
    bool shownOnce_ = false;
    TShape* progr_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* li_[4] = {};
    QTimer* timerStartForm_ = nullptr;
    QWidget* mainWindow_ = nullptr;
};

// The program's splash while it starts; null before and after.
TStartForm* startSplash();
void setStartSplash(TStartForm* splash);
// What each window's creation reports; nothing without a splash.
void splashStepProgress();
void splashSetInfoText(const QString& text);
