#pragma once
// The program's own settings (not an association's): one instance, created by
// the main window, read from and written to "setypx.sda", handed to the
// banking, journal and penalty libraries. The proxy part travels to the error
// report and the update check as a TNetSetup.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Colour-gradient switches of the drawing routines.
struct TPrechody {
    bool dialogNadpis = true;
    bool dialogPruh = true;
    bool mainFormNadpis = true;
    bool mainFormPruh = true;
    bool prechodMenu = true;
};

struct TProgSetup {
    bool infoBox = true;
    bool datum = true;
    bool meninyDnes = true;
    bool meninyZajtra = true;
    bool autoCloseSave = true;  // "Pri zatvorení automaticky uložiť"
    bool saveAsk = true;        // "Opýtať sa pred uložením"
    bool progEnd = true;        // "Potvrdiť ukončenie programu"
    int32_t textZoznamu = 1;    // owner-list format, 0-5
    bool reserved1 = true;      // kept and written back, no other use
    std::array<uint8_t, 4> reserved2{0x00, 0x00, 0x00, 0x40};
    QString openDir;
    QString saveDir;
    QStringList recentFiles;    // full paths, oldest first
    TPrechody prechody;
    bool useProxy = false;
    QString proxyAdresa;
    int32_t proxyPort = 0;
    QString proxyMeno;
    QString proxyHeslo;         // secret: never traced, shown or logged
    QString chranMeno;          // login of the banking window's protected functions
    QString chranHeslo;         // secret
    QString dbMeno;             // bank-service login of the open association
    QString dbHeslo;            // secret; never written to the settings file
};

// Proxy settings for the error report and the update check.
struct TNetSetup {
    bool useProxy = false;
    QString proxyAdresa;
    int32_t proxyPort = 0;
    QString proxyMeno;
    QString proxyHeslo;
};

// A fresh TNetSetup with the five proxy fields of the settings.
TNetSetup netSetupOf(const TProgSetup& setup);

// The items of the owner-list format combo box, index = textZoznamu.
QStringList ownerListFormats();
