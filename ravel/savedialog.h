#pragma once
// Asks for the name of the data file to save, starting in the last folder
// saved to. Empty when the user cancels.
#include <QString>

class QWidget;

namespace ravel {

QString askDataFileName(QWidget* parent, const QString& folder);

} // namespace ravel
