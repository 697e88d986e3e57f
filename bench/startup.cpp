// Start-up beside a plain Qt main window.
//
//   bench_startup [RUNS]   runs the program's start-up and bench_plainwindow (a plain main window
//                          with a menu bar and 60 line edits and lists) as child processes, in turn,
//                          RUNS times each (21 by default) on the offscreen platform, and prints the
//                          medians of the time to the first paint of the shown window and of the peak
//                          memory, and the program's ratio to the plain window in both
//   bench_startup --child  does what main() does, waits until the main window is on screen and has
//                          been painted once, prints the time each step took, the figures of
//                          bench/firstpaint.h, and exits (without closing the window, so no closing
//                          work runs)
//
// Times are taken from the moment the driver starts the child process, so loading the libraries
// counts; the time from main() entry is shown as well.

#include "firstpaint.h"

#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QApplication>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

int runChild(int argc, char *argv[], const QElapsedTimer &clock) {
    QStandardPaths::setTestModeEnabled(true); // never touch the user's own preferences

    QApplication application(argc, argv);
    const qint64 applicationAt = clock.nsecsElapsed();
    startup::EarlyStartup();
    const qint64 earlyAt = clock.nsecsElapsed();
    startup::LateStartup();
    const qint64 createdAt = clock.nsecsElapsed();

    firstpaint::Watcher watcher(clock);
    watcher.watch(ZuzivuvWin::instance());
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
    const int status = QApplication::exec();

    QTextStream out(stdout);
    out << "application_ms " << firstpaint::ms(applicationAt) << '\n'
        << "early_ms " << firstpaint::ms(earlyAt) << '\n'
        << "created_ms " << firstpaint::ms(createdAt) << '\n'
        << "exposed_ms " << firstpaint::ms(watcher.exposedAt) << '\n';
    firstpaint::report(out, watcher);
    if (status != 0)
        out << "the main window was not shown within 10 s\n";
    return status;
}

using Figures = QMap<QString, double>;

// Runs one child and reads its "name value" lines; launch_ms is the time from starting the process
// to the first paint. Empty when the child failed.
Figures runOnce(const QString &program, const QStringList &arguments) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    const qint64 startedAt = firstpaint::monotonicNs();
    child.start(program, arguments);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        // Qt's own warnings are left out of the table, but not when the child failed.
        QTextStream(stderr) << child.readAllStandardError();
        return {};
    }
    Figures figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    if (!figures.contains(QStringLiteral("paint_at")))
        return {};
    figures.insert(QStringLiteral("launch_ms"), (figures.value(QStringLiteral("paint_at")) - startedAt) / 1e6);
    figures.remove(QStringLiteral("paint_at"));
    return figures;
}

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Figures medians(const QList<Figures> &runs) {
    QMap<QString, QList<double>> byName;
    for (const Figures &run : runs)
        for (auto it = run.cbegin(); it != run.cend(); ++it)
            byName[it.key()].append(it.value());
    Figures result;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        result.insert(it.key(), median(it.value()));
    return result;
}

int runDriver(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
    const QString self = QCoreApplication::applicationFilePath();
    const QString plain = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_plainwindow");
    const QStringList childArguments{QStringLiteral("--child")};

    // One run of each first, unmeasured, so that both start from warm file caches.
    runOnce(self, childArguments);
    runOnce(plain, {});

    QList<Figures> program, reference;
    for (int i = 0; i < runs; ++i) {
        // Taking turns at which goes first evens out a machine that grows busier or quieter.
        for (int k = 0; k < 2; ++k) {
            const bool programNow = (i + k) % 2 == 0;
            const Figures figures = programNow ? runOnce(self, childArguments) : runOnce(plain, {});
            if (figures.isEmpty()) {
                QTextStream(stderr) << (programNow ? "the program" : "the plain window") << " failed\n";
                return 1;
            }
            (programNow ? program : reference).append(figures);
        }
    }

    const Figures p = medians(program);
    const Figures r = medians(reference);
    auto at = [](const Figures &f, const char *name) { return f.value(QString::fromLatin1(name)); };
    auto fixed = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    QTextStream out(stdout);
    out << "medians of " << runs << " runs each (offscreen)      program    plain window   ratio\n";
    auto row = [&](const char *label, const char *name, const char *unit, int decimals) {
        const double ratio = at(r, name) > 0 ? at(p, name) / at(r, name) : 0;
        out << QString::fromLatin1(label).leftJustified(34) << fixed(at(p, name), decimals).rightJustified(9)
            << ' ' << QString::fromLatin1(unit).leftJustified(3) << fixed(at(r, name), decimals).rightJustified(9)
            << ' ' << QString::fromLatin1(unit).leftJustified(3) << fixed(ratio, 3).rightJustified(8) << '\n';
    };
    row("first paint, from process start", "launch_ms", "ms", 1);
    row("first paint, from main()", "paint_ms", "ms", 1);
    row("processor time to first paint", "cpu_ms", "ms", 1);
    row("peak memory (VmHWM)", "peak_kb", "KiB", 0);
    out << "program's steps, from main():\n"
        << "  QApplication ready        " << fixed(at(p, "application_ms"), 1) << " ms\n"
        << "  early start-up done       " << fixed(at(p, "early_ms"), 1) << " ms\n"
        << "  main window created       " << fixed(at(p, "created_ms"), 1) << " ms\n"
        << "  main window exposed       " << fixed(at(p, "exposed_ms"), 1) << " ms\n"
        << "  main window first paint   " << fixed(at(p, "paint_ms"), 1) << " ms\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, clock);
    return runDriver(argc, argv);
}
