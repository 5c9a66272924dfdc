#pragma once
// The two buttons of the offline list page that copy the list file: "Export"
// saves a backup where the user chooses, "Import" puts a chosen copy in place
// of the list after a warning. The page calls these from its buttons.
class QWidget;

namespace vortel {

class TOffLineFile;

// Asks for the backup's name and copies the list there; says how it went.
void exportOfflineListClick(QWidget* parent, const TOffLineFile& file);
// Warns when a list exists, asks for the file and brings it in; says how it
// went. True when the list was replaced (the page then shows it anew).
bool importOfflineListClick(QWidget* parent, const TOffLineFile& file);

} // namespace vortel
