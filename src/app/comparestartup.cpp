// SPDX-License-Identifier: MIT
#include "comparestartup.h"

#include "adventurediff.h"
#include "adventurefile.h"
#include "compareview.h"
#include "messagedialog.h"
#include "ovikmain.h"
#include "recordsize.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

// Said on standard error for scripts and git, and in a window for the
// person who started the editor, unless nobody is there to read it.
std::unique_ptr<TAdventure> readOrSay(TOvikMain &window, const QByteArray &path, bool showWindow)
{
    auto adventure = std::make_unique<TAdventure>();
    const FileResult read = LoadAdventureFile(path, *adventure);
    if (read.ok) {
        const QString longer = recordSizeText(QFile::decodeName(path), read.fileSize);
        if (!longer.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(longer));
        return adventure;
    }
    std::fprintf(stderr, "%s: %s\n", path.constData(), qPrintable(describeFailure(read)));
    if (showWindow)
        //: %1 is a file name, %2 why it could not be read
        MessageDialog(QCoreApplication::translate("TCompareStartup", "Cannot read %1: %2.")
                          .arg(QFile::decodeName(path), describeFailure(read)),
                      //: Caption of an error message
                      QCoreApplication::translate("TCompareStartup", "Error"),
                      //: Button of a message
                      QCoreApplication::translate("TCompareStartup", "&OK"), QString(), QString(), 48, 1, &window);
    return nullptr;
}

} // namespace

bool startCompare(TOvikMain &window, const QByteArray &a, const QByteArray &b)
{
    const std::unique_ptr<TAdventure> other = readOrSay(window, b, true);
    if (!other || !window.openAdventureFile(a))
        return false;
    window.compareWith(*other, QFile::decodeName(b));
    return true;
}

bool startMerge(TOvikMain &window, const QByteArrayList &files, const QByteArray &out)
{
    // Automatic settling is for scripts and tests: a word it does not know
    // must not leave a merge open that nobody watches.
    const QByteArray automatic = qgetenv("OVIK_MERGE_AUTO");
    const bool unattended = qEnvironmentVariableIsSet("OVIK_MERGE_AUTO");
    if (unattended && automatic != "ours" && automatic != "theirs") {
        std::fprintf(stderr, "OVIK_MERGE_AUTO is '%s'; it takes ours or theirs.\n", automatic.constData());
        return false;
    }
    std::unique_ptr<TAdventure> base, ours, theirs;
    for (auto [file, adventure] : {std::pair{0, &base}, std::pair{1, &ours}, std::pair{2, &theirs}}) {
        *adventure = readOrSay(window, files.value(file), !unattended);
        if (!*adventure)
            return false;
    }
    auto merged = std::make_unique<TAdventure>();
    const TMergeResult result = mergeAdventures(*base, *ours, *theirs, *merged);
    // Unsaved work bound to OUT: Save writes it there, asking first only
    // when another program changes OUT meanwhile.
    window.recoverAdventure(*merged, out, readDiskState(out));
    TCompareView *view = window.compareWith(*theirs, QFile::decodeName(files.value(2)));
    view->startMerge(*base, *ours, *theirs, result.conflicts);
    QObject::connect(view, &TCompareView::mergeEnded, view, [](int status) { QCoreApplication::exit(status); });
    if (unattended) {
        const auto side = automatic == "ours" ? TCompareView::Side::Ours : TCompareView::Side::Theirs;
        for (int i = 0; i < int(result.conflicts.size()); ++i)
            view->settleConflict(i, side);
        view->saveMerge();
        view->close();
    }
    return true;
}
