// SPDX-License-Identifier: MIT
#include "toolregistry.h"

#include "flatbutton.h"
#include "tools/brushtool.h"
#include "tools/filltool.h"
#include "tools/gridtool.h"
#include "tools/linetool.h"
#include "tools/penciltool.h"
#include "tools/rectangletool.h"
#include "tools/selecttool.h"

#include <QAction>
#include <QButtonGroup>
#include <QWidget>

// Keeps each tool together with its button and shortcut action through one shared index: the
// tool's place in m_tools is also its id in the button group and its place in m_buttons and
// m_actions. Tools can be added before or after placeButtons(); whichever comes second leads to
// makeButton(). The checked button is the only record of the choice, so a key merely checks a
// button and current() reads the group's id back.
void registerDrawingTools(TToolRegistry &tools)
{
    tools.add(std::make_unique<TPencilTool>());
    tools.add(std::make_unique<TBrushTool>());
    tools.add(std::make_unique<TLineTool>());
    tools.add(std::make_unique<TRectangleTool>());
    tools.add(std::make_unique<TFillTool>());
    tools.add(std::make_unique<TSelectTool>());
}

TToolRegistry::TToolRegistry(QWidget *window) : QObject(window), m_window(window), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ToolRegistry"));
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A switch toggles two buttons, the old one off and the new one on; answering only the off
        // half gives one signal per switch, and none for the first button checked.
        if (!checked)
            emit toolLeft();
    });
}

TToolRegistry::~TToolRegistry() = default;

TGridTool *TToolRegistry::add(std::unique_ptr<TGridTool> tool)
{
    TGridTool *added = tool.get();
    m_tools.push_back(std::move(tool));
    // m_placed stays empty until placeButtons() runs, so earlier tools wait for its loop.
    if (m_placed)
        makeButton(count() - 1);
    return added;
}

void TToolRegistry::placeButtons(const std::function<QWidget *(int)> &parentOf,
                                 const std::function<void(QToolButton *, int)> &placed)
{
    m_parentOf = parentOf;
    m_placed = placed;
    // Starts after the buttons already made: with six tools and no buttons it runs from 0 to 5,
    // and a repeated call makes no duplicates.
    for (int index = int(m_buttons.size()); index < count(); ++index)
        makeButton(index);
}

void TToolRegistry::makeButton(int index)
{
    const TGridTool &tool = *m_tools[size_t(index)];
    const QString name = QStringLiteral("Btn") + QLatin1String(tool.id());
    auto *button = static_cast<TFlatButton *>(
        newFlatButton(m_parentOf(index), qPrintable(name), tool.hint(), tool.picture(), {0, 0}));
    // On hovering a button whose hint does not name its key, the status tip does.
    if (const QString keyHint = tool.keyHint(); !keyHint.isEmpty()) {
        button->setStatusTip(keyHint);
        button->setShownTip(keyHint);
    }
    button->setAccessibleName(tool.name());
    button->setCheckable(true);
    m_group->addButton(button, index);
    if (index == 0)
        button->setChecked(true);
    m_buttons.append(button);
    m_placed(button, index);

    auto *action = new QAction(editorPicture(tool.picture()), tool.name(), m_window);
    action->setObjectName(name + QStringLiteral("Key"));
    action->setShortcut(QKeySequence(tool.key()));
    action->setShortcutContext(Qt::WindowShortcut);
    // An action made after setKeysEnabled() takes the state last set there.
    action->setEnabled(m_keysEnabled);
    m_window->addAction(action);
    connect(action, &QAction::triggered, button, [button] { button->setChecked(true); });
    m_actions.append(action);
}

TGridTool *TToolRegistry::tool(int index) const
{
    // An index out of range gives null, including the -1 that checkedId() returns when no button
    // is checked.
    return index >= 0 && index < count() ? m_tools[size_t(index)].get() : nullptr;
}

QToolButton *TToolRegistry::button(int index) const { return m_buttons.value(index); }

QAction *TToolRegistry::action(int index) const { return m_actions.value(index); }

TGridTool *TToolRegistry::current() const { return tool(m_buttons.isEmpty() ? 0 : m_group->checkedId()); }

void TToolRegistry::setKeysEnabled(bool enabled)
{
    m_keysEnabled = enabled;
    for (QAction *action : m_actions)
        action->setEnabled(enabled);
}
