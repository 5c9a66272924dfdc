#pragma once
// The error-report dialog: the error, the trace of the last steps and the
// user's address and description; the report is sent to the maker's service,
// composed as an e-mail, or saved as a text file. It ends with the user's
// decision: ignore the error (5) or save the data and close the program (3).
#include "grumo/errorreport.h"

#include "common/makerservice/makerservice.h"
#include "common/settings/progsetup.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

class TexceptionForm : public QDialog {
    Q_OBJECT
public:
    enum Decision { SaveAndClose = 3, Ignore = 5 };
    // SendByMail's answer when the attachment could not be written.
    static constexpr int AttachmentNotSaved = 4;

    TexceptionForm(const TNetSetup& net, const TMakerService& service, QWidget* parent = nullptr);

    // Fills the error page and, when the report file is named, the log page.
    // The page names the kind of error in the user's words; the report
    // passed on names its class, for the maker.
    void fill(const errorreport::ErrorDescription& error, const QString& senderName, const QString& versionLine,
              const QString& reportFile);

    QString BuildReport() const;
    int SendByMail();

    void Button1Click();
    void Button2Click();
    void cbEmailClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void sendOverInternet();
    QStringList logLines() const;
    QStringList secrets() const;
    void setSending(bool sending);
    void passedOn();

    TNetSetup net_;
    TMakerService service_;
    QString reportFile_;  // set only when the file was found and loaded
    // Why the last attachment could not be written: its file and the reason.
    QString attachmentFailure_;
    // The error page as the report passes it on: with the error's class.
    QStringList errorLines_;
    bool sending_ = false;

    QTabWidget* errInfo_ = nullptr;
    QLineEdit* email_ = nullptr;
    QTextEdit* errPopis_ = nullptr;
    QTextEdit* errMesg_ = nullptr;
    QTextEdit* errMesgLog_ = nullptr;
    QLabel* label15_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label12_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    QCheckBox* cbEmail_ = nullptr;
};
