// The main window class ZuzivuvWin: its single instance, the registry through which every control
// is reached by name, the re-entry guard and focus helpers, and Qt's window events passed on to
// the window's handlers.
#include "mainwindow/form/ZuzivuvWin.h"

#include "app/MenuBar1.h"
#include "platform/ImageSource.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QStackedWidget>
#include <QUrl>

ZuzivuvWin *ZuzivuvWin::instance() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *win = qobject_cast<ZuzivuvWin *>(w))
            return win;
    auto *win = new ZuzivuvWin;
    win->show();
    return win;
}

// Opening order: the window's own settings, every control with its design-time settings (which
// run no handler), the menu handlers, the handlers' hook-up, the controls' opening handlers in
// creation order, then the window's Open event. instance() shows the window; activation follows.
ZuzivuvWin::ZuzivuvWin() {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    connectHandlers();
    wireWindowEvents();
    runOpenHandlers();
    Event_Open();
}

ZuzivuvWin::~ZuzivuvWin() = default;

void ZuzivuvWin::registerControl(const QString &name, int index, QWidget *control) {
    control->setObjectName(name);
    registry_.push_back({name, index, control});
    if (index == NoIndex) {
        byName_.insert(name, control);
    } else {
        QVector<QWidget *> &elements = arrays_[name];
        if (elements.size() <= index)
            elements.resize(index + 1);
        elements[index] = control;
    }
}

QWidget *ZuzivuvWin::controlByName(const QString &name) const {
    if (QWidget *control = byName_.value(name))
        return control;
    // An array asked for by its name alone gives its first element.
    const QVector<QWidget *> elements = arrays_.value(name);
    return elements.isEmpty() ? nullptr : elements.front();
}

QWidget *ZuzivuvWin::controlByNameIndex(const QString &name, int index) const {
    const QVector<QWidget *> elements = arrays_.value(name);
    return index >= 0 && index < elements.size() ? elements[index] : nullptr;
}

QLabel *ZuzivuvWin::OtsikkoSize(int index) const {
    return index >= 0 && index < 3 ? OtsikkoSize_[index] : nullptr;
}

omaKentta *ZuzivuvWin::pikselia(int index) const {
    return index >= 0 && index < 2 ? pikselia_[index] : nullptr;
}

omaKentta *ZuzivuvWin::pikselib(int index) const {
    return index >= 0 && index < 2 ? pikselib_[index] : nullptr;
}

// ---- Helpers ----

bool ZuzivuvWin::claimKukatekee(const QString &name) {
    if (kukatekee.isEmpty())
        kukatekee = name;
    return kukatekee == name;
}

void ZuzivuvWin::releaseKukatekee() {
    kukatekee.clear();
}

void ZuzivuvWin::windowTakesFocus() {
    if (!fieldKeepsFocus)
        focusHolder_->setFocus(Qt::OtherFocusReason);
    missafocus = QStringLiteral("ikkuna");
}

int ZuzivuvWin::pageShown() const {
    return PagePanel1_->currentIndex();
}

QRect ZuzivuvWin::windowRect(const QWidget *control) const {
    QWidget *content = centralWidget();
    if (!content->isAncestorOf(control))
        return control->geometry();
    return {control->mapTo(content, QPoint(0, 0)), control->size()};
}

void ZuzivuvWin::setWindowPos(QWidget *control, const QPoint &pos) {
    control->move(toParent(control->parentWidget(), pos));
}

void ZuzivuvWin::setWindowTop(QWidget *control, int top) {
    setWindowPos(control, QPoint(windowRect(control).left(), top));
}

void ZuzivuvWin::setContentHeight(int height) {
    centralWidget()->setFixedHeight(height);
    layout()->activate();
}

bool ZuzivuvWin::IsEventImplemented(const QString &eventName) {
    static const QStringList handled = {QStringLiteral("Activate"),   QStringLiteral("AddMenuHandlers"),
                                        QStringLiteral("Close"),      QStringLiteral("CreateControls"),
                                        QStringLiteral("DropObject"), QStringLiteral("EnableMenuItems"),
                                        QStringLiteral("KeyDown"),    QStringLiteral("Layout"),
                                        QStringLiteral("Moved"),      QStringLiteral("Open")};
    return handled.contains(eventName);
}

// ---- Window events ----

void ZuzivuvWin::wireWindowEvents() {
    // Keys reach the window while it has the focus itself (its focus holder, or no focus widget).
    focusHolder_->installEventFilter(this);
    installEventFilter(this);
    // The menus are prepared each time one opens over this window: the menus of this window's
    // menu bar, which may be the shared ones that other windows show too.
    QSet<QMenu *> menus;
    if (QMenuBar *bar = menuBar())
        for (QAction *action : bar->actions())
            if (action->menu())
                menus.insert(action->menu());
    for (const char *name : {"File", "Edit", "Sisalto"})
        if (QMenu *menu = MenuBar1::instance()->menu(QString::fromLatin1(name)))
            menus.insert(menu);
    for (QMenu *menu : std::as_const(menus)) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (QApplication::activeWindow() == this)
                Event_EnableMenuItems();
        });
    }
}

bool ZuzivuvWin::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && (watched == focusHolder_ || watched == this)) {
        QWidget *const focus = QApplication::focusWidget();
        // A key that a control left unhandled is not the window's.
        const bool windowHasFocus = !focus || focus == focusHolder_ || focus == this;
        if (windowHasFocus && watched == (focus ? focus : this)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->key() == Qt::Key_Tab ? QStringLiteral("\t") : key->text();
            // The key goes on to Qt unless the handler consumed it or moved the focus itself
            // (Tab would otherwise move it once more).
            if (Event_KeyDown(text) || QApplication::focusWidget() != focus)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ZuzivuvWin::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void ZuzivuvWin::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void ZuzivuvWin::closeEvent(QCloseEvent *event) {
    event->accept();
    Event_Close();
}

namespace {
// The image files the window takes: the file type "kuvat".
QStringList droppableFiles(const QMimeData *data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const QString extension = QLatin1Char('.') + QFileInfo(path).suffix().toLower();
        if (platform::ImageSource::extensions().contains(extension))
            files.push_back(path);
    }
    return files;
}
} // namespace

void ZuzivuvWin::dragEnterEvent(QDragEnterEvent *event) {
    if (droppableFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ZuzivuvWin::dropEvent(QDropEvent *event) {
    const QStringList files = droppableFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Event_DropObject(files, int(event->dropAction()));
}

// No context menu of the window's own: nothing may hide the toolbar behind NaytaToolbar's back.
QMenu *ZuzivuvWin::createPopupMenu() {
    return nullptr;
}
