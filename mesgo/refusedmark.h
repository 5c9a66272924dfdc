#pragma once
// The mark of a field whose text was refused (a date that is no date, a
// number the field cannot hold): its background turns light red until the
// text is changed or a good one is taken. One look for every such field.
class QWidget;

namespace mesgo {

void markRefused(QWidget* field, bool refused);

} // namespace mesgo
