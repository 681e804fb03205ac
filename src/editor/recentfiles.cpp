// SPDX-License-Identifier: MIT
#include "recentfiles.h"

#include "adventuredocument.h"
#include "editorsettings.h"
#include "filesession.h"
#include "messagedialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QSettings>
#include <sys/stat.h>

namespace {

constexpr int RecentCount = 8;
constexpr int RecentTextWidth = 420; // pixels
const QString RecentKey = QStringLiteral("recentFiles");

// File names are kept as their bytes, so that any name comes back exactly.
QList<QByteArray> readRecent()
{
    QList<QByteArray> files;
    for (const QVariant &value : editorSettings().value(RecentKey).toList())
        files.append(value.toByteArray());
    return files;
}

void writeRecent(const QList<QByteArray> &files)
{
    QVariantList values;
    for (const QByteArray &file : files)
        values.append(file);
    QSettings settings = editorSettings();
    settings.setValue(RecentKey, values);
}

} // namespace

TRecentFiles::TRecentFiles(QMenu *file, TFileSession *session, TAdventureDocument *document)
    : QObject(file), m_session(session), m_document(document)
{
    file->addSeparator();
    //: File menu item; its &-letter must be unique in the File menu
    OpenRecent1 = file->addMenu(tr("Open &Recent"));
    OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
    connect(OpenRecent1, &QMenu::aboutToShow, this, &TRecentFiles::fillRecentMenu);
    connect(session, &TFileSession::opened, this, [this] { rememberRecentFile(m_document->nativeFileName()); });
    connect(session, &TFileSession::savedTo, this, [this] { rememberRecentFile(m_document->nativeFileName()); });
    fillRecentMenu();
}

void TRecentFiles::fillRecentMenu()
{
    OpenRecent1->clear();
    const QList<QByteArray> files = readRecent();
    // Numbered for the keyboard; a long path is shortened in the middle,
    // whole in the status tip.
    const QFontMetrics metrics(OpenRecent1->font());
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray file = files[i];
        const QString path = QFile::decodeName(file);
        QString shown = metrics.elidedText(path, Qt::ElideMiddle, RecentTextWidth);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = OpenRecent1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setStatusTip(path);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, file] { openRecentFile(file); });
    }
    OpenRecent1->addSeparator();
    //: Last item of File > Open Recent: forgets the files listed
    QAction *clear = OpenRecent1->addAction(tr("Clear list"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        writeRecent({});
        fillRecentMenu();
    });
}

void TRecentFiles::rememberRecentFile(const QByteArray &nativePath)
{
    if (nativePath.isEmpty())
        return;
    QList<QByteArray> files = readRecent();
    files.removeAll(nativePath);
    files.prepend(nativePath);
    writeRecent(files.mid(0, RecentCount));
    fillRecentMenu();
}

void TRecentFiles::openRecentFile(const QByteArray &nativePath)
{
    struct stat info;
    if (::stat(nativePath.constData(), &info) != 0) {
        QList<QByteArray> files = readRecent();
        files.removeAll(nativePath);
        writeRecent(files);
        fillRecentMenu();
        //: %1 is the file name picked in File > Open Recent
        MessageDialog(tr("The file %1 is no longer there; it was taken off the list.")
                          .arg(QFile::decodeName(nativePath)),
                      //: Caption of an error message
                      tr("Error"),
                      //: Button of a message; its &-letter must be unique in that message
                      tr("&OK"), QString(), QString(), 48, 1, OpenRecent1->parentWidget());
        return;
    }
    if (m_session->askToSaveUnsavedWork())
        m_session->openAdventureFile(nativePath);
}
