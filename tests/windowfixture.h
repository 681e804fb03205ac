// SPDX-License-Identifier: MIT
#pragma once
// Helpers for tests that drive the real window.
#include "dialoganswerer.h"
#include "enhlabel.h"
#include "labeledcontrol.h"
#include "ovikmain.h"
#include "testadventures.h"
#include "support/windowdriver.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

inline std::unique_ptr<TOvikMain> shownWindow()
{
    auto window = std::make_unique<TOvikMain>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}

inline bool writeAdventureFile(const QString &path, const TAdventure &adventure)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(recordBytes(adventure)) == AdventureRecordSize;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens a file through the Open command and its file dialog.
inline void openThroughDialog(TOvikMain &window, const QString &path)
{
    DialogAnswerer answers;
    answers.chooseFile(path);
    click(window, "BtnOpen");
    QVERIFY(answers.allAnswered());
}

// Writes a crafted adventure to path and opens it in the window.
inline void openCrafted(TOvikMain &window, const QString &path, const TAdventure &adventure)
{
    QVERIFY(writeAdventureFile(path, adventure));
    openThroughDialog(window, path);
}

// A state no user action makes: the record with change made is put in place
// as crash recovery puts one, bound to the same file, shown from level 1 with
// a new history.
inline void craftRecord(TOvikMain &window, const std::function<void(TAdventure &)> &change)
{
    auto record = std::make_unique<TAdventure>(window.adventure());
    change(*record);
    TAdventureDocument *document = window.document();
    document->replaceRecord(*record, document->nativeFileName(), document->diskState(), shownHeader(*record),
                            shownLevel(levelAt(*record, 1)));
}
inline void craftLevelOnShow(TOvikMain &window, const std::function<void(TLevel &)> &change)
{
    const int level = window.currentLevel() + 1;
    craftRecord(window, [&](TAdventure &record) { change(levelAt(record, level)); });
}

// Picks a level in the selector as the user does.
inline void pickLevel(TOvikMain &window, int index)
{
    control<TLblComboBox>(window, "CBLevel")->setCurrentIndex(index);
    emit control<TLblComboBox>(window, "CBLevel")->activated(index);
}

// Replaces the text of an edit box as typing would, one change.
inline void typeText(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
}
