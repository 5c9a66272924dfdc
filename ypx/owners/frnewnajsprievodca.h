#pragma once
// The page of the new-file wizard: a welcome text and five step panels at
// one place, of which at most one is shown, and the step line.
#include <QString>
#include <QWidget>

// What a postcode of the address step typed in part does: the end of the
// message that names it.
inline const QString kPartlyTypedPsc = QStringLiteral("Sprievodca nepokračuje, kým ich nedoplníte.");

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace mesgo {
class TNumberField;
}

class TFrNewNajSprievodca : public QWidget {
    Q_OBJECT
public:
    explicit TFrNewNajSprievodca(QWidget* parent = nullptr);

    // Hides the five step panels.
    void hideSteps();
    // The panel of step 1 to 4, 5 for the final one; other values none.
    void showStep(int step);

    QWidget* St1;
    QLineEdit* ypxName;
    QWidget* St2;
    QCheckBox* adrSel;
    QWidget* St3;
    QLineEdit* NEditUlica;
    QLineEdit* NMEditPSC;
    QLineEdit* NEditMesto;
    QGroupBox* adrSpol;
    QLineEdit* SEditUlica;
    QLineEdit* SMEditPSC;
    QLineEdit* SEditMesto;
    QWidget* St4;
    mesgo::TNumberField* Edit1;
    QWidget* StFinal;
    QLabel* stepText;
};
