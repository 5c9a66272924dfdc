#pragma once
// The program's small borderless dialogs (find, paste otherwise) share one
// look: paper background, no title bar, and a grey title panel
// "PanelNadpis" with a bold heading; dragging the panel moves the window.
class QDialog;
class QHBoxLayout;
class QLabel;
class QString;
class QWidget;
class TTitleDrag;

struct BorderlessTitle {
    QWidget* panel;
    QHBoxLayout* row;  // holds the heading; a dialog adds its own labels
    QLabel* heading;
    TTitleDrag* drag;  // watch() what else is added to the row
};

// Makes `dialog` borderless and builds its title panel; the caller lays the
// panel out.
BorderlessTitle makeBorderlessTitle(QDialog& dialog, const QString& heading);
