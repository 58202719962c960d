#include "gui/access/zugang.h"

#include "core/common/farbe.h"
#include "gui/ui/farben.h"
#include "gui/ui/texte.h"
#include "gui/ui/updown.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
