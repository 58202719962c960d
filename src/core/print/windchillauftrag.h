#pragma once

#include "core/print/druckauftrag.h"
#include "core/print/windchilldruck.h"

struct Sitzung;

// The wind chill sheet's job: its lists as a table of three columns, or the published chart
// as one page of a grid shaded by the frostbite risk bands.
class Windchillauftrag : public Druckauftrag {
public:
    explicit Windchillauftrag(const Sitzung& sitzung) : m_sitzung(sitzung) {}

    Druckangebot angebot() const override;
    std::int32_t listenZeilen() const override;
    void messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                    Drucklayout& layout) const override;
    Seitenanzeige seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const override;
    druckstart::Pruefung pruefe(const Drucklayout& layout, const Druckwahl& wahl) const override;
    std::string dokumenttitel(const Druckwahl& wahl) const override;
    Abzug abzug(const Druckwahl& wahl) const override;

    // What the job prints with the choice.
    Windchillquelle quelle(const Druckwahl& wahl) const;

private:
    const Sitzung& m_sitzung;
};
