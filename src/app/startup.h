#pragma once
// Start-up, in order: what main() does between making the QApplication and running its event
// loop. The benchmark of the start-up runs the same steps.

namespace startup {

// Translations of the texts, the file types, the application object with its version and the
// shared menu bar, and the application's menu handlers.
void EarlyStartup();
// Opens the main window, which shows itself.
void LateStartup();

} // namespace startup
