#pragma once
// The offline list page of the banking window ("Zoznam OFFLINE platieb
// čakajúcich na odoslanie"): the orders waiting in the list file, their total,
// and the buttons that delete, export or send them. While the list is sent
// the grid gives way to a progress view with the order being sent, a
// progress bar and the messages of the send. The window fills the page and
// handles its buttons.
#include <QList>
#include <QStyledItemDelegate>
#include <QWidget>
#include <array>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vortel {

// The texts of columns 1 to 6 of one order's row.
using TOfflineRow = std::array<QString, 6>;

class TFrOfflineZoz : public QWidget {
    Q_OBJECT
public:
    explicit TFrOfflineZoz(QWidget* parent = nullptr);

    // `marked`: the list indices of orders the bank has or may have; they
    // are drawn grey.
    void showRows(const QList<TOfflineRow>& rows, const QString& total, const QList<int>& marked = {});
    bool isMarkedRow(int order) const;
    // Below the list: where the orders the bank took into a batch not yet
    // confirmed are; empty hides it.
    void showHandedOver(const QString& note);
    QString handedOverNote() const;
    // The list index of the selected order; -1 when none.
    int selectedOrder() const;

    // The progress view of a send.
    void showProgressView();
    void showListView();
    bool progressViewShown() const;
    void setSending(const QString& text);
    void setProgress(int position, int maximum);
    void addMessage(const QString& line);
    // The send ended before all orders were taken: the heading no longer
    // asks to wait, and the messages say why.
    void showSendStopped(const QString& why);
    void setCloseEnabled(bool enabled);

    QTableWidget* grid() const { return tabUcet1_; }
    QPushButton* sendButton() const { return btObnov_; }
    QPushButton* deleteOrderButton() const { return speedButton1_; }
    QPushButton* deleteListButton() const { return speedButton2_; }
    QPushButton* closeButton() const { return btClose_; }
    QPushButton* exportButton() const { return sbExport_; }
    QPushButton* importButton() const { return sbImport_; }
    QPushButton* rtfButton() const { return btExportRtf_; }

    // The widths of columns 0 to 6 at a grid width; with a scroll bar the
    // client column gives it room.
    static std::array<int, 7> columnWidths(int gridWidth, bool scrollBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns();

    QTableWidget* tabUcet1_;
    QLabel* lSpolu_;
    QLabel* lOdovzdane_;
    QWidget* listView_;
    QWidget* progressView_;
    QLabel* label1_;
    QLabel* label2_;
    QProgressBar* progress_;
    QPlainTextEdit* errMesg_;
    QPushButton* btClose_;
    QPushButton* btObnov_;
    QPushButton* speedButton1_;
    QPushButton* speedButton2_;
    QPushButton* sbExport_;
    QPushButton* sbImport_;
    QPushButton* btExportRtf_;
};

// Paints the offline grid: a grey header row and row-number column, the
// client left-aligned and every other column right-aligned, the selected
// row framed.
class TOfflineGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vortel
