// SPDX-License-Identifier: MIT
#pragma once
// Stops a script that runs past its limit: a thread of its own waits for the
// run to end and, when the limit comes first, interrupts the engine (the one
// call QJSEngine allows from another thread).
#include <QSemaphore>
#include <atomic>
#include <memory>

class QJSEngine;
class QThread;

class TScriptWatchdog {
public:
    TScriptWatchdog(QJSEngine &engine, int limitMs);
    // Ends the watch; the engine is no longer interrupted afterwards.
    ~TScriptWatchdog();
    TScriptWatchdog(const TScriptWatchdog &) = delete;
    TScriptWatchdog &operator=(const TScriptWatchdog &) = delete;

    bool fired() const { return m_fired; }

private:
    QJSEngine &m_engine;
    QSemaphore m_done;
    std::atomic<bool> m_fired{false};
    std::unique_ptr<QThread> m_thread;
};
