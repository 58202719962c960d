#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// A fresh, empty folder of a test's own, removed with everything in it when the test ends.
class Tempordner {
public:
    Tempordner() {
        std::random_device zufall;
        m_pfad = std::filesystem::temp_directory_path() /
                 ("wandlex-test-" + std::to_string(zufall()) + std::to_string(zufall()));
        std::filesystem::create_directory(m_pfad);
    }
    ~Tempordner() {
        std::error_code egal;
        std::filesystem::remove_all(m_pfad, egal);
    }
    Tempordner(const Tempordner&) = delete;
    Tempordner& operator=(const Tempordner&) = delete;

    const std::filesystem::path& pfad() const { return m_pfad; }

private:
    std::filesystem::path m_pfad;
};
