// SPDX-License-Identifier: MIT
#include "about.h"
#include "enhlabel.h"
#include "labeledcontrol.h"
#include "windowfixture.h"
#include "support/windowdriver.h"

#include <QAction>
#include <QPushButton>

// Checks, with Qt Test, how a label attached to an edit or combo box takes its place, name,
// visibility, focus and disabled look from that control, and what happens to it when the control
// is renamed, detached or destroyed. Tests with exact numbers build a bare Form and set the
// geometry by hand; the others open the editor's own window and find controls by object name. A
// slot ending in _data fills a table, and the slot of the same name without the ending runs once
// for each row, fetching its columns. Each test builds its own widgets, so none relies on another
// having run.
class TestLabelledControls : public QObject {
    Q_OBJECT
private slots:
    void placements_data();
    void placements();
    void leftLabelKeepsItsRightEdgeWhateverTheCaption();
    void windowLabelsStandBesideTheirControls_data();
    void windowLabelsStandBesideTheirControls();
    void hidingTheSelectorHidesItsLabel();
    void disabledLookAndIgnoredClicks();
    void labelClickFocusesTheControl();
    void labelTextAndColon();
    void renameFollowsOnlyPrefixedLabels();
    void destroyingAControlDestroysItsLabel();
    void destroyingTheWindowFreesEachLabelOnce();
    void detachingKeepsTheLabel();
    void errors();
    void comboBoxSharesTheBehaviour();
    void aboutBox();
};

namespace {

// The smallest parent for a control and its label: both go on the panel, so their positions share
// one set of coordinates. The window must stay declared before the panel, whose initializer passes
// its address. As its parent, the window also frees the panel and whatever stands on it.
struct Form {
    QWidget window;
    QWidget *panel = new QWidget(&window);
    Form()
    {
        window.resize(400, 300);
        panel->setGeometry(0, 0, 400, 300);
    }
};

} // namespace

void TestLabelledControls::placements_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QPoint>("expected"); // for a control at (100, 50), 80 x 21, margin 6
    QTest::newRow("top") << int(lpTop) << QPoint(100, 50 - 6); // minus the label height, added below
    // The x of 94 is where the label has to end, so the test still takes the label's width off it.
    // The y is 3 below the control's top, and the same for the right side.
    QTest::newRow("left") << int(lpLeft) << QPoint(100 - 6, 53);
    QTest::newRow("bottom") << int(lpBottom) << QPoint(100, 50 + 21 + 6);
    QTest::newRow("right") << int(lpRight) << QPoint(100 + 80 + 6, 53);
}

// The control's geometry, margin and caption are set before the position, so setLabelPos alone has
// to bring the label to its place.
void TestLabelledControls::placements()
{
    QFETCH(int, pos);
    QFETCH(QPoint, expected);
    Form form;
    form.window.show(); // a hidden widget hears of its moves only when shown
    auto *edit = new TLblEdit(form.panel);
    edit->setObjectName("Edit");
    edit->show();
    edit->setGeometry(100, 50, 80, 21);
    edit->setLabelMargin(6);
    edit->setLabelText("Name");
    QLabel *label = edit->LabelComponent();
    QVERIFY(label);
    QCOMPARE(label->objectName(), QStringLiteral("el_Edit"));
    edit->setLabelPos(TLabelPos(pos));
    QPoint place = expected;
    // The label's size depends on the font, so it is taken off only now. With a label 15 high, the
    // top row gives 44 - 15 = 29: the label ends at 44, which is 6 above the control at 50.
    if (pos == lpTop)
        place.ry() -= label->height();
    if (pos == lpLeft)
        place.rx() -= label->width();
    QCOMPARE(label->pos(), place);
    // The label follows the control.
    edit->move(120, 70);
    // The control went from (100, 50) to (120, 70), so the label must have moved by the same 20
    // and 20.
    QCOMPARE(label->pos(), place + QPoint(20, 20));
    // A custom label stays where it is put.
    edit->setLabelPos(lpCustom);
    // Two moves are tried under lpCustom: the label's own must hold, and the control's must no
    // longer drag the label along.
    label->move(5, 5);
    edit->move(10, 10);
    QCOMPARE(label->pos(), QPoint(5, 5));
}

void TestLabelledControls::leftLabelKeepsItsRightEdgeWhateverTheCaption()
{
    Form form;
    auto *edit = new TLblEdit(form.panel);
    // The form is never shown here, so no move event can be counted on to place the label. The
    // geometry is therefore set first, and each setLabelText has to do the placing.
    edit->setGeometry(150, 40, 60, 21);
    edit->setLabelMargin(5);
    // The captions go from short to long to middling, so the label has to both grow and shrink.
    for (const char *caption : {"A", "A much longer caption than before", "Mid"}) {
        edit->setLabelText(caption);
        // QRect::right() is x + width - 1, so one is added to get the true edge. It must be 145
        // for each caption, which means that a wider label starts further left.
        QCOMPARE(edit->LabelComponent()->geometry().right() + 1, 150 - 5);
        QCOMPARE(edit->LabelComponent()->y(), 43);
    }
}

void TestLabelledControls::windowLabelsStandBesideTheirControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("margin");
    QTest::newRow("CBLevel") << "CBLevel" << "el_CBLevel" << "CURRENT LEVEL :" << 8;
    QTest::newRow("EditNoOfLevels") << "EditNoOfLevels" << "el_EditNoOfLevels" << "Number of levels :" << 5;
    QTest::newRow("EditAuthor") << "EditAuthor" << "el_EditAuthor" << "Author :" << 5;
    // This label's name does not start with el_ as the other rows' do;
    // renameFollowsOnlyPrefixedLabels uses the same pair.
    QTest::newRow("EditAuthorMail") << "EditAuthorMail" << "EnhLabel1" << "E-mail :" << 5;
    QTest::newRow("CBStartSpeed") << "CBStartSpeed" << "el_CBStartSpeed" << "Start speed :" << 5;
    QTest::newRow("CBEndSpeed") << "CBEndSpeed" << "el_CBEndSpeed" << "End speed :" << 5;
}

void TestLabelledControls::windowLabelsStandBesideTheirControls()
{
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(int, margin);
    auto window = shownWindow();
    click(window, "BtnNew");
    auto *widget = window->findChild<QWidget *>(control);
    // The cast goes from the widget to the labelled side of the same object. It gives null both
    // for a name that was not found and for a widget of another kind, so one check covers the two.
    auto *labelled = dynamic_cast<TLabelledControl *>(widget);
    QVERIFY(labelled);
    QCOMPARE(labelled->LabelComponent()->objectName(), label);
    QCOMPARE(labelled->LabelComponent()->text(), caption);
    QCOMPARE(labelled->LabelMargin(), margin);
    QCOMPARE(labelled->LabelPos(), lpLeft);
    QVERIFY(qobject_cast<TEnhLabel *>(labelled->LabelComponent()));
    const QRect labelRect = labelled->LabelComponent()->geometry();
    QCOMPARE(labelRect.right() + 1 + margin, widget->x());
    QCOMPARE(labelRect.top(), widget->y() + LabelTopOffset);
    // These four edits are of the labelled kind too, but must have no label attached.
    for (const char *name : {"EditAdventureTitle", "EditLevelTitle", "EditLevelSource", "EditLevelDestination"})
        QCOMPARE(dynamic_cast<TLabelledControl *>(window->findChild<QWidget *>(name))->LabelComponent(), nullptr);
}

void TestLabelledControls::hidingTheSelectorHidesItsLabel()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    QVERIFY(control<TEnhLabel>(window, "el_CBLevel")->isVisible());
    control<TLblComboBox>(window, "CBLevel")->hide();
    QVERIFY(!control<TEnhLabel>(window, "el_CBLevel")->isVisible());
    // The label is moved away while hidden, so the last check passes only if showing the selector
    // also puts the label back, 8 to the left of it.
    control<TEnhLabel>(window, "el_CBLevel")->move(0, 0);
    control<TLblComboBox>(window, "CBLevel")->show();
    QVERIFY(control<TEnhLabel>(window, "el_CBLevel")->isVisible());
    QCOMPARE(control<TEnhLabel>(window, "el_CBLevel")->geometry().right() + 1 + 8, control<TLblComboBox>(window, "CBLevel")->x());
}

void TestLabelledControls::disabledLookAndIgnoredClicks()
{
    Form form;
    auto *edit = new TLblEdit(form.panel);
    edit->setGeometry(150, 40, 60, 21);
    edit->setLabelText("Name");
    auto *other = new QLineEdit(form.panel);
    other->setGeometry(10, 100, 60, 21);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    auto *label = qobject_cast<TEnhLabel *>(edit->LabelComponent());
    // The label's own colour is set before disabling, to see it give way to DisabledColor and come
    // back when the edit is enabled again.
    label->setFontColor(Qt::darkBlue);
    edit->setEnabled(false);
    QVERIFY(label->DisabledLook());
    QCOMPARE(label->fontColor(), label->DisabledColor());
    // Until a colour is set, the disabled one comes from the palette's Dark role, read from the
    // Active group.
    QCOMPARE(label->DisabledColor(), label->palette().color(QPalette::Active, QPalette::Dark));
    int clicks = 0;
    connect(label, &TEnhLabel::clicked, [&clicks] { ++clicks; });
    other->setFocus();
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(clicks, 0);
    edit->setEnabled(true);
    QVERIFY(!label->DisabledLook());
    QCOMPARE(label->fontColor(), QColor(Qt::darkBlue));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    // Set while the label is enabled, so the colour must be remembered and show at the next
    // disabling.
    label->setDisabledColor(Qt::red);
    edit->setEnabled(false);
    QCOMPARE(label->fontColor(), QColor(Qt::red));
}

void TestLabelledControls::labelClickFocusesTheControl()
{
    auto window = shownWindow();
    click(window, "BtnNew");
    // The focus is put on another edit first; otherwise the final check could pass without the
    // click having done anything.
    control<TLblEdit>(window, "EditNoOfLevels")->setFocus();
    QTest::mouseClick(window->findChild<TEnhLabel *>("el_EditAuthor"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), control<TLblEdit>(window, "EditAuthor"));
}

// The colon belongs to what the label shows, not to LabelText: "Name" shows as "Name:" and reads
// back as "Name".
void TestLabelledControls::labelTextAndColon()
{
    Form form;
    auto *edit = new TLblEdit(form.panel);
    QCOMPARE(edit->LabelText(), QString());
    edit->setLabelText("Name");
    QCOMPARE(edit->LabelComponent()->text(), QStringLiteral("Name:"));
    QCOMPARE(edit->LabelText(), QStringLiteral("Name"));
    // A caption that brings its own colon must not get a second one, and must still read back
    // without it.
    edit->setLabelText("Name:");
    QCOMPARE(edit->LabelComponent()->text(), QStringLiteral("Name:"));
    QCOMPARE(edit->LabelText(), QStringLiteral("Name"));
    edit->setLabelColon(false);
    QCOMPARE(edit->LabelComponent()->text(), QStringLiteral("Name"));
    QCOMPARE(edit->LabelText(), QStringLiteral("Name"));
    edit->setLabelColon(true);
    QCOMPARE(edit->LabelComponent()->text(), QStringLiteral("Name:"));
    // The colon is on here, yet an empty caption must stay empty and not turn into a lone colon.
    edit->setLabelText("");
    QCOMPARE(edit->LabelComponent()->text(), QString());
    QCOMPARE(edit->LabelText(), QString());
}

// A label named el_ plus the control's old name follows a renaming, so el_EditAuthor becomes
// el_EditWriter. EnhLabel1 was not named after its control and keeps its name.
void TestLabelledControls::renameFollowsOnlyPrefixedLabels()
{
    TOvikMain window;
    auto *author = control<TLblEdit>(window, "EditAuthor");
    author->setObjectName("EditWriter");
    QCOMPARE(author->LabelComponent()->objectName(), QStringLiteral("el_EditWriter"));
    auto *mail = control<TLblEdit>(window, "EditAuthorMail");
    mail->setObjectName("EditMail");
    QCOMPARE(mail->LabelComponent()->objectName(), QStringLiteral("EnhLabel1"));
}

void TestLabelledControls::destroyingAControlDestroysItsLabel()
{
    TOvikMain window;
    // A QPointer turns null when its object is destroyed, so the end of the label can be seen
    // without touching freed memory.
    QPointer<QLabel> label = control<TLblEdit>(window, "EditAuthor")->LabelComponent();
    QVERIFY(label);
    delete control<TLblEdit>(window, "EditAuthor");
    QVERIFY(label.isNull());
}

void TestLabelledControls::destroyingTheWindowFreesEachLabelOnce()
{
    // Children go down in creation order; labels created before and after
    // their controls must each be freed exactly once (AddressSanitizer run).
    auto form = std::make_unique<Form>();
    auto *before = new TEnhLabel("Before", form->panel);
    auto *edit = new TLblEdit(form->panel);
    // Attaching between beginLoading and endLoading leaves the label's position at lpLeft, as
    // errors() checks; outside them it becomes lpCustom, as comboBoxSharesTheBehaviour() shows.
    edit->labelLink().beginLoading();
    edit->setLabelComponent(before);
    edit->labelLink().endLoading();
    auto *second = new TLblEdit(form->panel);
    second->setLabelText("After");
    // The first label is older than its control and the second is made after its control, so the
    // panel's destruction meets both orders.
    QPointer<QLabel> first = before, created = second->LabelComponent();
    form.reset();
    QVERIFY(first.isNull());
    QVERIFY(created.isNull());
    auto window = std::make_unique<TOvikMain>();
    window.reset();
}

void TestLabelledControls::detachingKeepsTheLabel()
{
    TOvikMain window;
    QLabel *label = control<TLblEdit>(window, "EditAuthor")->LabelComponent();
    control<TLblEdit>(window, "EditAuthor")->setLabelComponent(nullptr);
    QCOMPARE(control<TLblEdit>(window, "EditAuthor")->LabelComponent(), nullptr);
    // The place is noted after detaching, so the check below sees only what the control's later
    // move does. Finding the label by name then shows that it is still alive in the window.
    const QPoint place = label->pos();
    control<TLblEdit>(window, "EditAuthor")->move(300, 30);
    QCOMPARE(label->pos(), place);
    QCOMPARE(window.findChild<QLabel *>("el_EditAuthor"), label);
}

void TestLabelledControls::errors()
{
    Form form;
    auto *edit = new TLblEdit(form.panel);
    edit->setObjectName("EditName");
    // This label is on the same form as the edit but has the window, not the panel, as its parent.
    // Attaching it while loading is accepted; only setting a position raises the error, because
    // the two no longer share coordinates.
    auto *elsewhere = new TEnhLabel("Elsewhere", &form.window);
    edit->labelLink().beginLoading();
    edit->setLabelComponent(elsewhere);
    edit->labelLink().endLoading();
    try {
        edit->setLabelPos(lpTop);
        QFAIL("no error raised");
    } catch (const ELabeledControl &error) {
        QCOMPARE(error.code(), 1);
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot set label position. Label parent is different from EditName parent."));
    }
    // A refused position must leave the old one in force.
    QCOMPARE(edit->LabelPos(), lpLeft);

    // A second top-level widget makes another form, so here the attaching itself must fail, and
    // the label attached before must stay.
    QWidget otherForm;
    auto *foreign = new TEnhLabel("Foreign", &otherForm);
    try {
        edit->setLabelComponent(foreign);
        QFAIL("no error raised");
    } catch (const ELabeledControl &error) {
        QCOMPARE(error.code(), 2);
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot attach label to EditName. Label and control must be on the same form!"));
    }
    QCOMPARE(edit->LabelComponent(), elsewhere);
    // A code without a message of its own gives a general text that leaves the name out.
    QCOMPARE(ELabeledControl::messageFor(9, "X"), QStringLiteral("Undefined exception (?)"));
}

void TestLabelledControls::comboBoxSharesTheBehaviour()
{
    Form form;
    form.window.show();
    auto *box = new TLblComboBox(form.panel);
    box->setObjectName("Box");
    box->show();
    box->setGeometry(200, 20, 50, 21);
    box->setLabelText("Pick");
    QCOMPARE(box->LabelComponent()->objectName(), QStringLiteral("el_Box"));
    QCOMPARE(box->LabelComponent()->geometry().right() + 1 + DefaultLabelMargin, 200);
    // Attaching outside loading: the label stays where it is, the colon follows its caption.
    auto *own = new TEnhLabel("Own caption", form.panel);
    own->move(3, 3);
    box->setLabelComponent(own);
    QCOMPARE(box->LabelPos(), lpCustom);
    QCOMPARE(own->pos(), QPoint(3, 3));
    QCOMPARE(own->text(), QStringLiteral("Own caption"));
    // The caption came without a colon, so attaching turns LabelColon off rather than adding one
    // to the text.
    QVERIFY(!box->LabelColon());
    QCOMPARE(own->focusControl(), box);
}

void TestLabelledControls::aboutBox()
{
    auto window = shownWindow();
    // The box is a local with the window as parent, so it must be declared after the window: it is
    // then destroyed first, and the window does not try to delete it.
    TAbout about(window.get());
    window->setAboutBox(&about);
    QCOMPARE(about.windowTitle(), QStringLiteral("About OVIK"));
    QCOMPARE(about.findChild<QLabel *>("ProductName")->text(), QStringLiteral("OVIK, version 1.0 "));
    QCOMPARE(about.findChild<QLabel *>("Version")->text(), QStringLiteral("Zindra Adventure Level Editor"));
    QVERIFY(about.findChild<QPushButton *>("OKButton")->isDefault());
    QVERIFY(!about.findChild<QLabel *>("ProgramIcon")->pixmap().isNull());
    // The box must open from the menu both before and after an adventure is made with BtnNew.
    for (int state = 0; state < 2; ++state) {
        if (state == 1)
            click(window, "BtnNew");
        DialogAnswerer answers;
        bool stayedAfterEsc = false;
        // The answer is queued before the trigger, which does not return while the box is open.
        // The result goes into a flag because a failing QVERIFY inside the lambda would leave only
        // the lambda. Esc must keep the box open; Return then presses the default OK button.
        answers.then([&stayedAfterEsc](QWidget *w) {
            QTest::keyClick(w, Qt::Key_Escape);
            stayedAfterEsc = w->isVisible();
            QTest::keyClick(w, Qt::Key_Return);
        });
        action(window, "AboutOVIK1")->trigger();
        QCOMPARE(answers.seen, QStringList{"About OVIK"});
        QVERIFY(stayedAfterEsc);
        QVERIFY(answers.allAnswered());
    }
}

QTEST_MAIN(TestLabelledControls)
#include "tst_labelledcontrols.moc"
