// SPDX-License-Identifier: MIT
#pragma once
// The editor's one window: the frame (toolbar, menus, level selector, tab
// control, saved notice, About) composed of the parts that do the work: the
// file session, recent files, one page per tab, the tool controller and the
// levels controller, all over the document, which alone changes the record.
// Every handler the window names stays here, forwarding to its part, and
// every control keeps its pointer and objectName.
#include "adventuredocument.h"
#include "windowmemory.h"
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QDockWidget;
class QMenu;
class QMenuBar;
class TLevelsPanel;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class TAbout;
class TCellSelection;
class TDiscardedWork;
class TCompareView;
class TClientArea;
class TAdventurePage;
class TFieldSteps;
class TFlagsPage;
class TGridPage;
class TLevelSettingsPage;
class TLevelsController;
class THistoryPanel;
class TOverviewController;
class QUndoView;
class TToolController;
class TToolRegistry;
class TPanelRegistry;
class TZoomController;
class QScrollArea;
class TFileSession;
class TFindReplaceController;
class TEditorSession;
class TComboBox;
class TEnhLabel;
class TGridImage;
class TLblComboBox;
class TLblEdit;
class TRadioGroup;

// The groups of level controls, for refreshing only what changed.
enum LevelPart { TitlePart = 1, SettingsPart = 2, GridPart = 4, ElementsPart = 8, LettersPart = 16, AllLevelParts = 31 };

class TOvikMain : public TRememberedWindow {
    Q_OBJECT
    Q_PROPERTY(bool Modified READ isModified WRITE setModified)
    Q_PROPERTY(QString AdventureFileName READ adventureFileName)
    Q_PROPERTY(quint8 CurrentLevel READ currentLevel WRITE setCurrentLevel)
    Q_PROPERTY(qint32 SavedNoticeTicks MEMBER SavedNoticeTicks)
    Q_PROPERTY(QString AdventuresDir MEMBER AdventuresDir)
public:
    // Complete: every part is built at once. AfterFirstPaint (the ovik
    // program, so that its window appears at once): what nobody sees until an
    // adventure is open (the tabs, the file dialogs) is built by
    // completeWindow(), which the program calls once the window is painted
    // and every command that needs those parts calls first.
    enum class Build { Complete, AfterFirstPaint };
    explicit TOvikMain(QWidget *parent = nullptr, Build build = Build::Complete);
    void completeWindow();
    bool isComplete() const { return PageControl != nullptr; }

signals:
    void firstPainted();

public:
    ~TOvikMain() override;

    TAdventureDocument *document() const { return m_document; }
    // What the editor is doing: open or not, the level and part on show.
    TEditorSession *editorSession() const { return m_editorSession; }
    const TAdventure &adventure() const { return m_document->record(); }
    const TLevel &currentLevelRecord() const { return m_document->levelOnShowRecord(); }
    // The level on show, counted from 0 as the level selector counts it.
    quint8 currentLevel() const { return quint8(m_document->levelOnShow() - 1); }
    void setCurrentLevel(quint8 index) { m_document->setLevelOnShow(index + 1); }
    TGridImage *gridImage() const { return GridImage; }
    // The cells selected on the grid, once the grid's tab is built.
    TCellSelection *cellSelection() const;
    void setAboutBox(TAbout *about);
    // Where the file dialogs open when the program's folder has no Adventures
    // folder of its own (an installed program): the user's own.
    void setAdventuresFolder(const QString &folder);

    bool isModified() const { return m_document->isModified(); }
    void setModified(bool modified) { m_document->setModified(modified); }
    QString adventureFileName() const { return m_document->fileName(); }


    // Document commands; each answers whether it went through.
    void BtnNewClick();
    void BtnOpenClick();
    // Open's work once a path is chosen (also from the command line): the
    // file's errors are shown as Open shows them. No question is asked here.
    bool openAdventureFile(const QString &path);
    bool openAdventureFile(const QByteArray &nativePath);
    // A record kept by crash recovery: shown bound to its file (none for a
    // new adventure) and marked as unsaved work. base is the file as the
    // work found it: a Save asks before overwriting a file changed since.
    void recoverAdventure(const TAdventure &record, const QByteArray &nativePath, const DiskState &base);
    // New, Open and Close begin here: true once the work is saved or dropped
    // (dropped work is kept among the discarded work).
    bool askToSaveUnsavedWork();
    // Asked before a file is opened (crash recovery's offer of a copy of
    // that file's work): true when it showed work of its own instead.
    void setOpenOffer(const std::function<bool(const QByteArray &nativePath)> &offer);

    // Work dropped by No, Reload and Exit is kept in folder (none is kept
    // until this is called); clock tells the time, for tests.
    void keepDiscardedWorkIn(const QString &folder, const std::function<QDateTime()> &clock = {});
    const TDiscardedWork *discardedWork() const;
    // File > Recover discarded work: its list, and the piece chosen opened.
    void RecoverDiscarded1Click();
    // The item is on while any piece is kept.
    void updateRecoverDiscarded();
    // File > Recover, driven by crash recovery: on while waiting() says work
    // waits (asked again whenever the File menu opens), recover() when chosen.
    void setRecoverNow(const std::function<bool()> &waiting, const std::function<void()> &recover);
    void updateRecoverNow();

signals:
    void adventureOpened(const QString &path);
    void adventureSaved(const QString &path);

public:
    bool BtnSaveClick();
    // Save under a name chosen in the Save dialog, then bound to it.
    bool SaveAs1Click();
    void BtnCloseClick();
    void BtnExitClick();
    void TimerTimer();

    // Level selector and display.
    void ShowLevel(quint8 levelNumber);
    void CBLevelChange();

    // Edit > Find and replace cells: its dialog, shown beside the window.
    void FindReplaceCells1Click();
    TFindReplaceController *findReplace() const { return m_findReplace; }
    TLevelsController *levelsController() const { return m_levels; }

    // Shows the compare view (made on first use) on the open adventure and other.
    TCompareView *compareWith(const TAdventure &other, const QString &otherName);
    TCompareView *compareView() const;

    // Levels panel: moves a level as dragging it there does.
    void moveLevelTo(int from, int to);

    // The panels shown while an adventure is open, as the View menu asks;
    // the window's settings keep them.
    TPanelRegistry &panels() const override { return *m_panels; }
    bool isPanelWanted(const QDockWidget *dock) const;
    void setPanelWanted(QDockWidget *dock, bool wanted);
    QDockWidget *overviewDock() const;

    // The grid's zoom in percent (a step, or what Fit chose); kept with the
    // window, as is View > Fit to window.
    int gridZoom() const override;
    void setGridZoom(int zoom) override;
    bool gridFitsWindow() const override;
    void setGridFitsWindow(bool fits) override;

signals:
    // Exit is ending the program: the window is still whole and about to close.
    void ending();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void AboutOVIK1Click();
    // File > Compare with...: the open adventure beside another file, or
    // beside the bound file as it is on disk now when another program
    // changed it.
    void CompareWith1Click();
    // Copies ranges of other into the open adventure as one step; whether
    // any byte changed.
    bool takeFromOther(const TAdventure &other, const QVector<ByteRange> &ranges, const TStep &step);
    void LevelCopy1Click();
    void LevelPaste1Click();
    void FormCreate();
    void FormActivate();

    void buildWindow();
    void buildToolBar(TClientArea *client);
    void buildStatusBar();
    void buildMenu();
    void buildEditMenu(QMenu *menu);
    // Edit > cells: cut, copy, paste, delete, select all, flips, turn.
    void buildCellCommands(QMenu *menu);
    void enableCellCommands();
    void connectCellCommands();
    void buildFileDialogs();
    bool m_painted = false;
    void buildPageControl(TClientArea *client);
    void buildPages();
    // Names in words for screen readers.
    void nameFrameControls();
    void nameTabControls();
    QWidget *buildAdventureTab();
    QWidget *buildLevelSettingsTab();
    QWidget *buildLogicalSchemeTab();
    QWidget *buildElementsTab();
    QWidget *buildLettersTab();

    void showOpenedAdventure();
    void updateTitle();
    bool m_diskCheckScheduled = false;
    void enterNoAdventureState();
    void enterAdventureOpenState();
    // The keyboard focus to the first box of the tab on show.
    void focusFirstBox();
    void endProgram();
    std::optional<qint32> readWholeNumber(const QString &text);
    void enableToolKeys();
    void showLeftOutCharacters(const QStringList &runs);
    // The frame follows the session: the status bar, the level selector, the tabs.
    void followSession();
    void followFileSession();
    // The saved notice beside the level selector tells of a save to path.
    void showSavedNotice(const QString &path);

    int levelOnShow() const { return m_document->levelOnShow(); }
    QLineEdit *fieldBox(TRecordField field) const;
    int tabOf(TRecordPart part) const;
    void rememberShownText(QLineEdit *field);
    // What the controls show now, for what showing another record stores back.
    TShownLevel shownByLevelControls() const;
    TShownHeader shownByHeaderBoxes() const;
    // The level controls and the header showing the record; their handlers
    // do not run, so nothing is stored and nothing is reported.
    void displayLevel(int levelNumber, int parts);
    void displayHeader();
    int m_displayedLevel = 0; // the level the level controls show
    void replayStep(const TStep &step, const ByteSpans &spans, bool undone);
    void showRearrangedLevels(const TStep &step, int firstLevel, bool undone);
    TLevelsController *m_levels = nullptr;
    TClientArea *m_client = nullptr;
    THistoryPanel *m_history = nullptr;
    TOverviewController *m_overview = nullptr;
    TFindReplaceController *m_findReplace = nullptr;
    QPointer<TCompareView> m_compare; // made again once closed for good
    TZoomController *m_zoom = nullptr;
    TToolRegistry *m_tools = nullptr;
    TPanelRegistry *m_panels = nullptr;
    void buildPanels();
    void buildPanelMenu(QMenuBar *bar);
    void completePanels();
    void showPanelsIfOpen(bool open);
    // A panel docked beside the client area widens the window to hold it,
    // never beyond the screen.
    void makeRoomForPanels();
    void giveBackRoomOfPanels();
    void panelsGiveWayToClient();
    QSize m_roomMadeFrom;
    QSize m_roomMadeTo;

    TAdventureDocument *m_document = nullptr;
    TEditorSession *m_editorSession = nullptr;
    TFileSession *m_session = nullptr;
    QPointer<TAbout> m_about;
    // The pages: one per tab (Elements and Letters share one), and what
    // they share to make steps of typing.
    TFieldSteps *m_steps = nullptr;
    TAdventurePage *m_adventurePage = nullptr;
    TLevelSettingsPage *m_settingsPage = nullptr;
    TGridPage *m_gridPage = nullptr;
    TFlagsPage *m_flagsPage = nullptr;
    std::function<bool()> m_recoveryWaiting;
    bool m_ending = false;
    bool m_closing = false; // inside closeEvent

    // Editor state: the saved notice's ticks, the folder the file dialogs
    // open in, whether the window has been activated yet.
    qint32 SavedNoticeTicks = -1;
    QString AdventuresDir;
    bool FirstActivate = true;

    // The controls its handlers use; from outside, each is found by its objectName.
    QFrame *ToolBar = nullptr;
    QToolButton *BtnNew = nullptr;
    QToolButton *BtnOpen = nullptr;
    QToolButton *BtnClose = nullptr;
    QToolButton *BtnSave = nullptr;
    QLabel *LabelSaved = nullptr;
    TEnhLabel *el_CBLevel = nullptr;
    TLblComboBox *CBLevel = nullptr;
    QToolButton *BtnExit = nullptr;

    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QAction *Quit1 = nullptr;
    QAction *CompareWith1 = nullptr;
    // Both off until there is something to recover; crash recovery drives
    // RecoverNow1.
    QAction *RecoverDiscarded1 = nullptr;
    QAction *RecoverNow1 = nullptr;
    QMenu *OpenRecent1 = nullptr;
    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *AboutOVIK1 = nullptr;
    QAction *LevelCopy1 = nullptr;
    QAction *LevelPaste1 = nullptr;
    QAction *CutCells1 = nullptr;
    QAction *CopyCells1 = nullptr;
    QAction *PasteCells1 = nullptr;
    QAction *DeleteCells1 = nullptr;
    QAction *SelectAllCells1 = nullptr;
    QAction *SelectNoneCells1 = nullptr;
    QAction *FlipHorizontal1 = nullptr;
    QAction *FlipVertical1 = nullptr;
    QAction *RotateCells1 = nullptr;
    QAction *FindReplaceCells1 = nullptr;
    QAction *ViewLevels1 = nullptr;
    QAction *PreviousLevel1 = nullptr;
    QAction *NextLevel1 = nullptr;
    QAction *LevelInsert1 = nullptr;
    QAction *LevelDuplicate1 = nullptr;
    QAction *LevelDelete1 = nullptr;
    QAction *LevelMoveUp1 = nullptr;
    QAction *LevelMoveDown1 = nullptr;
    QAction *ChangeLevels1 = nullptr;
    QDockWidget *LevelsDock = nullptr;
    TLevelsPanel *LevelsPanel = nullptr;
    QAction *ViewHistory1 = nullptr;
    QDockWidget *HistoryDock = nullptr;
    QUndoView *HistoryView = nullptr;
    QAction *ZoomIn1 = nullptr;
    QAction *ZoomOut1 = nullptr;
    QAction *ZoomActual1 = nullptr;
    QAction *ZoomFit1 = nullptr;
    QAction *ZoomFitWindow1 = nullptr;
    QLabel *LblZoom = nullptr;
    QScrollArea *GridScroll = nullptr;

    QFileDialog *OpenDialog = nullptr;
    QFileDialog *SaveDialog = nullptr;
    QFileDialog *CompareDialog = nullptr;
    QTimer *Timer = nullptr;
    QTabWidget *PageControl = nullptr;

    TLblEdit *EditAdventureTitle = nullptr;
    TLblEdit *EditAuthor = nullptr;
    TLblEdit *EditAuthorMail = nullptr;
    TLblEdit *EditNoOfLevels = nullptr;
    TLblEdit *EditLevelSource = nullptr;
    TLblEdit *EditLevelDestination = nullptr;
    QPushButton *BtnCopyLevel = nullptr;
    QPushButton *BtnResetHighScores = nullptr;

    TLblEdit *EditLevelTitle = nullptr;
    TRadioGroup *RGLevelType = nullptr;
    TRadioGroup *RGThemeSpeciality = nullptr;
    TRadioGroup *RGLetterAppearance = nullptr;
    TLblComboBox *CBStartSpeed = nullptr;
    TLblComboBox *CBEndSpeed = nullptr;
    TComboBox *CBNextElements = nullptr;
    QLineEdit *EditIncSpeed = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditLinesToFinish = nullptr;
    QLineEdit *EditTimeToFinish = nullptr;

    TGridImage *GridImage = nullptr;
    TRadioGroup *RGDrawCube = nullptr;
    QToolButton *BtnPencil = nullptr;
    QToolButton *BtnBrush = nullptr;
    QToolButton *BtnLine = nullptr;
    QToolButton *BtnRect = nullptr;
    QToolButton *BtnFill = nullptr;
    QToolButton *BtnSelect = nullptr;
    QLabel *PointerStatus = nullptr;
    QPushButton *BtnClearAllBricks = nullptr;
    QLineEdit *EditCopyGrid = nullptr;
    QPushButton *BtnCopyGrid = nullptr;

    QCheckBox *CBElement[ElementCount] = {};
    QPushButton *BtnDeselectAllElements = nullptr;
    QPushButton *BtnSelectClassicElements = nullptr;
    QPushButton *BtnSelectAllElements = nullptr;
    QCheckBox *CBLetter[LetterItemCount] = {};
    QPushButton *BtnDeselectAllLetters = nullptr;
    QPushButton *BtnSelectAllLetters = nullptr;
};
