// Crash recovery with the editor as a child process: killed with SIGKILL,
// started again, and its work recovered, discarded or kept for later.
#include "adventurefile.h"
#include "recoverykeeper.h"
#include "labeledcontrol.h"
#include "ovikmain.h"
#include "testadventures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void init();
    void killedEditorsWorkComesBack();
    void discardDeletesTheCopy();
    void laterKeepsTheCopyForTheNextStart();
    void cleanExitLeavesNoCopy();
    void eachRunningEditorKeepsItsOwnCopy();
    void aCopyIsWrittenOnlyAfterADelay();

private:
    QString childProgram() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/ovik_recovery_child"); }
    std::unique_ptr<QProcess> start(const QStringList &arguments);
    // Starts an editor that edits the file and is killed once its copy is written.
    QByteArray editAndKill(const QString &file);
    QStringList copies() const;
    QString answer(int button, QByteArray *record);

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_file;
};

void TestRecovery::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_file = m_home->filePath(QStringLiteral("work.zdv"));
    QVERIFY(SaveAdventureFile(m_file, *validAdventure(3)).ok);
}

std::unique_ptr<QProcess> TestRecovery::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(childProgram(), arguments);
    process->waitForStarted();
    return process;
}

QByteArray TestRecovery::editAndKill(const QString &file)
{
    const QString expected = m_home->filePath(QStringLiteral("expected-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    auto child = start({QStringLiteral("edit"), file, expected});
    QDeadlineTimer deadline(30000);
    while (!child->readAllStandardOutput().contains("READY") && !deadline.hasExpired())
        child->waitForReadyRead(200);
    if (deadline.hasExpired())
        return QByteArray();
    ::kill(pid_t(child->processId()), SIGKILL);
    child->waitForFinished();
    QFile out(expected);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

QStringList TestRecovery::copies() const
{
    return QDir(m_home->filePath(QStringLiteral("data/OVIK/recovery"))).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

QString TestRecovery::answer(int button, QByteArray *record)
{
    const QString result = m_home->filePath(QStringLiteral("result"));
    QFile::remove(result);
    auto child = start({QStringLiteral("answer"), QString::number(button), result});
    if (!child->waitForFinished(30000))
        return QStringLiteral("(did not end)");
    QFile out(result);
    if (record && out.open(QIODevice::ReadOnly))
        *record = out.readAll();
    return QString::fromLocal8Bit(child->readAllStandardOutput()).trimmed();
}

void TestRecovery::killedEditorsWorkComesBack()
{
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    QCOMPARE(copies().size(), 1);
    // The edits really are in it and not in the file.
    QVERIFY(expected.contains("Kept by recovery"));
    auto onDisk = zeroAdventure();
    QVERIFY(LoadAdventureFile(m_file, *onDisk).ok);
    QVERIFY(recordBytes(*onDisk) != expected);

    QByteArray recovered;
    QCOMPARE(answer(1, &recovered), m_file);
    QVERIFY2(recovered == expected, "the recovered record is byte for byte the one the killed editor had");
    QCOMPARE(copies(), QStringList());
}

void TestRecovery::discardDeletesTheCopy()
{
    QCOMPARE(editAndKill(m_file).size(), AdventureRecordSize);
    QCOMPARE(copies().size(), 1);
    QByteArray record;
    QCOMPARE(answer(2, &record), QString());
    QCOMPARE(copies(), QStringList());
    QCOMPARE(QDir(m_home->filePath(QStringLiteral("data/OVIK/recovery"))).entryList(QDir::Files), QStringList());
}

void TestRecovery::laterKeepsTheCopyForTheNextStart()
{
    const QByteArray expected = editAndKill(m_file);
    QCOMPARE(expected.size(), AdventureRecordSize);
    QCOMPARE(answer(3, nullptr), QString());
    QCOMPARE(copies().size(), 1);
    QByteArray recovered;
    QCOMPARE(answer(1, &recovered), m_file);
    QVERIFY(recovered == expected);
}

void TestRecovery::cleanExitLeavesNoCopy()
{
    auto child = start({QStringLiteral("exit"), m_file});
    QVERIFY(child->waitForFinished(30000));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(copies(), QStringList());
}

void TestRecovery::eachRunningEditorKeepsItsOwnCopy()
{
    const QString second = m_home->filePath(QStringLiteral("second.zdv"));
    QVERIFY(SaveAdventureFile(second, *validAdventure(2)).ok);
    auto first = start({QStringLiteral("edit"), m_file, m_home->filePath(QStringLiteral("e1"))});
    auto other = start({QStringLiteral("edit"), second, m_home->filePath(QStringLiteral("e2"))});
    for (QProcess *child : {first.get(), other.get()}) {
        QDeadlineTimer deadline(30000);
        while (!child->readAllStandardOutput().contains("READY") && !deadline.hasExpired())
            child->waitForReadyRead(200);
        QVERIFY(!deadline.hasExpired());
    }
    QCOMPARE(copies().size(), 2);
    // While both run, a third editor offers neither.
    QCOMPARE(answer(1, nullptr), QString());
    QCOMPARE(copies().size(), 2);
    for (QProcess *child : {first.get(), other.get()}) {
        ::kill(pid_t(child->processId()), SIGKILL);
        child->waitForFinished();
    }
}

void TestRecovery::aCopyIsWrittenOnlyAfterADelay()
{
    TOvikMain window;
    window.show();
    auto *keeper = new TRecoveryKeeper(&window, m_home->filePath(QStringLiteral("data/OVIK/recovery")));
    QVERIFY(window.openAdventureFile(m_file));
    // A file just opened counts as unsaved work, but holds nothing to recover.
    QVERIFY(window.isModified());
    QTest::qWait(2500);
    keeper->flush();
    QVERIFY2(!QFile::exists(keeper->copyPath()), "no copy of what the file already holds");
    QElapsedTimer clock;
    clock.start();
    window.EditAuthor->setText(QStringLiteral("A"));
    keeper->flush();
    QVERIFY2(!QFile::exists(keeper->copyPath()), "not at every keystroke");
    window.EditAuthor->setText(QStringLiteral("AB"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper->copyPath()), 5000);
    QVERIFY(clock.elapsed() >= 1900);
    keeper->flush();
    QByteArray name;
    auto record = zeroAdventure();
    QVERIFY(TRecoveryKeeper::readCopy(keeper->copyPath(), *record, name));
    QCOMPARE(QFile::decodeName(name), m_file);
    QVERIFY(recordBytes(*record) == recordBytes(window.adventure()));
    // A clean save takes it away.
    QVERIFY(window.BtnSaveClick());
    keeper->flush();
    QVERIFY(!QFile::exists(keeper->copyPath()));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
