// SPDX-License-Identifier: MIT
#pragma once
// Drives a window from outside, as a user or an assistive tool would: every
// control and action is found by its objectName, never through the window's
// members. A name that matches nothing, or more than one object of the type
// asked for, fails the test with the name in the message.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

// Thrown after the failure is recorded, so that the test function stops
// where the name was missing instead of going on with a null pointer.
struct TNoSuchControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace windowdriver {

inline QObject *rootOf(QObject &root) { return &root; }
inline QObject *rootOf(QObject *root) { return root; }
// Finding a control does not change the window; what the test does with it may.
inline QObject *rootOf(const QObject &root) { return const_cast<QObject *>(&root); }
inline QObject *rootOf(const QObject *root) { return const_cast<QObject *>(root); }
template <class P> QObject *rootOf(const std::unique_ptr<P> &root) { return root.get(); }

// The one object of type T named name under root (root itself counts), or
// null with why in error.
template <class T> T *lookUp(QObject *root, const QString &name, QString *error = nullptr)
{
    QList<T *> found;
    if (auto *self = qobject_cast<T *>(root); self && root->objectName() == name)
        found.append(self);
    if (root)
        found += root->findChildren<T *>(name);
    if (found.size() == 1)
        return found.first();
    if (error) {
        const QString type = QString::fromLatin1(T::staticMetaObject.className());
        *error = found.isEmpty() ? QStringLiteral("no %1 named \"%2\"").arg(type, name)
                                 : QStringLiteral("%1 objects of type %2 named \"%3\"").arg(found.size()).arg(type, name);
    }
    return nullptr;
}

template <class T> T *required(QObject *root, const QString &name)
{
    QString error;
    if (T *object = lookUp<T>(root, name, &error))
        return object;
    QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    throw TNoSuchControl(error.toStdString());
}

} // namespace windowdriver

// Free functions for tests that hold the window in any form (object,
// pointer, unique_ptr).
template <class T = QWidget, class R> T *control(R &&root, const QString &name)
{
    return windowdriver::required<T>(windowdriver::rootOf(root), name);
}
template <class R> QAction *action(R &&root, const QString &name)
{
    return windowdriver::required<QAction>(windowdriver::rootOf(root), name);
}
// The element box of element (0-based), the letter box of letter (0-based).
template <class R> QAbstractButton *elementBox(R &&root, int element)
{
    return control<QAbstractButton>(root, QStringLiteral("CBElement%1").arg(element + 1));
}
template <class R> QAbstractButton *letterBox(R &&root, int letter)
{
    return control<QAbstractButton>(root, QStringLiteral("CBLetter%1").arg(QChar('A' + letter)));
}

// What the user does to a named control.
template <class R> void click(R &&root, const QString &name) { control<QAbstractButton>(root, name)->click(); }
template <class R> void trigger(R &&root, const QString &name) { action(root, name)->trigger(); }
// Replaces a box's text as typing would: one change.
template <class R> void typeInto(R &&root, const QString &name, const QString &text)
{
    control<QLineEdit>(root, name)->setText(text);
}
// Picks an item of a drop-down list as the user does.
template <class R> void pick(R &&root, const QString &name, int index)
{
    auto *box = control<QComboBox>(root, name);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The same for a test that keeps one window at hand.
class TWindowDriver {
public:
    explicit TWindowDriver(QObject &window) : m_window(&window) {}
    template <class T = QWidget> T *control(const QString &name) const { return ::control<T>(m_window, name); }
    QAction *action(const QString &name) const { return ::action(m_window, name); }
    void click(const QString &name) const { ::click(m_window, name); }
    void trigger(const QString &name) const { ::trigger(m_window, name); }
    void type(const QString &name, const QString &text) const { ::typeInto(m_window, name, text); }
    void pick(const QString &name, int index) const { ::pick(m_window, name, index); }

private:
    QObject *m_window;
};
