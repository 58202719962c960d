/*
 * Builds the German status lines of the rates dialog from a date, a source or a kind of failure.
 * tagText words the date and age for both fresh and kept rates, and grund supplies the reason that
 * fehler then extends with detail and address. The functions keep no state and only put texts
 * together.
 */
#include "core/rate/ezbstand.h"

#include "core/rate/ezbdatei.h"

namespace ezbstand {

namespace {

std::string tagText(const Datum& tag, const Datum& heute) {
    std::string s = "EZB-Referenzkurse vom " + datum::text(tag);
    // Counted in calendar days: an age of 4 adds nothing, an age of 5 adds " – 5 Tage alt". A date
    // of tomorrow gives -1 and is not flagged either.
    const long long alter = datum::tagnummer(heute) - datum::tagnummer(tag);
    if (alter > FrischeTage)
        s += " – " + std::to_string(alter) + " Tage alt";
    return s;
}

// The switch has no default, so that a compiler can warn when a new Fehler value lacks its text.
std::string grund(Fehler art) {
    switch (art) {
    case Fehler::KeineVerbindung:
        return "keine Verbindung";
    case Fehler::NameUnbekannt:
        return "Name nicht gefunden";
    case Fehler::Zertifikat:
        return "Zertifikat nicht vertrauenswürdig";
    case Fehler::Zeitlimit:
        return "Zeitlimit überschritten";
    case Fehler::HttpStatus:
        return "HTTP-Status";
    case Fehler::Format:
        return "nicht das Tagesformat der EZB";
    case Fehler::ZuGross:
        return "die Antwort ist größer als " + std::to_string(ezbdatei::MaxGroesse / 1024) + " kB";
    case Fehler::Umleitung:
        return "Umleitung abgelehnt, nur https auf demselben Rechner";
    case Fehler::NurHttps:
        return "nur https-Adressen sind erlaubt";
    case Fehler::Zertifikatsdatei:
        return "Zertifikatsdatei nicht lesbar";
    case Fehler::Abgebrochen:
        return "abgebrochen";
    case Fehler::Netz:
        return "Netzwerkfehler";
    }
    return {};
}

} // namespace

std::string stand(const Datum& tag, const Datum& heute, Quelle quelle) {
    return tagText(tag, heute) + (quelle == Quelle::Geladen
                                      ? ", eben geladen"
                                      : ", gespeichert von einem früheren Abruf");
}

std::string fehler(Fehler art, std::string_view detail, std::string_view adresse) {
    std::string s = "Laden fehlgeschlagen: " + grund(art);
    // The status code completes the phrase, as in "HTTP-Status 404"; other details follow in
    // brackets, and an empty one leaves no brackets behind.
    if (art == Fehler::HttpStatus)
        s += " " + std::string(detail);
    else if (!detail.empty())
        s += " (" + std::string(detail) + ")";
    if (!adresse.empty())
        s += " – " + std::string(adresse);
    return s;
}

std::string gespeichert(const Datum* tag, const Datum& heute) {
    // A null pointer stands for having no kept rates.
    if (!tag)
        return "Keine gespeicherten Kurse.";
    return "Gespeichert: " + tagText(*tag, heute) + ".";
}

std::string laedt(std::string_view adresse) {
    return "Wird geladen: " + std::string(adresse) + " …";
}

std::string nichtGespeichert(std::string_view meldung) {
    return "Die Kurse wurden nicht gespeichert: " + std::string(meldung);
}

} // namespace ezbstand
