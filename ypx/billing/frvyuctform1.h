#pragma once
// The result window's view "Prehľad": the payments and prescriptions, the
// advances and costs, the previous year's result with its settlement, the
// late-payment fees and the year's result.
#include <QWidget>

class QLabel;

class TFrVyuctForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrVyuctForm1(QWidget* parent = nullptr);
};
