#pragma once
// Code page 1250, the encoding of every text the data files, the settings file
// and the bank files hold. One table maps every byte to a code point and back,
// so reading and writing a file gives back its own bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cp1250 {

QString toUnicode(const QByteArray& bytes);
QString toUnicode(const char* data, int length);
// A character the code page lacks becomes '?'.
QByteArray fromUnicode(const QString& text);
char fromUnicode(QChar c);
QChar toUnicode(unsigned char byte);
// The code page has a byte for the character.
bool holds(QChar c);
// The characters of the text that the code page lacks (each of them would
// be written as '?'), every one once, in the order they first appear; a
// character beyond the 16-bit range as one.
QStringList missing(const QString& text);

} // namespace cp1250
