#pragma once

#include "core/frame/blattmodell.h"
#include "gui/ui/formular.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Eingabe;
class ListBox;
class Loeschfeld;
class Prozentanzeige;
class QLabel;
class RadioKnopf;
class Rueckgaengig;
class Satzanzeige;

// The frame of a sheet of N parallel columns (a field, a result list and a radio button
// each) over a model (core/frame/blattmodell.h). A sheet derives from it, builds its controls
// at their places with their names, and hands them over once with richteRahmenEin(); the
// frame wires them and runs what every sheet does alike:
// - "Berechnen": the model reads the input field, the record goes into the lists;
// - entering a field, clicking a radio button or a list line changes the model's input;
// - "Daten löschen" with its panel and OK; "Schließen";
// - the norm list, with the gauge and without repainting anything else while it fills;
// - "Tabelle …" with its dialog, where the model offers tables, filled like the norm list;
// - undo: Strg+Z and "&Rückgängig" bring back the lists before each change that replaced or
//   removed records, also after the sheet closed and opened again;
// - enabling the controls, and the focus by the model's input.
// What differs between sheets stays in the sheet: its labels, dialogs and opening.
class Blattrahmen : public Formular {
    Q_OBJECT
public:
    explicit Blattrahmen(QWidget* parent = nullptr);
    ~Blattrahmen() override;

    // The norm list button's caption for a unit, "<unit>-&Normliste erstellen" in 31
    // characters at the most.
    static QString normlistenTitel(std::string_view einheit);

protected:
    // The controls of one column of the model. A column may lack a field (a computed one)
    // or a radio button (no norm list on it); every column has its list.
    struct Spalte {
        Eingabe* feld;
        ListBox* liste;
        RadioKnopf* radio; // picks the column as the norm list's base
    };
    // The push buttons every sheet has.
    struct Knoepfe {
        QAbstractButton* berechnen;
        QAbstractButton* loeschen;  // "Daten löschen": enabled while records are held
        QAbstractButton* normliste; // null for a sheet without norm lists, with `prozent`
        QAbstractButton* schliessen;
    };
    // The controls the frame runs.
    struct Teile {
        blatt::Blattmodell* modell = nullptr; // outlives the frame; the sheet owns it
        std::vector<Spalte> spalten;          // by the model's columns
        QLabel* meldung = nullptr;            // the message line
        Knoepfe knoepfe{};
        Prozentanzeige* prozent = nullptr; // shown while the norm list fills
        Loeschfeld* loeschfeld = nullptr;
        // The sheet's other controls that are disabled with the frame's own while the panel
        // asks and the norm list fills.
        std::vector<QWidget*> weitere{};
        // "Tabelle …", where the sheet has it.
        QAbstractButton* tabelle = nullptr;
        // How the push buttons take the focus the frame gives them.
        Qt::FocusReason knopfFokus = Qt::TabFocusReason;
        // The norm list button's accessible name follows its caption (else it has none).
        bool normlisteBenennen = false;
    };
    // Once, after the controls are built: wires them, the lists to the model's records, and
    // names the gauge and the message line for screen readers.
    void richteRahmenEin(Teile teile);
    // Names the lists and radio buttons after their columns' units, for screen readers.
    void benenneSpalten(const std::vector<std::string>& einheiten);

    // The routines of every sheet.
    // Shows the model's record: with `anzeigen` the message line's normal text, the input's
    // radio button, the selection, the fields and the focus; with `einfuegen` the record
    // goes into the lists first (or its refusal into the message line).
    void ZeigeWerte(bool Anzeigen, bool Einfuegen);
    // Empties the records and their lists.
    virtual void LeereListen();
    void Freigabe(bool An);
    // A radio button picks its column's field as the input (none: the input as it stands);
    // then the norm list button's caption follows the input, and a field as input shows.
    void RBG1Click(std::optional<std::size_t> radio = std::nullopt);
    // Gives the focus to the control of the model's input.
    void fokusNachModell();
    void setzeFokus(QWidget* ziel, Qt::FocusReason grund = Qt::TabFocusReason);
    void zeigeMeldung(const std::string& text, bool fehler);

    // The handlers of every sheet.
    void Berechnen();
    // A field or a list became the input (the two-unit sheet's EditEin, the temperature
    // sheet's Edit_Ein); a list also runs RBG1Click.
    void EditEin(blatt::Ort ort);
    // A click on a line of the list of `spalte`: its record shows.
    void ListBoxClick(std::size_t spalte);
    // "Schließen".
    void Button1Click();
    void BauNormList();
    void DelDaten();
    void DelOk();
    void BauTabelle();
    // Strg+Z: the lists as they were before the last change that replaced or removed records.
    void Zuruecknehmen();

    // Keeps what the lists hold now, before a change replaces or removes records.
    void merkeListen();
    // Undo brought back what the lines were made with (another rate): the sheet shows it.
    virtual void bezugGeaendert() {}
    // Every way of closing: the lists are kept for undo when the sheet opens again.
    void closeEvent(QCloseEvent* event) override;

private:
    // Fills the emptied lists record by record, as the norm list does: `satz(k)` puts
    // record k in; the gauge runs to `maximum`, and only it repaints meanwhile.
    void fuelle(int anzahl, int maximum, const std::function<void(int)>& satz);
    void zeigeRueckgaengig();
    void fuegeEin();

    Teile m_teile;
    // From m_teile: by column, and all that Freigabe() switches.
    std::vector<Eingabe*> m_felder;
    std::vector<ListBox*> m_listen;
    std::vector<RadioKnopf*> m_radios;
    std::vector<QWidget*> m_freigabe;
    std::unique_ptr<Satzanzeige> m_anzeige;
    Rueckgaengig* m_rueckgaengig = nullptr;
};
