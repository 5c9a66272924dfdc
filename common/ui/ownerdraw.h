#pragma once
// The one look of the program's self-drawn controls: a light peach highlight
// framed in dark red for the selected item, a grey strip for menu icons. Each
// window that draws its own menus, lists, grid cells or button groups owns one
// TOwnerDraw and hands it the painter, rectangle and state from its paint code.
// It also runs the three-shape busy indicator that long computations step.
#include "common/text/rettext.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QPainter;
class QTimer;
class TShape;

using TImageList = std::vector<QPixmap>;

// The name of the property that holds a menu action's icon index into the
// window's image lists (the menus draw icons from lists, not from QIcon).
inline constexpr const char* kImageIndexProperty = "imageIndex";

struct TMenuDrawInfo {
    QAction* item = nullptr;
    const TImageList* enabledImages = nullptr;
    const TImageList* disabledImages = nullptr;  // may be absent
    QPainter* canvas = nullptr;
    QRect rect;
    bool selected = false;
    bool prechod = true;  // the menu gradient
};

enum class TButtonDrawState { Normal, Selected, Hot };

struct TGroupButtonInfo {
    int fontHeight = 0;                      // 0: automatic
    const TImageList* images = nullptr;      // the button group's images; may be absent
    int imageIndex = -1;                     // the button's image in that list
    QString caption;
    TButtonDrawState state = TButtonDrawState::Normal;
    QRect* rect = nullptr;
};

class TOwnerDraw : public QObject {
    Q_OBJECT
public:
    explicit TOwnerDraw(QObject* parent = nullptr);
    ~TOwnerDraw() override;

    void DrawMenuItem(const TMenuDrawInfo& info);
    void DrawMenuBarItem(const TMenuDrawInfo& info);
    void DrawGroupButton(int index, QPainter* canvas, const TGroupButtonInfo& info);
    void DrawListItem(QPainter* canvas, int index, const QRect& rect, bool selected,
                      const QStringList& items, int fontHeight, bool bold);
    static void WriteText(QPainter* canvas, const QString& text, QRect rect, int alignment);
    // Where WriteText puts the top-left corner of a text of that size.
    static QPoint WriteTextOrigin(const QRect& rect, int textWidth, int textHeight, int alignment);
    static void DrawFrame(QPainter* canvas, int width, int height);
    static TRetText SplitTextTwoLines(const QString& text, int width, QPainter* canvas);
    // The same split with any measure of a text's width in pixels.
    static TRetText SplitTextTwoLines(const QString& text, int width,
                                      const std::function<int(const QString&)>& textWidth);

    void StartBusy();
    void StepBusy(TShape* first, TShape* second, TShape* third);
    void StopBusy(TShape* first, TShape* second, TShape* third);

    int krok() const { return krok_; }
    bool vykreslene() const { return vykreslene_; }
    bool busyRunning() const { return casovac_ != nullptr; }

public Q_SLOTS:
    void BusyTimer();

private:
    int krok_ = 0;
    bool vykreslene_ = false;
    QTimer* casovac_ = nullptr;
};
