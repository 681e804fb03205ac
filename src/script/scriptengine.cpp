// SPDX-License-Identifier: MIT
#include "scriptengine.h"

#include "scriptapi.h"
#include "scripthost.h"
#include "scriptwatchdog.h"

#include <QJSEngine>
#include <QKeySequence>
#include <QUrl>
#include <cstring>

namespace {

// Calls a function and answers {ok, value} or {ok: false, error}, so that a
// thrown value of any kind (a string too) is told from a returned one.
const char InvokerSource[] = R"JS(
(function (fn, self, args) {
    try { return { ok: true, value: fn.apply(self, args) }; }
    catch (e) { return { ok: false, error: e }; }
})
)JS";

// Runs a check with a report function that gathers its findings.
const char CheckRunnerSource[] = R"JS(
(function (run, adventure) {
    var found = [];
    run(adventure, function (level, message, column, row) {
        found.push([Number(level) || 0, String(message), Number(column) || 0, Number(row) || 0]);
    });
    return found;
})
)JS";

QString urlOf(const QString &fileName) { return QUrl::fromLocalFile(fileName).toString(); }

// Whole seconds are shown as such and other values in milliseconds: 5000 gives "5 s", 1500 gives
// "1500 ms".
QString seconds(int milliseconds)
{
    return milliseconds % 1000 == 0 ? QString::number(milliseconds / 1000) + QStringLiteral(" s")
                                    : QString::number(milliseconds) + QStringLiteral(" ms");
}

} // namespace

// The handlers are set before any script can run, since a script may register or log from its
// first line.
TScriptEngine::TScriptEngine(QObject *parent) : QObject(parent), m_engine(std::make_unique<QJSEngine>())
{
    // No installExtensions: scripts get the language's own globals and ovik.
    m_host = new TScriptHost(this);
    // A handler answers an empty string when it accepts the declaration and otherwise the reason
    // for refusal, which the host throws into the script.
    m_host->registerActionHandler = [this](const QJSValue &declared) { return registerAction(declared); };
    m_host->registerCheckHandler = [this](const QJSValue &declared) { return registerCheck(declared); };
    m_host->logHandler = [this](const QString &line) { emit logged(line); };
    m_reset = installScriptApi(*m_engine, m_host);
    m_fileOfUrl.clear();
}

// Lets go of the values that hold JavaScript functions while the engine still exists, whatever the
// order of the members. The host is a child of this object, so QObject's destructor deletes it
// after m_engine is gone.
TScriptEngine::~TScriptEngine()
{
    m_actions.clear();
    m_checks.clear();
    m_reset = QJSValue();
}

// The pointer leads into m_actions and holds only until that list next changes. Ids are unique
// there because registerAction refuses a second one.
const TScriptAction *TScriptEngine::action(const QString &id) const
{
    for (const TScriptAction &action : m_actions)
        if (action.id == id)
            return &action;
    return nullptr;
}

// Both signals go out even when the lists were empty already. The file names in m_fileOfUrl stay,
// so functions of scripts loaded earlier can still be named in errors.
void TScriptEngine::clearRegistrations()
{
    m_actions.clear();
    m_checks.clear();
    emit actionsChanged();
    emit checksChanged();
}

// An empty answer means that the URL belongs to no script run so far; errorText relies on this to
// pass over frames.
QString TScriptEngine::fileShownFor(const QString &url) const { return m_fileOfUrl.value(url); }

// Tries three sources for the place in turn: the stack, the error's own fileName and lineNumber,
// and last the fallback file without a line. A thrown string "oops" has none of these properties,
// so it ends as "fill.js: oops".
QString TScriptEngine::errorText(const QJSValue &error, const QString &fallbackFile) const
{
    const QString message = error.toString();
    // The first frame in a script, past the API's own.
    const QStringList frames = error.property(QStringLiteral("stack")).toString().split(QLatin1Char('\n'));
    for (const QString &frame : frames) {
        const QString place = frame.mid(frame.indexOf(QLatin1Char('@')) + 1);
        // The last colon is the one before the line number; a URL has another after its scheme.
        const qsizetype colon = place.lastIndexOf(QLatin1Char(':'));
        const QString file = fileShownFor(place.left(colon));
        if (colon > 0 && !file.isEmpty())
            return QStringLiteral("%1:%2: %3").arg(file, place.mid(colon + 1), message);
    }
    // A syntax error has no stack, only its place.
    const QString file = fileShownFor(error.property(QStringLiteral("fileName")).toString());
    const int line = error.property(QStringLiteral("lineNumber")).toInt();
    if (!file.isEmpty() && line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
    return QStringLiteral("%1: %2").arg(fallbackFile, message);
}

// The frame around each run of script code. The callable does the JavaScript work and answers
// true, or answers false after putting the thrown value into failure. All host state is set before
// it and the record is taken from the host after it, so callers must touch the record only from
// inside the callable.
template <class Call>
TScriptRun TScriptEngine::runOnCopy(const TAdventure *record, const TScriptContext &context, const QString &fileName,
                                    Call &&call)
{
    TScriptRun run;
    // The script works on this copy and the caller's record is only read. With no record the host
    // gets a null pointer, and its record methods throw "no adventure is open".
    auto work = record ? std::make_unique<TAdventure>(*record) : nullptr;
    m_host->setRecord(work.get());
    m_host->setLevelOnShow(context.levelOnShow);
    m_host->setSelectionRect(context.selection);
    m_host->setSeed(context.seed);
    m_reset.call();
    // Registrations are appended, so whatever lies past these sizes after the run was added by it.
    const qsizetype actionsBefore = m_actions.size(), checksBefore = m_checks.size();

    QJSValue failure;
    bool failed = false, stopped = false;
    {
        // The block limits the watchdog to the call itself; turning the failure into text
        // afterwards does not count against the limit. Whether it fired has to be read before the
        // block ends.
        TScriptWatchdog watchdog(*m_engine, m_limitMs);
        failed = !call(failure);
        stopped = watchdog.fired();
    }
    // The host holds a plain pointer to the copy, which is either freed when this function returns
    // or handed to the caller. It must not outlast the run.
    m_host->setRecord(nullptr);
    run.levelOnShow = m_host->levelOnShowNumber();
    // The time limit comes first because an interrupted call normally reports a failure too, and
    // its error would say less. A run whose watchdog fired is refused even if the call itself
    // answered true.
    if (stopped)
        run.error = QStringLiteral("%1: stopped: the run took longer than its limit of %2")
                        .arg(fileName, seconds(m_limitMs));
    else if (failed)
        run.error = errorText(failure, fileName);
    if (stopped || failed) {
        // Nothing of a failed run stays, its registrations neither.
        const bool actionsDropped = m_actions.size() > actionsBefore, checksDropped = m_checks.size() > checksBefore;
        // The smaller size is taken because a list may have been shortened during the run, for
        // instance by a slot that clears the registrations; resize alone would then add empty
        // entries.
        m_actions.resize(qMin(m_actions.size(), actionsBefore));
        m_checks.resize(qMin(m_checks.size(), checksBefore));
        // registerAction has already announced each new action during the run, so listeners must
        // hear that they are gone again.
        if (actionsDropped)
            emit actionsChanged();
        if (checksDropped)
            emit checksChanged();
        run.levelOnShow = context.levelOnShow;
        return run;
    }
    run.ok = true;
    // Compares the copy with the original part by part. A script that alters one cell of level 3
    // yields the whole range of level 3 and nothing else; one that writes back the values it read
    // yields no range.
    if (record) {
        const auto differs = [&](const ByteRange &range) {
            return std::memcmp(recordData(*record) + range.offset, recordData(*work) + range.offset,
                               size_t(range.length)) != 0;
        };
        if (differs(HeaderRange))
            run.changed.append(HeaderRange);
        for (int level = 1; level <= LevelCount; ++level)
            if (differs(levelRange(level)))
                run.changed.append(levelRange(level));
        // Comes last, since differs still reads through work, which is null once moved.
        run.record = std::move(work);
    }
    return run;
}

// Registrations made by the script are kept when it succeeds, and their functions stay callable
// through runAction and runChecks.
TScriptRun TScriptEngine::runScript(const QString &source, const QString &fileName, const TAdventure *record,
                                    const TScriptContext &context)
{
    // Entered before the run and left in place, because an action of this script may fail long
    // after its top level has ended.
    m_fileOfUrl.insert(urlOf(fileName), fileName);
    const QString loadingBefore = m_loadingFile;
    // registerAction and registerCheck read this name to note which script a registration came
    // from, so it must be set before the evaluation.
    m_loadingFile = fileName;
    TScriptRun run = runOnCopy(record, context, fileName, [&](QJSValue &failure) {
        QStringList stack;
        const QJSValue result = m_engine->evaluate(source, fileName, 1, &stack);
        // The stack tells a thrown string or number from a returned one, and isError catches
        // syntax errors, which leave the stack empty. A script whose last expression is an Error
        // object counts as failed as well.
        if (stack.isEmpty() && !result.isError())
            return true;
        failure = result;
        return false;
    });
    m_loadingFile = loadingBefore;
    return run;
}

TScriptRun TScriptEngine::runAction(const QString &id, const TAdventure *record, const TScriptContext &context)
{
    const TScriptAction *found = action(id);
    // An unknown id gives a run that is not ok, without touching the host or emitting anything.
    if (!found) {
        TScriptRun run;
        run.error = QStringLiteral("there is no action \"%1\"").arg(id);
        return run;
    }
    // Copied out of the entry, because the action may itself register actions and so move the list
    // that found points into.
    const QJSValue function = found->run;
    const QString file = found->file;
    const QJSValue invoker = m_engine->evaluate(QString::fromLatin1(InvokerSource), ScriptApiFileName);
    return runOnCopy(record, context, file, [&](QJSValue &failure) {
        // The three arguments are fn, self and args of the invoker: the action runs with an
        // undefined this and no arguments.
        const QJSValue outcome = invoker.call({function, QJSValue(), m_engine->newArray()});
        if (outcome.property(QStringLiteral("ok")).toBool())
            return true;
        // An interrupt cannot be caught: the call itself answers the error.
        failure = outcome.isError() ? outcome : outcome.property(QStringLiteral("error"));
        return false;
    });
}

// Each check gets a fresh copy of the record, its own time limit and the default context. Changes
// a check makes are dropped with its run and are not seen by the next check.
QList<TScriptFinding> TScriptEngine::runChecks(const TAdventure &record)
{
    QList<TScriptFinding> findings;
    const QJSValue runner = m_engine->evaluate(QString::fromLatin1(CheckRunnerSource), ScriptApiFileName);
    const QJSValue invoker = m_engine->evaluate(QString::fromLatin1(InvokerSource), ScriptApiFileName);
    // The loop goes over its own list, as a check that registers another would change m_checks
    // under it. A check added this way runs at the next call.
    const QList<TScriptCheck> checks = m_checks;
    for (const TScriptCheck &check : checks) {
        QJSValue found;
        const TScriptRun run = runOnCopy(&record, {}, check.file, [&](QJSValue &failure) {
            // These become the runner's parameters run and adventure.
            QJSValue arguments = m_engine->newArray(2);
            arguments.setProperty(0, check.run);
            // Read inside the run, because the accessor asks the host at that moment and gives
            // null while no record is set.
            arguments.setProperty(1, m_engine->globalObject().property(QStringLiteral("ovik")).property(
                                         QStringLiteral("adventure")));
            const QJSValue outcome = invoker.call({runner, QJSValue(), arguments});
            if (outcome.property(QStringLiteral("ok")).toBool()) {
                found = outcome.property(QStringLiteral("value"));
                return true;
            }
            failure = outcome.isError() ? outcome : outcome.property(QStringLiteral("error"));
            return false;
        });
        // A failed check yields this one finding; what it had reported before failing is lost with
        // the runner's array.
        if (!run.ok) {
            findings.append({check.id, 0, run.error, 0, 0});
            continue;
        }
        // Entries are level, message, column and row, with 0 for numbers left out: a report of (3,
        // "no exit", 5) arrives as 3, "no exit", 5, 0.
        const int count = found.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i) {
            const QJSValue entry = found.property(quint32(i));
            findings.append({check.id, entry.property(0).toInt(), entry.property(1).toString(), entry.property(2).toInt(),
                             entry.property(3).toInt()});
        }
    }
    return findings;
}

// Answers an empty string after adding the action, or the reason for refusing it. All tests come
// before the append, so a refused declaration leaves nothing behind.
QString TScriptEngine::registerAction(const QJSValue &declared)
{
    const QString id = declared.property(QStringLiteral("id")).toString();
    const QJSValue text = declared.property(QStringLiteral("text"));
    const QJSValue shortcut = declared.property(QStringLiteral("shortcut"));
    const QJSValue run = declared.property(QStringLiteral("run"));
    // The isString test is needed besides isEmpty, since a missing id turns into the text
    // "undefined".
    if (!declared.isObject() || !declared.property(QStringLiteral("id")).isString() || id.isEmpty())
        return QStringLiteral("registerAction needs an id");
    if (!text.isString() || text.toString().isEmpty())
        return QStringLiteral("registerAction \"%1\" needs a text").arg(id);
    if (!run.isCallable())
        return QStringLiteral("registerAction \"%1\" needs a run function").arg(id);
    if (const TScriptAction *other = action(id))
        return QStringLiteral("an action \"%1\" is already registered by %2").arg(id, other->file);
    QString keys;
    if (!shortcut.isUndefined() && !shortcut.isNull() && !shortcut.toString().isEmpty()) {
        // Reading the text into a key sequence and writing it out again gives one spelling, so
        // "ctrl+shift+f" and "Ctrl+Shift+F" are found to clash.
        const QKeySequence sequence = QKeySequence::fromString(shortcut.toString(), QKeySequence::PortableText);
        keys = sequence.toString(QKeySequence::PortableText);
        // isEmpty must be tested first, as an empty sequence has no key at index 0.
        if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
            return QStringLiteral("\"%1\" is not a shortcut").arg(shortcut.toString());
        // Reached only with a shortcut given, so actions without one never clash over their empty
        // keys.
        for (const TScriptAction &other : m_actions)
            if (other.shortcut == keys)
                return QStringLiteral("the shortcut %1 is already taken by \"%2\" of %3").arg(keys, other.id, other.file);
    }
    // Announced at once, while the script is still running; if the run then fails, runOnCopy
    // removes the entry and signals again.
    m_actions.append({id, text.toString(), keys, m_loadingFile, run});
    emit actionsChanged();
    return {};
}

// Works as registerAction does, but with no shortcut and without insisting on a text.
QString TScriptEngine::registerCheck(const QJSValue &declared)
{
    const QString id = declared.property(QStringLiteral("id")).toString();
    const QJSValue text = declared.property(QStringLiteral("text"));
    const QJSValue run = declared.property(QStringLiteral("run"));
    if (!declared.isObject() || !declared.property(QStringLiteral("id")).isString() || id.isEmpty())
        return QStringLiteral("registerCheck needs an id");
    if (!run.isCallable())
        return QStringLiteral("registerCheck \"%1\" needs a run function").arg(id);
    // Only checks are searched, so a check may share its id with an action.
    for (const TScriptCheck &other : m_checks)
        if (other.id == id)
            return QStringLiteral("a check \"%1\" is already registered by %2").arg(id, other.file);
    m_checks.append({id, text.toString(), m_loadingFile, run});
    emit checksChanged();
    return {};
}
