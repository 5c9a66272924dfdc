#pragma once
// The information window: shows a report of several lines under a heading
// and saves it as a text file. Callers set the heading, replace the lines and
// show it only when there is something to report.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TLogForm : public QDialog {
    Q_OBJECT
public:
    explicit TLogForm(QWidget* parent = nullptr);

    void setHeading(const QString& text);
    void clearLines();
    void addLine(const QString& line);
    void setLines(const QStringList& lines);
    QStringList lines() const;

    // Shows the window modally when it holds at least one line; false when
    // there was nothing to show.
    bool showIfAny();

    // "Uložiť výpis": asks for a file name and writes the lines to it, one
    // per line, in UTF-8. False when cancelled or not written (reported).
    bool saveReport();

    // Writes the lines to the file (replacing it); false when it cannot.
    static bool writeLines(const QString& fileName, const QStringList& lines);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* LTextInfo = nullptr;
    QPlainTextEdit* LogList = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* ButtonStorno = nullptr;
};
