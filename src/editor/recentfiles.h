// SPDX-License-Identifier: MIT
#pragma once
// File > Open Recent: the last eight adventures opened or saved, the one
// setting the editor keeps. It follows the file session's opens and saves.
#include <QObject>

class QMenu;
class TAdventureDocument;
class TFileSession;

class TRecentFiles : public QObject {
    Q_OBJECT
public:
    // Adds the submenu at the end of file.
    TRecentFiles(QMenu *file, TFileSession *session, TAdventureDocument *document);

    QMenu *OpenRecent1 = nullptr;

private:
    void fillRecentMenu();
    void rememberRecentFile(const QByteArray &nativePath);
    void openRecentFile(const QByteArray &nativePath);

    TFileSession *m_session;
    TAdventureDocument *m_document;
};
