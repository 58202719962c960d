#pragma once

#include "core/print/druckflaeche.h"
#include "gui/print/pdfschreiber.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

// A printer over Qt's print support. Every printer gets the same page: positions and sizes
// are in units of 1/300 inch, whatever the device's resolution.
class QtDrucker : public Druckflaeche {
public:
    // On the printer the system offers now (druckerwahl::systemdrucker()).
    static std::shared_ptr<QtDrucker> systemdrucker();
    // Prints on `drucker`, shared with whoever chose it (the print dialog, the preview).
    static std::shared_ptr<QtDrucker> auf(std::shared_ptr<QPrinter> drucker);
    // A PDF into this file (A4), drawn at the given device resolution.
    static std::shared_ptr<QtDrucker> pdf(const QString& datei, int dpi = Einheiten);
    // A PDF into this file, with the paper and margins of `vorbild`: the same pages. An
    // existing file of that name is replaced only when `ersetzen` (the user agreed to it).
    static std::shared_ptr<QtDrucker> pdfWie(const QPrinter& vorbild, const QString& datei,
                                             bool ersetzen = false);
    // A PDF of a job for a print queue, into the writer's file as it stands. Unlike every
    // QPrinter, a writer never asks the print server, so it may draw beside the window.
    static std::shared_ptr<QtDrucker> auf(std::shared_ptr<QPdfWriter> schreiber);
    ~QtDrucker() override;

    // Output into a PDF file (a file chosen in the print dialog, or no printer installed).
    bool istPdf() const;
    // Whether this PDF stands in for a printer the machine does not have.
    bool istErsatz() const { return m_pdf && m_pdf->istErsatz(); }
    // The printer; only a surface made on one has it.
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
    Schriftstil stil() const { return m_stil; }
    int textBreite(const std::string& text) override;
    int textHoehe(const std::string& text) override;
    void textAus(int x, int y, const std::string& text) override;
    void bewegeZu(int x, int y) override;
    void linieZu(int x, int y) override;
    void fuelleRechteck(int x, int y, int breite, int hoehe, int grau) override;
    void setzeTexthintergrund(int grau) override;
    std::string ausgabeDatei() const override;
    std::string ausgabeFehler() const override { return m_pdf ? m_pdf->fehler() : ""; }

    static constexpr int Einheiten = 300; // device units per inch

private:
    QtDrucker(std::shared_ptr<QPrinter> drucker, std::shared_ptr<QPdfWriter> schreiber);
    void baueSchrift();
    double faktor() const;

    std::shared_ptr<QPrinter> m_drucker;     // either a printer
    std::shared_ptr<QPdfWriter> m_schreiber; // or a writer
    QPagedPaintDevice* m_geraet;
    std::unique_ptr<QPainter> m_maler;
    std::optional<PdfSchreiber> m_pdf; // a printer's file
    QString m_ersetzbar;
    QString m_titel;
    std::string m_name = "Arial";
    int m_groesse = 10;
    Schriftstil m_stil;
    QFont m_schrift;
    double m_oberkante = 0; // ascent of the font in units
    QPointF m_stift;
    int m_hintergrund = 255;
};
