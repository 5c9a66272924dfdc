#pragma once
// Step 8 of the billing wizard: the note common to every owner's billing.
#include <QStringList>
#include <QWidget>

class QTextEdit;

class TFrVyuctPoznamka : public QWidget {
    Q_OBJECT
public:
    explicit TFrVyuctPoznamka(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const;
    QTextEdit* note() const { return poznamka_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* poznamka_ = nullptr;
};
