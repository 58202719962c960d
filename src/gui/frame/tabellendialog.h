#pragma once

#include "gui/ui/formular.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class Eingabe;
class QComboBox;
class QLabel;

// The dialog `Tabelle`: from, to and step of a table and the unit they are given in. Its OK
// hands them to the sheet, which makes the table or says why not; a refusal shows in red and
// the dialog stays open, with nothing changed.
class Tabellendialog : public Formular {
    Q_OBJECT
public:
    struct Wunsch {
        QString von, bis, schritt;
        int einheit = 0; // index into the units offered
        friend bool operator==(const Wunsch&, const Wunsch&) = default;
    };
    // Makes the table of the wish, or gives the reason it cannot be made.
    using Macher = std::function<std::string(const Wunsch&)>;

    explicit Tabellendialog(QWidget* eltern);

    // Shows the dialog modally with the units and the wish to start from. True when the
    // table was made; the wish then is what the user asked for.
    bool frage(const QStringList& einheiten, const Wunsch& vorgabe, Macher macher);
    Wunsch wunsch() const;

protected:
    void aktivierung() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ok();

    Eingabe* m_von;
    Eingabe* m_bis;
    Eingabe* m_schritt;
    QComboBox* m_einheit;
    QLabel* m_meldung;
    QAbstractButton* m_ok;
    Macher m_macher;
};
