#pragma once
// The dialog that asks for the name under which a data file is saved: one
// request for the program and the file library, so both ask alike.
#include "common/ui/filedialogs.h"

class QWidget;

namespace datafiledialogs {

// The name of a data file as typed, with ".ypx" added unless it ends in
// it already (in any case): the open dialog lists data files by it, and
// the journal beside a data file is named after it.
QString withDataFileExtension(const QString& fileName);

// "Uložiť ako", data files first, starting in `folder`; adds ".ypx" to a
// name typed without it and asks before replacing a file of the name then.
filedialogs::Request saveRequest(const QString& folder);
// The chosen name; empty when cancelled.
QString askSaveName(QWidget* parent, const QString& folder);

} // namespace datafiledialogs
