#pragma once
// Qt's own texts (file dialogs, standard buttons, edit menus) in Slovak:
// the catalogues Qt's translation package installs.
class QCoreApplication;

// Loads the Slovak catalogues into the application; false when they are
// not installed (Qt's texts then stay English).
bool installSlovakQtTranslations(QCoreApplication& app);
