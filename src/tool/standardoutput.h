// SPDX-License-Identifier: MIT
#pragma once
// Standard output as one device for text and pictures alike, which keeps
// the first write failure: a script, or git's textconv, that saves what the
// tool prints must never take a full disk's half output for success.
#include <QIODevice>

class TStandardOutput : public QIODevice {
public:
    explicit TStandardOutput(int fd);
    bool isSequential() const override { return true; }
    // Hands the last bytes over and closes the descriptor once anything was
    // written; answers the system error of the first failure, or 0.
    int finish();

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_fd;
    int m_error = 0;
    bool m_written = false;
};
