#pragma once
// A field that shows a value the program computes and takes no typing (the
// house's areas summed from its flats): read-only, passed over by Tab, and
// on the window's own background, so that it does not look like a field to
// type into. One look for every such field.
class QLineEdit;

namespace mesgo {

void showOnly(QLineEdit* field);

} // namespace mesgo
