// SPDX-License-Identifier: MIT
#pragma once
// What the pages share to turn a control's change into an undo step: the
// typing steps (one per visit to a box, remembering the text it showed), a
// one-step change of the level on show, and numbers read from a box with the
// error box a bad number gets.
#include "adventuredocument.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

class TFieldSteps : public QObject {
    Q_OBJECT
public:
    TFieldSteps(TAdventureDocument *document, QWidget *dialogParent);

    TAdventureDocument *document() const { return m_document; }
    // A value typed into field: one step per visit to the box.
    void storeTyped(QLineEdit *field, TRecordField which, TRecordPart part, int level, const ByteRange &range,
                    const QString &name, const std::function<void(TAdventure &)> &change);
    // The box shows a value from the record: the text a typing step starts from.
    void rememberShownText(QLineEdit *field);
    // One step on the level on show, named name, made on part.
    void changeLevelOnShow(const QString &name, TRecordPart part, const std::function<void(TLevel &)> &change);
    // A control of a page is storing its value: the pages leave what their
    // controls show as it is, the text typed and its caret too.
    bool storing() const { return m_storing; }
    // Leaving a box ends its typing step.
    void endTyping() { ++m_typingSession; }
    // The number in text, or an error box and nothing.
    std::optional<qint32> readWholeNumber(const QString &text);
    std::optional<qint32> readWholeNumber(const QLineEdit *edit);

private:
    TAdventureDocument *m_document;
    QWidget *m_dialogParent;
    quint64 m_typingSession = 0;
    bool m_storing = false;
    // The text each box showed when its value was last stored or shown.
    QHash<const QLineEdit *, QString> m_storedText;
};

// The sunken panel that fills a tab, which its controls are placed on.
QWidget *newTabPanel(QWidget *tab);
