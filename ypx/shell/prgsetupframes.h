#pragma once
// The four pages of the settings dialog. The controls keep their names so
// that the dialog and the tests find them.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace mesgo {
class TNumberField;
class TSecretField;
}

// "Všeobecné": closing and saving; the information-window group is hidden.
class TFrPrgSetup1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrPrgSetup1(QWidget* parent = nullptr);
    QCheckBox* cbAutoCloseSave;
    QCheckBox* cbSaveAsk;
    QCheckBox* cbProgEnd;
    QGroupBox* infoGroup;
    QCheckBox* InfoBox;
    QCheckBox* CBDatum;
    QCheckBox* CBDnes;
    QCheckBox* CBZajtra;
    // A click on InfoBox enables or disables the other three.
    void infoBoxRule();
};

// "Formát textu": the owner-list format.
class TFrPrgSetup2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrPrgSetup2(QWidget* parent = nullptr);
    QComboBox* CBSetup1;
};

// "Grafika": the colour-gradient switches.
class TFrPrgSetup3 : public QWidget {
    Q_OBJECT
public:
    explicit TFrPrgSetup3(QWidget* parent = nullptr);
    QCheckBox* DialogNadpis;
    QCheckBox* DialogPruh;
    QCheckBox* MainFormNadpis;
    QCheckBox* MainFormPruh;
    QCheckBox* PrechodMenu;
};

// "DATABANKING Slsp": proxy and the protected functions' login.
class TFrPrgSetup4 : public QWidget {
    Q_OBJECT
public:
    explicit TFrPrgSetup4(QWidget* parent = nullptr);
    QCheckBox* CBProxy;
    QLabel* LAdresa;
    QLineEdit* EAdresa;
    QLabel* LPort;
    mesgo::TNumberField* EPort;
    QLabel* LAutorizacia;
    QLabel* LAMeno;
    QLineEdit* EAMeno;
    QLabel* LAHeslo;
    mesgo::TSecretField* EAHeslo;
    QLineEdit* Edit1;
    QLineEdit* OldPaswd;
    QLineEdit* NewPaswd1;
    QLineEdit* NewPaswd2;
    // A click on CBProxy enables the four proxy edits and their five labels
    // when it is checked and disables them when not.
    void proxyRule();
};
