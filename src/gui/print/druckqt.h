#pragma once

#include "core/common/ganzdatei.h"
#include "core/print/druckflaeche.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <filesystem>
#include <memory>

class QPainter;
class QPrinter;

// A printer over Qt's print support. Every printer gets the same page: positions and sizes
// are in units of 1/300 inch, whatever the device's resolution.
class QtDrucker : public Druckflaeche {
public:
    // The printer the system offers now: its default printer, else the first installed one;
    // only with no printer at all a PDF into the user's documents folder, named after the
    // document title, never over an existing file.
    static std::shared_ptr<QPrinter> systemQPrinter();
    static std::shared_ptr<QtDrucker> systemdrucker();
    // Prints on `drucker`, shared with whoever chose it (the print dialog, the preview).
    static std::shared_ptr<QtDrucker> auf(std::shared_ptr<QPrinter> drucker);
    // A PDF into this file (A4), drawn at the given device resolution.
    static std::shared_ptr<QtDrucker> pdf(const QString& datei, int dpi = Einheiten);
    // A PDF into this file, with the paper and margins of `vorbild`: the same pages. An
    // existing file of that name is replaced only when `ersetzen` (the user agreed to it).
    static std::shared_ptr<QtDrucker> pdfWie(const QPrinter& vorbild, const QString& datei,
                                             bool ersetzen = false);
    // The user's documents folder (from the password database when HOME is unset).
    static QString dokumentordner();
    // Widens the margins of `drucker` to at least RandPunkte (5 mm and a little) on every
    // side: all content stays that far inside the sheet's edge, beyond the unprintable strip
    // of usual printers, and the printer, its preview and a PDF of the same job share one
    // printable area.
    static void halteRand(QPrinter& drucker);
    // 15 points are 5.3 mm: Qt lays out pages in whole points, and 14 would be 4.9 mm.
    static constexpr double RandPunkte = 15.0;

    ~QtDrucker() override;

    // Output into a PDF file (a file chosen in the print dialog, or no printer installed).
    bool istPdf() const;
    // Whether this PDF stands in for a printer the machine does not have.
    bool istErsatz() const { return m_ersatz; }
    QPrinter& qprinter() { return *m_drucker; }
    // The PDF file that the user agreed to replace (in a file dialog or Qt's print dialog);
    // a job into any other existing file is refused.
    void erlaubeErsetzen(const QString& datei) { m_ersetzbar = datei; }

    void setzeAusrichtung(Ausrichtung ausrichtung) override;
    int seitenBreite() const override;
    int seitenHoehe() const override;
    void setzeTitel(const std::string& titel) override;
    bool beginne() override;
    void neueSeite() override;
    void beende() override;
    void setzeSchriftname(const std::string& name) override;
    void setzeSchriftgroesse(int punkte) override;
    void setzeStil(Schriftstil stil) override;
    std::string schriftname() const override { return m_name; }
    int schriftgroesse() const override { return m_groesse; }
    int textBreite(const std::string& text) override;
    int textHoehe(const std::string& text) override;
    void textAus(int x, int y, const std::string& text) override;
    void bewegeZu(int x, int y) override;
    void linieZu(int x, int y) override;
    void fuelleRechteck(int x, int y, int breite, int hoehe, int grau) override;
    void setzeTexthintergrund(int grau) override;
    std::string ausgabeDatei() const override;
    std::string ausgabeFehler() const override { return m_fehler; }

    static constexpr int Einheiten = 300; // device units per inch

private:
    explicit QtDrucker(std::shared_ptr<QPrinter> drucker, bool ersatz = false);
    static void richtePdfEin(QPrinter& drucker, int dpi);
    bool beginnePdf();
    void baueSchrift();
    double faktor() const;

    std::shared_ptr<QPrinter> m_drucker;
    std::unique_ptr<QPainter> m_maler;
    bool m_ersatz = false;
    // A PDF is drawn into a temporary file that gets the target's name once it is whole.
    std::unique_ptr<ganzdatei::Entwurf> m_entwurf;
    QString m_ausgabeVorher;        // the printer's file name before the temporary one
    std::filesystem::path m_ablage; // the folder of a PDF that stands in for a printer
    QString m_ersetzbar;
    QString m_datei; // the PDF written by the last job
    std::string m_fehler;
    QString m_titel;
    std::string m_name = "Arial";
    int m_groesse = 10;
    Schriftstil m_stil;
    QFont m_schrift;
    double m_oberkante = 0; // ascent of the font in units
    QPointF m_stift;
    int m_hintergrund = 255;
};
