#pragma once
// A clipboard copy of one owner: the owner record with its payment account
// and heat items, kept for a later paste.
#include <memory>

class Najomnik;
class Platba;
class Kurenie;

struct CopyMem {
    CopyMem();
    ~CopyMem();
    CopyMem(CopyMem&&) noexcept;
    CopyMem& operator=(CopyMem&&) noexcept;

    std::unique_ptr<Najomnik> najomnik;
    std::unique_ptr<Platba> platba;
    std::unique_ptr<Kurenie> kurenie;
};
