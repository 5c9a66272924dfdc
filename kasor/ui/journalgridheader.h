#pragma once
// The journal grid's column header in four bands: the section caption
// ("Peňažné prostriedky", "Príjmy", "Výdavky") over each section, the group
// caption over each run of columns of one group, the column's heading in up
// to two lines, and a thin line. A caption wider than its run goes on over
// the following columns until the next caption. A click on a heading
// highlights the column (or takes the highlight away).
#include <QHeaderView>

class TDefHlavickaDennik;

class JournalGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit JournalGridHeader(QWidget* parent = nullptr);

    // Where the group names come from.
    void setDefinition(const TDefHlavickaDennik* def) { def_ = def; }

    // The bands' heights: 18, 18, 30 and 2 pixels.
    static constexpr int kBand0 = 18;
    static constexpr int kBand1 = 18;
    static constexpr int kBand2 = 30;
    static constexpr int kBand3 = 2;

    QSize sizeHint() const override;

    // The caption of band 0 or 1 that the logical column starts, empty when
    // it starts none.
    QString caption(int band, int logical) const;

Q_SIGNALS:
    void headingClicked(int logical);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The key of the logical column in a band: runs of equal keys share a caption.
    int runKey(int band, int logical) const;
    bool startsRun(int band, int logical) const;
    void paintBand(QPainter& p, int band, int top, int height);

    const TDefHlavickaDennik* def_ = nullptr;
};
