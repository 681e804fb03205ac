// SPDX-License-Identifier: MIT
#include "ovikmain.h"
#include "findreplacecontroller.h"

#include "compareview.h"

#include "about.h"
#include "editorsession.h"
#include "filesession.h"
#include "levelscontroller.h"
#include "codepagevalidator.h"
#include "adventurefile.h"
#include "combobox.h"
#include "discardedwork.h"
#include "enhlabel.h"
#include "errorbox.h"
#include "keyrouting.h"
#include "labeledcontrol.h"
#include "tools/gridtool.h"
#include "wholenumber.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QStyle>
#include <QSplitter>
#include <QListView>
#include <QMimeData>
#include <QUrl>
#include <QStatusBar>
#include <QLockFile>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// The pictures live in this static library; register them before first use.
static void initEditorResources() { Q_INIT_RESOURCE(icons); }

TOvikMain::TOvikMain(QWidget *parent, Build build)
    : TRememberedWindow(parent), m_document(new TAdventureDocument(this)),
      m_editorSession(new TEditorSession(*m_document, this)),
      m_session(new TFileSession(*m_editorSession, m_document, *this))
{
    initEditorResources();
    m_editorSession->setDialogParent(this);
    followFileSession();
    // A save past the file-size limit must fail with a message, not end the program.
    ignoreFileSizeSignal();
    m_document->setObjectName(QStringLiteral("Document"));
    setObjectName(QStringLiteral("OvikMain"));
    setAcceptDrops(true);
    buildWindow();
    if (build == Build::Complete)
        completeWindow();
    FormCreate();
}

TOvikMain::~TOvikMain()
{
    // Widgets closing as the window goes (focus leaving a text box) must not
    // reach the handlers of a window that is already half gone.
    for (QObject *child : findChildren<QObject *>()) {
        disconnect(child, nullptr, this, nullptr);
        child->removeEventFilter(this);
    }
}

void TOvikMain::FormCreate()
{
    FirstActivate = true;
    setModified(false);
}

void TOvikMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormActivate();
}

bool TOvikMain::event(QEvent *event)
{
    // A single key that no control below took comes here before the
    // shortcuts: outside a drawing place it stays the focused control's.
    if (event->type() == QEvent::ShortcutOverride && isSingleKey(*static_cast<QKeyEvent *>(event))
        && !isDrawingPlace(QApplication::focusWidget())) {
        event->accept();
        return true;
    }
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        emit firstPainted();
    }
    return handled;
}

void TOvikMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
        // After whatever made the window active (a dialog closing) is done.
        if (!m_diskCheckScheduled) {
            m_diskCheckScheduled = true;
            QTimer::singleShot(0, this, [this] {
                m_diskCheckScheduled = false;
                m_session->checkFileOnDisk();
            });
        }
    }
}

void TOvikMain::FormActivate()
{
    if (!FirstActivate)
        return;
    FirstActivate = false;
    AdventuresDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Adventures")) + QDir::separator();
    m_session->setProgramAdventuresFolder(AdventuresDir);
    if (OpenDialog) {
        OpenDialog->setDirectory(AdventuresDir);
        SaveDialog->setDirectory(AdventuresDir);
    }
    // (completeWindow sets them when it builds the dialogs later.)
    enterNoAdventureState();
    SavedNoticeTicks = -1;
}

void TOvikMain::enterNoAdventureState()
{
    if (PageControl)
        PageControl->hide();
    m_editorSession->setOpen(false);
    if (m_compare)
        m_compare->hide();
    CBLevel->hide();
    if (m_findReplace)
        m_findReplace->close();
    enableToolKeys();
    enableCellCommands();
    showPanelsIfOpen(false);
    updateTitle();
}

void TOvikMain::enterAdventureOpenState()
{
    completeWindow();
    PageControl->setCurrentIndex(0);
    PageControl->show();
    m_editorSession->setOpen(true);
    enableToolKeys();
    enableCellCommands();
    showPanelsIfOpen(true);
    updateTitle();
    // New, Open, a drop and Recover: typing goes to the adventure, not to
    // the button or the dialog that opened it.
    focusFirstBox();
}

void TOvikMain::closeEvent(QCloseEvent *event)
{
    // The close box and the window system's close command go through Exit and
    // its questions; the window closes only when Exit ends the program.
    if (!m_ending) {
        m_closing = true;
        BtnExitClick();
        m_closing = false;
    }
    event->setAccepted(m_ending);
}

void TOvikMain::endProgram()
{
    m_ending = true;
    emit ending();
    if (!m_closing)
        close();
    QCoreApplication::quit();
}

void TOvikMain::AboutOVIK1Click()
{
    // A window made on its own has an About box of its own.
    if (!m_about)
        m_about = new TAbout(this);
    m_about->exec();
}

namespace {

// A local .zdv file among the dropped ones, as the bytes of its name.
QByteArray droppedAdventure(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QByteArray();
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        // The path's own bytes, also where they are not UTF-8.
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (path.toLower().endsWith(".zdv"))
            return path;
    }
    return QByteArray();
}

} // namespace

void TOvikMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedAdventure(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TOvikMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedAdventure(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TOvikMain::dropEvent(QDropEvent *event)
{
    const QByteArray path = droppedAdventure(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The question about unsaved work comes once the drop is over.
    QTimer::singleShot(0, this, [this, path] { m_session->openDroppedFile(path); });
}

std::optional<qint32> TOvikMain::readWholeNumber(const QString &text)
{
    const std::optional<qint32> value = parseWholeNumber(text);
    if (!value)
        showErrorBox(this, conversionErrorText(text));
    return value;
}

void TOvikMain::setAboutBox(TAbout *about) { m_about = about; }

void TOvikMain::showLeftOutCharacters(const QStringList &runs)
{
    m_editorSession->showStatusMessage(leftOutMessage(runs), 8000);
}

void TOvikMain::followSession()
{
    connect(m_editorSession, &TEditorSession::statusMessageChanged, this, [this](const QString &text, int timeout) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text, timeout);
    });
    // The selector shows the level on show, whatever moved it.
    connect(m_editorSession, &TEditorSession::levelOnShowChanged, this,
            [this](int levelNumber) { CBLevel->setItemIndex(levelNumber - 1); });
    connect(m_editorSession, &TEditorSession::levelShown, this, [this](int levelNumber) {
        CBLevel->setItemIndex(levelNumber - 1);
        displayLevel(levelNumber, AllLevelParts);
    });
    connect(m_editorSession, &TEditorSession::partOnShowChanged, this, [this](TEditorPart part) {
        if (PageControl)
            PageControl->setCurrentIndex(TEditorSession::tabOf(part));
    });
    for (QAction *action : {Save1, SaveAs1})
        m_editorSession->bindAvailability(action, TEditorCommand::Save);
    m_editorSession->bindAvailability(BtnSave, TEditorCommand::Save);
    m_editorSession->bindAvailability(Close1, TEditorCommand::Close);
    m_editorSession->bindAvailability(BtnClose, TEditorCommand::Close);
    m_editorSession->bindAvailability(CompareWith1, TEditorCommand::CompareWith);
}

// The file commands belong to the session; the window keeps their names.
void TOvikMain::BtnNewClick() { m_session->newAdventure(); }
void TOvikMain::BtnOpenClick() { m_session->openWithDialog(); }
bool TOvikMain::openAdventureFile(const QString &path) { return m_session->openAdventureFile(path); }
bool TOvikMain::openAdventureFile(const QByteArray &nativePath) { return m_session->openAdventureFile(nativePath); }
void TOvikMain::recoverAdventure(const TAdventure &record, const QByteArray &nativePath, const DiskState &base)
{
    m_session->recoverAdventure(record, nativePath, base);
}
bool TOvikMain::BtnSaveClick() { return m_session->save(); }
bool TOvikMain::SaveAs1Click() { return m_session->saveAs(); }
void TOvikMain::BtnCloseClick() { m_session->close(); }
void TOvikMain::BtnExitClick()
{
    // A merge ends through its own window: one question, and the exit status
    // git trusts.
    if (m_compare && m_compare->isMerging() && m_compare->isVisible()) {
        m_compare->close();
        return;
    }
    m_session->exit();
}
void TOvikMain::setAdventuresFolder(const QString &folder) { m_session->setAdventuresFolder(folder); }
bool TOvikMain::askToSaveUnsavedWork() { return m_session->askToSaveUnsavedWork(); }
void TOvikMain::setOpenOffer(const std::function<bool(const QByteArray &)> &offer) { m_session->setOpenOffer(offer); }
void TOvikMain::RecoverDiscarded1Click() { m_session->recoverDiscardedWork(); }

void TOvikMain::keepDiscardedWorkIn(const QString &folder, const std::function<QDateTime()> &clock)
{
    m_session->keepDiscardedWorkIn(folder, clock);
}

const TDiscardedWork *TOvikMain::discardedWork() const { return m_session->discardedWork(); }

void TOvikMain::updateRecoverDiscarded()
{
    const TDiscardedWork *kept = discardedWork();
    RecoverDiscarded1->setEnabled(kept && !kept->isEmpty());
}

void TOvikMain::setRecoverNow(const std::function<bool()> &waiting, const std::function<void()> &recover)
{
    m_recoveryWaiting = waiting;
    disconnect(RecoverNow1, &QAction::triggered, nullptr, nullptr);
    connect(RecoverNow1, &QAction::triggered, this, [recover] { recover(); });
    updateRecoverNow();
}

void TOvikMain::updateRecoverNow() { RecoverNow1->setEnabled(m_recoveryWaiting && m_recoveryWaiting()); }

void TOvikMain::followFileSession()
{
    connect(m_session, &TFileSession::opened, this, &TOvikMain::adventureOpened);
    connect(m_session, &TFileSession::savedTo, this, &TOvikMain::adventureSaved);
    connect(m_session, &TFileSession::wholeWindowNeeded, this, &TOvikMain::completeWindow);
    connect(m_session, &TFileSession::adventureShown, this, &TOvikMain::enterAdventureOpenState);
    connect(m_session, &TFileSession::adventureClosed, this, &TOvikMain::enterNoAdventureState);
    connect(m_session, &TFileSession::savedNotice, this, &TOvikMain::showSavedNotice);
    connect(m_session, &TFileSession::fileStateChanged, this, &TOvikMain::updateTitle);
    connect(m_session, &TFileSession::discardedWorkChanged, this, &TOvikMain::updateRecoverDiscarded);
    connect(m_session, &TFileSession::exitAgreed, this, &TOvikMain::endProgram);
}

void TOvikMain::showSavedNotice(const QString &path)
{
    if (path.isEmpty()) {
        SavedNoticeTicks = -1;
        return;
    }
    // The notice keeps left of the level selector: a long path is shortened
    // in the middle, whole in its tool tip and in the status bar.
    //: Notice beside the level selector; %1 is the file's path.
    const QString notice = QCoreApplication::translate("TFileSession", "File saved to %1").arg(path);
    const int room = el_CBLevel->x() - LabelSaved->x() - 8;
    LabelSaved->setText(LabelSaved->fontMetrics().elidedText(notice, Qt::ElideMiddle, room - 4));
    LabelSaved->setToolTip(notice);
    LabelSaved->adjustSize();
    SavedNoticeTicks = 0;
}
