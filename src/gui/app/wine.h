#pragma once

// What differs when the Windows program runs under Wine rather than on Windows.
namespace wine {

// Wine's GDI draws nothing of a glyph whose text origin lies left of the bitmap it draws into,
// and Qt's GDI font engine draws each glyph into a bitmap of the glyph's own size, from an
// origin at minus its left bearing: letters with a bearing of a pixel or more, such as the "I"
// of Liberation Sans at 11 px, are missing. Under Wine with Qt's Windows platform, the
// application's fonts prefer vertical hinting, which Qt renders through DirectWrite, and Wine
// draws that whole. Does nothing elsewhere. Call once the application object exists.
void richteSchriftEin();

} // namespace wine
