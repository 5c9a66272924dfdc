/*
 * Masks what is typed and judges it by one static check, refusal(), which take() and readable()
 * share so that they cannot disagree.
 */
#include "mesgo/secretfield.h"

#include "common/text/cp1250.h"
#include "mesgo/fieldkind.h"

namespace mesgo {

TSecretField::TSecretField(const QString& fieldName, QWidget* parent, int maxLength)
    : TTypedField(parent), fieldName_(fieldName), maxLength_(maxLength)
{
    setEchoMode(QLineEdit::Password);
    declareText(this, fieldName, maxLength);
}

QString TSecretField::refusal(const QString& fieldName, const QString& text, int maxLength)
{
    // Tested before the length, so a text that fails both gets this message.
    if (!cp1250::missing(text).isEmpty())
        return QStringLiteral("Text v poli „%1“ obsahuje znak, ktorý sa do súboru nedá uložiť: súbor ukladá len znaky "
                              "stredoeurópskej kódovej stránky Windows-1250. Pole ho neprijalo (napísaný text sa "
                              "neukazuje, je tajný).")
            .arg(fieldName);
    // Code page 1250 has one byte per character, so this length is also the byte count: 255 fits
    // the default limit, 256 does not.
    if (text.size() > maxLength)
        return QStringLiteral("Do poľa „%1“ sa zmestí najviac %2 znakov – viac ich súbor neuloží. Dlhší text pole "
                              "neprijalo.")
            .arg(fieldName)
            .arg(maxLength);
    return {};
}

QString TSecretField::take()
{
    const QString refused = refusal(fieldName_, text(), maxLength_);
    if (refused.isEmpty())
        clearMark();
    return refused;
}

} // namespace mesgo
