#pragma once
// The end of the session as Unix announces it to a running program: SIGTERM (a logout, a
// shutdown, kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal gone). Left alone, each
// ends the process on the spot and whatever the program would write on its way out is lost; here
// the first becomes a call in the event loop, so that the program can end as it ends from its own
// Quit. One request often comes as two signals (a closed terminal hangs up the program and its
// shell forwards another SIGHUP; a systemd stop sends SIGTERM, then SIGHUP): those that follow the
// first within a second are that same request. One that comes later ends the program on the spot
// after all, so that a stuck program can be stopped.

#include <functional>

namespace platform {

// From now on the first of SIGTERM, SIGINT and SIGHUP calls `quit` from the event loop: the signal
// handler does nothing but note the time and write() a byte to a socket pair whose other end a
// QSocketNotifier watches, as Qt documents for Unix signals. Any of the three coming less than a
// second after it changes nothing: the close goes on. One coming a second or more after it, whether
// `quit` has not been called yet or has not ended the program, ends the program at once by that
// signal's default action. Once the event loop has ended, the three have their default action back.
// A signal the program was started with ignored (nohup ignores SIGHUP) stays ignored. Call once the
// QCoreApplication is made; a later call only replaces `quit`. Where there are no such signals it
// does nothing.
void onSessionEnd(std::function<void()> quit);

} // namespace platform
