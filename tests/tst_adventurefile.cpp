// SPDX-License-Identifier: MIT
#include "adventurefile.h"
#include "testadventures.h"

#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>

class TestAdventureFile : public QObject {
    Q_OBJECT
private slots:
    void openAndSaveIsByteIdentical();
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

private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
};

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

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
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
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

    auto loaded = zeroAdventure();
    QVERIFY(LoadAdventureFile(path("round.zdv"), *loaded).ok);
    QCOMPARE(recordBytes(*loaded), bytes);
    const FileResult saved = SaveAdventureFile(path("again.zdv"), *loaded);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(readBytes(path("again.zdv")), bytes);
}

void TestAdventureFile::loadReadsOnlyTheFirstRecord()
{
    const auto original = randomAdventure(8);
    writeBytes(path("long.zdv"), recordBytes(*original) + QByteArray("tail"));
    auto loaded = zeroAdventure();
    QVERIFY(LoadAdventureFile(path("long.zdv"), *loaded).ok);
    QCOMPARE(recordBytes(*loaded), recordBytes(*original));
}

void TestAdventureFile::loadFailsOnShortFiles_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one byte short") << AdventureRecordSize - 1;
    QTest::newRow("empty") << 0;
    QTest::newRow("one level") << 116 + LevelRecordSize;
}

void TestAdventureFile::loadFailsOnShortFiles()
{
    QFETCH(int, size);
    writeBytes(path("short.zdv"), recordBytes(*randomAdventure(9)).left(size));
    auto adventure = randomAdventure(10);
    const QByteArray before = recordBytes(*adventure);
    const FileResult result = LoadAdventureFile(path("short.zdv"), *adventure);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("Read beyond end of file"));
    QCOMPARE(recordBytes(*adventure), before);
}

void TestAdventureFile::loadFailuresName_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("none.zdv")) << "File not found";
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("no/such.zdv")) << "File not found";
    QTest::newRow("a folder") << m_dir.path() << "File access denied";
    QTest::newRow("empty path") << QString() << "File not found";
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
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.zdv"));
    const QByteArray old = recordBytes(*randomAdventure(12));
    writeBytes(target, old);
    const auto replacement = randomAdventure(13);
    FileResult result;
    {
        const FileSizeLimit limit(100000);
        result = SaveAdventureFile(target, *replacement);
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("I/O error %1").arg(EFBIG));
    QCOMPARE(readBytes(target), old);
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

QTEST_GUILESS_MAIN(TestAdventureFile)
#include "tst_adventurefile.moc"
