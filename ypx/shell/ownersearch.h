#pragma once
// The find dialog's search over the owners: one step moves to the next
// owner that holds the word, in his ID, names, co-owners, rooms or flat
// numbers, and tells what the last match of that owner was.
#include "common/model/modellists.h"

#include <QString>

struct OwnerSearchScope {
    bool ids = true;     // "Identifikačné čísla"
    bool names = true;   // "V menách" (with the co-owners)
    bool rooms = true;   // "V miestnostiach"
    bool other = true;   // "Ostatné dostupné údaje": flat, floor, entrance
};

// Where the search stands; kept between steps for the whole run.
struct OwnerSearchState {
    int owner = -1;      // the owner found last; -1: the next step starts at the first
    int coOwner = -1;    // the co-owner, non-heated and heated room of that owner's
    int nevykur = -1;    // hit in each array, -1 where the array had none
    int vykur = -1;
};

enum class OwnerHitKind { None = 0, Field = 1, CoOwner = 2, Room = 3 };

struct OwnerHit {
    int owner = -1;
    OwnerHitKind kind = OwnerHitKind::None;
    // For a hit in the owner's own fields: the owner editor's control of
    // that field (IDcislo, EditMeno, EditPriezvisko, EditBytu, EditPoschodie,
    // EditVchod).
    QString field;
};

// One step (one press of "Hľadať"). The word and the texts are compared in
// Slovak lower case; an empty word is found nowhere. Each owner's co-owners
// and rooms are searched from their first entry. When the step reaches the
// last owner, the state starts again at the first one for the next step.
OwnerHit searchStep(OwnerSearchState& state, const NajomnikList& owners, int kod, const QString& word,
                    const OwnerSearchScope& scope);
