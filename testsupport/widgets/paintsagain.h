#pragma once
// Whether a window paints again when asked to: a window whose program waits
// for something (a keyring's prompt, a server) without letting its events
// run never does, and shows a frozen picture to the person.
class QWidget;

namespace fixtures {

bool paintsAgain(QWidget& window);

} // namespace fixtures
