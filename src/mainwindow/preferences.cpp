// The preferences file QuorvelPrefFile: written when the main window closes, read as the last step
// of its opening.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/App.h"
#include "app/Toolbar1.h"
#include "platform/PreferencesFile.h"
#include "platform/SegmentedControl.h"
#include "platform/ToolbarVisibility.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

// The name of the first checked button, in the order given; empty when none is.
QString firstChecked(std::initializer_list<QRadioButton *> buttons) {
    for (QRadioButton *button : buttons)
        if (button->isChecked())
            return button->objectName();
    return QString();
}

// Whether a window frame at `frame` shows enough of its title bar (the frame's top `titleBar`
// pixels, taken as at least 20) on one of the screens there are now for the person to take hold
// of it: a strip of at least 100 x 20 px on a single screen's available area.
bool titleBarOnSomeScreen(const QRect &frame, int titleBar) {
    const QRect strip(frame.topLeft(), QSize(frame.width(), std::max(titleBar, 20)));
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect shown = screen->availableGeometry() & strip;
        if (shown.width() >= 100 && shown.height() >= 20)
            return true;
    }
    return false;
}

} // namespace

void ZuzivuvWin::kirjoitapreferenssit() {
    platform::Preferences prefs;
    prefs.unit = firstChecked({bmm(), binch(), bcm(), bpt(), bpi()});
    prefs.colourMode = firstChecked({blineart(), bharmaa(), brgb(), bcmyk()});
    // The position as the move event last reported it, not as the window stands now.
    prefs.top = App::instance()->wintop;
    prefs.left = App::instance()->winleft;
    prefs.page = pageShown() == 0 ? 0 : 1;
    prefs.toolbarShown = NaytaToolbar;
    prefs.largeForm = App::instance()->isoIkkunaKoko;
    // Written whole or not at all: a failure leaves the earlier file as it was, says so on one line
    // and lets the window close all the same.
    const QString path = platform::preferencesFilePath();
    QString failure;
    if (!platform::writePreferencesFile(platform::serializePreferences(prefs), path, &failure)) {
        const QString file = path.isEmpty() ? QLatin1String(platform::kPreferencesFileName) : path;
        qWarning().noquote()
            << QStringLiteral("Vantoli: could not save the settings to %1: %2").arg(file, failure);
    }
}

void ZuzivuvWin::luepreferenssit() {
    const QString path = platform::preferencesFilePath();
    const platform::PreferencesFileContents file = platform::readPreferencesFile(path);
    if (file.state == platform::PreferencesFileState::Missing) {
        mikamitta = QStringLiteral("bmm");
        return;
    }
    // A file that cannot be read is said on one line, as a failed save is, and then passed over
    // like one that holds nothing known: the window keeps what the opening gave it.
    if (file.state == platform::PreferencesFileState::Unreadable) {
        qWarning().noquote()
            << QStringLiteral("Vantoli: could not read the settings from %1: %2").arg(path, file.failure);
    }
    const QList<platform::PreferenceLine> lines = file.state == platform::PreferencesFileState::Read
                                                      ? platform::parsePreferences(file.bytes)
                                                      : QList<platform::PreferenceLine>();

    // Each valid line in file order, so that a key given twice ends with its last value. A unit or
    // colour button checked here runs its own handler, as a click would.
    std::optional<int> top;
    std::optional<int> left;
    for (const platform::PreferenceLine &line : lines) {
        switch (line.key) {
        case platform::PreferenceKey::Unit:
        case platform::PreferenceKey::ColourMode:
            if (auto *button = qobject_cast<QRadioButton *>(controlByName(line.code)))
                button->setChecked(true);
            break;
        case platform::PreferenceKey::Top:
            top = static_cast<int>(line.number);
            break;
        case platform::PreferenceKey::Left:
            left = static_cast<int>(line.number);
            break;
        case platform::PreferenceKey::Page: {
            // Selecting the segment from code runs no handler: the page is chosen as a click
            // would choose it, with the page's rule for skandpi.
            const int page = static_cast<int>(line.number);
            SegmentedControl1()->setSelectedSegment(page);
            SegmentedControl1_Action(SegmentedControl1(), page);
            break;
        }
        case platform::PreferenceKey::Toolbar:
            NaytaToolbar = line.flag;
            platform::showHideToolbar(this, Toolbar11(), line.flag);
            break;
        case platform::PreferenceKey::LargeForm:
            App::instance()->isoIkkunaKoko = line.flag;
            if (line.flag)
                MuutaSuureksi();
            else
                MuutaPieneksi();
            break;
        }
    }

    // The position is taken as a whole, once both values are known: only where the window's title
    // bar shows on a screen there is now; otherwise the window stays where the opening put it.
    if (top || left) {
        const QRect frame = frameGeometry();
        const QRect to(QPoint(left.value_or(frame.x()), top.value_or(frame.y())), frame.size());
        if (titleBarOnSomeScreen(to, geometry().top() - frame.top()))
            move(to.topLeft());
    }

    // The unit switches convert from mikamitta: when no unit switch has recorded a unit (the file
    // named the unit already selected, or none), it takes the unit that is selected.
    if (mikamitta.isEmpty())
        mikamitta = firstChecked({bmm(), binch(), bcm(), bpt(), bpi()});
}
