#pragma once

#include "core/rate/entwurf.h"
#include "core/rate/ezbwahl.h"
#include "gui/ui/formular.h"

#include <cstdint>

class Eingabe;
class QGroupBox;
class QLabel;

// "Kursanpassung": rate, decimals and unit names of a data sheet, on a working copy.
class TForm3 : public Formular {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    TEntwurf Entwurf;
    // Before showing: true asks for rate and decimals only. After closing: true = accepted.
    bool Uebernahme = false;
    // The sheet's conversion code: the currency variants offer the bank's rates.
    std::uint8_t Typ = 0;

protected:
    void aktivierung() override { Init_Form3(); }
    bool darfSchliessen() override;

private:
    void Init_Form3();
    void ZeigeEntwurf();
    entwurf::Pruefung PruefeEntwurf();
    void ExitEdit(Eingabe* sender, QWidget* naechster);
    void BtnClick(QObject* sender);
    void zeigeInfo();
    void zeigeFehler(const entwurf::Pruefung& pruefung);
    void KursLadenClick();
    void uebernimmEzb(const ezbwahl::Wahl& wahl, const std::string& herkunft);

    QAbstractButton* m_bitBtn1;
    QAbstractButton* m_bitBtn2;
    QAbstractButton* m_kursLaden;
    QGroupBox* m_groupBox2;
    QGroupBox* m_groupBox3;
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_label4;
    Eingabe* m_edit[6]; // Edit1 .. Edit6

    bool m_richtetEin = false;
    // The last check failed: "Fertig" takes no effect and the close box cancels.
    bool m_fehlerGezeigt = false;
    bool m_knopfSchliesst = false;
};
