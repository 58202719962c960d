#pragma once

#include "core/windchill/windchillmodell.h"
#include "gui/frame/blattrahmen.h"

#include <array>

struct Sitzung;
class QComboBox;
class TForm4;

// "Gefühlte Temperatur (Windchill-Faktor)": air temperature and wind give the felt
// temperature, kept in three parallel lists; the published chart fills them at once.
class TForm6 : public Blattrahmen {
    Q_OBJECT
public:
    explicit TForm6(Sitzung& sitzung, QWidget* parent = nullptr);
    ~TForm6() override;

    const Windchillmodell& modell() const { return m_modell; }
    // The print options that "&Drucken" opens.
    void setzeDruckdialog(TForm4* form4) { m_form4 = form4; }

protected:
    void aktivierung() override;

private:
    void baueFenster();
    void verbinde();

    void Init_Form6();
    void Drucke();
    // The unit choice shows the unit the model reads the wind field in.
    void zeigeWindeinheit();

    Sitzung& m_sitzung;
    Windchillmodell m_modell;
    TForm4* m_form4 = nullptr;

    // By column: air temperature, wind, felt temperature.
    std::array<Eingabe*, 3> m_edit{};
    std::array<QLabel*, 3> m_feldLabel{};
    std::array<QLabel*, 3> m_kopf{};
    std::array<ListBox*, 3> m_liste{};
    QComboBox* m_windEinheit = nullptr;

    QLabel* m_label4 = nullptr;
    QAbstractButton* m_button1 = nullptr;
    QAbstractButton* m_button2 = nullptr;
    QAbstractButton* m_button3 = nullptr;
    QAbstractButton* m_button4 = nullptr;
    QAbstractButton* m_button5 = nullptr;
    Prozentanzeige* m_prozent1 = nullptr;
    Loeschfeld* m_loeschfeld = nullptr;
};
