#pragma once
// Code page 1250, the encoding of every text the data files, the settings file
// and the bank files hold. One table maps every byte to a code point and back,
// so reading and writing a file gives back its own bytes.
#include <QByteArray>
#include <QString>

namespace cp1250 {

QString toUnicode(const QByteArray& bytes);
QString toUnicode(const char* data, int length);
// A character the code page lacks becomes '?'.
QByteArray fromUnicode(const QString& text);
char fromUnicode(QChar c);
QChar toUnicode(unsigned char byte);

} // namespace cp1250
