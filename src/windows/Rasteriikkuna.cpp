#include "windows/Rasteriikkuna.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/pictures.h"
#include "texts/kieliversiot.h"
#include "windows/windowkit.h"

#include <QLayout>
#include <QMenuBar>

namespace {
constexpr QSize kDesignedSize(1040, 487);
}

Rasteriikkuna::Rasteriikkuna(QWidget *parent) : SelitysIkkuna(&App::rastiktop, &App::rastikleft, parent) {
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
    show();
}

void Rasteriikkuna::Layout() {
    setWindowTitle(kieliversiot::kIkkunaRasteriIkkuna());
    setMenuBar(MenuBar1::instance()->buildMenuBar(this));

    // Close and minimise buttons; the window cannot be resized or zoomed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The picture stands on white whatever the colour scheme.
    auto *surface = new DesignSurface(kDesignedSize, this);
    surface->setObjectName(QStringLiteral("RasteriikkunaContent"));
    surface->setFixedSize(kDesignedSize);
    QPalette palette = surface->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, Qt::white);
    surface->setPalette(palette);
    surface->setAutoFillBackground(true);
    setCentralWidget(surface);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    resize(sizeHint());
}

void Rasteriikkuna::CreateControls() {
    _CreateControls0();
}

void Rasteriikkuna::_CreateControls0() {
    canvas1_ = new BackdropCanvas(centralWidget());
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    // The illustration is the canvas's backdrop, at its top left; the canvas has the illustration's
    // size, so the picture fills it whole, unscaled.
    canvas1_->setBackdrop(Rasteripistekuva());
    canvas1_->setGeometry(20, 20, 1000, 447);
}
