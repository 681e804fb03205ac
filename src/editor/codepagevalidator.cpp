/*
 * Judges each edit by its whole text, never answering Intermediate.
 */
#include "codepagevalidator.h"
#include "codepage.h"

QValidator::State TCodePageValidator::validate(QString &input, int &) const
{
    return canEncodeText(input) ? Acceptable : Invalid;
}
