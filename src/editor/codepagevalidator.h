#pragma once
// Keeps out of a text box every character the adventure file's code page
// cannot hold, so what is shown is always what is stored.
#include <QValidator>

class TCodePageValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
