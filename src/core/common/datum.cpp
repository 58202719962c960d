/*
 * Validates, converts and formats calendar dates. tagnummer and ausTagnummer are inverses of each
 * other on a calendar shifted to start in March, so days can be added or subtracted on the plain
 * number. The conversions do not check their input; gueltig does that, and ausIso applies it
 * before it returns a date.
 */
#include "core/common/datum.h"

#include <cstdio>
#include <ctime>

namespace datum {

namespace {
bool schaltjahr(int j) {
    return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}
// Needs m from 1 to 12, as it indexes the table; gueltig() tests the month before it calls this.
int tageImMonat(int j, int m) {
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : tage[m - 1];
}
} // namespace

bool gueltig(const Datum& d) {
    return d.jahr >= 1 && d.jahr <= 9999 && d.monat >= 1 && d.monat <= 12 && d.tag >= 1 &&
           d.tag <= tageImMonat(d.jahr, d.monat);
}

// Days from the civil date over 400-year eras, March first (the leap day ends a year).
long long tagnummer(const Datum& d) {
    const long long j = d.jahr - (d.monat <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down to their
    // era.
    const long long era = (j >= 0 ? j : j - 399) / 400;
    const long long yoe = j - era * 400;
    // From March on, month lengths repeat in groups of five months with 153 days, which the
    // formula uses to count the days before the month. For 1970-01-01, j is 1969, doy 306 and doe
    // 135080; with era 4 the sum is 719468, so the result is 0.
    const long long doy = (153 * (d.monat + (d.monat > 2 ? -3 : 9)) + 2) / 5 + d.tag - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Datum ausTagnummer(long long n) {
    n += 719468;
    const long long era = (n >= 0 ? n : n - 146096) / 146097;
    const long long doe = n - era * 146097;
    // Takes out the leap days before dividing by 365. The last term keeps day 146096, the final
    // day of an era, in year 399 instead of 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int jahr = static_cast<int>(yoe + era * 400 + (monat <= 2 ? 1 : 0));
    return {jahr, monat, tag};
}

Datum heute() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &jetzt);
#else
    localtime_r(&jetzt, &t);
#endif
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

std::optional<Datum> ausIso(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return std::nullopt;
    // Returns -1 at the first character that is no digit, signs and blanks included; gueltig()
    // then refuses the date.
    auto zahl = [&s](std::size_t von, std::size_t laenge) {
        int z = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return -1;
            z = z * 10 + (s[i] - '0');
        }
        return z;
    };
    const Datum d{zahl(0, 4), zahl(5, 2), zahl(8, 2)};
    if (!gueltig(d))
        return std::nullopt;
    return d;
}

std::string text(const Datum& d) {
    char puffer[16];
    // The remainders limit each number's length, so that the text fits the buffer for any values.
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag % 100, d.monat % 100,
                  d.jahr % 10000);
    return puffer;
}

} // namespace datum
