#pragma once
// Required fields that failed a check turn red instead of a message; a red
// field gets its normal colour back as soon as it is entered, and a click
// on it puts the cursor there.
class QWidget;

namespace fieldmark {

// Makes the field one that loses the red mark when entered.
void watch(QWidget* field);
void markRed(QWidget* field);
void clear(QWidget* field);
bool isRed(const QWidget* field);

} // namespace fieldmark
