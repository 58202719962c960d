#pragma once

#include <QPrinterInfo>
#include <QString>
#include <string>

// Why the CUPS queue "WandlexTest" (set up by scripts/cups.sh) is not there; empty when it
// is. scripts/test.sh puts the cause it knows into WANDLEX_CUPS_GRUND.
inline std::string warteschlangeFehlt() {
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        if (p.printerName() == QLatin1String("WandlexTest"))
            return {};
    std::string grund = "no CUPS queue WandlexTest: ";
    const QString bekannt = qEnvironmentVariable("WANDLEX_CUPS_GRUND");
    if (!bekannt.isEmpty())
        return grund + bekannt.toStdString();
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (!server.isEmpty())
        return grund + "CUPS_SERVER=" + server.toStdString() +
               " names no cupsd that has it (sh scripts/cups.sh start sets it up as root)";
    return grund + "no cupsd with it runs (sh scripts/cups.sh start sets it up as root)";
}
