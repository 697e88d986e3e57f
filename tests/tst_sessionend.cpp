// The session's end: SIGTERM, SIGINT and SIGHUP close the program as its Quit item does, so the
// settings are written and the program ends with 0; one that follows the first within a second is
// the same request and changes nothing (a closed terminal, a systemd stop), while one that comes
// later ends a stuck program at once, by the signal's own action, leaving the settings file as it
// was; a signal ignored at start stays ignored; a session manager's request to save writes the
// settings and leaves the window open.
//
// The signals go to a child: this test run once more with the argument "child", which starts the
// program as main() does, switches the unit to centimetres, says "ready" and runs the event loop.

#include <QtTest>

#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "support/windowseams.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

void say(const char *line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// The child: the program's own start-up, the unit switched, then its event loop. What follows
// "child" says what more it does:
// - "early": a SIGTERM comes before the event loop runs;
// - "blocked" and a number of milliseconds: the event loop, once running, says "blocked" and is
//   stuck for that long, as in a save that waits on a hung network home folder;
// - "loop ends": the event loop ends by itself at once; then the child says how each of SIGTERM,
//   SIGINT and SIGHUP is taken: "default", "ignored" or "handled".
int runChild(const QStringList &how) {
    startup::EarlyStartup();
    startup::LateStartup();
    ZuzivuvWin::instance()->bcm()->click();
    const QString what = how.value(0);
    if (what == QLatin1String("early"))
        std::raise(SIGTERM);
    if (what == QLatin1String("blocked")) {
        const std::chrono::milliseconds stuck(how.value(1).toInt());
        QTimer::singleShot(0, [stuck] {
            say("blocked\n");
            std::this_thread::sleep_for(stuck);
        });
    }
    if (what == QLatin1String("loop ends"))
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    say("ready\n");
    const int code = QApplication::exec();
    if (what == QLatin1String("loop ends")) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            struct sigaction now {};
            ::sigaction(signal, nullptr, &now);
            say(now.sa_handler == SIG_DFL   ? "default\n"
                : now.sa_handler == SIG_IGN ? "ignored\n"
                                            : "handled\n");
        }
    }
    return code;
}

#if defined(Q_OS_LINUX)
// Whether a signal sent to the process waits yet to be taken by it.
bool waitsToBeTaken(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("ShdPnd:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}
#endif

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void signalsEndTheProgramAsQuitDoes_data();
    void signalsEndTheProgramAsQuitDoes();
    void laterSignalEndsAStuckProgram_data();
    void laterSignalEndsAStuckProgram();
    void defaultActionsOnceTheLoopEnds_data();
    void defaultActionsOnceTheLoopEnds();
    void sessionManagerSaveKeepsTheWindowOpen();

private:
    // Starts the child in a home of its own, with SIGHUP ignored if asked (as nohup starts a
    // program) and the other signals as a session leaves them, and waits for it to say `line`.
    bool startChild(QProcess &child, const QStringList &how, const QByteArray &line,
                    bool hangUpIgnored = false);
    // Sends the signals to the child in turn. With a pause of 0 or more, each after the first waits
    // until the one before it is taken, and then that many milliseconds; with -1 they go back to
    // back.
    void send(const QProcess &child, const QList<int> &sent, int pauseMs);
    // The settings file the child writes in its home.
    QString childFile() const { return childHome_->filePath(QStringLiteral(".config/QuorvelPrefFile")); }

    MainWindowSeams seams_;
    std::unique_ptr<QTemporaryDir> childHome_;
};

void TestSessionEnd::initTestCase() {
    QVERIFY(seams_.install());
    startup::EarlyStartup();
}

void TestSessionEnd::init() {
    childHome_ = std::make_unique<QTemporaryDir>();
    QVERIFY(childHome_->isValid());
}

bool TestSessionEnd::startChild(QProcess &child, const QStringList &how, const QByteArray &line,
                                bool hangUpIgnored) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), childHome_->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), childHome_->filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([hangUpIgnored] {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
        if (hangUpIgnored)
            std::signal(SIGHUP, SIG_IGN);
    });
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("child")} + how);
    if (!child.waitForStarted())
        return false;
    QByteArray said;
    while (!said.contains(line + '\n') && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    return said.contains(line + '\n');
}

void TestSessionEnd::send(const QProcess &child, const QList<int> &sent, int pauseMs) {
#if defined(Q_OS_LINUX)
    const pid_t pid = pid_t(child.processId());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        if (i > 0 && pauseMs >= 0) {
            // Sent again before the child took the first, a signal would be the same one. The wait
            // runs no event loop, so that QProcess does not reap a child that has ended meanwhile
            // and leave its pid to another process.
            const QDeadlineTimer deadline(20000);
            while (waitsToBeTaken(pid, sent[i - 1]) && !deadline.hasExpired())
                QTest::qSleep(1);
            QVERIFY2(!waitsToBeTaken(pid, sent[i - 1]), "the child did not take the signal");
            QTest::qSleep(pauseMs);
        }
        QCOMPARE(::kill(pid, sent[i]), 0);
    }
#endif
}

void TestSessionEnd::signalsEndTheProgramAsQuitDoes_data() {
    QTest::addColumn<QStringList>("how"); // what more the child does
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("pauseMs"); // as send() takes it
    QTest::addColumn<bool>("hangUpIgnored");
    const QStringList plain;
    const QStringList early{QStringLiteral("early")};
    const QStringList stuck{QStringLiteral("blocked"), QStringLiteral("3000")};
    const QStringList stuckLonger{QStringLiteral("blocked"), QStringLiteral("6000")};
    QTest::newRow("SIGTERM") << plain << QList<int>{SIGTERM} << -1 << false;
    QTest::newRow("SIGINT") << plain << QList<int>{SIGINT} << -1 << false;
    QTest::newRow("SIGHUP") << plain << QList<int>{SIGHUP} << -1 << false;
    QTest::newRow("SIGTERM before the event loop runs") << early << QList<int>{} << -1 << false;
    // A systemd stop.
    QTest::newRow("SIGTERM and SIGHUP back to back") << plain << QList<int>{SIGTERM, SIGHUP} << -1 << false;
    // A closed terminal: its hang-up, then the one the shell forwards.
    QTest::newRow("SIGHUP, and SIGHUP once the first is taken")
        << plain << QList<int>{SIGHUP, SIGHUP} << 0 << false;
    QTest::newRow("SIGTERM to a stuck window") << stuck << QList<int>{SIGTERM} << -1 << false;
    QTest::newRow("SIGTERM and SIGHUP back to back to a stuck window")
        << stuck << QList<int>{SIGTERM, SIGHUP} << -1 << false;
    // Started as nohup starts a program, the hang-up is no signal to it: taken, it would make the
    // SIGTERM a later signal and end the stuck program by SIGTERM's own action.
    QTest::newRow("SIGHUP, then SIGTERM 1.5 s later to a stuck window, with SIGHUP ignored at start")
        << stuckLonger << QList<int>{SIGHUP, SIGTERM} << 1500 << true;
}

// A signal, or a pair that is one request, closes the program as Quit closes it; coming while the
// event loop is stuck, it waits for it.
void TestSessionEnd::signalsEndTheProgramAsQuitDoes() {
#if defined(Q_OS_LINUX)
    QFETCH(QStringList, how);
    QFETCH(QList<int>, sent);
    QFETCH(int, pauseMs);
    QFETCH(bool, hangUpIgnored);
    QProcess child;
    const QByteArray said = how.value(0) == QLatin1String("blocked") ? "blocked" : "ready";
    QVERIFY(startChild(child, how, said, hangUpIgnored));
    send(child, sent, pauseMs);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(!child.readAllStandardError().contains("could not save"), "the settings were not saved");

    // The file the program writes: centimetres, the page and form it had.
    const platform::PreferencesFileContents contents = platform::readPreferencesFile(childFile());
    QCOMPARE(contents.state, platform::PreferencesFileState::Read);
    QVERIFY2(contents.bytes.startsWith("myksikko bcm\rvvari bharmaa\rpikt "), contents.bytes.constData());
    QVERIFY(contents.bytes.endsWith("\rosiv 0\rnaytatyokalupalkki 0\risoikkunakoko 0\r"));
#else
    QSKIP("needs /proc to see a signal taken");
#endif
}

void TestSessionEnd::laterSignalEndsAStuckProgram_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("SIGINT twice") << int(SIGINT) << int(SIGINT);
    QTest::newRow("SIGTERM, then SIGHUP") << int(SIGTERM) << int(SIGHUP);
}

// The child's event loop is stuck for a minute. A signal 1.5 s after the first is no part of its
// request: it ends the child long before that, by the signal's own action, and the settings file
// the child found is left whole, as it was.
void TestSessionEnd::laterSignalEndsAStuckProgram() {
#if defined(Q_OS_LINUX)
    QFETCH(int, first);
    QFETCH(int, second);
    const QByteArray earlier("myksikko binch\rvvari brgb\r");
    QVERIFY(platform::writePreferencesFile(earlier, childFile()));

    QProcess child;
    QVERIFY(startChild(child, {QStringLiteral("blocked"), QStringLiteral("60000")}, "blocked"));
    send(child, {first, second}, 1500);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(child.waitForFinished(5000), "the stuck child did not end");
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), second); // for a process a signal ended, Qt gives that signal
    QCOMPARE(platform::readPreferencesFile(childFile()).bytes, earlier);
#else
    QSKIP("needs /proc to see a signal taken");
#endif
}

void TestSessionEnd::defaultActionsOnceTheLoopEnds_data() {
    QTest::addColumn<bool>("hangUpIgnored");
    QTest::addColumn<QByteArray>("after"); // SIGTERM, SIGINT and SIGHUP once the loop has ended
    QTest::newRow("started plainly") << false << QByteArray("default\ndefault\ndefault\n");
    QTest::newRow("started with SIGHUP ignored") << true << QByteArray("default\ndefault\nignored\n");
}

void TestSessionEnd::defaultActionsOnceTheLoopEnds() {
#if defined(Q_OS_UNIX)
    QFETCH(bool, hangUpIgnored);
    QFETCH(QByteArray, after);
    QProcess child;
    QVERIFY(startChild(child, {QStringLiteral("loop ends")}, "ready", hangUpIgnored));
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), after);
#else
    QSKIP("no Unix signals here");
#endif
}

void TestSessionEnd::sessionManagerSaveKeepsTheWindowOpen() {
    QFile::remove(platform::preferencesFilePath());
    seams_.reset();
    QPointer<ZuzivuvWin> win = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    win->binch()->click();

    // The request as the platform's session manager makes it.
    auto *manager = qApp->findChild<QSessionManager *>();
    QVERIFY(manager);
    emit qApp->commitDataRequest(*manager);

    QVERIFY(win->isVisible());
    QVERIFY(seams_.exitCodes.isEmpty());
    const platform::PreferencesFileContents saved = platform::readPreferencesFile();
    QCOMPARE(saved.state, platform::PreferencesFileState::Read);
    QVERIFY(saved.bytes.startsWith("myksikko binch\r"));

    // The session goes on: a later change is written when the window closes.
    win->bpt()->click();
    QVERIFY(win->close());
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    QVERIFY(platform::readPreferencesFile().bytes.startsWith("myksikko bpt\r"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win);
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "child") == 0)
        return runChild(QCoreApplication::arguments().mid(2));
    TestSessionEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
