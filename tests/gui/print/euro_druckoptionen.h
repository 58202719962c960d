/*
 * A fixture that fills a session with records, builds the print options on it and drives them
 * through their preview. SetUp completes the session before the form is created from it; a test
 * then calls oeffne, and TearDown closes the form. Derived fixtures choose the number of records
 * through the constructor.
 */
#pragma once

#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "core/sitzung/sitzung.h"
#include "gui/print/form4.h"
#include "support/druckbeispiel.h"
#include "support/fenstertest.h"

#include <QAbstractButton>
#include <QAction>
#include <QPrintDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The print options over the euro sheet's records 1 to `saetze` in the session.
class EuroDruckoptionen : public ::testing::Test {
protected:
    explicit EuroDruckoptionen(int saetze = 130) : m_saetze(saetze) {}

    void SetUp() override {
        sitzung.Typ = 11;
        sitzung.Datenblatt = druckbeispiel::euroBlatt();
        sitzung.Nachkomma = 2;
        sitzung.Fokus2 = fokus2::FeldEinheit1;
        fuelle(m_saetze);
        form4 = std::make_unique<TForm4>(sitzung);
    }
    void TearDown() override { form4->close(); }

    // Record i pairs i with i times 1.95583, so record 100 starts from 100 and 195.583 before both
    // are formatted.
    void fuelle(int n) {
        for (int i = 1; i <= n; ++i)
            saetze.einfuegen({zahlformat::fest(i, 17, 2), zahlformat::fest(i * 1.95583L, 17, 2)});
    }
    void oeffne() {
        form4->oeffneModal();
        fenstertest::verarbeite();
    }

    // The "Drucken" action of Qt's print preview, in German or in English.
    static QAction* druckAktion(QWidget* vorschau) {
        // Stays null if no action has either text; of several matches the last is taken.
        QAction* drucken = nullptr;
        for (QAction* a : vorschau->findChildren<QAction*>())
            if (a->text() == QLatin1String("Drucken") || a->text() == QLatin1String("Print"))
                drucken = a;
        return drucken;
    }
    // "&Vorschau", its "Drucken", and Qt's print dialog taken as it stands; whether the preview
    // came up and printed.
    bool druckeAusDerVorschau() {
        // Each handler is registered before the step that opens its dialog, since a modal dialog
        // holds up the caller until it is closed. A failed ASSERT leaves only the handler, so
        // gedruckt then stays false.
        bool gedruckt = false;
        fenstertest::wennModal("Vorschau", [&gedruckt](QWidget* vorschau) {
            QAction* drucken = druckAktion(vorschau);
            ASSERT_NE(drucken, nullptr);
            fenstertest::wennModal("", [](QWidget* dialog) {
                ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            drucken->trigger();
            gedruckt = true;
        });
        QTest::mouseClick(fenstertest::kind<QAbstractButton>(form4.get(), "ButtonVorschau"),
                          Qt::LeftButton);
        return gedruckt;
    }

    Sitzung sitzung;
    // An alias into sitzung, so it has to be declared after it. form4 comes later still and is
    // therefore destroyed before the session it was built on.
    Satzliste& saetze = sitzung.Blattsaetze;
    std::unique_ptr<TForm4> form4;
    ton::Aufnahme toene;

private:
    int m_saetze;
};
