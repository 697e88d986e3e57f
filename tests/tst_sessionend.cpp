// The session's end: SIGTERM, SIGINT and SIGHUP close the program as its Quit item does, so the
// settings are written and the program ends with 0; a session manager's request to save writes the
// settings and leaves the window open.
//
// The signals go to a child: this test run once more with the argument "child", which starts the
// program as main() does, switches the unit to centimetres, says "ready" and runs the event loop.

#include <QtTest>

#include "app/MenuBar1.h"
#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "support/windowseams.h"

#include <QAction>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSessionManager>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// The child: the program's own start-up, the unit switched, then its event loop. With "early" a
// SIGTERM comes before the event loop runs.
int runChild(bool signalBeforeTheLoop) {
    startup::EarlyStartup();
    startup::LateStartup();
    ZuzivuvWin::instance()->bcm()->click();
    if (signalBeforeTheLoop)
        std::raise(SIGTERM);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void signalEndsTheProgramAsQuitDoes_data();
    void signalEndsTheProgramAsQuitDoes();
    void secondSignalWhileClosing();
    void sessionManagerSaveKeepsTheWindowOpen();

private:
    MainWindowSeams seams_;
};

void TestSessionEnd::initTestCase() {
    QVERIFY(seams_.install());
    startup::EarlyStartup();
}

void TestSessionEnd::signalEndsTheProgramAsQuitDoes_data() {
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<bool>("early");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM} << false;
    QTest::newRow("SIGINT") << QList<int>{SIGINT} << false;
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP} << false;
    QTest::newRow("SIGTERM, SIGHUP and SIGINT at once") << QList<int>{SIGTERM, SIGHUP, SIGINT} << false;
    QTest::newRow("SIGTERM before the event loop runs") << QList<int>() << true;
}

void TestSessionEnd::signalEndsTheProgramAsQuitDoes() {
#if defined(Q_OS_UNIX)
    QFETCH(QList<int>, sent);
    QFETCH(bool, early);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString file = home.filePath(QStringLiteral(".config/QuorvelPrefFile"));

    QProcess child;
    child.setProcessEnvironment(environment);
    // Started as a session starts a program: no signal ignored from the start.
    child.setChildProcessModifier([] {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
    });
    QStringList arguments{QStringLiteral("child")};
    if (early)
        arguments << QStringLiteral("early");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QByteArray said;
    while (!said.contains("ready\n") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    said += child.readAllStandardOutput();
    QVERIFY2(said.contains("ready\n"), said.constData());

    for (const int signal : sent)
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(!child.readAllStandardError().contains("could not save"), "the settings were not saved");

    // The file the program writes: centimetres, the page and form it had.
    const platform::PreferencesFileContents contents = platform::readPreferencesFile(file);
    QCOMPARE(contents.state, platform::PreferencesFileState::Read);
    QVERIFY2(contents.bytes.startsWith("myksikko bcm\rvvari bharmaa\rpikt "), contents.bytes.constData());
    QVERIFY(contents.bytes.endsWith("\rosiv 0\rnaytatyokalupalkki 0\risoikkunakoko 0\r"));
#else
    QSKIP("no Unix signals here");
#endif
}

// A second signal that comes while the window closes is taken once the closing is done, as Quit
// once more, and finds nothing left to close: the window closed once.
void TestSessionEnd::secondSignalWhileClosing() {
#if defined(Q_OS_UNIX)
    QFile::remove(platform::preferencesFilePath());
    seams_.reset();
    const auto recordTheEnd = ZuzivuvWin::endProgram;
    ZuzivuvWin::endProgram = [this](int code) {
        seams_.exitCodes << code;
        std::raise(SIGTERM);
    };
    QSignalSpy quits(MenuBar1::instance()->item(QStringLiteral("kMenuFilekMenuLopeta")), &QAction::triggered);
    QPointer<ZuzivuvWin> win = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    win->bcm()->click();

    std::raise(SIGTERM);
    QTRY_COMPARE(quits.size(), 2);
    ZuzivuvWin::endProgram = recordTheEnd;
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    QVERIFY(!win || !win->isVisible());
    QVERIFY(platform::readPreferencesFile().bytes.startsWith("myksikko bcm\r"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win);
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
        return runChild(argc > 2 && qstrcmp(argv[2], "early") == 0);
    TestSessionEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
