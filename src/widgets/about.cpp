// SPDX-License-Identifier: MIT
#include "about.h"
#include "editorfont.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

// Draws the banner picture and builds the fixed-size box that shows it. The constructor places its
// widgets by pixel coordinates: banner and texts inside a sunken panel, the OK button below it.
// Once the box is up, keyPressEvent filters the keys and showEvent sets the position. The banner
// is drawn anew for each box, and because it holds text it needs a running QGuiApplication.
QImage aboutBanner()
{
    QImage banner(114, 41, QImage::Format_RGB888);
    QPainter painter(&banner);
    QLinearGradient sky(0, 0, 0, 41);
    sky.setColorAt(0, QColor(0, 0, 128));
    sky.setColorAt(1, QColor(0, 128, 192));
    // A new QImage holds undefined pixels, so this fill must cover the whole picture before
    // anything else is drawn.
    painter.fillRect(banner.rect(), sky);
    // A few falling blocks, in the colours of the grid.
    const QColor colors[] = {Qt::red, Qt::yellow, QColor(0, 255, 0), Qt::cyan, QColor(255, 0, 255)};
    for (int i = 0; i < 5; ++i) {
        // The tops step through 28, 20, 12, 28, 20. With its outline a block takes 8 by 8 pixels,
        // so neighbours 8 apart never overlap, and the last ends at x = 43, left of the text area
        // that starts at 46.
        painter.fillRect(4 + i * 8, 28 - (i % 3) * 8, 7, 7, colors[i]);
        painter.setPen(Qt::black);
        painter.drawRect(4 + i * 8, 28 - (i % 3) * 8, 7, 7);
    }
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the word in proportion to the 41-pixel banner whatever the screen's
    // resolution.
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(46, 0, 68, 41), Qt::AlignCenter, QStringLiteral("OVIK"));
    return banner;
}

TAbout::TAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setFont(editorFont());
    setWindowTitle(tr("About OVIK"));
    setFixedSize(298, 254);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 281, 217);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A plain child widget lets its parent's background show through; with this on, the panel
    // paints its own Window colour, set below to the Base colour.
    panel->setAutoFillBackground(true);
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, panelPalette.color(QPalette::Base));
    panel->setPalette(panelPalette);

    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 113, 65);
    // The 114 by 41 picture is stretched to the label's 113 by 65, without keeping its
    // proportions.
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap::fromImage(aboutBanner()));

    // The labels are children of the panel, so their places count from the panel's corner, not the
    // dialog's, and the panel deletes them.
    auto addLabel = [panel](const char *name, const QString &text, const QRect &place) {
        auto *label = new QLabel(text, panel);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(place);
        return label;
    };
    //: The space at the end belongs to the caption.
    addLabel("ProductName", tr("OVIK, version 1.0 "), {128, 24, 140, 13});
    addLabel("Version", tr("Zindra Adventure Level Editor"), {128, 40, 150, 13});
    addLabel("Copyright", tr("Made by the OVIK developers"), {48, 80, 180, 13});
    QLabel *comments = addLabel("Comments",
                                tr("This program is free of charge. It was made as a tool for building "
                                   "adventures for the game, belongs to the game's package and may be "
                                   "passed on free of charge."),
                                {8, 104, 265, 57});
    comments->setWordWrap(true);
    comments->setAlignment(Qt::AlignCenter);
    //: One sentence on two lines: this line and "at the game's site."
    addLabel("Contact1", tr("Questions and ideas are welcome"), {48, 176, 186, 13});
    //: The second line of "Questions and ideas are welcome".
    addLabel("Contact2", tr("at the game's site."), {102, 192, 100, 13});

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(111, 228, 75, 25);
    ok->setDefault(true);
    // 1 is the value of QDialog::Accepted, so exec() returns the same as after accept().
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
}

void TAbout::keyPressEvent(QKeyEvent *event)
{
    // The box has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        // Returning here skips QDialog's handler, which would reject the dialog on Esc.
        event->accept();
        return;
    }
    // The other keys still need the base handler: it is what makes Enter press the default button.
    QDialog::keyPressEvent(event);
}

void TAbout::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the editor.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // QDialog's own handler centres a dialog on its parent unless it has been moved already, so
    // the move above has to come first.
    QDialog::showEvent(event);
}
