#pragma once
// A field whose text goes into one of the program's files takes only what
// the file holds (common/text/filetext.h). A character the file's code
// page lacks, or a text longer than the file's field, is refused as it is
// typed, pasted or dropped: the field keeps what it held, is marked as
// refused, and a message names the character or the limit. The message
// takes the focus without the field being left: nothing that leaving a
// field sets off (a grid committing its cell, a window reacting to the
// field's end of editing) happens for it.
#include "common/text/filetext.h"

#include <QList>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace mesgo {

void holdFileText(QLineEdit* field, int maxLength = filetext::kMaxLength);
// What is typed into an editable combo box.
void holdFileText(QComboBox* box, int maxLength = filetext::kMaxLength);
// The cells of the grid's `columns`, as they are typed into.
void holdFileText(QAbstractItemView* grid, const QList<int>& columns, int maxLength = filetext::kMaxLength);
// A note each line of which is one text of the file.
void holdFileLines(QTextEdit* note, int maxLineLength = filetext::kMaxLength);
void holdFileLines(QPlainTextEdit* note, int maxLineLength = filetext::kMaxLength);

} // namespace mesgo
