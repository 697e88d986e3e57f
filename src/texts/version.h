#pragma once
// The program's version, as the About window and the application's version fields show it. The
// release version is the one place it is written, CMakeLists.txt's project version, which the
// build hands to the code as VANTOLI_VERSION_MAJOR, VANTOLI_VERSION_MINOR and VANTOLI_VERSION_PATCH.

#include <QString>

#if !defined(VANTOLI_VERSION_MAJOR) || !defined(VANTOLI_VERSION_MINOR) || !defined(VANTOLI_VERSION_PATCH)
#error "The build gives the project's version as VANTOLI_VERSION_MAJOR, _MINOR and _PATCH"
#endif

namespace version {

inline constexpr int MajorVersion = VANTOLI_VERSION_MAJOR;
inline constexpr int MinorVersion = VANTOLI_VERSION_MINOR;
inline constexpr int BugVersion = VANTOLI_VERSION_PATCH;
inline constexpr int StageCode = 3; // a final release
inline constexpr int NonReleaseVersion = 23;

// The major and minor number, joined by a point.
inline QString ShortVersion() {
    return QString::number(MajorVersion) + QLatin1Char('.') + QString::number(MinorVersion);
}
inline QString LongVersion() {
    return QStringLiteral("Vantoli ") + ShortVersion() + QStringLiteral(", prepress calculator");
}

} // namespace version
