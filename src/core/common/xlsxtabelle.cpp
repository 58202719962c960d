#include "core/common/xlsxtabelle.h"

#include "core/common/text.h"
#include "core/common/zahltext.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace xlsxtabelle {

namespace {

// A list field as a number: its value and its decimals; none for any other text.
struct Zahl {
    bool gueltig = false;
    double wert = 0;
    int nachkomma = 0;
};

Zahl alsZahl(const std::string& f) {
    if (f.empty())
        return {};
    const Feldzahl z = ZahlAusFeld(f);
    // Only a whole field of digits counts: "12abc" or "1e5" stay text.
    const std::size_t zeichen = z.zeichen + (f.front() == '-' ? 1u : 0u);
    if (!z.gueltig || zeichen != text::zeichenAnzahl(f))
        return {};
    return {true, static_cast<double>(z.wert), z.nachkomma};
}

std::string zahlformat(int nachkomma) {
    return nachkomma <= 0 ? std::string("0") : "0." + std::string(std::size_t(nachkomma), '0');
}

// A whole .xlsx file is a zip archive that ends with its central directory's end record.
bool istGanzesXlsx(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary | std::ios::ate);
    if (!f)
        return false;
    const std::streamoff groesse = f.tellg();
    if (groesse < 22)
        return false;
    const std::streamoff schluss = std::min<std::streamoff>(groesse, 22 + 65535);
    std::string ende(static_cast<std::size_t>(schluss), '\0');
    f.seekg(groesse - schluss);
    if (!f.read(ende.data(), schluss))
        return false;
    const std::size_t pos = ende.rfind(std::string("PK\x05\x06", 4));
    return pos != std::string::npos && pos + 22 <= ende.size();
}

} // namespace

ganzdatei::Ergebnis schreibe(const std::filesystem::path& ziel,
                             const tabellentext::Tabelle& tabelle, ganzdatei::Vorhanden vorhanden) {
    ganzdatei::Entwurf entwurf(ziel, vorhanden);
    if (!entwurf.angelegt())
        return entwurf.anlage();

    const std::u8string pfad = entwurf.pfad().u8string();
    lxw_workbook_options optionen{};
    optionen.constant_memory = LXW_FALSE;
    lxw_workbook* mappe = workbook_new_opt(reinterpret_cast<const char*>(pfad.c_str()), &optionen);
    bool geschrieben = mappe != nullptr;
    if (mappe) {
        lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Tabelle1");
        std::map<int, lxw_format*> formate;
        std::vector<std::size_t> breiten(tabelle.kopf.size(), 0);
        const auto breite = [&](std::size_t spalte, const std::string& f) {
            if (spalte >= breiten.size())
                breiten.resize(spalte + 1, 0);
            breiten[spalte] = std::max(breiten[spalte], text::zeichenAnzahl(f));
        };
        for (std::size_t s = 0; s < tabelle.kopf.size(); ++s) {
            const std::string f = tabellentext::feld(tabelle.kopf[s]);
            breite(s, f);
            if (worksheet_write_string(blatt, 0, static_cast<lxw_col_t>(s), f.c_str(), nullptr) !=
                LXW_NO_ERROR)
                geschrieben = false;
        }
        for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
            const auto zeile = static_cast<lxw_row_t>(z + 1);
            for (std::size_t s = 0; s < tabelle.zeilen[z].size(); ++s) {
                const std::string f = tabellentext::feld(tabelle.zeilen[z][s]);
                breite(s, f);
                const auto spalte = static_cast<lxw_col_t>(s);
                const Zahl zahl = alsZahl(f);
                lxw_error e = LXW_NO_ERROR;
                if (zahl.gueltig) {
                    lxw_format*& format = formate[zahl.nachkomma];
                    if (!format) {
                        format = workbook_add_format(mappe);
                        format_set_num_format(format, zahlformat(zahl.nachkomma).c_str());
                    }
                    e = worksheet_write_number(blatt, zeile, spalte, zahl.wert, format);
                } else {
                    e = worksheet_write_string(blatt, zeile, spalte, f.c_str(), nullptr);
                }
                if (e != LXW_NO_ERROR)
                    geschrieben = false;
            }
        }
        // A character of the default font is the unit of a column's width; two for the margins.
        for (std::size_t s = 0; s < breiten.size(); ++s)
            worksheet_set_column(blatt, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                                 static_cast<double>(breiten[s] + 2), nullptr);
        if (workbook_close(mappe) != LXW_NO_ERROR)
            geschrieben = false;
    }
    return entwurf.uebernimm([geschrieben](const std::filesystem::path& datei) {
        return geschrieben && istGanzesXlsx(datei);
    });
}

} // namespace xlsxtabelle
