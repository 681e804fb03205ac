// SPDX-License-Identifier: MIT
#pragma once
// One JavaScript engine for extensions: it runs a script's top level or a
// registered action on a copy of the record and hands back the copy when the
// run succeeds, so a run that throws, is refused or is stopped changes
// nothing. Actions and checks that scripts register stay here for a window
// to make menu items and checks of.
#include "adventure.h"
#include "recordspans.h"

#include <QJSValue>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <memory>

class QJSEngine;
class TScriptHost;

// What a run sees of the editor.
struct TScriptContext {
    int levelOnShow = 1;
    QRect selection; // null: no cells selected
    quint32 seed = 1; // for the variants of Breakable cells drawn without one
};

struct TScriptRun {
    bool ok = false;
    // "fill.js:12: TypeError: ..." when not ok.
    QString error;
    // The record after the run, when ok and a record was given.
    std::unique_ptr<TAdventure> record;
    // Whole parts that differ from the record given: the header and each
    // level changed.
    QVector<ByteRange> changed;
    // The level the script asked to show (the context's when it did not).
    int levelOnShow = 1;
    bool changedAnything() const { return !changed.isEmpty(); }
};

struct TScriptAction {
    QString id;
    QString text;
    QString shortcut; // as the script gave it; empty for none
    QString file;     // the script that registered it
    QJSValue run;
};

struct TScriptCheck {
    QString id;
    QString text;
    QString file;
    QJSValue run;
};

struct TScriptFinding {
    QString check; // its id
    int level = 0;
    QString message;
    int column = 0; // 0: the level as a whole
    int row = 0;
};

class TScriptEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultLimitMs = 5000;

    explicit TScriptEngine(QObject *parent = nullptr);
    ~TScriptEngine() override;

    void setTimeLimit(int milliseconds) { m_limitMs = milliseconds; }
    int timeLimit() const { return m_limitMs; }

    // Runs source's top level, with errors and stacks naming fileName.
    // record may be nullptr (no adventure open: ovik.adventure is null).
    TScriptRun runScript(const QString &source, const QString &fileName, const TAdventure *record,
                         const TScriptContext &context = {});
    // Calls the run function of the action registered as id.
    TScriptRun runAction(const QString &id, const TAdventure *record, const TScriptContext &context = {});
    // Runs every check on record; an error of a check is a finding of its
    // own, at level 0, with the check's file and line.
    QList<TScriptFinding> runChecks(const TAdventure &record);

    const QList<TScriptAction> &actions() const { return m_actions; }
    const TScriptAction *action(const QString &id) const;
    const QList<TScriptCheck> &checks() const { return m_checks; }
    // Forgets every action and check, before extensions are loaded again.
    void clearRegistrations();

signals:
    // A line of ovik.log.
    void logged(const QString &line);
    void actionsChanged();
    void checksChanged();

private:
    template <class Call>
    TScriptRun runOnCopy(const TAdventure *record, const TScriptContext &context, const QString &fileName, Call &&call);
    QString errorText(const QJSValue &error, const QString &fallbackFile) const;
    QString registerAction(const QJSValue &declared);
    QString registerCheck(const QJSValue &declared);
    QString fileShownFor(const QString &url) const;

    std::unique_ptr<QJSEngine> m_engine;
    TScriptHost *m_host = nullptr;
    QJSValue m_reset;
    int m_limitMs = DefaultLimitMs;
    QString m_loadingFile; // the script whose top level is running
    QList<TScriptAction> m_actions;
    QList<TScriptCheck> m_checks;
    QHash<QString, QString> m_fileOfUrl;
};
