/*
 * Builds a hash from the Latin-1 bytes of both ID spellings to the owner's list index, so that
 * text and raw file bytes share one lookup.
 */
#include "ypx/calc/owneridindex.h"

#include "common/model/najomnik.h"

std::array<QString, 2> ownerIdTexts(const Najomnik& owner)
{
    const QString id = QStringLiteral("%1").arg(owner.id, 6, 10, QLatin1Char('0'));
    return {id + QLatin1Char('-') + QStringLiteral("%1").arg(owner.idPor, 3, 10, QLatin1Char('0')),
            id + QLatin1Char('-') + QString::number(owner.idPor)};
}

TOwnerIdIndex::TOwnerIdIndex(const NajomnikList& owners) : count_(owners.Count())
{
    owners_.reserve(2 * owners.Count());
    for (int i = 0; i < owners.Count(); ++i)
        for (const QString& text : ownerIdTexts(*owners.Items(i))) {
            // The first owner of a text keeps it.
            const QByteArray key = text.toLatin1();
            // For idPor of 100 or more both spellings are equal, so the second is skipped here
            // too.
            if (!owners_.contains(key))
                owners_.insert(key, i);
        }
}

int TOwnerIdIndex::find(const QString& idText) const
{
    // Keys hold only ASCII, so other text cannot match and is turned away before conversion.
    for (QChar c : idText)
        if (c.unicode() > 0x7f)
            return -1;
    return find(QByteArrayView(idText.toLatin1()));
}

int TOwnerIdIndex::find(QByteArrayView idText) const
{
    // A view on the caller's bytes: no copy per line.
    const QByteArray key = QByteArray::fromRawData(idText.data(), idText.size());
    return owners_.value(key, -1);
}
