/*
 * Creates and checks salted password hashes. Making one draws a salt, derives the hash and joins
 * scheme, rounds, salt and hash with "$"; checking splits that text, derives again from the typed
 * password and compares the bytes.
 */
#include "common/settings/secrethash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace secrethash {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kRounds = 60000;
// A stored hash may ask for a few times what the program writes (a later
// version may raise it), never so many that one check would keep the
// window waiting: such a hash matches nothing.
constexpr int kMostRounds = 10 * kRounds;
constexpr int kSaltBytes = 16;
// The output size of SHA-256, so a single PBKDF2 block gives the whole hash.
constexpr int kHashBytes = 32;

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int rounds)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // The block number 1 as four big-endian bytes; the length is given because the zero bytes
    // would otherwise end the string at once.
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray out = u;
    // Starts at 1 because the result above already counts as the first round.
    for (int i = 1; i < rounds; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int b = 0; b < out.size(); ++b)
            out[b] = char(out[b] ^ u[b]);
    }
    return out;
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // Unequal lengths mark a difference at once, yet the loop still runs over the longer text,
    // with zeros standing in for the missing bytes.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? uchar(a[i]) : 0;
        const unsigned char y = i < b.size() ? uchar(b[i]) : 0;
        diff |= uchar(x ^ y);
    }
    return diff == 0;
}

} // namespace

QString make(const QString& password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = pbkdf2(password.toUtf8(), salt, kRounds);
    return kScheme + QLatin1Char('$') + QString::number(kRounds) + QLatin1Char('$')
         + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool isHash(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool rounds = false;
    // outside the reader: a stored hash's rounds
    return parts.size() == 4 && parts[0] == kScheme && parts[1].toInt(&rounds) > 0 && rounds
        && QByteArray::fromBase64(parts[3].toLatin1()).size() == kHashBytes;
}

bool matches(const QString& typed, const QString& stored)
{
    if (!isHash(stored))
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const int rounds = parts[1].toInt();
    // The limit is 600000: exactly that many rounds are still computed, 600001 are not.
    if (rounds > kMostRounds)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Uses the rounds and salt from the stored text, so hashes written with another round count
    // within the limit still match.
    return sameBytes(pbkdf2(typed.toUtf8(), salt, rounds), expected);
}

bool sameText(const QString& a, const QString& b)
{
    return sameBytes(a.toUtf8(), b.toUtf8());
}

} // namespace secrethash
