/*
 * Lists the scales that a sheet variant shows, as varianteFuer decides, and supplies their names
 * and signs, from which the heading line is joined in the same order.
 */
#include "core/temperature/skalen.h"

#include "core/temperature/temperatur_texte.h"

namespace temperatur {

namespace t = temperatur_texte;

std::vector<Skala> gezeigteSkalen(std::uint8_t typ) {
    const Variante variante = varianteFuer(typ);
    std::vector<Skala> sichtbar;
    for (Skala s : Skalen)
        if (variante.zeigt(s))
            sichtbar.push_back(s);
    return sichtbar;
}

std::string_view name(Skala skala) {
    switch (skala) {
    case Skala::Kelvin:
        return t::NameKelvin;
    case Skala::Celsius:
        return t::NameCelsius;
    case Skala::Fahrenheit:
        break;
    }
    // Fahrenheit breaks out of the switch to end here, so every path returns a text, even for a
    // value outside the enum.
    return t::NameFahrenheit;
}

std::string_view zeichen(Skala skala) {
    switch (skala) {
    case Skala::Kelvin:
        return t::ZeichenKelvin;
    case Skala::Celsius:
        return t::ZeichenCelsius;
    case Skala::Fahrenheit:
        break;
    }
    return t::ZeichenFahrenheit;
}

std::string skalenzeile(std::uint8_t typ) {
    std::string zeile;
    for (Skala s : gezeigteSkalen(typ)) {
        // The separator goes before each name but the first, so none is left at the end.
        if (!zeile.empty())
            zeile += t::Skalentrenner;
        zeile += name(s);
    }
    return zeile;
}

} // namespace temperatur
