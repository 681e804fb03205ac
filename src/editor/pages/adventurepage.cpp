// SPDX-License-Identifier: MIT
#include "adventurepage.h"

#include "fieldsteps.h"

#include "adventureops.h"
#include "codepage.h"
#include "codepagevalidator.h"
#include "enhlabel.h"
#include "labeledcontrol.h"
#include "messagedialog.h"
#include "recordparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

TLblEdit *newLabelledEdit(QWidget *parent, const char *name, const QRect &place, int maxLength, TEnhLabel *label,
                          int margin)
{
    auto *edit = new TLblEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->labelLink().beginLoading();
    edit->setGeometry(place);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (label) {
        label->setFocusControl(edit);
        edit->setLabelComponent(label);
    }
    edit->setLabelMargin(margin);
    edit->labelLink().endLoading();
    return edit;
}

TEnhLabel *newLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new TEnhLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QGroupBox *newGroup(QWidget *parent, const QString &caption, const QRect &place)
{
    auto *group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    return group;
}

} // namespace

QWidget *TAdventurePage::build(QTabWidget *tabs)
{
    // Built inside the tab control, so that every measure below uses the window's font.
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("Tab1"));
    QWidget *panel = newTabPanel(tab);

    //: Group caption; keep the spaces around it and before the colon
    QGroupBox *titleGroup = newGroup(panel, tr(" Adventure title : "), {8, 8, 617, 56});
    EditAdventureTitle = newLabelledEdit(titleGroup, "EditAdventureTitle", {16, 22, 585, 21}, 30, nullptr, 8);

    //: Group caption; keep the spaces around it and before the colon
    QGroupBox *credits = newGroup(panel, tr(" Adventure credits : "), {8, 72, 617, 84});
    EditAuthor = newLabelledEdit(credits, "EditAuthor", {72, 22, 240, 21}, 30,
                                 //: Label of the author's name box
                                 newLabel(credits, "el_EditAuthor", tr("Author :")), 5);
    EditAuthorMail = newLabelledEdit(credits, "EditAuthorMail", {72, 52, 400, 21}, 50,
                                     //: Label of the author's e-mail box
                                     newLabel(credits, "EnhLabel1", tr("E-mail :")), 5);

    //: Group caption; keep the spaces around it and before the colon
    QGroupBox *levels = newGroup(panel, tr(" Adventure level manager : "), {8, 164, 617, 156});
    EditNoOfLevels = newLabelledEdit(levels, "EditNoOfLevels", {120, 22, 40, 21}, 3,
                                     newLabel(levels, "el_EditNoOfLevels", tr("Number of levels :")), 5);
    auto *instructions = new QLabel(
        //: Wrapped text under the Number of levels box; the English text is exact, typo included
        tr("Instructions : Adventure must start with Level number 01. There musn't be any empty levels "
           "between first and last level. When you're done, you MUST fill out the Number of levels in "
           "the field above."),
        levels);
    instructions->setObjectName(QStringLiteral("Label2"));
    instructions->setWordWrap(true);
    instructions->setGeometry(16, 52, 585, 48);

    // The two copy fields sit in the gaps of one label line.
    //: One line with two number boxes in its gaps: the first sits after the text "Copy level " (translated
    //: alike just below), the second at the end; keep the twelve spaces of the gap and the space at the end
    const QString copyCaption = tr("Copy level            to level ");
    TEnhLabel *copyLabel = newLabel(levels, "EnhLabel2", copyCaption);
    copyLabel->move(16, 116);
    copyLabel->setFocusControl(EditNoOfLevels);
    const QFontMetrics metrics(copyLabel->font());
    //: The start of "Copy level            to level " up to its gap, with the space before the gap
    const int sourceLeft = 16 + metrics.horizontalAdvance(tr("Copy level "));
    const int destinationLeft = 16 + metrics.horizontalAdvance(copyCaption);
    const int gap = metrics.horizontalAdvance(QStringLiteral("          "));
    EditLevelSource = newLabelledEdit(levels, "EditLevelSource", {sourceLeft, 112, gap, 21}, 3, nullptr, 5);
    EditLevelDestination = newLabelledEdit(levels, "EditLevelDestination", {destinationLeft, 112, gap, 21}, 3, nullptr, 5);
    //: Button copying one level to another on the Adventure tab
    BtnCopyLevel = new QPushButton(tr("Copy"), levels);
    BtnCopyLevel->setObjectName(QStringLiteral("BtnCopyLevel"));
    BtnCopyLevel->setGeometry(destinationLeft + gap + 8, 110, 75, 25);

    //: Group caption; keep the spaces around it and before the colon
    QGroupBox *scores = newGroup(panel, tr(" Adventure High score manager : "), {8, 328, 617, 64});
    BtnResetHighScores = new QPushButton(tr("Reset high scores"), scores);
    BtnResetHighScores->setObjectName(QStringLiteral("BtnResetHighScores"));
    BtnResetHighScores->setGeometry(16, 26, 130, 25);

    for (QLineEdit *edit : {static_cast<QLineEdit *>(EditAdventureTitle), static_cast<QLineEdit *>(EditAuthor),
                            static_cast<QLineEdit *>(EditAuthorMail)})
    {
        auto *validator = new TCodePageValidator(edit);
        edit->setValidator(validator);
        connect(validator, &TCodePageValidator::charactersLeftOut, this, &TAdventurePage::charactersLeftOut);
    }
    connect(EditAdventureTitle, &QLineEdit::textChanged, this, &TAdventurePage::titleChanged);
    connect(EditAuthor, &QLineEdit::textChanged, this, &TAdventurePage::authorChanged);
    connect(EditAuthorMail, &QLineEdit::textChanged, this, &TAdventurePage::authorMailChanged);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(EditNoOfLevels), static_cast<QLineEdit *>(EditLevelSource),
                            static_cast<QLineEdit *>(EditLevelDestination)})
        connect(edit, &QLineEdit::textChanged, this, &TAdventurePage::levelCountChanged);
    connect(BtnCopyLevel, &QPushButton::clicked, this, &TAdventurePage::copyLevel);
    connect(BtnResetHighScores, &QPushButton::clicked, this, &TAdventurePage::resetHighScores);
    return tab;
}

void TAdventurePage::titleChanged()
{
    m_steps->storeTyped(EditAdventureTitle, TRecordField::AdventureTitle, TRecordPart::Header, 0, HeaderRange,
                        //: Step name in the History panel and Edit > Undo
                        tr("Edit adventure title"), [this](TAdventure &record) {
        setShortStringBytes(record.Title, encodeText(EditAdventureTitle->text()));
    });
}

void TAdventurePage::authorChanged()
{
    m_steps->storeTyped(EditAuthor, TRecordField::Author, TRecordPart::Header, 0, HeaderRange,
                        //: Step name in the History panel and Edit > Undo
                        tr("Edit author"), [this](TAdventure &record) {
        setShortStringBytes(record.Author, encodeText(EditAuthor->text()));
    });
}

void TAdventurePage::authorMailChanged()
{
    m_steps->storeTyped(EditAuthorMail, TRecordField::AuthorMail, TRecordPart::Header, 0, HeaderRange,
                        //: Step name in the History panel and Edit > Undo
                        tr("Edit e-mail"), [this](TAdventure &record) {
        setShortStringBytes(record.AuthorMail, encodeText(EditAuthorMail->text()));
    });
}

void TAdventurePage::levelCountChanged()
{
    // The count as typed is the document's, whether or not it reads as a number.
    m_steps->document()->setTypedLevelCount(EditNoOfLevels->text());
    if (const std::optional<qint32> count = m_steps->readWholeNumber(EditNoOfLevels))
        m_steps->storeTyped(EditNoOfLevels, TRecordField::LevelCount, TRecordPart::Header, 0, HeaderRange,
                   //: Step name in the History panel and Edit > Undo
                   tr("Edit number of levels"),
                   [&](TAdventure &record) { record.LastLevelIndex = lastLevelIndexFor(*count); });
}

void TAdventurePage::copyLevel()
{
    const std::optional<qint32> source = m_steps->readWholeNumber(EditLevelSource);
    if (!source)
        return;
    const std::optional<qint32> destination = m_steps->readWholeNumber(EditLevelDestination);
    if (!destination)
        return;
    if (*source < 1 || *source > LevelCount || *destination < 1 || *destination > LevelCount)
        return;
    // What the level on show's controls cannot show is stored back too; the
    // pages follow what changed.
    m_steps->document()->copyLevel(*source, *destination, shownLevel());
}

void TAdventurePage::resetHighScores()
{
    if (MessageDialog(tr("You are about to reset high scores. Do you wish to proceed?"),
                      //: Caption of a question
                      tr("Question"),
                      //: Button of a question; the &-letters of Yes and No must differ
                      tr("&Yes"),
                      //: Button of a question; the &-letters of Yes and No must differ
                      tr("&No"), QString(), 32, 1, m_dialogParent, 2)
        != 1)
        return;
    m_steps->document()->resetHighScores();
}

TAdventurePage::TAdventurePage(TFieldSteps *steps, QWidget *dialogParent)
    : QObject(steps), m_steps(steps), m_dialogParent(dialogParent)
{
    connect(steps->document(), &TAdventureDocument::changed, this, &TAdventurePage::follow);
}

void TAdventurePage::follow(const ByteSpans &spans)
{
    // A box being typed into keeps its text and caret.
    if (!EditAdventureTitle || m_steps->storing() || !recordPartsOf(spans).header)
        return;
    const TAdventure &record = m_steps->document()->record();
    showText(EditAdventureTitle, decodeText(shortStringBytes(record.Title)));
    showText(EditAuthor, decodeText(shortStringBytes(record.Author)));
    showText(EditAuthorMail, decodeText(shortStringBytes(record.AuthorMail)));
    showText(EditNoOfLevels, m_steps->document()->typedLevelCount());
}

void TAdventurePage::showText(QLineEdit *box, const QString &text)
{
    // A box already showing the text keeps its caret (Save stores what the boxes show).
    if (box->text() == text)
        return;
    const QSignalBlocker quietly(box);
    box->setText(text);
    m_steps->rememberShownText(box);
}

void TAdventurePage::display()
{
    const TAdventure &record = m_steps->document()->record();
    const QSignalBlocker title(EditAdventureTitle), author(EditAuthor), mail(EditAuthorMail), count(EditNoOfLevels);
    EditAdventureTitle->setText(decodeText(shortStringBytes(record.Title)));
    EditAuthor->setText(decodeText(shortStringBytes(record.Author)));
    EditAuthorMail->setText(decodeText(shortStringBytes(record.AuthorMail)));
    EditNoOfLevels->setText(m_steps->document()->typedLevelCount());
    for (QLineEdit *box : {static_cast<QLineEdit *>(EditAdventureTitle), static_cast<QLineEdit *>(EditAuthor),
                           static_cast<QLineEdit *>(EditAuthorMail), static_cast<QLineEdit *>(EditNoOfLevels)})
        m_steps->rememberShownText(box);
}

TShownHeader TAdventurePage::shown() const
{
    TShownHeader shown;
    shown.title = EditAdventureTitle->text();
    shown.author = EditAuthor->text();
    shown.authorMail = EditAuthorMail->text();
    shown.levelCount = EditNoOfLevels->text();
    return shown;
}
