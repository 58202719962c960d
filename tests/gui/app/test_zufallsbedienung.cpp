// Random use of the whole program: a seeded, reproducible sequence of user actions across
// all windows, with the invariants of the sheets checked after every action.
//   WANDLEX_ZUFALL_SEEDS="7 8"   seeds to run (default: three fixed ones)
//   WANDLEX_ZUFALL_AKTIONEN=N    actions per seed (default 3000)
//   WANDLEX_ZUFALL_SEKUNDEN=S    time per seed (default 60)
#include "core/app/auswahl.h"
#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/common/zahltext.h"
#include "core/sheet/katalog.h"
#include "core/windchill/windchill.h"
#include "core/windchill/windchill_texte.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/dialog/meldung.h"
#include "gui/frame/kopieraktionen_texte.h"
#include "gui/print/form4.h"
#include "gui/print/hintergrund.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"
#include "gui/windchill/form6.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

// An unset variable or text that is no integer gives the default; a valid 0 counts as set, and a
// run of 0 actions then only checks and closes down.
int umgebung(const char* name, int standard) {
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(name, &ok);
    return ok ? wert : standard;
}

// Pieces are separated by single spaces, so doubled spaces give empty pieces, which are skipped:
// "7  8" yields 7 and 8. toUInt returns 0 for a piece that is no number, so such a piece runs as
// seed 0.
std::vector<unsigned> seeds() {
    const QByteArray text = qgetenv("WANDLEX_ZUFALL_SEEDS");
    if (text.isEmpty())
        return {20261215u, 4711u, 1u};
    std::vector<unsigned> ergebnis;
    for (const QByteArray& teil : text.split(' '))
        if (!teil.isEmpty())
            ergebnis.push_back(teil.toUInt());
    return ergebnis;
}

// The program's windows, and Qt's dialogs that they open.
const std::array<std::string, 7> Formulare = {"Form1", "Form2", "Form3",   "Form4",
                                              "Form5", "Form6", "Massstab"};
#ifdef _WIN32
// Windows' print dialog is the system's own, not Qt's widgets: no test can answer it.
const std::array<std::string, 3> QtDialoge = {"Vorschau", "PdfDialog", "CsvDialog"};
#else
// Both the steering in lenke and the coverage demands at the end of the test walk this list. A
// dialog left out of it is neither headed for nor required.
const std::array<std::string, 4> QtDialoge = {"Druckdialog", "Vorschau", "PdfDialog", "CsvDialog"};
#endif
// How a Qt dialog is answered.
const std::array<std::string, 4> Antworten = {"accept", "cancel", "Escape", "close box"};

// A window's name; Qt's own file dialogs (the CSV dialog, the preview's PDF export) and print
// dialogs have none of their own.
std::string fensterName(const QWidget* w) {
    // A file dialog named PdfDialog falls through to its object name below. The others are told
    // apart by window title: the CSV title gives "CsvDialog", anything else "Dateidialog".
    if (qobject_cast<const QFileDialog*>(w) && w->objectName() != QLatin1String("PdfDialog"))
        return w->windowTitle() == texte::q(kopieraktionen_texte::CsvTitel) ? "CsvDialog"
                                                                            : "Dateidialog";
    if (qobject_cast<const QPrintDialog*>(w))
        return "Druckdialog";
    return w->objectName().toStdString();
}

// "Dateidialog" is accepted here without being in QtDialoge: it gets answered like the others when
// it turns up, but no share of the actions is owed to it.
bool istQtDialog(const std::string& name) {
    return name == "Dateidialog" ||
           std::find(QtDialoge.begin(), QtDialoge.end(), name) != QtDialoge.end();
}

// Blanks around the number are dropped before parsing. The two counts that ZahlAusText also
// delivers are not needed here; the result may be used only when gueltig comes back true.
long double wertAus(const QString& zeile, bool& gueltig) {
    std::uint8_t zeichen = 0, nachkomma = 0;
    return ZahlAusText(zeile.trimmed().toStdString(), gueltig, zeichen, nachkomma);
}

class Zufallsbedienung {
public:
    // The seed is stored beside the generator because the generator cannot give it back, and the
    // violation report has to name it for a replay.
    Zufallsbedienung(unsigned seed, QString dokumente)
        : m_seed(seed), m_zufall(seed), m_dokumente(std::move(dokumente)) {}

    // Runs the actions; returns an empty text or the description of the first violation.
    std::string lauf(int aktionen, int sekunden) {
        m_aktionenMax = aktionen;
        m_sekunden = sekunden;
        m_uhr.start();

        // Message boxes are answered here, inside the action that raised them, and not by a step.
        // The answer comes from the same generator as the actions, so it belongs to the
        // reproducible sequence. A number is drawn for every box, even where the switch below
        // returns Ok in any case.
        meldung::Testantworten antworten([this](const meldung::Aufruf& aufruf) {
            const bool ja = wuerfel(2) == 0;
            protokoll(std::string("box answered ") + (ja ? "yes/ok" : "no/abort") + ": " +
                      aufruf.text.left(40).toStdString());
            switch (aufruf.art) {
            case meldung::Art::Bestaetigung:
                return ja ? meldung::Antwort::Ja : meldung::Antwort::Nein;
            case meldung::Art::InformationAbbruch:
                return ja ? meldung::Antwort::Ok : meldung::Antwort::Abbruch;
            default:
                return meldung::Antwort::Ok;
            }
        });
        ton::Aufnahme toene;

        m_programm.form1().show();
        QEventLoop schleife;
        // The loop is a local of this call, so the pointer is good only until lauf returns. It is
        // also the context object of the step timers: a step still pending when the loop is
        // destroyed is dropped and cannot touch a finished run.
        m_schleife = &schleife;
        // The timer is set before exec, as nothing fires until an event loop runs. From then on
        // each step plans its successor, until the one that quits the loop.
        planeSchritt();
        schleife.exec();
        return m_fehler;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. All chance in the run comes through here; one
    // more or one fewer call shifts everything after it for a given seed. The standard fixes the
    // numbers of mt19937 but not how the distribution maps them, so a seed repeats exactly only
    // with the same standard library.
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }

    // An empty list gives a null pointer and draws no number. Callers therefore test for emptiness
    // before they choose.
    template <typename T> T* waehle(const QList<T*>& liste) {
        return liste.isEmpty() ? nullptr : liste.at(wuerfel(static_cast<int>(liste.size())));
    }

    // Keeps the last 25 entries, each with the number of the action it belongs to. Callers log
    // before they act: an action that opens a modal window runs later steps inside itself, and
    // logging afterwards would put their entries first.
    void protokoll(std::string eintrag) {
        m_protokoll.push_back(std::to_string(m_aktion) + ": " + std::move(eintrag));
        if (m_protokoll.size() > 25)
            m_protokoll.pop_front();
    }

    // Gives modal windows only. With none open the result is null, and schritt then decides
    // between waiting, ending the run and using the main window.
    QWidget* aktivesFenster() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            return modal;
        return nullptr;
    }

    // Every step plans the next one before it acts, with a timer of its own: an action that
    // opens a modal window blocks in that window's event loop, where the next step then runs.
    void planeSchritt() {
        // With 0 ms the step runs as soon as the innermost running event loop is idle, whether
        // that is the loop of lauf or that of a modal window.
        QTimer::singleShot(0, m_schleife, [this] { schritt(); });
    }

    // The heart of the run: check, find the window, then wait, close down or act. The order
    // matters. The waits come before the shutdown branch, so a window is not closed before its
    // activation has run or while the program waits for the print server.
    void schritt() {
        // Checks what the previous action left behind, also after the last one: the limit is
        // tested only afterwards. If that action is still blocked in a modal window, this looks at
        // the state in its middle.
        pruefe();
        QWidget* fenster = aktivesFenster();
        // A violation, the action limit or the time limit ends the run. The 1000LL makes the
        // product 64 bits wide, as elapsed() is: 60 seconds become 60000 ms.
        const bool abbauen =
            !m_fehler.empty() || m_aktion >= m_aktionenMax || m_uhr.elapsed() > m_sekunden * 1000LL;
        // Qt's own dialogs are no Formular, so the cast gives null and they are used at once.
        if (auto* formular = qobject_cast<Formular*>(fenster);
            formular && formular->aktivierungAusstehend()) {
            planeSchritt(); // input reaches a window only after its activation
            return;
        }
        // This wait counts as no action, and the 10 ms pause keeps it from turning into a busy
        // loop.
        if (hintergrund::wartet()) {
            // The program waits on the print server and takes no input: a user waits too.
            QTimer::singleShot(10, m_schleife, [this] { schritt(); });
            return;
        }
        // Up to three steps are let pass: m_warten goes 1, 2, 3, and the fourth step goes on and
        // ends the run or shows the main window again. The counter moves only when no modal window
        // is up and the main window is hidden, as && stops at the first false operand.
        if (!fenster && !m_programm.form1().isVisible() && ++m_warten < 4) {
            planeSchritt(); // a sheet just closed; let its modal loop return first
            return;
        }
        if (abbauen) {
            // Shutdown takes one window per step, from the topmost modal one down. Once none is
            // left, the loop is quit and no further step is planned.
            if (!fenster) {
                m_schleife->quit();
                return;
            }
            planeSchritt();
            schliesse(fenster);
            return;
        }
        if (!fenster) {
            // No modal window means that the main window has the input. It can be hidden here when
            // an earlier action closed it, so it is brought back and the run goes on.
            fenster = &m_programm.form1();
            if (!fenster->isVisible()) {
                protokoll("main window shown again");
                fenster->show();
            }
        }
        // A real action follows, so the next closing of a sheet gets its full three waiting steps
        // again.
        m_warten = 0;
        ++m_aktion;
        // These counts decide where lenke heads next and are compared with the required shares at
        // the end of the test. Waiting and closing steps are not in them.
        ++m_aktionenJeFenster[fensterName(fenster)];
        // Must come before handle. If the action opens a modal window, handle returns only after
        // that window is closed, and without a planned step nobody would close it.
        planeSchritt();
        handle(fenster);
    }

    // Fills the rate dialog with values it accepts and presses "Fertig", as a user who knows
    // what the dialog wants does: a sheet without a rate asks until one is accepted.
    void kursAnnehmen(QWidget* fenster, const char* kurs, const char* nachkomma) {
        // The order follows the fields Edit1 to Edit6: the rate, its number of decimals, then two
        // pairs of names. A field that is not found is skipped.
        const char* werte[] = {kurs, nachkomma, "Eins", "E1", "Zwei", "E2"};
        for (int i = 0; i < 6; ++i)
            if (auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1)))
                feld->setText(QString::fromLatin1(werte[i]));
        // Puts the focus on the rate field first, so that the click on the button starts from the
        // same place whatever field was active before.
        if (auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("Edit1")))
            feld->setFocus(Qt::OtherFocusReason);
        if (auto* fertig = fenster->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")))
            QTest::mouseClick(fertig, Qt::LeftButton);
    }

    // Closes a window during shutdown. The rate dialog needs its own way: a sheet without a rate
    // would ask again after a plain close, and the run would not come to an end. So rate 2 with 2
    // decimals is entered first, and the dialog is closed only if it is still open after that.
    void schliesse(QWidget* fenster) {
        if (fenster->objectName() == QLatin1String("Form3")) {
            kursAnnehmen(fenster, "2", "2");
            if (fenster->isVisible())
                fenster->close();
        } else {
            fenster->close();
        }
    }

    // One text in four is from the fixed list, one in four is a long mix of characters, and half
    // are numbers a user might type. The callers type texts of up to 40 characters key by key and
    // paste longer ones.
    QString zufallstext() {
        // Texts that strain the input check: empty and blank ones, doubled separators and signs,
        // an exponent, digits of other scripts, a character outside the basic plane, and values
        // around limits such as -273,15 and 1000000.
        static const QStringList feindlich = {"",
                                              " ",
                                              "abc",
                                              "12a",
                                              "1,2,3",
                                              "1..5",
                                              "--5",
                                              "+5",
                                              "1e3",
                                              "€",
                                              "Ж",
                                              "😀12",
                                              " 12",
                                              "12 ",
                                              "-",
                                              ",",
                                              ";",
                                              "-0",
                                              "0",
                                              "-273,15",
                                              "-459,67",
                                              "6000000",
                                              "99999999999999",
                                              "12345678",
                                              "0,0001",
                                              "1000000",
                                              "1000000,5",
                                              "8",
                                              "9",
                                              "\t5",
                                              "ﾟ",
                                              "١٢٣"};
        switch (wuerfel(4)) {
        case 0:
            return feindlich.at(wuerfel(static_cast<int>(feindlich.size())));
        case 1: {
            QString lang;
            // 20 to 3019 characters, so most of these texts take the paste path and a few of the
            // shortest are typed.
            const int laenge = 20 + wuerfel(3000);
            for (int i = 0; i < laenge; ++i)
                lang += QChar(u"0123456789,.;-aZ €"[wuerfel(17)]);
            return lang;
        }
        default: {
            // One number in eight is negative. Leading zeros are possible, since every digit is
            // drawn alike.
            QString zahl = wuerfel(8) == 0 ? "-" : "";
            // The inner draw comes first and sets the upper bound: one time in four up to 15
            // digits, otherwise up to 5.
            const int stellen = 1 + wuerfel(wuerfel(4) == 0 ? 15 : 5);
            for (int i = 0; i < stellen; ++i)
                zahl += QChar('0' + wuerfel(10));
            if (wuerfel(2) == 0) {
                zahl += QChar(u",.;"[wuerfel(3)]);
                // The number of decimals, 0 to 4, is drawn once when the loop starts. With 0 the
                // text ends in its separator, as in "12,"; a full example is "-", "07", ",",
                // "305", giving "-07,305".
                for (int i = wuerfel(5); i > 0; --i)
                    zahl += QChar('0' + wuerfel(10));
            }
            return zahl;
        }
        }
    }

    // Left alone, the user stays where the actions lead: mostly the main window and the
    // sheets, as the dialogs open from one button each and close on many. Three actions in four
    // therefore head for the window that is furthest behind its share so far, so that each
    // window and each of Qt's dialogs gets about its share.
    bool lenke(QWidget* fenster, const std::string& name) {
        // The program's windows come first. As a tie below keeps the earlier entry, they win over
        // Qt's dialogs when both are equally far behind, for example at the start with all counts
        // at 0.
        std::vector<std::string> alle(Formulare.begin(), Formulare.end());
        alle.insert(alle.end(), QtDialoge.begin(), QtDialoge.end());
        // A window of the program is owed twice the share of a dialog of Qt's.
        const auto anteil = [](const std::string& f) {
            // With seven windows at 2 and four dialogs at 1 the total is 18 parts: a window is
            // owed a ninth of the actions and a dialog an eighteenth. The test demands a fifteenth
            // and a thirtieth, which leaves room for chance.
            return std::find(Formulare.begin(), Formulare.end(), f) != Formulare.end() ? 2 : 1;
        };
        std::string ziel = alle.front();
        // Compares count divided by share without dividing, by multiplying crosswise. With Form2
        // at 30 actions (share 2) and Vorschau at 12 (share 1), 12 * 2 = 24 is less than 30 * 1 =
        // 30, so Vorschau is further behind. Looking up a name also enters it with 0, which is why
        // windows not yet reached appear in the printed counts.
        for (const std::string& f : alle)
            if (m_aktionenJeFenster[f] * anteil(ziel) < m_aktionenJeFenster[ziel] * anteil(f))
                ziel = f;
        // Already in the right window: false hands the action back to handle, which does something
        // random here. True means that this method has used up the action.
        if (ziel == name)
            return false;
        // Qt's print dialogs open from the print options, the CSV dialog from a list.
        const bool druckdialog = ziel == "Druckdialog" || ziel == "Vorschau" || ziel == "PdfDialog";
        // The three sheets share the button to the print options and the lists with the CSV
        // action, so the steering below treats them alike.
        const bool blatt = name == "Form2" || name == "Form5" || name == "Form6";
        if (name == "Form1") {
            // A kind and variant whose sheet is the one wanted or leads to it.
            auto* arten = fenster->findChild<RadioGruppe*>(QStringLiteral("Auswahl_1"));
            auto* varianten = fenster->findChild<RadioGruppe*>(QStringLiteral("Auswahl_2"));
            auto* umrechnen = fenster->findChild<QAbstractButton*>(QStringLiteral("Button1"));
            if (!arten || !varianten || !umrechnen)
                return false;
            // All pairs of kind and variant that lead to the target are collected and one is
            // drawn, so that different sheets get their turn for the same target.
            std::vector<std::pair<int, int>> passend;
            for (int a = 0; a < static_cast<int>(auswahl::arten().size()); ++a) {
                for (int v = 0; v < static_cast<int>(auswahl::arten()[a].varianten.size()); ++v) {
                    const std::uint8_t typ = auswahl::typ(a, v);
                    const katalog::Zeile* zeile = katalog::zeile(typ);
                    const auswahl::Ziel z = auswahl::ziel(typ);
                    // A type without a catalogue row counts as having no rate dialog, so it is not
                    // chosen for Form3 or Massstab.
                    const auto dialog = zeile ? zeile->dialog : katalog::KursDialog::Keiner;
                    // This start value serves the targets without a branch of their own, Form2 and
                    // Form4. The print and CSV dialogs are less strict: any type that opens a data
                    // sheet will do.
                    bool gut = z == auswahl::Ziel::Umrechenblatt;
                    if (druckdialog || ziel == "CsvDialog")
                        gut = z != auswahl::Ziel::KeinDatenblatt;
                    else if (ziel == "Form5")
                        gut = z == auswahl::Ziel::Temperaturblatt;
                    else if (ziel == "Form6")
                        gut = z == auswahl::Ziel::Windchillblatt;
                    else if (ziel == "Massstab")
                        gut = dialog == katalog::KursDialog::Massstab;
                    else if (ziel == "Form3")
                        gut = dialog != katalog::KursDialog::Keiner &&
                              dialog != katalog::KursDialog::Massstab;
                    if (gut)
                        passend.emplace_back(a, v);
                }
            }
            // If no type leads to the target, the action falls back to a random one.
            if (passend.empty())
                return false;
            const auto [art, variante] = passend[wuerfel(static_cast<int>(passend.size()))];
            protokoll(name + " heads for " + ziel + ": kind " + std::to_string(art) + " variant " +
                      std::to_string(variante));
            // The kind is clicked first and the number of variants read afterwards, so that the
            // index is tested against the group as it stands after that click. An index beyond the
            // group is left alone, since there is no entry to click.
            if (art < arten->anzahl())
                QTest::mouseClick(arten->eintrag(art), Qt::LeftButton);
            if (variante < varianten->anzahl())
                QTest::mouseClick(varianten->eintrag(variante), Qt::LeftButton);
            // If the button cannot be pressed, the choice made so far is the whole action, and the
            // result is still true.
            if (umrechnen->isVisible() && umrechnen->isEnabled())
                QTest::mouseClick(umrechnen, Qt::LeftButton);
            return true;
        }
        // From a sheet the CSV dialog is reached through a list and not through a button, so it
        // needs its own way.
        if (blatt && ziel == "CsvDialog")
            return csvSpeichern(fenster, name);
        const char* knopf = nullptr;
        // "&Kurs ändern" opens the rate dialog, "&Maßstab ändern" the scale dialog.
        const bool massstab = m_programm.sitzung.Typ == 53;
        if (name == "Form2" && ((ziel == "Form3" && !massstab) || (ziel == "Massstab" && massstab)))
            knopf = "Button6";
        else if (blatt && (ziel == "Form4" || druckdialog))
            knopf = "Button3";
        else if (name == "Form4" && ziel == "Druckdialog")
            knopf = "ButtonDrucker";
        else if (name == "Form4" && ziel == "Vorschau")
            knopf = "ButtonVorschau";
        else if (name == "Form4" && ziel == "PdfDialog")
            knopf = "ButtonPdf";
        // Three outcomes: a hidden button means that this sheet cannot lead there, so it is
        // closed; a missing or disabled one gives false and a random action, which may change
        // that; a usable one is clicked.
        if (knopf) {
            auto* k = fenster->findChild<QAbstractButton*>(QString::fromLatin1(knopf));
            if (k && !k->isVisible()) {
                // This sheet has no rate to change: back out and take one that has.
                protokoll(name + " heads for " + ziel + ": close box");
                fenster->close();
                return true;
            }
            if (!k || !k->isEnabled())
                return false;
            protokoll(name + " heads for " + ziel + ": click " + knopf);
            QTest::mouseClick(k, Qt::LeftButton);
            return true;
        }
        // The window wanted lies elsewhere: back out of this one.
        protokoll(name + " heads for " + ziel + ": close box");
        // Backing out goes one window per action. From Form4 to a different sheet this closes
        // Form4, then the current sheet, and then Form1 makes a new choice.
        fenster->close();
        return true;
    }

    // The rate dialog as its users meet it: rates accepted, fields left with what was typed
    // (Tab, Shift+Tab or a click into the next field, each checked on leaving), Enter in a
    // field, "Fertig", and the three ways out: "Abbrechen", Escape and the close box.
    void bedieneKursdialog(QWidget* fenster, const QList<Eingabe*>& felder) {
        const std::string name = fenster->objectName().toStdString();
        // Of 20 values, 0 to 3 enter an accepted rate, 4 to 12 type into a field, 13 to 15 click a
        // button, 16 and 17 press Escape, 18 and 19 use the close box. Without a field to type
        // into, 4 to 12 fall through to the button branch.
        const int art = wuerfel(20);
        if (art < 4) {
            static const char* kurse[] = {"2",   "1,95583", "-2",  "0,00002", "1000000",
                                          "0,5", "3;6",     "123", "-0,75",   "999999,9"};
            const char* kurs = kurse[wuerfel(10)];
            // One digit from 0 to 7 and the terminating zero, so that it can be passed on as a C
            // string.
            const char nachkomma[2] = {static_cast<char>('0' + wuerfel(8)), 0};
            protokoll(name + " accept rate " + kurs + " with " + nachkomma + " decimals");
            kursAnnehmen(fenster, kurs, nachkomma);
        } else if (art < 13 && !felder.isEmpty()) {
            Eingabe* feld = waehle(felder);
            const QString text = zufallstext();
            QTest::mouseClick(feld, Qt::LeftButton);
            // The click takes the focus from another field, whose check on leaving can keep it
            // there or change the dialog. Typing goes on only if this field has really received
            // the focus.
            if (!feld->isVisible() || !feld->isEnabled() || !feld->hasFocus())
                return;
            // With everything selected, the new text replaces the old content instead of being
            // added to it.
            feld->selectAll();
            if (text.size() > 40)
                feld->insert(text); // a paste
            else
                tippe(feld, text);
            if (!feld->isVisible())
                return;
            // Values 4 to 10 leave by Tab, Shift+Tab or a click, 11 and 12 by Enter: two of the
            // nine typing cases.
            const int weg = art < 11 ? wuerfel(3) : 3;
            static const char* wege[] = {"Tab", "Shift+Tab", "click", "Enter"};
            // Drawn in every case, also when the field is left by key. It can be the same field
            // again, and then the click leaves nothing.
            Eingabe* naechstes = waehle(felder);
            protokoll(name + " type into " + feld->objectName().toStdString() + ": '" +
                      text.left(30).toStdString() + "', leave by " + wege[weg] +
                      (weg == 2 ? " into " + naechstes->objectName().toStdString() : ""));
            if (weg == 0)
                QTest::keyClick(feld, Qt::Key_Tab);
            else if (weg == 1)
                QTest::keyClick(feld, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (weg == 2)
                QTest::mouseClick(naechstes, Qt::LeftButton);
            else
                QTest::keyClick(feld, Qt::Key_Return);
        } else if (art < 16) {
            // One value presses BitBtn1, two press BitBtn2. When the branch above had no field,
            // its values also end at BitBtn2, as only 13 selects the first button.
            const char* knopf = art == 13 ? "BitBtn1" : "BitBtn2";
            auto* k = fenster->findChild<QAbstractButton*>(QString::fromLatin1(knopf));
            if (!k || !k->isVisible() || !k->isEnabled())
                return;
            protokoll(name + " click " + knopf + " '" + k->text().toStdString() + "'");
            QTest::mouseClick(k, Qt::LeftButton);
        } else if (art < 18) {
            // Keys go to the widget with the focus, as from a real keyboard, or to the window
            // itself when nothing in it has the focus.
            QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
            protokoll(name + " key Escape on " + ziel->objectName().toStdString());
            QTest::keyClick(ziel, Qt::Key_Escape);
        } else {
            protokoll(name + " close box");
            fenster->close();
        }
    }

    // Types like a keyboard; characters without a key of their own arrive as text only.
    static void tippe(QWidget* feld, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Below 0x80 a character has a key that QTest can derive from it. Beyond that, the
            // event carries an unknown key and the character as its text.
            if (text.at(i).unicode() < 0x80) {
                QTest::keyClick(feld, text.at(i).toLatin1());
                continue;
            }
            // A character outside the basic plane takes two QChars and must arrive in one event,
            // not as two halves. For "😀12", i = 0 gives a length of 2; i then grows by 1 here and
            // by 1 in the loop and stands on "1".
            const qsizetype laenge = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString zeichen = text.mid(i, laenge);
            QTest::sendKeyEvent(QTest::Press, feld, Qt::Key_unknown, zeichen, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, feld, Qt::Key_unknown, zeichen, Qt::NoModifier);
            i += laenge - 1;
        }
    }

    // Performs one action in the given window. The choices are tried in order: answer a Qt dialog,
    // steer towards the window furthest behind, use the rate dialog in its own way, or do
    // something random. Each ends the action unless it declines, and then the next one has its
    // turn.
    void handle(QWidget* fenster) {
        QList<Eingabe*> felder;
        QList<QAbstractButton*> knoepfe;
        QList<ListBox*> listen;
        QList<QWidget*> sonstige;
        // Collects what a user could reach now. isVisible is false also when a parent is hidden,
        // so controls on hidden panels drop out.
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            if (auto* e = qobject_cast<Eingabe*>(w))
                felder << e;
            else if (auto* k = qobject_cast<QAbstractButton*>(w))
                knoepfe << k;
            else if (auto* l = qobject_cast<ListBox*>(w))
                listen << l;
            else if (qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w))
                sonstige << w;
        }
        const std::string name = fensterName(fenster);
        // Four times in five a Qt dialog is answered outright. The fifth time it goes through the
        // steering or the random actions below, like a window of the program.
        if (istQtDialog(name) && wuerfel(5) > 0) {
            beantworteQtDialog(fenster, name);
            return;
        }
        if (wuerfel(4) > 0 && lenke(fenster, name))
            return;
        if (name == "Form3") {
            bedieneKursdialog(fenster, felder);
            return;
        }
        // Out of 100: 40 type, 30 click a button, 15 click a list row, 5 step a combo or spin box,
        // 7 press a key, 3 use the close box. A range whose controls are missing passes to the
        // next one: with 20 and no field, a button is clicked, and without buttons a list row.
        const int art = wuerfel(100);
        if (art < 40 && !felder.isEmpty()) {
            Eingabe* feld = waehle(felder);
            const QString text = zufallstext();
            protokoll(name + " type into " + feld->objectName().toStdString() + ": '" +
                      text.left(30).toStdString() + "'");
            QTest::mouseClick(feld, Qt::LeftButton);
            // As the log entry is already written, an action that ends here still shows in the
            // report as an attempt to type.
            if (!feld->isVisible() || !feld->isEnabled() || !feld->hasFocus())
                return;
            feld->selectAll();
            if (text.size() > 40)
                feld->insert(text); // a paste
            else
                tippe(feld, text);
            // One time each: Enter, Tab, or leaving the text as typed. The window is tested again
            // because the typing itself may have closed it.
            const int danach = wuerfel(3);
            if (danach == 0 && feld->isVisible())
                QTest::keyClick(feld, Qt::Key_Return);
            else if (danach == 1 && feld->isVisible())
                QTest::keyClick(feld, Qt::Key_Tab);
        } else if (art < 70 && !knoepfe.isEmpty()) {
            QAbstractButton* knopf = waehle(knoepfe);
            protokoll(name + " click " + knopf->objectName().toStdString() + " '" +
                      knopf->text().toStdString() + "'");
            QTest::mouseClick(knopf, Qt::LeftButton);
        } else if (art < 85 && !listen.isEmpty()) {
            ListBox* liste = waehle(listen);
            // An empty list has no row to click, and wuerfel needs at least 1.
            if (liste->anzahl() == 0)
                return;
            const int zeile = wuerfel(liste->anzahl());
            protokoll(name + " click row " + std::to_string(zeile) + " of " +
                      liste->objectName().toStdString());
            // Must come before the rectangle is asked for: visualItemRect is in coordinates of the
            // viewport, and the click would miss a row that is scrolled out of view.
            liste->scrollToItem(liste->item(zeile));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(zeile)).center());
            // In one case of three an arrow key follows, to move the selection from the clicked
            // row. The click may have closed the window or moved the focus, so both are tested
            // first.
            if (wuerfel(3) == 0 && liste->isVisible() && liste->hasFocus())
                QTest::keyClick(liste, wuerfel(2) ? Qt::Key_Down : Qt::Key_Up);
        } else if (art < 90 && !sonstige.isEmpty()) {
            QWidget* w = waehle(sonstige);
            protokoll(name + " step " + w->objectName().toStdString());
            // Combo and spin boxes are stepped with the arrow keys, which reach them only with the
            // focus.
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, wuerfel(2) ? Qt::Key_Down : Qt::Key_Up);
        } else if (art < 97) {
            // Z with Ctrl: undo on the sheets.
            static const Qt::Key tasten[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,
                                             Qt::Key_Backtab, Qt::Key_Z};
            const Qt::Key taste = tasten[wuerfel(5)];
            QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
            protokoll(name + " key " + std::to_string(taste) + " on " +
                      ziel->objectName().toStdString());
            // A keyboard sends Backtab together with Shift; Z gets Ctrl, because without it the
            // key would just type a letter.
            const Qt::KeyboardModifiers mit = taste == Qt::Key_Backtab ? Qt::ShiftModifier
                                              : taste == Qt::Key_Z     ? Qt::ControlModifier
                                                                       : Qt::NoModifier;
            QTest::keyClick(ziel, taste, mit);
        } else {
            protokoll(name + " close box");
            fenster->close();
        }
    }

    // "Als CSV-Datei speichern …" from the context menu of a list that has records; a list
    // without any gets one typed first.
    bool csvSpeichern(QWidget* fenster, const std::string& name) {
        // Takes the first visible list whose CSV action is enabled. lenke passes the result on, so
        // false here leads to a random action.
        for (ListBox* liste : fenster->findChildren<ListBox*>()) {
            auto* aktion = liste->findChild<QAction*>(QStringLiteral("AktionCsv"));
            if (liste->isVisible() && aktion && aktion->isEnabled()) {
                protokoll(name + " heads for CsvDialog: context menu of " +
                          liste->objectName().toStdString());
                // Triggers the action directly, without popping up the menu: a menu would run an
                // event loop of its own that the steps would have to operate.
                aktion->trigger();
                return true;
            }
        }
        auto* feld = fenster->findChild<Eingabe*>(QStringLiteral("Edit2"));
        if (!feld || !feld->isVisible() || !feld->isEnabled())
            return false;
        // Only the record is made in this action. The CSV dialog comes with a later one, when the
        // steering heads for it again and finds an enabled action.
        protokoll(name + " heads for CsvDialog: types 5 into Edit2 for a record");
        QTest::mouseClick(feld, Qt::LeftButton);
        feld->selectAll();
        tippe(feld, QStringLiteral("5"));
        if (feld->isVisible())
            QTest::keyClick(feld, Qt::Key_Return);
        return true;
    }

    // A file name as a user types it into a file dialog, in the home of the run: a new one, one
    // that may exist, one in a folder that does not, one with characters of several bytes.
    QString dateinameFuer(const std::string& dialog) {
        const QString endung =
            dialog == "CsvDialog" ? QStringLiteral(".csv") : QStringLiteral(".pdf");
        // Two of the five values fall to the default, so a new name is the most frequent case.
        switch (wuerfel(5)) {
        case 0:
            return m_dokumente + QStringLiteral("/fehlt/x") + endung;
        case 1:
            // With only three possible names, a long run comes back to a file it has written
            // before.
            return m_dokumente + QStringLiteral("/Liste ") + QString::number(wuerfel(3)) + endung;
        case 2:
            return m_dokumente + QStringLiteral("/Übersicht €٫") + endung;
        default:
            // The action number only grows, so this name does not repeat within a seed. Seeds
            // share the folder, so a later one can meet it again.
            return m_dokumente + QStringLiteral("/neu ") + QString::number(m_aktion) + endung;
        }
    }

    // Qt's print dialog, preview and file dialogs, answered in every way a user answers them.
    void beantworteQtDialog(QWidget* dialog, const std::string& name) {
        const int antwort = wuerfel(static_cast<int>(Antworten.size()));
        // Counts the answer that was drawn, even if the dialog offers no such button and is left
        // by Escape below. The test demands that each answer occurs for each dialog.
        ++m_antworten[name][Antworten[static_cast<std::size_t>(antwort)]];
        protokoll(name + " answered: " + Antworten[static_cast<std::size_t>(antwort)]);
        auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
        if (antwort == 0) {
            if (auto* datei = qobject_cast<QFileDialog*>(dialog)) {
                auto* feld = datei->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (feld)
                    feld->setText(dateinameFuer(name));
                // A typed name and Enter accept the dialog. Without a visible name field the code
                // goes on to look for an OK or Save button.
                if (feld && feld->isVisible()) {
                    QTest::keyClick(feld, Qt::Key_Return);
                    return;
                }
            }
            if (auto* vorschau = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                // Its print button prints the job; where it goes a further dialog asks.
                const QString drucken = QCoreApplication::translate("QPrintPreviewDialog", "Print");
                // The preview's buttons are found by the text of their action, looked up in Qt's
                // own translation context, so the match also holds with a translation loaded.
                for (QToolButton* k : vorschau->findChildren<QToolButton*>())
                    if (k->defaultAction() && k->defaultAction()->text() == drucken &&
                        k->isVisible() && k->isEnabled()) {
                        QTest::mouseClick(k, Qt::LeftButton);
                        return;
                    }
            }
            // A print dialog is accepted with Ok, a file dialog with Save; the second is tried
            // only if the first does not exist.
            QAbstractButton* ok = knoepfe ? knoepfe->button(QDialogButtonBox::Ok) : nullptr;
            if (!ok && knoepfe)
                ok = knoepfe->button(QDialogButtonBox::Save);
            if (ok && ok->isVisible() && ok->isEnabled()) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
        }
        if (antwort == 1) {
            QAbstractButton* abbruch =
                knoepfe ? knoepfe->button(QDialogButtonBox::Cancel) : nullptr;
            if (abbruch && abbruch->isVisible()) {
                QTest::mouseClick(abbruch, Qt::LeftButton);
                return;
            }
        }
        // Escape is its own answer and also the way out for the two above it. If "accept" finds
        // its button disabled, or "cancel" finds none, the dialog still gets an answer and does
        // not hold up the run.
        if (antwort <= 2) {
            QWidget* ziel = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(ziel, Qt::Key_Escape);
            return;
        }
        dialog->close();
    }

    // Only the first violation is kept, as later ones may just follow from it. A text in m_fehler
    // also makes the next step start the shutdown. The report limits the replay to the current
    // action number, which is enough, since the step after the last action still checks before it
    // stops.
    void verstoss(const std::string& was) {
        if (!m_fehler.empty())
            return;
        std::ostringstream text;
        text << "seed " << m_seed << ", action " << m_aktion << ": " << was
             << "\nreplay with WANDLEX_ZUFALL_SEEDS=" << m_seed
             << " WANDLEX_ZUFALL_AKTIONEN=" << m_aktion << "\nlast actions:\n";
        for (const std::string& eintrag : m_protokoll)
            text << "  " << eintrag << "\n";
        m_fehler = text.str();
    }

    void pruefe() {
        // A window is checked while the user works in it: not before its activation has run,
        // nor while a dialog that its activation opened is still on top of it.
        const auto bereit = [](const Formular& f) {
            // Only the topmost modal window can pass, so at most one of the windows is checked in
            // a step.
            return QApplication::activeModalWidget() == &f && !f.aktivierungAusstehend();
        };
        if (bereit(m_programm.form2()))
            pruefeUmrechenblatt();
        if (bereit(m_programm.form5()))
            pruefeTemperaturblatt();
        if (bereit(m_programm.form6()))
            pruefeWindchillblatt();
        if (bereit(m_programm.massstab())) {
            auto* label =
                m_programm.massstab().findChild<QLabel*>(QStringLiteral("MassstabMeldung"));
            // Red and a message must come together: equality of "is red" and "text is empty" is
            // the violation, for example a red label without text or a message on a normal
            // background.
            if (label && (farben::hintergrund(label) == farben::alsQColor(Farbe(4))) ==
                             label->text().isEmpty())
                verstoss("scale dialog: red background and message disagree");
        }
        QWidget* form3 = &m_programm.form3();
        if (bereit(m_programm.form3())) {
            auto* label = form3->findChild<QLabel*>(QStringLiteral("Label4"));
            auto* gruppe = form3->findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
            if (label && gruppe) {
                // The same agreement for the rate dialog, where the error shows in the caption of
                // the group. The comparison includes the blanks around the word.
                const bool rot = farben::hintergrund(label) == farben::alsQColor(Farbe(4));
                if (rot != (gruppe->title() == QLatin1String(" Fehler ")))
                    verstoss("rate dialog: red background and error caption disagree");
            }
        }
    }

    // Checks the lists of a sheet as one table, where row i of each list together forms a record.
    // paar receives the values of a row and reports through verstoss if they do not belong
    // together. The check stops at the first violation. N must be at least 2, because the first
    // two values are kept for the order.
    template <std::size_t N>
    void pruefeListen(const char* blatt, const std::array<const ListBox*, N>& listen, int breite,
                      const std::function<void(const std::array<long double, N>&)>& paar,
                      bool nachWert = false) {
        for (const ListBox* l : listen)
            if (!l)
                return verstoss(std::string(blatt) + ": a list is missing");
        // Equal lengths come first, because the loop below reads the same row index in every list.
        const int zeilen = listen[0]->anzahl();
        for (const ListBox* l : listen)
            if (l->anzahl() != zeilen)
                return verstoss(std::string(blatt) + ": lists differ in length");
        // This is an order of text, not of numbers: "10" comes before "9", as it is compared
        // character by character.
        QCollator sortierung{QLocale(QLocale::German)};
        sortierung.setCaseSensitivity(Qt::CaseInsensitive);
        // A record is the text of all its columns. The same entry may stand twice in one list, as
        // long as another column differs.
        std::set<std::vector<QString>> gesehen;
        for (int i = 0; i < zeilen; ++i) {
            std::vector<QString> satz;
            std::array<long double, N> werte{};
            for (std::size_t k = 0; k < N; ++k) {
                const QString zeile = listen[k]->zeile(i);
                if (zeile.size() > breite)
                    return verstoss(std::string(blatt) + ": line longer than its width: '" +
                                    zeile.toStdString() + "'");
                bool gueltig = false;
                werte[k] = wertAus(zeile, gueltig);
                if (!gueltig)
                    return verstoss(std::string(blatt) + ": line is no number: '" +
                                    zeile.toStdString() + "'");
                satz.push_back(zeile);
            }
            // insert reports false in second when the same record is already in the set.
            if (!gesehen.insert(satz).second)
                return verstoss(std::string(blatt) + ": record listed twice at row " +
                                std::to_string(i));
            // By the first list's text, or by the values of the first two lists.
            const bool ungeordnet =
                i > 0 &&
                (nachWert
                     ? std::make_pair(m_vorher[0], m_vorher[1]) > std::make_pair(werte[0], werte[1])
                     : sortierung.compare(listen[0]->zeile(i - 1), listen[0]->zeile(i)) > 0);
            // Equal neighbours are in order, since only "greater" counts; full duplicates were
            // caught above. By value, the pairs compare by the first column and then the second:
            // (-5, 10) before (-5, 20) is fine, the reverse is not.
            if (ungeordnet)
                return verstoss(std::string(blatt) + ": first list not sorted at row " +
                                std::to_string(i));
            // Set only after the comparison, for the next row. Values left from another sheet do
            // no harm, as row 0 is not compared with anything.
            m_vorher = {werte[0], werte[1]};
            // The row goes into a member because paar receives the values alone, and its messages
            // name the row.
            m_zeile = i;
            paar(werte);
            if (!m_fehler.empty())
                return;
        }
    }

    void pruefeUmrechenblatt() {
        const QWidget& f = m_programm.form2();
        const std::array<const ListBox*, 2> listen = {
            f.findChild<ListBox*>(QStringLiteral("ListBox1")),
            f.findChild<ListBox*>(QStringLiteral("ListBox2"))};
        const long double kurs = m_programm.sitzung.Datenblatt.Kurs;
        // Half a unit of the last decimal, the most that rounding can move a shown value: 0.005
        // with 2 decimals.
        const long double halb = 0.5L * std::pow(10.0L, -m_programm.sitzung.Nachkomma);
        pruefeListen<2>("sheet", listen, 17, [&](const std::array<long double, 2>& w) {
            const long double abweichung = std::fabs(w[0] * kurs - w[1]);
            // Both columns are rounded: the error of the first counts times the rate, that of the
            // second once. With rate 2 and 2 decimals the limit is 0.005 * 3 = 0.015, so 1,50 and
            // 3,01 are a pair (0.01 apart) and 1,50 and 3,02 are not (0.02). The factor 1.000001
            // and the part relative to the value leave room for floating-point error, which grows
            // with large numbers.
            const long double grenze =
                halb * (std::fabs(kurs) + 1.0L) * 1.000001L + std::fabs(w[1]) * 1e-15L;
            if (abweichung > grenze)
                verstoss("sheet: row " + std::to_string(m_zeile) + " is no pair at rate " +
                         std::to_string(static_cast<double>(kurs)));
        });
        auto* label = f.findChild<QLabel*>(QStringLiteral("Label5"));
        if (label) {
            const bool rot = farben::hintergrund(label) == farben::alsQColor(Farbe(4));
            const bool hinweis = label->text().startsWith(QStringLiteral("Durch das Anzeigen"));
            // Exactly one of the two must hold: the standing hint on a normal background, or
            // another text on red.
            if (rot == hinweis)
                verstoss("sheet: Label5 red=" + std::to_string(rot) + " with text '" +
                         label->text().toStdString() + "'");
        }
    }

    void pruefeTemperaturblatt() {
        const QWidget& f = m_programm.form5();
        const std::array<const ListBox*, 3> listen = {
            f.findChild<ListBox*>(QStringLiteral("ListBox1")),
            f.findChild<ListBox*>(QStringLiteral("ListBox2")),
            f.findChild<ListBox*>(QStringLiteral("ListBox3"))};
        // The limits are those of rounding to two decimals: 0.005 + 0.005 = 0.01 between Kelvin
        // and Celsius, and 1.8 * 0.005 + 0.005 = 0.014 for Fahrenheit, each with a little slack.
        // For 300,00, 26,85 and 80,33 both differences are zero, as 26.85 * 1.8 + 32 = 80.33.
        // Values below absolute zero fail at once.
        pruefeListen<3>("temperature sheet", listen, 10, [&](const std::array<long double, 3>& w) {
            if (w[0] < 0 || std::fabs(w[0] - 273.15L - w[1]) > 0.0100001L ||
                std::fabs(w[1] * 1.8L + 32.0L - w[2]) > 0.0140001L)
                verstoss("temperature sheet: row " + std::to_string(m_zeile) + " is no triple");
        });
        auto* label = f.findChild<QLabel*>(QStringLiteral("Label4"));
        if (label) {
            const bool rot = farben::hintergrund(label) == farben::alsQColor(Farbe(4));
            const bool normal =
                label->text().isEmpty() || label->text().contains(QStringLiteral("gerundet"));
            // An empty label and the note about rounding are the normal states; any other text
            // must be on red, and red must have such a text.
            if (rot == normal)
                verstoss("temperature sheet: Label4 red=" + std::to_string(rot) + " with text '" +
                         label->text().toStdString() + "'");
        }
    }

    void pruefeWindchillblatt() {
        const QWidget& f = m_programm.form6();
        const std::array<const ListBox*, 3> listen = {
            f.findChild<ListBox*>(QStringLiteral("ListBox1")),
            f.findChild<ListBox*>(QStringLiteral("ListBox2")),
            f.findChild<ListBox*>(QStringLiteral("ListBox3"))};
        pruefeListen<3>(
            "wind chill sheet", listen, 10,
            [&](const std::array<long double, 3>& w) {
                // Inside the formula's range, and the felt temperature within what the
                // rounding of all three to one decimal allows: between its values at the
                // corners of the shown temperature and wind, each give or take 0.05.
                long double unten = INFINITY, oben = -INFINITY;
                // Four corners are evaluated, and they bound the result as long as the function
                // moves in one direction with each argument. The wind is held at 0 or above, so
                // that no negative speed is passed in.
                for (const long double t : {w[0] - 0.05L, w[0] + 0.05L})
                    for (const long double v : {std::max(w[1] - 0.05L, 0.0L), w[1] + 0.05L}) {
                        unten = std::min(unten, windchill::gefuehlt(t, v));
                        oben = std::max(oben, windchill::gefuehlt(t, v));
                    }
                // The shown felt temperature is itself rounded by up to 0.05; the rest is slack
                // for floating-point error.
                const long double rand = 0.0500001L + std::fabs(w[2]) * 1e-15L;
                // With one decimal, 4.75 separates the shown winds 4,7 and 4,8: the first fails
                // and the second passes.
                if (w[0] > 10.0L || w[1] < 4.75L || w[2] < unten - rand || w[2] > oben + rand)
                    verstoss("wind chill sheet: row " + std::to_string(m_zeile) +
                             " is no record of the formula");
            },
            true);
        auto* label = f.findChild<QLabel*>(QStringLiteral("Label4"));
        if (label) {
            const bool rot = farben::hintergrund(label) == farben::alsQColor(Farbe(4));
            const bool normal = label->text().contains(QStringLiteral("Formel von 2001"));
            // Unlike on the temperature sheet, an empty text is not a normal state here: without
            // the words about the formula the label must be red.
            if (rot == normal)
                verstoss("wind chill sheet: Label4 red=" + std::to_string(rot) + " with text '" +
                         label->text().toStdString() + "'");
        }
    }

    // The first two values of the row before, used only by the sheets that are ordered by value.
    std::array<long double, 2> m_vorher{};
    unsigned m_seed;
    std::mt19937 m_zufall;
    // Each object has a program of its own, so every seed starts with fresh windows and a fresh
    // session.
    Programm m_programm;
    int m_aktionenMax = 0;
    int m_sekunden = 0;
    // Grows by one for each real action and never goes back. It numbers the log, names files and
    // tells a replay where to stop.
    int m_aktion = 0;
    int m_zeile = 0;
    int m_warten = 0;
    QEventLoop* m_schleife = nullptr;
    QElapsedTimer m_uhr;
    std::deque<std::string> m_protokoll;
    std::string m_fehler;
    QString m_dokumente;

public:
    // Public because the test prints both maps and checks the shares after the run.
    std::map<std::string, int> m_aktionenJeFenster;
    std::map<std::string, std::map<std::string, int>> m_antworten; // by dialog and answer
};

TEST(Zufallsbedienung, haeltDieInvariantenJedesBlattes) {
    // Printing without a printer writes into the documents folder: keep it in a temporary one.
    Dokumentordner dokumente;

    const int aktionen = umgebung("WANDLEX_ZUFALL_AKTIONEN", 3000);
    const int sekunden = umgebung("WANDLEX_ZUFALL_SEKUNDEN", 60);
    for (const unsigned seed : seeds()) {
        // The run gets the parent of the documents folder, so the files it names itself lie beside
        // that folder and not in it.
        Zufallsbedienung bedienung(seed, QFileInfo(dokumente.pfad()).path());
        const std::string fehler = bedienung.lauf(aktionen, sekunden);
        std::cout << "seed " << seed << ": actions per window";
        for (const auto& [fenster, anzahl] : bedienung.m_aktionenJeFenster)
            std::cout << " " << fenster << " " << anzahl;
        std::cout << std::endl;
        for (const auto& [dialog, antworten] : bedienung.m_antworten) {
            std::cout << "  " << dialog << " answered:";
            for (const auto& [antwort, anzahl] : antworten)
                std::cout << " " << antwort << " " << anzahl;
            std::cout << std::endl;
        }
        // EXPECT does not end the test, so the remaining seeds still run after a violation.
        EXPECT_TRUE(fehler.empty()) << fehler;
        // Long runs reach every window: none gets less than a fifteenth of the actions (the
        // main window, through which every sheet opens, takes more than its share).
        int gesamt = 0;
        // The sum covers every window that was used, including "Dateidialog", for which no share
        // is demanded.
        for (const auto& [fenster, anzahl] : bedienung.m_aktionenJeFenster)
            gesamt += anzahl;
        // After a violation or in a short run the shares say nothing, so a replay with few actions
        // fails only for its violation.
        if (fehler.empty() && gesamt >= 1000) {
            for (const std::string& fenster : Formulare)
                EXPECT_GE(bedienung.m_aktionenJeFenster[fenster] * 15, gesamt)
                    << "seed " << seed << ": " << fenster << " had too few actions";
            // Qt's dialogs get at least a thirtieth each, answered in every way.
            for (const std::string& dialog : QtDialoge) {
                // With 3000 actions this asks for at least 100 in each dialog.
                EXPECT_GE(bedienung.m_aktionenJeFenster[dialog] * 30, gesamt)
                    << "seed " << seed << ": " << dialog << " had too few actions";
                for (const std::string& antwort : Antworten)
                    EXPECT_GT(bedienung.m_antworten[dialog][antwort], 0)
                        << "seed " << seed << ": " << dialog << " never answered by " << antwort;
            }
        }
    }
}

} // namespace
