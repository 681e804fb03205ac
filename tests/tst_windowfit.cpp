// SPDX-License-Identifier: MIT
// The window on screens of every size: at its design size every control
// where the window description puts it, smaller every control reachable by
// scrolling its page, larger the room given to the pages; the grid fitted to
// the room the page shows, on screens of their own in a child process; and
// the window's size, place and panels kept from one start to the next.
#include "editorstartup.h"
#include "gridimage.h"
#include "gridmouse.h"
#include "languages.h"
#include "windowfixture.h"
#include "windowmemory.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QDir>
#include <QAbstractButton>
#include <QDockWidget>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTextStream>
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionDockWidget>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QScopeGuard>

class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void designPlaces_data();
    void designPlaces();
    void pagesAddNoOffset();
    void resizableAndMaximisable();
    void everyControlReachable_data();
    void everyControlReachable();
    void focusScrollsIntoView();
    void panelsGoToEitherSideOrFloat();
    void aPanelWidensTheWindowWithinTheScreen();
    void panelsShowTheirTitlesWhole_data();
    void panelsShowTheirTitlesWhole();
    void keptOnScreen_data();
    void keptOnScreen();
    void fitFillsTheRoomTheScreenGives_data();
    void fitFillsTheRoomTheScreenGives();
    void fitToWindowFitsAgainOnEveryResize();
    void fitToWindowKeptWithTheWindow();
    void settingsRestoreTheWindow();
    void restoredFromMaximisedFitsASmallScreen_data();
    void restoredFromMaximisedFitsASmallScreen();
    void exitKeepsTheWindowAndResetForgetsIt();
    void resetWindowOption();

private:
    std::unique_ptr<TOvikMain> openedWindow();
    QTemporaryDir m_dir;
};

namespace {

// The window's menu bar, status bar and title bar (at most 32 pixels on the
// desktops tried) around the client area.
constexpr int TitleBar = 32;

// What the window lays out once the event loop runs (a page shown, a
// panel moved), done now.
void settle() { QCoreApplication::processEvents(); }

QScrollArea *pageScroll(TOvikMain &w, int tab)
{
    return control<QTabWidget>(w, "PageControl")->widget(tab)->findChild<QScrollArea *>();
}

QRect placeIn(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QString describe(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Set for a run of this program that only reports, on a screen of its own,
// what Fit made of the window (fitProbe below).
constexpr char FitProbeVariable[] = "OVIK_TEST_FIT_PROBE";

// The grid's side at a zoom, worked out here as the editor draws it: the
// last grid line at 480 * zoom / 100 pixels, rounded, and that line's own
// width (1 pixel, 2 from 400%, 3 from 600%, 4 at 800%).
int gridSide(int zoom) { return (480 * zoom + 50) / 100 + qMax(1, zoom / 200); }

// Where a row of device pixels of a picture turns black: the grid lines met
// along it, and how wide the first one is.
QList<int> blackRuns(const QImage &picture, int y, int *firstWidth)
{
    QList<int> starts;
    bool inRun = false;
    for (int x = 0; x < picture.width(); ++x) {
        const bool black = qGray(picture.pixel(x, y)) == 0;
        if (black && !inRun)
            starts << x;
        if (black && starts.size() == 1)
            ++*firstWidth;
        inRun = black;
    }
    return starts;
}

// The window maximised on the screen QT_QPA_PLATFORM and QT_SCALE_FACTOR
// give, an adventure of white cells open on the grid's tab, View > Fit:
// one line of numbers for fitFillsTheRoomTheScreenGives to check.
int fitProbe()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    auto record = validAdventure(1);
    for (int col = 1; col <= GridColumns; ++col)
        for (int row = 1; row <= GridRows; ++row)
            cellAt(levelAt(*record, 1), col, row).Code = ccClear;
    const QString file = dir.filePath(QStringLiteral("fit.zdv"));
    TOvikMain window;
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window) || !writeAdventureFile(file, *record) || !window.openAdventureFile(file))
        return 1;
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    settle();
    action(window, "ZoomFit1")->trigger();
    TGridImage *grid = control<TGridImage>(window, "GridImage");
    grid->clearFocus(); // no cell cursor over the lines
    settle();
    QScrollArea *page = pageScroll(window, 2);
    const QRect gridInView(grid->mapTo(page->viewport(), QPoint(0, 0)), grid->size());
    const QWidget *panel = page->widget();
    const QRect panelInView(panel->mapTo(page->viewport(), QPoint(0, 0)), panel->size());
    // In device pixels, along the middle of the first row and of the first column.
    const QImage shown = grid->grab().toImage();
    const int middle = shown.height() / 60;
    int lineWidth = 0;
    int columnLineWidth = 0;
    const QList<int> columns = blackRuns(shown, middle, &lineWidth);
    const QList<int> rows = blackRuns(shown.transformed(QTransform(0, 1, 1, 0, 0, 0)), middle, &columnLineWidth);
    QStringList numbers;
    const int scrolls =
        control<QScrollArea>(window, "GridScroll")->horizontalScrollBar()->maximum() + control<QScrollArea>(window, "GridScroll")->verticalScrollBar()->maximum();
    for (const int value : {window.gridZoom(), scrolls, page->viewport()->width(), page->viewport()->height(), panelInView.x(),
                            panelInView.y(), panelInView.width(), panelInView.height(), gridInView.x(), gridInView.y(),
                            gridInView.width(), gridInView.height(), lineWidth, columnLineWidth})
        numbers << QString::number(value);
    numbers << control<QLabel>(window, "LblZoom")->text();
    for (const QList<int> &lines : {columns, rows}) {
        QStringList starts;
        for (int x : lines)
            starts << QString::number(x);
        numbers << starts.join(QLatin1Char(','));
    }
    QTextStream(stdout) << numbers.join(QLatin1Char(' ')) << Qt::endl;
    return 0;
}

} // namespace

void TestWindowFit::initTestCase()
{
    // The settings go to a test place, never the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestWindowFit::init()
{
    QVERIFY(m_dir.isValid());
    forgetWindow();
}

std::unique_ptr<TOvikMain> TestWindowFit::openedWindow()
{
    auto window = shownWindow();
    openCrafted(*window, m_dir.filePath(QStringLiteral("fit.zdv")), *validAdventure(5));
    return window;
}

void TestWindowFit::designPlaces_data()
{
    // Places in the client area: the toolbar's from the window description,
    // the tabs' from their panels' places (the panel fills the page below
    // the tab row, which starts 31 pixels down).
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // y of a page's control: in its panel
    QTest::newRow("BtnNew") << -1 << "BtnNew" << QRect(1, 2, 23, 23);
    QTest::newRow("BtnSave") << -1 << "BtnSave" << QRect(74, 2, 23, 23);
    QTest::newRow("CBLevel") << -1 << "CBLevel" << QRect(568, 3, 41, 21);
    QTest::newRow("BtnExit") << -1 << "BtnExit" << QRect(616, 2, 23, 23);
    QTest::newRow("EditAdventureTitle") << 0 << "EditAdventureTitle" << QRect(24, 30, 585, 21);
    QTest::newRow("EditAuthor") << 0 << "EditAuthor" << QRect(80, 94, 240, 21);
    QTest::newRow("EditLevelTitle") << 1 << "EditLevelTitle" << QRect(24, 30, 585, 21);
    QTest::newRow("RGLevelType") << 1 << "RGLevelType" << QRect(8, 72, 150, 130);
    QTest::newRow("CBStartSpeed") << 1 << "CBStartSpeed" << QRect(104, 236, 50, 21);
    QTest::newRow("EditLinesToFinish") << 1 << "EditLinesToFinish" << QRect(178, 346, 80, 21);
    QTest::newRow("GridImage") << 2 << "GridImage" << QRect(143, 4, 481, 481);
    QTest::newRow("RGDrawCube") << 2 << "RGDrawCube" << QRect(32, 8, 105, 420);
    QTest::newRow("BtnClearAllBricks") << 2 << "BtnClearAllBricks" << QRect(64, 432, 73, 25);
    QTest::newRow("BtnCopyGrid") << 2 << "BtnCopyGrid" << QRect(5, 460, 105, 25);
    QTest::newRow("EditCopyGrid") << 2 << "EditCopyGrid" << QRect(112, 462, 25, 21);
    QTest::newRow("BtnSelectAllElements") << 3 << "BtnSelectAllElements" << QRect(431, 446, 150, 25);
    QTest::newRow("BtnSelectAllLetters") << 4 << "BtnSelectAllLetters" << QRect(453, 442, 150, 25);
    QTest::newRow("Tab3Panel") << 2 << "Tab3Panel" << QRect(0, 0, 635, 493);
}

void TestWindowFit::designPlaces()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto window = openedWindow();
    // Without the levels panel, at the size the window is made at.
    action(window, "ViewLevels1")->trigger();
    window->resize(window->sizeHint());
    QWidget *client = window->centralWidget();
    QCOMPARE(client->size(), QSize(641, 552));
    QCOMPARE(control<QTabWidget>(window, "PageControl")->geometry(), QRect(0, 31, 641, 521));
    if (tab >= 0)
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
    settle();
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    const int top = tab < 0 ? 0 : 31 + ::control<QTabWidget>(window, "PageControl")->tabBar()->height();
    QCOMPARE(placeIn(control, client), place.translated(0, top));
    if (tab >= 0) {
        // Nothing to scroll at the design size.
        QScrollArea *scroll = pageScroll(*window, tab);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible());
    }
}

void TestWindowFit::pagesAddNoOffset()
{
    // Every named control of every page stands where its panel puts it, as
    // the panel stood in the page before pages scrolled.
    auto window = openedWindow();
    action(window, "ViewLevels1")->trigger();
    window->resize(window->sizeHint());
    QWidget *client = window->centralWidget();
    int checked = 0;
    for (int tab = 0; tab < control<QTabWidget>(window, "PageControl")->count(); ++tab) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
        settle();
        QWidget *panel = pageScroll(*window, tab)->widget();
        QCOMPARE(panel->objectName(), QStringLiteral("Tab%1Panel").arg(tab + 1));
        QCOMPARE(panel->geometry(), QRect(0, 0, 635, 493));
        const QPoint pageTop(0, 31 + ::control<QTabWidget>(window, "PageControl")->tabBar()->height());
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty())
                continue;
            QCOMPARE(placeIn(control, client), placeIn(control, panel).translated(pageTop));
            ++checked;
        }
    }
    QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
}

void TestWindowFit::resizableAndMaximisable()
{
    auto window = openedWindow();
    QVERIFY(window->minimumSize().width() < 641 && window->minimumSize().height() < 400);
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    action(window, "ViewLevels1")->trigger();
    window->resize(900, 700);
    QWidget *client = window->centralWidget();
    QCOMPARE(client->width(), 900);
    // The toolbar spans the window, its right end keeping to the right edge.
    QCOMPARE(control<QFrame>(window, "ToolBar")->width(), 900);
    QCOMPARE(placeIn(control<QToolButton>(window, "BtnExit"), client), QRect(900 - 25, 2, 23, 23));
    QCOMPARE(placeIn(control<TLblComboBox>(window, "CBLevel"), client), QRect(900 - 73, 3, 41, 21));
    QCOMPARE(placeIn(control<QToolButton>(window, "BtnSave"), client), QRect(74, 2, 23, 23));
    // The pages get the room; the grid keeps its place at the top left.
    QCOMPARE(control<QTabWidget>(window, "PageControl")->geometry(), QRect(0, 31, 900, client->height() - 31));
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    settle();
    QScrollArea *scroll = pageScroll(*window, 2);
    QCOMPARE(scroll->widget()->size(), QSize(635 + 259, 493 + client->height() - 552));
    QCOMPARE(control<TGridImage>(window, "GridImage")->geometry(), QRect(143, 4, 481, 481));
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(window->frameGeometry().width(), window->screen()->availableGeometry().width());
}

void TestWindowFit::everyControlReachable_data()
{
    QTest::addColumn<QSize>("screen");
    // 1,600 x 1,000 at scale 2 is 800 x 500 to lay out in.
    QTest::newRow("1600x1000 at scale 2") << QSize(800, 500);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1024x600") << QSize(1024, 600);
}

void TestWindowFit::everyControlReachable()
{
    QFETCH(QSize, screen);
    auto window = openedWindow();
    action(window, "ViewHistory1")->trigger();
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->isVisible() && control<QDockWidget>(window, "HistoryDock")->isVisible());
    const QSize size = screen - QSize(0, TitleBar);
    QVERIFY2(window->minimumSize().width() <= size.width() && window->minimumSize().height() <= size.height(),
             qPrintable(QStringLiteral("smallest %1x%2").arg(window->minimumSize().width()).arg(window->minimumSize().height())));
    window->resize(size);
    QCOMPARE(window->size(), size);
    const QRect inside = window->rect();
    // The frame's parts.
    for (QWidget *part : std::initializer_list<QWidget *>{window->menuBar(), window->statusBar(), control<QDockWidget>(window, "LevelsDock"),
                                                          control<QDockWidget>(window, "HistoryDock"), control<QFrame>(window, "ToolBar")})
        QVERIFY2(inside.contains(placeIn(part, window.get())), qPrintable(part->objectName()));
    // The toolbar's controls, side by side.
    QList<QWidget *> bar;
    for (QWidget *control : control<QFrame>(window, "ToolBar")->findChildren<QWidget *>())
        if (control->isVisible())
            bar << control;
    QVERIFY(bar.size() >= 7);
    for (QWidget *control : bar) {
        QVERIFY2(::control<QFrame>(window, "ToolBar")->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QWidget *other : bar)
            QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" meets ") + other->objectName()));
    }
    // Every control of every page, scrolled to.
    for (int tab = 0; tab < control<QTabWidget>(window, "PageControl")->count(); ++tab) {
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(tab);
        settle();
        QScrollArea *scroll = pageScroll(*window, tab);
        QWidget *viewport = scroll->viewport();
        QVERIFY(inside.contains(placeIn(viewport, window.get())));
        QWidget *panel = scroll->widget();
        // All of the panel can be scrolled into the page.
        QVERIFY(panel->width() <= viewport->width() + scroll->horizontalScrollBar()->maximum());
        QVERIFY(panel->height() <= viewport->height() + scroll->verticalScrollBar()->maximum());
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || !control->isVisibleTo(panel))
                continue;
            if (control->width() > viewport->width() || control->height() > viewport->height())
                continue; // seen a part at a time: the panel's reach covers it
            // The whole control scrolled into view (ensureWidgetVisible would
            // show only a text box's cursor).
            const QRect wanted = placeIn(control, panel);
            scroll->ensureVisible(wanted.center().x(), wanted.center().y(), wanted.width() / 2 + 1, wanted.height() / 2 + 1);
            const QRect place = placeIn(control, viewport);
            QVERIFY2(viewport->rect().contains(place),
                     qPrintable(control->objectName() + QStringLiteral(" at ") + describe(place) + QStringLiteral(" in ")
                                + describe(viewport->rect())));
        }
    }
}

void TestWindowFit::focusScrollsIntoView()
{
    auto window = openedWindow();
    window->resize(QSize(800, 500 - TitleBar));
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    settle();
    QScrollArea *scroll = pageScroll(*window, 2);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // Below the page's bottom until it has the focus.
    QVERIFY(placeIn(control<QPushButton>(window, "BtnCopyGrid"), scroll->viewport()).bottom() >= scroll->viewport()->height());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control<QPushButton>(window, "BtnCopyGrid")->setFocus(Qt::ShortcutFocusReason);
    QVERIFY(control<QPushButton>(window, "BtnCopyGrid")->hasFocus());
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    QVERIFY(scroll->viewport()->rect().contains(placeIn(control<QPushButton>(window, "BtnCopyGrid"), scroll->viewport())));
}

void TestWindowFit::panelsGoToEitherSideOrFloat()
{
    auto window = openedWindow();
    for (QDockWidget *dock : {control<QDockWidget>(window, "LevelsDock"), control<QDockWidget>(window, "HistoryDock")}) {
        QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        QVERIFY(dock->features() & QDockWidget::DockWidgetFloatable);
        QVERIFY(dock->features() & QDockWidget::DockWidgetMovable);
        QVERIFY(dock->features() & QDockWidget::DockWidgetClosable);
    }
    window->addDockWidget(Qt::LeftDockWidgetArea, control<QDockWidget>(window, "LevelsDock"));
    settle();
    QCOMPARE(window->dockWidgetArea(control<QDockWidget>(window, "LevelsDock")), Qt::LeftDockWidgetArea);
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->geometry().right() < window->centralWidget()->geometry().left());
}

void TestWindowFit::aPanelWidensTheWindowWithinTheScreen()
{
    auto window = shownWindow();
    QCOMPARE(window->centralWidget()->size(), QSize(641, 552));
    click(window, "BtnNew");
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->isVisible());
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(describe(frame) + QStringLiteral(" on ") + describe(available)));
    // As wide as the screen lets it, up to the client's design width beside the panel.
    const int wanted = 641 + control<QDockWidget>(window, "LevelsDock")->width();
    QVERIFY(window->width() >= qMin(wanted, available.width() - (frame.width() - window->width())));
    QVERIFY(control<QDockWidget>(window, "LevelsDock")->geometry().left() > window->centralWidget()->geometry().right());
    // On an 800-pixel screen the panel narrows before the client does: the
    // client keeps its design width and the right end of the toolbar its place.
    if (available.width() >= 800) {
        QCOMPARE(window->centralWidget()->width(), 641);
        QCOMPARE(placeIn(control<QToolButton>(window, "BtnExit"), window->centralWidget()), QRect(616, 2, 23, 23));
    }
    // Hidden again, it gives the room back.
    action(window, "ViewLevels1")->trigger();
    QCOMPARE(window->centralWidget()->size(), QSize(641, 552));
}

void TestWindowFit::panelsShowTheirTitlesWhole_data()
{
    // Which panels show (L levels, H history, O overview), on the 800-pixel
    // screen of the tests: together they are squeezed to let the client be;
    // in the narrowest window each is as narrow as it goes; another language
    // (empty: English) has longer titles.
    QTest::addColumn<QString>("panels");
    QTest::addColumn<bool>("narrowest");
    QTest::addColumn<QString>("language");
    QTest::newRow("levels") << "L" << false << "";
    QTest::newRow("history") << "H" << false << "";
    QTest::newRow("overview") << "O" << false << "";
    QTest::newRow("all three") << "LHO" << false << "";
    QTest::newRow("all three, narrowest window") << "LHO" << true << "";
    QTest::newRow("history and overview, narrowest window") << "HO" << true << "";
    for (const char *language : {"cs", "de", "hu", "pl", "sk"}) {
        QTest::addRow("all three, %s", language) << "LHO" << false << language;
        QTest::addRow("history and overview, narrowest window, %s", language) << "HO" << true << language;
    }
}

void TestWindowFit::panelsShowTheirTitlesWhole()
{
    QFETCH(QString, panels);
    QFETCH(bool, narrowest);
    QFETCH(QString, language);
    const auto english = qScopeGuard([] { removeEditorLanguage(); });
    if (!language.isEmpty())
        QCOMPARE(installEditorLanguage(QLocale(language)), language);
    auto window = openedWindow();
    QDockWidget *overview = window->overviewDock();
    const QList<std::pair<QChar, QDockWidget *>> docks{
        {QLatin1Char('L'), control<QDockWidget>(window, "LevelsDock")}, {QLatin1Char('H'), control<QDockWidget>(window, "HistoryDock")}, {QLatin1Char('O'), overview}};
    for (const auto &[letter, dock] : docks)
        if (panels.contains(letter) != window->isPanelWanted(dock))
            dock->toggleViewAction()->trigger();
    settle();
    if (narrowest) {
        window->resize(window->minimumSize());
        settle();
        QCOMPARE(window->width(), window->minimumWidth());
    }
    for (const auto &[letter, dock] : docks) {
        QCOMPARE(dock->isVisible(), panels.contains(letter));
        if (!dock->isVisible())
            continue;
        // The title bar's text, as the style lays it out between the frame and the buttons.
        QStyle *style = dock->style();
        const int frame = style->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock);
        QStyleOptionDockWidget option;
        option.initFrom(dock);
        option.rect = QRect(frame, frame, dock->width() - 2 * frame, dock->fontMetrics().height() + 8);
        option.title = dock->windowTitle();
        option.closable = dock->features() & QDockWidget::DockWidgetClosable;
        option.movable = dock->features() & QDockWidget::DockWidgetMovable;
        option.floatable = dock->features() & QDockWidget::DockWidgetFloatable;
        const int room = style->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, dock).width();
        const int text = dock->fontMetrics().horizontalAdvance(dock->windowTitle());
        QVERIFY2(text <= room, qPrintable(QStringLiteral("%1: title %2 pixels in %3 (panel %4 wide)")
                                              .arg(dock->objectName()).arg(text).arg(room).arg(dock->width())));
        int buttons = 0;
        for (QAbstractButton *button : dock->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (button->isVisible())
                buttons += button->width();
        QVERIFY(buttons > 0);
        QVERIFY(text + buttons <= dock->width());
    }
    if (!overview->isVisible())
        return;
    // Every column title whole beside its sort arrow, in bold as a selected
    // row shows them, and every column can be seen whole in the panel.
    auto *table = overview->findChild<QTableView *>(QStringLiteral("OverviewTable"));
    QHeaderView *header = table->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QCOMPARE(header->count(), 20);
    for (int section = 0; section < header->count(); ++section) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.state |= QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.section = section;
        option.rect = QRect(0, 0, header->sectionSize(section), header->height());
        option.text = table->model()->headerData(section, Qt::Horizontal).toString();
        option.sortIndicator = QStyleOptionHeader::SortDown;
        const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        QVERIFY2(metrics.horizontalAdvance(option.text) <= room,
                 qPrintable(QStringLiteral("\"%1\": %2 pixels in %3").arg(option.text).arg(metrics.horizontalAdvance(option.text)).arg(room)));
        QVERIFY2(header->sectionSize(section) <= table->viewport()->width(), qPrintable(option.text));
    }
}

void TestWindowFit::keptOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1280, 720);
    QTest::newRow("inside stays") << QRect(100, 50, 700, 600) << screen << QPoint(100, 50);
    QTest::newRow("touching the right edge stays") << QRect(580, 0, 700, 600) << screen << QPoint(580, 0);
    QTest::newRow("one past the right edge") << QRect(581, 0, 700, 600) << screen << QPoint(580, 0);
    QTest::newRow("touching the bottom stays") << QRect(0, 120, 700, 600) << screen << QPoint(0, 120);
    QTest::newRow("one past the bottom") << QRect(0, 121, 700, 600) << screen << QPoint(0, 120);
    QTest::newRow("left of the screen") << QRect(-1, 10, 700, 600) << screen << QPoint(0, 10);
    QTest::newRow("above the screen") << QRect(10, -300, 700, 600) << screen << QPoint(10, 0);
    QTest::newRow("too big: top left") << QRect(200, 200, 1400, 800) << screen << QPoint(0, 0);
    QTest::newRow("on a screen gone") << QRect(2000, 900, 700, 600) << screen << QPoint(580, 120);
    QTest::newRow("second screen") << QRect(1500, 30, 700, 600) << QRect(1280, 0, 1920, 1080) << QPoint(1500, 30);
}

void TestWindowFit::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(::keptOnScreen(frame, available), place);
}

void TestWindowFit::fitFillsTheRoomTheScreenGives_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("room"); // what the page shows right of and below the grid's place
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QList<int>>("lines"); // device pixels where the grid lines begin, both ways
    // The window maximised, its levels panel beside the pages. The room is
    // the part of the grid's panel the page shows, less the grid's place
    // (143, 4) and the margins right of it (11) and below it (8): 154 and 12
    // pixels. The zoom is the largest whole percentage z whose grid fits
    // that room's smaller side: round(480 z / 100) + 1 (the last line).
    // Line k is at round(16 k z / 100), times the scale.
    //
    // The page shows 736 x 407 of the panel's 744 x 493: room 582 x 395.
    // 82%: 393.6 -> 394, + 1 = 395 fits; 83%: 398.4 -> 398, + 1 = 399 does
    // not. Cells of 13.12 pixels: 13 or 14 wide.
    QTest::newRow("1024x520") << QSize(1024, 520) << 1 << QSize(582, 395) << 82
                              << QList<int>{0,   13,  26,  39,  52,  66,  79,  92,  105, 118, 131,
                                            144, 157, 171, 184, 197, 210, 223, 236, 249, 262, 276,
                                            289, 302, 315, 328, 341, 354, 367, 380, 394};
    // The page shows the whole panel, 744 x 497: room 590 x 485. 100%: 481
    // fits; 101%: 484.8 -> 485, + 1 = 486 does not.
    QTest::newRow("1024x600") << QSize(1024, 600) << 1 << QSize(590, 485) << 100
                              << QList<int>{0,   16,  32,  48,  64,  80,  96,  112, 128, 144, 160,
                                            176, 192, 208, 224, 240, 256, 272, 288, 304, 320, 336,
                                            352, 368, 384, 400, 416, 432, 448, 464, 480};
    // The whole panel, 1320 x 897: room 1166 x 885. 184%: 883.2 -> 883,
    // + 1 = 884 fits; 185%: 888 + 1 = 889 does not. Cells of 29.44: 29 or 30.
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 1 << QSize(1166, 885) << 184
                               << QList<int>{0,   29,  59,  88,  118, 147, 177, 206, 236, 265, 294,
                                             324, 353, 383, 412, 442, 471, 500, 530, 559, 589, 618,
                                             648, 677, 707, 736, 765, 795, 824, 854, 883};
    // 800 x 500 to lay out in. The page shows 514 x 389 of the panel's
    // 635 x 493: room 360 x 377. 74%: 355.2 -> 355, + 1 = 356 fits; 75%:
    // 360 + 1 = 361 does not. Cells of 11.84 (11 or 12) pixels, each two
    // device pixels a pixel.
    QTest::newRow("1600x1000 at scale 2") << QSize(1600, 1000) << 2 << QSize(360, 377) << 74
                                          << QList<int>{0,   24,  48,  72,  94,  118, 142, 166, 190, 214, 236,
                                                        260, 284, 308, 332, 356, 378, 402, 426, 450, 474, 498,
                                                        520, 544, 568, 592, 616, 640, 664, 686, 710};
}

void TestWindowFit::fitFillsTheRoomTheScreenGives()
{
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    QFETCH(QSize, room);
    QFETCH(int, zoom);
    QFETCH(QList<int>, lines);
    // This program again, alone on a screen of that size, reporting (fitProbe).
    const QString screens = m_dir.filePath(QStringLiteral("screen.json"));
    QFile config(screens);
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write(QStringLiteral(R"({"screens": [{"name": "fit", "x": 0, "y": 0, "width": %1, "height": %2,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    environment.insert(QLatin1String(FitProbeVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(probe.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             qPrintable(out + QString::fromLocal8Bit(probe.readAllStandardError())));
    QStringList numbers = out.split(QLatin1Char(' '));
    QCOMPARE(numbers.size(), 17);
    QCOMPARE(numbers.takeAt(1), QStringLiteral("0")); // the grid's own view has nothing to scroll
    const auto number = [&numbers](int i) { return numbers.at(i).toInt(); };
    const QSize view(number(1), number(2));
    const QRect panel(number(3), number(4), number(5), number(6));
    const QRect grid(number(7), number(8), number(9), number(10));
    // The room Fit had, as the page shows it.
    QCOMPARE(panel.topLeft(), QPoint(0, 0));
    QCOMPARE(panel.size().boundedTo(view) - QSize(154, 12), room);
    QCOMPARE(number(0), zoom);
    QCOMPARE(numbers.at(13), QStringLiteral("%1%").arg(zoom));
    // The whole grid in sight, at its place, as large as the room allows.
    QCOMPARE(grid, QRect(143, 4, gridSide(zoom), gridSide(zoom)));
    QVERIFY2(QRect(QPoint(0, 0), view).contains(grid), qPrintable(out));
    QVERIFY(grid.right() + 11 < view.width() && grid.bottom() + 8 < view.height());
    QVERIFY2(gridSide(zoom + 1) > qMin(room.width(), room.height()), qPrintable(out));
    // Every cell whole: the lines where they belong, one device pixel wide,
    // the same down the first column as along the first row.
    QCOMPARE(number(11), 1);
    QCOMPARE(number(12), 1);
    QStringList expected;
    for (int line : lines)
        expected << QString::number(line);
    QCOMPARE(numbers.at(14), expected.join(QLatin1Char(',')));
    QCOMPARE(numbers.at(15), expected.join(QLatin1Char(',')));
}

void TestWindowFit::fitToWindowFitsAgainOnEveryResize()
{
    auto window = openedWindow();
    action(window, "ViewLevels1")->trigger(); // the pages have the window's width
    control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
    settle();
    QScrollArea *page = pageScroll(*window, 2);
    QAction *fitWindow = action(window, "ZoomFitWindow1");
    QVERIFY(fitWindow->isCheckable() && fitWindow->isEnabled());
    QVERIFY(!fitWindow->isChecked());
    QVERIFY(window->findChild<QMenu *>(QStringLiteral("View1"))->actions().contains(fitWindow));
    const auto wholeGridShows = [&] {
        const QRect grid(control<TGridImage>(window, "GridImage")->mapTo(page->viewport(), QPoint(0, 0)), control<TGridImage>(window, "GridImage")->size());
        return page->viewport()->rect().contains(grid);
    };
    // Rooms: the part of the grid's panel the page shows, less 154 x 12
    // (the grid's place and margins); the grid at z% is round(4.8 z) + 1.
    const struct {
        QSize window;
        int zoom;
    } sizes[] = {
        // The design size: room 481 x 481, 100% exactly.
        {window->size(), 100},
        // Panel 894 x 601, room 740 x 589: 122% is 585.6 -> 586 + 1 = 587;
        // 123% would be 590.4 -> 590 + 1 = 591.
        {QSize(900, 700), 122},
        // Panel 994 x 701, room 840 x 689: 143% is 686.4 -> 686 + 1; 144% 691.2 -> 691 + 1.
        {QSize(1000, 800), 143},
        // The page shows 686 x 391 of the panel: room 532 x 379. 78% is
        // 374.4 -> 374 + 1 = 375; 79% 379.2 -> 379 + 1 = 380.
        {QSize(700, 500), 78},
        {QSize(900, 700), 122},
    };
    fitWindow->trigger();
    QVERIFY(fitWindow->isChecked());
    for (const auto &size : sizes) {
        window->resize(size.window);
        settle();
        QCOMPARE(window->gridZoom(), size.zoom);
        QCOMPARE(control<QLabel>(window, "LblZoom")->text(), QStringLiteral("%1%").arg(size.zoom));
        QVERIFY(wholeGridShows());
    }
    // Fit itself keeps it; any other zoom chosen ends it, and the window's
    // size no longer changes the zoom.
    action(window, "ZoomFit1")->trigger();
    QVERIFY(fitWindow->isChecked());
    const struct {
        const char *name;
        std::function<void()> choose;
        int zoom; // from 122%
    } choices[] = {
        {"Zoom in", [&] { action(window, "ZoomIn1")->trigger(); }, 150},
        {"Zoom out", [&] { action(window, "ZoomOut1")->trigger(); }, 100},
        {"Actual size", [&] { action(window, "ZoomActual1")->trigger(); }, 100},
        {"Ctrl+wheel", [&] {
             QWheelEvent wheel(QPointF(10, 10), control<TGridImage>(window, "GridImage")->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(control<TGridImage>(window, "GridImage"), &wheel);
         }, 150},
    };
    for (const auto &choice : choices) {
        window->resize(900, 700);
        fitWindow->setChecked(true);
        settle();
        QCOMPARE(window->gridZoom(), 122);
        choice.choose();
        QVERIFY2(!fitWindow->isChecked(), choice.name);
        QCOMPARE(window->gridZoom(), choice.zoom);
        window->resize(1000, 800);
        settle();
        QCOMPARE(window->gridZoom(), choice.zoom);
    }
}

void TestWindowFit::fitToWindowKeptWithTheWindow()
{
    for (const bool fits : {true, false}) {
        {
            auto window = openedWindow();
            window->setGridZoom(300);
            action(window, "ZoomFitWindow1")->setChecked(fits);
            window->resize(900, 700);
            settle();
            rememberWindow(*window);
        }
        // Restored before the grid exists, as at start; fitted once it does.
        TOvikMain window(nullptr, TOvikMain::Build::AfterFirstPaint);
        QVERIFY(restoreWindow(window));
        QCOMPARE(window.gridFitsWindow(), fits);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.completeWindow();
        QCOMPARE(action(window, "ZoomFitWindow1")->isChecked(), fits);
        click(window, "BtnNew");
        action(window, "ViewLevels1")->trigger();
        window.resize(900, 700);
        control<QTabWidget>(window, "PageControl")->setCurrentIndex(2);
        settle();
        // 122%, fitted to 900 x 700 (fitToWindowFitsAgainOnEveryResize); 300% kept otherwise.
        QCOMPARE(window.gridZoom(), fits ? 122 : 300);
    }
}

void TestWindowFit::settingsRestoreTheWindow()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        auto window = openedWindow();
        action(window, "ViewLevels1")->trigger(); // hidden
        action(window, "ViewHistory1")->trigger(); // shown
        window->addDockWidget(Qt::LeftDockWidgetArea, control<QDockWidget>(window, "HistoryDock"));
        window->resize(700, 500);
        window->move(30, 40);
        rememberWindow(*window);
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OVIK"),
                       QCoreApplication::applicationName());
    QCOMPARE(settings.value(QStringLiteral("window/size")).toSize(), QSize(700, 500));
    QVERIFY2(settings.fileName().contains(QStringLiteral(".qttest")), qPrintable(settings.fileName()));

    TOvikMain window;
    QVERIFY(restoreWindow(window));
    QCOMPARE(window.size(), QSize(700, 500));
    QCOMPARE(window.pos(), QPoint(30, 40));
    QVERIFY(!window.isPanelWanted(control<QDockWidget>(window, "LevelsDock")));
    QVERIFY(window.isPanelWanted(control<QDockWidget>(window, "HistoryDock")));
    QCOMPARE(window.dockWidgetArea(control<QDockWidget>(window, "HistoryDock")), Qt::LeftDockWidgetArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(window, "BtnNew");
    QVERIFY(control<QDockWidget>(window, "HistoryDock")->isVisible());
    QVERIFY(!control<QDockWidget>(window, "LevelsDock")->isVisible());

    // A place off every screen comes back onto it.
    settings.setValue(QStringLiteral("window/position"), QPoint(available.right() + 500, 40));
    settings.sync();
    TOvikMain moved;
    QVERIFY(restoreWindow(moved));
    QCOMPARE(moved.pos(), QPoint(available.right() + 1 - 700, 40));
}

void TestWindowFit::restoredFromMaximisedFitsASmallScreen_data()
{
    // Kept while maximised: the size and place the window comes back to. On
    // a 1,024 x 600 screen whose windows have a frame of 2 pixels all round
    // (the headless platform's), the frame must come back inside the screen.
    QTest::addColumn<QSize>("keptSize");
    QTest::addColumn<QPoint>("keptPlace");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("fits: as kept") << QSize(700, 500) << QPoint(30, 20) << QRect(30, 20, 704, 504);
    QTest::newRow("exactly the screen with its frame") << QSize(1020, 596) << QPoint(0, 0) << QRect(0, 0, 1024, 600);
    QTest::newRow("one pixel too tall") << QSize(1020, 597) << QPoint(0, 0) << QRect(0, 0, 1024, 600);
    QTest::newRow("one pixel too wide") << QSize(1021, 596) << QPoint(0, 0) << QRect(0, 0, 1024, 600);
    QTest::newRow("taller than the screen, 20 down") << QSize(900, 700) << QPoint(30, 20) << QRect(30, 0, 904, 600);
    QTest::newRow("as big as the screen, 20 down") << QSize(1024, 600) << QPoint(0, 20) << QRect(0, 0, 1024, 600);
}

void TestWindowFit::restoredFromMaximisedFitsASmallScreen()
{
    QFETCH(QSize, keptSize);
    QFETCH(QPoint, keptPlace);
    QFETCH(QRect, frame);
    if (qEnvironmentVariableIsSet("OVIK_SMALL_SCREEN_CHILD")) {
        // This program again, on the small screen: the program's start with
        // the window kept maximised, then un-maximised.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 1024, 600));
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OVIK"),
                               QCoreApplication::applicationName());
            settings.setValue(QStringLiteral("window/size"), keptSize);
            settings.setValue(QStringLiteral("window/position"), keptPlace);
            settings.setValue(QStringLiteral("window/maximized"), true);
        }
        TEditorStartup session;
        startEditor(session, QByteArray(), TWindowMemory::Remember);
        TOvikMain &window = *session.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(session.started);
        QVERIFY(window.isMaximized());
        QCOMPARE(window.frameGeometry(), available);
        window.showNormal();
        QTRY_VERIFY(!window.isMaximized());
        // The window system's answer comes after the change of state.
        QTest::qWait(200);
        QTRY_COMPARE(window.frameGeometry(), frame);
        QCOMPARE(window.frameGeometry().size() - window.size(), QSize(4, 4));
        const QRect status(window.statusBar()->mapToGlobal(QPoint(0, 0)), window.statusBar()->size());
        QVERIFY2(available.contains(status), qPrintable(describe(status)));
        // And it stays so.
        QTest::qWait(100);
        QCOMPARE(window.frameGeometry(), frame);
        return;
    }
    QFile screen(m_dir.filePath(QStringLiteral("screen-1024x600.json")));
    QVERIFY(screen.open(QIODevice::WriteOnly));
    screen.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    // The settings and the editor's own files in a home of the child's own.
    const QString home = m_dir.filePath(QStringLiteral("home-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(home));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen.fileName());
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("OVIK_SMALL_SCREEN_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("restoredFromMaximisedFitsASmallScreen:") + QString::fromUtf8(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Totals: 3 passed, 0 failed, 0 skipped")), qPrintable(out));
}

void TestWindowFit::exitKeepsTheWindowAndResetForgetsIt()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OVIK"),
                       QCoreApplication::applicationName());
    {
        TEditorStartup session;
        startEditor(session, QByteArray(), TWindowMemory::Remember);
        TOvikMain &window = *session.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window, "BtnNew");
        typeText(control<TLblEdit>(window, "EditAuthor"), QStringLiteral("someone"));
        window.resize(720, 520);
        // Cancel keeps the window and keeps nothing.
        DialogAnswerer answers;
        answers.button(3);
        click(window, "BtnExit");
        QVERIFY(answers.allAnswered());
        settings.sync();
        QVERIFY(!settings.contains(QStringLiteral("window/size")));
        answers.button(2); // do not save
        click(window, "BtnExit");
        QVERIFY(answers.allAnswered());
    }
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("window/size")).toSize(), QSize(720, 520));
    {
        TEditorStartup session;
        startEditor(session, QByteArray(), TWindowMemory::Remember);
        QCOMPARE(session.window->size(), QSize(720, 520));
    }
    {
        TEditorStartup session;
        startEditor(session, QByteArray(), TWindowMemory::ForgetFirst);
        QCOMPARE(session.window->centralWidget()->size(), QSize(641, 552));
        settings.sync();
        QVERIFY(!settings.contains(QStringLiteral("window/size")));
    }
}

void TestWindowFit::resetWindowOption()
{
    QVERIFY(readEditorCommandLine({"ovik", "--reset-window"}).resetWindow);
    QVERIFY(!readEditorCommandLine({"ovik", "a.zdv"}).resetWindow);
    const TEditorCommandLine both = readEditorCommandLine({"ovik", "--reset-window", "a.zdv"});
    QVERIFY(both.resetWindow);
    QCOMPARE(both.file, QByteArray("a.zdv"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(FitProbeVariable))
        return fitProbe();
    TestWindowFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
