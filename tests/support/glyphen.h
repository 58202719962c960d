#pragma once

#include <QStyle>

// Every glyph a button of the program wears.
inline constexpr QStyle::StandardPixmap ProgrammGlyphen[] = {
    QStyle::SP_BrowserReload,      QStyle::SP_DialogApplyButton,
    QStyle::SP_DialogCancelButton, QStyle::SP_DialogCloseButton,
    QStyle::SP_DialogOkButton,     QStyle::SP_FileDialogDetailedView,
    QStyle::SP_FileDialogInfoView, QStyle::SP_MessageBoxInformation,
    QStyle::SP_TrashIcon};
