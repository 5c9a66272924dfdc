#pragma once
// The main window's menus, built from one table: every item gets its name as
// its objectName, its caption, shortcut and state at start.
class QMenuBar;
class QMenu;
class QWidget;

void buildMainMenu(QMenuBar* bar);
// The pop-up menus of the window, the payments grid and the open and export
// buttons.
QMenu* buildPopupMenu1(QWidget* owner);
QMenu* buildPopupMenu2(QWidget* owner);
QMenu* buildImportMenu(QWidget* owner);
QMenu* buildExportMenu(QWidget* owner);
