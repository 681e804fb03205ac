#include "ovikmain.h"

#include "about.h"
#include "adventurefile.h"
#include "combobox.h"
#include "enhlabel.h"
#include "errorbox.h"
#include "labeledcontrol.h"
#include "tools/gridtool.h"
#include "wholenumber.h"

#include <QAction>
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

TOvikMain::TOvikMain(QWidget *parent) : QMainWindow(parent), m_document(new TAdventureDocument(this))
{
    initEditorResources();
    // A save past the file-size limit must fail with a message, not end the program.
    ignoreFileSizeSignal();
    m_document->setObjectName(QStringLiteral("Document"));
    setObjectName(QStringLiteral("OvikMain"));
    buildWindow();
    FormCreate();
}

TOvikMain::~TOvikMain() = default;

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
    OpenDialog->setDirectory(AdventuresDir);
    SaveDialog->setDirectory(AdventuresDir);
    enterNoAdventureState();
    SavedNoticeTicks = -1;
}

void TOvikMain::enterNoAdventureState()
{
    PageControl->hide();
    BtnSave->setEnabled(false);
    BtnClose->setEnabled(false);
    Close1->setEnabled(false);
    Save1->setEnabled(false);
    CBLevel->hide();
    enableToolKeys();
    showLevelsPanelIfWanted(false);
}

void TOvikMain::enterAdventureOpenState()
{
    PageControl->setCurrentIndex(0);
    PageControl->show();
    BtnSave->setEnabled(true);
    BtnClose->setEnabled(true);
    Save1->setEnabled(true);
    Close1->setEnabled(true);
    enableToolKeys();
    showLevelsPanelIfWanted(true);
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
    if (m_about)
        m_about->exec();
}

std::optional<qint32> TOvikMain::readWholeNumber(const QLineEdit *edit)
{
    const QString text = edit->text();
    const std::optional<qint32> value = parseWholeNumber(text);
    if (!value)
        showErrorBox(this, conversionErrorText(text));
    return value;
}

void TOvikMain::setAboutBox(TAbout *about) { m_about = about; }
