#pragma once
// The address-book entry the billing documents print: an owner's own print
// address, otherwise the association's default address for billings (kind
// 1), else the one for both kinds (2), else the one for prescriptions (0).
class TYpx;
struct TAdresa;

// `adresaId` is the owner's (or an address group's) print-address id; -1
// asks for the default. Null when there is no such entry.
const TAdresa* billingAddress(int adresaId, const TYpx& ypx);
