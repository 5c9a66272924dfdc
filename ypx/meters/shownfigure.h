#pragma once
// A figure a grid holds, shown in the figure field that corrects it.
namespace mesgo {
class TNumberField;
}
class QString;

// Taken as the field's value when it is one the field holds (the grid's own
// text of a value reads as it was written), else put there as it stands,
// so that confirming the field refuses it by name.
void showFigure(mesgo::TNumberField& field, const QString& text);
