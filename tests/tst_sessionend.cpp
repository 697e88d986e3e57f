// The session's end: SIGTERM, SIGINT and SIGHUP close the program as its Quit item does, so the
// settings are written and the program ends with 0; a second such signal ends a program that is
// stuck at once, by the signal's own action, leaving the settings file as it was; a signal ignored
// at start stays ignored; a session manager's request to save writes the settings and leaves the
// window open.
//
// The signals go to a child: this test run once more with the argument "child", which starts the
// program as main() does, switches the unit to centimetres, says "ready" and runs the event loop.

#include <QtTest>

#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "support/windowseams.h"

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

    void signalEndsTheProgramAsQuitDoes_data();
    void signalEndsTheProgramAsQuitDoes();
    void secondSignalEndsAStuckProgram_data();
    void secondSignalEndsAStuckProgram();
    void oneSignalWaitsForAStuckProgram_data();
    void oneSignalWaitsForAStuckProgram();
    void defaultActionsOnceTheLoopEnds_data();
    void defaultActionsOnceTheLoopEnds();
    void sessionManagerSaveKeepsTheWindowOpen();

private:
    // Starts the child in a home of its own, with SIGHUP ignored if asked (as nohup starts a
    // program) and the other signals as a session leaves them, and waits for it to say `line`.
    bool startChild(QProcess &child, const QStringList &how, const QByteArray &line,
                    bool hangUpIgnored = false);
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

void TestSessionEnd::signalEndsTheProgramAsQuitDoes_data() {
    QTest::addColumn<int>("sent"); // 0: none, as the child sends itself one
    QTest::addColumn<bool>("early");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("SIGTERM before the event loop runs") << 0 << true;
}

void TestSessionEnd::signalEndsTheProgramAsQuitDoes() {
#if defined(Q_OS_UNIX)
    QFETCH(int, sent);
    QFETCH(bool, early);
    QProcess child;
    QVERIFY(startChild(child, early ? QStringList{QStringLiteral("early")} : QStringList(), "ready"));
    if (sent)
        QCOMPARE(::kill(pid_t(child.processId()), sent), 0);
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
    QSKIP("no Unix signals here");
#endif
}

void TestSessionEnd::secondSignalEndsAStuckProgram_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("SIGINT twice") << int(SIGINT) << int(SIGINT);
    QTest::newRow("SIGTERM, then SIGHUP") << int(SIGTERM) << int(SIGHUP);
    QTest::newRow("SIGHUP, then SIGTERM") << int(SIGHUP) << int(SIGTERM);
}

// The child's event loop is stuck for a minute. The second signal ends it long before that, by the
// signal's own action, and the settings file the child found is left whole, as it was.
void TestSessionEnd::secondSignalEndsAStuckProgram() {
#if defined(Q_OS_LINUX)
    QFETCH(int, first);
    QFETCH(int, second);
    const QByteArray earlier("myksikko binch\rvvari brgb\r");
    QVERIFY(platform::writePreferencesFile(earlier, childFile()));

    QProcess child;
    QVERIFY(startChild(child, {QStringLiteral("blocked"), QStringLiteral("60000")}, "blocked"));
    const pid_t pid = pid_t(child.processId());
    QCOMPARE(::kill(pid, first), 0);
    // Sent again before the child took the first, a signal would be the same one.
    QTRY_VERIFY_WITH_TIMEOUT(!waitsToBeTaken(pid, first), 20000);
    QCOMPARE(::kill(pid, second), 0);

    QVERIFY2(child.waitForFinished(30000), "the stuck child did not end");
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), second); // for a process a signal ended, Qt gives that signal
    QCOMPARE(platform::readPreferencesFile(childFile()).bytes, earlier);
#else
    QSKIP("needs /proc to see a signal taken");
#endif
}

void TestSessionEnd::oneSignalWaitsForAStuckProgram_data() {
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<bool>("hangUpIgnored");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM} << false;
    // Started as nohup starts a program, the hang-up is no signal to it: taken, it would make the
    // SIGTERM a second signal and end the program by SIGTERM's own action.
    QTest::newRow("SIGHUP, then SIGTERM, with SIGHUP ignored at start")
        << QList<int>{SIGHUP, SIGTERM} << true;
}

// One signal alone, coming while the event loop is stuck, waits for it, and the program then closes
// as Quit closes it.
void TestSessionEnd::oneSignalWaitsForAStuckProgram() {
#if defined(Q_OS_UNIX)
    QFETCH(QList<int>, sent);
    QFETCH(bool, hangUpIgnored);
    QProcess child;
    QVERIFY(startChild(child, {QStringLiteral("blocked"), QStringLiteral("3000")}, "blocked", hangUpIgnored));
    for (const int signal : sent)
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(platform::readPreferencesFile(childFile()).bytes.startsWith("myksikko bcm\r"));
#else
    QSKIP("no Unix signals here");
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
