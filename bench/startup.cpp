// Start-up time: does what main() does, waits until the main window is on screen and has been
// painted once, prints the time taken and exits (without closing the window, so no closing work
// runs). Run it under a display, e.g. xvfb-run build/bench_startup, or with
// QT_QPA_PLATFORM=offscreen.

#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

class ShownWatcher : public QObject {
public:
    explicit ShownWatcher(const QElapsedTimer &clock) : clock_(clock) {}
    qint64 exposedAt = -1;
    qint64 paintedAt = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && exposedAt < 0) {
            if (auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed())
                exposedAt = clock_.nsecsElapsed();
        } else if (event->type() == QEvent::Paint && paintedAt < 0 && exposedAt >= 0) {
            paintedAt = clock_.nsecsElapsed();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    const QElapsedTimer &clock_;
};

} // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    QStandardPaths::setTestModeEnabled(true); // never touch the user's own preferences

    QApplication application(argc, argv);
    const qint64 applicationAt = clock.nsecsElapsed();
    startup::EarlyStartup();
    const qint64 earlyAt = clock.nsecsElapsed();
    startup::LateStartup();
    const qint64 createdAt = clock.nsecsElapsed();

    ShownWatcher watcher(clock);
    ZuzivuvWin *window = ZuzivuvWin::instance();
    window->installEventFilter(&watcher);
    if (window->windowHandle())
        window->windowHandle()->installEventFilter(&watcher);
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
    const int status = QApplication::exec();

    auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 1); };
    QTextStream out(stdout);
    out << "QApplication ready:      " << ms(applicationAt) << " ms\n"
        << "early start-up done:     " << ms(earlyAt) << " ms\n"
        << "main window created:     " << ms(createdAt) << " ms\n"
        << "main window exposed:     " << ms(watcher.exposedAt) << " ms\n"
        << "main window first paint: " << ms(watcher.paintedAt) << " ms\n";
    if (status != 0)
        out << "the main window was not shown within 10 s\n";
    return status;
}
