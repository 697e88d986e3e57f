#include "app/pictures.h"

QPixmap quorvelikoni2_64() { return {}; }
QPixmap pikselikerroin() { return {}; }
QPixmap rasteripiste() { return {}; }
QPixmap Rasteripistekuva() { return {}; }
