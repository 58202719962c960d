#include "core/common/xlsxtabelle.h"

#include "core/common/text.h"
#include "core/common/xlsxbibliothek.h"
#include "core/common/zahltext.h"
#include "core/common/zipteile.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace xlsxtabelle {

namespace {

// Significant digits a spreadsheet's number (a double) holds exactly, whatever they are.
constexpr int GenaueStellen = 15;

// A list field as a number: its value and its decimals; none for any other text. `text` is
// set for a number with more significant digits than a spreadsheet number holds: it goes
// into the workbook as the list shows it.
struct Zahl {
    bool gueltig = false;
    bool text = false;
    double wert = 0;
    int nachkomma = 0;
};

// The digits from the first to the last that is not 0.
int stellen(const std::string& f) {
    const std::size_t erste = f.find_first_of("123456789");
    if (erste == std::string::npos)
        return 0;
    const std::size_t letzte = f.find_last_of("123456789");
    int n = 0;
    for (std::size_t i = erste; i <= letzte; ++i)
        n += f[i] >= '0' && f[i] <= '9';
    return n;
}

Zahl alsZahl(const std::string& f) {
    if (f.empty())
        return {};
    const Feldzahl z = ZahlAusFeld(f);
    // Only a whole field of digits counts: "12abc" or "1e5" stay text.
    const std::size_t zeichen = z.zeichen + (f.front() == '-' ? 1u : 0u);
    if (!z.gueltig || zeichen != text::zeichenAnzahl(f))
        return {};
    if (stellen(f) > GenaueStellen)
        return {true, true, 0, z.nachkomma};
    // The double nearest to the decimal text itself, not to its 80-bit value.
    std::string c;
    for (const char ch : f)
        c.push_back(ch >= '0' && ch <= '9' ? ch : ch == '-' && c.empty() ? '-' : '.');
    return {true, false, std::strtod(c.c_str(), nullptr), z.nachkomma};
}

std::string zahlformat(int nachkomma) {
    return nachkomma <= 0 ? std::string("0") : "0." + std::string(std::size_t(nachkomma), '0');
}

// The parts every workbook of this kind holds.
constexpr const char* Teile[] = {
    "[Content_Types].xml",  "_rels/.rels",
    "docProps/app.xml",     "docProps/core.xml",
    "xl/workbook.xml",      "xl/styles.xml",
    "xl/theme/theme1.xml",  "xl/_rels/workbook.xml.rels",
    "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml",
};

bool endetMit(const std::string& s, std::string_view ende) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r' || s[n - 1] == ' '))
        --n;
    return n >= ende.size() && std::string_view(s).substr(n - ende.size(), ende.size()) == ende;
}

std::size_t vorkommen(const std::string& s, std::string_view was) {
    std::size_t n = 0;
    for (std::size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + 1))
        ++n;
    return n;
}

} // namespace

bool istGanz(const std::filesystem::path& datei, std::size_t zellen) {
    const auto teile = zipteile::lies(datei);
    if (!teile)
        return false;
    for (const char* name : Teile) {
        const auto t = teile->find(name);
        if (t == teile->end() || !endetMit(t->second, ">"))
            return false;
    }
    const std::string& blatt = teile->at("xl/worksheets/sheet1.xml");
    return endetMit(blatt, "</worksheet>") && vorkommen(blatt, "<c r=") == zellen;
}

ganzdatei::Ergebnis schreibe(const std::filesystem::path& ziel,
                             const tabellentext::Tabelle& tabelle, ganzdatei::Vorhanden vorhanden) {
    std::string grund;
    const xlsxbibliothek::Xlsx* x = xlsxbibliothek::xlsx(&grund);
    if (!x) {
        const std::u8string name = ziel.filename().u8string();
        return {false, 0,
                "Die Datei „" + std::string(name.begin(), name.end()) +
                    "“ konnte nicht gespeichert werden.\rGrund: " + grund};
    }
    ganzdatei::Entwurf entwurf(ziel, vorhanden);
    if (!entwurf.angelegt())
        return entwurf.anlage();

    // The library's own temporary files go beside the target as well: a full /tmp must not
    // empty the parts of the workbook.
    const std::filesystem::path ordner = entwurf.pfad().parent_path();
    std::string tmp = ordner.empty() ? std::string(".") : ordner.string();
    const std::u8string pfad = entwurf.pfad().u8string();
    lxw_workbook_options optionen{};
    optionen.constant_memory = LXW_FALSE;
    optionen.tmpdir = tmp.data();
    lxw_workbook* mappe =
        x->workbook_new_opt(reinterpret_cast<const char*>(pfad.c_str()), &optionen);
    lxw_worksheet* blatt = mappe ? x->workbook_add_worksheet(mappe, "Tabelle1") : nullptr;
    lxw_format* rechts = mappe ? x->workbook_add_format(mappe) : nullptr;
    bool geschrieben = blatt && rechts;
    std::size_t zellen = 0;
    if (geschrieben) {
        x->format_set_align(rechts, LXW_ALIGN_RIGHT);
        std::map<int, lxw_format*> formate;
        std::vector<std::size_t> breiten(tabelle.kopf.size(), 0);
        const auto schreibeZelle = [&](lxw_row_t zeile, std::size_t s, const std::string& f) {
            if (s >= breiten.size())
                breiten.resize(s + 1, 0);
            breiten[s] = std::max(breiten[s], text::zeichenAnzahl(f));
            const auto spalte = static_cast<lxw_col_t>(s);
            const Zahl zahl = zeile == 0 ? Zahl{} : alsZahl(f);
            lxw_error e = LXW_NO_ERROR;
            if (zahl.gueltig && !zahl.text) {
                lxw_format*& format = formate[zahl.nachkomma];
                if (!format) {
                    format = x->workbook_add_format(mappe);
                    if (format)
                        x->format_set_num_format(format, zahlformat(zahl.nachkomma).c_str());
                }
                e = format ? x->worksheet_write_number(blatt, zeile, spalte, zahl.wert, format)
                           : LXW_ERROR_MEMORY_MALLOC_FAILED;
            } else if (!f.empty()) {
                e = x->worksheet_write_string(blatt, zeile, spalte, f.c_str(),
                                              zahl.text ? rechts : nullptr);
            } else {
                return; // an empty field is no cell
            }
            if (e != LXW_NO_ERROR)
                geschrieben = false;
            ++zellen;
        };
        for (std::size_t s = 0; s < tabelle.kopf.size(); ++s)
            schreibeZelle(0, s, tabellentext::feld(tabelle.kopf[s]));
        for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z)
            for (std::size_t s = 0; s < tabelle.zeilen[z].size(); ++s)
                schreibeZelle(static_cast<lxw_row_t>(z + 1), s,
                              tabellentext::feld(tabelle.zeilen[z][s]));
        // A character of the default font is the unit of a column's width; two for the margins.
        for (std::size_t s = 0; s < breiten.size(); ++s)
            if (x->worksheet_set_column(blatt, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                                        static_cast<double>(breiten[s] + 2),
                                        nullptr) != LXW_NO_ERROR)
                geschrieben = false;
    }
    if (mappe && x->workbook_close(mappe) != LXW_NO_ERROR)
        geschrieben = false;
    return entwurf.uebernimm([geschrieben, zellen](const std::filesystem::path& datei) {
        return geschrieben && istGanz(datei, zellen);
    });
}

} // namespace xlsxtabelle
