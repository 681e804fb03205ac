// SPDX-License-Identifier: MIT
#include "comparestartup.h"

#include "adventurediff.h"
#include "adventurefile.h"
#include "compareview.h"
#include "ovikmain.h"
#include "recordsize.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TAdventure> readOrSay(const QByteArray &path)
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
    return nullptr;
}

} // namespace

bool startCompare(TOvikMain &window, const QByteArray &a, const QByteArray &b)
{
    const std::unique_ptr<TAdventure> other = readOrSay(b);
    if (!other || !window.openAdventureFile(a))
        return false;
    window.compareWith(*other, QFile::decodeName(b));
    return true;
}

bool startMerge(TOvikMain &window, const QByteArrayList &files, const QByteArray &out)
{
    const std::unique_ptr<TAdventure> base = readOrSay(files.value(0));
    const std::unique_ptr<TAdventure> ours = readOrSay(files.value(1));
    const std::unique_ptr<TAdventure> theirs = readOrSay(files.value(2));
    if (!base || !ours || !theirs)
        return false;
    auto merged = std::make_unique<TAdventure>();
    const TMergeResult result = mergeAdventures(*base, *ours, *theirs, *merged);
    // Unsaved work bound to OUT: Save writes it there, asking first only
    // when another program changes OUT meanwhile.
    window.recoverAdventure(*merged, out, readDiskState(out));
    TCompareView *view = window.compareWith(*theirs, QFile::decodeName(files.value(2)));
    view->startMerge(*base, *ours, *theirs, result.conflicts);
    QObject::connect(view, &TCompareView::mergeEnded, view, [](int status) { QCoreApplication::exit(status); });
    const QByteArray automatic = qgetenv("OVIK_MERGE_AUTO");
    if (automatic == "ours" || automatic == "theirs") {
        const auto side = automatic == "ours" ? TCompareView::Side::Ours : TCompareView::Side::Theirs;
        for (int i = 0; i < int(result.conflicts.size()); ++i)
            view->settleConflict(i, side);
        view->saveMerge();
        view->close();
    }
    return true;
}
