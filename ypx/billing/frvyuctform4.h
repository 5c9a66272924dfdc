#pragma once
// The result window's view "Poznámka": the billing's note, editable.
#include <QWidget>

class QTextEdit;

class TFrVyuctForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TFrVyuctForm4(QWidget* parent = nullptr);
    QTextEdit* poznamka() const { return poznamka_; }

private:
    QTextEdit* poznamka_ = nullptr;
};
