"""Walks Wandlex's windows through AT-SPI and checks the names a screen reader reads.

Runs inside a D-Bus session of its own (atspi_test.sh): starts an X server and the
accessibility bus, starts the program, then drives it only through AT-SPI actions and
checks every window it opens: each control that can take the focus has a name, without
"&", unique in its window, with the right role, and the names that say what the controls
are.
"""
import os
import subprocess
import sys
import time

import pyatspi

ROLLEN = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
}
# Inside these a screen reader reads items, not controls.
BLAETTER = {pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}

fehler = []


def melde(text):
    fehler.append(text)
    print("FEHLER: " + text, flush=True)


def starte_x():
    lesen, schreiben = os.pipe()
    x = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(schreiben,),
        stderr=subprocess.DEVNULL,
    )
    os.close(schreiben)
    nummer = b""
    while not nummer.endswith(b"\n"):
        stueck = os.read(lesen, 16)
        if not stueck:
            raise SystemExit("Xvfb did not start")
        nummer += stueck
    os.close(lesen)
    return x, ":" + nummer.decode().strip()


def warte(bedingung, was, sekunden=20.0):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        try:
            ergebnis = bedingung()
        except Exception:  # the tree changes while it is read
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + was)


def programm_knoten():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "wandlex":
            return app
    return None


def fenster(app, titel):
    for f in app:
        if f is None:
            continue
        zustand = f.getState()
        if f.name.startswith(titel) and zustand.contains(pyatspi.STATE_SHOWING):
            return f
    return None


def controls(knoten, liste=None):
    if liste is None:
        liste = []
    for kind in knoten:
        if kind is None:
            continue
        zustand = kind.getState()
        if not zustand.contains(pyatspi.STATE_SHOWING):
            continue
        if zustand.contains(pyatspi.STATE_FOCUSABLE) or kind.getRole() in ROLLEN:
            liste.append(kind)
        if kind.getRole() not in BLAETTER:
            controls(kind, liste)
    return liste


def lesbarer_name(c):
    """The name a screen reader reads."""
    return c.name


def pruefe(f, wo, erwartet):
    """Checks every control of window f and returns its names by role."""
    namen = {}
    gesehen = set()
    for c in controls(f):
        name = lesbarer_name(c)
        rolle = c.getRole()
        if not name.strip():
            melde("%s: a %s without a name" % (wo, c.getRoleName()))
        if "&" in name:
            melde('%s: "%s" holds "&"' % (wo, name))
        if rolle not in ROLLEN:
            melde('%s: "%s" has the role %s' % (wo, name, c.getRoleName()))
        if name in gesehen:
            melde('%s: "%s" is there twice' % (wo, name))
        gesehen.add(name)
        namen.setdefault(rolle, []).append(name)
    for rolle, name in erwartet:
        if name not in namen.get(rolle, []):
            melde('%s: no %s named "%s" (found %s)'
                  % (wo, rolle, name, sorted(gesehen)))
    print("%s: %d controls named" % (wo, len(gesehen)), flush=True)
    return gesehen


def finde(f, rolle, name):
    for c in controls(f):
        if c.getRole() == rolle and c.name == name:
            return c
    raise SystemExit("no %s named %r" % (rolle, name))


def gewaehlt(liste):
    return [k.name.strip() for k in liste if k.getState().contains(pyatspi.STATE_SELECTED)]


def druecke(f, rolle, name):
    # A window that rebuilt its tree meanwhile gives a fresh object on the next search.
    for versuch in range(20):
        try:
            finde(f, rolle, name).queryAction().doAction(0)
            return
        except Exception:
            if versuch == 19:
                raise
            time.sleep(0.2)


def main():
    programm = sys.argv[1]
    x, anzeige = starte_x()
    umgebung = dict(os.environ, DISPLAY=anzeige)
    bus = subprocess.Popen(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
        env=umgebung, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    umgebung.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                    LANG="de_DE.UTF-8", QT_ACCESSIBILITY="1")
    wandlex = subprocess.Popen([programm], env=umgebung)
    try:
        app = warte(programm_knoten, "the program on the accessibility bus")
        P, R, T, L = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
                      pyatspi.ROLE_LIST)

        haupt = warte(lambda: fenster(app, "Wandlexen"), "the main window")
        pruefe(haupt, "Hauptfenster", [(P, "Umrechnen"), (P, "Beenden"), (R, "Währungen"),
                                       (R, "DM <-> €uro   (Festkurs)")])

        # The euro sheet, its error, and its print options.
        druecke(haupt, P, "Umrechnen")
        blatt = warte(lambda: fenster(app, "'DM <-> €uro' Wandlex"), "the euro sheet")
        pruefe(blatt, "Umrechenblatt", [
            (T, "Betrag in €uro"), (T, "Betrag in Deutsche Mark"),
            (L, "Ergebnisse in €uro"), (L, "Ergebnisse in Deutsche Mark"),
            (R, "Normliste in €uro"), (R, "Normliste in Deutsche Mark"),
            (P, "€UR-Normliste erstellen"), (P, "Berechnen"), (P, "Schließen")])
        feld = finde(blatt, T, "Betrag in €uro")
        feld.queryEditableText().setTextContents("abc")
        druecke(blatt, P, "Berechnen")
        meldung = "Die eingegebene Zeichenkette stellt keine Zahl dar."
        # The red label carries the message as its name and reads as an alert.
        alarm = warte(lambda: pyatspi.findDescendant(blatt, lambda k: k.name == meldung),
                      "the error's name")
        if alarm.getRole() != pyatspi.ROLE_ALERT:
            melde("Umrechenblatt: the error reads as %s, not as an alert" % alarm.getRoleName())

        # New records go in among the old ones: every row reads as its line, in order, and
        # the new record is the one selected.
        # (A button's action clicks it a moment later, as a user would see it pressed.)
        liste = finde(blatt, L, "Ergebnisse in €uro")
        for wert in ("5", "1", "9", "3"):
            feld.queryEditableText().setTextContents(wert)
            druecke(blatt, P, "Berechnen")
            warte(lambda: gewaehlt(liste) == [wert + ",00"], "the record " + wert)
        zeilen = [k.name.strip() for k in liste]
        if zeilen != ["1,00", "3,00", "5,00", "9,00"]:
            melde("Umrechenblatt: the rows read %s" % zeilen)
        if gewaehlt(liste) != ["3,00"]:
            melde("Umrechenblatt: the selected row reads %s, not 3,00" % gewaehlt(liste))

        druecke(blatt, P, "Drucken")
        druck = warte(lambda: fenster(app, "Daten ausdrucken"), "the print options")
        pruefe(druck, "Druckoptionen", [(pyatspi.ROLE_COMBO_BOX, "Schrifthöhe in Punkt"),
                                         (pyatspi.ROLE_SPIN_BUTTON, "Seiten der Normliste"),
                                         (R, "... nach €uro"), (P, "Abbruch")])
        druecke(druck, P, "Abbruch")
        warte(lambda: not fenster(app, "Daten ausdrucken"), "the print options to close")
        druecke(blatt, P, "Schließen")

        # The temperature sheet.
        haupt = warte(lambda: fenster(app, "Wandlexen"), "the main window again")
        druecke(haupt, R, "Temperatur")
        warte(lambda: fenster(app, "Wandlexen") and any(
            c.name == "Kelvin <-> Celsius" for c in controls(haupt)), "the temperature variants")
        druecke(haupt, R, "Kelvin <-> Celsius <-> Fahrenheit")
        druecke(haupt, P, "Umrechnen")
        temp = warte(lambda: fenster(app, "Temperatur-Wandlex"), "the temperature sheet")
        pruefe(temp, "Temperaturblatt", [
            (T, "Temperatur in Kelvin"), (T, "Temperatur in Celsius"),
            (T, "Temperatur in Fahrenheit"), (L, "Ergebnisse in Kelvin"),
            (L, "Ergebnisse in Fahrenheit"), (R, "Normliste in Celsius"),
            (P, "Celsius-Normliste erstellen")])
        druecke(temp, P, "Daten löschen")
        warte(lambda: any(c.name == "Löschen abbrechen" for c in controls(temp)),
              "the deletion choice")
        pruefe(temp, "Temperaturblatt beim Löschen", [(R, "Nur der aktuelle Datensatz"),
                                                      (P, "OK")])
        druecke(temp, R, "Löschen abbrechen")
        druecke(temp, P, "OK")
        warte(lambda: not any(c.name == "Löschen abbrechen" for c in controls(temp)),
              "the deletion choice to close")
        druecke(temp, P, "Schließen")

        # The dollar sheet asks for its rate first.
        haupt = warte(lambda: fenster(app, "Wandlexen"), "the main window again")
        druecke(haupt, R, "Währungen")
        warte(lambda: any(c.name == "DM <-> $   (mit Kursabfrage)" for c in controls(haupt)),
              "the currency variants")
        druecke(haupt, R, "DM <-> $   (mit Kursabfrage)")
        druecke(haupt, P, "Umrechnen")
        kurs = warte(lambda: fenster(app, "Kursanpassung"), "the rate dialog")
        pruefe(kurs, "Kursanpassung", [(T, "Umrechenkurs in Deutsche Mark je US-Dollar"),
                                       (T, "Anzahl Nachkommastellen in der Anzeige"),
                                       (P, "Fertig"), (P, "Abbrechen")])
        druecke(kurs, P, "Abbrechen")
        warte(lambda: fenster(app, "Wandlexen"), "the main window after the rate dialog")
    finally:
        wandlex.terminate()
        try:
            wandlex.wait(10)
        except subprocess.TimeoutExpired:
            wandlex.kill()
        bus.terminate()
        x.terminate()
    if fehler:
        print("%d faults" % len(fehler))
        return 1
    print("every window reads well")
    return 0


if __name__ == "__main__":
    sys.exit(main())
