/*
 * Fills in a footer line by replacing its codes one after another in a working copy, then takes
 * out the writing-line code and reports it as a flag. The order matters, because the text put in
 * for a receipt code itself carries the writing-line code, which the last step has to find.
 */
#include "printout/footerline.h"

#include "folo/fieldcodes.h"

namespace {

// The first occurrence of `code` that is not the beginning of `longer`.
int findCode(const QString& line, const QString& code, const QString& longer = QString())
{
    int from = 0;
    for (;;) {
        const int at = line.indexOf(code, from);
        if (at < 0)
            return -1;
        if (longer.isEmpty() || line.mid(at, longer.size()) != longer)
            return at;
        // Moves on by one character only, so a code starting inside the skipped text is still
        // found.
        from = at + 1;
    }
}

void replaceFirst(QString& line, const QString& code, const QString& by, const QString& longer = QString())
{
    const int at = findCode(line, code, longer);
    if (at >= 0)
        line.replace(at, code.size(), by);
}

} // namespace

TFooterLine expandFooterLine(const QString& source, const TFooterValues& v)
{
    using namespace folocodes;
    const QString pg = QLatin1String(kStrana), cpg = QLatin1String(kPocetStran);
    const QString adate = QLatin1String(kAktualnyDatum), vdate = QLatin1String(kDatumVypracovania);
    const QString prev1 = QLatin1String(kPrevzalPrvaStrana), prev = QLatin1String(kPrevzal);
    const QString meno2 = QLatin1String(kMeno2), meno = QLatin1String(kMeno);
    const QString ln = QLatin1String(kCiara);
    const QString prevzal = QStringLiteral("Prevzal") + ln;

    QString line = source;
    replaceFirst(line, pg, QString::number(v.page));
    replaceFirst(line, cpg, QString::number(v.pageCount));
    replaceFirst(line, adate, v.today);
    replaceFirst(line, prev1, v.page == 1 ? prevzal : QString());
    // On page 3 of 3 this code gives the text and the first-page one vanishes; in a one-page
    // document both give it.
    replaceFirst(line, prev, v.page == v.pageCount ? prevzal : QString(), prev1);
    replaceFirst(line, vdate, v.date);
    // Checked before the replacement, which removes the code.
    const bool hadMeno2 = findCode(line, meno2) >= 0;
    replaceFirst(line, meno2, v.page >= 2 ? v.ownerName : QString());
    if (!hadMeno2)
        replaceFirst(line, meno, v.ownerName, meno2);

    TFooterLine out;
    const int at = line.indexOf(ln);
    if (at >= 0) {
        line.remove(at, ln.size());
        out.signatureLine = true;
    }
    out.text = line;
    return out;
}
