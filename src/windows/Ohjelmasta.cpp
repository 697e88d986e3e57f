#include "windows/Ohjelmasta.h"

#include "texts/version.h"
#include "texts/kieliversiot.h"
#include "app/pictures.h"
#include "windows/openwindows.h"
#include "windows/windowkit.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr QSize kDesignedSize(286, 244);
constexpr int kNameFontSize = 18;

QLabel *centredLabel(QWidget *parent, const char *name, const QRect &place, const QFont &font) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

} // namespace

Ohjelmasta *Ohjelmasta::instance() {
    const QList<Ohjelmasta *> open = openWindowsOf<Ohjelmasta>();
    if (!open.isEmpty())
        return open.first();
    return new Ohjelmasta;
}

Ohjelmasta *Ohjelmasta::showAbout() {
    Ohjelmasta *about = instance();
    bringToFront(about);
    return about;
}

QString Ohjelmasta::kKieliVersio(const QString &language) {
    return kieliversiot::lookup(u"Ohjelmasta.kKieliVersio", u"Version", language);
}

Ohjelmasta::Ohjelmasta() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    StaticText1_Open(staticText1_);
    Event_Open();
    show();
}

void Ohjelmasta::Layout() {
    // A title bar with no visible title and with a close button only; a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // No title shows: an empty title would not do, as Qt gives the platform the program's name in
    // its place (on X11 the title bar then reads "Vantoli"). A single blank is a title Qt hands on
    // as it stands, and it shows as nothing.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(kDesignedSize);
}

void Ohjelmasta::CreateControls() {
    _CreateControls0();
}

void Ohjelmasta::_CreateControls0() {
    // The texts follow the colour scheme's text colour, so they stay readable on a dark window.
    const QFont small = designFont(kSmallSystemFontSize);

    staticText1_ = centredLabel(this, "StaticText1", QRect(43, 155, 200, 16), small);

    canvas1_ = new BackdropCanvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setBackdrop(quorvelikoni2_64());
    canvas1_->setGeometry(111, 30, 80, 80);

    label1_ = centredLabel(this, "Label1", QRect(0, 120, 286, 24), designFont(kNameFontSize, true));
    label1_->setText(kieliversiot::kOhjelmanNimi());

    label2_ = centredLabel(this, "Label2", QRect(0, 183, 286, 20), small);
    label2_->setText(QStringLiteral("\u00A9 The Vantoli developers"));

    label3_ = centredLabel(this, "Label3", QRect(0, 198, 286, 20), small);
    label3_->setText(kieliversiot::kKaannettyKielelle());

    keepCaptionsWhole(this);
}

void Ohjelmasta::StaticText1_Open(QLabel *label) {
    if (label)
        label->setText(kKieliVersio() + QLatin1String("  ") + version::ShortVersion());
}

bool Ohjelmasta::Event_MouseDown(int, int) {
    close();
    return false;
}

void Ohjelmasta::Event_Open() {}

void Ohjelmasta::mousePressEvent(QMouseEvent *event) {
    // Presses on the labels and the icon come here too: none of them takes the mouse.
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
    event->accept();
}
