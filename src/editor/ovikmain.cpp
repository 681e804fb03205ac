// SPDX-License-Identifier: MIT
#include "ovikmain.h"

#include "about.h"
#include "codepagevalidator.h"
#include "adventurefile.h"
#include "combobox.h"
#include "enhlabel.h"
#include "errorbox.h"
#include "labeledcontrol.h"
#include "tools/gridtool.h"
#include "wholenumber.h"

#include <QAction>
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

TOvikMain::TOvikMain(QWidget *parent, Build build) : QMainWindow(parent), m_document(new TAdventureDocument(this))
{
    initEditorResources();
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
            QTimer::singleShot(0, this, &TOvikMain::checkFileOnDisk);
        }
    }
}

void TOvikMain::FormActivate()
{
    if (!FirstActivate)
        return;
    FirstActivate = false;
    AdventuresDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Adventures")) + QDir::separator();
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
    BtnSave->setEnabled(false);
    BtnClose->setEnabled(false);
    Close1->setEnabled(false);
    Save1->setEnabled(false);
    SaveAs1->setEnabled(false);
    CBLevel->hide();
    enableToolKeys();
    showLevelsPanelIfWanted(false);
    updateTitle();
}

void TOvikMain::enterAdventureOpenState()
{
    completeWindow();
    PageControl->setCurrentIndex(0);
    PageControl->show();
    BtnSave->setEnabled(true);
    BtnClose->setEnabled(true);
    Save1->setEnabled(true);
    SaveAs1->setEnabled(true);
    Close1->setEnabled(true);
    enableToolKeys();
    showLevelsPanelIfWanted(true);
    updateTitle();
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

QString TOvikMain::adventuresFolder() const { return m_adventuresFolder.isEmpty() ? AdventuresDir : m_adventuresFolder; }

bool TOvikMain::runFileDialog(QFileDialog *&dialogMember)
{
    completeWindow();
    QFileDialog *dialog = dialogMember;
    const QString adventures = adventuresFolder();
    if (m_dialogFolderChosen)
        dialog->setDirectory(m_lastDialogFolder);
    else if (!adventures.isEmpty() && QDir(adventures).exists())
        dialog->setDirectory(adventures);
    // The size, type and date columns and the side bar as wide as what they
    // show, each time the dialog opens and again once its folder is read.
    const auto fitColumns = [dialog] {
        if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
            for (int column = 1; column < details->header()->count(); ++column)
                details->resizeColumnToContents(column);
        auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
        if (sidebar && splitter && splitter->count() == 2) {
            const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth()
                               + sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
            const QList<int> sizes = splitter->sizes();
            if (sizes.value(0) < wanted)
                splitter->setSizes({wanted, qMax(0, sizes.value(0) + sizes.value(1) - wanted)});
        }
    };
    QMetaObject::Connection fit;
    if (auto *files = dialog->findChild<QFileSystemModel *>())
        fit = connect(files, &QFileSystemModel::directoryLoaded, dialog, [dialog, fitColumns] {
            QTimer::singleShot(0, dialog, fitColumns);
        });
    QTimer::singleShot(0, dialog, fitColumns);
    const bool accepted = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    disconnect(fit);
    // Enter in the name box accepts the dialog while its completion list may
    // still be up: it must not stay behind and take the next click.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    if (accepted) {
        // Once the user has gone elsewhere, the dialogs open where the user last was.
        const QString folder = QFileInfo(dialog->selectedFiles().constFirst()).absolutePath();
        if (m_dialogFolderChosen || QDir(folder) != QDir(adventures)) {
            m_dialogFolderChosen = true;
            m_lastDialogFolder = folder;
        }
    }
    return accepted;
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
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

void TOvikMain::openDroppedFile(const QByteArray &nativePath)
{
    if (askToSaveUnsavedWork())
        openAdventureFile(nativePath);
}

std::optional<qint32> TOvikMain::readWholeNumber(const QLineEdit *edit) { return readWholeNumber(edit->text()); }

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
    statusBar()->showMessage(leftOutMessage(runs), 8000);
}
