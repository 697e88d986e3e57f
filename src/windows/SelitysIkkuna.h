#pragma once
// What the two explanation windows (ratio and halftone dots) share: the shared menu bar's Close
// item, the Close item's text while the window is active, and a place kept in the application
// object for the rest of the run.

#include <QMainWindow>

#include "app/App.h"
#include "windows/MenuItemAccessors.h"

class SelitysIkkuna : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    // The File menu's Close item while this window is active: closes it; answers false.
    bool _FileClose_Action();

    // Takes the kept place when one is kept (its top above 0).
    void Event_Open();
    // Keeps the window's place.
    void Event_Moved();
    // Names this window in the Close item.
    void Event_Activate();

protected:
    // `keptTop` and `keptLeft` are the application object's fields that keep this kind's place.
    SelitysIkkuna(qint64 App::*keptTop, qint64 App::*keptLeft, QWidget *parent);

    void AddMenuHandlers();

    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    qint64 App::*keptTop_;
    qint64 App::*keptLeft_;
};
