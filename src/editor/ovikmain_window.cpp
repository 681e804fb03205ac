// SPDX-License-Identifier: MIT
// Building the window frame: toolbar, menu, file dialogs, timer and the tab control.
#include "ovikmain.h"

#include "clientarea.h"
#include "editorfont.h"
#include "enhlabel.h"
#include "flatbutton.h"
#include "labeledcontrol.h"
#include "levelscontroller.h"
#include "recentfiles.h"
#include "pages/fieldsteps.h"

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
    buildPanels();
    connect(m_document, &TAdventureDocument::levelsReplaced, this, &TOvikMain::showRearrangedLevels);
    buildMenu();
    nameFrameControls();
    buildStatusBar();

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
    auto *holder = new TFixedLabelHolder(PointerStatus, PointerStatus->fontMetrics().height() + 4);
    holder->setObjectName(QStringLiteral("PointerStatusHolder"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(holder, 1);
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

    BtnNew = newFlatButton(ToolBar, "BtnNew", "New", "new", {1, 2});
    BtnOpen = newFlatButton(ToolBar, "BtnOpen", "Open", "open", {26, 2});
    BtnClose = newFlatButton(ToolBar, "BtnClose", "Close", "close", {49, 2});
    BtnSave = newFlatButton(ToolBar, "BtnSave", "Save", "save", {74, 2});
    BtnExit = newFlatButton(ToolBar, "BtnExit", "Exit", "exit", {616, 2});
    connect(BtnNew, &QToolButton::clicked, this, [this] { BtnNewClick(); });
    connect(BtnOpen, &QToolButton::clicked, this, [this] { BtnOpenClick(); });
    connect(BtnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });
    connect(BtnSave, &QToolButton::clicked, this, [this] { BtnSaveClick(); });
    connect(BtnExit, &QToolButton::clicked, this, [this] { BtnExitClick(); });

    LabelSaved = new QLabel(QStringLiteral("(Adventure saved.)"), ToolBar);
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
    el_CBLevel = new TEnhLabel(QStringLiteral("CURRENT LEVEL :"), ToolBar);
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
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    auto addItem = [this, file](const char *name, const char *caption, const QKeySequence &shortcut, const char *icon) {
        QAction *action = file->addAction(editorPicture(icon), QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    New1 = addItem("New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "new");
    file->addSeparator();
    Open1 = addItem("Open1", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), "open");
    Close1 = addItem("Close1", "&Close", QKeySequence(Qt::CTRL | Qt::Key_C), "close");
    // Ctrl+C goes to Copy cells while the grid shows a selection; Ctrl+W always closes.
    Close1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_W)});
    file->addSeparator();
    Save1 = addItem("Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), "save");
    SaveAs1 = addItem("SaveAs1", "Save &as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "save");
    file->addSeparator();
    Quit1 = addItem("Quit1", "&Exit", QKeySequence(Qt::ALT | Qt::Key_F4), "exit");
    connect(New1, &QAction::triggered, this, [this] { BtnNewClick(); });
    connect(Open1, &QAction::triggered, this, [this] { BtnOpenClick(); });
    connect(Close1, &QAction::triggered, this, [this] { BtnCloseClick(); });
    connect(Save1, &QAction::triggered, this, [this] { BtnSaveClick(); });
    connect(SaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
    connect(Quit1, &QAction::triggered, this, [this] { BtnExitClick(); });
    // After Exit, so that every item keeps its place.
    OpenRecent1 = (new TRecentFiles(file, m_session, m_document))->OpenRecent1;
    CompareWith1 = file->addAction(QStringLiteral("Co&mpare with..."));
    CompareWith1->setObjectName(QStringLiteral("CompareWith1"));
    connect(CompareWith1, &QAction::triggered, this, &TOvikMain::CompareWith1Click);

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    buildEditMenu(edit);

    m_levels->buildMenus(bar);
    ViewLevels1 = m_levels->ViewLevels1;
    PreviousLevel1 = m_levels->PreviousLevel1;
    NextLevel1 = m_levels->NextLevel1;
    LevelInsert1 = m_levels->LevelInsert1;
    LevelDuplicate1 = m_levels->LevelDuplicate1;
    LevelDelete1 = m_levels->LevelDelete1;
    LevelMoveUp1 = m_levels->LevelMoveUp1;
    LevelMoveDown1 = m_levels->LevelMoveDown1;
    ChangeLevels1 = m_levels->ChangeLevels1;
    buildPanelMenu(bar);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    AboutOVIK1 = help->addAction(editorPicture("about"), QStringLiteral("About OVIK"));
    AboutOVIK1->setObjectName(QStringLiteral("AboutOVIK1"));
    connect(AboutOVIK1, &QAction::triggered, this, &TOvikMain::AboutOVIK1Click);
}

void TOvikMain::buildFileDialogs()
{
    const QString filter = QStringLiteral("Zindra Adventure Files (*.zdv)");
    OpenDialog = new QFileDialog(this, QStringLiteral("Open Zindra Adventure"));
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    OpenDialog->setNameFilter(filter);
    OpenDialog->setDefaultSuffix(QStringLiteral("zdv"));

    SaveDialog = new QFileDialog(this, QStringLiteral("Save Zindra Adventure"));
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
    static const QString program = QStringLiteral("Zindra Adventure Level Editor - made by the OVIK developers");
    if (!PageControl || PageControl->isHidden()) {
        setWindowTitle(program);
        setWindowModified(false);
        return;
    }
    // The file held, and an asterisk while the record differs from the
    // bytes last read or written (opening or showing a level changes none).
    const QString name = m_document->nativeFileName().isEmpty()
                             ? QStringLiteral("new adventure")
                             : QFileInfo(m_document->fileName()).fileName();
    setWindowTitle(program + QStringLiteral(" - ") + name + QStringLiteral("[*]"));
    setWindowModified(m_document->hasRealChanges());
}

void TOvikMain::buildPageControl(TClientArea *client)
{
    PageControl = new QTabWidget(client);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setDocumentMode(true);
    buildPages();
    const struct {
        const char *name;
        const char *caption;
        QWidget *(TOvikMain::*build)();
    } tabs[] = {
        {"Tab1", "Adventure", &TOvikMain::buildAdventureTab},
        {"Tab2", "Level settings", &TOvikMain::buildLevelSettingsTab},
        {"Tab3", "Logical scheme", &TOvikMain::buildLogicalSchemeTab},
        {"Tab4", " Elements", &TOvikMain::buildElementsTab},
        {"Tab5", "Letters", &TOvikMain::buildLettersTab},
    };
    for (const auto &tab : tabs) {
        QWidget *page = (this->*tab.build)();
        page->setObjectName(QLatin1String(tab.name));
        PageControl->addTab(page, QLatin1String(tab.caption));
    }
    client->setPages(PageControl);
}
