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

// "Pole „Meno“ ho neprijalo." names the field, where it has a name.
QString fieldRefused(const QString& field, const char* pronoun)
{
    if (field.isEmpty())
        return QStringLiteral("Pole %1 neprijalo.").arg(QLatin1String(pronoun));
    return QStringLiteral("Pole „%1“ %2 neprijalo.").arg(field, QLatin1String(pronoun));
}

// "Do poľa „Meno“" / "Do poľa", "Riadok poľa „Poznámka“" / "Riadok poľa".
QString ofField(const QString& words, const QString& field)
{
    return field.isEmpty() ? words : QStringLiteral("%1 „%2“").arg(words, field);
}

QString missingRefusal(const QStringList& missing, const QString& field)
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
        return QStringLiteral("Znak %1 sa do súboru nedá uložiť: %2 %3").arg(list, why, fieldRefused(field, "ho"));
    return QStringLiteral("Znaky %1 sa do súboru nedajú uložiť: %2 %3").arg(list, why, fieldRefused(field, "ich"));
}

QString lengthRefusal(int maxLength, const QString& field, bool lines)
{
    if (lines)
        return QStringLiteral("%1 má najviac %2 – viac ich súbor neuloží. Dlhší riadok pole neprijalo.")
            .arg(ofField(QStringLiteral("Riadok poľa"), field), characters(maxLength));
    return QStringLiteral("%1 sa zmestí najviac %2 – viac ich súbor neuloží. Dlhší text pole neprijalo.")
        .arg(ofField(QStringLiteral("Do poľa"), field), characters(maxLength));
}

bool tooLong(const QString& text, int maxLength, bool lines)
{
    if (!lines)
        return text.size() > maxLength;
    const QStringList all = text.split(QLatin1Char('\n'));
    return std::any_of(all.begin(), all.end(), [maxLength](const QString& line) { return line.size() > maxLength; });
}

} // namespace

QString refusalOfAll(const QStringList& texts, int maxLength, const QString& field, bool lines)
{
    QStringList missing;
    bool anyTooLong = false;
    for (const QString& text : texts) {
        const QStringList own = cp1250::missing(text);
        for (const QString& character : own)
            if (!missing.contains(character))
                missing << character;
        // A text refused for its characters is not said to be too long too.
        if (own.isEmpty() && tooLong(text, maxLength, lines))
            anyTooLong = true;
    }
    QStringList said;
    if (!missing.isEmpty())
        said << missingRefusal(missing, field);
    if (anyTooLong)
        said << lengthRefusal(maxLength, field, lines);
    return said.join(QLatin1Char(' '));
}

QString refusal(const QString& text, int maxLength, const QString& field)
{
    return refusalOfAll({text}, maxLength, field, false);
}

QString linesRefusal(const QString& text, int maxLineLength, const QString& field)
{
    return refusalOfAll({text}, maxLineLength, field, true);
}

QString asStored(const QString& text, int maxLength)
{
    return cp1250::toUnicode(cp1250::fromUnicode(text).left(maxLength));
}

} // namespace filetext
