#include "mesgo/unstorededits.h"

#include "mesgo/questioncancel.h"

namespace mesgo {

bool mayDropEdits(const QString& caption, const QString& question, const std::function<bool()>& store)
{
    const int answer = MyMessageCancel(caption, question, kQuestion, DefaultAnswer::Yes);
    if (answer == kNo)
        return true;
    if (answer != kYes)
        return false;
    return store();
}

} // namespace mesgo
