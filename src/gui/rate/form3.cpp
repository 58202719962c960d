/*
 * Builds the rate dialog and keeps its six fields in step with the working copy Entwurf. Showing
 * the dialog writes Entwurf into the fields; leaving a field sends the texts through the check,
 * shows the info or the error text and writes Entwurf into the fields again. The caller sets
 * Entwurf, Typ and Uebernahme before showing, because the setup reads all three. Uebernahme first
 * selects what is asked for and, once a button closes the dialog, tells whether the entries were
 * accepted.
 */
#include "gui/rate/form3.h"

#include "core/common/farbe.h"
#include "core/common/zahlformat.h"
#include "core/common/zusatz.h"
#include "gui/access/zugang.h"
#include "gui/dialog/hilfe.h"
#include "gui/rate/ezbkurse_texte.h"
#include "gui/rate/form3_namen.h"
#include "gui/rate/form3_texte.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"

#include <QGroupBox>

namespace {
using texte::q;

Eingabe* feld(QWidget* eltern, const char* name, QRect platz, int laenge) {
    auto* e = bau::control<Eingabe>(eltern, name, platz);
    e->setzeTippgrenze(laenge);
    return e;
}
} // namespace

TForm3::TForm3(QWidget* parent) : Formular(parent) {
    namespace t = form3_texte;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(393, 343);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    auto* groupBox1 = bau::control<QGroupBox>(this, "GroupBox1", {16, 16, 361, 73});
    groupBox1->setTitle(q(t::Kursgruppe));
    m_label1 = bau::label(groupBox1, "Label1", {8, 24, 138, 13});
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit[0] = feld(groupBox1, "Edit1", {152, 21, 73, 21}, entwurf::KursLaenge);
    m_label2 = bau::label(groupBox1, "Label2", {227, 24, 120, 13});
    // The labels are wider than in the first design, so that their texts are not cut.
    bau::label(groupBox1, "Label3", {8, 48, 210, 13}, q(t::Nachkommafrage));
    m_edit[1] = feld(groupBox1, "Edit2", {222, 46, 17, 21}, entwurf::NachkommaLaenge);

    m_groupBox2 = bau::control<QGroupBox>(this, "GroupBox2", {16, 96, 361, 65});
    m_groupBox2->setTitle(q(t::Info));
    m_label4 = bau::label(m_groupBox2, "Label4", {8, 16, 345, 41});
    m_label4->setAlignment(Qt::AlignCenter);
    m_label4->setWordWrap(true);
    farben::setzeHintergrund(m_label4, Farbe(farbcode::Schaltflaeche));

    m_groupBox3 = bau::control<QGroupBox>(this, "GroupBox3", {16, 168, 361, 132});
    m_groupBox3->setTitle(q(t::Namensgruppe));
    bau::label(m_groupBox3, "Label7", {8, 27, 104, 13}, q(t::Name1));
    m_edit[2] = feld(m_groupBox3, "Edit3", {144, 22, 129, 21}, 20);
    bau::label(m_groupBox3, "Label5", {8, 49, 135, 13}, q(t::Kurz1));
    m_edit[3] = feld(m_groupBox3, "Edit4", {144, 48, 73, 21}, 10);
    bau::label(m_groupBox3, "Label8", {8, 83, 104, 13}, q(t::Name2));
    m_edit[4] = feld(m_groupBox3, "Edit5", {144, 80, 129, 21}, 20);
    bau::label(m_groupBox3, "Label6", {8, 107, 135, 13}, q(t::Kurz2));
    m_edit[5] = feld(m_groupBox3, "Edit6", {144, 104, 73, 21}, 10);

    m_bitBtn1 = bau::knopf(this, "BitBtn1", {16, 312, 105, 25}, q(t::Fertig), q(t::FertigHinweis),
                           QStyle::SP_DialogApplyButton);
    m_bitBtn2 = bau::knopf(this, "BitBtn2", {272, 312, 105, 25}, q(t::Abbrechen),
                           q(t::AbbrechenHinweis), QStyle::SP_DialogCancelButton);
    setzeStandardKnopf(m_bitBtn1);
    setzeAbbruchKnopf(m_bitBtn2);
    m_kursLaden = bau::knopf(this, "KursLaden", {144, 312, 105, 25}, q(ezbkurse_texte::KursLaden),
                             q(ezbkurse_texte::KursLadenHinweis));

    // The unit names come before the rate, unlike their places on the form. setTabOrder links two
    // neighbours at a time, so the pairs have to be linked from front to back.
    QWidget* reihenfolge[] = {m_edit[2], m_edit[3], m_edit[4],   m_edit[5], m_edit[0],
                              m_edit[1], m_bitBtn1, m_kursLaden, m_bitBtn2};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        QWidget::setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    for (Eingabe* e : m_edit)
        connect(e, &Eingabe::verlassen, this,
                [this, e](QWidget* naechster) { ExitEdit(e, naechster); });
    connect(m_bitBtn1, &QAbstractButton::clicked, this, [this] { BtnClick(m_bitBtn1); });
    connect(m_bitBtn2, &QAbstractButton::clicked, this, [this] { BtnClick(m_bitBtn2); });
    connect(m_kursLaden, &QAbstractButton::clicked, this, [this] { KursLadenClick(); });
    // Looks the controls up by object name and takes the group titles as spoken names, so it has
    // to run after the controls are built and titled.
    form3_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("kursanpassung"));
}

// The texts around the rate follow the unit names: with "Dollar" as the first, the label reads "1
// Dollar =".
void TForm3::ZeigeEntwurf() {
    m_label1->setText(q("1 " + Entwurf.Name1.str() + " ="));
    m_label2->setText(q(Entwurf.Name2.str()));
    form3_namen::nenneKurs(this, Entwurf.Name1.str(), Entwurf.Name2.str());
    m_edit[0]->zeigeText(q(entwurf::kursText(Entwurf.Kurs)));
    m_edit[1]->zeigeText(q(zahlformat::ganz(Entwurf.Nachkomma)));
    m_edit[2]->zeigeText(q(Entwurf.Name1.str()));
    m_edit[3]->zeigeText(q(Entwurf.Kurz1.str()));
    m_edit[4]->zeigeText(q(Entwurf.Name2.str()));
    m_edit[5]->zeigeText(q(Entwurf.Kurz2.str()));
}

void TForm3::Init_Form3() {
    // Setting up moves the focus between the fields; that is no leaving of a field.
    m_richtetEin = true;
    // An earlier showing may have left these set; an old error would keep "Fertig" from closing.
    m_fehlerGezeigt = false;
    m_knopfSchliesst = false;
    ZeigeEntwurf();
    zeigeInfo();
    // With the names hidden, the focus below has to start in the rate field instead of the first
    // name.
    m_groupBox3->setVisible(!Uebernahme);
    m_kursLaden->setVisible(ezbwahl::bietetKurse(Typ));
    (Uebernahme ? m_edit[0] : m_edit[2])->setFocus(Qt::TabFocusReason);
    m_richtetEin = false;
}

entwurf::Pruefung TForm3::PruefeEntwurf() {
    entwurf::Felder felder;
    felder.kurs = texte::utf8(m_edit[0]->text());
    felder.nachkomma = texte::utf8(m_edit[1]->text());
    // The hidden name fields are not read; their texts stay empty, and the flag passed below tells
    // the check which case it has.
    if (!Uebernahme) {
        felder.name1 = texte::utf8(m_edit[2]->text());
        felder.kurz1 = texte::utf8(m_edit[3]->text());
        felder.name2 = texte::utf8(m_edit[4]->text());
        felder.kurz2 = texte::utf8(m_edit[5]->text());
    }
    return entwurf::PruefeEntwurf(felder, Uebernahme, Entwurf);
}

void TForm3::zeigeInfo() {
    m_groupBox2->setTitle(q(form3_texte::Info));
    zugang::zeigeMeldung(m_label4, q(form3_texte::Infotext), false);
}

void TForm3::zeigeFehler(const entwurf::Pruefung& pruefung) {
    m_groupBox2->setTitle(q(form3_texte::Fehler));
    Meldung = entwurf::meldung(pruefung.Fehlercode);
    zugang::zeigeMeldung(m_label4, texte::mitZeilenumbruechen(q("\r" + Meldung)), true);
}

void TForm3::ExitEdit(Eingabe* sender, QWidget* naechster) {
    if (m_richtetEin || !isVisible())
        return;
    // Going to "Abbrechen" skips the check, so a bad entry cannot hold the user back. The sender
    // is a field and not "Fertig", so BtnClick closes with Uebernahme false.
    if (naechster == m_bitBtn2) {
        BtnClick(sender);
        return;
    }
    const entwurf::Pruefung pruefung = PruefeEntwurf();
    m_fehlerGezeigt = pruefung.Fehlercode != 0;
    Eingabe* fehlerfeld = nullptr;
    if (m_fehlerGezeigt) {
        zeigeFehler(pruefung);
        // Fehlerfeld counts from 1, as the object names do: 3 means Edit3, which is m_edit[2].
        fehlerfeld = m_edit[pruefung.Fehlerfeld - 1];
        fehlerfeld->setFocus(Qt::TabFocusReason);
    } else {
        zeigeInfo();
    }
    ZeigeEntwurf();
    // Selected only now, because ZeigeEntwurf has just rewritten the texts.
    if (fehlerfeld && fehlerfeld->hasFocus())
        fehlerfeld->selectAll();
}

void TForm3::BtnClick(QObject* sender) {
    // Enter presses "Fertig" with the focus still in a field, which then was never left:
    // it is checked first.
    if (auto* feld = qobject_cast<Eingabe*>(focusWidget()); sender == m_bitBtn1 && feld)
        ExitEdit(feld, m_bitBtn1);
    // A click on "Fertig" that left a refused field behind does not close.
    if (sender == m_bitBtn1 && m_fehlerGezeigt)
        return;
    // From here the flag is the result and no longer the mode. The check above still needs the
    // mode, so it must come first.
    Uebernahme = sender == m_bitBtn1;
    farben::setzeHintergrund(m_label4, Farbe(farbcode::Schaltflaeche));
    m_knopfSchliesst = true;
    close();
}

// Never refuses to close; it only settles the result. Without a refused entry the close box leaves
// Uebernahme as it was before showing.
bool TForm3::darfSchliessen() {
    // Only the close box comes here without a button: after a refused entry it cancels.
    if (!m_knopfSchliesst && m_fehlerGezeigt)
        Uebernahme = false;
    m_knopfSchliesst = false;
    return true;
}
