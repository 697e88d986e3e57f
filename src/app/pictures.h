#pragma once
// The four named pictures of the application's resources, each loaded on first use and kept;
// a load that fails gives a null pixmap and is tried again at the next call.

#include <QPixmap>

QPixmap quorvelikoni2_64();
QPixmap pikselikerroin();
QPixmap rasteripiste();
QPixmap Rasteripistekuva();
