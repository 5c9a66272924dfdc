// The owner card's "Editovať" links: the owner editor on the page of the
// panel the link stands under.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"
#include "ypx/shell/shellwidgets.h"

#include "ypx/owners/editosudaje.h"

namespace mainform {

void connectCardLinks(TMainForm& window)
{
    struct Link {
        const char* strip;
        const char* link;
        int page;
    };
    // The personal data's strip opens the contacts ("Doplnkové údaje"), the
    // flat data's and the persons' strips the basic data.
    const Link links[] = {{"PanelEdit1", "Label29", TEditOsUdaje::kDoplnkoveUdaje},
                          {"PanelEdit2", "Label36", TEditOsUdaje::kZakladneUdaje},
                          {"PanelEdit3", "Label35", TEditOsUdaje::kZakladneUdaje}};
    for (const Link& l : links) {
        QWidget* strip = window.findChild<QWidget*>(QString::fromLatin1(l.strip));
        auto* link = strip ? strip->findChild<TLinkLabel*>(QString::fromLatin1(l.link)) : nullptr;
        if (!link)
            continue;
        const int page = l.page;
        onDataLink(window, link, [&window, page]() {
            auto* editor = window.windowOf<TEditOsUdaje>(QStringLiteral("EditOsUdaje"));
            if (editor && window.selectedOwner() >= 0)
                editor->showOwner(page);
        });
    }
}

} // namespace mainform
