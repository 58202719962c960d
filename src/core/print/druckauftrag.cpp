#include "core/print/druckauftrag.h"

#include "core/print/druck_texte.h"

namespace druckauftrag {

Startquelle startquelle(std::int32_t zeilen) {
    return {zeilen >= 1, zeilen < 10};
}

Bescheid bescheid(const Ausgang& ausgang) {
    if (!ausgang.fehler.empty())
        return {false, ausgang.fehler};
    if (!ausgang.gedruckt)
        return {false, druck_texte::NichtGestartet};
    if (ausgang.datei.empty())
        return {true, {}};
    // Only the PDF that stands in for a printer the machine does not have says so.
    const bool keinDrucker = !ausgang.aufWunsch && ausgang.ersatz && !ausgang.druckerDa;
    return {true,
            (keinDrucker ? druck_texte::PdfGespeichert : druck_texte::PdfErstellt) + ausgang.datei};
}

} // namespace druckauftrag
