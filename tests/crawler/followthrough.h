#pragma once
// A command of a part of a window (a room's "Pridať" in the box with the
// room's name, area and correction) that takes what the walked field holds
// only once the part's other fields are filled, and only into the window:
// the person fills those fields and gives it again, then gives the
// window's own command that stores what the window holds (the owner's
// "Pridať"), filling in what that command's refusal points at. The walk
// follows the road so, to what the program holds, before it compares.
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace crawler {

// The part of the window that holds both the command and `walked` (a box,
// not the whole window) when the command may take what was typed there
// into the window (no cancel, close, removal or step on); else nullptr.
QWidget* partOfCommand(QWidget& window, QAbstractButton* command, QWidget* walked);

// The entries the window's lists and trees show, counted: a window that
// keeps entries added and not stored for its next opening (the new
// owner's rooms) shows them at that opening.
int entriesShown(QWidget& window);

// The window's commands that store given in turn, each refusal's empty
// fields (the one it left the focus in, those it marked red) filled and
// the command given again, until `heldAsBefore` no longer holds or the
// window closed; `outside`: a part whose commands are not given. What
// was done, as a road's steps joined by ", ".
QString giveStoringCommands(QWidget& window, const QWidget* outside, QWidget* walked,
                            const std::function<bool()>& heldAsBefore);

// Noted as the road is about to give `command` with `walked` typed into;
// `follow` once it was given.
class PartFollowing {
public:
    PartFollowing(QWidget& window, QAbstractButton* command, QWidget* walked);

    // When `command` is one of the part of the window `walked` sits in (and
    // no cancel, close or removal) and the program holds what it held
    // (`heldAsBefore`): if it took nothing (the part's fields show what
    // they showed), the part's other empty fields are filled with a good
    // value of their kinds and it is given again; once it took the typing
    // into the window (the part's fields show another text), the window's
    // commands that store (not a cancel, a close, a removal or a step on)
    // are given in turn, each refusal's empty fields (the one it left the
    // focus in, those it marked red) filled and the command given again,
    // until the program holds something else or the window closed. Returns
    // what was done, as the road's continuation (", potom …"), empty when
    // nothing.
    QString follow(const std::function<bool()>& heldAsBefore);

private:
    QPointer<QWidget> window_;
    QPointer<QAbstractButton> command_;
    QPointer<QWidget> walked_;
    QPointer<QWidget> part_;
    QString partShowed_;
};

} // namespace crawler
