#pragma once
// The lines a read of a data file collects about what it repaired
// ("CHYBA: "), what looks wrong but was kept ("POZOR: ") and what it filled
// in ("INFO: "). The information window shows them after the read when at
// least one line was added.
#include <QString>
#include <QStringList>

class RepairLog {
public:
    RepairLog();

    // Empties the log and puts back its two opening lines.
    void start();
    void add(const QString& line);
    // The file could not be read at all: the heading and the opening line
    // say why instead of announcing repairs.
    void notRead(const QString& heading, const QString& intro);
    // A sound file was read for an import: the log tells what the import
    // took and what it left, not repairs of a damaged file.
    void importing();

    const QString& heading() const { return heading_; }
    const QStringList& lines() const { return lines_; }
    // The lines added after the two opening ones.
    QStringList entries() const { return lines_.mid(2); }
    // At least one line was added to the opening two.
    bool shouldShow() const { return lines_.size() >= 3; }

private:
    QString heading_;
    QStringList lines_;
};
