// SPDX-License-Identifier: MIT
// Building the window frame: toolbar, menu, file dialogs, timer and the tab control.
#include "ovikmain.h"

#include "editorsession.h"
#include "filesession.h"

#include "clientarea.h"
#include "editorfont.h"
#include "enhlabel.h"
#include "flatbutton.h"
#include "labeledcontrol.h"
#include "levelscontroller.h"
#include "recentfiles.h"
#include "toolregistry.h"
#include "pages/fieldsteps.h"
#include "recordsize.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int ClientWidth = TClientArea::DesignWidth;
constexpr int ToolBarHeight = TClientArea::ToolBarHeight;

} // namespace

void TOvikMain::buildWindow()
{
    updateTitle();
    connect(m_document, &TAdventureDocument::recordChanged, this, &TOvikMain::updateTitle);
    setWindowIcon(editorPicture("about"));
    setFont(editorFont());

    m_client = new TClientArea(this);
    setCentralWidget(m_client);

    buildToolBar(m_client);
    m_tools = new TToolRegistry(this);
    registerDrawingTools(*m_tools);
    buildPanels();
    connect(m_document, &TAdventureDocument::levelsReplaced, this, &TOvikMain::showRearrangedLevels);
    buildMenu();
    nameFrameControls();
    buildStatusBar();
    followSession();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(10);
    connect(Timer, &QTimer::timeout, this, &TOvikMain::TimerTimer);
    Timer->start();
    resize(sizeHint());
}

void TOvikMain::buildStatusBar()
{
    // The pointer's place, in a holder the status bar lays out: its text
    // changes with every pointer move, and a fixed size keeps that from
    // laying out the status bar and the window again each time. The holder
    // gives it its width when the window's width changes.
    PointerStatus = new QLabel;
    PointerStatus->setObjectName(QStringLiteral("PointerStatus"));
    auto *holder = new TFixedLabelHolder(PointerStatus);
    holder->setObjectName(QStringLiteral("PointerStatusHolder"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(holder, 1);
    // Measured in the font it shows, the status bar's, now that it is there.
    holder->setLabelHeight(PointerStatus->fontMetrics().height() + 4);
}

void TOvikMain::completeWindow()
{
    if (PageControl)
        return;
    // Built hidden: the tabs show once an adventure is open.
    buildPageControl(m_client);
    PageControl->hide();
    completePanels();
    buildFileDialogs();
    m_session->setFileDialogs(OpenDialog, SaveDialog);
    if (!FirstActivate) {
        // As the first activation would have set them.
        OpenDialog->setDirectory(AdventuresDir);
        SaveDialog->setDirectory(AdventuresDir);
    }
    // One visit to a text box is one step: leaving it ends the step.
    for (QLineEdit *edit : PageControl->findChildren<QLineEdit *>()) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, m_steps, &TFieldSteps::endTyping);
    }
    nameTabControls();
    enableToolKeys();
}

void TOvikMain::buildToolBar(TClientArea *client)
{
    ToolBar = new QFrame(client);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ToolBar->setGeometry(0, 0, ClientWidth, ToolBarHeight);

    //: Tool tip of the toolbar's New button
    BtnNew = newFlatButton(ToolBar, "BtnNew", tr("New"), "new", {1, 2});
    //: Tool tip of the toolbar's Open button
    BtnOpen = newFlatButton(ToolBar, "BtnOpen", tr("Open"), "open", {26, 2});
    //: Tool tip of the toolbar's Close button
    BtnClose = newFlatButton(ToolBar, "BtnClose", tr("Close"), "close", {49, 2});
    //: Tool tip of the toolbar's Save button
    BtnSave = newFlatButton(ToolBar, "BtnSave", tr("Save"), "save", {74, 2});
    //: Tool tip of the toolbar's Exit button
    BtnExit = newFlatButton(ToolBar, "BtnExit", tr("Exit"), "exit", {616, 2});
    connect(BtnNew, &QToolButton::clicked, this, [this] { BtnNewClick(); });
    connect(BtnOpen, &QToolButton::clicked, this, [this] { BtnOpenClick(); });
    connect(BtnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });
    connect(BtnSave, &QToolButton::clicked, this, [this] { BtnSaveClick(); });
    connect(BtnExit, &QToolButton::clicked, this, [this] { BtnExitClick(); });

    //: Notice on the toolbar, shown for a moment after a save
    LabelSaved = new QLabel(tr("(Adventure saved.)"), ToolBar);
    LabelSaved->setObjectName(QStringLiteral("LabelSaved"));
    LabelSaved->setAutoFillBackground(true);
    QPalette notice = LabelSaved->palette();
    notice.setColor(QPalette::Window, QColor(0, 255, 0));
    notice.setColor(QPalette::WindowText, Qt::black);
    LabelSaved->setPalette(notice);
    LabelSaved->move(104, 7);
    LabelSaved->adjustSize();

    CBLevel = new TLblComboBox(ToolBar);
    CBLevel->setObjectName(QStringLiteral("CBLevel"));
    CBLevel->labelLink().beginLoading();
    for (int i = 1; i <= LevelCount; ++i)
        CBLevel->addItem(i < 100 ? QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) : QStringLiteral("100"));
    CBLevel->setMaxVisibleItems(40);
    CBLevel->setGeometry(568, 3, 41, 21);
    //: Label of the level selector on the toolbar; its room is narrow
    el_CBLevel = new TEnhLabel(tr("CURRENT LEVEL :"), ToolBar);
    el_CBLevel->setObjectName(QStringLiteral("el_CBLevel"));
    el_CBLevel->setFocusControl(CBLevel);
    CBLevel->setLabelComponent(el_CBLevel);
    CBLevel->labelLink().endLoading();
    connect(CBLevel, &TComboBox::changed, this, &TOvikMain::CBLevelChange);
    client->setToolBar(ToolBar, {CBLevel, BtnExit}, el_CBLevel->x(), LabelSaved->geometry().right() + 1);
}

void TOvikMain::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    //: Menu bar item; its &-letter must be unique in the menu bar
    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    auto addItem = [this, file](const char *name, const QString &caption, const QKeySequence &shortcut, const char *icon) {
        QAction *action = file->addAction(editorPicture(icon), caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    //: File menu item; its &-letter must be unique in the File menu
    New1 = addItem("New1", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), "new");
    file->addSeparator();
    //: File menu item; its &-letter must be unique in the File menu
    Open1 = addItem("Open1", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), "open");
    //: File menu item; its &-letter must be unique in the File menu
    Close1 = addItem("Close1", tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_C), "close");
    // Ctrl+C goes to Copy cells while the grid shows a selection; Ctrl+W always closes.
    Close1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_W)});
    file->addSeparator();
    //: File menu item; its &-letter must be unique in the File menu
    Save1 = addItem("Save1", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), "save");
    //: File menu item; its &-letter must be unique in the File menu
    SaveAs1 = addItem("SaveAs1", tr("Save &as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "save");
    file->addSeparator();
    //: File menu item; its &-letter must be unique in the File menu
    Quit1 = addItem("Quit1", tr("&Exit"), QKeySequence(Qt::ALT | Qt::Key_F4), "exit");
    connect(New1, &QAction::triggered, this, [this] { BtnNewClick(); });
    connect(Open1, &QAction::triggered, this, [this] { BtnOpenClick(); });
    connect(Close1, &QAction::triggered, this, [this] { BtnCloseClick(); });
    connect(Save1, &QAction::triggered, this, [this] { BtnSaveClick(); });
    connect(SaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
    connect(Quit1, &QAction::triggered, this, [this] { BtnExitClick(); });
    // After Exit, so that every item keeps its place.
    OpenRecent1 = (new TRecentFiles(file, m_session, m_document))->OpenRecent1;
    //: File menu item; its &-letter must be unique in the File menu
    CompareWith1 = file->addAction(tr("Co&mpare with..."));
    CompareWith1->setObjectName(QStringLiteral("CompareWith1"));
    connect(CompareWith1, &QAction::triggered, this, &TOvikMain::CompareWith1Click);
    file->addSeparator();
    //: File menu item: work dropped in the last days (No to "Save now?", Reload); its &-letter must be
    //: unique in the File menu
    RecoverDiscarded1 = file->addAction(tr("Recover &discarded work..."));
    RecoverDiscarded1->setObjectName(QStringLiteral("RecoverDiscarded1"));
    RecoverDiscarded1->setEnabled(false);
    connect(RecoverDiscarded1, &QAction::triggered, this, &TOvikMain::RecoverDiscarded1Click);
    //: File menu item: offers again the work a crash left that was put off with Later; its &-letter
    //: must be unique in the File menu
    RecoverNow1 = file->addAction(tr("Reco&ver..."));
    RecoverNow1->setObjectName(QStringLiteral("RecoverNow1"));
    RecoverNow1->setEnabled(false);
    connect(file, &QMenu::aboutToShow, this, &TOvikMain::updateRecoverDiscarded);
    connect(file, &QMenu::aboutToShow, this, &TOvikMain::updateRecoverNow);

    //: Menu bar item; its &-letter must be unique in the menu bar
    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    buildEditMenu(edit);

    m_levels->setHistoryActions(Undo1, Redo1);
    m_levels->buildMenus(bar);
    PreviousLevel1 = m_levels->PreviousLevel1;
    NextLevel1 = m_levels->NextLevel1;
    LevelInsert1 = m_levels->LevelInsert1;
    LevelDuplicate1 = m_levels->LevelDuplicate1;
    LevelDelete1 = m_levels->LevelDelete1;
    LevelMoveUp1 = m_levels->LevelMoveUp1;
    LevelMoveDown1 = m_levels->LevelMoveDown1;
    ChangeLevels1 = m_levels->ChangeLevels1;
    for (QAction *action : {PreviousLevel1, NextLevel1, LevelInsert1, LevelDuplicate1, LevelDelete1, LevelMoveUp1,
                            LevelMoveDown1, ChangeLevels1, LevelCopy1, LevelPaste1})
        m_editorSession->bindAvailability(action, TEditorCommand::LevelCommands);
    buildPanelMenu(bar);

    //: Menu bar item; its &-letter must be unique in the menu bar
    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    //: Help menu item; OVIK is the program's name
    AboutOVIK1 = help->addAction(editorPicture("about"), tr("About OVIK"));
    AboutOVIK1->setObjectName(QStringLiteral("AboutOVIK1"));
    connect(AboutOVIK1, &QAction::triggered, this, &TOvikMain::AboutOVIK1Click);
}

void TOvikMain::buildFileDialogs()
{
    //: File dialog filter; keep "(*.zdv)" as it is
    const QString filter = tr("Zindra Adventure Files (*.zdv)");
    //: Title of the Open file dialog
    OpenDialog = new QFileDialog(this, tr("Open Zindra Adventure"));
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    OpenDialog->setNameFilter(filter);
    OpenDialog->setDefaultSuffix(QStringLiteral("zdv"));

    //: Title of the Save as file dialog
    SaveDialog = new QFileDialog(this, tr("Save Zindra Adventure"));
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    SaveDialog->setNameFilter(filter);
    SaveDialog->setDefaultSuffix(QStringLiteral("zdv"));
    // Big enough that the columns show whole.
    for (QFileDialog *dialog : {OpenDialog, SaveDialog}) {
        dialog->resize(780, 460);
        if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
            details->header()->setStretchLastSection(false);
            details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        }
    }
}

void TOvikMain::updateTitle()
{
    //: The window's title; OVIK is the program's name
    const QString program = tr("Zindra Adventure Level Editor - made by the OVIK developers");
    if (!m_editorSession->isOpen()) {
        setWindowTitle(program);
        setWindowModified(false);
        return;
    }
    // The file held, and an asterisk while the record differs from the
    // bytes last read or written (opening or showing a level changes none).
    QString name = m_document->nativeFileName().isEmpty()
                       //: In the window's title while the adventure has no file yet
                       ? tr("new adventure")
                       : QFileInfo(m_document->fileName()).fileName();
    // A file longer than its record stays marked until a save makes it one
    // record long: its bytes after the record are not kept.
    const DiskState &onDisk = m_document->diskState();
    if (!m_document->nativeFileName().isEmpty() && onDisk.exists && onDisk.size > AdventureRecordSize)
        //: In the window's title: %1 is the file's name, %2 its size on disk ("191,481 bytes")
        name = tr("%1 [%2 on disk]").arg(name, bytesText(onDisk.size));
    if (m_session->isReadOnly())
        //: The window's title with an adventure opened read-only: %1 is the program's title, %2 the
        //: file's name; keep "[*]", where the unsaved mark shows
        setWindowTitle(tr("%1 - %2 (read-only)[*]").arg(program, name));
    else
        //: The window's title with an adventure open: %1 is the program's title, %2 the file's name
        //: (or "new adventure"); keep "[*]", where the unsaved mark shows
        setWindowTitle(tr("%1 - %2[*]").arg(program, name));
    setWindowModified(m_document->hasRealChanges());
}

void TOvikMain::buildPageControl(TClientArea *client)
{
    PageControl = new QTabWidget(client);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setDocumentMode(true);
    // The session knows the part on show first, before anything else following the tabs.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            m_editorSession->showPart(TEditorPart(index));
    });
    buildPages();
    const struct {
        const char *name;
        const char *caption;
        QWidget *(TOvikMain::*build)();
    } tabs[] = {
        //: Tab caption
        {"Tab1", QT_TR_NOOP("Adventure"), &TOvikMain::buildAdventureTab},
        //: Tab caption
        {"Tab2", QT_TR_NOOP("Level settings"), &TOvikMain::buildLevelSettingsTab},
        //: Tab caption: the level's grid
        {"Tab3", QT_TR_NOOP("Logical scheme"), &TOvikMain::buildLogicalSchemeTab},
        //: Tab caption; keep the leading space
        {"Tab4", QT_TR_NOOP(" Elements"), &TOvikMain::buildElementsTab},
        //: Tab caption: the letter items of the game
        {"Tab5", QT_TR_NOOP("Letters"), &TOvikMain::buildLettersTab},
    };
    for (const auto &tab : tabs) {
        QWidget *page = (this->*tab.build)();
        page->setObjectName(QLatin1String(tab.name));
        PageControl->addTab(page, tr(tab.caption));
    }
    client->setPages(PageControl);
}
