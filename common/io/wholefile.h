#pragma once
// A whole file read into memory at once, as the data file is read before
// it is parsed.
class QByteArray;
class QFile;

// Reads the open file from its current position to its end into `bytes`;
// false on a read error (the file's own error says which).
bool readWholeFile(QFile& file, QByteArray& bytes);
