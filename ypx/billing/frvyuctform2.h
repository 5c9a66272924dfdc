#pragma once
// The result window's view "Platby": each month's payments and prescription.
#include <QWidget>

class QTableWidget;

class TFrVyuctForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrVyuctForm2(const QString& mena, QWidget* parent = nullptr);
    QTableWidget* tabPrehlad() const { return tabPrehlad_; }
    void setMena(const QString& mena);

private:
    QTableWidget* tabPrehlad_ = nullptr;
};
