#pragma once
// A recorded page kept in few bytes, so that the preview can keep every page
// it has laid out: one operation takes a few bytes and its text, where the
// recorded page spends well over a hundred on it. The fonts, pens and
// brushes of a document repeat on all its pages, so each is kept once, in
// the tables of the codec that wrote the page and reads it back.
#include "printout/recordingcanvas.h"

#include <QByteArray>
#include <vector>

class TPageCodec {
public:
    QByteArray encode(const TRecordedPage& page);
    // The page as this codec encoded it, every field of every operation the
    // same. Bytes it did not write give std::runtime_error.
    TRecordedPage decode(const QByteArray& bytes) const;

private:
    std::vector<TFontSpec> fonts_;
    std::vector<TPenSpec> pens_;
    std::vector<TBrushSpec> brushes_;
};
