#pragma once

#include "core/print/druckaufnahme.h"
#include "core/print/druckauftrag.h"
#include "core/print/drucklayout.h"
#include "gui/print/druckerwahl.h"
#include "gui/ui/formular.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct Sitzung;
class QComboBox;
class QtDrucker;
class QGroupBox;
class QLabel;
class Prozentanzeige;
class RadioGruppe;
class RadioKnopf;
class UpDown;

// "Daten ausdrucken": the print options of one sheet's job (see core/print/druckauftrag.h),
// over the session's records as they stand, and the ways to print it.
class TForm4 : public Formular {
    Q_OBJECT
public:
    // Gives the printer for one opening of the window.
    using Druckerquelle = Druckerauswahl::Quelle;

    // Opened with zeigeModal(), the options print the two-unit sheet's records.
    explicit TForm4(Sitzung& sitzung, QWidget* parent = nullptr);

    // Opens the options for a sheet's job; the window drops the job when it closes.
    int zeigeFuer(std::unique_ptr<Druckauftrag> auftrag);
    // Opens the options for the temperature lists; the norm list is the one of the scale of
    // the sheet's current input (1..6).
    int zeigeFuerTemperaturen(std::int32_t fokus5);
    // The job the window shows; none outside an opening for a sheet's job.
    const Druckauftrag* auftrag() const { return m_auftrag.get(); }
    // The printer chosen with "Drucker …" (held until the program ends), else the system's,
    // unless set.
    void setzeDruckerquelle(Druckerquelle quelle);
    // Hears the recording of every run of the job: printer, preview pages and PDF alike.
    using Mitschrift = std::function<void(const std::vector<Druckaufnahme::Befehl>&)>;
    void setzeMitschrift(Mitschrift mitschrift);

    const Drucklayout& layout() const { return m_layout; }

protected:
    void aktivierung() override; // Init_Form4

private:
    void Akt_DrAnz();
    void UpDown1Click();
    void RB_Click();
    void DatenCheck();
    void DruckeDaten();
    // The job drawn and handed to the queue of `drucker` beside the window's thread.
    void druckeInWarteschlange(QtDrucker& drucker, int letzter);
    void DruckerClick();
    // Asks the print server beside the window whether it answers; when it is silent, says
    // so and gives false.
    bool pruefeDruckserver();
    void VorschauClick();
    void PdfClick();
    // The choices as the controls stand.
    Druckwahl wahl() const;
    // The job's own captions of the data source and the sorting.
    void zeigeAngebot();
    // The questions of "&Drucken" before any run; false when nothing is to be printed.
    bool auftragBereit();
    // One run of the job on `d`; a new surface (preview, PDF) first gets the orientation
    // and table font that the options set on the printer.
    bool fuehreAus(Druckflaeche& d, Drucklayout& layout, bool neueFlaeche);
    // One run of a job taken from the session, on any thread; with `befehle`, every call of
    // the run is recorded there.
    static bool laufe(const Druckauftrag::Abzug& abzug, Druckflaeche& d, Drucklayout& layout,
                      const Druckauftrag::Fortschritt& fortschritt,
                      std::vector<Druckaufnahme::Befehl>* befehle);
    // Tells what a finished job left: the file it wrote, or why it failed. True when it
    // printed and wrote what it was to write.
    bool meldeAusgabe(const Druckflaeche& d, bool gedruckt, bool pdfAufWunsch);
    void zeigeInfo(const std::string& text);
    bool meldeMitServer(Druckflaeche& d, bool gedruckt, int letzter, long long seit);
    // Shows what the job left; true when it printed what it was to print.
    bool sage(const druckauftrag::Ausgang& ausgang);
    bool frageDruckserver(const QString& was, const std::string& name,
                          druckauftrag::Auftragsstand& stand,
                          std::function<druckauftrag::Auftragsstand(int&)> frage, int& letzter,
                          druckauftrag::Auftragsstand::Art beiZeit);
    // Shows on "&Drucken" which printer or file it will use.
    void zeigeZiel();
    // "<title>.pdf" in the folder of the last PDF, the first free name.
    QString pdfVorschlag() const;
    std::string dokumenttitel() const;

    Sitzung& m_sitzung;
    std::unique_ptr<Druckauftrag> m_naechster; // the job of the next opening
    std::unique_ptr<Druckauftrag> m_auftrag;
    Druckerauswahl m_drucker;
    Mitschrift m_mitschrift;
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
