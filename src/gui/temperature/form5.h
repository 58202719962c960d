#pragma once

#include "core/sitzung/satzliste.h"
#include "core/temperature/temperatur.h"
#include "gui/ui/formular.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

struct Sitzung;
class Eingabe;
class Loeschfeld;
class ListBox;
class QLabel;
class Prozentanzeige;
class RadioKnopf;
class Satzanzeige;
class TForm4;

// "Temperatur-Wandlex": Kelvin, Celsius and Fahrenheit in three parallel lists.
class TForm5 : public Formular {
    Q_OBJECT
public:
    explicit TForm5(Sitzung& sitzung, QWidget* parent = nullptr);
    ~TForm5() override;

    // The current input (1..3 the fields, 4..6 the lists) and the current temperature.
    std::int32_t fokus5() const { return m_fokus5; }
    const temperatur::Werte& werte() const { return m_werte; }

    // The print options that "&Drucken" opens.
    void setzeDruckdialog(TForm4* form4) { m_form4 = form4; }
    const ListBox* liste(temperatur::Skala skala) const {
        return m_liste[static_cast<std::size_t>(skala)];
    }

protected:
    void aktivierung() override;

private:
    void Init_Form5();
    void Edit_Ein(const QObject* sender);
    void RBG1Click(const QObject* sender);
    void Berechnen();
    void Drucke();
    void Button1Click();
    void ListBoxClick(const ListBox* liste);
    void DelDaten();
    void DelOk();
    void BauNormList();

    void ZeigeWerte(bool Anzeigen, bool Einfuegen);
    void LeereListen();
    void Freigabe(bool An);

    void fuegeSatzEin();
    // The current record's list texts.
    Satzliste::Satz satz() const;
    void zeigeFehler(const std::string& text);
    QWidget* fokusControl() const;
    void setzeFokus(QWidget* ziel);

    Sitzung& m_sitzung;
    TForm4* m_form4 = nullptr;

    std::int32_t m_fokus5 = temperatur::fokus::Edit2;
    temperatur::Werte m_werte;
    temperatur::Satz m_zeilen;
    bool m_fahrenheitAn = true;

    // Indexed by scale: Kelvin, Celsius, Fahrenheit.
    std::array<Eingabe*, 3> m_edit{};
    std::array<QLabel*, 3> m_feldLabel{};
    std::array<QLabel*, 3> m_kopf{};
    std::array<ListBox*, 3> m_liste{};
    std::array<RadioKnopf*, 3> m_rb{};
    std::unique_ptr<Satzanzeige> m_anzeige;

    QLabel* m_label4 = nullptr;
    QAbstractButton* m_button1 = nullptr;
    QAbstractButton* m_button2 = nullptr;
    QAbstractButton* m_button3 = nullptr;
    QAbstractButton* m_button4 = nullptr;
    QAbstractButton* m_button5 = nullptr;
    Prozentanzeige* m_prozent1 = nullptr;
    Loeschfeld* m_loeschfeld = nullptr;
};
