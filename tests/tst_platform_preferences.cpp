/*
 * Tests the preferences file layer: serializePreferences turns a Preferences value into
 * carriage-return-ended "key value" lines, writePreferencesFile puts those bytes at a path,
 * readPreferencesFile reports what it found there as a state with bytes and a failure text, and
 * parsePreferences followed by foldPreferences turns bytes back into lines and then into optional
 * fields. Each data-driven slot has a _data table whose columns the matching test fetches.
 * File-system cases work inside one temporary folder, most rows in a subfolder of their own.
 * initTestCase switches Qt's standard paths into test mode before anything touches the default
 * location. Unix-only cases use fork, rlimits, FIFOs, symbolic and hard links and device nodes,
 * and are compiled out or skipped elsewhere.
 */
#include <QtTest>

#include "platform/PreferencesFile.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace platform;

namespace {

// The lines as "key value" texts joined by '|', so that a table row reads like the file.
QString describe(const QList<PreferenceLine> &lines) {
    // A key value with no case in the switch adds no text, so such a line would be missing from
    // the description and the comparison would fail.
    QStringList parts;
    for (const PreferenceLine &line : lines) {
        switch (line.key) {
        case PreferenceKey::Unit:
            parts << QStringLiteral("myksikko ") + line.code;
            break;
        case PreferenceKey::ColourMode:
            parts << QStringLiteral("vvari ") + line.code;
            break;
        case PreferenceKey::Top:
            parts << QStringLiteral("pikt %1").arg(line.number);
            break;
        case PreferenceKey::Left:
            parts << QStringLiteral("pikl %1").arg(line.number);
            break;
        case PreferenceKey::Page:
            parts << QStringLiteral("osiv %1").arg(line.number);
            break;
        case PreferenceKey::Toolbar:
            // Flags print as 1 or 0, the same form serialization uses, so a flag read from any
            // other value shows here as 0.
            parts << QStringLiteral("naytatyokalupalkki %1").arg(line.flag ? 1 : 0);
            break;
        case PreferenceKey::LargeForm:
            parts << QStringLiteral("isoikkunakoko %1").arg(line.flag ? 1 : 0);
            break;
        }
    }
    // An empty list joins to the empty string, which the tables use for "no lines".
    return parts.join(u'|');
}

// Matches serializePreferences(examplePreferences()), as the "example" serialize row checks. Page
// and both flags come out as 0 though examplePreferences never sets them, so these are the
// defaults as far as serialization shows.
const QByteArray kExample = "myksikko bmm\rvvari bharmaa\rpikt 120\rpikl 340\rosiv 0\rnaytatyokalupalkki 0\r"
                            "isoikkunakoko 0\r";

// Sets only unit, colour mode and the two positions; every other field keeps the Preferences
// default.
Preferences examplePreferences() {
    Preferences prefs;
    prefs.unit = QStringLiteral("bmm");
    prefs.colourMode = QStringLiteral("bharmaa");
    prefs.top = 120;
    prefs.left = 340;
    return prefs;
}

// True only if the file opened and every byte went in. It plants fixture files without going
// through the code under test.
bool writeRaw(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty bytes, so comparing it against expected content
// fails instead of stopping the test.
QByteArray readRaw(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in declaration order, feeding each X the rows added by X_data.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void serialize_data();
    void serialize();
    void roundTripInExactBytes();
    void writingReplacesTheFileWhole();
    void writeFailures();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void linksInTheFilesPlace_data();
    void linksInTheFilesPlace();
    void readStates_data();
    void readStates();
    void parse_data();
    void parse();
    void lastOccurrenceDecides();

private:
    // One temporary folder for the whole run, removed with the test object. File tests build their
    // paths under it, except the default-path round trip.
    QTemporaryDir m_dir;
};

void TestPreferences::initTestCase() {
    // Must run before preferencesFilePath or preferencesFolder is used, so the default path lies
    // under Qt's test location; roundTripInExactBytes checks for that.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestPreferences::serialize_data() {
    QTest::addColumn<Preferences>("prefs");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("example") << examplePreferences() << kExample;

    // Every field moved away from the example: a zero top and a negative left are still written as
    // given, and page 1 and both flags come out as 1.
    Preferences p = examplePreferences();
    p.unit = QStringLiteral("binch");
    p.colourMode = QStringLiteral("bcmyk");
    p.top = 0;
    p.left = -1280;
    p.page = 1;
    p.toolbarShown = true;
    p.largeForm = true;
    QTest::newRow("everything else") << p
                                     << QByteArray("myksikko binch\rvvari bcmyk\rpikt 0\rpikl -1280\rosiv 1\r"
                                                   "naytatyokalupalkki 1\risoikkunakoko 1\r");
    // An empty unit and a colour code differing only in case from a parsed one ("Brgb") both drop
    // their line, so writing compares codes by case while parsing does not. Page 5 is written as
    // 1.
    p = examplePreferences();
    p.unit.clear();
    p.colourMode = QStringLiteral("Brgb");
    p.page = 5;
    QTest::newRow("unknown codes leave their lines out; any page but 0 is 1")
        << p << QByteArray("pikt 120\rpikl 340\rosiv 1\rnaytatyokalupalkki 0\risoikkunakoko 0\r");
    p = examplePreferences();
    p.unit = QStringLiteral("bpi");
    p.colourMode = QStringLiteral("blineart");
    // The parser refuses a top above 1000000, yet 123456789 is written unchanged, as is left -1280
    // in the row above.
    p.top = 123456789;
    QTest::newRow("pica and line art, a large position")
        << p
        << QByteArray("myksikko bpi\rvvari blineart\rpikt 123456789\rpikl 340\rosiv 0\r"
                      "naytatyokalupalkki 0\risoikkunakoko 0\r");
}

void TestPreferences::serialize() {
    QFETCH(Preferences, prefs);
    QFETCH(QByteArray, bytes);
    QCOMPARE(serializePreferences(prefs), bytes);
}

void TestPreferences::roundTripInExactBytes() {
    // The default location, redirected by test mode.
    const QString path = preferencesFilePath();
    QVERIFY(path.endsWith(QLatin1String("/QuorvelPrefFile")));
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(preferencesFolder()).absolutePath());
    // Test mode keeps the real configuration folder out of reach.
    QVERIFY(path.contains(QLatin1String("qttest")));
    // Starts from no file so Missing is seen before the first write. The result is ignored because
    // the file may not exist yet.
    QFile::remove(path);
    QCOMPARE(readPreferencesFile().state, PreferencesFileState::Missing);

    Preferences prefs = examplePreferences();
    prefs.unit = QStringLiteral("bcm");
    prefs.colourMode = QStringLiteral("brgb");
    prefs.page = 1;
    prefs.toolbarShown = true;
    // The one-argument write targets the default path.
    QVERIFY(writePreferencesFile(serializePreferences(prefs)));
    const QByteArray expected = "myksikko bcm\rvvari brgb\rpikt 120\rpikl 340\rosiv 1\rnaytatyokalupalkki 1\r"
                                "isoikkunakoko 0\r";
    // The bytes on disk must equal the serialized text exactly, with nothing added and no line
    // ends changed.
    QCOMPARE(readRaw(path), expected);

    const PreferencesFileContents contents = readPreferencesFile();
    QCOMPARE(contents.state, PreferencesFileState::Read);
    QCOMPARE(contents.bytes, expected);
    // largeForm comes back as a present false because the file holds an explicit 0 line, not
    // because the key is absent.
    const ParsedPreferences parsed = foldPreferences(parsePreferences(contents.bytes));
    QCOMPARE(parsed.unit, std::optional<QString>(QStringLiteral("bcm")));
    QCOMPARE(parsed.colourMode, std::optional<QString>(QStringLiteral("brgb")));
    QCOMPARE(parsed.top, std::optional<qint64>(120));
    QCOMPARE(parsed.left, std::optional<qint64>(340));
    QCOMPARE(parsed.page, std::optional<int>(1));
    QCOMPARE(parsed.toolbarShown, std::optional<bool>(true));
    QCOMPARE(parsed.largeForm, std::optional<bool>(false));
    // Leaves the default location without a file again.
    QVERIFY(QFile::remove(path));
}

void TestPreferences::writingReplacesTheFileWhole() {
    // The new file takes the old one's place only once it is complete: another name for the old
    // file still shows the old bytes afterwards, which it would not if the file had been rewritten
    // in place (and so could have been left half-written).
    const QString path = m_dir.filePath(QStringLiteral("config/QuorvelPrefFile"));
    QVERIFY(writePreferencesFile(kExample, path)); // creates the folder
    QCOMPARE(readRaw(path), kExample);
    const QString oldName = m_dir.filePath(QStringLiteral("config/old"));
#if defined(Q_OS_UNIX)
    // Hard links need both names on one file system, which holds inside the one temporary folder;
    // 0 means the link was made.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldName).constData()), 0);
    const QByteArray next = "myksikko bpt\rpikt 1\rpikl 1\rosiv 0\rnaytatyokalupalkki 0\risoikkunakoko 1\r";
    QVERIFY(writePreferencesFile(next, path));
    QCOMPARE(readRaw(path), next);
    QCOMPARE(readRaw(oldName), kExample);
#endif
}

void TestPreferences::writeFailures() {
    // A folder in the file's place stays as it was, and the caller hears of the failure.
    const QString folderInPlace = m_dir.filePath(QStringLiteral("taken/QuorvelPrefFile"));
    // The inner entry makes the folder non-empty, so the checks below show its contents survived
    // as well.
    QVERIFY(QDir().mkpath(folderInPlace + QStringLiteral("/inside")));
    QVERIFY(!writePreferencesFile(kExample, folderInPlace));
    QVERIFY(QFileInfo(folderInPlace).isDir());
    QVERIFY(QFileInfo::exists(folderInPlace + QStringLiteral("/inside")));
#if defined(Q_OS_UNIX)
    // Likewise a FIFO: neither written into nor replaced.
    const QString fifoInPlace = m_dir.filePath(QStringLiteral("fifo_in_place/QuorvelPrefFile"));
    QVERIFY(QDir().mkpath(QFileInfo(fifoInPlace).absolutePath()));
    // Opening a FIFO for writing blocks until a reader opens it, so the writer must refuse it
    // before opening.
    QCOMPARE(::mkfifo(QFile::encodeName(fifoInPlace).constData(), 0600), 0);
    QString failure;
    QVERIFY(!writePreferencesFile(kExample, fifoInPlace, &failure));
    // The reason text is compared word for word.
    QCOMPARE(failure, QStringLiteral("there is a FIFO in its place, not a regular file"));
    struct stat st {};
    // lstat looks at the entry itself, so this proves the FIFO was not replaced by some other
    // file.
    QCOMPARE(::lstat(QFile::encodeName(fifoInPlace).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
#endif
    // A file where the folder should be.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeRaw(blocker, "x"));
    // The folder cannot be created because a regular file holds its name; the blocker must keep
    // its one byte.
    QVERIFY(!writePreferencesFile(kExample, blocker + QStringLiteral("/QuorvelPrefFile")));
    QCOMPARE(readRaw(blocker), QByteArray("x"));
    // No place at all.
    QVERIFY(!writePreferencesFile(kExample, QString()));
}

void TestPreferences::failedWriteKeepsTheEarlierFile_data() {
    QTest::addColumn<qint64>("limit"); // bytes the writer may put in a file
    QTest::addColumn<bool>("throughLink");
    // With 0 the first byte written already fails. With 20 part of the text goes in before
    // failing, still short of next's size as checked below.
    QTest::newRow("not a byte fits") << qint64(0) << false;
    QTest::newRow("the first bytes fit") << qint64(20) << false;
    // The same partial write through a symbolic link: the file behind the link must keep its bytes
    // and the link must stay a link.
    QTest::newRow("through a link") << qint64(20) << true;
}

void TestPreferences::failedWriteKeepsTheEarlierFile() {
#if defined(Q_OS_UNIX)
    // The write fails after the file was opened, as on a full disk: a child process may write no
    // more than `limit` bytes to any file, and writes past that fail (SIGXFSZ ignored). The
    // writer's answer comes back as the child's exit code.
    QFETCH(qint64, limit);
    QFETCH(bool, throughLink);
    // Folder names are built from both columns, so each row's listing at the end sees only its own
    // entries.
    const QString folder = m_dir.filePath(QStringLiteral("limit_%1_%2").arg(limit).arg(throughLink));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/kept");
    QVERIFY(writeRaw(file, kExample));
    const QString path = folder + QStringLiteral("/QuorvelPrefFile");
    if (throughLink)
        QVERIFY(QFile::link(QStringLiteral("kept"), path));
    else
        QVERIFY(QFile::rename(file, path));
    // Where the earlier bytes are kept: the link's target file when going through a link, else the
    // renamed file itself.
    const QString earlier = throughLink ? file : path;

    Preferences prefs = examplePreferences();
    prefs.unit = QStringLiteral("bpt");
    prefs.page = 1;
    const QByteArray next = serializePreferences(prefs);
    // If the new text fitted within the limit the write could succeed, and the exit code check
    // would prove nothing.
    QVERIFY(next.size() > limit);

    // Only the child gets the limit, so the test process keeps writing normally.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(30); // a child that hangs ends all the same
        ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit read back is left as it was.
        struct rlimit fileSize {};
        ::getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = static_cast<rlim_t>(limit);
        // Exit code 3 says the limit could not be set, apart from the writer's own answers 0, 1
        // and 2.
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            ::_exit(3);
        QString failure;
        // _exit leaves the child without running exit handlers or object teardown, so only the
        // code carries its answer.
        const bool written = writePreferencesFile(next, path, &failure);
        ::_exit(written ? 0 : failure.isEmpty() ? 2 : 1);
    }
    int status = 0;
    // Waits for this child alone; its alarm bounds the wait if the writer hangs.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1); // failed, with a reason

    // The earlier bytes must be whole: neither truncated nor partly replaced.
    QCOMPARE(readRaw(earlier), kExample);
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    // Nothing is left behind beside it.
    const QStringList expected = throughLink
                                     ? QStringList{QStringLiteral("QuorvelPrefFile"), QStringLiteral("kept")}
                                     : QStringList{QStringLiteral("QuorvelPrefFile")};
    // Hidden and System are listed too, so a dot file or a broken link left by the writer would
    // show up.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name),
             expected);
    // Without the limit the same write goes through.
    QVERIFY(writePreferencesFile(next, path));
    // Through a link the new bytes land in the target file, and the link stays.
    QCOMPARE(readRaw(earlier), next);
#else
    QSKIP("no file size limit here");
#endif
}

void TestPreferences::linksInTheFilesPlace_data() {
    // What the link points to: "file" (holding kExample), "file behind a link", "nothing",
    // "nothing in a missing folder", "fifo", "folder", "device", "itself".
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("relative"); // the link names its target relative to its own folder
    QTest::addColumn<bool>("written");

    // The third column says whether the write should succeed: only targets that are, or can
    // become, a regular file in a folder that exists are written.
    QTest::newRow("regular file") << "file" << false << true;
    QTest::newRow("regular file, relative link") << "file" << true << true;
    QTest::newRow("regular file behind a second link") << "file behind a link" << true << true;
    QTest::newRow("file not there yet") << "nothing" << false << true;
    QTest::newRow("file not there yet, relative link") << "nothing" << true << true;
    // A dangling link into a folder that does not exist is refused, and the folder is not made.
    QTest::newRow("file in a folder not there") << "nothing in a missing folder" << false << false;
    QTest::newRow("fifo") << "fifo" << false << false;
    QTest::newRow("folder") << "folder" << true << false;
    QTest::newRow("device") << "device" << false << false;
    // A link naming itself cannot be followed to any file.
    QTest::newRow("itself") << "itself" << true << false;
}

void TestPreferences::linksInTheFilesPlace() {
#if defined(Q_OS_UNIX)
    QFETCH(QString, target);
    QFETCH(bool, relative);
    QFETCH(bool, written);
    // Spaces in the data tag become underscores, giving every row a folder of its own.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    // Link targets live in mine, so the link and what it leads to sit in different folders.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/mine")));
    const QString path = folder + QStringLiteral("/QuorvelPrefFile");

    QString end = folder + QStringLiteral("/mine/prefs"); // where the links finally lead
    if (target == QLatin1String("file")) {
        QVERIFY(writeRaw(end, kExample));
    } else if (target == QLatin1String("file behind a link")) {
        QVERIFY(writeRaw(end, kExample));
        // The second link names prefs relative to mine, the folder it sits in.
        QVERIFY(QFile::link(QStringLiteral("prefs"), folder + QStringLiteral("/mine/link")));
    } else if (target == QLatin1String("nothing in a missing folder")) {
        end = folder + QStringLiteral("/gone/prefs");
    } else if (target == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(end).constData(), 0600), 0);
    } else if (target == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(end + QStringLiteral("/inside")));
    } else if (target == QLatin1String("device")) {
        // A node of its own (the null device's numbers), never the system's /dev/null: run as root,
        // a writer that replaced its target would replace the system's node.
        if (::mknod(QFile::encodeName(end).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here");
    } else if (target == QLatin1String("itself")) {
        // The link will name its own path.
        end = path;
    }
    // For the second-link row the first link names mine/link, which goes on to prefs.
    QString linkText = end;
    if (target == QLatin1String("file behind a link"))
        linkText = folder + QStringLiteral("/mine/link");
    if (relative)
        linkText = QDir(folder).relativeFilePath(linkText);
    // symlink stores the text as given, so readlink below can compare it exactly.
    QCOMPARE(::symlink(QFile::encodeName(linkText).constData(), QFile::encodeName(path).constData()), 0);

    const QByteArray next = "myksikko bpt\rpikt 1\rpikl 1\rosiv 0\rnaytatyokalupalkki 0\risoikkunakoko 1\r";
    QString failure;
    QCOMPARE(writePreferencesFile(next, path, &failure), written);
    // Success leaves the reason empty; a refusal must fill it.
    QCOMPARE(failure.isEmpty(), written);

    // The link is still the same link, whatever became of the write.
    QVERIFY(QFileInfo(path).isSymLink());
    // readlink adds no terminator, so the buffer is cut to the returned length before comparing.
    QByteArray linkNow(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), linkNow.data(), linkNow.size());
    QVERIFY(length > 0);
    linkNow.truncate(length);
    QCOMPARE(QFile::decodeName(linkNow), linkText);

    if (written) {
        // The write reached the end of the links and left a regular file there, while the link
        // itself stayed.
        QVERIFY(QFileInfo(end).isFile());
        QCOMPARE(readRaw(end), next);
        // Reading through the link returns the new bytes.
        QCOMPARE(readPreferencesFile(path).bytes, next);
    } else if (target == QLatin1String("fifo")) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(end).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (target == QLatin1String("folder")) {
        QCOMPARE(QDir(end).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("inside")});
    } else if (target == QLatin1String("device")) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(end).constData(), &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
    } else if (target == QLatin1String("nothing in a missing folder")) {
        // The writer did not create the missing folder.
        QVERIFY(!QFileInfo::exists(QFileInfo(end).absolutePath()));
    }
    // Nothing was left beside the link or the file it leads to.
    const auto entries = [](const QString &in) {
        return QDir(in).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
    };
    // Only the link and mine may be in the row folder; a temporary file left by the writer would
    // break this.
    QCOMPARE(entries(folder), (QStringList{QStringLiteral("QuorvelPrefFile"), QStringLiteral("mine")}));
    QStringList mine;
    if (target == QLatin1String("file behind a link"))
        mine << QStringLiteral("link");
    // prefs is expected in mine whenever end stayed there. In the "nothing" rows it is the write
    // that creates it.
    if (end == folder + QStringLiteral("/mine/prefs"))
        mine << QStringLiteral("prefs");
    QCOMPARE(entries(folder + QStringLiteral("/mine")), mine);
#else
    QSKIP("no symbolic links here");
#endif
}

void TestPreferences::readStates_data() {
    // "file", "folder", "fifo", "none", "loop" (a link to itself), "locked" (a file nobody may read)
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("failure"); // the reason given when the file is refused

    // States are stored as ints and compared as ints in readStates.
    const int missing = int(PreferencesFileState::Missing);
    const int unreadable = int(PreferencesFileState::Unreadable);
    const int read = int(PreferencesFileState::Read);
    const QString tooLarge = QStringLiteral("it is larger than 65536 bytes");
    // Missing carries no reason, unlike Unreadable.
    QTest::newRow("no file") << "none" << QByteArray() << missing << ""
                             << "";
    // An empty file is Read, not Missing, and gives no lines.
    QTest::newRow("empty file") << "file" << QByteArray("") << read << ""
                                << "";
    QTest::newRow("example") << "file" << kExample << read
                             << "myksikko bmm|vvari bharmaa|pikt 120|pikl 340|osiv 0|naytatyokalupalkki 0|"
                                "isoikkunakoko 0"
                             << "";
    // 4096 bytes of mixed values that must still read as Read and parse to no lines.
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 37 + 11) & 0xff));
    QTest::newRow("binary junk") << "file" << junk << read << ""
                                 << "";
    QTest::newRow("folder in the file's place") << "folder" << QByteArray() << unreadable << ""
                                                << "it is a folder, not a regular file";
    QTest::newRow("fifo in the file's place") << "fifo" << QByteArray() << unreadable << ""
                                              << "it is a FIFO, not a regular file";
    // The expected reason is the system's message for the error number, so it follows the
    // platform's wording.
    QTest::newRow("a link to itself") << "loop" << QByteArray() << unreadable << "" << qt_error_string(ELOOP);
    QTest::newRow("a file nobody may read")
        << "locked" << kExample << unreadable << "" << qt_error_string(EACCES);
    QByteArray atCap = kExample;
    // The padding adds only empty lines, so a file of exactly kMaxPreferencesFileSize bytes parses
    // like kExample.
    atCap.append(QByteArray(kMaxPreferencesFileSize - atCap.size(), '\r'));
    QTest::newRow("at the size cap")
        << "file" << atCap << read
        << "myksikko bmm|vvari bharmaa|pikt 120|pikl 340|osiv 0|naytatyokalupalkki 0|"
           "isoikkunakoko 0"
        << "";
    // One byte past the cap is refused whole, with no bytes returned.
    QTest::newRow("over the size cap") << "file" << atCap + '\r' << unreadable << "" << tooLarge;
    // 8 << 20 bytes, far past the cap, gets the same reason.
    QTest::newRow("far over the size cap")
        << "file" << QByteArray(8 << 20, 'x') << unreadable << "" << tooLarge;
}

void TestPreferences::readStates() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, state);
    QFETCH(QString, lines);
    QFETCH(QString, failure);
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/QuorvelPrefFile");
    if (kind == QLatin1String("file") || kind == QLatin1String("locked")) {
        QVERIFY(writeRaw(path, bytes));
        if (kind == QLatin1String("locked")) {
#if defined(Q_OS_UNIX)
            if (::geteuid() == 0)
                QSKIP("the superuser reads a file whatever its permissions");
#endif
            // Empty permissions clear every read bit for owner, group and others.
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        }
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("loop")) {
#if defined(Q_OS_UNIX)
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QCOMPARE(::symlink("QuorvelPrefFile", QFile::encodeName(path).constData()), 0);
#else
        QSKIP("no FIFOs or symbolic links here");
#endif
    }
    // The path overload reads the given location instead of the default one.
    const PreferencesFileContents contents = readPreferencesFile(path);
    QCOMPARE(int(contents.state), state);
    // Any state other than Read must come with empty bytes.
    if (contents.state == PreferencesFileState::Read)
        QCOMPARE(contents.bytes, bytes);
    else
        QVERIFY(contents.bytes.isEmpty());
    QCOMPARE(contents.failure, failure);
    // The parsed lines are checked even when the read failed; empty bytes give none.
    QCOMPARE(describe(parsePreferences(contents.bytes)), lines);
}

void TestPreferences::parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lines");

    QTest::newRow("example") << kExample
                             << "myksikko bmm|vvari bharmaa|pikt 120|pikl 340|osiv 0|naytatyokalupalkki 0|"
                                "isoikkunakoko 0";
    // A last line with no carriage return still counts.
    QTest::newRow("no carriage return after the last line") << QByteArray("osiv 1") << "osiv 1";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("carriage returns only") << QByteArray("\r\r\r") << "";

    // Line feeds are ordinary characters: an LF file is one long line, a CRLF file keeps its first.
    QTest::newRow("LF line ends") << QByteArray("myksikko bcm\nvvari brgb\nosiv 1\n") << "";
    // The whole text is one line keyed pikt, and since a leading number is taken (see "pikt
    // 250px") it gives 120.
    QTest::newRow("LF line ends, number first") << QByteArray("pikt 120\npikl 340\n") << "pikt 120";
    // The lines after the first begin with the line feed left over from the one before, so only
    // the first key starts its line.
    QTest::newRow("CRLF line ends") << QByteArray("myksikko bcm\r\nvvari brgb\r\nosiv 1\r\n")
                                    << "myksikko bcm";

    // A key must match whole: a shorter, longer or other word is no key.
    QTest::newRow("unknown keys") << QByteArray("unit bmm\rmyksikk bmm\rmyksikkox bmm\rcolour brgb\r") << "";
    // A unit code must be one of the listed codes whole; a missing value drops the line.
    QTest::newRow("bad unit codes") << QByteArray("myksikko mm\rmyksikko bmmm\rmyksikko\rmyksikko b\r") << "";
    QTest::newRow("bad colour codes") << QByteArray("vvari rgb\rvvari bgrey\rvvari bmm\rvvari\r") << "";
    QTest::newRow("every unit") << QByteArray("myksikko bmm\rmyksikko binch\rmyksikko bcm\rmyksikko bpt\r"
                                              "myksikko bpi\r")
                                << "myksikko bmm|myksikko binch|myksikko bcm|myksikko bpt|myksikko bpi";
    QTest::newRow("every colour mode")
        << QByteArray("vvari blineart\rvvari bharmaa\rvvari brgb\rvvari bcmyk\r")
        << "vvari blineart|vvari bharmaa|vvari brgb|vvari bcmyk";
    // Key and code both compare without regard to case, and the code is kept in lower case.
    QTest::newRow("letter case is ignored")
        << QByteArray("MYKSIKKO BCM\rVvari BRGB\rOSIV 1\r") << "myksikko bcm|vvari brgb|osiv 1";

    // For page values, 7, -1 and 2.5 drop the line; 1.9 gives 1, a missing value gives 0, and
    // 1e400 gives 0.
    QTest::newRow("osiv 7") << QByteArray("osiv 7\r") << "";
    QTest::newRow("osiv -1") << QByteArray("osiv -1\r") << "";
    QTest::newRow("osiv 2.5") << QByteArray("osiv 2.5\r") << "";
    QTest::newRow("osiv 1.9 is page 1") << QByteArray("osiv 1.9\r") << "osiv 1";
    QTest::newRow("osiv without value is page 0") << QByteArray("osiv\r") << "osiv 0";
    QTest::newRow("osiv 1e400") << QByteArray("osiv 1e400\r") << "osiv 0";
    // Text after the value is ignored.
    QTest::newRow("osiv, extra fields ignored") << QByteArray("osiv 1 more text\r") << "osiv 1";

    // For positions, overflowing values, infinities, NaN and hex drop the line, as do 0 and
    // negatives, and so do values above 1000000.
    QTest::newRow("pikt 1e400") << QByteArray("pikt 1e400\rpikl 1e400\r") << "";
    QTest::newRow("pikt -1e400") << QByteArray("pikt -1e400\r") << "";
    QTest::newRow("pikt 0 and negative") << QByteArray("pikt 0\rpikl -40\r") << "";
    QTest::newRow("pikt inf, nan, hex") << QByteArray("pikt inf\rpikt nan\rpikt 0x40\rpikl infinity\r") << "";
    QTest::newRow("pikt no number") << QByteArray("pikt abc\rpikl\r") << "";
    QTest::newRow("pikt out of range") << QByteArray("pikt 1000001\rpikl 9e18\rpikt 1e300\r") << "";
    // 1000000 is accepted.
    QTest::newRow("pikt at the range's end") << QByteArray("pikt 1000000\rpikl 1\r") << "pikt 1000000|pikl 1";
    QTest::newRow("pikt fraction truncated") << QByteArray("pikt 12.7\rpikl 99.99\r") << "pikt 12|pikl 99";
    // 0.5 truncates to 0 and is kept, unlike a written 0.
    QTest::newRow("pikt fraction below 1 gives 0") << QByteArray("pikt 0.5\r") << "pikt 0";
    QTest::newRow("pikt exponent") << QByteArray("pikt 1e3\r") << "pikt 1000";
    QTest::newRow("pikt leading number") << QByteArray("pikt 250px\r") << "pikt 250";
    // Exactly one blank must separate key and value for a position.
    QTest::newRow("pikt with two blanks") << QByteArray("pikt  250\r") << "";

    QTest::newRow("flags on") << QByteArray("naytatyokalupalkki 1\risoikkunakoko 1\r")
                              << "naytatyokalupalkki 1|isoikkunakoko 1";
    // The value 1 turns a flag on; here 2, yes, a missing value and a doubled blank all give an
    // off line rather than none.
    QTest::newRow("any other flag value is off")
        << QByteArray("naytatyokalupalkki 2\risoikkunakoko yes\rnaytatyokalupalkki\risoikkunakoko  1\r")
        << "naytatyokalupalkki 0|isoikkunakoko 0|naytatyokalupalkki 0|isoikkunakoko 0";
    QTest::newRow("flag value 01 is off") << QByteArray("isoikkunakoko 01\r") << "isoikkunakoko 0";

    // A leading blank, a tab separator, a NUL after the value or bytes above 127 drop the line.
    QTest::newRow("blank before the key") << QByteArray(" myksikko bmm\r") << "";
    QTest::newRow("tab as separator") << QByteArray("myksikko\tbmm\r") << "";
    // The explicit length 14 keeps the NUL inside the array; without it the literal would end
    // there.
    QTest::newRow("NUL after the value") << QByteArray("myksikko bmm\0\r", 14) << "";
    QTest::newRow("high bytes") << QByteArray("myksikko b\xe4mm\rvvari \xff\r") << "";
}

void TestPreferences::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lines);
    QCOMPARE(describe(parsePreferences(bytes)), lines);
}

// Parsing keeps every valid line in order, repeats included. Folding lets each later valid line
// replace an earlier value for the same key.
void TestPreferences::lastOccurrenceDecides() {
    const QByteArray bytes =
        "isoikkunakoko 1\rmyksikko bcm\rpikt 10\risoikkunakoko 0\rmyksikko bpt\rpikt 0\r";
    const QList<PreferenceLine> lines = parsePreferences(bytes);
    QCOMPARE(describe(lines),
             QStringLiteral("isoikkunakoko 1|myksikko bcm|pikt 10|isoikkunakoko 0|myksikko bpt"));
    const ParsedPreferences folded = foldPreferences(lines);
    QCOMPARE(folded.largeForm, std::optional<bool>(false));
    QCOMPARE(folded.unit, std::optional<QString>(QStringLiteral("bpt")));
    QCOMPARE(folded.top, std::optional<qint64>(10)); // "pikt 0" is no valid line
    // A key with no valid line stays an empty optional.
    QVERIFY(!folded.left);
    QVERIFY(!folded.colourMode);
    QVERIFY(!folded.page);
    QVERIFY(!folded.toolbarShown);
    // No lines fold to a default-constructed ParsedPreferences.
    QCOMPARE(foldPreferences({}), ParsedPreferences());
}

// Expands to main, which runs the slots. The moc include is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestPreferences)
#include "tst_platform_preferences.moc"
