#pragma once

#include <QStyle>

// Glyphs that buttons of the same meaning wear in every window.
namespace symbole {

// "&Berechnen" and "&Drucken" of both sheets.
inline constexpr QStyle::StandardPixmap Berechnen = QStyle::SP_BrowserReload;
inline constexpr QStyle::StandardPixmap Drucken = QStyle::SP_FileDialogDetailedView;

} // namespace symbole
