#pragma once

#include "core/print/druckauftrag.h"
#include "core/print/druckjob.h"

struct Sitzung;

// The two-unit sheet's job: its two lists as they stand, or a norm list of as many pages as
// the user asks for, sorted by either unit.
class Blattauftrag : public Druckauftrag {
public:
    // Reads the session's data sheet and records whenever asked; the sorting starts on the
    // unit whose field or list has the sheet's input.
    explicit Blattauftrag(const Sitzung& sitzung) : m_sitzung(sitzung) {}

    Druckangebot angebot() const override;
    std::int32_t listenZeilen() const override;
    bool listenSindTabelle() const override;
    void messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                    Drucklayout& layout) const override;
    Seitenanzeige seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const override;
    druckstart::Pruefung pruefe(const Drucklayout& layout, const Druckwahl& wahl) const override;
    std::string dokumenttitel(const Druckwahl& wahl) const override;
    Abzug abzug(const Druckwahl& wahl) const override;

    // What the job prints with the choice.
    Druckquelle quelle(const Druckwahl& wahl) const;

private:
    const Sitzung& m_sitzung;
};
