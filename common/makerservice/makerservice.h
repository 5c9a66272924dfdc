#pragma once
// The maker's web service (error reports, version check, download, release
// notes): its address, its e-mail address and the values it shares with the
// program. They are settings, never part of the program: a build without
// them simply has no service, and the error report can still be saved or
// e-mailed.
//
// The settings file "makerservice.ini" is looked for in the per-user data
// folder first, then in the program folder (where the maker ships it):
//
//   [MakerService]
//   address=https://www.example.sk      ; https only
//   reportEmail=chyby@example.sk
//   reportAnswer=...   ; the report service's answer to its check
//   versionToken=...   ; sent with the version service's check
//   versionAnswer=...  ; the version service's answer to its check
//   downloadToken=...  ; sent with the download request
//
// The tokens only tell the maker's service which program asks; they are
// not a secret and protect nothing.
#include <QString>
#include <QUrl>

struct TMakerService {
    QString address;
    QString reportEmail;
    QString reportAnswer;
    QString versionToken;
    QString versionAnswer;
    QString downloadToken;

    // An https address with a host: the service can be reached.
    bool hasService() const;
    // The host, as the messages name the service.
    QString domain() const;
    // The address followed by a path that starts with "/" and its query.
    QUrl url(const QString& pathAndQuery) const;
};

namespace makerservice {

QString settingsFileName();
// Reads the settings file (the per-user one wins); missing: no service.
TMakerService load();
TMakerService loadFrom(const QString& iniFile);

} // namespace makerservice
