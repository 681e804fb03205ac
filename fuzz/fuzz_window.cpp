// A level of any record shown in the real window (offscreen), every control
// set from those bytes, then strokes at positions taken from them.
#include "fuzzinput.h"
#include "gridimage.h"
#include "ovikmain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <memory>

namespace {
TOvikMain *window = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process with exit(), and tearing
    // Qt down from static destructors then is not what is under test.
    new QApplication(*argc, *argv);
    window = new TOvikMain;
    window->show();
    window->BtnNewClick();
    window->PageControl->setCurrentIndex(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    recordFromInput(data, size, window->adventure());
    const uint8_t pick = size > 0 ? data[0] : 0;
    window->CurrentLevel = quint8(pick % 100);
    window->ShowLevel(quint8(window->CurrentLevel + 1));
    window->ShowAdventureHeader();
    for (size_t i = 1; i + 2 < size && i < 40; i += 3) {
        const QPointF pos(int(data[i]) * 2 - 20, int(data[i + 1]) * 2 - 20);
        QMouseEvent event(QEvent::MouseButtonPress, pos, window->gridImage()->mapToGlobal(pos), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->gridImage(), &event);
    }
    return 0;
}
