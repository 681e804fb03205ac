// SPDX-License-Identifier: MIT
// The edit history: how handlers turn what the user did into undo steps, the
#include <algorithm>
// Edit menu, and showing a step's place again when it is undone or redone.
#include "ovikmain.h"

#include "codepage.h"
#include "gridimage.h"
#include "labeledcontrol.h"
#include "wholenumber.h"

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace {
enum StepKind { NoMerging = 0, Typing = 1 };
}

void TOvikMain::changeRecord(const QVector<ByteRange> &ranges, const TStep &step,
                             const std::function<void(TAdventure &)> &change)
{
    switch (m_handlerMode) {
    case HandlerMode::Quiet:
        return;
    case HandlerMode::Direct:
        change(m_document->unrecordedRecord());
        return;
    case HandlerMode::User:
        m_document->edit(ranges, step, change);
        return;
    }
}

void TOvikMain::changeLevelOnShow(const QString &name, int tab, const std::function<void(TLevel &)> &change)
{
    const int level = CurrentLevel + 1;
    TStep step;
    step.name = name;
    step.place = {level, tab};
    changeRecord({levelRange(level)}, step, [&](TAdventure &adventure) { change(levelAt(adventure, level)); });
}

void TOvikMain::storeTyped(QLineEdit *field, int tab, int level, const ByteRange &range, const QString &name,
                           const std::function<void(TAdventure &)> &change)
{
    TStep step;
    step.name = name;
    step.place = {level, tab};
    step.key = {Typing, int(qHash(field->objectName())), level, m_typingSession};
    step.text = {field->objectName(), m_storedText.value(field), field->text()};
    changeRecord({range}, step, change);
    m_storedText.insert(field, field->text());
}

void TOvikMain::rememberShownText(QLineEdit *field) { m_storedText.insert(field, field->text()); }

void TOvikMain::showLevelAsStep(quint8 levelNumber)
{
    // Showing a level can store tidied values back (a flag byte of 2 becomes
    // 1); that is a change of the record like any other, so it can be undone.
    TStep step;
    step.name = QStringLiteral("Show level %1").arg(CurrentLevel + 1);
    step.place = {CurrentLevel + 1, PageControl->currentIndex()};
    changeRecord({levelRange(CurrentLevel + 1)}, step, [&](TAdventure &) { ShowLevel(levelNumber); });
}

bool TOvikMain::levelWithinCount(int levelNumber) const
{
    const std::optional<qint32> count = parseWholeNumber(EditNoOfLevels->text());
    return count && levelNumber <= *count;
}

void TOvikMain::displayHeader()
{
    const TAdventure &record = adventure();
    EditAdventureTitle->setText(decodeText(shortStringBytes(record.Title)));
    EditAuthor->setText(decodeText(shortStringBytes(record.Author)));
    EditAuthorMail->setText(decodeText(shortStringBytes(record.AuthorMail)));
    EditNoOfLevels->setText(wholeNumberText(record.LastLevelIndex + 1));
}

namespace {

// Which groups of level controls show the bytes of the spans.
int levelPartsTouched(const ByteSpans &spans, int levelNumber)
{
    const ByteRange level = levelRange(levelNumber);
    const struct {
        int first;
        int end;
        int part;
    } parts[] = {
        {0, int(offsetof(TLevel, LevelType)), TitlePart},
        {int(offsetof(TLevel, LevelType)), int(offsetof(TLevel, P1Source)), SettingsPart},
        {int(offsetof(TLevel, P1Source)), int(offsetof(TLevel, Elements)), GridPart},
        {int(offsetof(TLevel, Elements)), int(offsetof(TLevel, Letters)), ElementsPart},
        {int(offsetof(TLevel, Letters)), int(offsetof(TLevel, LevelHighScore)), LettersPart},
    };
    int touched = 0;
    for (const ByteSpan &span : spans)
        for (const auto &part : parts)
            if (span.range().overlaps({level.offset + part.first, part.end - part.first}))
                touched |= part.part;
    return touched;
}

} // namespace

void TOvikMain::replayStep(const TStep &step, const ByteSpans &spans, bool undone)
{
    const HandlerModeScope quietly(this, HandlerMode::Quiet);
    if (step.place.tab >= 0 && step.place.tab < PageControl->count())
        PageControl->setCurrentIndex(step.place.tab);
    const int level = step.place.level;
    if (level > 0 && level != CurrentLevel + 1 && levelWithinCount(level)) {
        CurrentLevel = quint8(level - 1);
        CBLevel->setItemIndex(level - 1);
        displayLevel(level, AllLevelParts);
    } else if (const int parts = levelPartsTouched(spans, CurrentLevel + 1)) {
        displayLevel(CurrentLevel + 1, parts);
    }
    if (std::any_of(spans.cbegin(), spans.cend(), [](const ByteSpan &span) { return span.range().overlaps(HeaderRange); }))
        displayHeader();
    if (!step.text.field.isEmpty())
        if (auto *field = findChild<QLineEdit *>(step.text.field)) {
            field->setText(undone ? step.text.before : step.text.after);
            rememberShownText(field);
        }
}

void TOvikMain::buildEditMenu(QMenu *menu)
{
    QUndoStack *history = m_document->undoStack();
    Undo1 = history->createUndoAction(menu, QStringLiteral("&Undo"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = history->createRedoAction(menu, QStringLiteral("&Redo"));
    Redo1->setObjectName(QStringLiteral("Redo1"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {Undo1, Redo1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(action);
        addAction(action);
    }
    menu->addSeparator();
    LevelCopy1 = menu->addAction(QStringLiteral("Copy level"));
    LevelCopy1->setObjectName(QStringLiteral("LevelCopy1"));
    LevelCopy1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    LevelPaste1 = menu->addAction(QStringLiteral("Paste level"));
    LevelPaste1->setObjectName(QStringLiteral("LevelPaste1"));
    LevelPaste1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    for (QAction *action : {LevelCopy1, LevelPaste1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(LevelCopy1, &QAction::triggered, this, &TOvikMain::LevelCopy1Click);
    connect(LevelPaste1, &QAction::triggered, this, &TOvikMain::LevelPaste1Click);
    connect(m_document, &TAdventureDocument::stepReplayed, this, &TOvikMain::replayStep);
}

bool TOvikMain::eventFilter(QObject *watched, QEvent *event)
{
    // A file dragged onto a text box is for the window to open, never text
    // to insert.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
        if (qobject_cast<QLineEdit *>(watched)) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData() && drop->mimeData()->hasUrls()) {
                if (event->type() == QEvent::Drop)
                    dropEvent(drop);
                else if (event->type() == QEvent::DragEnter)
                    dragEnterEvent(static_cast<QDragEnterEvent *>(event));
                else
                    dragMoveEvent(static_cast<QDragMoveEvent *>(event));
                return true;
            }
        }
    // A text box undoes its own typing first; once it has nothing left to
    // undo, the keys reach the adventure's history.
    if (event->type() == QEvent::ShortcutOverride)
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable())
                || (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable()))
                return true;
        }
    return QMainWindow::eventFilter(watched, event);
}
