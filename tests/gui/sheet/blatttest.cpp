/*
 * Carries out the fixture's steps on the two-unit sheet: open it, type and click in it, read its
 * lists. Rate dialogs are nested, so kursEingabe and kursAbbruch only leave an answer with
 * fenstertest::wennModal and must be called before the step that opens the dialog. oeffne, rechne
 * and klickeZeile run the pending events before they return.
 */
#include "blatttest.h"

#include "core/common/farbe.h"
#include "gui/ui/farben.h"

void Blatt::TearDown() {
    if (form2.isVisible())
        form2.close();
    fenstertest::verarbeite();
}

void Blatt::oeffne(std::uint8_t typ) {
    s.Typ = typ;
    form2.oeffneModal();
    fenstertest::verarbeite();
    // Offscreen does not give the window back its focus after a nested dialog.
    form2.activateWindow();
    fenstertest::verarbeite();
}

namespace {
void tippe(QWidget* w, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

void Blatt::kursEingabe(QStringList texte) {
    // texte is captured by value, because the answer runs after this call has returned.
    fenstertest::wennModal("Form3", [texte](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        // The dialog's own focus: under a window manager the application's may lag behind.
        for (const QString& text : texte) {
            // Asked anew for each text, since Tab moves on.
            QWidget* feld = dialog->focusWidget();
            ASSERT_NE(feld, nullptr);
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(feld, Qt::Key_Delete);
            tippe(feld, text);
            QTest::keyClick(feld, Qt::Key_Tab);
        }
        QWidget* fertig = dialog->focusWidget();
        ASSERT_NE(fertig, nullptr);
        // Holds only if there was one text per shown field: two for the dollar variant, six for a
        // free one.
        ASSERT_EQ(fertig->objectName(), "BitBtn1");
        QTest::keyClick(fertig, Qt::Key_Return);
    });
}

void Blatt::kursAbbruch(const std::function<void()>& danach) {
    fenstertest::wennModal("Form3", [danach](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("BitBtn2"), Qt::LeftButton);
        if (danach)
            danach();
    });
}

bool Blatt::label5Rot() {
    return farben::hintergrund(w<QLabel>("Label5")) == farben::alsQColor(Farbe(farbcode::Rot));
}

QStringList Blatt::zeilen(int i) {
    QStringList z;
    for (int k = 0; k < liste(i)->anzahl(); ++k)
        z << liste(i)->zeile(k);
    return z;
}

void Blatt::rechne(int feld, const QString& text) {
    Eingabe* e = edit(feld);
    e->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    tippe(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    fenstertest::verarbeite();
}

void Blatt::klickeZeile(int i, int zeile) {
    ListBox* l = liste(i);
    // An item outside the view cannot be clicked, so it is scrolled in before its rectangle is
    // taken; that rectangle is in viewport coordinates.
    l->scrollToItem(l->item(zeile));
    const QRect r = l->visualItemRect(l->item(zeile));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    fenstertest::verarbeite();
}

QString zeile(const char* wert) {
    // "24,45" gets 12 blanks in front; a text longer than 17 is not cut.
    return QString::fromUtf8(wert).rightJustified(17);
}
