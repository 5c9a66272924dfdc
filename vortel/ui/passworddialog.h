#pragma once
// The password of the banking window's protected functions ("Zadajte
// heslo"): the login name and password set in the program's settings, asked
// before a protected action. One attempt per showing; the settings keep the
// password only as a salted hash.
#include <QDialog>

class QLineEdit;
struct TProgSetup;

namespace vortel {

class TFPasswd : public QDialog {
    Q_OBJECT
public:
    TFPasswd(const QString& storedName, const QString& storedHash, QWidget* owner = nullptr);

    // Whether the last "OK" (or Enter) matched; false after "Zatvoriť".
    bool passwordAccepted() const { return accepted_; }

    void BtOKClick();
    void BtStornoClick();

private:
    QString storedName_;
    QString storedHash_;
    QLineEdit* eName_;
    QLineEdit* ePasswd_;
    bool accepted_ = false;
};

// Asks for the protected functions' password before a protected action:
// true only when it was typed right. With no password set the user is told
// to set one first and the action does not run.
bool askProtectedPassword(QWidget* owner, const TProgSetup& setup);

} // namespace vortel
