#pragma once
// The about box "O programe": the program's version, the maker's e-mail
// addresses (which open a message in the mail program) and the notices of
// the libraries it is built on.
#include <QDialog>

class QLabel;
class TLinkLabel;
class TMainFormLink;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(TMainFormLink& main, QWidget* parent = nullptr);

    // The address a click on an e-mail link opens ("mailto:" and the link's
    // caption).
    static QString mailAddress(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Version = nullptr;
    TLinkLabel* StaticText1 = nullptr;
    TLinkLabel* StaticText2 = nullptr;
};
