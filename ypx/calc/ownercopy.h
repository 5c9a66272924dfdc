#pragma once
// Copying an owner into the clipboard and pasting the copy back as a new
// owner with a new owner ID, taking only the groups of data chosen.
#include "common/model/modellists.h"

#include <array>

// The groups of a paste, in the order of the paste dialog's list.
enum CopyGroup {
    kCopyOsobne = 0,       // title, names, date of birth
    kCopyPrihlasenie,      // move-in date
    kCopyZakladneByt,      // flat number, ownership and lift flags, floor, entrance
    kCopyOsoby,            // persons month by month
    kCopyMiestnosti,       // rooms
    kCopySpoluvlastnik,    // co-owners
    kCopyOstatne,          // areas, contacts, bank data
    kCopyPlatby,           // payment rows
};
using CopyGroups = std::array<bool, 8>;

// Replaces the clipboard's copy by one of the owner at `index` with his
// payment rows and heating groups; -1 changes nothing.
void CopyToMem(int index, CopyMemList_t* clipboard, const NajomnikList* owners, const PlatbaList* payments,
               const KurenieList_t* heat);

// Appends a new owner with a payment account and heat item made from the
// clipboard's copy: the chosen groups come from the copy, the others are as
// in a new owner; he never has a move-out date, an ownership share,
// variable symbol, direct-debit text, prescribed amounts or 13th payments.
// `kod` is the association's code for the new owner ID. Returns the new
// owner's index, or -1 when nothing was copied.
int CopyFromMem(const CopyMemList_t* clipboard, NajomnikList* owners, PlatbaList* payments, KurenieList_t* heat,
                const CopyGroups& groups, bool copyHeat, int kod);
