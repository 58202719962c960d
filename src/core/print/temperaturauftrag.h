#pragma once

#include "core/print/druckauftrag.h"
#include "core/print/temperaturdruck.h"
#include "core/temperature/temperatur.h"

#include <cstdint>

struct Sitzung;

// The temperature sheet's job: its lists as they stand, or the whole norm list of one scale;
// in a column per scale that the sheet's variant shows, ascending in all of them alike.
class Temperaturauftrag : public Druckauftrag {
public:
    // `fokus` is the sheet's current input (1..6): the norm list is that of its scale, of
    // Kelvin when there is none.
    Temperaturauftrag(const Sitzung& sitzung, std::int32_t fokus);

    Druckangebot angebot() const override;
    std::int32_t listenZeilen() const override;
    bool listenSindTabelle() const override;
    void messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                    Drucklayout& layout) const override;
    Seitenanzeige seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const override;
    druckstart::Pruefung pruefe(const Drucklayout& layout, const Druckwahl& wahl) const override;
    std::string dokumenttitel(const Druckwahl& wahl) const override;
    Abzug abzug(const Druckwahl& wahl) const override;

    temperatur::Skala normSkala() const { return m_normSkala; }
    // What the job prints with the choice.
    Temperaturquelle quelle(const Druckwahl& wahl) const;

private:
    const Sitzung& m_sitzung;
    temperatur::Skala m_normSkala;
};
