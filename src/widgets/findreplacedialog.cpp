// SPDX-License-Identifier: MIT
#include "findreplacedialog.h"

#include "cellitems.h"
#include "variantsource.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

enum FindVariants { AnyVariant, OneFoundVariant };
enum ReplaceVariants { RandomVariants, KeepVariants, OneVariant };

QComboBox *itemBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(cellItemNames());
    box->setMaxVisibleItems(DrawItemCount + 1);
    return box;
}

QWidget *row(QWidget *parent, std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

} // namespace

TFindReplaceDialog::TFindReplaceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindReplaceDialog"));
    setWindowTitle(tr("Find and replace cells"));
    setModal(false);

    CBFindItem = itemBox(this, "CBFindItem");
    CBFindVariants = new QComboBox(this);
    CBFindVariants->setObjectName(QStringLiteral("CBFindVariants"));
    //: Which variants of Breakable cells to find; "One variant:" is followed by a number box.
    CBFindVariants->addItems({tr("Any variant"), tr("One variant:")});
    // Files written elsewhere may hold any byte as a variant.
    SpinFindVariant = new QSpinBox(this);
    SpinFindVariant->setObjectName(QStringLiteral("SpinFindVariant"));
    SpinFindVariant->setRange(0, 255);
    SpinFindVariant->setValue(BreakableVariantFirst);

    CBReplaceItem = itemBox(this, "CBReplaceItem");
    CBReplaceVariants = new QComboBox(this);
    CBReplaceVariants->setObjectName(QStringLiteral("CBReplaceVariants"));
    //: %1 and %2 are the first and last variant of a Breakable cell, such as "Random variants 1-5".
    CBReplaceVariants->addItems({tr("Random variants %1-%2").arg(BreakableVariantFirst).arg(BreakableVariantLast),
                                 tr("Keep each cell's variant"), tr("One variant:")});
    SpinReplaceVariant = new QSpinBox(this);
    SpinReplaceVariant->setObjectName(QStringLiteral("SpinReplaceVariant"));
    SpinReplaceVariant->setRange(BreakableVariantFirst, BreakableVariantLast);

    CBScope = new QComboBox(this);
    CBScope->setObjectName(QStringLiteral("CBScope"));
    //: Where to look: the selected cells of the grid.
    const QString selection = tr("Selection");
    //: Where to look: "Levels from - to" takes the numbers from the Levels boxes below.
    const QString range = tr("Levels from - to");
    CBScope->addItems({selection, tr("Level on show"), tr("Selected levels"), range, tr("All levels")});
    CBScope->setCurrentIndex(LevelOnShowScope);
    EditLevelsFrom = new QLineEdit(this);
    EditLevelsFrom->setObjectName(QStringLiteral("EditLevelsFrom"));
    EditLevelsTo = new QLineEdit(this);
    EditLevelsTo->setObjectName(QStringLiteral("EditLevelsTo"));
    for (QLineEdit *edit : {EditLevelsFrom, EditLevelsTo}) {
        edit->setMaxLength(3);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    }
    //: Between the first and the last level number of a range: "Levels: 3 to 7".
    auto *rangeDash = new QLabel(tr("to"), this);

    auto *form = new QFormLayout;
    //: What to find; mnemonic unique in the Find and replace dialog, its labels and buttons.
    form->addRow(tr("Fi&nd:"), row(this, {CBFindItem, CBFindVariants, SpinFindVariant}));
    //: What a found cell becomes; mnemonic unique in the Find and replace dialog.
    form->addRow(tr("Replace &with:"), row(this, {CBReplaceItem, CBReplaceVariants, SpinReplaceVariant}));
    //: Where to look; mnemonic unique in the Find and replace dialog.
    form->addRow(tr("&Look in:"), row(this, {CBScope}));
    //: The range of level numbers; mnemonic unique in the Find and replace dialog.
    form->addRow(tr("Le&vels:"), row(this, {EditLevelsFrom, rangeDash, EditLevelsTo}));

    LblFindResult = new QLabel(this);
    LblFindResult->setObjectName(QStringLiteral("LblFindResult"));
    LblFindPlace = new QLabel(this);
    LblFindPlace->setObjectName(QStringLiteral("LblFindPlace"));

    auto *buttons = new QDialogButtonBox(Qt::Horizontal, this);
    const auto addButton = [this, buttons](QPushButton *&button, const char *name, const QString &caption) {
        button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
    };
    //: Button; mnemonic unique in the Find and replace dialog.
    addButton(BtnFind, "BtnFind", tr("&Find"));
    //: Button: the next match; mnemonic unique in the Find and replace dialog.
    addButton(BtnFindNext, "BtnFindNext", tr("Ne&xt"));
    //: Button: the match before; mnemonic unique in the Find and replace dialog.
    addButton(BtnFindPrevious, "BtnFindPrevious", tr("&Previous"));
    //: Button; mnemonic unique in the Find and replace dialog.
    addButton(BtnReplaceAll, "BtnReplaceAll", tr("&Replace all"));
    //: Button: hides the dialog.
    BtnFindClose = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    BtnFindClose->setObjectName(QStringLiteral("BtnFindClose"));
    BtnFindClose->setAutoDefault(false);
    BtnFind->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LblFindResult);
    layout->addWidget(LblFindPlace);
    layout->addWidget(buttons);

    connect(BtnFind, &QPushButton::clicked, this, &TFindReplaceDialog::findClicked);
    connect(BtnFindNext, &QPushButton::clicked, this, &TFindReplaceDialog::nextClicked);
    connect(BtnFindPrevious, &QPushButton::clicked, this, &TFindReplaceDialog::previousClicked);
    connect(BtnReplaceAll, &QPushButton::clicked, this, &TFindReplaceDialog::replaceAllClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QComboBox *box : {CBFindItem, CBFindVariants, CBReplaceItem, CBReplaceVariants, CBScope})
        connect(box, &QComboBox::currentIndexChanged, this, &TFindReplaceDialog::enableChoices);
    enableChoices();
}

void TFindReplaceDialog::enableChoices()
{
    const bool findBreakable = cellItemCode(CBFindItem->currentIndex()) == ccBreakable;
    CBFindVariants->setEnabled(findBreakable);
    SpinFindVariant->setEnabled(findBreakable && CBFindVariants->currentIndex() == OneFoundVariant);
    const bool replaceBreakable = cellItemCode(CBReplaceItem->currentIndex()) == ccBreakable;
    CBReplaceVariants->setEnabled(replaceBreakable);
    SpinReplaceVariant->setEnabled(replaceBreakable && CBReplaceVariants->currentIndex() == OneVariant);
    const bool range = CBScope->currentIndex() == LevelRangeScope;
    EditLevelsFrom->setEnabled(range);
    EditLevelsTo->setEnabled(range);
}

TCellPattern TFindReplaceDialog::pattern() const
{
    TCellPattern pattern;
    pattern.code = cellItemCode(CBFindItem->currentIndex());
    if (pattern.code == ccBreakable && CBFindVariants->currentIndex() == OneFoundVariant)
        pattern.variant = quint8(SpinFindVariant->value());
    return pattern;
}

TCellReplacement TFindReplaceDialog::replacement() const
{
    TCellReplacement replacement;
    replacement.code = cellItemCode(CBReplaceItem->currentIndex());
    // Every other item keeps the variant, as the pencil leaves it.
    if (replacement.code == ccBreakable) {
        switch (CBReplaceVariants->currentIndex()) {
        case RandomVariants:
            replacement.variants = TVariantRule::Random;
            break;
        case OneVariant:
            replacement.variants = TVariantRule::Fixed;
            replacement.variant = quint8(SpinReplaceVariant->value());
            break;
        default:
            replacement.variants = TVariantRule::Keep;
            break;
        }
    }
    return replacement;
}

TFindReplaceDialog::Scope TFindReplaceDialog::scope() const { return Scope(qMax(0, CBScope->currentIndex())); }

QString TFindReplaceDialog::levelsFrom() const { return EditLevelsFrom->text(); }

QString TFindReplaceDialog::levelsTo() const { return EditLevelsTo->text(); }

void TFindReplaceDialog::offerLevelRange(int from, int to)
{
    EditLevelsFrom->setText(QString::number(from));
    EditLevelsTo->setText(QString::number(to));
}

void TFindReplaceDialog::setResultText(const QString &text) { LblFindResult->setText(text); }

QString TFindReplaceDialog::resultText() const { return LblFindResult->text(); }

void TFindReplaceDialog::setPlaceText(const QString &text) { LblFindPlace->setText(text); }

void TFindReplaceDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit closed();
}
