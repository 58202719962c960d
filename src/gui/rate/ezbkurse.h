#pragma once

#include "core/rate/ezbdatei.h"
#include "core/rate/ezbwahl.h"
#include "gui/rate/kursabruf.h"
#include "gui/ui/formular.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QTreeWidget;

// "EZB-Referenzkurse": the bank's rates of the day, loaded when the window opens or when
// asked, checked, kept in the cache folder; a row taken goes into the rate dialog's fields.
class EzbKurse : public Formular {
    Q_OBJECT
public:
    explicit EzbKurse(std::uint8_t typ, QWidget* parent = nullptr);

    // After closing: what was taken, and its origin; nothing after cancelling.
    const std::optional<ezbwahl::Wahl>& wahl() const { return m_wahl; }
    const std::string& herkunft() const { return m_herkunft; }

    Kursabruf& abruf() { return m_abruf; }

protected:
    void aktivierung() override;
    bool darfSchliessen() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void lade();
    void angekommen(const Kursabruf::Ergebnis& ergebnis);
    void zeigeKurse();
    void zeigeStand(const std::string& text, bool fehler);
    void zeigeFehler(const std::string& text);
    void pruefeWahl();
    void uebernimm();
    std::string gewaehlterCode() const;

    std::uint8_t m_typ;
    std::filesystem::path m_ordner;
    Kursabruf m_abruf;
    std::optional<ezbdatei::Tageskurse> m_kurse;
    bool m_geladen = false;
    std::optional<ezbwahl::Wahl> m_wahl;
    std::string m_herkunft;

    QTreeWidget* m_liste;
    QComboBox* m_basis;
    QLabel* m_stand;
    QAbstractButton* m_laden;
    QAbstractButton* m_uebernehmen;
    QAbstractButton* m_abbrechen;
};
