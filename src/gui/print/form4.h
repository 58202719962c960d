#pragma once

#include "core/print/druckflaeche.h"
#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"
#include "core/temperature/temperatur.h"
#include "gui/ui/formular.h"

#include <cstdint>
#include <functional>
#include <memory>

struct Sitzung;
class Druckaufnahme;
class QPrinter;
class QComboBox;
class QGroupBox;
class QLabel;
class Prozentanzeige;
class RadioGruppe;
class RadioKnopf;
class UpDown;

// "Daten ausdrucken": print options of the two-unit sheet's records or of the temperature
// sheet's records, as the session holds them, and the print job.
class TForm4 : public Formular {
    Q_OBJECT
public:
    // Gives the printer for one opening of the window.
    using Druckerquelle = std::function<std::shared_ptr<Druckflaeche>()>;

    explicit TForm4(Sitzung& sitzung, QWidget* parent = nullptr);

    // Opens the options for the temperature lists; the norm list is the one of the scale of
    // the sheet's current input (1..6).
    int zeigeFuerTemperaturen(std::int32_t fokus5);
    bool fuerTemperaturen() const { return m_temperaturen; }
    // The printer chosen with "Drucker …" (held until the program ends), else the system's,
    // unless set.
    void setzeDruckerquelle(Druckerquelle quelle);
    // Hears the recording of every run of the job: printer, preview pages and PDF alike.
    void setzeMitschrift(std::function<void(const Druckaufnahme&)> mitschrift);

    const Drucklayout& layout() const { return m_layout; }

protected:
    void aktivierung() override; // Init_Form4

private:
    void Akt_DrAnz();
    void UpDown1Click();
    void RB_Click();
    void DatenCheck();
    void DruckeDaten();
    void DruckerClick();
    void VorschauClick();
    void PdfClick();
    // The questions of "&Drucken" before any run; false when nothing is to be printed.
    bool auftragBereit();
    // What the job prints, as the options and the sheet's lists stand.
    Druckquelle druckquelle() const;
    // One run of the job on `d`; a new surface (preview, PDF) first gets the orientation
    // and table font that the options set on the printer.
    bool fuehreAus(Druckflaeche& d, Drucklayout& layout, bool neueFlaeche);
    // Tells what a finished job left: the file it wrote, or why it failed. True when it
    // printed and wrote what it was to write.
    bool meldeAusgabe(const Druckflaeche& d, bool gedruckt, bool pdfAufWunsch);
    void zeigeInfo(const std::string& text);
    Druckflaeche& drucker();
    // The printer chosen with "Drucker …", else the one remembered from an earlier run when
    // its queue still exists, else the system's.
    std::shared_ptr<QPrinter> druckerWahl();
    // A file chosen in Qt's print dialog holds for one job: afterwards, and whenever the
    // window opens again, the printer prints where it did before.
    void vergissDatei();
    // Shows on "&Drucken" which printer or file it will use.
    void zeigeZiel();
    // "<title>.pdf" in the folder of the last PDF, the first free name.
    QString pdfVorschlag() const;
    int listenZeilen() const;
    void richteFuerBlattEin();
    // The job of the sheet that opened the options, on `d`.
    bool druckeJob(Druckflaeche& d, Drucklayout& layout,
                   const std::function<void(std::int32_t)>& fortschritt);
    std::string dokumenttitel() const;
    temperatur::Skala normSkala() const;
    void messe(Druckflaeche& d, Drucklayout& layout);

    Sitzung& m_sitzung;
    bool m_temperaturen = false;
    std::int32_t m_fokus5 = 1;
    Druckerquelle m_quelle;
    std::shared_ptr<Druckflaeche> m_drucker;
    std::shared_ptr<QPrinter> m_wahl;
    bool m_gewaehlt = false; // the user chose the printer: it stays
    QString m_ersetzbar;     // the file chosen in Qt's print dialog that the user agreed to replace
    std::function<void(const Druckaufnahme&)> m_mitschrift;
    Drucklayout m_layout;

    RadioGruppe* m_rg1;
    RadioGruppe* m_rg2;
    QComboBox* m_cb1;
    QLabel* m_image1;
    RadioKnopf* m_rb1;
    RadioKnopf* m_rb2;
    QGroupBox* m_gb3;
    QLabel* m_label1;
    UpDown* m_upDown1;
    QLabel* m_label2;
    QLabel* m_label3;
    QAbstractButton* m_button1;
    QAbstractButton* m_buttonDrucker;
    QAbstractButton* m_buttonVorschau;
    QAbstractButton* m_buttonPdf;
    Prozentanzeige* m_prozent1;
};
