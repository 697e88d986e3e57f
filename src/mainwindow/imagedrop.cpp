// An image file dropped on the main window.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/omaKentta.h"
#include "calc/numtext.h"
#include "platform/ImageSource.h"
#include "platform/SegmentedControl.h"

// The dropped file's pixel width and height go into the digital page's pixel fields and the
// window turns to that page. Only the first file counts; in a file of several images the last one
// that reports a size decides. The megapixel group is emptied and folded first, whether or not
// the file can be read; a file that can't be read changes nothing else.
void ZuzivuvWin::Event_DropObject(const QStringList &files, int) {
    if (files.isEmpty())
        return;
    tyhjennaMegapikselikentat();
    MegapikselitPoisNakyvista();

    const QString &file = files.front();
    if (file.isEmpty())
        return;
    const platform::ImageSource source(file);
    if (!source.isOpen())
        return;
    // Each image's size overwrites the one before it, so the last image that reports a size is
    // the one written: a file of many pages costs the window no more than a file of one.
    const auto properties = source.lastProperties();
    if (!properties)
        return;
    pikselia(1)->setText(calc::str(double(properties->pixelWidth)));
    pikselib(1)->setText(calc::str(double(properties->pixelHeight)));
    // "Digital Originals" is chosen as a click on its segment would choose it, so the window
    // ends as the user knows it from that click (the resolution field editable with it).
    SegmentedControl1()->setSelectedSegment(1);
    SegmentedControl1_Action(SegmentedControl1(), 1);
    sentitDigistaOikea();
    sentitDigistaVasen();
}
