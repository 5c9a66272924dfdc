#pragma once
// Titles a grid's header carries besides its sections' own captions, kept in
// place however the columns are resized or scrolled:
// - a title over the box a grid draws at the right end of a column's cells
//   (the billing group beside a name or a period);
// - a title over several columns, on a first line of the header above their
//   own captions (costs above the advances and the real costs).
#include <QString>

class QHeaderView;
class QLabel;

// The label is a child of `header`, named `objectName`, centred over the last
// `boxWidth` pixels of `section`.
QLabel* addHeaderBoxTitle(QHeaderView* header, int section, int boxWidth, const QString& title,
                          const QString& objectName);

// The label is a child of `header`, named `objectName`, centred over the
// sections `first` to `last` on the header's first line; the header grows
// to two lines and those sections' captions move to the second.
QLabel* addHeaderSpanTitle(QHeaderView* header, int first, int last, const QString& title,
                           const QString& objectName);
