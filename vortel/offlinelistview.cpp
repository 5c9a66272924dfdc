#include "vortel/offlinelistview.h"

#include "vortel/orderroad.h"

namespace vortel {

TOfflineListView offlineListView(const TOffLineFile& file)
{
    TOfflineListView view;
    // The road first: a folder taken over at this reading has its list's
    // orders on it before the list is read.
    if (const TRoadLoad road = TOrderRoad(file.folder()).load(); !road.ok())
        view.roadProblem = road.message;
    view.loaded = file.load();
    view.list = view.loaded.list;
    view.state = checkHandOver(file, view.list);
    view.grey = view.state.handed;
    for (const TUnsureOrder& unsure : view.state.unsure)
        if (!view.grey.contains(unsure.index))
            view.grey.append(unsure.index);
    for (int i = 0; i < view.list.count(); ++i)
        if (!view.grey.contains(i))
            view.toSend.add(view.list.at(i));
    return view;
}

} // namespace vortel
