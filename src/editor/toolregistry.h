// SPDX-License-Identifier: MIT
#pragma once
// The grid's tools, each added by one line: the registry makes its button
// (picture, tips, spoken name), its action (the key that chooses it, named
// and pictured as a menu would show it) and keeps which tool is chosen.
// Found in the window as its child "ToolRegistry".
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QToolButton;
class QWidget;
class TGridTool;

class TToolRegistry : public QObject {
    Q_OBJECT
public:
    // window takes the tools' keys.
    explicit TToolRegistry(QWidget *window);
    ~TToolRegistry() override;

    // Adds tool after those added before. Its button is made once the
    // buttons have a place (at once when they have).
    TGridTool *add(std::unique_ptr<TGridTool> tool);

    // From now on the buttons are made: the index-th tool's button is made
    // inside parentOf(index), then placed(button, index) puts it in its place.
    void placeButtons(const std::function<QWidget *(int index)> &parentOf,
                      const std::function<void(QToolButton *button, int index)> &placed);

    int count() const { return int(m_tools.size()); }
    TGridTool *tool(int index) const;
    // Null until the buttons have a place.
    QToolButton *button(int index) const;
    QAction *action(int index) const;
    // The tool whose button is down: the first one until another is chosen.
    TGridTool *current() const;

    // The keys work only where the tools do (the grid's tab on show).
    void setKeysEnabled(bool enabled);

signals:
    // The tool that was chosen is no longer: another one is.
    void toolLeft();

private:
    void makeButton(int index);

    QWidget *m_window;
    std::vector<std::unique_ptr<TGridTool>> m_tools;
    QList<QToolButton *> m_buttons;
    QList<QAction *> m_actions;
    QButtonGroup *m_group;
    std::function<QWidget *(int)> m_parentOf;
    std::function<void(QToolButton *, int)> m_placed;
    bool m_keysEnabled = true;
};

// The editor's own tools, in the order of their buttons.
void registerDrawingTools(TToolRegistry &tools);
