#pragma once
// A control on a page of a stack or of tabs brought where a person sees it,
// as a person clicks the page's button before typing into it.
class QWidget;

namespace fixtures {

// Brings forward every page of a stack or of tabs that holds the widget.
void bringForward(QWidget* widget);

} // namespace fixtures
