// Feeds arbitrary bytes to the preferences parser, and checks that what it keeps survives being
// written and read again.

#include "platform/PreferencesFile.h"

#include <cstdlib>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QList<PreferenceLine> lines = parsePreferences(bytes);
    const ParsedPreferences parsed = foldPreferences(lines);

    for (const PreferenceLine &line : lines) {
        if ((line.key == PreferenceKey::Top || line.key == PreferenceKey::Left) &&
            (line.number < 0 || line.number > kMaxPreferencePosition))
            std::abort();
        if (line.key == PreferenceKey::Page && line.number != 0 && line.number != 1)
            std::abort();
    }

    Preferences prefs;
    prefs.unit = parsed.unit.value_or(QString());
    prefs.colourMode = parsed.colourMode.value_or(QString());
    prefs.top = parsed.top.value_or(1);
    prefs.left = parsed.left.value_or(1);
    prefs.page = parsed.page.value_or(0);
    prefs.toolbarShown = parsed.toolbarShown.value_or(false);
    prefs.largeForm = parsed.largeForm.value_or(false);
    const ParsedPreferences again = foldPreferences(parsePreferences(serializePreferences(prefs)));
    if (again.unit != parsed.unit || again.colourMode != parsed.colourMode ||
        again.page.value_or(0) != prefs.page || again.toolbarShown != prefs.toolbarShown ||
        again.largeForm != prefs.largeForm)
        std::abort();
    // A position of 0 is written but not read back; every other one comes back as it was.
    if (again.top.value_or(0) != (prefs.top > 0 ? prefs.top : 0) ||
        again.left.value_or(0) != (prefs.left > 0 ? prefs.left : 0))
        std::abort();
    return 0;
}
