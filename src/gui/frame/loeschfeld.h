#pragma once

#include <QGroupBox>
#include <QRect>

class QAbstractButton;
class QKeyEvent;
class RadioKnopf;

// The panel of a sheet that asks what to delete: the current record, all records, or
// nothing. It lies over the sheet's lists while it is shown; its OK button's hint follows
// the choice.
class Loeschfeld : public QGroupBox {
    Q_OBJECT
public:
    // The objectNames of the panel, its three choices and its OK button.
    struct Namen {
        const char* feld;
        const char* aktueller;
        const char* alle;
        const char* abbrechen;
        const char* ok;
    };
    enum class Wahl { Aktueller, Alle, Abbrechen };

    Loeschfeld(QWidget* eltern, const Namen& namen, QRect platz);

    RadioKnopf* knopf(Wahl wahl) const;
    QAbstractButton* ok() const { return m_ok; }
    Wahl wahl() const;

    // Shows the panel with the current record chosen and focused.
    void frage();

signals:
    // The OK button was clicked, or Esc chose "Abbrechen".
    void bestaetigt();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zeigeHinweis(Wahl wahl);

    RadioKnopf* m_knopf[3];
    QAbstractButton* m_ok;
};
