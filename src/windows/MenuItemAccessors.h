#pragma once
// The items of the shared menu bar, one accessor per item name, for the windows that carry it.
// Every window shows the same actions, so an item renamed through one window reads the same in
// all of them. An item that the menu bar does not have gives nullptr.

#include <QString>

class QAction;

class MenuItemAccessors {
public:
    QAction *Sisalto() const { return item("Sisalto"); }
    QAction *MenuSisaltoMenuNaytaHarmaaSavyt() const { return item("MenuSisaltoMenuNaytaHarmaaSavyt"); }
    QAction *MenuSisaltoShowToolbar() const { return item("MenuSisaltoShowToolbar"); }
    QAction *Edit() const { return item("Edit"); }
    QAction *MenuMuokkausLahjoita() const { return item("MenuMuokkausLahjoita"); }
    QAction *kMenuLahjoitaEUR() const { return item("kMenuLahjoitaEUR"); }
    QAction *kMenuLahjoitaUSD() const { return item("kMenuLahjoitaUSD"); }
    QAction *AppleOhjelmasta() const { return item("AppleOhjelmasta"); }
    QAction *EditSelectAll() const { return item("EditSelectAll"); }
    QAction *UntitledMenu0() const { return item("UntitledMenu0"); }
    QAction *EditClear() const { return item("EditClear"); }
    QAction *EditPaste() const { return item("EditPaste"); }
    QAction *EditCopy() const { return item("EditCopy"); }
    QAction *EditCut() const { return item("EditCut"); }
    QAction *UntitledMenu1() const { return item("UntitledMenu1"); }
    QAction *EditUndo() const { return item("EditUndo"); }
    QAction *File() const { return item("File"); }
    QAction *kMenuFilekMenuLopeta() const { return item("kMenuFilekMenuLopeta"); }
    QAction *FileClose() const { return item("FileClose"); }

protected:
    ~MenuItemAccessors() = default;

private:
    static QAction *item(const char *name);
};
