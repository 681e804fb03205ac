#pragma once
// The editor's one window: toolbar, menu, level selector and five tabs. Its
// handlers are named after their controls and defined by concern in the
// ovikmain_*.cpp files.
#include "adventure.h"
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class TAbout;
class TComboBox;
class TEnhLabel;
class TGridImage;
class TLblComboBox;
class TLblEdit;
class TRadioGroup;

class TOvikMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TOvikMain(QWidget *parent = nullptr);
    ~TOvikMain() override;

    TAdventure &adventure() { return *m_adventure; }
    TLevel &currentLevelRecord() { return levelAt(*m_adventure, CurrentLevel + 1); }
    TGridImage *gridImage() const { return GridImage; }
    void setAboutBox(TAbout *about);

    // Editor state.
    quint8 CurrentLevel = 0;
    bool Modified = false;
    QString AdventureFileName;
    qint32 SavedNoticeTicks = -1;
    QString AdventuresDir;
    bool FirstActivate = true;

    // Document commands; each answers whether it went through.
    void BtnNewClick();
    void BtnOpenClick();
    bool BtnSaveClick();
    void BtnCloseClick();
    void BtnExitClick();
    void TimerTimer();
    void ShowAdventureHeader();
    void StoreAdventureHeader();

    // Level selector and display.
    void ShowLevel(quint8 levelNumber);
    void CBLevelChange();
    void RedrawGrid(int levelNumber);

    // Adventure tab.
    void EditAdventureTitleChange();
    void EditAuthorChange();
    void EditAuthorMailChange();
    void EditNoOfLevelsChange();
    void BtnCopyLevelClick();
    void BtnResetHighScoresClick();

    // Level settings tab.
    void EditLevelTitleChange();
    void RGLevelTypeClick();
    void RGThemeSpecialityClick();
    void RGLetterAppearanceClick();
    void CBStartSpeedChange();
    void CBEndSpeedChange();
    void CBNextElementsChange();
    void EditIncSpeedChange();
    void EditLinesToFinishChange();
    void EditTimeToFinishChange();

    // Elements and letters tabs.
    void CBElementClick(int element);
    void CBLetterClick(int letter);
    void BtnDeselectAllElementsClick();
    void BtnSelectClassicElementsClick();
    void BtnSelectAllElementsClick();
    void BtnDeselectAllLettersClick();
    void BtnSelectAllLettersClick();

    // Logical scheme tab.
    void GridImageMouseDown(Qt::MouseButtons buttons, const QPoint &position);
    void GridImageMouseMove(Qt::MouseButtons buttons, const QPoint &position);
    void BtnClearAllBricksClick();
    void BtnCopyGridClick();

    void AboutOVIK1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();

    void buildWindow();
    void buildToolBar(QWidget *client);
    void buildMenu();
    void buildFileDialogs();
    void buildPageControl(QWidget *client);
    QWidget *buildAdventureTab();
    QWidget *buildLevelSettingsTab();
    QWidget *buildLogicalSchemeTab();
    QWidget *buildElementsTab();
    QWidget *buildLettersTab();
    QWidget *newTabPanel(QWidget *tab);

    void enterNoAdventureState();
    void enterAdventureOpenState();
    bool askToSaveUnsavedWork();
    void endProgram();
    std::optional<qint32> readWholeNumber(const QLineEdit *edit);
    void stroke(Qt::MouseButtons buttons, const QPoint &position);
    void goalSwitch(int itemIndex);
    void applyElementSet(int set);
    void applyLetterSet(bool on);

    std::unique_ptr<TAdventure> m_adventure;
    QPointer<TAbout> m_about;
    bool m_ending = false;
    bool m_closing = false; // inside closeEvent

public:
    // Controls, by the names the user-facing tests and tools look them up by.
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
    QAction *Quit1 = nullptr;
    QAction *AboutOVIK1 = nullptr;

    QFileDialog *OpenDialog = nullptr;
    QFileDialog *SaveDialog = nullptr;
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
