#pragma once

#include <array>
#include <string_view>

class Eingabe;
class ListBox;
class QLabel;
class QWidget;

// The three columns of a sheet with three lists, as the temperature and the wind chill sheets
// place them: per column a field (Edit1..3) with its label beside it (Label1..3), and a head
// (Label5..7) over its list (ListBox1..3).
struct Dreispalten {
    std::array<Eingabe*, 3> edit{};
    std::array<QLabel*, 3> feldLabel{};
    std::array<QLabel*, 3> kopf{};
    std::array<ListBox*, 3> liste{};
};

// `labelBreite`: the room for a field's label; `tippgrenze`: the characters a field takes.
Dreispalten baueDreiSpalten(QWidget* fenster, const std::array<std::string_view, 3>& feldTexte,
                            const std::array<std::string_view, 3>& kopfTexte, int labelBreite,
                            int tippgrenze);
