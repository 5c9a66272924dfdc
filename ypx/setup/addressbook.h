#pragma once
// The association's address book as the settings dialog edits it: the lines
// it shows, the default kinds of an entry, and storing an edited book with
// the notices about missing defaults and the owners whose print address is
// gone.
#include "common/model/modellists.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TAdresa;
class TYpx;

namespace addressbook {

// -1 no default, 0 prescriptions, 1 billings, 2 both.
int32_t kindOf(bool forPrescriptions, bool forBillings);
bool isPrescriptionDefault(int32_t kind);
bool isBillingDefault(int32_t kind);

// Other data as the list shows it: at most 50 characters, cut after the
// last blank, followed by "...".
QString shortened(const QString& other);
// "street, city[, shortened other data]": a line of the address-book list.
QString listLine(const TAdresa& entry);
// "street, city, other data": a line of the association's address choice.
QString choiceLine(const TAdresa& entry);
QString postalCode(int32_t psc);
// A postal code typed; 0 when it is no whole number.
int32_t readPostalCode(const QString& text);

// One more than the highest id of the book; 0 for an empty book.
int32_t nextId(const std::vector<TAdresa>& book);

// Which defaults some entry already holds (its check box is then offered
// only for that entry).
struct Defaults {
    bool prescriptions = false;
    bool billings = false;
};
Defaults defaultsOf(const std::vector<TAdresa>& book);

// Replaces the association's book with the edited one, takes the chosen
// entry (by id; -1 none, or an id the book no longer holds) as the
// association's own address, and clears the print address of every owner
// whose entry is gone. Returns the notice about missing defaults, empty
// when both exist.
QString store(TYpx& ypx, NajomnikList& owners, const std::vector<TAdresa>& book, int32_t chosenId);

} // namespace addressbook
