// SPDX-License-Identifier: MIT
// Any record shown in the real window (offscreen), then a sequence of user
// actions taken from the input: strokes, typing, picks, boxes, set buttons,
// copies. Undoing everything must give back the shown record byte for byte,
// and redoing everything the edited one.
#include "support/windowdriver.h"
#include "fuzzinput.h"
#include "gridimage.h"
#include "ovikmain.h"
#include "radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <combobox.h>
#include <cstdio>
#include <cstdlib>
#include <labeledcontrol.h>
#include <memory>

namespace {
TOvikMain *window = nullptr;

class Input {
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_next >= m_size; }
    int next() { return m_next < m_size ? m_data[m_next++] : 0; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_next = 0;
};

void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF pos(x, y);
    QMouseEvent event(type, pos, window->gridImage()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window->gridImage(), &event);
}

void pickCombo(TComboBox *box, int index)
{
    box->setCurrentIndex(index % box->count());
    emit box->activated(box->currentIndex());
}

// One user action; none of them opens a dialog.
void act(Input &in)
{
    switch (in.next() % 17) {
    case 0: { // a drag
        const int steps = in.next() % 6;
        mouse(QEvent::MouseButtonPress, in.next() * 2 - 20, in.next() * 2 - 20, Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < steps; ++i)
            mouse(QEvent::MouseMove, in.next() * 2 - 20, in.next() * 2 - 20, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 0, 0, Qt::LeftButton, Qt::NoButton);
        break;
    }
    case 1:
        control<TRadioGroup>(window, "RGDrawCube")->button(in.next() % 17)->click();
        break;
    case 2:
        (in.next() % 2 ? control<QToolButton>(window, "BtnBrush") : control<QToolButton>(window, "BtnPencil"))->click();
        break;
    case 3: { // a level within the number of levels
        const int count = control<TLblEdit>(window, "EditNoOfLevels")->text().toInt();
        if (count >= 1) {
            control<TLblComboBox>(window, "CBLevel")->setCurrentIndex(in.next() % qMin(count, 100));
            emit control<TLblComboBox>(window, "CBLevel")->activated(control<TLblComboBox>(window, "CBLevel")->currentIndex());
        }
        break;
    }
    case 4: {
        QLineEdit *texts[] = {control<TLblEdit>(window, "EditAdventureTitle"), control<TLblEdit>(window, "EditAuthor"), control<TLblEdit>(window, "EditAuthorMail"),
                              control<TLblEdit>(window, "EditLevelTitle")};
        QLineEdit *edit = texts[in.next() % 4];
        edit->setText(edit->text().left(in.next() % 8) + QString(QChar('a' + in.next() % 26)));
        if (in.next() % 2)
            emit edit->editingFinished();
        break;
    }
    case 5: {
        QLineEdit *numbers[] = {control<QLineEdit>(window, "EditIncSpeed"), control<QLineEdit>(window, "EditLinesToFinish"), control<QLineEdit>(window, "EditTimeToFinish"),
                                control<TLblEdit>(window, "EditNoOfLevels")};
        numbers[in.next() % 4]->setText(QString::number(in.next() - 20));
        break;
    }
    case 6: {
        TRadioGroup *groups[] = {control<TRadioGroup>(window, "RGLevelType"), control<TRadioGroup>(window, "RGThemeSpeciality"), control<TRadioGroup>(window, "RGLetterAppearance")};
        TRadioGroup *group = groups[in.next() % 3];
        group->button(in.next() % group->count())->click();
        break;
    }
    case 7:
        pickCombo(in.next() % 2 ? static_cast<TComboBox *>(control<TLblComboBox>(window, "CBStartSpeed")) : control<TLblComboBox>(window, "CBEndSpeed"), in.next());
        break;
    case 8:
        pickCombo(control<TComboBox>(window, "CBNextElements"), in.next());
        break;
    case 9:
        elementBox(window, in.next() % ElementCount)->click();
        break;
    case 10:
        letterBox(window, in.next() % LetterItemCount)->click();
        break;
    case 11: {
        QPushButton *sets[] = {control<QPushButton>(window, "BtnDeselectAllElements"), control<QPushButton>(window, "BtnSelectClassicElements"),
                               control<QPushButton>(window, "BtnSelectAllElements"), control<QPushButton>(window, "BtnDeselectAllLetters"), control<QPushButton>(window, "BtnSelectAllLetters")};
        sets[in.next() % 5]->click();
        break;
    }
    case 12:
        control<QLineEdit>(window, "EditCopyGrid")->setText(QString::number(in.next() % 100 + 1));
        control<QPushButton>(window, "BtnCopyGrid")->click();
        break;
    case 13:
        control<TLblEdit>(window, "EditLevelSource")->setText(QString::number(in.next() % 100 + 1));
        control<TLblEdit>(window, "EditLevelDestination")->setText(QString::number(in.next() % 100 + 1));
        control<QPushButton>(window, "BtnCopyLevel")->click();
        break;
    case 14: {
        QToolButton *tools[] = {control<QToolButton>(window, "BtnLine"), control<QToolButton>(window, "BtnRect"), control<QToolButton>(window, "BtnFill"), control<QToolButton>(window, "BtnSelect")};
        tools[in.next() % 4]->click();
        break;
    }
    case 15: { // what a selection can do; those without one do nothing
        QAction *commands[] = {action(window, "CutCells1"),       action(window, "CopyCells1"),      action(window, "PasteCells1"),
                               action(window, "DeleteCells1"),    action(window, "SelectAllCells1"), action(window, "FlipHorizontal1"),
                               action(window, "FlipVertical1"),   action(window, "RotateCells1")};
        commands[in.next() % 8]->trigger();
        break;
    }
    case 16: { // a key on the grid: the cursor, Space, Alt+arrows
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return};
        const int key = keys[in.next() % 10];
        const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::AltModifier};
        const Qt::KeyboardModifiers held = modifiers[in.next() % 3];
        QKeyEvent press(QEvent::KeyPress, key, held);
        QApplication::sendEvent(window->gridImage(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, held);
        QApplication::sendEvent(window->gridImage(), &release);
        break;
    }
    }
}

QByteArray recordBytes() { return QByteArray(reinterpret_cast<const char *>(&window->adventure()), AdventureRecordSize); }

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_window: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process with exit(), and tearing
    // Qt down from static destructors then is not what is under test.
    new QApplication(*argc, *argv);
    window = new TOvikMain;
    window->show();
    window->BtnNewClick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first bytes choose the level shown and the actions; all of them
    // also make the record.
    auto record = std::make_unique<TAdventure>();
    recordFromInput(data, size, *record);
    // Keep the number of levels a whole number the selector accepts.
    if (record->LastLevelIndex > 99)
        record->LastLevelIndex = 99;
    // Put in place as a recovered record is, each control storing back what it shows.
    TAdventureDocument *document = window->document();
    document->replaceRecord(*record, QByteArray(), DiskState(), shownHeader(window->adventure()),
                            shownLevel(window->currentLevelRecord()));
    Input in(data, qMin<size_t>(size, 400));
    const int index = in.next() % (record->LastLevelIndex + 1);
    control<TLblComboBox>(window, "CBLevel")->setItemIndex(index);
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(in.next() % 5);
    window->ShowLevel(quint8(index + 1));
    document->clearHistory();
    const QByteArray shown = recordBytes();

    for (int i = 0; i < 30 && !in.atEnd(); ++i)
        act(in);
    const QByteArray edited = recordBytes();

    QUndoStack *history = window->document()->undoStack();
    while (history->canUndo())
        history->undo();
    require(recordBytes() == shown, "undoing every step does not give back the shown record");
    while (history->canRedo())
        history->redo();
    require(recordBytes() == edited, "redoing every step does not give back the edited record");
    // What the window left for its event loop (panel refreshes, deferred
    // deletes) is done now, as a running editor would, not piled up.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
