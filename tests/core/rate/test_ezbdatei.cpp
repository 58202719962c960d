/*
 * Checks the reader that turns the bank's daily XML file into a day and a list of rates. Each test
 * takes the sample text, changes it where needed and passes it to ezbdatei::lies together with a
 * fixed today. The answer holds either the rates or a reason in words, and a file with one fault
 * gives no rates at all. Besides the large table of refused files there are tests for harmless
 * variations in the XML, for files cut off at any point, for the range of permitted days and for
 * the exact value of a rate text.
 */
#include "core/rate/ezbdatei.h"
#include "ezbbeispiel.h"

#include <gtest/gtest.h>

namespace {

// The reader gets today as an argument, so the limits on the day can be tested without the
// machine's clock.
constexpr Datum Heute{2026, 12, 18};

// Replaces the first occurrence only. That matters for text that stands in the sample more than
// once, such as the closing Cube tag.
std::string ersetzt(std::string s, const std::string& alt, const std::string& neu) {
    const std::size_t i = s.find(alt);
    // A piece that is no longer in the sample counts as a failure. Otherwise the text would come
    // back unchanged and the case would test the plain sample.
    EXPECT_NE(i, std::string::npos) << alt;
    if (i != std::string::npos)
        s.replace(i, alt.size(), neu);
    return s;
}

// The streamed reason shows up in the test output if the file is refused, and after success it
// must be empty.
TEST(EzbDatei, liestDenTagUndJedeWaehrungMitIhrenZiffern) {
    const ezbdatei::Lesung l = ezbdatei::lies(ezbBeispiel(), Heute);
    ASSERT_TRUE(l.kurse) << l.grund;
    EXPECT_EQ(l.grund, "");
    EXPECT_EQ(l.kurse->tag, (Datum{2026, 12, 18}));
    ASSERT_EQ(l.kurse->kurse.size(), 3u);
    EXPECT_EQ(l.kurse->kurse[0].code, "USD");
    EXPECT_EQ(l.kurse->kurse[0].text, "1.0876");
    // The value is the digits as a whole number over a power of ten. Both are exact in a long
    // double, so the result is rounded once and can be compared without tolerance.
    EXPECT_EQ(l.kurse->kurse[0].wert, 10876.0L / 10000.0L);
    EXPECT_EQ(l.kurse->kurse[1].wert, 15723.0L / 100.0L);
    EXPECT_EQ(l.kurse->finde("CNY")->text, "7.8934");
    // A code that is not in the file gives a null pointer, so callers must test the result before
    // using it.
    EXPECT_EQ(l.kurse->finde("EUR"), nullptr);
}

// Covers what XML leaves open to the writer: either kind of quote, the attributes in either order,
// a blank before the slash, a separate end tag, and comments between elements.
TEST(EzbDatei, nimmtBeideAnfuehrungszeichenKommentareUndEinByteOrderMark) {
    std::string d =
        ezbBeispiel("2026-12-17", "<Cube currency=\"USD\" rate=\"1.0876\" />"
                                  "<!-- Kommentar --><Cube rate='2' currency='XYZ'></Cube>");
    d = "\xEF\xBB\xBF" + ersetzt(d, "<gesmes:subject>", "<!-- a -->\n<gesmes:subject>");
    const ezbdatei::Lesung l = ezbdatei::lies(d, Heute);
    ASSERT_TRUE(l.kurse) << l.grund;
    EXPECT_EQ(l.kurse->kurse.size(), 2u);
    EXPECT_EQ(l.kurse->finde("XYZ")->wert, 2.0L);
    // The bank's own prefix may be any name; the namespace decides.
    const std::string andererPraefix =
        ersetzt(ersetzt(ersetzt(ezbBeispiel(), "xmlns:gesmes=", "xmlns:g="), "<gesmes:Envelope",
                        "<g:Envelope"),
                "</gesmes:Envelope>", "</g:Envelope>");
    // The subject and sender elements still carry the old prefix, which is no longer declared and
    // would be refused as unknown. Taking them out also shows that the reader doesn't insist on
    // them.
    std::string ohneKopf = andererPraefix;
    for (const char* teil :
         {"<gesmes:subject>Reference rates</gesmes:subject>",
          "<gesmes:Sender>\n\t\t<gesmes:name>Die Bank</gesmes:name>\n\t</gesmes:Sender>"})
        ohneKopf = ersetzt(ohneKopf, teil, "");
    EXPECT_TRUE(ezbdatei::lies(ohneKopf, Heute).kurse) << ezbdatei::lies(ohneKopf, Heute).grund;
}

// The reason is compared word for word, so a new wording in the reader has to be repeated here.
struct Fall {
    const char* name;
    std::string datei;
    const char* grund;
};

class Verweigert : public ::testing::TestWithParam<Fall> {};

TEST_P(Verweigert, ganzMitGrund) {
    const ezbdatei::Lesung l = ezbdatei::lies(GetParam().datei, Heute);
    EXPECT_FALSE(l.kurse);
    EXPECT_EQ(l.grund, GetParam().grund);
}

// A file with a single rate, so that the reason can come from this code or this rate alone.
std::string mitKurs(const std::string& code, const std::string& rate) {
    return ezbBeispiel("2026-12-18", "<Cube currency='" + code + "' rate='" + rate + "'/>");
}

// Blanks alone count as an empty file. Reasons quote the value as it stood, so the rate with a
// leading blank shows that blank between the quotes. The eleven digits of 1.0000000001 are too
// many, while 0.0000012345 in the table below is accepted with as many written, since its leading
// zeros don't use up the limit. In zuGross blanks as long as the permitted size follow a complete
// document, so its length is the fault and not its content.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Verweigert,
    ::testing::Values(
        Fall{"leer", "", "die Datei ist leer"},
        Fall{"nurLeerzeichen", " \n\t", "die Datei ist leer"},
        Fall{"html", "<!DOCTYPE html><html><body>Captcha</body></html>",
             "Dokumenttyp, CDATA oder Verarbeitungsanweisung"},
        Fall{"htmlOhneDoctype", "<html><body>Captcha</body></html>",
             "die Wurzel ist nicht gesmes:Envelope im Namensraum der EZB"},
        Fall{"text", "Bitte warten", "Text außerhalb des Dokuments"},
        Fall{"falscherGesmesRaum",
             ersetzt(ezbBeispiel(), "gesmes.org/xml/2002-08-01", "gesmes.org/xml/2099"),
             "die Wurzel ist nicht gesmes:Envelope im Namensraum der EZB"},
        Fall{"falscherKursRaum", ersetzt(ezbBeispiel(), "2002-08-01/eurofxref", "x/eurofxref"),
             "unerwartetes Element Cube"},
        Fall{"unbekanntesPraefix", ersetzt(ezbBeispiel(), "<Cube>", "<x:Cube>"),
             "unbekanntes Namensraum-Präfix"},
        Fall{"zweiTage",
             ersetzt(ezbBeispiel(), "\t</Cube>\n</gesmes",
                     "<Cube time='2026-12-17'><Cube currency='USD' "
                     "rate='1.1'/></Cube></Cube>\n</gesmes"),
             "mehr als ein Tag"},
        Fall{"keinTag", ersetzt(ezbBeispiel(), "<Cube time='2026-12-18'>", "<Cube>"),
             "der Tag hat nicht genau das Attribut time"},
        Fall{"keineKurse", ezbBeispiel("2026-12-18", ""), "keine Kurse"},
        Fall{"ungueltigerTag", ezbBeispiel("2026-02-30"), "kein gültiger Tag: „2026-02-30“"},
        Fall{"tagOhneNullen", ezbBeispiel("2026-2-3"), "kein gültiger Tag: „2026-2-3“"},
        Fall{"vorDemErstenTag", ezbBeispiel("1999-01-01"),
             "ein Tag vor dem 04.01.1999: 01.01.1999"},
        Fall{"uebermorgen", ezbBeispiel("2026-12-20"), "ein Tag in der Zukunft: 20.12.2026"},
        Fall{"null", mitKurs("USD", "0"), "kein gültiger Kurs für USD: „0“"},
        Fall{"nullKomma", mitKurs("USD", "0.0000"), "kein gültiger Kurs für USD: „0.0000“"},
        Fall{"negativ", mitKurs("USD", "-1.1"), "kein gültiger Kurs für USD: „-1.1“"},
        Fall{"plus", mitKurs("USD", "+1.1"), "kein gültiger Kurs für USD: „+1.1“"},
        Fall{"komma", mitKurs("USD", "1,14"), "kein gültiger Kurs für USD: „1,14“"},
        Fall{"exponent", mitKurs("USD", "1e5"), "kein gültiger Kurs für USD: „1e5“"},
        Fall{"leererKurs", mitKurs("USD", ""), "kein gültiger Kurs für USD: „“"},
        Fall{"punktVorn", mitKurs("USD", ".5"), "kein gültiger Kurs für USD: „.5“"},
        Fall{"punktHinten", mitKurs("USD", "5."), "kein gültiger Kurs für USD: „5.“"},
        Fall{"zweiPunkte", mitKurs("USD", "1.2.3"), "kein gültiger Kurs für USD: „1.2.3“"},
        Fall{"leerzeichen", mitKurs("USD", " 1.1"), "kein gültiger Kurs für USD: „ 1.1“"},
        Fall{"elfStellen", mitKurs("USD", "1.0000000001"),
             "kein gültiger Kurs für USD: „1.0000000001“"},
        Fall{"kleinbuchstaben", mitKurs("usd", "1.1"),
             "kein Währungscode aus drei Großbuchstaben: „usd“"},
        Fall{"vierBuchstaben", mitKurs("USDX", "1.1"),
             "kein Währungscode aus drei Großbuchstaben: „USDX“"},
        Fall{"ohneRate", ezbBeispiel("2026-12-18", "<Cube currency='USD'/>"),
             "ein Kurs ohne currency oder rate"},
        Fall{"fremdesAttribut", ezbBeispiel("2026-12-18", "<Cube currency='USD' rate='1' x='1'/>"),
             "unerwartetes Attribut x"},
        Fall{"doppeltesAttribut",
             ezbBeispiel("2026-12-18", "<Cube currency='USD' currency='USD' rate='1'/>"),
             "doppeltes Attribut"},
        Fall{"kursMitKind",
             ezbBeispiel("2026-12-18", "<Cube currency='USD' rate='1'><Cube/></Cube>"),
             "unerwartetes Element Cube"},
        Fall{"textImTag", ezbBeispiel("2026-12-18", "USD 1.1"), "unerwarteter Text"},
        Fall{"fremdesElement", ersetzt(ezbBeispiel(), "<Cube>", "<Hinweis/><Cube>"),
             "unerwartetes Element Hinweis"},
        Fall{"nachDemEnde", ezbBeispiel() + "<Cube/>", "Inhalt nach dem Ende des Dokuments"},
        Fall{"cdata", ersetzt(ezbBeispiel(), "Reference rates", "<![CDATA[x]]>"),
             "Dokumenttyp, CDATA oder Verarbeitungsanweisung"},
        Fall{"entitaet", ersetzt(ezbBeispiel(), "Reference rates", "&ouml;"), "unbekannte Entität"},
        Fall{"latin1", ersetzt(ezbBeispiel(), "UTF-8", "ISO-8859-1"), "keine UTF-8-Kodierung"},
        Fall{"endeTagFalsch", ersetzt(ezbBeispiel(), "</gesmes:Envelope>", "</gesmes:Umschlag>"),
             "Ende-Tag passt nicht"},
        Fall{"zuGross", ezbBeispiel() + std::string(ezbdatei::MaxGroesse, ' '),
             "die Datei ist größer als 256 kB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither the first nor the last USD rate wins. Another currency stands between the two, so
// comparing neighbours would not find the repetition.
TEST(EzbDatei, eineDoppelteWaehrungVerwirftDieGanzeDatei) {
    const ezbdatei::Lesung l = ezbdatei::lies(
        ezbBeispiel("2026-12-18",
                    "<Cube currency='USD' rate='1.1'/><Cube currency='JPY' rate='150'/>"
                    "<Cube currency='USD' rate='1.2'/>"),
        Heute);
    EXPECT_FALSE(l.kurse);
    EXPECT_EQ(l.grund, "die Währung USD steht zweimal darin");
}

TEST(EzbDatei, jedesAbgeschnitteneStueckWirdVerweigert) {
    // The loop runs from the empty text to the one that lacks just the last angle bracket.
    // Together with the check after it, this tries every length short of the whole.
    const std::string d = ezbBeispiel();
    // Only the final line break may go: the document is complete before it.
    for (std::size_t n = 0; n + 1 < d.size(); ++n)
        EXPECT_FALSE(ezbdatei::lies(d.substr(0, n), Heute).kurse) << n;
    EXPECT_TRUE(ezbdatei::lies(d.substr(0, d.size() - 1), Heute).kurse);
}

// The day may be at most one ahead of today, and the bank's first day itself is allowed.
TEST(EzbDatei, morgenGehtNochUndDerErsteTagDerBank) {
    EXPECT_TRUE(ezbdatei::lies(ezbBeispiel("2026-12-19"), Heute).kurse);
    EXPECT_TRUE(ezbdatei::lies(ezbBeispiel("1999-01-04"), Heute).kurse);
    // The same limit across the end of a year: from the last day of December the first of January
    // is accepted and the second refused, so the distance has to be counted in calendar days.
    EXPECT_TRUE(ezbdatei::lies(ezbBeispiel("2027-01-01"), Datum{2026, 12, 31}).kurse);
    EXPECT_FALSE(ezbdatei::lies(ezbBeispiel("2027-01-02"), Datum{2026, 12, 31}).kurse);
}

struct Wert {
    const char* text;
    long double wert;
};

class Kurswerte : public ::testing::TestWithParam<Wert> {};

// Adding up decimal places one at a time would round repeatedly and could miss the expected value
// in the last bit. The comparison is therefore exact.
TEST_P(Kurswerte, sindEineGerundeteDivision) {
    const std::optional<long double> w = ezbdatei::kurswert(GetParam().text);
    ASSERT_TRUE(w);
    EXPECT_EQ(*w, GetParam().wert);
}

// 0.0000012345 becomes 12345 over ten to the tenth. In 007.50 the zeros at both ends are accepted
// and give 750 over 100.
INSTANTIATE_TEST_SUITE_P(Texte, Kurswerte,
                         ::testing::Values(Wert{"1", 1.0L}, Wert{"1.0876", 10876.0L / 1e4L},
                                           Wert{"0.0000012345", 12345.0L / 1e10L},
                                           Wert{"1234567890", 1234567890.0L},
                                           Wert{"9999999.999", 9999999999.0L / 1e3L},
                                           Wert{"007.50", 750.0L / 100.0L}));

} // namespace
