/*
 * Maps a reader's result code to the caption and the Slovak text of a message.
 */
#include "common/statement/readrefusal.h"

#include "common/platform/contact.h"
#include "common/statement/statementfile.h"

namespace statement {

std::optional<Refusal> refusalOf(int result, const QString& damage)
{
    switch (result) {
    // The account of the damage follows after an empty line, and only when there is one, so the
    // message does not end in blank lines.
    case kBadFormat:
        return Refusal{QStringLiteral("Chyba formátu súboru"),
                       QStringLiteral("Súbor má nesprávny formát alebo je poškodený. Skúste vybrať formát inej banky. "
                                      "Ak problém pretrváva napíšte na adresu ")
                           + contact::supportAddress() + QStringLiteral(" pre riešenie problému.")
                           + (damage.isEmpty() ? QString() : QStringLiteral("\n\n") + damage)};
    case kNotSupported:
        return Refusal{QStringLiteral("Chyba"), QStringLiteral("Vybratá banka nie je podporovaná.")};
    case kCannotOpen:
        // The reader tells a file it cannot open from a damaged one.
        return Refusal{QStringLiteral("Chyba"), QStringLiteral("Súbor výpisu sa nedá otvoriť na čítanie.")};
    // kRead ends here, and so does any code without a case of its own: a new refusal stays silent
    // until it gets one.
    default:
        return std::nullopt;
    }
}

} // namespace statement
