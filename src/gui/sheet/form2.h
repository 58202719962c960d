#pragma once

#include "core/sitzung/satzliste.h"
#include "gui/ui/formular.h"

#include <QString>
#include <memory>
#include <string>
#include <utility>

struct Sitzung;
class Eingabe;
class Loeschfeld;
class ListBox;
class QLabel;
class Prozentanzeige;
class RadioKnopf;
class Satzanzeige;
class TForm3;
class TForm4;

// The two-unit conversion sheet.
class TForm2 : public Formular {
    Q_OBJECT
public:
    explicit TForm2(Sitzung& sitzung, QWidget* parent = nullptr);
    ~TForm2() override;

    void setzeDialoge(TForm3* form3, TForm4* form4);

    const ListBox* ListBox1() const { return m_listBox1; }
    const ListBox* ListBox2() const { return m_listBox2; }

protected:
    void aktivierung() override { Init_Form2(); }

private:
    void baueFenster();
    void verbinde();

    // Handlers.
    void Init_Form2();
    void Berechnen();
    void EditEin(QObject* sender);
    void RBG1Click(QObject* sender);
    void ListBoxClick(ListBox* sender);
    // False when the sheet closed for want of a rate.
    bool AendKursClick(QObject* sender);
    void Drucke();
    void Button1Click();
    void BauNormList();
    void DelDaten();
    void DelOk();

    // Routines of the window.
    void ZeigeWerte(bool Anzeigen, bool Einfuegen);
    void LeereListen();
    void BauBlatt(QObject* sender);
    void Freigabe(bool An);

    void fokusNachFokus2();
    void zeigeRundungshinweis();
    void zeigeFehler(const std::string& text);
    // Zeile1 and Zeile2 as a record.
    Satzliste::Satz satz() const;

    Sitzung& m_sitzung;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;

    long double Wert1 = 0.0L;
    long double Wert2 = 0.0L;
    QString Zeile1;
    QString Zeile2;
    std::string RundungsHinweis;

    QLabel* m_label[8];
    QLabel* m_kursStand;
    Eingabe* m_edit1;
    Eingabe* m_edit2;
    ListBox* m_listBox1 = nullptr;
    ListBox* m_listBox2 = nullptr;
    std::unique_ptr<Satzanzeige> m_anzeige;
    QAbstractButton* m_button1;
    QAbstractButton* m_button2;
    QAbstractButton* m_button3;
    QAbstractButton* m_button4;
    QAbstractButton* m_button5;
    QAbstractButton* m_button6;
    RadioKnopf* m_radioButton1;
    RadioKnopf* m_radioButton2;
    Loeschfeld* m_loeschfeld;
    Prozentanzeige* m_prozent1;
};
