// SPDX-License-Identifier: MIT
// The five tabs as pages over the document: built when the window is
// completed, shown from the record, and the handlers the window names
// forwarding to them.
#include "ovikmain.h"
#include "zoomcontroller.h"
#include "editorsession.h"

#include "pages/adventurepage.h"
#include "pages/fieldsteps.h"
#include "pages/flagspage.h"
#include "pages/gridpage.h"
#include "pages/levelsettingspage.h"

#include "cellselection.h"
#include "labeledcontrol.h"
#include "levelspanel.h"

#include <QTabWidget>
#include <QToolButton>

// Builds the pages behind the window's tabs, copies their controls into the window's own members,
// and moves a level between record and pages in both directions. The page objects come first,
// sharing one TFieldSteps; each tab builder then calls its page's build function and must run
// after buildPages(). The grid tab also needs m_zoom, which buildPanelMenu() creates.
// displayLevel() sends a level's parts out to the pages, and shownByLevelControls() gathers back
// what the controls hold. The level last displayed is kept in m_displayedLevel, which other
// handlers compare with the level on show to decide whether to display again.
void TOvikMain::buildPages()
{
    m_steps = new TFieldSteps(m_document, this);
    // Evaluated at each call, not here, so it can be handed out before m_flagsPage exists; calling
    // it earlier than the end of this function would reach a page not yet made.
    const auto shownLevel = [this] { return shownByLevelControls(); };
    const auto showAgain = [this] { displayLevel(levelOnShow(), AllLevelParts); };

    m_adventurePage = new TAdventurePage(m_steps, this);
    m_adventurePage->shownLevel = shownLevel;
    connect(m_adventurePage, &TAdventurePage::charactersLeftOut, this, &TOvikMain::showLeftOutCharacters);
    m_settingsPage = new TLevelSettingsPage(m_steps);
    connect(m_settingsPage, &TLevelSettingsPage::charactersLeftOut, this, &TOvikMain::showLeftOutCharacters);
    m_gridPage = new TGridPage(m_steps, this);
    m_gridPage->shownLevel = shownLevel;
    connect(m_gridPage, &TGridPage::levelOnShowChanged, this, showAgain);
    m_flagsPage = new TFlagsPage(m_steps);
    m_editorSession->shownLevel = shownLevel;
    m_editorSession->shownHeader = [this] { return shownByHeaderBoxes(); };
}

QWidget *TOvikMain::buildAdventureTab()
{
    QWidget *tab = m_adventurePage->build(PageControl);
    const TAdventurePage &page = *m_adventurePage;
    // Copies of the page's pointers, taken once after build(); they would not follow a page that
    // built its controls a second time.
    EditAdventureTitle = page.EditAdventureTitle;
    EditAuthor = page.EditAuthor;
    EditAuthorMail = page.EditAuthorMail;
    EditNoOfLevels = page.EditNoOfLevels;
    EditLevelSource = page.EditLevelSource;
    EditLevelDestination = page.EditLevelDestination;
    BtnCopyLevel = page.BtnCopyLevel;
    BtnResetHighScores = page.BtnResetHighScores;
    return tab;
}

QWidget *TOvikMain::buildLevelSettingsTab()
{
    QWidget *tab = m_settingsPage->build(PageControl);
    const TLevelSettingsPage &page = *m_settingsPage;
    EditLevelTitle = page.EditLevelTitle;
    RGLevelType = page.RGLevelType;
    RGThemeSpeciality = page.RGThemeSpeciality;
    RGLetterAppearance = page.RGLetterAppearance;
    CBStartSpeed = page.CBStartSpeed;
    CBEndSpeed = page.CBEndSpeed;
    CBNextElements = page.CBNextElements;
    EditIncSpeed = page.EditIncSpeed;
    Label1 = page.Label1;
    EditLinesToFinish = page.EditLinesToFinish;
    EditTimeToFinish = page.EditTimeToFinish;
    return tab;
}

QWidget *TOvikMain::buildLogicalSchemeTab()
{
    QWidget *tab = m_gridPage->build(PageControl, this, PointerStatus, *m_tools, *m_editorSession);
    const TGridPage &page = *m_gridPage;
    GridImage = page.GridImage;
    RGDrawCube = page.RGDrawCube;
    // These are looked up by object name instead of through the page: a renamed button compiles
    // but leaves a null pointer here.
    BtnPencil = PageControl->findChild<QToolButton *>(QStringLiteral("BtnPencil"));
    BtnBrush = PageControl->findChild<QToolButton *>(QStringLiteral("BtnBrush"));
    BtnLine = PageControl->findChild<QToolButton *>(QStringLiteral("BtnLine"));
    BtnRect = PageControl->findChild<QToolButton *>(QStringLiteral("BtnRect"));
    BtnFill = PageControl->findChild<QToolButton *>(QStringLiteral("BtnFill"));
    BtnSelect = PageControl->findChild<QToolButton *>(QStringLiteral("BtnSelect"));
    BtnClearAllBricks = page.BtnClearAllBricks;
    EditCopyGrid = page.EditCopyGrid;
    BtnCopyGrid = page.BtnCopyGrid;
    // The grid image must be attached before GridScroll is read from the zoom controller on the
    // next line.
    m_zoom->attach(GridImage);
    GridScroll = m_zoom->GridScroll;
    // The lambda holds its own copy of the Tools pointer, so it depends on build() having set it
    // and on the tools outliving the zoom controller's use of it.
    m_zoom->setFollowsPointer(
        [tools = page.Tools](Qt::MouseButtons buttons) { return tools->followsPointer(buttons); });
    connectCellCommands();
    return tab;
}

QWidget *TOvikMain::buildElementsTab()
{
    QWidget *tab = m_flagsPage->buildElementsTab(PageControl);
    // The whole array is copied, so the window's CBElement needs at least as many entries as the
    // page's.
    std::copy(std::begin(m_flagsPage->CBElement), std::end(m_flagsPage->CBElement), std::begin(CBElement));
    BtnDeselectAllElements = m_flagsPage->BtnDeselectAllElements;
    BtnSelectClassicElements = m_flagsPage->BtnSelectClassicElements;
    BtnSelectAllElements = m_flagsPage->BtnSelectAllElements;
    return tab;
}

QWidget *TOvikMain::buildLettersTab()
{
    QWidget *tab = m_flagsPage->buildLettersTab(PageControl);
    std::copy(std::begin(m_flagsPage->CBLetter), std::end(m_flagsPage->CBLetter), std::begin(CBLetter));
    BtnDeselectAllLetters = m_flagsPage->BtnDeselectAllLetters;
    BtnSelectAllLetters = m_flagsPage->BtnSelectAllLetters;
    return tab;
}

TShownLevel TOvikMain::shownByLevelControls() const
{
    // Each page fills in its own share of the same object. The grid page is not asked, so grid
    // cells are not gathered here.
    TShownLevel shown;
    m_settingsPage->addShown(shown);
    m_flagsPage->addShown(shown);
    return shown;
}

TShownHeader TOvikMain::shownByHeaderBoxes() const { return m_adventurePage->shown(); }

void TOvikMain::displayHeader() { m_adventurePage->display(); }

void TOvikMain::displayLevel(int levelNumber, int parts)
{
    const TLevel &level = levelAt(adventure(), levelNumber);
    // A selection belongs to the level it was made on.
    if (levelNumber != m_displayedLevel && cellSelection())
        cellSelection()->clear();
    // Set only after the comparison above, which needs the old number: going from level 2 to 3
    // clears the selection, while showing level 2 again leaves it alone. Set earlier, the two
    // numbers would always match and a selection would be carried onto another level.
    m_displayedLevel = levelNumber;
    // parts is a bit mask, so a caller can refresh a single part and leave the other controls
    // untouched.
    if (parts & TitlePart)
        m_settingsPage->displayTitle(level);
    if (parts & SettingsPart)
        m_settingsPage->displaySettings(level);
    if (parts & GridPart)
        m_gridPage->display(level);
    if (parts & ElementsPart)
        m_flagsPage->displayElements(level);
    if (parts & LettersPart)
        m_flagsPage->displayLetters(level);
    // Displaying a level other than the document's level on show does not move the panel's
    // selection.
    if (levelNumber == levelOnShow())
        LevelsPanel->selectLevel(levelNumber);
}

void TOvikMain::rememberShownText(QLineEdit *field) { m_steps->rememberShownText(field); }

void TOvikMain::enableToolKeys()
{
    if (m_gridPage && m_gridPage->Tools)
        m_gridPage->Tools->enableKeys();
}
