/*
 * Opens a window's help page on F1. fuerFenster() puts the shortcut on the window, and its action
 * calls zeige(), which builds the help dialog the first time and afterwards finds it again among
 * the window's children. The page is loaded after baue() has connected the title update, so the
 * first page sets the title too.
 */
#include "gui/dialog/hilfe.h"

#include "gui/access/zugang.h"
#include "gui/dialog/hilfe_texte.h"
#include "gui/ui/texte.h"

#include <QAction>
#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using texte::q;
namespace t = hilfe_texte;

namespace hilfe {

namespace {

QDialog* baue(QWidget* fenster) {
    auto* dialog = new QDialog(fenster);
    dialog->setObjectName(QStringLiteral("Hilfe"));
    dialog->setWindowTitle(q(t::Titel));
    dialog->resize(560, 480);
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("HilfeText"));
    text->setOpenExternalLinks(false);
    zugang::nenne(text, q(t::Textname));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    // The page's heading names the window for screen readers and in the title bar.
    QObject::connect(text, &QTextBrowser::sourceChanged, dialog, [dialog, text] {
        const QString seite = text->documentTitle();
        dialog->setWindowTitle(seite.isEmpty() ? q(t::Titel) : q(t::Titel) + q(t::Trenner) + seite);
    });
    // Only a QDialog has finished() to follow; with another kind of window the help goes when its
    // parent is deleted.
    if (auto* eltern = qobject_cast<QDialog*>(fenster))
        QObject::connect(eltern, &QDialog::finished, dialog, &QDialog::close);
    return dialog;
}

} // namespace

QDialog* zeige(QWidget* fenster, const QString& seite) {
    // Closing only hides the dialog, so it is found here and used again; the name must match the
    // one set in baue().
    auto* dialog =
        fenster->findChild<QDialog*>(QStringLiteral("Hilfe"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = baue(fenster);
    auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("HilfeText"));
    text->setSource(QUrl(QStringLiteral("qrc:/hilfe/%1.html").arg(seite)));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    text->setFocus(Qt::OtherFocusReason);
    return dialog;
}

void fuerFenster(QWidget* fenster, const QString& seite) {
    auto* aktion = new QAction(fenster);
    aktion->setObjectName(QStringLiteral("AktionHilfe"));
    aktion->setShortcut(QKeySequence(Qt::Key_F1));
    aktion->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget.
    fenster->addAction(aktion);
    QObject::connect(aktion, &QAction::triggered, fenster,
                     [fenster, seite] { zeige(fenster, seite); });
}

} // namespace hilfe
