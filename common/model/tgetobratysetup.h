#pragma once
// The filter of a turnover download from the bank's service, built by the
// payment import and the cash journal and only read by the banking library.
#include <QString>
#include <array>
#include <cstdint>

struct TGetObratySetup {
    // Indexes into `texty`.
    enum Text { CounterPrefix, CounterNumber, CounterBank, Vs, Ss, Ks, TextCount };
    // Indexes into `volby`: which kinds of turnover to list (1 = yes).
    enum Switch { Fees, Cards, EbOrders, Others, Credits, Debits, Foreign, Domestic, Priority, SwitchCount };

    double datumOd = 0.0;  // first day of the period
    double datumDo = 0.0;  // last day of the period
    std::array<QString, TextCount> texty{};
    std::array<uint8_t, SwitchCount> volby{1, 1, 1, 1, 1, 1, 1, 1, 1};
    QString mena = QStringLiteral("EUR");
};
