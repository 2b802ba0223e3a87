#include "shell/app/helptext.h"

namespace vs {
namespace {

QString lessonPage() {
    return QStringLiteral(
        "<h2>Verschiebung</h2>"
        "<p>Hier zeichnest du eine Figur und verschiebst sie. Das Programm zeichnet sofort "
        "ihr Bild dazu: die Figur schwarz mit roten Punkten A, B, C, &hellip;, das Bild blau "
        "mit grünen Punkten A', B', C', &hellip;</p>"

        "<h3>Punkte setzen, bewegen und löschen</h3>"
        "<ul>"
        "<li><b>Setzen:</b> Klicke mit der linken Maustaste auf das Papier. Du kannst bis zu "
        "acht Punkte setzen (A bis H); sie werden der Reihe nach verbunden.</li>"
        "<li><b>Bewegen:</b> Drücke die linke Maustaste auf einem Punkt, halte sie fest und "
        "bewege die Maus. Über einem Punkt wird der Mauszeiger zur Hand.</li>"
        "<li><b>Löschen:</b> Klicke mit der rechten Maustaste auf einen Punkt. Die Punkte "
        "danach rücken nach und bekommen den nächsten Buchstaben.</li>"
        "</ul>"

        "<h3>Die Verschiebung einstellen</h3>"
        "<p>Der Regler <b>Horizontal</b> verschiebt das Bild nach rechts (positive Zahl) "
        "oder nach links (negative Zahl), der Regler <b>Vertikal</b> nach oben oder nach "
        "unten. Die Zahl über dem Regler ist die Verschiebung in Einheiten, von -8 bis 8.</p>"
        "<p>Die kleinen Pfeilknöpfe rechts neben den Reglern verändern die Verschiebung in "
        "ganz kleinen Schritten: oben um 0,02 mehr, unten um 0,02 weniger. Hältst du die "
        "Maustaste gedrückt, geht es weiter.</p>"

        "<h3>Die drei Knöpfe oben rechts</h3>"
        "<ul>"
        "<li>Links: <b>Millimeterpapier</b> ein oder aus.</li>"
        "<li>Mitte: <b>Gitter</b> ein oder aus, ein Punktgitter mit einer Einheit Abstand. "
        "Gitter und Millimeterpapier gibt es nicht zugleich.</li>"
        "<li>Rechts: <b>Koordinatenachsen</b> ein oder aus.</li>"
        "</ul>"

        "<h3>Hilfslinien und senkrechte Verschiebung</h3>"
        "<p><b>Hilfslinien</b> zeichnet einen Pfeil von jedem Punkt zu seinem Bildpunkt. "
        "Alle Pfeile sind gleich lang und zeigen in dieselbe Richtung.</p>"
        "<p><b>senkrechte Vers.</b> bestimmt, welchen Regler die Animation bewegt: ohne "
        "Häkchen den Regler Horizontal, mit Häkchen den Regler Vertikal.</p>"

        "<h3>Die Tabelle</h3>"
        "<p><b>Tabelle anzeigen</b> öffnet unter der Zeichnung eine Tabelle mit den "
        "Koordinaten aller Punkte und Bildpunkte in Einheiten. In die gelben Zellen kannst "
        "du x und y der Punkte A bis H selbst eintippen, mit Komma oder Punkt, zum Beispiel "
        "1,5. Drücke danach Tab oder klicke in eine andere Zelle: Dann springt der Punkt an "
        "seine neue Stelle. Leerst du die x-Zelle des letzten Punktes, ist er gelöscht.</p>"

        "<h3>Die Animation</h3>"
        "<p><b>Simulation</b> startet die Animation: Der Regler wandert von selbst hin und "
        "her, und das Bild gleitet über das Papier. <b>Stopp</b> hält sie an.</p>"
        "<p><b>Verzögerung</b> ist die Pause zwischen zwei Schritten in Millisekunden "
        "(1 bis 50): je größer, desto langsamer. <b>Schrittweite</b> sagt, wie weit der "
        "Regler bei jedem Schritt springt (0 bis 20 Pixel; 50 Pixel sind eine Einheit). "
        "Beide Zahlen stellst du mit ihren Pfeilen ein.</p>"

        "<h3>Mit der Tastatur</h3>"
        "<ul>"
        "<li>Tab springt zum nächsten Bedienelement, Umschalt+Tab zurück.</li>"
        "<li>Auf einem Regler: Pfeiltasten für einen kleinen Schritt (0,02), Bild auf und "
        "Bild ab für fünf Schritte (0,1).</li>"
        "<li>Auf einem kleinen Pfeilknopf: Pfeil nach oben und Pfeil nach unten.</li>"
        "<li>Die Leertaste drückt einen Knopf oder setzt ein Häkchen.</li>"
        "<li>In der Tabelle wechselt Tab die Zelle; Strg+Tab verlässt die Tabelle.</li>"
        "<li>Strg+C auf der Zeichnung kopiert das Bild, zum Einfügen in ein Arbeitsblatt.</li>"
        "<li>Strg+S (Bild speichern &hellip;) speichert die Zeichnung als PNG, SVG oder PDF, "
        "Strg+P (Drucken &hellip;) druckt sie.</li>"
        "</ul>"

        "<h3>Arbeitsblätter: speichern und drucken</h3>"
        "<p><b>Strg+S</b> öffnet das Fenster <b>Bild speichern</b>. Wähle Ordner und "
        "Dateinamen; der <b>Dateityp</b> bestimmt das Format: PNG mit 300 dpi, PNG in "
        "Bildschirmgröße, SVG oder PDF. Gespeichert wird die Zeichnung, wie du sie siehst, "
        "ohne die Bedienelemente. In PNG mit 300 dpi, SVG und PDF ist eine Einheit genau "
        "1 cm lang; so kann man die Verschiebung auf dem Blatt mit dem Lineal nachmessen. "
        "Das Fenster merkt sich den zuletzt gewählten Ordner.</p>"
        "<p><b>Strg+P</b> öffnet das Fenster <b>Drucken</b>. Die Zeichnung kommt in die Mitte "
        "des Blattes (zuerst A4 hoch), eine Einheit 1 cm lang. Ist das Blatt zu klein, wird "
        "sie verkleinert, und darunter steht der Maßstab.</p>"
        "<p>In beiden Fenstern springt Tab von Feld zu Feld, Enter bestätigt, Escape bricht "
        "ab.</p>"

        "<p>Achtung: Vergrößerst du das Fenster auf den ganzen Bildschirm oder wieder zurück, "
        "fängt die Zeichnung neu an, und die Punkte sind weg.</p>"
        "<p>F1 öffnet diese Hilfe, Escape schließt sie.</p>");
}

QString generalPage() {
    return QStringLiteral(
        "<h2>Affine Bewegung</h2>"
        "<p>Dieses Programm zeigt, wie sich eine ebene Figur bewegt. Auf der Zeichenfläche "
        "setzt du mit der linken Maustaste Punkte, ziehst sie mit gedrückter linker "
        "Maustaste und löschst sie mit der rechten. Die Bedienelemente rechts stellen die "
        "Bewegung ein; die Beschreibung darunter sagt, was zu tun ist.</p>"
        "<p>Tab springt von Bedienelement zu Bedienelement. F1 öffnet diese Hilfe, Escape "
        "schließt sie.</p>");
}

}  // namespace

HelpTopic helpTopic(int helpContext) {
    if (helpContext == TranslationLessonHelpContext) {
        return {QStringLiteral("Hilfe: Verschiebung"), lessonPage()};
    }
    return {QStringLiteral("Hilfe: Affine Bewegung"), generalPage()};
}

}  // namespace vs
