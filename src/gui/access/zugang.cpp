#include "gui/access/zugang.h"

#include "core/common/farbe.h"
#include "gui/ui/farben.h"
#include "gui/ui/texte.h"
#include "gui/ui/updown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace zugang {

namespace {

QString lesbar(const QString& text) {
    return texte::ohneKuerzel(text).simplified();
}

// The up-down control as a spin box: its value is the position.
class UpDownZugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownZugang(UpDown* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return upDown()->position(); }
    void setCurrentValue(const QVariant& wert) override { upDown()->setzePosition(wert.toInt()); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }
};

#ifndef Q_OS_WIN
// A combo box. Qt's own interface gives on Linux the current item as the box's name ("10"),
// and a screen reader reads that; this one gives the name the box was given (or its label's
// text), and the current item as the value, as on Windows. A box without any name keeps
// Qt's way.
class AuswahlZugang : public QAccessibleWidget {
public:
    explicit AuswahlZugang(QComboBox* w) : QAccessibleWidget(w, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? box()->currentText() : name;
        }
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // The list of the items, as Qt's own interface has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind && kind->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& aktion) override {
        if (aktion == showMenuAction() || aktion == pressAction())
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};
#endif

constexpr const char* Meldungslabel = "wandlexMeldung";
constexpr const char* Fehlerlabel = "wandlexFehler";

// A message label: its text as its name, an alert while it shows an error.
class MeldungZugang : public QAccessibleWidget {
public:
    explicit MeldungZugang(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return widget()->property(Fehlerlabel).toBool() ? QAccessible::AlertMessage
                                                        : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return lesbar(static_cast<QLabel*>(widget())->text());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType())
        return nullptr;
    if (klasse == QLatin1String("UpDown"))
        return new UpDownZugang(static_cast<UpDown*>(objekt));
    if (klasse == QLatin1String("QLabel") && objekt->property(Meldungslabel).toBool())
        return new MeldungZugang(static_cast<QLabel*>(objekt));
#ifndef Q_OS_WIN
    // The interface is made when the box gets its first items, before it has a name.
    if (klasse == QLatin1String("QComboBox"))
        return new AuswahlZugang(static_cast<QComboBox*>(objekt));
#endif
    return nullptr;
}

Alarmaufnahme* aufnahme = nullptr;

} // namespace

void nenne(QWidget* control, const QString& name) {
    const QString neu = lesbar(name);
    if (control->accessibleName() != neu)
        control->setAccessibleName(neu);
}

void beschrifte(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    QString text = lesbar(label->text());
    if (text.endsWith(u':')) {
        text.chop(1);
        nenne(control, text.trimmed());
    }
}

void alsMeldung(QLabel* label) {
    label->setProperty(Meldungslabel, true);
}

void zeigeMeldung(QLabel* label, const QString& text, bool fehler) {
    farben::setzeHintergrund(label, Farbe(fehler ? farbcode::Rot : farbcode::Schaltflaeche));
    label->setText(text);
    label->setProperty(Fehlerlabel, fehler);
    nenne(label, text);
    if (!fehler)
        return;
    // Windows hears the alert; AT-SPI readers present an alert that shows itself.
    QAccessibleEvent alarm(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
    QAccessibleEvent zeigen(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&zeigen);
    if (aufnahme)
        aufnahme->m_alarme.push_back(label);
}

Alarmaufnahme::Alarmaufnahme() : m_vorher(aufnahme) {
    aufnahme = this;
}

Alarmaufnahme::~Alarmaufnahme() {
    aufnahme = m_vorher;
}

void richteEin() {
    static bool eingerichtet = false;
    if (!eingerichtet) {
        QAccessible::installFactory(fabrik);
        eingerichtet = true;
    }
}

} // namespace zugang
