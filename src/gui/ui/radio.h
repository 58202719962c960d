#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

// A radio button whose click handler runs whenever it becomes checked, by the user or by
// the program; checking one that is checked already runs nothing. Of the buttons that exclude
// each other, only the checked one is a Tab stop, so that Tab enters the group on it.
class RadioKnopf : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioKnopf(QWidget* parent = nullptr, const QString& text = {});

    void setzeGewaehlt() { setChecked(true); }

signals:
    void geklickt();

private:
    void werdeTabstopp();

protected:
    // The whole control answers a click, not only its circle and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A radio group: items in order inside a group box; `geklickt` runs whenever the checked
// item changes, also when the program sets the index.
class RadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGruppe(QWidget* parent = nullptr, const QString& titel = {});

    void setzeEintraege(const QStringList& eintraege);
    void leeren();
    int anzahl() const;
    QRadioButton* eintrag(int index) const;

    int index() const; // -1 for none
    void setzeIndex(int index);

    // The Tab order of the controls as given; a radio group stands for its items, which are
    // rebuilt with setzeEintraege: set the order again after that.
    static void tabfolge(const QList<QWidget*>& folge);

signals:
    void geklickt();

private:
    QButtonGroup* m_gruppe;
    QVBoxLayout* m_layout;
};
