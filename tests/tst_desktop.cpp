// At home on a desktop: the command line, Open Recent, the user's adventures
// folder, the thumbnailer, the desktop files, and a quiet ovik-tool.
#include "editorstartup.h"
#include "recoverykeeper.h"
#include "windowfixture.h"

#include "cellcodes.h"

#include <QAction>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void helpAndVersionNeedNoDisplay();
    void commandLineKeepsTheFileNamesBytes();
    void theFileOnTheCommandLineOpens();
    void aMissingFileOnTheCommandLineIsReportedAsOpenDoes();
    void openRecentKeepsTheLastEight();
    void aRecentFileThatHasGoneIsDropped();
    void usersAdventuresFolderWhenInstalled();
    void thumbnailFitsItsSize_data();
    void thumbnailFitsItsSize();
    void toolSaysNothingButItsOwn_data();
    void toolSaysNothingButItsOwn();
    void desktopFilesAreValid();

private:
    QString bin(const QString &relative) const { return QCoreApplication::applicationDirPath() + relative; }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

struct Ran {
    int status;
    QString out;
    QString err;
};

Ran runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

// No display, no platform chosen, no runtime folder: a bare terminal.
QProcessEnvironment bareEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    return environment;
}

QStringList recentEntries(TOvikMain &window)
{
    window.OpenRecent1->aboutToShow();
    QStringList entries;
    for (QAction *action : window.OpenRecent1->actions())
        if (!action->isSeparator() && action->objectName() != QLatin1String("ClearRecent1"))
            entries << action->text();
    return entries;
}

} // namespace

void TestDesktop::initTestCase()
{
    // Settings and the user's folders go to a test place.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDesktop::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDesktop::helpAndVersionNeedNoDisplay()
{
    const QString ovik = bin(QStringLiteral("/../src/app/ovik"));
    const Ran version = runProgram(ovik, {"--version"}, bareEnvironment());
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("OVIK 1.0\n"));
    const Ran help = runProgram(ovik, {"--help"}, bareEnvironment());
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.contains(QStringLiteral("[FILE]")) && help.out.contains(QStringLiteral("--version")), qPrintable(help.out));
    const Ran two = runProgram(ovik, {"a.zdv", "b.zdv"}, bareEnvironment());
    QCOMPARE(two.status, 2);
    QVERIFY(two.err.contains(QStringLiteral("one file at a time")));
    const Ran unknown = runProgram(ovik, {"--frobnicate"}, bareEnvironment());
    QCOMPARE(unknown.status, 2);
}

void TestDesktop::commandLineKeepsTheFileNamesBytes()
{
    const QByteArray name = "/tmp/caf\xE9 au lait.zdv"; // not UTF-8
    const TEditorCommandLine line = readEditorCommandLine({"ovik", name});
    QVERIFY(!line.exitStatus);
    QCOMPARE(line.file, name);
    QVERIFY(readEditorCommandLine({"ovik"}).file.isEmpty());
}

void TestDesktop::theFileOnTheCommandLineOpens()
{
    const QString file = path("given.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(3)));
    TEditorSession session;
    startEditor(session, QFile::encodeName(file));
    QTRY_COMPARE(session.window->adventureFileName(), file);
    QVERIFY(session.window->PageControl->isVisible());
    QCOMPARE(session.window->EditNoOfLevels->text(), QStringLiteral("3"));
}

void TestDesktop::aMissingFileOnTheCommandLineIsReportedAsOpenDoes()
{
    DialogAnswerer answers;
    answers.button(1);
    TEditorSession session;
    startEditor(session, QFile::encodeName(path("missing.zdv")));
    QTRY_COMPARE(answers.seen, QStringList{"OVIK|File not found."});
    QVERIFY(session.window->PageControl->isHidden());
    QVERIFY(session.window->adventureFileName().isEmpty());
}

void TestDesktop::openRecentKeepsTheLastEight()
{
    auto window = shownWindow();
    recentEntries(*window); // a fresh list: clear what an earlier run left
    window->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    QCOMPARE(recentEntries(*window), QStringList());
    QStringList files;
    for (int i = 1; i <= 9; ++i) {
        files.prepend(path(QStringLiteral("recent-%1.zdv").arg(i)));
        QVERIFY(writeAdventureFile(files.first(), *validAdventure(1)));
        window->setModified(false);
        QVERIFY(window->openAdventureFile(files.first()));
    }
    QCOMPARE(recentEntries(*window), files.mid(0, 8));
    // Opened again, a file moves to the top; a save adds its file too.
    window->setModified(false);
    QVERIFY(window->openAdventureFile(files[5]));
    QCOMPARE(recentEntries(*window).first(), files[5]);
    // Choosing one opens it, after the question about unsaved work.
    typeText(window->EditAuthor, "Unsaved");
    DialogAnswerer answers;
    answers.button(2);
    window->OpenRecent1->actions().at(3)->trigger();
    QCOMPARE(answers.seen, QStringList{"Question|You have some unsaved work. Save now?"});
    QCOMPARE(window->adventureFileName(), recentEntries(*window).first());
    // The list outlives the window.
    auto later = shownWindow();
    QCOMPARE(recentEntries(*later).size(), 8);
    later->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    QCOMPARE(recentEntries(*later), QStringList());
    QVERIFY(!later->findChild<QAction *>(QStringLiteral("ClearRecent1"))->isEnabled());
}

void TestDesktop::aRecentFileThatHasGoneIsDropped()
{
    auto window = shownWindow();
    recentEntries(*window);
    window->findChild<QAction *>(QStringLiteral("ClearRecent1"))->trigger();
    const QString kept = path("kept.zdv");
    const QString gone = path("gone.zdv");
    for (const QString &file : {kept, gone}) {
        QVERIFY(writeAdventureFile(file, *validAdventure(1)));
        window->setModified(false);
        QVERIFY(window->openAdventureFile(file));
    }
    QVERIFY(QFile::remove(gone));
    window->setModified(false);
    DialogAnswerer answers;
    answers.button(1);
    recentEntries(*window);
    window->OpenRecent1->actions().at(0)->trigger();
    QCOMPARE(answers.seen, QStringList{QStringLiteral("Error|The file %1 is no longer there; it was taken off the list.").arg(gone)});
    QCOMPARE(recentEntries(*window), QStringList{kept});
    QCOMPARE(window->adventureFileName(), gone); // what was open stays open
}

void TestDesktop::usersAdventuresFolderWhenInstalled()
{
    // The test program has no Adventures folder beside it, as an installed editor.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Adventures");
    QVERIFY(!QFileInfo::exists(beside));
    const QString mine = editorDataFolder() + QStringLiteral("/Adventures");
    QDir(mine).removeRecursively();
    QCOMPARE(prepareAdventuresFolder(), mine);
    QVERIFY(QFileInfo(mine).isDir());
    QCOMPARE(prepareAdventuresFolder(), mine);
    // The editor's dialogs open there.
    TEditorSession session;
    startEditor(session, QByteArray());
    QStringList folders;
    DialogAnswerer answers;
    answers.then([&](QWidget *w) {
        folders << qobject_cast<QFileDialog *>(w)->directory().absolutePath();
        qobject_cast<QFileDialog *>(w)->reject();
    });
    session.window->BtnOpenClick();
    QCOMPARE(folders, QStringList{mine});
    // Beside a program with its own folder nothing changes.
    QVERIFY(QDir().mkpath(beside));
    const QString none = prepareAdventuresFolder();
    QDir(beside).removeRecursively();
    QCOMPARE(none, QString());
}

void TestDesktop::thumbnailFitsItsSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
    QTest::newRow("1000") << 1000;
}

void TestDesktop::thumbnailFitsItsSize()
{
    QFETCH(int, size);
    const QString file = path("thumb.zdv");
    auto adventure = validAdventure(5);
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 10; ++r)
            cellAt(levelAt(*adventure, 1), c, r).Code = ccSolid;
    QVERIFY(writeAdventureFile(file, *adventure));
    const QString png = path("thumb.png");
    const Ran ran = runProgram(bin(QStringLiteral("/../src/tool/ovik-tool")), {"thumbnail", file, png, QString::number(size)},
                               bareEnvironment());
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.err, QString());
    QImageReader reader(png);
    QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("png"));
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), QSize(size, size));
    // The first level's top rows of Solid bricks show red.
    bool red = false;
    for (int x = 0; x < size && !red; ++x)
        for (int y = 0; y < size / 2 && !red; ++y)
            red = picture.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(red);
}

void TestDesktop::toolSaysNothingButItsOwn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::newRow("check") << QStringList{"check", "FILE"} << "FILE: OK\n";
    QTest::newRow("render") << QStringList{"render", "FILE", "--level", "1", "-o", "OUT"} << "";
    QTest::newRow("thumbnail") << QStringList{"thumbnail", "FILE", "OUT", "64"} << "";
}

void TestDesktop::toolSaysNothingButItsOwn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const QString file = path("quiet.zdv");
    QVERIFY(writeAdventureFile(file, *validAdventure(2)));
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    arguments.replaceInStrings(QStringLiteral("OUT"), path("quiet.png"));
    const Ran ran = runProgram(bin(QStringLiteral("/../src/tool/ovik-tool")), arguments, bareEnvironment());
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.out, QString(out).replace(QStringLiteral("FILE"), file));
    QCOMPARE(ran.err, QString());
}

void TestDesktop::desktopFilesAreValid()
{
    const QString desktop = QFINDTESTDATA("../src/app/desktop/ovik.desktop");
    const QString mime = QFINDTESTDATA("../src/app/desktop/ovik-mime.xml");
    QVERIFY(!desktop.isEmpty() && !mime.isEmpty());
    QFile entry(desktop);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    QVERIFY(text.contains(QStringLiteral("\nExec=ovik %f\n")));
    QVERIFY(text.contains(QStringLiteral("\nMimeType=application/x-ovik-adventure;\n")));
    // The MIME type names the .zdv files.
    QFile xml(mime);
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&xml);
    QString type, glob;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("mime-type"))
            type = reader.attributes().value(QLatin1String("type")).toString();
        if (reader.isStartElement() && reader.name() == QLatin1String("glob"))
            glob = reader.attributes().value(QLatin1String("pattern")).toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(type, QStringLiteral("application/x-ovik-adventure"));
    QCOMPARE(glob, QStringLiteral("*.zdv"));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/setup.sh --ci installs it)");
    const Ran ran = runProgram(validator, {desktop}, QProcessEnvironment::systemEnvironment());
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.out + ran.err, QString());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
