// The record of the orders' roads read: damage is refused, never read past
// its end nor answered with an allocation of a length it states; the frames
// read are written again to the same bytes, and folded; the list's marks
// are rebuilt from it.
#include "fuzz/fuzzsupport.h"

#include "vortel/roadtakeover.h"

#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vortel::orderroadformat;
    using namespace vortel::roadrecord;
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const ReadResult read = vortel::roadrecord::read(bytes);
    if (read.validBytes > bytes.size())
        std::abort();
    if (!read.ok() && read.reason.isEmpty())
        std::abort();
    if (read.ok()) {
        QByteArray written = header();
        for (const Frame& frame : read.frames)
            written += frameBytes(frame);
        // What is read is only whole frames; the torn tail is all that is left.
        if (read.tornTail != (read.validBytes < bytes.size()))
            std::abort();
        const ReadResult again = vortel::roadrecord::read(written);
        if (!again.ok() || again.tornTail || again.frames.size() != read.frames.size())
            std::abort();
    }
    // A step that is no order's (the list's version and entries, the old
    // generation named) never stands as an order's state.
    for (const OrderState& state : fold(read.frames))
        if (!isOrderStep(state.step))
            std::abort();
    // The list's marks rebuilt from its steps, for a list of any bytes (the
    // record itself, as good a list as any): indexes and places as they come.
    if (read.ok()) {
        (void)marksOnRoad(read.frames, bytes.left(64));
        (void)layoutOf(read.frames, read.frames.isEmpty() ? QString() : read.frames.last().where);
    }
    return 0;
}
