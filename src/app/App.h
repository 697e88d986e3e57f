#pragma once
// The application object: one per run, created at start-up, reached through App::instance().

#include <QObject>
#include <QString>

class App : public QObject {
    Q_OBJECT
public:
    // The one application object; created at its first use when start-up has not made it yet.
    static App *instance();

    // Main window position as last recorded when the window moved.
    qint64 wintop = 0;
    qint64 winleft = 0;
    // Ratio and halftone-dot window positions, kept for the run only.
    qint64 resWintop = 0;
    qint64 resWinleft = 0;
    qint64 rastiktop = 0;
    qint64 rastikleft = 0;
    // The recorded window form: true for the large form.
    bool isoIkkunaKoko = false;

    // Version data.
    static constexpr int MajorVersion = 3;
    static constexpr int MinorVersion = 7;
    static constexpr int BugVersion = 0;
    static constexpr int StageCode = 3;
    static constexpr int NonReleaseVersion = 23;
    static QString ShortVersion() { return QStringLiteral("3.7"); }
    static QString LongVersion() { return QStringLiteral("Vantoli 3.7, prepress calculator"); }

private:
    App() = default;
};
