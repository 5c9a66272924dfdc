#pragma once
// The program's own pictures of menu items, drawn rather than loaded, so that
// every desktop shows them alike (a desktop without an icon theme too). An
// item names its picture by its index (kImageIndexProperty); image 0 also
// marks a checked item.
#include "common/ui/ownerdraw.h"

namespace menuimages {

// The main window's list, which the windows' popup menus draw from (image 0
// marks a checked item); 16 × 16 pixels each.
enum ProgramImage { kCheck = 0, kDelete = 1 };
const TImageList& programImages();

// The prescription editor's own list for its grid's menu.
enum EditorImage { kLink = 0, kList = 1 };
const TImageList& editorImages();

} // namespace menuimages
