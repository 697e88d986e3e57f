#pragma once
// The program's version, as the About window and the application's version fields show it.

#include <QString>

namespace version {

inline constexpr int MajorVersion = 3;
inline constexpr int MinorVersion = 7;
inline constexpr int BugVersion = 0;
inline constexpr int StageCode = 3; // a final release
inline constexpr int NonReleaseVersion = 23;

inline QString ShortVersion() {
    return QStringLiteral("3.7");
}
inline QString LongVersion() {
    return QStringLiteral("Vantoli 3.7, prepress calculator");
}

} // namespace version
