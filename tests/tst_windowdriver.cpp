// SPDX-License-Identifier: MIT
// The window driver finds exactly the control named, and says so when it cannot.
#include "support/windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

// Tries the window driver on a small form: first its look-up by type and name, then its actions.
// Form is built anew in each test function, and for each row of the look-up table. The look-up
// tests compare the exact error text, and the last test counts signals to show that each action
// reaches the named control once.
class TestWindowDriver : public QObject {
    Q_OBJECT
private slots:
    void lookUpSaysWhyNothingWasFound_data();
    void lookUpSaysWhyNothingWasFound();
    void aMissingNameFailsTheTest();
    void actsOnTheNamedControl();
};

namespace {

// Two boxes share a name in different branches; the rest are unique.
struct Form {
    // Owns all the controls: each is a child or grandchild of root and is deleted with it.
    QWidget root;
    Form()
    {
        root.setObjectName(QStringLiteral("Root"));
        auto *left = new QWidget(&root);
        auto *right = new QWidget(&root);
        (new QLineEdit(left))->setObjectName(QStringLiteral("Twice"));
        (new QLineEdit(right))->setObjectName(QStringLiteral("Twice"));
        (new QLineEdit(right))->setObjectName(QStringLiteral("EditName"));
        (new QPushButton(QStringLiteral("Go"), left))->setObjectName(QStringLiteral("BtnGo"));
        (new QCheckBox(right))->setObjectName(QStringLiteral("CBElement3"));
        auto *combo = new QComboBox(left);
        combo->setObjectName(QStringLiteral("CBLevel"));
        combo->addItems({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
        // An action is no widget, so it is reached through driver.action and not through the
        // widget look-up.
        auto *save = new QAction(QStringLiteral("Save"), &root);
        save->setObjectName(QStringLiteral("Save1"));
        root.addAction(save);
    }
};

} // namespace

// An empty error means that the look-up must succeed. asButton picks the type searched for,
// QAbstractButton or QWidget.
void TestWindowDriver::lookUpSaysWhyNothingWasFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asButton");
    QTest::addColumn<QString>("error");
    QTest::newRow("unique box") << "EditName" << false << "";
    QTest::newRow("the root itself") << "Root" << false << "";
    QTest::newRow("deep button") << "BtnGo" << true << "";
    QTest::newRow("missing") << "EditNames" << false << "no QWidget named \"EditNames\"";
    QTest::newRow("case differs") << "editname" << false << "no QWidget named \"editname\"";
    // A name used twice is an error with the count in it, rather than a silent choice of the first
    // match.
    QTest::newRow("named twice") << "Twice" << false << "2 objects of type QWidget named \"Twice\"";
    QTest::newRow("wrong type") << "EditName" << true << "no QAbstractButton named \"EditName\"";
    // QCheckBox derives from QAbstractButton, so a search for the base type finds it.
    QTest::newRow("check box is a button") << "CBElement3" << true << "";
}

void TestWindowDriver::lookUpSaysWhyNothingWasFound()
{
    QFETCH(QString, name);
    QFETCH(bool, asButton);
    QFETCH(QString, error);
    Form form;
    QString why;
    // The cast gives both branches of the conditional one common type, QObject pointer.
    QObject *found = asButton ? static_cast<QObject *>(windowdriver::lookUp<QAbstractButton>(&form.root, name, &why))
                              : windowdriver::lookUp<QWidget>(&form.root, name, &why);
    QCOMPARE(why, error);
    // Ties the two results together: a null pointer comes with a reason, and a found control with
    // none.
    QCOMPARE(found != nullptr, error.isEmpty());
    if (found)
        QCOMPARE(found->objectName(), name);
}

void TestWindowDriver::aMissingNameFailsTheTest()
{
    Form form;
    bool thrown = false;
    // Covers the next failing check only, which is the one control records before it throws. The
    // checks after it count as usual.
    QEXPECT_FAIL("", "the driver records the failure before it stops the test", Continue);
    try {
        control<QLineEdit>(form.root, QStringLiteral("EditNames"));
    } catch (const TNoSuchControl &missing) {
        thrown = true;
        QCOMPARE(QString::fromStdString(missing.what()), QStringLiteral("no QLineEdit named \"EditNames\""));
    }
    // Without this the test could pass when control returns instead of throwing.
    QVERIFY(thrown);
}

void TestWindowDriver::actsOnTheNamedControl()
{
    Form form;
    TWindowDriver driver(form.root);

    // The spy has to exist before the click, since it records only signals sent after it was made.
    QSignalSpy clicked(driver.control<QPushButton>(QStringLiteral("BtnGo")), &QPushButton::clicked);
    driver.click(QStringLiteral("BtnGo"));
    QCOMPARE(clicked.size(), 1);

    QSignalSpy triggered(driver.action(QStringLiteral("Save1")), &QAction::triggered);
    driver.trigger(QStringLiteral("Save1"));
    QCOMPARE(triggered.size(), 1);

    auto *edit = driver.control<QLineEdit>(QStringLiteral("EditName"));
    QSignalSpy edited(edit, &QLineEdit::textChanged);
    driver.type(QStringLiteral("EditName"), QStringLiteral("Zindra"));
    QCOMPARE(edit->text(), QStringLiteral("Zindra"));
    // The text arrives as one change; typing the six letters one by one would give six signals.
    QCOMPARE(edited.size(), 1);

    auto *combo = driver.control<QComboBox>(QStringLiteral("CBLevel"));
    // QComboBox sends activated for a user's choice but not for setCurrentIndex alone, so this
    // shows that pick acts as a user would.
    QSignalSpy activated(combo, &QComboBox::activated);
    driver.pick(QStringLiteral("CBLevel"), 2);
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().toInt(), 2);

    // elementBox counts from 0 while the object names count from 1, so index 2 is CBElement3.
    QVERIFY(elementBox(form.root, 2) == form.root.findChild<QCheckBox *>(QStringLiteral("CBElement3")));
}

QTEST_MAIN(TestWindowDriver)
#include "tst_windowdriver.moc"
