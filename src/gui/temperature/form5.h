#pragma once

#include "core/temperature/temperaturmodell.h"
#include "gui/frame/blattrahmen.h"

#include <array>
#include <cstdint>

struct Sitzung;
class TForm4;

// "Temperatur-Wandlex": Kelvin, Celsius and Fahrenheit in three parallel lists.
class TForm5 : public Blattrahmen {
    Q_OBJECT
public:
    explicit TForm5(Sitzung& sitzung, QWidget* parent = nullptr);
    ~TForm5() override;

    // The current input (1..3 the fields, 4..6 the lists) and the current temperature.
    std::int32_t fokus5() const { return m_modell.fokus5(); }
    const temperatur::Werte& werte() const { return m_modell.werte(); }

    // The print options that "&Drucken" opens.
    void setzeDruckdialog(TForm4* form4) { m_form4 = form4; }
    const ListBox* liste(temperatur::Skala skala) const {
        return m_liste[static_cast<std::size_t>(skala)];
    }

protected:
    void aktivierung() override;

private:
    void baueFenster();
    void verbinde();

    void Init_Form5();
    void Drucke();
    // Shows the variant's scales at their places and hides the others.
    void stelleAuf(const temperatur::Variante& variante);

    Temperaturmodell m_modell;
    TForm4* m_form4 = nullptr;

    // Indexed by scale: Kelvin, Celsius, Fahrenheit.
    std::array<Eingabe*, 3> m_edit{};
    std::array<QLabel*, 3> m_feldLabel{};
    std::array<QLabel*, 3> m_kopf{};
    std::array<ListBox*, 3> m_liste{};
    std::array<RadioKnopf*, 3> m_rb{};

    QLabel* m_label4 = nullptr;
    QAbstractButton* m_button1 = nullptr;
    QAbstractButton* m_button2 = nullptr;
    QAbstractButton* m_button3 = nullptr;
    QAbstractButton* m_button4 = nullptr;
    QAbstractButton* m_button5 = nullptr;
    QAbstractButton* m_buttonTabelle = nullptr;
    Prozentanzeige* m_prozent1 = nullptr;
    Loeschfeld* m_loeschfeld = nullptr;
};
