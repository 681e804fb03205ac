// SPDX-License-Identifier: MIT
// The document on its own, with no window: the record's one writer. What
// showing a level stores back, the level operations, the count as typed and
// replacing the record, each with its undo.
#include "adventuredocument.h"
#include "cellcodes.h"
#include "testadventures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAdventureDocument : public QObject {
    Q_OBJECT
private slots:
    void showingATidiedLevelIsOneStep();
    void showingATidyLevelPushesNothing();
    void copyLevelTidiesTheLevelOnShowInTheSameStep();
    void typedCountFollowsUndo();
    void failedOpenChangesNothing();
    void replaceRecordKeepsItsOwnFileName();
};

namespace {

QByteArray bytesOf(const TAdventure &adventure)
{
    return QByteArray(reinterpret_cast<const char *>(&adventure), AdventureRecordSize);
}

// What the controls show for a plain level: nothing checked, first items.
TShownLevel blankControls() { return TShownLevel{}; }

std::unique_ptr<TAdventureDocument> documentWith(const TAdventure &record)
{
    // Controls that showed level 1 already: putting it in place stores nothing.
    auto document = std::make_unique<TAdventureDocument>();
    document->replaceRecord(record, QByteArray(), DiskState(), shownHeader(record), shownLevel(levelAt(record, 1)));
    document->clearHistory();
    return document;
}

} // namespace

void TestAdventureDocument::showingATidiedLevelIsOneStep()
{
    auto adventure = validAdventure(3);
    levelAt(*adventure, 2).Elements[4] = 2; // its box turns checked: stored as 1
    levelAt(*adventure, 2).Speciality = 7; // shown as the last item, 3
    const QByteArray opened = bytesOf(*adventure);
    auto document = documentWith(*adventure);
    document->showLevel(2, blankControls());
    QCOMPARE(document->levelOnShow(), 2);
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(document->undoStack()->undoText(), QStringLiteral("Show level 2"));
    QCOMPARE(int(levelAt(document->record(), 2).Elements[4]), 1);
    QCOMPARE(int(levelAt(document->record(), 2).Speciality), 3);
    document->undoStack()->undo();
    QVERIFY(bytesOf(document->record()) == opened);
}

void TestAdventureDocument::showingATidyLevelPushesNothing()
{
    auto adventure = validAdventure(3);
    auto document = documentWith(*adventure);
    document->setModified(false);
    document->showLevel(3, shownLevel(levelAt(*adventure, 1)));
    QCOMPARE(document->levelOnShow(), 3);
    QCOMPARE(document->undoStack()->count(), 0);
    // Showing a level is unsaved work all the same, as it always was.
    QVERIFY(document->isModified());
}

void TestAdventureDocument::copyLevelTidiesTheLevelOnShowInTheSameStep()
{
    auto adventure = validAdventure(100);
    setShortStringBytes(levelAt(*adventure, 5).Title, "Fifth");
    levelAt(*adventure, 1).LetterAppearance = 9;
    const QByteArray opened = bytesOf(*adventure);
    auto document = documentWith(*adventure);
    QVERIFY(document->copyLevel(5, 100, blankControls()));
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(shortStringBytes(levelAt(document->record(), 100).Title), QByteArray("Fifth"));
    QCOMPARE(int(levelAt(document->record(), 1).LetterAppearance), 3);
    document->undoStack()->undo();
    QVERIFY(bytesOf(document->record()) == opened);
}

void TestAdventureDocument::typedCountFollowsUndo()
{
    auto document = documentWith(*validAdventure(3));
    QCOMPARE(document->typedLevelCount(), QStringLiteral("3"));
    // Typing "010": the record holds 10, the document the text as typed.
    document->setTypedLevelCount(QStringLiteral("010"));
    TStep step;
    step.name = QStringLiteral("Edit number of levels");
    step.text = {TRecordField::LevelCount, QStringLiteral("3"), QStringLiteral("010")};
    document->edit({HeaderRange}, step, [](TAdventure &record) { record.LastLevelIndex = 9; });
    document->setTypedLevelCount(QStringLiteral("abc")); // not a number: not stored
    document->undoStack()->undo();
    QCOMPARE(document->typedLevelCount(), QStringLiteral("3"));
    QCOMPARE(int(document->record().LastLevelIndex), 2);
    document->undoStack()->redo();
    QCOMPARE(document->typedLevelCount(), QStringLiteral("010"));
    document->storeHeaderForSave();
    QCOMPARE(int(document->record().LastLevelIndex), 9);
}

void TestAdventureDocument::failedOpenChangesNothing()
{
    auto document = documentWith(*validAdventure(3));
    document->showLevel(2, blankControls());
    document->edit({levelRange(2)}, TStep{QStringLiteral("Paint"), {2, TRecordPart::Grid}, {}, {}, {}},
                   [](TAdventure &record) { cellAt(levelAt(record, 2), 4, 4).Code = ccSolid; });
    const QByteArray before = bytesOf(document->record());
    QTemporaryDir dir;
    const QByteArray missing = QFile::encodeName(dir.filePath(QStringLiteral("missing.zdv")));
    QVERIFY(!document->openFile(missing, TShownHeader{}, blankControls()).ok);
    QVERIFY(bytesOf(document->record()) == before);
    QCOMPARE(document->levelOnShow(), 2);
    QCOMPARE(document->undoStack()->count(), 1);
}

void TestAdventureDocument::replaceRecordKeepsItsOwnFileName()
{
    // The name and state passed may be the document's own.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.zdv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytesOf(*validAdventure(2))), qint64(AdventureRecordSize));
    }
    TAdventureDocument document;
    QVERIFY(document.openFile(QFile::encodeName(path), TShownHeader{}, blankControls()).ok);
    const DiskState state = document.diskState();
    QVERIFY(state.exists);
    document.replaceRecord(*validAdventure(4), document.nativeFileName(), document.diskState(), TShownHeader{},
                           blankControls());
    QCOMPARE(document.nativeFileName(), QFile::encodeName(path));
    QVERIFY(document.diskState() == state);
    QCOMPARE(document.typedLevelCount(), QStringLiteral("4"));
}

QTEST_MAIN(TestAdventureDocument)
#include "tst_adventuredocument.moc"
