#pragma once
// The dialog that asks for the name under which a data file is saved: one
// request for the program and the file library, so both ask alike.
#include "common/ui/filedialogs.h"

class QWidget;

namespace datafiledialogs {

// "Uložiť ako", data files first, starting in `folder`; asks before
// replacing a file and adds ".ypx" to a name typed without an extension.
filedialogs::Request saveRequest(const QString& folder);
// The chosen name; empty when cancelled.
QString askSaveName(QWidget* parent, const QString& folder);

} // namespace datafiledialogs
