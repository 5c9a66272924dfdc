#pragma once
// Page "Základné údaje" of the owner wizard and of the owner editor: the
// owner's names and dates, the flat's numbers, persons, variable symbol and
// the collection centre's number. The editor's page adds the month whose
// persons are shown.
#include <QWidget>
#include "mesgo/numberfield.h"

class QComboBox;
namespace mesgo { class TDateField; }
class QLabel;
class QLineEdit;
class TOptionalDate;

class TFrNewNaj1 : public QWidget {
    Q_OBJECT
public:
    enum class Use { Wizard, Editor };
    explicit TFrNewNaj1(Use use, QWidget* parent = nullptr);

    // The birth-number decoder, run when "Dekodér dátumu" is left: the date
    // of birth, or the message "Nie je možné dekódovať dátum.".
    void decodeBirthNumber();

    QLineEdit* EditTitul;
    QLineEdit* EditMeno;
    QLineEdit* EditPriezvisko;
    QLineEdit* RodneCislo;
    TOptionalDate* DatumNar;
    mesgo::TDateField* DTPrihlasitOd;
    QComboBox* CByt;
    QComboBox* CVytah;
    QLineEdit* EditBytu;
    mesgo::TNumberField* EditPoschodie;
    QLineEdit* EditVchod;
    QLineEdit* VS;
    mesgo::TNumberField* EditPocetOsob;
    // The editor's month of the person count; null in the wizard.
    QComboBox* MonthSelect = nullptr;
    QLineEdit* EInkaso;
};
