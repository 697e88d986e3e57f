#pragma once
// Shared by the start-up benchmarks: waits until a shown window has been painted whole once (the
// window and every control in it) and reports, one "name value" line each, when that was done and
// how much memory the process had taken at its peak by then.
//
//   paint_ms   time from main() entry to the end of the first whole paint
//   paint_at   the monotonic clock at that moment, in nanoseconds (the driver subtracts the
//              moment it started the process, which gives the time from process start)
//   peak_kb    peak resident memory (VmHWM), in KiB
//   cpu_ms     processor time (user and system) the process had taken by the first paint; on a
//              busy machine it varies less than the time on the clock

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <time.h>

namespace firstpaint {

inline qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Peak resident memory of this process in KiB, from /proc/self/status.
inline qint64 peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

class Watcher : public QObject {
public:
    explicit Watcher(const QElapsedTimer &clock) : clock_(clock) {}
    qint64 exposedAt = -1; // ns since main() entry
    qint64 paintedAt = -1;
    qint64 paintedAtMonotonic = -1;
    double cpuAtPaint = -1;
    qint64 peakAtPaint = -1;

    // Watches `window` (and its native window) and ends the event loop after its first paint.
    void watch(QWidget *window) {
        window->installEventFilter(this);
        if (window->windowHandle())
            window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && exposedAt < 0) {
            if (auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed())
                exposedAt = clock_.nsecsElapsed();
        } else if (event->type() == QEvent::Paint && !painting_ && exposedAt >= 0) {
            // The window is painted first, then every control in it, and the frame is handed to
            // the platform; the timer runs once all of that is done.
            painting_ = true;
            QTimer::singleShot(0, qApp, [this] {
                paintedAt = clock_.nsecsElapsed();
                paintedAtMonotonic = monotonicNs();
                cpuAtPaint = cpuMs();
                peakAtPaint = peakKb();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const QElapsedTimer &clock_;
    bool painting_ = false;
};

inline QString ms(qint64 ns) {
    return QString::number(ns / 1e6, 'f', 2);
}

// Prints the four figures every child reports.
inline void report(QTextStream &out, const Watcher &watcher) {
    out << "paint_ms " << ms(watcher.paintedAt) << '\n'
        << "paint_at " << watcher.paintedAtMonotonic << '\n'
        << "peak_kb " << watcher.peakAtPaint << '\n'
        << "cpu_ms " << QString::number(watcher.cpuAtPaint, 'f', 2) << '\n';
}

} // namespace firstpaint
