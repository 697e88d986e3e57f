#pragma once
// The preferences file: where it lives, its exact bytes, and a careful reading of it.
//
// The file `QuorvelPrefFile` lies directly in the user's configuration folder (QStandardPaths'
// GenericConfigLocation, which QStandardPaths' test mode moves aside). It is plain ASCII: one line
// per setting, made of a key, one blank and a value, each line ended by a carriage return, in the
// order myksikko, vvari, pikt, pikl, osiv, naytatyokalupalkki, isoikkunakoko.
//
// Reading splits at carriage returns only: a line feed is an ordinary character, so a file with LF
// or CRLF line ends yields keys with a leading line feed (which match nothing) past its first line.
// Keys and codes are compared without regard to letter case. Only known keys with known values are
// kept; everything else is dropped without a word.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

// The settings as the writer writes them.
struct Preferences {
    QString unit;       // "bmm", "binch", "bcm", "bpt" or "bpi"; anything else leaves its line out
    QString colourMode; // "blineart", "bharmaa", "brgb" or "bcmyk"; likewise
    qint64 top = 0;     // window position, written as whole numbers
    qint64 left = 0;
    int page = 0; // written "0" for page 0 and "1" for any other page
    bool toolbarShown = false;
    bool largeForm = false;
};

// The exact bytes of the file for `prefs`.
QByteArray serializePreferences(const Preferences &prefs);

// The folder and the file. Empty when the platform names no configuration folder.
QString preferencesFolder();
QString preferencesFilePath();
inline constexpr char kPreferencesFileName[] = "QuorvelPrefFile";

// Writes `bytes` as the whole file, atomically: the old file stays intact, byte for byte, unless
// the new one reached the disk complete. Creates the folder when needed. A symbolic link in the
// file's place is written through and stays a link when it leads to a regular file, or to nothing
// yet (the file is then created where the link points); anything else in the file's place, or at
// the end of its links (a folder, a FIFO, a device), is left alone and the write fails. False when
// nothing was written; `failure`, when given, then receives the reason in a few words.
bool writePreferencesFile(const QByteArray &bytes, const QString &path = preferencesFilePath(),
                          QString *failure = nullptr);

// Reading the file's bytes: only a regular file of at most kMaxPreferencesFileSize bytes is read.
// Anything else that is there is refused with its reason in a few words, for the caller to report.
inline constexpr qint64 kMaxPreferencesFileSize = 64 * 1024;
enum class PreferencesFileState {
    Missing,    // no file of that name: the first run
    Unreadable, // something is there, but not a readable regular file of sane size
    Read,       // `bytes` holds the whole file (possibly empty)
};
struct PreferencesFileContents {
    PreferencesFileState state = PreferencesFileState::Missing;
    QByteArray bytes;
    QString failure; // Unreadable: why, in a few words ("it is a folder, not a regular file")
};
PreferencesFileContents readPreferencesFile(const QString &path = preferencesFilePath());

// One line of the file that names a known key with a value that is valid for it.
enum class PreferenceKey { Unit, ColourMode, Top, Left, Page, Toolbar, LargeForm };
struct PreferenceLine {
    PreferenceKey key = PreferenceKey::Unit;
    QString code;      // Unit, ColourMode: the button name, in lower case
    qint64 number = 0; // Top, Left: the position (1 and up); Page: 0 or 1
    bool flag = false; // Toolbar, LargeForm: true for the value "1", false for any other
    friend bool operator==(const PreferenceLine &, const PreferenceLine &) = default;
};

// Largest window position taken from the file; larger ones are dropped.
inline constexpr qint64 kMaxPreferencePosition = 1000000;

// The valid lines in file order; a key that appears again is listed again, so applying the lines
// in order lets the last one decide. The values are read as follows:
// - myksikko, vvari: one of the codes above, else the line is dropped;
// - pikt, pikl: the leading number of the value (no number reads as 0); kept only when it is above
//   0, truncated toward zero, and at most kMaxPreferencePosition (a fraction below 1 gives 0);
// - osiv: the leading number truncated toward zero; kept only when it is 0 or 1 (an empty value
//   reads as page 0);
// - naytatyokalupalkki, isoikkunakoko: "1" is on, any other value (even an empty one) is off.
QList<PreferenceLine> parsePreferences(QByteArrayView bytes);

// The same lines folded together: for each key, the value of its last line, if any.
struct ParsedPreferences {
    std::optional<QString> unit;
    std::optional<QString> colourMode;
    std::optional<qint64> top;
    std::optional<qint64> left;
    std::optional<int> page;
    std::optional<bool> toolbarShown;
    std::optional<bool> largeForm;
    friend bool operator==(const ParsedPreferences &, const ParsedPreferences &) = default;
};
ParsedPreferences foldPreferences(const QList<PreferenceLine> &lines);

} // namespace platform
