/*
 * Turns a chosen kind and variant into one of three sheets and runs that sheet in place of the
 * main window. A click in the first group rebuilds the second from the catalogue in auswahl; a
 * click in the second changes only the description. The description is kept in the convert
 * button's tooltip, and the info line copies it from there. Button1Click writes the type into the
 * shared session before it asks the matching source for its sheet, so the sources must be set by
 * then or the click opens nothing.
 */
#include "gui/app/form1.h"

#include "core/app/auswahl.h"
#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"
#include "core/sitzung/sitzung.h"
#include "gui/app/form1_texte.h"
#include "gui/dialog/hilfe.h"
#include "gui/dialog/meldung.h"
#include "gui/ui/bau.h"
#include "gui/ui/farben.h"
#include "gui/ui/radio.h"

using texte::q;
namespace t = form1_texte;

TForm1::TForm1(Sitzung& sitzung, QWidget* parent) : Formular(parent, true), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(440, 300);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    QLabel* label1 = bau::label(this, "Label1", {120, 8, 208, 24}, q(t::Ueberschrift));
    label1->setFont(bau::schrift(QStringLiteral("Arial"), 21, true, true));
    QLabel* label2 = bau::label(this, "Label2", {80, 48, 285, 32}, q(t::Zweck));
    label2->setAlignment(Qt::AlignCenter);
    label2->setWordWrap(true);
    QFont zweckSchrift = font();
    zweckSchrift.setPixelSize(13);
    label2->setFont(zweckSchrift);

    m_auswahl1 = bau::control<RadioGruppe>(this, "Auswahl_1", {16, 104, 145, 113}, q(t::Auswahl));
    QStringList arten;
    // The entries keep the catalogue's order, because BauAuswahl and auswahl::typ take the group's
    // index as the position of the kind.
    for (const auswahl::Art& art : auswahl::arten())
        arten << q(art.eintrag);
    m_auswahl1->setzeEintraege(arten);
    // Wider than in the first design, so that the longest variant is not cut.
    m_auswahl2 = bau::control<RadioGruppe>(this, "Auswahl_2", {192, 104, 232, 113});

    m_info_1 = bau::label(this, "Info_1", {16, 232, 401, 25});
    m_info_1->setAlignment(Qt::AlignCenter);
    m_info_1->setWordWrap(true);

    // The four buttons are 95 wide and start 108 apart (14, 122, 230, 338), which leaves gaps of
    // 13; the last one ends at 433 of the 440 wide client area.
    m_button2 = bau::knopf(this, "Button2", {14, 264, 95, 25}, q(t::Beenden), {},
                           QStyle::SP_DialogCloseButton);
    m_info1 = bau::knopf(this, "Info1", {122, 264, 95, 25}, q(t::Info), q(t::InfoHinweis),
                         QStyle::SP_MessageBoxInformation);
    m_info2 = bau::knopf(this, "Info2", {230, 264, 95, 25}, q(t::Hinweis), {},
                         QStyle::SP_FileDialogInfoView);
    m_button1 = bau::knopf(this, "Button1", {338, 264, 95, 25}, q(t::Umrechnen), {},
                           QStyle::SP_DialogApplyButton);
    setzeStandardKnopf(m_button1);
    setzeAbbruchKnopf(m_button2);

    // The connections must stand before the setzeIndex(0) below: the first selection reaches
    // BauAuswahl only through this signal, and BauAuswahl in turn needs the info line and the
    // buttons made above.
    connect(m_auswahl1, &RadioGruppe::geklickt, this, &TForm1::Auswahl_1Click);
    connect(m_auswahl2, &RadioGruppe::geklickt, this, &TForm1::Auswahl_2Click);
    connect(m_button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connect(m_button2, &QAbstractButton::clicked, this, [this] { close(); });
    connect(m_info1, &QAbstractButton::clicked, this, &TForm1::Info1Click);
    connect(m_info2, &QAbstractButton::clicked, this, &TForm1::Info2Click);
    hilfe::fuerFenster(this, QStringLiteral("hauptfenster"));

    // Creating the window selects the first kind, which fills the variants.
    m_auswahl1->setzeIndex(0);
}

// For sheets that already exist: each pointer is wrapped in a source that returns the same sheet
// every time. A null pointer is allowed and makes its kind of sheet open nothing.
void TForm1::setzeBlaetter(Formular* form2, Formular* form5, Formular* form6) {
    setzeBlaetter([form2] { return form2; }, [form5] { return form5; }, [form6] { return form6; });
}

// A source is called again on every press of the convert button, so one that builds its sheet has
// to keep it itself if the same sheet is to come back.
void TForm1::setzeBlaetter(Blattquelle form2, Blattquelle form5, Blattquelle form6) {
    m_form2 = std::move(form2);
    m_form5 = std::move(form5);
    m_form6 = std::move(form6);
}

void TForm1::Auswahl_1Click() {
    BauAuswahl(m_auswahl1->index());
}

void TForm1::BauAuswahl(int artIndex) {
    // Undoes what the else branch below leaves behind, so that a valid kind after an invalid one
    // gets its normal background and a working button again.
    farben::setzeHintergrund(m_info_1, Farbe(farbcode::Schaltflaeche));
    m_button1->setEnabled(true);
    m_auswahl2->leeren();
    const auto arten = auswahl::arten();
    if (artIndex >= 0 && artIndex < static_cast<int>(arten.size())) {
        const auswahl::Art& art = arten[static_cast<std::size_t>(artIndex)];
        // The captions are a separate list with five entries: a sixth kind in the catalogue
        // without a caption here makes at() throw.
        m_auswahl2->setTitle(q(t::Arten.at(static_cast<std::size_t>(artIndex))));
        QStringList varianten;
        for (const auswahl::Variante& v : art.varianten)
            varianten << q(v.text);
        m_auswahl2->setzeEintraege(varianten);
        // standardVariante must be a valid position in art.varianten, since the tooltip below
        // indexes with it unchecked.
        m_auswahl2->setzeIndex(art.standardVariante);
        m_button1->setToolTip(
            q(art.varianten[static_cast<std::size_t>(art.standardVariante)].beschreibung));
    } else {
        m_button1->setEnabled(false);
        farben::setzeHintergrund(m_info_1, Farbe(farbcode::Rot));
        m_button1->setToolTip(q(auswahl::NichtBearbeitet));
        m_auswahl2->setTitle(q(auswahl::NichtBearbeitetTitel));
    }
    m_info_1->setText(m_button1->toolTip());
    // Has to follow the rebuilding of the variants, whose new entries need their place between the
    // kinds and the buttons.
    ordneTabfolge();
}

void TForm1::ordneTabfolge() {
    RadioGruppe::tabfolge({m_auswahl1, m_auswahl2, m_button1, m_info1, m_info2, m_button2});
}

void TForm1::Auswahl_2Click() {
    const auto arten = auswahl::arten();
    const int art = m_auswahl1->index();
    const int variante = m_auswahl2->index();
    // An index outside either list leaves the tooltip as it was, and the info line then repeats
    // that text.
    if (art >= 0 && art < static_cast<int>(arten.size())) {
        const auto varianten = arten[static_cast<std::size_t>(art)].varianten;
        if (variante >= 0 && variante < static_cast<int>(varianten.size()))
            m_button1->setToolTip(q(varianten[static_cast<std::size_t>(variante)].beschreibung));
    }
    m_info_1->setText(m_button1->toolTip());
}

void TForm1::Button1Click() {
    // Set before the sheet opens, because the sheets learn from the session which variant they
    // work for.
    m_sitzung.Typ = auswahl::typ(m_auswahl1->index(), m_auswahl2->index());
    switch (auswahl::ziel(m_sitzung.Typ)) {
    case auswahl::Ziel::Umrechenblatt:
        zeigeBlatt(m_form2 ? m_form2() : nullptr);
        break;
    case auswahl::Ziel::Temperaturblatt:
        zeigeBlatt(m_form5 ? m_form5() : nullptr);
        break;
    case auswahl::Ziel::Windchillblatt:
        zeigeBlatt(m_form6 ? m_form6() : nullptr);
        break;
    case auswahl::Ziel::KeinDatenblatt:
        // Every variant of the catalogue has its sheet.
        break;
    }
}

void TForm1::zeigeBlatt(Formular* blatt) {
    // Leaving before hide() matters: otherwise a missing sheet would make the main window vanish
    // for nothing.
    if (!blatt)
        return;
    hide();
    // Blocks until the sheet is closed. The sheet may be the last visible window then, which does
    // not end the program because anwendung::richteEin turns quitting on the last closed window
    // off.
    blatt->zeigeModal();
    show();
    activateWindow();
}

bool TForm1::darfSchliessen() {
    Meldung = t::Beenden_Frage;
    Signal(ton::Frage, true);
    // Only an explicit no keeps the window open; every other answer lets it close.
    return meldung::zeige(this, meldung::Art::Bestaetigung, q(Meldung)) != meldung::Antwort::Nein;
}

void TForm1::Info1Click() {
    Signal(ton::Ausrufezeichen, true);
    meldung::zeige(this, meldung::Art::Information,
                   q(t::Programminfo) + q(t::VersionZeile) + QStringLiteral(WANDLEX_VERSION));
}

void TForm1::Info2Click() {
    Signal(ton::Ausrufezeichen, true);
    meldung::zeige(this, meldung::Art::Hinweis, q(t::HinweisText), q(t::HinweisTitel));
}
