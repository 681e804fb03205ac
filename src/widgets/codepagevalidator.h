// SPDX-License-Identifier: MIT
#pragma once
// Keeps out of a text box every character the adventure file's code page
// cannot hold, so what is shown is always what is stored. What can be held
// stays, even in a paste; what was left out is told, without a dialog.
#include <QValidator>

class TCodePageValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;

signals:
    // Each run of characters that was left out, in order.
    void charactersLeftOut(const QStringList &runs);
};

// "Ω and Привет cannot be stored in an adventure file"
QString leftOutMessage(const QStringList &runs);
