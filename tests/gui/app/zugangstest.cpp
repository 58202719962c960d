/*
 * Walks the accessible tree of a window, records the controls in it and checks their names and
 * roles with GoogleTest expectations. pruefe gets its list from bedienbare, which finds the
 * interface of the window and leaves the recursion to sammle. The expected role is derived from
 * the Qt class of the widget and the actual one from the accessibility interface, so that the two
 * can disagree. Nothing is kept between calls; each walk sees the window as it stands.
 */
#include "zugangstest.h"

#include "gui/app/programm.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/updown.h"
#include "gui/windchill/form6.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zugangstest {

namespace {

// A null object passes every cast as null and ends at NoRole, as does a class that is not listed.
// pruefe reports NoRole as a failure, so a new kind of control has to be entered here first.
QAccessible::Role rolleFuer(const QObject* o) {
    if (qobject_cast<const QRadioButton*>(o))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox*>(o))
        return QAccessible::CheckBox;
    if (qobject_cast<const QPushButton*>(o) || qobject_cast<const QToolButton*>(o))
        return QAccessible::Button;
    if (qobject_cast<const QLineEdit*>(o))
        return QAccessible::EditableText;
    if (qobject_cast<const QListWidget*>(o))
        return QAccessible::List;
    if (qobject_cast<const QComboBox*>(o))
        return QAccessible::ComboBox;
    if (qobject_cast<const UpDown*>(o))
        return QAccessible::SpinBox;
    return QAccessible::NoRole;
}

// What a screen reader reads as the control's name.
QString leseName(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

// The walk stops at these roles: what lies below them, such as the rows of a list, is part of the
// control.
bool blatt(QAccessible::Role r) {
    return r == QAccessible::List || r == QAccessible::ComboBox || r == QAccessible::EditableText ||
           r == QAccessible::SpinBox;
}

void sammle(QAccessibleInterface* iface, std::vector<Control>& controls) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* kind = iface->child(i);
        // An invisible child is dropped with all that lies below it.
        if (!kind || kind->state().invisible)
            continue;
        const auto* w = qobject_cast<const QWidget*>(kind->object());
        // A dialog can be a child of the window and still be a window of its own; it is not
        // counted here.
        if (w && w->isWindow())
            continue;
        const QAccessible::Role erwartet = rolleFuer(kind->object());
        // Tool buttons are taken even if they refuse the focus.
        const bool toolKnopf = qobject_cast<const QToolButton*>(kind->object()) != nullptr;
        if (kind->state().focusable || toolKnopf)
            controls.push_back({kind->object() ? kind->object()->objectName() : QString(),
                                kind->role(), erwartet, leseName(kind)});
        // An UpDown is entered although SpinBox counts as a leaf, so that the controls inside it
        // are listed too.
        if (!blatt(kind->role()) || erwartet == QAccessible::SpinBox)
            sammle(kind, controls);
    }
}

} // namespace

std::vector<Control> bedienbare(QWidget* fenster) {
    std::vector<Control> controls;
    // Without an interface the result stays empty, which pruefe reports as a failure.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fenster))
        sammle(iface, controls);
    return controls;
}

QString name(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? leseName(iface) : QString();
}

void pruefe(QWidget* fenster, const char* zustand) {
    const std::vector<Control> controls = bedienbare(fenster);
    EXPECT_FALSE(controls.empty()) << zustand;
    QSet<QString> gesehen;
    for (const Control& c : controls) {
        const std::string wer = std::string(zustand) + ": " + c.objekt.toStdString() + " \"" +
                                c.name.toStdString() + "\"";
        EXPECT_FALSE(c.name.trimmed().isEmpty()) << wer;
        EXPECT_FALSE(c.name.contains(u'&')) << wer;
        EXPECT_NE(c.erwartet, QAccessible::NoRole) << wer << ": a control of an unknown kind";
        EXPECT_EQ(c.rolle, c.erwartet) << wer;
        // Names are compared exactly, so "Ok" and "OK" are two names.
        EXPECT_FALSE(gesehen.contains(c.name)) << wer << ": the name is there twice";
        gesehen.insert(c.name);
    }
}

void schliesseBlaetter(Programm& programm) {
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (Formular* f :
         {static_cast<Formular*>(&programm.form3()), static_cast<Formular*>(&programm.massstab()),
          static_cast<Formular*>(&programm.form2()), static_cast<Formular*>(&programm.form5()),
          static_cast<Formular*>(&programm.form6())})
        if (f->isVisible())
            f->close();
}

} // namespace zugangstest
