/*
 * Builds the ratio explanation window on the shared explanation-window base. The constructor sets
 * the title and the shared menu bar, and then creates a heading, a read-only explanation and a
 * Close button on the central surface. It then registers the File menu's Close handler, moves the
 * window to its kept place and shows it. The Close button, the menu's Close item and Return or
 * Enter all end in close(), and the base deletes the window on close.
 */
#include "windows/ResWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "texts/kieliversiot.h"
#include "windows/windowkit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr QSize kDesignedSize(354, 394);

// The explanation's paragraphs are separated by carriage returns; the text area wants newlines.
QString explanationText() {
    QString text = kieliversiot::kTekstiPikselikerroinSelitys();
    // CRLF pairs go first, so "a\r\nb" becomes "a\nb" rather than "a\n\nb" when the lone carriage
    // returns are replaced next.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Black text on white, as designed, whatever the colour scheme.
QPalette blackOnWhite(QPalette palette) {
    // All three groups are set, so the text stays black on white also while the window is
    // inactive.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    return palette;
}

} // namespace

ResWindow::ResWindow(QWidget *parent) : SelitysIkkuna(&App::resWintop, &App::resWinleft, parent) {
    // Layout comes first because the controls are made on centralWidget(), which Layout sets.
    // Event_Open comes before show() so that the window appears at its kept place.
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
    show();
}

void ResWindow::Layout() {
    setWindowTitle(kieliversiot::kIkkunaPikselikerroin());
    setMenuBar(MenuBar1::instance()->buildMenuBar(this));

    auto *surface = new DesignSurface(kDesignedSize, this);
    surface->setObjectName(QStringLiteral("ResWindowContent"));
    // Unlike a fixed-size surface, this one lets the window be resized between these limits.
    surface->setMinimumSize(64, 64);
    surface->setMaximumSize(32000, 32000);
    setCentralWidget(surface);
    // The window starts at the size its menu bar and surface ask for.
    resize(sizeHint());
}

void ResWindow::CreateControls() {
    _CreateControls0();
}

void ResWindow::_CreateControls0() {
    QWidget *surface = centralWidget();

    // Created in tab order: the button, the explanation, the heading.
    pushButton1_ = new QPushButton(surface);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setText(kieliversiot::kMenuClose());
    pushButton1_->setGeometry(137, 344, 80, 20);
    pushButton1_->setFont(designFont(kSystemFontSize));
    pushButton1_->setDefault(true);
    connect(pushButton1_, &QPushButton::clicked, this, &ResWindow::PushButton1_Action);

    editField1_ = new QPlainTextEdit(surface);
    editField1_->setObjectName(QStringLiteral("EditField1"));
    editField1_->setGeometry(20, 59, 314, 249);
    editField1_->setFont(designFont(kSmallSystemFontSize));
    editField1_->setFrameShape(QFrame::NoFrame);
    editField1_->setReadOnly(true);
    editField1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    editField1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editField1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text must be readable whole: it scrolls when it does not fit in the designed area.
    editField1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves on to the next control instead of typing into the read-only text.
    editField1_->setTabChangesFocus(true);
    editField1_->setPalette(blackOnWhite(editField1_->palette()));
    editField1_->setBackgroundVisible(false);
    editField1_->setPlainText(explanationText());

    staticText1_ = new QLabel(surface);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setTextFormat(Qt::PlainText);
    staticText1_->setText(kieliversiot::kTekstiSavykuvienSkannausRes());
    staticText1_->setGeometry(20, 23, 334, 16);
    staticText1_->setFont(designFont(kSmallSystemFontSize, true));
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // This runs after every caption is set, so the heading and the button are fitted with their
    // real texts.
    keepCaptionsWhole(surface);
}

void ResWindow::PushButton1_Action() {
    close();
}

void ResWindow::keyPressEvent(QKeyEvent *event) {
    // Return and Enter press the default button wherever the focus is in the window.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        pushButton1_->click();
        event->accept();
        return;
    }
    // All other keys get the main window's usual handling.
    QMainWindow::keyPressEvent(event);
}
