// SPDX-License-Identifier: MIT
#include "fieldsteps.h"

#include "errorbox.h"
#include "wholenumber.h"

#include <QFrame>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
// Turns changes in the pages' controls into named document edits and reads numbers from boxes.
// Both storing methods raise m_storing during the edit, so pages told of the change can leave
// their controls alone. A typing step takes its old text from m_storedText, so a page that fills a
// box must then call rememberShownText.
enum StepKind { NoMerging = 0, Typing = 1 };
}

TFieldSteps::TFieldSteps(TAdventureDocument *document, QWidget *dialogParent)
    : QObject(dialogParent), m_document(document), m_dialogParent(dialogParent)
{
}

void TFieldSteps::storeTyped(QLineEdit *field, TRecordField which, TRecordPart part, int level, const ByteRange &range,
                             const QString &name, const std::function<void(TAdventure &)> &change)
{
    TStep step;
    step.name = name;
    step.place = {level, part};
    // Equal for repeated typing in one field and level until endTyping raises the session number.
    step.key = {Typing, int(which), level, m_typingSession};
    // Read before the insert below replaces the old text.
    step.text = {which, m_storedText.value(field), field->text()};
    // Puts back the previous value on every way out.
    const QScopedValueRollback<bool> storing(m_storing, true);
    m_document->edit({range}, step, change);
    m_storedText.insert(field, field->text());
}

void TFieldSteps::rememberShownText(QLineEdit *field) { m_storedText.insert(field, field->text()); }

void TFieldSteps::changeLevelOnShow(const QString &name, TRecordPart part, const std::function<void(TLevel &)> &change)
{
    // Read once, so place, range and changed level agree.
    const int level = m_document->levelOnShow();
    TStep step;
    step.name = name;
    step.place = {level, part};
    const QScopedValueRollback<bool> storing(m_storing, true);
    m_document->edit({levelRange(level)}, step, [&](TAdventure &adventure) { change(levelAt(adventure, level)); });
}

std::optional<qint32> TFieldSteps::readWholeNumber(const QLineEdit *edit) { return readWholeNumber(edit->text()); }

std::optional<qint32> TFieldSteps::readWholeNumber(const QString &text)
{
    const std::optional<qint32> value = parseWholeNumber(text);
    if (!value)
        showErrorBox(m_dialogParent, conversionErrorText(text));
    return value;
}

QWidget *newTabPanel(QWidget *tab)
{
    // The client area less the tab row.
    auto *panel = new QFrame(tab);
    // Tab1 gives Tab1Panel, so the tab must be named first.
    panel->setObjectName(tab->objectName() + QStringLiteral("Panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // 635 by 493 pixels.
    panel->setGeometry(0, 0, 641 - 6, 552 - 31 - 28);
    return panel;
}
