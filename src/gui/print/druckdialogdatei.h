#pragma once

#include "gui/dialog/dateiwahl.h"

#include <QString>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPrintDialog;
class QPrinter;

// The PDF file of Qt's own print dialog (Linux; Windows shows the system's dialog, where this
// finds no field and does nothing). Qt opens the file in its field itself and starts its own
// file dialog from it, both by Qt's reading of the name: a folder whose bytes are no UTF-8 (a
// home of such bytes) would be another folder, or the one the program was started in. While
// this lives, the field holds a name Qt can open (such a folder by the process's own name for
// it), its "…" asks through the program's file dialog, starting from the file in the field,
// and ausgabe() names the printer's file by its own bytes again.
class Druckdialogdatei {
public:
    // Shows `datei` (a path as pfade::alsText writes it) in the dialog's field.
    Druckdialogdatei(QPrintDialog& dialog, const QString& datei);
    ~Druckdialogdatei();
    Druckdialogdatei(const Druckdialogdatei&) = delete;
    Druckdialogdatei& operator=(const Druckdialogdatei&) = delete;

    // After the dialog was taken: the output file it gave `drucker` by that file's own bytes
    // (as pfade::alsText writes it). The printer is left alone where nothing changes: a new
    // name would also switch its output format.
    void benenne(QPrinter& drucker) const;

private:
    QString ausgabe(const QString& qt) const;
    QString fuerQt(const QString& datei);
    QString imFeld() const;
    void waehle();

    QPrintDialog& m_dialog;
    QLineEdit* m_feld = nullptr;
    QComboBox* m_drucker = nullptr;
    std::vector<std::unique_ptr<dateiwahl::Startordner>> m_ordner;
};
