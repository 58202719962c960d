// The sheet frame with a sheet of its own making: three columns, the third computed (no field,
// no radio button), no norm list. What a new sheet relies on beyond the two there are.
#include "core/frame/blattmodell.h"
#include "gui/frame/blattrahmen.h"
#include "gui/frame/loeschfeld.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "support/fenstertest.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <charconv>

namespace {

using blatt::Ort;

// a, b and their sum a + b.
class Summenmodell : public blatt::Blattmodell {
public:
    Satzliste& saetze() const override { return m_saetze; }
    std::size_t spaltenzahl() const override { return 3; }
    tabellentext::Tabelle tabelle() const override {
        return m_saetze.tabelle({"a", "b", "a+b"}, {0, 1, 2});
    }
    std::string dateiname() const override { return "Summen"; }
    Satzliste::Satz satz() const override { return m_satz; }
    Ort fokus() const override { return m_fokus; }
    void betrete(Ort ort) override {
        // Only columns 0 and 1 have a field. A field place in column 2 is ignored and the focus
        // stays where it was, while the lists of all three columns are accepted.
        if (ort.istListe() || ort.spalte < 2)
            m_fokus = ort;
    }
    std::string grundtext() const override { return "Summe"; }
    std::string normlistenEinheit() const override { return {}; }
    // Leads from the list of a or b to the field of the same column: list 1 becomes field 1, and
    // the focus moves with it. From list 2 there is no field to go to, so the focus stays and a
    // default Ort comes back.
    Ort eingabefeld() override {
        if (m_fokus.istListe() && m_fokus.spalte < 2)
            m_fokus = Ort::feld(m_fokus.spalte);
        return m_fokus.istFeld() ? m_fokus : Ort{};
    }
    // Returns an empty text on success and the message otherwise. m_a and m_b are set only after
    // both texts have been read, so "7" and "x" leave the last valid pair as it was. A number too
    // large for int is refused as well.
    std::string berechne(const std::vector<std::string>& feldtexte) override {
        int a = 0, b = 0;
        for (auto [text, wert] :
             {std::pair{&feldtexte.at(0), &a}, std::pair{&feldtexte.at(1), &b}}) {
            const auto [ende, fehler] =
                std::from_chars(text->data(), text->data() + text->size(), *wert);
            // from_chars stops without an error at the first character that does not fit: "2x"
            // gives 2 with the end at x. Comparing the end with that of the text refuses it.
            if (fehler != std::errc() || ende != text->data() + text->size())
                return "keine Zahl";
        }
        m_a = a;
        m_b = b;
        return {};
    }
    // Works on the pair berechne stored last, so a new input has to pass berechne first. 2 and 40
    // give the record "2", "40", "42", which also becomes the current one.
    blatt::Einfuegung fuegeEin() override {
        m_satz = {std::to_string(m_a), std::to_string(m_b), std::to_string(m_a + m_b)};
        return {m_saetze.einfuegen(m_satz), {}};
    }
    int normSaetze() const override { return 0; }
    void normsatz(int) override {}
    std::size_t normSpalte() const override { return 0; }

protected:
    void uebernimm(const Satzliste::Satz& satz) override { m_satz = satz; }

private:
    // Mutable because saetze() is const and yet hands out a reference that can be changed.
    mutable Satzliste m_saetze{3, Satzliste::Gleichstand::Ankunft};
    Ort m_fokus = Ort::feld(0);
    // With 1 and 1 as the start, an insertion before any berechne gives the record 1, 1, 2.
    int m_a = 1;
    int m_b = 1;
    Satzliste::Satz m_satz;
};

// A frame over a Summenmodell. The model and the columns are members and exist only after the base
// class is constructed, so they are handed over in the constructor's body through richteRahmenEin.
// The widgets belong to the sheet as their Qt parent.
class Summenblatt : public Blattrahmen {
public:
    Summenblatt() {
        setObjectName(QStringLiteral("Summen"));
        for (int s = 0; s < 3; ++s) {
            // Column 2 keeps null for field and radio button; code that goes over spalten has to
            // allow for that.
            Eingabe* feld = s < 2 ? new Eingabe(this) : nullptr;
            RadioKnopf* radio = s < 2 ? new RadioKnopf(this) : nullptr;
            auto* liste = new ListBox(this);
            liste->setObjectName(QStringLiteral("Liste%1").arg(s));
            liste->setGeometry(10 + 100 * s, 60, 90, 200);
            if (feld) {
                feld->setObjectName(QStringLiteral("Feld%1").arg(s));
                feld->setGeometry(10 + 100 * s, 10, 90, 22);
            }
            spalten.push_back({feld, liste, radio});
        }
        meldung = new QLabel(this);
        berechnen = new QPushButton(QStringLiteral("Berechnen"), this);
        loeschen = new QPushButton(QStringLiteral("Löschen"), this);
        schliessen = new QPushButton(QStringLiteral("Schließen"), this);
        loeschfeld =
            new Loeschfeld(this, {"Feld", "Eins", "Alle", "Keins", "Ok"}, {10, 60, 185, 113});
        // One of the four button places stays null, since this sheet creates three buttons.
        Teile teile{&modell, spalten, meldung, {berechnen, loeschen, nullptr, schliessen}};
        teile.loeschfeld = loeschfeld;
        richteRahmenEin(std::move(teile));
        resize(400, 300);
    }
    // The window is shown and activated first, because QApplication::focusWidget() names a widget
    // only in an active window. The tests read the sheet only after the pending events have run.
    void oeffne() {
        show();
        activateWindow();
        RBG1Click();
        ZeigeWerte(true, true);
        fenstertest::verarbeite();
    }
    // Sets the texts directly, without key events, and computes through the button. A disabled
    // button ignores click(), so the delete field must be closed.
    void tippe(const char* a, const char* b) {
        spalten[0].feld->setText(QString::fromLatin1(a));
        spalten[1].feld->setText(QString::fromLatin1(b));
        berechnen->click();
        fenstertest::verarbeite();
    }
    QStringList zeilen(int s) const {
        QStringList z;
        for (int i = 0; i < spalten[s].liste->anzahl(); ++i)
            z << spalten[s].liste->zeile(i);
        return z;
    }

    Summenmodell modell;
    std::vector<Spalte> spalten;
    QLabel* meldung;
    QAbstractButton* berechnen;
    QAbstractButton* loeschen;
    QAbstractButton* schliessen;
    Loeschfeld* loeschfeld;
};

TEST(Blattrahmen, berechnetInAlleSpaltenAuchInDieOhneFeld) {
    Summenblatt blatt;
    blatt.oeffne();
    // The record 1, 1, 2 is there right after opening.
    EXPECT_EQ(blatt.zeilen(2), QStringList{"2"});
    blatt.tippe("2", "40");
    EXPECT_EQ(blatt.zeilen(0), (QStringList{"1", "2"}));
    EXPECT_EQ(blatt.zeilen(2), (QStringList{"2", "42"}));
    // The new record is row 1, and it is selected in the computed column as well.
    EXPECT_EQ(blatt.spalten[2].liste->auswahl(), 1);
    EXPECT_EQ(blatt.meldung->text(), "Summe");
    EXPECT_TRUE(blatt.loeschen->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), blatt.spalten[0].feld);

    // "x" fails in berechne, so nothing is inserted and the two rows remain.
    blatt.tippe("x", "1");
    EXPECT_EQ(blatt.meldung->text(), "keine Zahl");
    EXPECT_EQ(blatt.zeilen(1).size(), 2);
}

TEST(Blattrahmen, klickInDieBerechneteSpalteZeigtDenSatzInDenFeldern) {
    Summenblatt blatt;
    blatt.oeffne();
    blatt.tippe("5", "6");
    ListBox* summen = blatt.spalten[2].liste;
    // visualItemRect is in coordinates of the viewport, so the click has to go there and not to
    // the list itself. Row 0 is the record 1, 1, 2, while 5, 6, 11 was the current one until now.
    QTest::mouseClick(summen->viewport(), Qt::LeftButton, {},
                      summen->visualItemRect(summen->item(0)).center());
    fenstertest::verarbeite();
    EXPECT_EQ(blatt.modell.fokus(), Ort::liste(2));
    EXPECT_EQ(blatt.spalten[0].feld->text(), "1");
    EXPECT_EQ(blatt.spalten[1].liste->auswahl(), 0);
    // A list without a field computes nothing.
    blatt.berechnen->click();
    // With the focus on list 2, eingabefeld finds no field, and the two rows stay two.
    EXPECT_EQ(blatt.zeilen(2).size(), 2);
}

TEST(Blattrahmen, loeschtDenAktuellenSatzAusAllenSpaltenUndSchliesst) {
    Summenblatt blatt;
    blatt.oeffne();
    blatt.tippe("5", "6");
    blatt.loeschen->click();
    // While the delete field is open, computing and the lists are locked; its Ok releases them
    // again.
    EXPECT_TRUE(blatt.loeschfeld->isVisible());
    EXPECT_FALSE(blatt.berechnen->isEnabled());
    EXPECT_FALSE(blatt.spalten[2].liste->isEnabled());
    blatt.loeschfeld->ok()->click(); // the current record is chosen
    fenstertest::verarbeite();
    // The current record was 5, 6, 11; the one from opening, with the sum 2, is left.
    EXPECT_EQ(blatt.zeilen(2), QStringList{"2"});
    EXPECT_EQ(blatt.modell.saetze().anzahl(), 1);
    EXPECT_TRUE(blatt.berechnen->isEnabled());
    blatt.schliessen->click();
    // Closing also empties the records and the lists, beyond hiding the window.
    EXPECT_EQ(blatt.modell.saetze().anzahl(), 0);
    EXPECT_EQ(blatt.zeilen(0).size(), 0);
    EXPECT_FALSE(blatt.isVisible());
}

} // namespace
