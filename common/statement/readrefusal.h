#pragma once
// What the import windows tell when the statement reader refused a file:
// the payment import and the cash journal's statement panel say the same,
// and a damaged file names the record and what is wrong with it, so that
// the administrator can find it in the file.
#include <QString>
#include <optional>

namespace statement {

struct Refusal {
    QString caption;
    QString text;
};

// Nothing when the file was read (or none was chosen). `damage` is the
// reader's account of a bad format ("Záznam č. 2: Neplatný dátum: ...").
std::optional<Refusal> refusalOf(int result, const QString& damage = {});

} // namespace statement
