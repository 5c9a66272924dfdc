#pragma once
// "Tlačiť" of the meter register and of the water detail: the water billing
// of the flat selected in the register's flat list, printed through the
// print dialog.
class QListWidget;
class TMainFormLink;

// Prints the flat whose entry is selected in `flats` (its entries follow the
// owner list); nothing without owners or without a selection.
void printSelectedFlatWater(TMainFormLink& main, const QListWidget* flats);
