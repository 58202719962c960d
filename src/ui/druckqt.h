#pragma once

#include "print/druckflaeche.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// A printer over Qt's print support. Every printer gets the same page: positions and sizes
// are in units of 1/300 inch, whatever the device's resolution.
class QtDrucker : public Druckflaeche {
public:
    // The system's default printer; with none installed, a PDF in the user's documents
    // folder, named after the document title, never over an existing file.
    static std::shared_ptr<QtDrucker> systemdrucker();
    // A PDF into this file (A4), drawn at the given device resolution.
    static std::shared_ptr<QtDrucker> pdf(const QString& datei, int dpi = Einheiten);

    ~QtDrucker() override;

    bool istPdf() const { return m_pdf; }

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
    std::string ausgabeDatei() const override;

    static constexpr int Einheiten = 300; // device units per inch

private:
    QtDrucker(std::unique_ptr<QPrinter> drucker, bool pdf, QString ordner, QString datei,
              int dpi = Einheiten);
    void baueSchrift();
    double faktor() const;

    std::unique_ptr<QPrinter> m_drucker;
    std::unique_ptr<QPainter> m_maler;
    bool m_pdf;
    QString m_ordner;
    QString m_datei;
    QString m_titel;
    std::string m_name = "Arial";
    int m_groesse = 10;
    Schriftstil m_stil;
    QFont m_schrift;
    double m_oberkante = 0; // ascent of the font in units
    QPointF m_stift;
};
