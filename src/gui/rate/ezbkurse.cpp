/*
 * Lets the user pick a currency's euro rate and a base currency, from stored rates at first and
 * from freshly downloaded ones once they arrive. Each activation reads the stored rates, fills the
 * list and starts a download; a good download replaces the rates, refills the list and is stored
 * in turn. A failed one leaves the rates in place and only changes the status text. Accepting
 * writes the choice and its origin into members and closes the window, so an unset choice means
 * that nothing was taken.
 */
#include "gui/rate/ezbkurse.h"

#include "core/common/datum.h"
#include "core/common/farbe.h"
#include "core/common/zahlformat.h"
#include "core/rate/ezbablage.h"
#include "core/rate/ezbnamen.h"
#include "core/rate/ezbstand.h"
#include "gui/access/zugang.h"
#include "gui/dialog/hilfe.h"
#include "gui/rate/ezbkurse_texte.h"
#include "gui/storage/zwischenspeicher.h"
#include "gui/ui/bau.h"
#include "gui/ui/farben.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {
namespace t = ezbkurse_texte;
using texte::q;

// Swaps the first point for the program's decimal separator: with a comma, 1.0842 becomes 1,0842.
// Text without a point comes back unchanged.
std::string mitTrenner(std::string s) {
    const std::size_t punkt = s.find('.');
    if (punkt != std::string::npos)
        s.replace(punkt, 1, zahlformat::dezimaltrenner());
    return s;
}
} // namespace

EzbKurse::EzbKurse(std::uint8_t typ, QWidget* parent)
    : Formular(parent), m_typ(typ), m_ordner(zwischenspeicher::ordner()) {
    setObjectName(QStringLiteral("EzbKurse"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(460, 400);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    auto* listenLabel = bau::label(this, "EzbListeLabel", {8, 8, 300, 14}, q(t::Liste));
    m_liste = bau::control<QTreeWidget>(this, "EzbListe", {8, 26, 444, 200});
    m_liste->setColumnCount(3);
    m_liste->setHeaderLabels({q(t::Waehrung), q(t::Code), q(t::Kurs)});
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->header()->resizeSection(0, 190);
    m_liste->header()->resizeSection(1, 50);
    listenLabel->setBuddy(m_liste);

    auto* basisLabel = bau::label(this, "EzbBasisLabel", {8, 236, 60, 14}, q(t::Basis));
    m_basis = bau::control<QComboBox>(this, "EzbBasis", {70, 232, 240, 22});
    basisLabel->setBuddy(m_basis);

    m_stand = bau::label(this, "EzbStand", {8, 262, 444, 96});
    m_stand->setWordWrap(true);
    m_stand->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_stand->setTextInteractionFlags(Qt::TextSelectableByMouse);
    farben::setzeHintergrund(m_stand, Farbe(farbcode::Schaltflaeche));

    m_uebernehmen = bau::knopf(this, "EzbUebernehmen", {8, 368, 105, 25}, q(t::Uebernehmen),
                               q(t::UebernehmenHinweis), QStyle::SP_DialogApplyButton);
    m_laden = bau::knopf(this, "EzbLaden", {177, 368, 105, 25}, q(t::Laden), q(t::LadenHinweis),
                         QStyle::SP_BrowserReload);
    m_abbrechen = bau::knopf(this, "EzbAbbrechen", {347, 368, 105, 25}, q(t::Abbrechen),
                             q(t::AbbrechenHinweis), QStyle::SP_DialogCancelButton);
    setzeStandardKnopf(m_uebernehmen);
    setzeAbbruchKnopf(m_abbrechen);

    // setTabOrder() links two widgets at a time, so the loop chains neighbours; the order of this
    // array is the order of the Tab key.
    QWidget* reihenfolge[] = {m_liste, m_basis, m_uebernehmen, m_laden, m_abbrechen};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        QWidget::setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    zugang::beschrifte(listenLabel, m_liste);
    zugang::beschrifte(basisLabel, m_basis);
    zugang::alsMeldung(m_stand);

    connect(&m_abruf, &Kursabruf::fertig, this,
            [this](const Kursabruf::Ergebnis& e) { angekommen(e); });
    connect(m_laden, &QAbstractButton::clicked, this, [this] { lade(); });
    connect(m_uebernehmen, &QAbstractButton::clicked, this, [this] { uebernimm(); });
    connect(m_abbrechen, &QAbstractButton::clicked, this, [this] { close(); });
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, [this] { pruefeWahl(); });
    // Activating a row gets round the button, which is why uebernimm() checks for itself whether
    // the button is enabled.
    connect(m_liste, &QTreeWidget::itemActivated, this, [this] { uebernimm(); });
    hilfe::fuerFenster(this, QStringLiteral("kursanpassung"));
}

// Clears the last choice first, so that closing without accepting cannot hand on an old one. The
// stored rates are shown before the download starts, which keeps the window usable while it runs
// or when it fails.
void EzbKurse::aktivierung() {
    m_wahl.reset();
    m_herkunft.clear();
    const Datum heute = datum::heute();
    ezbdatei::Lesung gespeichert = ezbablage::lies(m_ordner, heute);
    m_kurse = std::move(gespeichert.kurse);
    m_geladen = false;
    zeigeKurse();
    m_liste->setFocus(Qt::TabFocusReason);
    lade();
}

void EzbKurse::lade() {
    const Datum* tag = m_kurse ? &m_kurse->tag : nullptr;
    // The status is written before the start, so that it cannot overwrite what angekommen()
    // reports.
    zeigeStand(ezbstand::laedt(texte::utf8(Kursabruf::adresse())) + "\n" +
                   ezbstand::gespeichert(tag, datum::heute()),
               false);
    m_abruf.starte();
}

// Both failures return before m_kurse is touched, so rates already on display stay selectable.
void EzbKurse::angekommen(const Kursabruf::Ergebnis& e) {
    const Datum heute = datum::heute();
    if (!e.ok) {
        zeigeFehler(ezbstand::fehler(e.fehler, e.detail, e.adresse));
        return;
    }
    // A view into the bytes of the result, not a copy; it holds only during this call, and both
    // the parser and the storing below read it.
    const std::string_view daten(e.daten.constData(), static_cast<std::size_t>(e.daten.size()));
    ezbdatei::Lesung l = ezbdatei::lies(daten, heute);
    if (!l.kurse) {
        zeigeFehler(ezbstand::fehler(ezbstand::Fehler::Format, l.grund, e.adresse));
        return;
    }
    m_kurse = std::move(l.kurse);
    m_geladen = true;
    zeigeKurse();
    const std::string stand = ezbstand::stand(m_kurse->tag, heute, ezbstand::Quelle::Geladen);
    // The downloaded bytes are stored as they came, and only after they parsed, so an unreadable
    // download does not replace the stored rates. If storing fails, the new rates still count and
    // the status says so.
    const ganzdatei::Ergebnis behalten = ezbablage::behalte(m_ordner, daten);
    if (behalten)
        zeigeStand(stand, false);
    else
        zeigeStand(stand + "\n" + ezbstand::nichtGespeichert(behalten.meldung), true);
}

void EzbKurse::zeigeFehler(const std::string& text) {
    const Datum heute = datum::heute();
    const Datum* tag = m_kurse ? &m_kurse->tag : nullptr;
    // After a failure the second part names the rates still in use: loaded ones if a download
    // succeeded since the activation, otherwise the stored ones, where a null day stands for none.
    zeigeStand(text + "\n" +
                   (m_geladen && tag ? ezbstand::stand(*tag, heute, ezbstand::Quelle::Geladen)
                                     : ezbstand::gespeichert(tag, heute)),
               true);
}

void EzbKurse::zeigeStand(const std::string& text, bool fehler) {
    zugang::zeigeMeldung(m_stand, texte::mitZeilenumbruechen(q(text)), fehler);
}

// Rebuilds the list and the base currencies from m_kurse and restores the selection. Both old
// values have to be read before the clearing, which loses them.
void EzbKurse::zeigeKurse() {
    const std::string vorher = gewaehlterCode();
    const QString basisVorher = m_basis->currentData().toString();
    {
        // Without the blocker, clearing could run pruefeWahl() through the selection signal in the
        // middle of the rebuild.
        const QSignalBlocker sperre(m_liste);
        m_liste->clear();
    }
    m_basis->clear();
    // The euro is added even without rates, so index 0 exists as the fallback below.
    m_basis->addItem(q(t::Euro), QStringLiteral("EUR"));
    QTreeWidgetItem* wahl = nullptr;
    if (m_kurse) {
        for (const ezbdatei::Kurs& k : m_kurse->kurse) {
            const QString name = q(ezbnamen::nameOderCode(k.code));
            // The list owns the row through its parent argument. Column 1 has to hold the bare
            // code, because gewaehlterCode() reads it back from there.
            auto* zeile = new QTreeWidgetItem(
                m_liste,
                {name, q(k.code), q(std::string(t::EinEuro) + mitTrenner(k.text) + " " + k.code)});
            m_basis->addItem(name + QStringLiteral(" (") + q(k.code) + QStringLiteral(")"),
                             q(k.code));
            const std::string bevorzugt =
                ezbwahl::nimmtNurDollar(m_typ) ? std::string("USD") : vorher;
            // With no earlier selection the first row wins, as wahl is still null only then. With
            // JPY selected before, the rows ahead of it match nothing and JPY is taken; if that
            // code is gone, wahl stays null.
            if (k.code == bevorzugt || (!wahl && bevorzugt.empty()))
                wahl = zeile;
        }
    }
    const int basis = m_basis->findData(basisVorher);
    // findData() gives -1 for a base that is no longer offered; the euro takes its place.
    m_basis->setCurrentIndex(basis < 0 ? 0 : basis);
    m_basis->setEnabled(!ezbwahl::nimmtNurDollar(m_typ) && m_kurse.has_value());
    if (wahl)
        m_liste->setCurrentItem(wahl);
    // Called directly as well, since the clearing was silent and without a row to select no signal
    // would update the button.
    pruefeWahl();
}

// A row can be current without being selected, so both are checked; otherwise the result is empty.
std::string EzbKurse::gewaehlterCode() const {
    const QTreeWidgetItem* zeile = m_liste->currentItem();
    return zeile && zeile->isSelected() ? texte::utf8(zeile->text(1)) : std::string();
}

void EzbKurse::pruefeWahl() {
    m_uebernehmen->setEnabled(m_kurse && ezbwahl::nehmbar(m_typ, gewaehlterCode()));
}

void EzbKurse::uebernimm() {
    if (!m_kurse || !m_uebernehmen->isEnabled())
        return;
    const std::string basis = texte::utf8(m_basis->currentData().toString());
    // waehle() may give no choice; the window then stays open and the origin stays as it was.
    m_wahl = ezbwahl::waehle(m_typ, *m_kurse, gewaehlterCode(), basis);
    if (!m_wahl)
        return;
    m_herkunft = ezbwahl::herkunft(m_kurse->tag);
    close();
}

// Closing is never refused, but a running download is stopped first.
bool EzbKurse::darfSchliessen() {
    if (m_abruf.laeuft())
        m_abruf.brichAb();
    return true;
}

void EzbKurse::keyPressEvent(QKeyEvent* event) {
    // While loading, Esc stops the download and the window stays.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_abruf.laeuft()) {
        m_abruf.brichAb();
        event->accept();
        return;
    }
    // Other keys, Esc with a modifier and Esc without a running download get the base class's
    // handling.
    Formular::keyPressEvent(event);
}
