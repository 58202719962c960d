/*
 * Reads a strict subset of XML in one forward pass and reports elements and text through the
 * callbacks in Ereignisse. Leser moves the position m_i over the document and keeps the names of
 * the open elements in m_offen, against which each end tag is matched. A step that fails, or a
 * callback that returns false, ends the reading at once, and the first reason set is the one that
 * stays. Callbacks run while the rest is still unread, so what they collected counts only if lies
 * returns true.
 */
#include "core/rate/ezbxml.h"

#include <cstddef>

namespace ezbxml {

namespace {

constexpr std::size_t MaxTiefe = 16;

// Names are limited to ASCII. The colon is an ordinary name character in namensZeichen, so a
// prefix stays part of the name and its meaning is left to the callbacks.
bool namensAnfang(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool namensZeichen(char c) {
    return namensAnfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}
bool leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class Leser {
public:
    Leser(std::string_view d, const Ereignisse& e, std::string& grund)
        : m_d(d), m_e(e), m_grund(grund) {}

    bool lies() {
        // Steps over a UTF-8 byte order mark. The declaration is accepted only directly after it
        // or at the very start; further on, "<?" is refused.
        if (m_d.starts_with("\xEF\xBB\xBF"))
            m_i = 3;
        if (m_d.substr(m_i).starts_with("<?xml") && !deklaration())
            return false;
        bool wurzelGelesen = false;
        while (m_i < m_d.size()) {
            if (m_d[m_i] != '<') {
                if (!text())
                    return false;
                continue;
            }
            // Has to come before the test for "<!", which a comment would match too.
            if (m_d.substr(m_i).starts_with("<!--")) {
                if (!kommentar())
                    return false;
                continue;
            }
            // Without a document type no entities can be declared, so the five that entschluessle
            // knows are enough.
            if (m_d.substr(m_i).starts_with("<!") || m_d.substr(m_i).starts_with("<?"))
                return fehler("Dokumenttyp, CDATA oder Verarbeitungsanweisung");
            if (m_d.substr(m_i).starts_with("</")) {
                if (!endeTag())
                    return false;
                continue;
            }
            // Only a second root element is meant here; comments and white space may still follow
            // the first.
            if (m_offen.empty() && wurzelGelesen)
                return fehler("Inhalt nach dem Ende des Dokuments");
            if (!anfangTag())
                return false;
            wurzelGelesen = true;
        }
        if (!m_offen.empty())
            return fehler("die Datei ist abgeschnitten");
        if (!wurzelGelesen)
            return fehler("die Datei ist leer");
        return true;
    }

private:
    // Keeps an earlier reason, so a general message added on the way back up does not replace the
    // exact one.
    bool fehler(const char* grund) {
        if (m_grund.empty())
            m_grund = grund;
        return false;
    }
    bool abgeschnitten() { return fehler("die Datei ist abgeschnitten"); }

    bool deklaration() {
        const std::size_t ende = m_d.find("?>", m_i);
        if (ende == std::string_view::npos)
            return abgeschnitten();
        const std::string_view inhalt = m_d.substr(m_i, ende - m_i);
        const std::size_t enc = inhalt.find("encoding=");
        // A declaration without an encoding passes, as UTF-8 is XML's default.
        if (enc != std::string_view::npos) {
            const std::string_view wert = inhalt.substr(enc + 9);
            if (!wert.starts_with("\"UTF-8\"") && !wert.starts_with("'UTF-8'") &&
                !wert.starts_with("\"utf-8\"") && !wert.starts_with("'utf-8'"))
                return fehler("keine UTF-8-Kodierung");
        }
        m_i = ende + 2;
        return true;
    }

    bool kommentar() {
        // The search starts behind the four characters of "<!--", so that "<!-->" does not close
        // itself.
        const std::size_t ende = m_d.find("-->", m_i + 4);
        if (ende == std::string_view::npos)
            return abgeschnitten();
        m_i = ende + 3;
        return true;
    }

    // Decodes the five predefined entities of [von, bis) into `aus`.
    bool entschluessle(std::string_view roh, std::string& aus) {
        // Goes over the raw text once and never decodes its own output: "&amp;lt;" becomes "&lt;"
        // and not "<". Numeric references such as "&#38;" count as unknown.
        for (std::size_t i = 0; i < roh.size(); ++i) {
            if (roh[i] != '&') {
                aus += roh[i];
                continue;
            }
            static constexpr std::pair<std::string_view, char> entitaeten[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool gefunden = false;
            for (const auto& [name, zeichen] : entitaeten)
                if (roh.substr(i).starts_with(name)) {
                    aus += zeichen;
                    // One less than the length, because the loop adds the last step.
                    i += name.size() - 1;
                    gefunden = true;
                    break;
                }
            if (!gefunden)
                return fehler("unbekannte Entität");
        }
        return true;
    }

    // Takes everything up to the next '<' or the end. A comment inside an element splits its text,
    // so the callback may be called several times for one element.
    bool text() {
        const std::size_t ende = m_d.find('<', m_i);
        const std::string_view roh =
            m_d.substr(m_i, ende == std::string_view::npos ? std::string_view::npos : ende - m_i);
        m_i += roh.size();
        std::string t;
        if (!entschluessle(roh, t))
            return false;
        if (m_offen.empty()) {
            for (char c : t)
                if (!leerzeichen(c))
                    return fehler("Text außerhalb des Dokuments");
            return true;
        }
        // A missing callback accepts any text.
        return m_e.text ? m_e.text(t) || fehler("unerwarteter Text") : true;
    }

    bool name(std::string& n) {
        if (m_i >= m_d.size())
            return abgeschnitten();
        if (!namensAnfang(m_d[m_i]))
            return fehler("ungültiger Name");
        const std::size_t von = m_i;
        while (m_i < m_d.size() && namensZeichen(m_d[m_i]))
            ++m_i;
        n = std::string(m_d.substr(von, m_i - von));
        return true;
    }

    void ueberspringeLeer() {
        while (m_i < m_d.size() && leerzeichen(m_d[m_i]))
            ++m_i;
    }

    // Reads a start tag with its attributes and reports it. The loop is left on '>' or '/', and
    // m_i stands behind the tag when the callbacks run.
    bool anfangTag() {
        ++m_i;
        std::string n;
        if (!name(n))
            return false;
        std::vector<Attribut> attribute;
        for (;;) {
            const std::size_t vorher = m_i;
            ueberspringeLeer();
            if (m_i >= m_d.size())
                return abgeschnitten();
            const char c = m_d[m_i];
            if (c == '>' || c == '/')
                break;
            // Nothing was skipped, so the white space required before an attribute is missing, as
            // in a="1"b="2".
            if (m_i == vorher)
                return fehler("ungültiges Attribut");
            Attribut a;
            if (!name(a.name))
                return false;
            ueberspringeLeer();
            if (m_i >= m_d.size())
                return abgeschnitten();
            if (m_d[m_i] != '=')
                return fehler("ungültiges Attribut");
            ++m_i;
            ueberspringeLeer();
            if (m_i >= m_d.size())
                return abgeschnitten();
            const char quote = m_d[m_i];
            if (quote != '\'' && quote != '"')
                return fehler("Attributwert ohne Anführungszeichen");
            // Looks for the same kind of quote that opened the value; the other kind may stand
            // inside it.
            const std::size_t ende = m_d.find(quote, m_i + 1);
            if (ende == std::string_view::npos)
                return abgeschnitten();
            const std::string_view roh = m_d.substr(m_i + 1, ende - m_i - 1);
            // Checked on the raw text, so that an escaped "&lt;" is still allowed.
            if (roh.find('<') != std::string_view::npos)
                return fehler("ungültiger Attributwert");
            if (!entschluessle(roh, a.wert))
                return false;
            m_i = ende + 1;
            for (const Attribut& b : attribute)
                if (b.name == a.name)
                    return fehler("doppeltes Attribut");
            attribute.push_back(std::move(a));
        }
        bool leer = false;
        if (m_d[m_i] == '/') {
            ++m_i;
            if (m_i >= m_d.size())
                return abgeschnitten();
            if (m_d[m_i] != '>')
                return fehler("ungültiges Element");
            leer = true;
        }
        ++m_i;
        // With 16 elements open, another that can hold content is refused; a self-closing one is
        // never put on the stack and still passes.
        if (!leer && m_offen.size() >= MaxTiefe)
            return fehler("zu tief geschachtelt");
        if (m_e.anfang && !m_e.anfang(n, attribute, leer))
            return fehler("unerwartetes Element");
        // A self-closing element gets its end callback right away, so starts and ends always pair
        // up. The stacks in ezbdatei's Pruefer depend on that.
        if (!leer)
            m_offen.push_back(std::move(n));
        else if (m_e.ende && !m_e.ende(n))
            return fehler("unerwartetes Element");
        return true;
    }

    bool endeTag() {
        m_i += 2;
        std::string n;
        if (!name(n))
            return false;
        ueberspringeLeer();
        if (m_i >= m_d.size())
            return abgeschnitten();
        if (m_d[m_i] != '>')
            return fehler("ungültiges Ende-Tag");
        ++m_i;
        // Only the innermost open element may be closed, which refuses crossed tags as well as an
        // end tag without a start.
        if (m_offen.empty() || m_offen.back() != n)
            return fehler("Ende-Tag passt nicht");
        m_offen.pop_back();
        if (m_e.ende && !m_e.ende(n))
            return fehler("unerwartetes Element");
        return true;
    }

    // The document, the callbacks and the reason belong to the caller and have to outlive the
    // reader; lies keeps it as a local object for that time.
    std::string_view m_d;
    const Ereignisse& m_e;
    std::string& m_grund;
    std::size_t m_i = 0;
    std::vector<std::string> m_offen;
};

} // namespace

bool lies(std::string_view dokument, const Ereignisse& ereignisse, std::string& grund) {
    grund.clear();
    Leser leser(dokument, ereignisse, grund);
    const bool ok = leser.lies();
    if (!ok && grund.empty())
        grund = "unlesbar";
    return ok;
}

} // namespace ezbxml
