#pragma once
// The end of the session as Unix announces it to a running program: SIGTERM (a logout, a
// shutdown, kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal gone). Left alone, each
// ends the process on the spot and whatever the program would write on its way out is lost; here
// each becomes a call in the event loop, so that the program can end as it ends from its own Quit.

#include <functional>

namespace platform {

// From now on SIGTERM, SIGINT and SIGHUP call `quit` from the event loop. The signal handler does
// nothing but write() a byte to a socket pair whose other end a QSocketNotifier watches, as Qt
// documents for Unix signals; signals that come together give one call, and a signal that comes
// while `quit` runs gives another call after it. A signal the program was started with ignored
// (nohup ignores SIGHUP) stays ignored. Call once the QCoreApplication is made; a later call only
// replaces `quit`. Where there are no such signals it does nothing.
void onSessionEnd(std::function<void()> quit);

} // namespace platform
