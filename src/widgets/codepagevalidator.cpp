// SPDX-License-Identifier: MIT
#include "codepagevalidator.h"
#include "codepage.h"

#include <QCoreApplication>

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
        list = i + 1 == runs.size()
                   //: Joins the last run of characters left out (%2) to those before it (%1): "Ω, ж and Привет".
                   ? QCoreApplication::translate("TCodePageValidator", "%1 and %2").arg(list, runs[i])
                   //: Joins a run of characters left out (%2) to those before it (%1), before the last one.
                   : QCoreApplication::translate("TCodePageValidator", "%1, %2").arg(list, runs[i]);
    //: %1 lists the characters that were left out of a text box, such as "Ω and Привет".
    return QCoreApplication::translate("TCodePageValidator", "%1 cannot be stored in an adventure file").arg(list);
}
