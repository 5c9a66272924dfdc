#pragma once
// The model as the program holds it: besides the lists and records, the
// shared page footer, penalty settings and penalty-case list exist from the
// start, as a read puts new ones in place of the footer and the settings.
#include <memory>

class YpxModel;

std::unique_ptr<YpxModel> newProgramModel();
