// SPDX-License-Identifier: MIT
#pragma once
// What the ovik API reaches on the C++ side. Scripts never see this object:
// the API (scriptapi.cpp) holds it in a closure and offers only its own
// functions. Every value written is held to the checks the window's controls
// and ovik-tool use; a refusal throws in the script and changes nothing.
#include "adventure.h"

#include <QJSValue>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>

class TScriptHost : public QObject {
    Q_OBJECT
public:
    explicit TScriptHost(QObject *parent = nullptr) : QObject(parent) {}

    // The record a run works on (nullptr: no adventure is open).
    void setRecord(TAdventure *record) { m_record = record; }
    void setLevelOnShow(int level) { m_levelOnShow = level; }
    int levelOnShowNumber() const { return m_levelOnShow; }
    void setSelectionRect(const QRect &selection) { m_selection = selection; }
    void setSeed(quint32 seed) { m_seed = seed; }

    // Set by the engine: what registerAction, registerCheck and log do.
    std::function<QString(const QJSValue &declared)> registerActionHandler;
    std::function<QString(const QJSValue &declared)> registerCheckHandler;
    std::function<void(const QString &line)> logHandler;

    Q_INVOKABLE bool hasAdventure() const { return m_record != nullptr; }
    Q_INVOKABLE QStringList itemNames() const;
    Q_INVOKABLE QStringList cellNames() const;
    Q_INVOKABLE QJSValue header(const QString &name);
    Q_INVOKABLE void setHeader(const QString &name, const QJSValue &value);
    Q_INVOKABLE QJSValue setting(int level, const QString &name);
    Q_INVOKABLE void setSetting(int level, const QString &name, const QJSValue &value);
    // The level's grid as code and variant bytes, column by column.
    Q_INVOKABLE QByteArray grid(int level);
    Q_INVOKABLE void setCell(int level, const QJSValue &column, const QJSValue &row, const QJSValue &item,
                             const QJSValue &variant);
    Q_INVOKABLE int levelOnShow() const { return m_levelOnShow; }
    Q_INVOKABLE void showLevel(const QJSValue &level);
    Q_INVOKABLE QJSValue selection();
    Q_INVOKABLE void registerAction(const QJSValue &declared);
    Q_INVOKABLE void registerCheck(const QJSValue &declared);
    Q_INVOKABLE void log(const QString &line);

private:
    void refuse(const QString &message);
    void refuseRange(const QString &message);
    bool adventureOpen();
    TLevel *levelNumbered(int level);

    TAdventure *m_record = nullptr;
    int m_levelOnShow = 1;
    QRect m_selection;
    quint32 m_seed = 1;
};
