// SPDX-License-Identifier: MIT
#include "scriptwatchdog.h"

#include <QJSEngine>
#include <QThread>

TScriptWatchdog::TScriptWatchdog(QJSEngine &engine, int limitMs) : m_engine(engine)
{
    m_thread.reset(QThread::create([this, limitMs] {
        if (!m_done.tryAcquire(1, limitMs)) {
            m_fired = true;
            m_engine.setInterrupted(true);
        }
    }));
    m_thread->start();
}

TScriptWatchdog::~TScriptWatchdog()
{
    m_done.release();
    m_thread->wait();
    // The flag stays up until the run has unwound, so that no catch in the
    // script can keep it going; the next run starts clear.
    m_engine.setInterrupted(false);
}
