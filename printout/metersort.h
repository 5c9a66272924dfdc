#pragma once
// The order of an owner's meter billing rows on the print-outs: cold water
// before hot, each with its corrections.
class VodaItems;

// Ascending: kinds 1, 10, 11, then 2, 20, 21; descending: 11, 10, 1, then
// 21, 20, 2. Rows of other kinds go last. Afterwards each row's order key
// holds its medium: ascending 1 cold, 2 hot; descending 2 cold, 1 hot.
void ZoradMeracVyuct(VodaItems* items, bool ascending);
