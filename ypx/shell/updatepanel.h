#pragma once
// One of the main window's two update panels (the side bar's "InfoAktual"
// and the start panel's "aktInfo"): the state text, the links to the release
// notes, the download, the downloaded update and a new download, and the
// download's progress line.
#include <QWidget>

class QLabel;
class TLinkLabel;

struct TUpdatePanelNames {
    const char* panel;
    const char* info;      // "Viac informácií"
    const char* download;  // "Prevziať aktualizáciu"
    const char* progress;
    const char* install;   // "Inštalovať aktualizáciu."
    const char* again;     // "Znovu prevziať aktualizáciu"
};

class TUpdatePanel : public QWidget {
    Q_OBJECT
public:
    TUpdatePanel(const TUpdatePanelNames& names, const QString& initialState, QWidget* parent = nullptr);

    QLabel* state() const { return state_; }
    TLinkLabel* info() const { return info_; }
    TLinkLabel* download() const { return download_; }
    QLabel* progress() const { return progress_; }
    TLinkLabel* install() const { return install_; }
    TLinkLabel* again() const { return again_; }

private:
    QLabel* state_ = nullptr;
    TLinkLabel* info_ = nullptr;
    TLinkLabel* download_ = nullptr;
    QLabel* progress_ = nullptr;
    TLinkLabel* install_ = nullptr;
    TLinkLabel* again_ = nullptr;
};
