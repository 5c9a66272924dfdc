#pragma once
// The release notes of a newer build: the maker's page, fetched over
// verified HTTPS and shown as text without scripts; a link opens in the
// desktop's browser.
#include "common/makerservice/makerservice.h"
#include "common/settings/progsetup.h"

#include <QDialog>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;
class TOwnerDraw;

class TAktualInfo : public QDialog {
    Q_OBJECT
public:
    TAktualInfo(int build, int myBuild, const TNetSetup& net, const TMakerService& service,
                QWidget* parent = nullptr);
    ~TAktualInfo() override;

    // The page's address for these builds (empty without a service).
    static QUrl notesUrl(const TMakerService& service, int build, int myBuild);

    QTextBrowser* browser() const { return browser_; }
    // False until the page (or the failure to get it) has arrived.
    bool loaded() const { return loaded_; }

Q_SIGNALS:
    void pageLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormShow();
    void showPage(QNetworkReply* reply);

    int build_;
    int myBuild_;
    TNetSetup net_;
    TMakerService service_;
    std::unique_ptr<TOwnerDraw> ownerDraw_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QTextBrowser* browser_ = nullptr;
    QLabel* working_ = nullptr;
    bool shown_ = false;
    bool loaded_ = false;
};
