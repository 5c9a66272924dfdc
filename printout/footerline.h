#pragma once
// The field codes of a footer line filled in for one page. Each code is
// replaced once (its first occurrence), and a longer code is never taken
// for a shorter one it begins with.
#include <QString>

struct TFooterLine {
    QString text;
    bool signatureLine = false; // the line had "##LN": a writing line follows its text
};

struct TFooterValues {
    int page = 1;
    int pageCount = 1;
    QString today;       // "##ADATE", as "d.M.yyyy"
    QString date;        // "##VDATE"; empty when the document has no date
    QString ownerName;   // first name and surname
};

TFooterLine expandFooterLine(const QString& line, const TFooterValues& values);
