/*
 * Makes two decisions for the print window: which data source is preset, and what the user is told
 * after a job. The message is found by testing in a fixed order, first the write error, then a job
 * that never ran, then the print server's word, then the file written, and the first that applies
 * settles it.
 */
#include "core/print/druckauftrag.h"

#include "core/print/druck_texte.h"

namespace druckauftrag {

Startquelle startquelle(std::int32_t zeilen, bool tabelle) {
    const bool waehlbar = zeilen >= 1;
    // 9 records without a table preset the norm list; 9 with a table, or 10 without, preset the
    // lists.
    return {waehlbar, !waehlbar || (zeilen < 10 && !tabelle)};
}

Bescheid bescheid(const Ausgang& ausgang) {
    if (!ausgang.fehler.empty())
        return {false, ausgang.fehler};
    if (!ausgang.gedruckt)
        return {false, druck_texte::NichtGestartet};
    const Auftragsstand& s = ausgang.stand;
    // Each text passed in must contain %1: without it find() returns npos and replace() throws
    // std::out_of_range.
    const auto mit = [&s](std::string text, bool grund = true) {
        text.replace(text.find("%1"), 2, s.warteschlange);
        return s.grund.empty() || !grund ? text : text + "\r" + druck_texte::Grund + s.grund;
    };
    switch (s.art) {
    case Auftragsstand::Art::Angehalten: // the queue's own word for it adds nothing
        return {true, mit(druck_texte::Angehalten, false)};
    case Auftragsstand::Art::Fehlgeschlagen:
        return {false, mit(druck_texte::NichtGedruckt)};
    case Auftragsstand::Art::KeineAntwort:
        return {false, mit(druck_texte::KeineAntwort)};
    case Auftragsstand::Art::OhneBescheid:
        return {false, mit(druck_texte::OhneBescheid)};
    case Auftragsstand::Art::KeinServer:
    case Auftragsstand::Art::Gedruckt:
    case Auftragsstand::Art::Angenommen:
        break;
    }
    if (ausgang.datei.empty())
        return {true, {}};
    // Only the PDF that stands in for a printer the machine does not have says so.
    const bool keinDrucker = !ausgang.aufWunsch && ausgang.ersatz && !ausgang.druckerDa;
    return {true,
            (keinDrucker ? druck_texte::PdfGespeichert : druck_texte::PdfErstellt) + ausgang.datei};
}

} // namespace druckauftrag
