#pragma once
// The bytes the open data would be saved as, to show that a window left
// the data untouched.
#include "common/model/datafile.h"
#include "common/model/model.h"
#include "ravel/datafilewriter.h"

#include <QBuffer>

inline QByteArray savedBytes(YpxModel& model)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ravel::writeDataFile(buffer, model.bundle(), model.ypx);
    return buffer.data();
}
