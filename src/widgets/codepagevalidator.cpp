// SPDX-License-Identifier: MIT
#include "codepagevalidator.h"
#include "codepage.h"

QValidator::State TCodePageValidator::validate(QString &input, int &pos) const
{
    if (canEncodeText(input))
        return Acceptable;
    QString kept;
    QStringList runs;
    bool inRun = false;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size();) {
        // A character outside the basic plane is one pair of code units.
        const qsizetype length = input[i].isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
        const QString character = input.mid(i, length);
        if (canEncodeText(character)) {
            kept += character;
            keptBeforeCursor += i < pos ? int(length) : 0;
            inRun = false;
        } else {
            if (!inRun)
                runs.append(QString());
            runs.last() += character;
            inRun = true;
        }
        i += length;
    }
    input = kept;
    pos = keptBeforeCursor;
    emit const_cast<TCodePageValidator *>(this)->charactersLeftOut(runs);
    return Acceptable;
}

QString leftOutMessage(const QStringList &runs)
{
    QString list = runs.value(0);
    for (int i = 1; i < runs.size(); ++i)
        list += (i + 1 == runs.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + runs[i];
    return list + QStringLiteral(" cannot be stored in an adventure file");
}
