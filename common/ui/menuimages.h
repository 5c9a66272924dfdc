#pragma once
// The program's own pictures of menu items, drawn rather than loaded, so that
// every desktop shows them alike (a desktop without an icon theme too). An
// item names its picture by its index (kImageIndexProperty); image 0 also
// marks a checked item.
#include "common/ui/ownerdraw.h"

namespace menuimages {

enum Index { kCheck = 0, kDelete = 1, kLink = 2, kList = 3 };

// The list the windows' popup menus draw from, 16 × 16 pixels each.
const TImageList& programImages();

} // namespace menuimages
