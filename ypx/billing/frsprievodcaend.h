#pragma once
// The wizard's end page ("Otvára sa vypracované vyúčtovanie.").
#include <QWidget>

class TFrSprievodcaEnd : public QWidget {
    Q_OBJECT
public:
    explicit TFrSprievodcaEnd(QWidget* parent = nullptr);
};
