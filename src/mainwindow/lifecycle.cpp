// The main window's life cycle: opening, activation, moving, keys and closing; the page switch and
// the small and large window forms.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/App.h"
#include "app/Toolbar1.h"
#include "app/mitat.h"
#include "app/omaKentta.h"
#include "platform/SegmentedControl.h"
#include "platform/ToolbarVisibility.h"
#include "windows/windowkit.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>

std::function<Qt::KeyboardModifiers()> ZuzivuvWin::heldModifiers = [] {
    return QGuiApplication::queryKeyboardModifiers();
};

std::function<void(int)> ZuzivuvWin::endProgram = [](int code) { QCoreApplication::exit(code); };

void ZuzivuvWin::Event_Moved() {
    // The frame's position, as move() takes it, so that restoring it puts the window back here.
    // (x() and y() may still hold the place from before the system corrected the first placement
    // for the frame; pos() already gives the corrected one.)
    const QPoint at = pos();
    App::instance()->wintop = at.y();
    App::instance()->winleft = at.x();
}

void ZuzivuvWin::Event_Activate() {
    if (avaaminenmenossa) {
        cma()->setText(QString());
        cmb()->setText(QString());
        avaaminenmenossa = false;
    }
    if (QAction *item = FileClose())
        item->setText(closeItemText(windowTitle()));
}

bool ZuzivuvWin::Event_KeyDown(const QString &key) {
    if (missafocus == QLatin1String("ikkuna") && key == QLatin1String("\t"))
        cmd()->setFocus(Qt::TabFocusReason);
    return false;
}

void ZuzivuvWin::Event_Open() {
    // Image files may be dropped on the window (the drop itself filters them).
    setAcceptDrops(true);
#if QT_CONFIG(sessionmanager)
    // A session manager that asks the program to save its data gets the settings written, the
    // window left open: the session may yet go on. (The session's end itself closes the window as
    // Quit does, which writes them again.)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &ZuzivuvWin::kirjoitapreferenssit,
            Qt::DirectConnection);
#endif
    avaaminenmenossa = true;

    // Option (Alt) or Shift held as the window opens gives the large form.
    const Qt::KeyboardModifiers held = heldModifiers ? heldModifiers() : Qt::NoModifier;
    if (held & (Qt::AltModifier | Qt::ShiftModifier)) {
        MuutaSuureksi();
        App::instance()->isoIkkunaKoko = true;
    }

    // The toolbar goes (NaytaToolbar stays false); then the window is centred from the form's
    // height just taken. Hidden first, as the centring places the content area, which moves up
    // when the toolbar above it goes.
    platform::showHideToolbar(this, Toolbar11(), false);
    mitat::keskitaIkkuna(this);

    // Page 0 is shown and skandpi read-only since creation; selecting the segment reports nothing.
    SegmentedControl1()->setSelectedSegment(0);

    luepreferenssit();
}

void ZuzivuvWin::Event_Close() {
    kirjoitapreferenssit();
    // Closing the main window ends the program, whatever other windows are open.
    if (endProgram)
        endProgram(0);
}

void ZuzivuvWin::suoritaSivunVaihto(int page) {
    if (page >= 0 && page < PagePanel1()->count())
        PagePanel1()->setCurrentIndex(page);
}

void ZuzivuvWin::MuutaPieneksi() {
    setContentHeight(SmallHeight);
    setWindowTop(StaticText18(), 319);
    setWindowTop(lehtilaatu(), 337);
    GroupBox3()->setVisible(false);
    tulostinresminimi()->setVisible(false);
}

void ZuzivuvWin::MuutaSuureksi() {
    setContentHeight(LargeHeight);
    setWindowTop(StaticText18(), 309);
    setWindowTop(lehtilaatu(), 327);
    GroupBox3()->setVisible(true);
    tulostinresminimi()->setVisible(true);
}
