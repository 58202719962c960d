#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/fokusstil.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

namespace {

// A dark desktop: light text on dark faces, list boxes in a colour of their own.
QPalette dunklePalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(10, 20, 90));
    p.setColor(QPalette::AlternateBase, QColor(10, 20, 90));
    p.setColor(QPalette::Text, QColor(240, 240, 120));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(200, 30, 30));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return p;
}

class Dunkel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(dunklePalette());
    }

    std::vector<Formular*> fenster() {
        return {&programm.form1(), &programm.form2(), &programm.form3(), &programm.form4(),
                &programm.form5()};
    }

    Programm programm;
};

TEST_F(Dunkel, jedesFensterTraegtDasProgrammsymbol) {
    for (Formular* f : fenster()) {
        const QIcon symbol = f->windowIcon();
        ASSERT_FALSE(symbol.isNull()) << f->objectName().toStdString();
        const QImage bild = symbol.pixmap(QSize(64, 64)).toImage();
        ASSERT_FALSE(bild.isNull()) << f->objectName().toStdString();
        // The blue frame and the red lower arrow of the program's picture.
        EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() * 4 / 64).name(), "#2b5797")
            << f->objectName().toStdString();
        EXPECT_EQ(bild.pixelColor(bild.width() * 30 / 64, bild.height() * 43 / 64).name(),
                  "#c0392b")
            << f->objectName().toStdString();
    }
}

// How many of the glyph's drawn pixels stand out from the button face.
double sichtbarerAnteil(const QAbstractButton* knopf) {
    const QColor flaeche = knopf->palette().color(QPalette::Button);
    const QImage glyphe = knopf->icon().pixmap(knopf->iconSize()).toImage();
    int gezeichnet = 0;
    int sichtbar = 0;
    for (int y = 0; y < glyphe.height(); ++y)
        for (int x = 0; x < glyphe.width(); ++x) {
            const QColor c = glyphe.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++gezeichnet;
            if (std::abs(c.lightness() - flaeche.lightness()) >= 60)
                ++sichtbar;
        }
    return gezeichnet ? double(sichtbar) / gezeichnet : 0.0;
}

TEST_F(Dunkel, glyphenDerKnoepfeBleibenSichtbar) {
    int geprueft = 0;
    for (Formular* f : fenster())
        for (const QAbstractButton* k : f->findChildren<QAbstractButton*>()) {
            if (k->icon().isNull())
                continue;
            ++geprueft;
            EXPECT_GE(sichtbarerAnteil(k), 0.5)
                << f->objectName().toStdString() << " " << k->objectName().toStdString();
        }
    EXPECT_GE(geprueft, 15);
}

// The panel over the lists looks the same whatever lines the lists show beneath it.
void pruefeDeckend(QWidget* fenster, const QGroupBox* tafel, const char* listenname) {
    ASSERT_TRUE(tafel->isVisible());
    QListWidget* liste = fenster->findChild<QListWidget*>(QString::fromLatin1(listenname));
    const QImage tafelVorher = fenster->grab(tafel->geometry()).toImage();
    const QImage listeVorher = fenster->grab(liste->geometry()).toImage();
    for (QListWidget* l : fenster->findChildren<QListWidget*>())
        l->scrollToItem(l->item(l->count() / 2), QAbstractItemView::PositionAtTop);
    fenstertest::verarbeite();
    ASSERT_NE(fenster->grab(liste->geometry()).toImage(), listeVorher) << "the lines moved";
    EXPECT_EQ(fenster->grab(tafel->geometry()).toImage(), tafelVorher);
}

TEST_F(Dunkel, loeschtafelDesUmrechenblattsDecktDieListenAb) {
    TForm2& form2 = programm.form2();
    programm.sitzung.Typ = 11;
    form2.oeffneModal();
    fenstertest::verarbeite();
    QTest::mouseClick(form2.findChild<QAbstractButton*>("Button4"), Qt::LeftButton);
    QTest::mouseClick(form2.findChild<QAbstractButton*>("Button5"), Qt::LeftButton);
    fenstertest::verarbeite();
    pruefeDeckend(&form2, form2.findChild<QGroupBox*>("GroupBox1"), "ListBox1");
    form2.close();
}

TEST_F(Dunkel, loeschtafelDesTemperaturblattsDecktDieListenAb) {
    TForm5& form5 = programm.form5();
    programm.sitzung.Typ = 41;
    form5.oeffneModal();
    fenstertest::verarbeite();
    QTest::mouseClick(form5.findChild<QAbstractButton*>("Button5"), Qt::LeftButton);
    QTest::mouseClick(form5.findChild<QAbstractButton*>("Button4"), Qt::LeftButton);
    fenstertest::verarbeite();
    pruefeDeckend(&form5, form5.findChild<QGroupBox*>("GroupBox1"), "ListBox2");
    form5.close();
}

// Which pixels of `bild` differ from `grund` (two drawings of the same button).
std::vector<bool> abweichend(const QImage& bild, const QImage& grund) {
    std::vector<bool> anders(static_cast<std::size_t>(bild.width() * bild.height()));
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anders[static_cast<std::size_t>(y * bild.width() + x)] =
                bild.pixel(x, y) != grund.pixel(x, y);
    return anders;
}

// A glyph of the same sizes that draws nothing: the button lays out as with its own.
QIcon leereGlyphe(const QAbstractButton* knopf) {
    QIcon leer;
    for (QIcon::Mode art : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        QPixmap bild = knopf->icon().pixmap(knopf->iconSize(), art);
        bild.fill(Qt::transparent);
        leer.addPixmap(bild, art);
    }
    return leer;
}

// How many pixels of a button's text its glyph covers. The button is drawn with its glyph and
// its text, with its text and an empty glyph of the same size (the same layout), and with an
// empty glyph and a text in the colour of its face: every pixel the text draws must look the
// same with the glyph. (A glyph whose background is opaque in the face's colour covers text
// while drawing nothing one could see.)
int verdeckteTextpixel(QAbstractButton* knopf) {
    const QIcon glyphe = knopf->icon();
    const QPalette farben = knopf->palette();
    QPalette unsichtbar = farben;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        unsichtbar.setColor(g, QPalette::ButtonText, farben.color(g, QPalette::Button));
    const QIcon leer = leereGlyphe(knopf);

    knopf->setIcon(leer);
    knopf->setPalette(unsichtbar);
    const QImage keins = knopf->grab().toImage();
    knopf->setPalette(farben);
    const QImage nurText = knopf->grab().toImage();
    knopf->setIcon(glyphe);
    const QImage beide = knopf->grab().toImage();

    const std::vector<bool> text = abweichend(nurText, keins);
    const std::vector<bool> anders = abweichend(beide, nurText);
    int verdeckt = 0;
    int textPixel = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        textPixel += text[i];
        verdeckt += text[i] && anders[i];
    }
    EXPECT_GT(textPixel, 0) << "no text drawn";
    return verdeckt;
}

// "&Berechnen" and "&Drucken" wear the same glyphs on every sheet, and the two differ.
TEST(Knopfglyphen, gleicheKnoepfeTragenAufAllenBlaetternDieselbeGlyphe) {
    Programm programm;
    const auto glyphe = [](QWidget* blatt, const char* name) {
        auto* k = blatt->findChild<QAbstractButton*>(QString::fromLatin1(name));
        return k->icon().pixmap(k->iconSize()).toImage();
    };
    for (const char* name : {"Button2", "Button3"}) {
        SCOPED_TRACE(name);
        const QImage umrechenblatt = glyphe(&programm.form2(), name);
        ASSERT_FALSE(umrechenblatt.isNull());
        EXPECT_EQ(umrechenblatt, glyphe(&programm.form5(), name));
        EXPECT_EQ(umrechenblatt, glyphe(&programm.form6(), name));
    }
    EXPECT_NE(glyphe(&programm.form2(), "Button2"), glyphe(&programm.form2(), "Button3"));
}

// In every style this Qt has (on Windows its native one too), no glyph of a button covers
// any part of the button's text.
TEST(Knopfglyphen, verdeckenInKeinemStilDenText) {
    const QString vorher = QApplication::style()->name();
    for (const QString& stil : QStyleFactory::keys()) {
        SCOPED_TRACE(stil.toStdString());
        // Each style as the program wears it, under its focus frame.
        QApplication::setStyle(new Fokusstil(stil));
        Programm programm;
        int geprueft = 0;
        for (Formular* f :
             {static_cast<Formular*>(&programm.form1()), static_cast<Formular*>(&programm.form2()),
              static_cast<Formular*>(&programm.form3()), static_cast<Formular*>(&programm.form4()),
              static_cast<Formular*>(&programm.form5())})
            for (QAbstractButton* k : f->findChildren<QAbstractButton*>()) {
                if (k->icon().isNull() || k->text().isEmpty())
                    continue;
                ++geprueft;
                EXPECT_EQ(verdeckteTextpixel(k), 0)
                    << f->objectName().toStdString() << " " << k->objectName().toStdString();
            }
        EXPECT_GE(geprueft, 15);
    }
    QApplication::setStyle(new Fokusstil(vorher));
}

// Every letter the windows show leaves ink in their font. scripts/windows.sh also runs this
// with Qt's Windows platform under Wine, whose GDI drew nothing of the "I".
TEST(SchriftDerFenster, zeichnetJedenBuchstaben) {
    Programm programm;
    QLabel probe(&programm.form1());
    const QString zeichen =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜabcdefghijklmnopqrstuvwxyzäöüß"
                       "0123456789€");
    for (const QChar z : zeichen) {
        QImage bild(40, 40, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setFont(probe.font());
        maler.setPen(Qt::black);
        maler.drawText(10, 25, QString(z));
        maler.end();
        int tinte = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                tinte += qGray(bild.pixel(x, y)) < 128;
        EXPECT_GT(tinte, 0) << "\"" << QString(z).toStdString() << "\" in "
                            << probe.font().toString().toStdString();
    }
}

} // namespace
