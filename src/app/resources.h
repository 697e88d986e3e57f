#pragma once
// The program's resources (pictures, translations) live in the static library; this registers
// them with Qt before their first use. Registering reads no file; calling it again does nothing.

void ensureResources();
