// SPDX-License-Identifier: MIT
#include "discardedworkdialog.h"

#include "discardedwork.h"
#include "messagedialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Lists the kept copies of discarded work, one row each, to be opened or deleted. fill() builds
// the rows and stores each copy's path under PathRole in the first column, where current() reads
// it back for both actions. Open records the path for chosen() and accepts the dialog, leaving the
// loading to the caller. Delete asks first, removes the copy and fills the list afresh while the
// dialog stays open.
constexpr int PathRole = Qt::UserRole;
}

// The work is held by reference, so it must outlive the dialog.
TDiscardedWorkDialog::TDiscardedWorkDialog(const TDiscardedWork &kept, QWidget *parent) : QDialog(parent), m_kept(kept)
{
    setObjectName(QStringLiteral("DiscardedWorkDialog"));
    //: Title of the dialog of File > Recover discarded work.
    setWindowTitle(tr("Recover discarded work"));
    auto *layout = new QVBoxLayout(this);
    //: %1 is how many days dropped work is kept.
    auto *about = new QLabel(tr("Work dropped by No to \"Save now?\", by Reload or by discarding a recovery copy is "
                                "kept here for %1 days.")
                                 .arg(TDiscardedWork::KeptDays),
                             this);
    about->setWordWrap(true);
    layout->addWidget(about);
    DiscardedWorkList = new QTreeWidget(this);
    DiscardedWorkList->setObjectName(QStringLiteral("DiscardedWorkList"));
    DiscardedWorkList->setRootIsDecorated(false);
    DiscardedWorkList->setAllColumnsShowFocus(true);
    DiscardedWorkList->setUniformRowHeights(true);
    //: Column headers of the list of discarded work.
    DiscardedWorkList->setHeaderLabels({tr("File"), tr("Discarded"), tr("What changed")});
    DiscardedWorkList->setAccessibleName(tr("Discarded work"));
    layout->addWidget(DiscardedWorkList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //: Buttons of the dialog of discarded work; &-letters unique within it.
    BtnOpenDiscarded = new QPushButton(tr("&Open"), this);
    BtnOpenDiscarded->setObjectName(QStringLiteral("BtnOpenDiscarded"));
    BtnDeleteDiscarded = new QPushButton(tr("&Delete"), this);
    BtnDeleteDiscarded->setObjectName(QStringLiteral("BtnDeleteDiscarded"));
    BtnCloseDiscarded = new QPushButton(tr("Close"), this);
    BtnCloseDiscarded->setObjectName(QStringLiteral("BtnCloseDiscarded"));
    for (QPushButton *button : {BtnOpenDiscarded, BtnDeleteDiscarded, BtnCloseDiscarded}) {
        // Without this a focused button would become the default. Now Enter goes to Open even
        // while Delete has the focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    BtnOpenDiscarded->setDefault(true);
    layout->addLayout(buttons);
    connect(BtnOpenDiscarded, &QPushButton::clicked, this, &TDiscardedWorkDialog::openCurrent);
    connect(BtnDeleteDiscarded, &QPushButton::clicked, this, &TDiscardedWorkDialog::deleteCurrent);
    connect(BtnCloseDiscarded, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row, such as by a double click or Enter, does the same as the Open button.
    connect(DiscardedWorkList, &QTreeWidget::itemActivated, this, &TDiscardedWorkDialog::openCurrent);
    // Comes after the widgets are made, since it fills the list, switches the buttons and sets the
    // focus.
    fill();
    resize(720, 360);
}

void TDiscardedWorkDialog::fill()
{
    DiscardedWorkList->clear();
    for (const TDiscardedCopy &copy : m_kept.copies()) {
        const QString file = copy.nativeFileName.isEmpty()
                                 //: The file of discarded work that was never saved.
                                 ? tr("(new adventure)")
                                 : QFile::decodeName(copy.nativeFileName);
        auto *item = new QTreeWidgetItem(
            DiscardedWorkList, {file, QLocale().toString(copy.discarded, QLocale::ShortFormat), copy.changes});
        // The path identifies the copy; the texts on show cannot, as several copies may be of the
        // same file.
        item->setData(0, PathRole, copy.path);
        item->setToolTip(0, file);
        item->setToolTip(2, copy.changes);
    }
    for (int column = 0; column < DiscardedWorkList->columnCount(); ++column)
        DiscardedWorkList->resizeColumnToContents(column);
    // An empty list gives a null item here, which leaves no row current, so current() returns an
    // empty string.
    DiscardedWorkList->setCurrentItem(DiscardedWorkList->topLevelItem(0));
    // With no rows left, Open and Delete are switched off and the focus goes to Close.
    const bool any = DiscardedWorkList->topLevelItemCount() > 0;
    BtnOpenDiscarded->setEnabled(any);
    BtnDeleteDiscarded->setEnabled(any);
    (any ? static_cast<QWidget *>(DiscardedWorkList) : BtnCloseDiscarded)->setFocus();
}

QString TDiscardedWorkDialog::current() const
{
    const QTreeWidgetItem *item = DiscardedWorkList->currentItem();
    return item ? item->data(0, PathRole).toString() : QString();
}

void TDiscardedWorkDialog::openCurrent()
{
    m_chosen = current();
    // Without a current row the dialog stays open, so an accepted dialog has a path to give.
    if (!m_chosen.isEmpty())
        accept();
}

// Only the answer 1, the Delete button, goes on to remove the copy; any other answer leaves the
// list and the copy as they were.
void TDiscardedWorkDialog::deleteCurrent()
{
    const QTreeWidgetItem *item = DiscardedWorkList->currentItem();
    if (!item)
        return;
    // Nothing else here loses work: Cancel is the default.
    //: %1 is the file the work was on, %2 when it was discarded.
    if (SafeMessageDialog(tr("Delete the work on %1 discarded %2? It cannot be recovered after that.")
                              .arg(item->text(0), item->text(1)),
                          tr("Question"), tr("&Delete"), tr("Cancel"), QString(), 32, 2, this, 2)
        != 1)
        return;
    // The path must be read before fill() clears the list, as it is stored in the row.
    m_kept.remove(current());
    fill();
}
