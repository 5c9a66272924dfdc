#pragma once
// A title over the box a grid draws at the right end of a column's cells (the
// billing group beside a name or a period): a label on the column's header,
// kept over the column's last pixels however the column is resized or
// scrolled.
#include <QString>

class QHeaderView;
class QLabel;

// The label is a child of `header`, named `objectName`, centred over the last
// `boxWidth` pixels of `section`.
QLabel* addHeaderBoxTitle(QHeaderView* header, int section, int boxWidth, const QString& title,
                          const QString& objectName);
