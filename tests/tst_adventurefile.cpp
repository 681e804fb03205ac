// SPDX-License-Identifier: MIT
#include "adventurefile.h"
#include "recordsize.h"
#include "testadventures.h"

#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>

// Checks that an adventure record survives a trip to disk byte for byte, and that a load or save
// that fails reports the expected text and leaves the old data alone. Records are compared as raw
// bytes, so padding and reserved bytes count too. Each function ending in _data fills the rows for
// the test of the same name, which then runs once per row. The tests write into one temporary
// directory that lives as long as the test object, so a file from one row is still there for the
// next.
class TestAdventureFile : public QObject {
    Q_OBJECT
private slots:
    void openAndSaveIsByteIdentical();
    void loadReadsOnlyTheFirstRecord_data();
    void loadReadsOnlyTheFirstRecord();
    void loadFailsOnShortFiles_data();
    void loadFailsOnShortFiles();
    void loadFailuresName_data();
    void loadFailuresName();
    void loadRefusesAFileThatCannotBeWritten();
    void systemErrorTexts_data();
    void systemErrorTexts();
    void failedWriteKeepsTheOldFile();
    void saveToImpossiblePlaces_data();
    void saveToImpossiblePlaces();
    void saveCreatesANewFile();
    void wrongSizesInWords_data();
    void wrongSizesInWords();

private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
};

namespace {

// A failed check in here marks the running test as failed but returns only from this helper, so
// the caller still goes on to its next line.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncating matters where rows reuse a name: short.zdv is written with 191,479 bytes first
    // and then with none, and the old bytes must not remain.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, which never equals a record of 191,480 bytes,
// so a missing file shows up as a failed comparison.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Raises the process's file-size limit again when the test ends.
class FileSizeLimit {
public:
    // The limit holds for every file the process writes, so an object of this class should live
    // only around the one call under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with EFBIG instead, and that is the error the test wants to
        // see.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard limit stays as it was, because a process
        // without privileges could not raise it again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler does, so there is no moment with the low
        // limit in force and the deadly default action restored.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

void TestAdventureFile::openAndSaveIsByteIdentical()
{
    const auto original = randomAdventure(7);
    const QByteArray bytes = recordBytes(*original);
    writeBytes(path("round.zdv"), bytes);

    // Starting from zeros makes any byte the load fails to fill differ from the random original.
    auto loaded = zeroAdventure();
    QVERIFY(LoadAdventureFile(path("round.zdv"), *loaded).ok);
    QCOMPARE(recordBytes(*loaded), bytes);
    // Saving the loaded copy under a second name tests both directions: round.zdv was written by
    // the helper, again.zdv by the code under test.
    const FileResult saved = SaveAdventureFile(path("again.zdv"), *loaded);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(readBytes(path("again.zdv")), bytes);
}

// The expected size is the record plus the tail: 191,480 + 4 = 191,484 for the tail of four
// letters.
void TestAdventureFile::loadReadsOnlyTheFirstRecord_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<qint64>("fileSize");
    QTest::newRow("one record") << QByteArray() << qint64(191480);
    QTest::newRow("one byte more") << QByteArray("t") << qint64(191481);
    QTest::newRow("a tail") << QByteArray("tail") << qint64(191484);
    QTest::newRow("1,000 bytes more") << QByteArray(1000, 'x') << qint64(192480);
}

void TestAdventureFile::loadReadsOnlyTheFirstRecord()
{
    QFETCH(QByteArray, tail);
    QFETCH(qint64, fileSize);
    const auto original = randomAdventure(8);
    writeBytes(path("long.zdv"), recordBytes(*original) + tail);
    auto loaded = zeroAdventure();
    const FileResult result = LoadAdventureFile(path("long.zdv"), *loaded);
    QVERIFY(result.ok);
    QCOMPARE(result.error, QString());
    QCOMPARE(recordBytes(*loaded), recordBytes(*original));
    // What is after the record is not read, but its size is told.
    QCOMPARE(result.fileSize, fileSize);
}

void TestAdventureFile::loadFailsOnShortFiles_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("sizes"); // as the error says them
    QTest::newRow("one byte short") << AdventureRecordSize - 1 << "is 191,479 bytes; an adventure is 191,480";
    QTest::newRow("empty") << 0 << "is 0 bytes; an adventure is 191,480";
    QTest::newRow("one byte") << 1 << "is 1 byte; an adventure is 191,480";
    // 116 bytes come before the first level and a level takes 1,892, so this file ends exactly
    // after level 1: 116 + 1,892 = 2,008. A clean boundary is still too short.
    QTest::newRow("one level") << 116 + LevelRecordSize << "is 2,008 bytes; an adventure is 191,480";
}

void TestAdventureFile::loadFailsOnShortFiles()
{
    QFETCH(int, size);
    QFETCH(QString, sizes);
    writeBytes(path("short.zdv"), recordBytes(*randomAdventure(9)).left(size));
    // The target is filled from another seed than the file, so even a partial read into it would
    // change bytes and fail the last comparison.
    auto adventure = randomAdventure(10);
    const QByteArray before = recordBytes(*adventure);
    const FileResult result = LoadAdventureFile(path("short.zdv"), *adventure);
    QVERIFY(!result.ok);
    // The platform's words first, then the file and both sizes.
    QCOMPARE(result.error, QStringLiteral("Read beyond end of file: %1 %2").arg(path("short.zdv"), sizes));
    // The size is reported on failure as well, since the caller may need it for its own message.
    QCOMPARE(result.fileSize, qint64(size));
    QCOMPARE(recordBytes(*adventure), before);
}

void TestAdventureFile::loadFailuresName_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("none.zdv")) << "File not found";
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("no/such.zdv")) << "File not found";
    // Opening a folder for writing is refused by the system, and that comes out as denied access,
    // not as a missing file.
    QTest::newRow("a folder") << m_dir.path() << "File access denied";
    QTest::newRow("empty path") << QString() << "File not found";
    // 300 characters are over the 255 bytes that common Linux file systems allow for one name.
    QTest::newRow("name too long") << m_dir.filePath(QString(300, QLatin1Char('a'))) << "Invalid filename";
}

void TestAdventureFile::loadFailuresName()
{
    QFETCH(QString, target);
    QFETCH(QString, error);
    auto adventure = randomAdventure(11);
    const QByteArray before = recordBytes(*adventure);
    const FileResult result = LoadAdventureFile(target, *adventure);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QCOMPARE(recordBytes(*adventure), before);
}

void TestAdventureFile::loadRefusesAFileThatCannotBeWritten()
{
    // Tests run as root, for whom permission bits prove nothing; this kernel
    // file refuses writing to everybody.
    const QString target = QStringLiteral("/sys/kernel/notes");
    // The file must be readable, or a refusal would say nothing about writing. It must also refuse
    // to open for both, or there is nothing to test and the case is skipped.
    if (::access("/sys/kernel/notes", R_OK) != 0 || ::open("/sys/kernel/notes", O_RDWR) >= 0)
        QSKIP("no file here refuses writing to this user");
    auto adventure = zeroAdventure();
    const FileResult result = LoadAdventureFile(target, *adventure);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("File access denied"));
}

void TestAdventureFile::systemErrorTexts_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("ENOENT") << ENOENT << "File not found";
    QTest::newRow("EACCES") << EACCES << "File access denied";
    QTest::newRow("EROFS") << EROFS << "File access denied";
    QTest::newRow("EMFILE") << EMFILE << "Too many open files";
    QTest::newRow("ENOSPC") << ENOSPC << "Disk full";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Invalid filename";
    // Errors without a words-only text fall back to their number. The EFBIG row below matters to
    // failedWriteKeepsTheOldFile, which expects that same text.
    QTest::newRow("EIO") << EIO << QStringLiteral("I/O error %1").arg(EIO);
    QTest::newRow("EFBIG") << EFBIG << QStringLiteral("I/O error %1").arg(EFBIG);
}

void TestAdventureFile::systemErrorTexts()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(fileErrorText(error), text);
}

void TestAdventureFile::failedWriteKeepsTheOldFile()
{
    // This test has its own directory because it lists the contents at the end, and files of other
    // tests would spoil the list.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.zdv"));
    const QByteArray old = recordBytes(*randomAdventure(12));
    writeBytes(target, old);
    const auto replacement = randomAdventure(13);
    FileResult result;
    {
        // 100,000 bytes is about half a record, so the write starts and then breaks off. The inner
        // block lifts the limit before the checks below run.
        const FileSizeLimit limit(100000);
        result = SaveAdventureFile(target, *replacement);
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("I/O error %1").arg(EFBIG));
    QCOMPARE(readBytes(target), old);
    // Hidden files are listed too, so a temporary file left behind under a dotted name would also
    // fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"kept.zdv"});
}

void TestAdventureFile::saveToImpossiblePlaces_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("no/such.zdv")) << "File not found";
    QTest::newRow("empty path") << QString() << "File not found";
    QTest::newRow("a folder") << m_dir.path() << "File access denied";
}

// The record is a good one in every row, so the failure can come only from the target path.
void TestAdventureFile::saveToImpossiblePlaces()
{
    QFETCH(QString, target);
    QFETCH(QString, error);
    const FileResult result = SaveAdventureFile(target, *randomAdventure(14));
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
}

void TestAdventureFile::saveCreatesANewFile()
{
    const auto adventure = validAdventure(3);
    const QString target = path("fresh.zdv");
    QVERIFY(SaveAdventureFile(target, *adventure).ok);
    QCOMPARE(readBytes(target), recordBytes(*adventure));
}

// An empty text means there is nothing to warn about: the size is unknown (-1) or exactly one
// record. Shorter files get the read error, longer ones a notice of what a save would drop.
void TestAdventureFile::wrongSizesInWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("not known") << "a.zdv" << qint64(-1) << "";
    QTest::newRow("empty") << "a.zdv" << qint64(0) << "Read beyond end of file: a.zdv is 0 bytes; an adventure is 191,480";
    QTest::newRow("one byte") << "a.zdv" << qint64(1) << "Read beyond end of file: a.zdv is 1 byte; an adventure is 191,480";
    QTest::newRow("999 bytes") << "a.zdv" << qint64(999)
                               << "Read beyond end of file: a.zdv is 999 bytes; an adventure is 191,480";
    QTest::newRow("1,000 bytes") << "a.zdv" << qint64(1000)
                                 << "Read beyond end of file: a.zdv is 1,000 bytes; an adventure is 191,480";
    QTest::newRow("one byte short") << "a.zdv" << qint64(191479)
                                    << "Read beyond end of file: a.zdv is 191,479 bytes; an adventure is 191,480";
    QTest::newRow("one record") << "a.zdv" << qint64(191480) << "";
    // Singular or plural follows the surplus, not the file size: 191,481 - 191,480 = 1 byte.
    QTest::newRow("one byte long")
        << "a.zdv" << qint64(191481)
        << "a.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept";
    QTest::newRow("two bytes long")
        << "a.zdv" << qint64(191482)
        << "a.zdv is 191,482 bytes; an adventure is 191,480: the 2 bytes after it will not be kept";
    QTest::newRow("1,000 bytes long")
        << "a.zdv" << qint64(192480)
        << "a.zdv is 192,480 bytes; an adventure is 191,480: the 1,000 bytes after it will not be kept";
    QTest::newRow("a million bytes long")
        << "a.zdv" << qint64(1191480)
        << "a.zdv is 1,191,480 bytes; an adventure is 191,480: the 1,000,000 bytes after it will not be kept";
    // Both the size and the surplus of 5,000,000,000 exceed 32 bits, so a narrowing anywhere in
    // the calculation would print other numbers.
    QTest::newRow("past 32 bits")
        << "a.zdv" << qint64(5000191480)
        << "a.zdv is 5,000,191,480 bytes; an adventure is 191,480: the 5,000,000,000 bytes after it will not be kept";
    // A name is shown as it is, whatever it holds.
    QTest::newRow("a name with %1 in it") << "100%1 %2.zdv" << qint64(191481)
                                           << "100%1 %2.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte "
                                              "after it will not be kept";
    QTest::newRow("a folder in the name") << "/tmp/x y/b.zdv" << qint64(7)
                                          << "Read beyond end of file: /tmp/x y/b.zdv is 7 bytes; an adventure is "
                                             "191,480";
}

void TestAdventureFile::wrongSizesInWords()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(recordSizeText(name, size), text);
}

QTEST_GUILESS_MAIN(TestAdventureFile)
#include "tst_adventurefile.moc"
