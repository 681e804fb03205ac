// SPDX-License-Identifier: MIT
#include "comboaccessible.h"

#include "combobox.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Gives a TComboBox its own accessible interface: comboFactory wraps the box, value queries are
// answered with the text on show, and the show-menu and press actions open the popup. Other texts
// and actions fall through to QAccessibleWidget.
class TComboAccessible : public QAccessibleWidget {
public:
    explicit TComboAccessible(TComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QStringList{showMenuAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TComboBox *combo() const { return static_cast<TComboBox *>(widget()); }
};

QAccessibleInterface *comboFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TComboBox") && object && object->isWidgetType())
        return new TComboAccessible(static_cast<TComboBox *>(object));
    // Null tells Qt that this factory does not serve the class, so it goes on looking elsewhere.
    return nullptr;
}

} // namespace

void installComboAccessibility()
{
    // A static initialiser runs once, so the factory is installed once however many boxes call
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(comboFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
