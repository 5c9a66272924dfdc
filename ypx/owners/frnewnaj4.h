#pragma once
// Page "Ostatné údaje" of the owner wizard and of the owner editor: the
// flat's areas and the ownership share with the house's total share. The
// wizard also registers the flat's two water meters here; the editor hides
// them.
#include <QWidget>
#include "mesgo/numberfield.h"

class QComboBox;
namespace mesgo { class TDateField; }
class QGroupBox;
class QLabel;
class QLineEdit;

class TFrNewNaj4 : public QWidget {
    Q_OBJECT
public:
    enum class Use { Wizard, Editor };
    explicit TFrNewNaj4(Use use, QWidget* parent = nullptr);

    // Shows the share's unit (0 "%", 1 "podiel") and the house's total.
    void showShares(int podielMJ, double sumaVP);

    mesgo::TNumberField* EditCP;
    mesgo::TNumberField* EditUP;
    mesgo::TNumberField* EditVlPodiel;
    QComboBox* cbPodielMJ;
    QLabel* Label5;
    QGroupBox* GBMerace;
    mesgo::TDateField* DTMeracSV;
    QLineEdit* EditVStudena;
    mesgo::TNumberField* EPociatokSV;
    mesgo::TDateField* DTMeracTUV;
    QLineEdit* EditVTepla;
    mesgo::TNumberField* EPociatokTUV;
};
