#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The kinds and variants that the main window offers.
namespace auswahl {

enum class Ziel { Umrechenblatt, Temperaturblatt, Windchillblatt, KeinDatenblatt };

struct Variante {
    std::string_view text;
    std::string_view beschreibung;
};

struct Art {
    std::string_view eintrag; // in the list of kinds; the window captions the variants for it
    std::span<const Variante> varianten;
    int standardVariante;
};

std::span<const Art> arten();

// 10 x (kind + 1) + (variant + 1), as one byte.
std::uint8_t typ(int artIndex, int variantenIndex);

Ziel ziel(std::uint8_t typ);

inline constexpr std::string_view NichtBearbeitet =
    "Wurde noch nicht bearbeitet.  Bitte wählen Sie ein anderes Feld oder Beenden Sie das "
    "Programm!";
inline constexpr std::string_view NichtBearbeitetTitel = "Noch nicht Bearbeitet";

} // namespace auswahl
