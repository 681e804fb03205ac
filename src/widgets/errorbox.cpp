// SPDX-License-Identifier: MIT
#include "errorbox.h"

#include <QMessageBox>

// Blocks until the box is closed. Callers leave out the final full stop; markup is shown
// literally.
void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("OVIK"), text + QLatin1Char('.'), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
