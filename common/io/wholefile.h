#pragma once
// A whole file read into memory at once, as the data file is read before
// it is parsed.
#include <QByteArray>
#include <QString>

class QFile;

// Reads the open file from its current position to its end into `bytes`;
// false on a read error (the file's own error says which).
bool readWholeFile(QFile& file, QByteArray& bytes);

// A whole file that must be an ordinary file of bounded size (a list of
// orders, a record the program keeps). Anything else put under its name (a
// FIFO, a device, a folder, a link to one of them) is refused at once,
// without waiting for a writer and without reading a byte of it: the file is
// opened without blocking and looked at before it is read. A file that grows
// past the bound while it is read is refused too.
struct BoundedRead {
    enum class State {
        Read,
        Absent,      // no file of that name
        NotRegular,  // a FIFO, a device, a folder...
        TooLarge,
        Failed,      // the system refused to open or read it (reason)
    };
    State state = State::Absent;
    QByteArray bytes;  // Read: the whole content
    QString reason;    // Failed: why, in the user's words
};
BoundedRead readRegularFile(const QString& path, qint64 maxBytes);
