#pragma once
// An administrator's year end, walked through the program's own windows on
// the association the first month's road made: the annual billing of every
// owner through the billing wizard (heating costs from a file, the
// person-months, an extraordinary item), its result window and the house
// overview, the print-outs to PDF, and the new year exported and opened.
//
// Each step checks what it did where the administrator sees it and stops
// the road with a StepFailed that names the step.
#include "roadscenario.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace road {

class FirstMonth;

class YearEnd {
public:
    // `folder` receives the files the year end reads and writes.
    YearEnd(FirstMonth& road, const YearEndScenario& scenario, const QString& folder);

    void billing();

    // What the result window showed of each owner, from the selected one on.
    struct OwnerResult {
        QString meno;
        QString obdobie;
        QString vysledok;  // "Preplatok" or "Nedoplatok"
        QString suma;
        QString penale;
        QString zaplatene;
    };
    std::vector<OwnerResult> results;
    // The wizard's grids as they were left, by what they hold.
    QMap<QString, QString> seen;

private:
    const OwnerEntry& owner(int index) const;
    QString heatFile() const;
    void resultWindow(QWidget& result);

    FirstMonth& road_;
    YearEndScenario e_;
    QString folder_;
};

} // namespace road
