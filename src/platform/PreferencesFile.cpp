#include "platform/PreferencesFile.h"

#include "calc/numtext.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr std::array<const char *, 5> kUnitCodes{"bmm", "binch", "bcm", "bpt", "bpi"};
constexpr std::array<const char *, 4> kColourCodes{"blineart", "bharmaa", "brgb", "bcmyk"};

bool sameText(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The code of `codes` that `text` names, in its own (lower-case) spelling.
template <std::size_t N>
std::optional<QString> knownCode(const std::array<const char *, N> &codes, QByteArrayView text) {
    for (const char *code : codes) {
        if (sameText(text, code))
            return QString::fromLatin1(code);
    }
    return std::nullopt;
}

void appendLine(QByteArray &out, const char *key, const QString &value) {
    out += key;
    out += ' ';
    out += value.toLatin1();
    out += '\r';
}

// A position as the reader takes it: the value's leading number, above 0, truncated.
std::optional<qint64> readPosition(QByteArrayView value) {
    const double number = calc::val(QString::fromLatin1(value));
    if (!(number > 0))
        return std::nullopt;
    const double whole = calc::trunc(number);
    if (whole > static_cast<double>(kMaxPreferencePosition))
        return std::nullopt;
    long long result = 0;
    if (!calc::toInteger(whole, result))
        return std::nullopt;
    return static_cast<qint64>(result);
}

std::optional<qint64> readPage(QByteArrayView value) {
    const double page = calc::trunc(calc::val(QString::fromLatin1(value)));
    if (page == 0)
        return 0;
    if (page == 1)
        return 1;
    return std::nullopt;
}

// Where a save to a given name lands: the name itself, or the file its links lead to.
struct SaveTarget {
    QString path;
    QString failure; // set when the save must not go ahead
};

#if defined(Q_OS_UNIX)

// What a file of mode `mode` is, in the words of a failure reason.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

// The name a link points to, taken relative to the link's own folder when it is relative. The
// name is not tidied: ".." after a linked folder is left for the system to resolve as it does.
std::optional<QString> linkTarget(const QString &link) {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    if (length < 0 || length >= target.size())
        return std::nullopt;
    target.truncate(length);
    const QString name = QFile::decodeName(target);
    if (name.startsWith(u'/'))
        return name;
    return QFileInfo(link).absolutePath() + u'/' + name;
}

SaveTarget saveTarget(const QString &path) {
    // The system gives up on chains of links longer than this too (ELOOP).
    constexpr int kMaxLinks = 40;
    QString current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0) {
            // Nothing there yet (a first save, or a link whose file does not exist yet): the file
            // is created under this name.
            if (errno == ENOENT)
                return {current, {}};
            return {{}, qt_error_string(errno)};
        }
        if (S_ISREG(st.st_mode))
            return {current, {}};
        if (!S_ISLNK(st.st_mode)) {
            if (current == path)
                return {
                    {},
                    QStringLiteral("there is %1 in its place, not a regular file").arg(kindOf(st.st_mode))};
            return {{},
                    QStringLiteral("it links to %1, which is %2, not a regular file")
                        .arg(current, kindOf(st.st_mode))};
        }
        const std::optional<QString> next = linkTarget(current);
        if (!next)
            return {{}, QStringLiteral("the link %1 cannot be read").arg(current)};
        current = *next;
    }
    return {{}, qt_error_string(ELOOP)};
}

bool syncToDisk(QFileDevice &file) {
    return ::fsync(file.handle()) == 0;
}

// Why a name that is there (links followed) is not read as the file.
QString notRegularFile(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return QStringLiteral("it is %1, not a regular file").arg(kindOf(st.st_mode));
    return QStringLiteral("it is no regular file");
}

#else

SaveTarget saveTarget(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return {info.symLinkTarget(), {}};
    if (!info.exists())
        return {path, {}};
    if (!info.isFile())
        return {{}, QStringLiteral("it is no regular file")};
    return {info.isSymLink() ? info.canonicalFilePath() : path, {}};
}

bool syncToDisk(QFileDevice &) {
    return true;
}

QString notRegularFile(const QString &path) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("it is a folder, not a regular file");
    return QStringLiteral("it is no regular file");
}

#endif

} // namespace

QByteArray serializePreferences(const Preferences &prefs) {
    QByteArray out;
    const QByteArray unit = prefs.unit.toLatin1();
    if (const auto code = knownCode(kUnitCodes, unit); code && *code == prefs.unit)
        appendLine(out, "myksikko", *code);
    const QByteArray colour = prefs.colourMode.toLatin1();
    if (const auto code = knownCode(kColourCodes, colour); code && *code == prefs.colourMode)
        appendLine(out, "vvari", *code);
    appendLine(out, "pikt", calc::str(static_cast<double>(prefs.top)));
    appendLine(out, "pikl", calc::str(static_cast<double>(prefs.left)));
    appendLine(out, "osiv", QString(QLatin1Char(prefs.page == 0 ? '0' : '1')));
    appendLine(out, "naytatyokalupalkki", QString(QLatin1Char(prefs.toolbarShown ? '1' : '0')));
    appendLine(out, "isoikkunakoko", QString(QLatin1Char(prefs.largeForm ? '1' : '0')));
    return out;
}

QString preferencesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString preferencesFilePath() {
    const QString folder = preferencesFolder();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QLatin1String(kPreferencesFileName));
}

bool writePreferencesFile(const QByteArray &bytes, const QString &path, QString *failure) {
    const auto fail = [failure](const QString &reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no configuration folder is known"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("the folder %1 cannot be created").arg(folder));
    const SaveTarget target = saveTarget(path);
    if (!target.failure.isEmpty())
        return fail(target.failure);

    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // QSaveFile::commit() puts the new file in place even when the last flush of its buffer failed
    // (a full disk, a size limit): flush and sync here, and give up while the old file still
    // stands.
    QString reason;
    if (file.write(bytes) != bytes.size() || !file.flush())
        reason = file.errorString();
    else if (!syncToDisk(file))
        reason = qt_error_string(errno);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

PreferencesFileContents readPreferencesFile(const QString &path) {
    PreferencesFileContents contents;
    const auto refuse = [&contents](const QString &reason) {
        contents.state = PreferencesFileState::Unreadable;
        contents.bytes.clear();
        contents.failure = reason;
        return contents;
    };
    QFile file;
    errno = 0;
    const OpenResult opened = openRegularFile(path, file);
    // Taken at once: a failed open leaves its reason in errno.
    const int openError = errno;
    switch (opened) {
    case OpenResult::Opened:
        break;
    case OpenResult::Missing:
        contents.state = PreferencesFileState::Missing;
        return contents;
    case OpenResult::NotRegular:
        return refuse(notRegularFile(path));
    case OpenResult::Failed:
        return refuse(openError != 0 ? qt_error_string(openError) : QStringLiteral("it cannot be opened"));
    }
    const QString tooLarge = QStringLiteral("it is larger than %1 bytes").arg(kMaxPreferencesFileSize);
    if (file.size() > kMaxPreferencesFileSize)
        return refuse(tooLarge);
    // Read one byte past the cap, so that a file that grew since it was opened is noticed too.
    QByteArray bytes(kMaxPreferencesFileSize + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const qint64 got = file.read(bytes.data() + total, bytes.size() - total);
        if (got < 0)
            return refuse(file.errorString());
        if (got == 0)
            break;
        total += got;
    }
    if (total > kMaxPreferencesFileSize)
        return refuse(tooLarge);
    bytes.truncate(total);
    contents.state = PreferencesFileState::Read;
    contents.bytes = bytes;
    return contents;
}

QList<PreferenceLine> parsePreferences(QByteArrayView bytes) {
    QList<PreferenceLine> lines;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\r', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;

        // The key is the first blank-separated field and the value the second one.
        const qsizetype blank = line.indexOf(' ');
        const QByteArrayView key = blank < 0 ? line : line.first(blank);
        QByteArrayView value;
        if (blank >= 0) {
            const QByteArrayView rest = line.sliced(blank + 1);
            const qsizetype next = rest.indexOf(' ');
            value = next < 0 ? rest : rest.first(next);
        }

        PreferenceLine entry;
        bool keep = false;
        if (sameText(key, "myksikko")) {
            if (const auto code = knownCode(kUnitCodes, value)) {
                entry.key = PreferenceKey::Unit;
                entry.code = *code;
                keep = true;
            }
        } else if (sameText(key, "vvari")) {
            if (const auto code = knownCode(kColourCodes, value)) {
                entry.key = PreferenceKey::ColourMode;
                entry.code = *code;
                keep = true;
            }
        } else if (sameText(key, "pikt") || sameText(key, "pikl")) {
            if (const auto position = readPosition(value)) {
                entry.key = sameText(key, "pikt") ? PreferenceKey::Top : PreferenceKey::Left;
                entry.number = *position;
                keep = true;
            }
        } else if (sameText(key, "osiv")) {
            if (const auto page = readPage(value)) {
                entry.key = PreferenceKey::Page;
                entry.number = *page;
                keep = true;
            }
        } else if (sameText(key, "naytatyokalupalkki") || sameText(key, "isoikkunakoko")) {
            entry.key = sameText(key, "isoikkunakoko") ? PreferenceKey::LargeForm : PreferenceKey::Toolbar;
            entry.flag = value == "1";
            keep = true;
        }
        if (keep)
            lines.append(entry);
    }
    return lines;
}

ParsedPreferences foldPreferences(const QList<PreferenceLine> &lines) {
    ParsedPreferences result;
    for (const PreferenceLine &line : lines) {
        switch (line.key) {
        case PreferenceKey::Unit:
            result.unit = line.code;
            break;
        case PreferenceKey::ColourMode:
            result.colourMode = line.code;
            break;
        case PreferenceKey::Top:
            result.top = line.number;
            break;
        case PreferenceKey::Left:
            result.left = line.number;
            break;
        case PreferenceKey::Page:
            result.page = static_cast<int>(line.number);
            break;
        case PreferenceKey::Toolbar:
            result.toolbarShown = line.flag;
            break;
        case PreferenceKey::LargeForm:
            result.largeForm = line.flag;
            break;
        }
    }
    return result;
}

} // namespace platform
