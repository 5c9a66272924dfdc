#include "vortel/roadtakeover.h"

#include "vortel/handoverrecord.h"

#include <QFileInfo>

namespace vortel {

using namespace orderroadformat;

QList<Frame> takeOverFrames(const TOffLineFile& file)
{
    const TListLoad waiting = file.load();
    QList<Frame> frames;
    quint64 next = 1;
    for (const THandOverRecord& record : THandOverRecord::all(file.folder())) {
        const TListLoad kept = loadListFile(record.filePath());
        // A record that cannot be read stays as it is, told by its name as
        // before.
        if (!kept.ok())
            continue;
        const QString where = record.waitingName();
        for (int place = 0; place < kept.list.count(); ++place) {
            Frame frame;
            frame.order = next++;
            frame.where = where;
            frame.place = quint32(place);
            frame.content = kept.list.at(place);
            switch (record.state()) {
            case THandOverRecord::State::Waiting: frame.step = Step::Taken; break;
            case THandOverRecord::State::Done: frame.step = Step::Done; break;
            case THandOverRecord::State::Returned: frame.step = Step::Listed; break;
            }
            frames.append(frame);
            // Its mark gone, the person was told where they wait.
            if (record.state() == THandOverRecord::State::Waiting && !QFileInfo::exists(record.markPath())) {
                Frame kept;
                kept.step = Step::Kept;
                kept.order = frame.order;
                frames.append(kept);
            }
            // The list still holds the order only where its mark stands.
            bool listed = false;
            for (int i = 0; waiting.ok() && i < waiting.list.count() && !listed; ++i)
                listed = waiting.list.markOf(i) == THandOverMark{where, place};
            if (!listed && record.state() != THandOverRecord::State::Returned) {
                Frame out;
                out.step = Step::OutOfList;
                out.order = frame.order;
                frames.append(out);
            }
        }
    }
    return frames;
}

} // namespace vortel
