/*
 * Gives the section readers their shared steps: the mode test, progress, the work object made on
 * first use and the list of found dates. The methods are const, yet they change the fresh model
 * and the dates through reference members.
 */
#include "ypx/model/sectioncontext.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"

#include <algorithm>

bool SectionContext::opening() const
{
    return datafile::isOpenMode(mode);
}

void SectionContext::step() const
{
    if (progress)
        progress->step();
}

TPredpis& SectionContext::work() const
{
    if (!fresh.predpisWork)
        fresh.predpisWork = std::make_unique<TPredpis>();
    return *fresh.predpisWork;
}

void SectionContext::addFoundDate(double datum) const
{
    const int32_t day = tdate::wholeDay(datum);
    if (std::find(foundDates.begin(), foundDates.end(), day) == foundDates.end())
        foundDates.push_back(day);
}

bool cutTrailingBlanks(QString& text)
{
    if (!text.endsWith(QLatin1Char(' ')))
        return false;
    qsizetype length = text.size();
    // A text of blanks alone ends up empty.
    while (length > 0 && text.at(length - 1) == QLatin1Char(' '))
        --length;
    text.truncate(length);
    return true;
}
