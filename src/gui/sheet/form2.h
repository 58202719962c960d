#pragma once

#include "core/sheet/umrechenmodell.h"
#include "gui/frame/blattrahmen.h"

struct Sitzung;
class TForm3;
class TForm4;
class TMassstabDialog;

// The two-unit conversion sheet.
class TForm2 : public Blattrahmen {
    Q_OBJECT
public:
    explicit TForm2(Sitzung& sitzung, QWidget* parent = nullptr);
    ~TForm2() override;

    void setzeDialoge(TForm3* form3, TForm4* form4);
    // The scale calculation's dialog, which it shows in place of the rate dialog.
    void setzeMassstabDialog(TMassstabDialog* dialog) { m_massstabDialog = dialog; }

    const ListBox* ListBox1() const { return m_listBox1; }

protected:
    void aktivierung() override { Init_Form2(); }
    void LeereListen() override;
    void bezugGeaendert() override;

private:
    void baueFenster();
    void verbinde();

    // Handlers.
    void Init_Form2();
    // False when the sheet closed for want of a rate. `ausDemBlatt`: the user asked for a new
    // rate (or scale), and the lists it empties can come back.
    bool AendKursClick(bool ausDemBlatt = false);
    bool AendMassstabClick(bool ausDemBlatt);
    // "&Kurs ändern", or "&Maßstab ändern" for the scale calculation.
    void beschrifteAenderung();
    void Drucke();

    // Routines of the window.
    void BauBlatt();
    // The labels, the names and the norm list's caption for the data sheet.
    void beschrifte();

    Umrechenmodell m_modell;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    TMassstabDialog* m_massstabDialog = nullptr;

    QLabel* m_label[8];
    QLabel* m_kursStand;
    Eingabe* m_edit1;
    Eingabe* m_edit2;
    ListBox* m_listBox1 = nullptr;
    ListBox* m_listBox2 = nullptr;
    QAbstractButton* m_button1;
    QAbstractButton* m_button2;
    QAbstractButton* m_button3;
    QAbstractButton* m_button4;
    QAbstractButton* m_button5;
    QAbstractButton* m_button6;
    QAbstractButton* m_buttonTabelle;
    RadioKnopf* m_radioButton1;
    RadioKnopf* m_radioButton2;
    Loeschfeld* m_loeschfeld;
    Prozentanzeige* m_prozent1;
};
