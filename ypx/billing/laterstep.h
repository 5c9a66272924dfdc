#pragma once
// A page of the wizard whose entries this version does not take yet (house
// totals, the previous year's results, the late-payment fees, the
// prescription test): it says so, and the run goes on without them.
#include <QWidget>

class TFrLaterStep : public QWidget {
    Q_OBJECT
public:
    TFrLaterStep(const QString& objectName, const QString& text, QWidget* parent = nullptr);
};

// The wizard's end page ("Otvára sa vypracované vyúčtovanie.").
class TFrSprievodcaEnd : public QWidget {
    Q_OBJECT
public:
    explicit TFrSprievodcaEnd(QWidget* parent = nullptr);
};
