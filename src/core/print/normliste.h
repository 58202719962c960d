#pragma once

#include <cstdint>
#include <string>

// The left and right text of one printed record.
struct Satztexte {
    std::string links;
    std::string rechts;
};

// Norm list for printing: record i is the whole number i beside its converted value.
namespace normliste {

// i × Kurs sorted by unit 1, (1 / Kurs) × i sorted by unit 2.
Satztexte satz(std::int32_t i, long double kurs, std::int32_t nachkomma, bool nachEinheit1);

bool passt(const Satztexte& satz);

// The largest n <= satzAnzahl whose record fits the field width; 0 when none does.
std::int32_t passendeSaetze(std::int32_t satzAnzahl, long double kurs, std::int32_t nachkomma,
                            bool nachEinheit1);

} // namespace normliste
