#pragma once

#include <QString>
#include <string>

// While the application object is made: Qt ends the process with an abort and an English
// message when it finds no display. Instead, the program says so in one German line and ends
// with exit code 1. Qt's other messages of that time are passed on afterwards.
class Startwache {
public:
    explicit Startwache(std::string zeile);
    ~Startwache();
    Startwache(const Startwache&) = delete;
    Startwache& operator=(const Startwache&) = delete;
};
