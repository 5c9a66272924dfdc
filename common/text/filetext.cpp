#include "common/text/filetext.h"

#include "common/text/cp1250.h"

#include <QStringList>

#include <algorithm>

namespace filetext {

namespace {

// Slovak counts: 1 znak, 2 znaky, 5 znakov.
QString characters(int n)
{
    const char* word = n == 1 ? "znak" : (n >= 2 && n <= 4 ? "znaky" : "znakov");
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(word));
}

// A character as the person can find it: itself in quotes and its code,
// which names it also where no font draws it (an empty box) or where it
// shows as nothing (a zero-width space, a control).
QString shown(const QString& character)
{
    const char32_t code = character.toUcs4().value(0);
    const QString number =
        QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    if (QChar::isPrint(code) && !QChar::isSpace(code))
        return QStringLiteral("„%1“ (%2)").arg(character, number);
    return number;
}

QString missingRefusal(const QStringList& missing)
{
    // A pasted paragraph in another script is named by its first few.
    constexpr qsizetype kNamed = 5;
    QStringList names;
    for (qsizetype i = 0; i < std::min(missing.size(), kNamed); ++i)
        names << shown(missing.at(i));
    if (missing.size() > kNamed)
        names << QStringLiteral("ďalšie");
    QString list = names.takeLast();
    if (!names.isEmpty())
        list = names.join(QStringLiteral(", ")) + QStringLiteral(" a ") + list;
    const QString why = QStringLiteral("súbor ukladá len znaky stredoeurópskej kódovej stránky Windows-1250.");
    if (missing.size() == 1)
        return QStringLiteral("Znak %1 sa do súboru nedá uložiť: %2 Pole ho neprijalo.").arg(list, why);
    return QStringLiteral("Znaky %1 sa do súboru nedajú uložiť: %2 Pole ich neprijalo.").arg(list, why);
}

} // namespace

QString refusal(const QString& text, int maxLength)
{
    const QStringList missing = cp1250::missing(text);
    if (!missing.isEmpty())
        return missingRefusal(missing);
    if (text.size() > maxLength)
        return QStringLiteral("Do poľa sa zmestí najviac %1 – viac ich súbor neuloží. Dlhší text pole neprijalo.")
            .arg(characters(maxLength));
    return {};
}

QString linesRefusal(const QString& text, int maxLineLength)
{
    const QStringList missing = cp1250::missing(text);
    if (!missing.isEmpty())
        return missingRefusal(missing);
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.size() > maxLineLength)
            return QStringLiteral("Riadok poľa má najviac %1 – viac ich súbor neuloží. Dlhší riadok pole "
                                  "neprijalo.")
                .arg(characters(maxLineLength));
    return {};
}

QString asStored(const QString& text, int maxLength)
{
    return cp1250::toUnicode(cp1250::fromUnicode(text).left(maxLength));
}

} // namespace filetext
