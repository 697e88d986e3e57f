#pragma once
// The version that CMakeLists.txt declares, as the build hands it to the tests, for checking what the
// program shows of its version against it.

#include <QString>
#include <QVersionNumber>

inline QVersionNumber declaredVersion() {
    return QVersionNumber::fromString(QStringLiteral(VANTOLI_DECLARED_VERSION));
}

// Its major and minor number, joined by a point: the version as the program shows it.
inline QString declaredShortVersion() {
    const QVersionNumber declared = declaredVersion();
    return QStringLiteral("%1.%2").arg(declared.majorVersion()).arg(declared.minorVersion());
}
