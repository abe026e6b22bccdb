<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Caption</name>
    <message>
        <source> -- Version </source>
        <translation> -- Version </translation>
    </message>
    <message>
        <source>Quickspy, find the dot -- </source>
        <translation>Quickspy, finde den Punkt -- </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Find the dot, fast.</source>
        <translation>Finde schnell den Punkt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you experience difficulties seeing the dot, try a different screen size and/or a different dot color.</source>
        <translation>Wenn du den Punkt schlecht erkennst, versuche eine andere Bildschirmgröße oder eine andere Punktfarbe.</translation>
    </message>
    <message>
        <source>To change the screen size go to the Control Panel, double click on the Display item, click on the Settings tab and change the setting.</source>
        <translation>Die Bildschirmgröße änderst du in der Systemsteuerung: Doppelklick auf „Anzeige“, dann auf der Registerkarte „Einstellungen“.</translation>
    </message>
    <message>
        <source>To change the dot color, click on the Dot Color menu on the Menu Bar near the top of your screen. The three black items are other available colors.</source>
        <translation>Die Farbe des Punkts wählst du im Menü „Punktfarbe“ in der Menüleiste oben am Bildschirm. Die drei schwarzen Einträge sind die anderen verfügbaren Farben.</translation>
    </message>
    <message>
        <source>This game can be played at one of two difficulty levels: Normal or Hard. Click on the Game Difficulty menu on the Menu Bar to change this setting. This can only be done between games.</source>
        <translation>Das Spiel hat zwei Schwierigkeitsgrade: Normal und Schwer. Du wählst ihn im Menü „Schwierigkeitsgrad“ in der Menüleiste, aber nur zwischen zwei Spielen.</translation>
    </message>
    <message>
        <source>When you are playing the Hard game, the color of the dot is muted and therefore more difficult to see. The scores are six times those of the Normal game.</source>
        <translation>Im schweren Spiel hat der Punkt gedämpfte Farben und ist darum schwerer zu sehen. Dafür zählt jedes Ergebnis sechsmal so viel wie im normalen Spiel.</translation>
    </message>
    <message>
        <source>At the end of each game you&apos;ll see a colored rectangle next to each past score listed. This tells you the dot color and game difficulty that were in effect during that game.</source>
        <translation>Am Ende jedes Spiels steht neben jedem früheren Ergebnis ein farbiges Rechteck. Es zeigt die Punktfarbe und den Schwierigkeitsgrad, mit denen du dieses Spiel gespielt hast.</translation>
    </message>
    <message>
        <source>About Quickspy</source>
        <translation>Über Quickspy</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>Die Datei lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source>Cannot write file </source>
        <translation>Die Datei lässt sich nicht schreiben: </translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Drucken von </translation>
    </message>
    <message>
        <source>on </source>
        <translation>auf </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>Der Druckauftrag ließ sich auf %1 nicht starten.</translation>
    </message>
    <message>
        <source>The printer failed while printing.</source>
        <translation>Der Drucker ist beim Drucken gescheitert.</translation>
    </message>
    <message>
        <source>The print job failed: %1</source>
        <translation>Der Druckauftrag ist gescheitert: %1</translation>
    </message>
    <message>
        <source>Printing was cancelled; nothing was printed.</source>
        <translation>Das Drucken wurde abgebrochen; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;; nothing was printed.</source>
        <translation>Es gibt keinen Drucker namens „%1“; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened; nothing was printed.</source>
        <translation>Die Datei „%1“ ließ sich nicht öffnen; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>the print server %1 did not answer within %2 seconds</source>
        <translation>der Druckserver %1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the print system&apos;s default printer</source>
        <translation>den Standarddrucker des Drucksystems</translation>
    </message>
    <message>
        <source>There is no default printer; nothing was printed.</source>
        <translation>Es gibt keinen Standarddrucker; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>The print server %1 is not reachable: it did not answer within %2 seconds; nothing was printed.</source>
        <translation>Der Druckserver %1 ist nicht erreichbar: Er hat nicht innerhalb von %2 Sekunden geantwortet; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>The registration and shell flags (/dde, /regserver, /unregister) have nothing to do on this system; nothing was done.</source>
        <translation>Die Registrierungs- und Shell-Schalter (/dde, /regserver, /unregister) haben auf diesem System nichts zu tun; nichts wurde getan.</translation>
    </message>
    <message>
        <source>No file to print was named; nothing was printed.</source>
        <translation>Es wurde keine zu druckende Datei genannt; nichts wurde gedruckt.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Red (Normal)</source>
        <translation>Rot (Normal)</translation>
    </message>
    <message>
        <source>Blue (Normal)</source>
        <translation>Blau (Normal)</translation>
    </message>
    <message>
        <source>Purple (Normal)</source>
        <translation>Violett (Normal)</translation>
    </message>
    <message>
        <source>Black (Normal)</source>
        <translation>Schwarz (Normal)</translation>
    </message>
    <message>
        <source>Orange (Hard)</source>
        <translation>Orange (Schwer)</translation>
    </message>
    <message>
        <source>Light Blue (Hard)</source>
        <translation>Hellblau (Schwer)</translation>
    </message>
    <message>
        <source>Lilac (Hard)</source>
        <translation>Flieder (Schwer)</translation>
    </message>
    <message>
        <source>Gray (Hard)</source>
        <translation>Grau (Schwer)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>&amp;About Quickspy...</source>
        <translation>&amp;Über Quickspy...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Dot Color</source>
        <translation>Punktfarbe</translation>
    </message>
    <message>
        <source>Game Difficulty</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Show Statistics...	Ctrl+T</source>
        <translation>&amp;Statistik anzeigen...	Strg+T</translation>
    </message>
    <message>
        <source>&amp;Export Record...</source>
        <translation>Aufzeichnung &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Reset Record...</source>
        <translation>Aufzeichnung &amp;zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>No timer available</source>
        <translation>Kein Zeitgeber verfügbar</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Most Recent %i Scores</source>
        <translation>Die letzten %i Ergebnisse</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Your games are not recorded in this run.</source>
        <translation>Ihre Spiele werden in diesem Lauf nicht aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Round# </source>
        <translation>Runde </translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>To play again, press the End key</source>
        <translation>Für ein neues Spiel drücke die Ende-Taste</translation>
    </message>
    <message>
        <source>Past Scores</source>
        <translation>Frühere Ergebnisse</translation>
    </message>
    <message>
        <source>To print past scores, press the Ctrl and P keys</source>
        <translation>Frühere Ergebnisse druckst du mit Strg und P</translation>
    </message>
    <message>
        <source>Round %1, score %2</source>
        <translation>Runde %1, Punkte %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>Die Aufzeichnung ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2</source>
        <translation>Die Aufzeichnung konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Remove every game from your record? This cannot be undone.</source>
        <translation>Alle Spiele aus deiner Aufzeichnung entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The record could not be reset: %1</source>
        <translation>Die Aufzeichnung konnte nicht zurückgesetzt werden: %1</translation>
    </message>
    <message>
        <source>Reaction time of hits, %1: median %2 ms, best %3 ms, 90th percentile %4 ms</source>
        <translation>Reaktionszeit der Treffer, %1: Median %2 ms, beste %3 ms, 90. Perzentil %4 ms</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Gespielte Spiele: %1</translation>
    </message>
    <message>
        <source>Perfect games: %1</source>
        <translation>Perfekte Spiele: %1</translation>
    </message>
    <message>
        <source>Best score, %1: %2, on %3</source>
        <translation>Bestes Ergebnis, %1: %2, am %3</translation>
    </message>
    <message>
        <source>Hit rate: %1 % (%2 hits in %3 rounds)</source>
        <translation>Trefferquote: %1 % (%2 Treffer in %3 Runden)</translation>
    </message>
    <message>
        <source>Fastest dot colour: %1</source>
        <translation>Schnellste Punktfarbe: %1</translation>
    </message>
    <message>
        <source>Score per game, last 200 games</source>
        <translation>Ergebnis je Spiel, letzte 200 Spiele</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1: %2 games</source>
        <translation>%1: %2 Spiele</translation>
    </message>
    <message>
        <source>Hit reaction times</source>
        <translation>Reaktionszeiten der Treffer</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Reaction time from (ms)</source>
        <translation>Reaktionszeit ab (ms)</translation>
    </message>
    <message>
        <source>%1 hits in bins of %2 ms</source>
        <translation>%1 Treffer in Klassen zu %2 ms</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Es wurden noch keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Quickspy. After you read this, press the End key to start playing. Each game consists of 15 rounds. The rounds are all the same. You&apos;ll see a screen that has a textured background covering the left four fifths (4/5) of the display. Somewhere in that area there is a small red dot. Find it and click on it before the round ends, which will be in about five (5) seconds. You may change the color of the dot to blue, purple, or black. Click on Help for additional information.</source>
        <translation>Willkommen bei Quickspy. Wenn du das gelesen hast, drücke die Ende-Taste, um zu spielen. Jedes Spiel hat 15 Runden. Die Runden sind alle gleich. Du siehst ein Bild mit einem gemusterten Hintergrund, der die linken vier Fünftel (4/5) des Bildschirms bedeckt. Irgendwo in dieser Fläche ist ein kleiner roter Punkt. Finde ihn und klicke ihn an, bevor die Runde endet, also in etwa fünf (5) Sekunden. Du kannst die Farbe des Punkts auf Blau, Violett oder Schwarz ändern. Unter Hilfe findest du weitere Informationen.</translation>
    </message>
    <message>
        <source>

A round ends in one of three ways: </source>
        <translation>

Eine Runde endet auf eine von drei Arten: </translation>
    </message>
    <message>
        <source>
1.  If you click on the red dot. You&apos;ll hear a &apos;ding&apos; sound and your score will go up.</source>
        <translation>
1.  Du klickst auf den roten Punkt. Du hörst ein „Ding“ und deine Punktzahl steigt.</translation>
    </message>
    <message>
        <source>
2.  If you click anywhere else in the textured area. You&apos;ll hear a &apos;brrr&apos; sound and your score will not go up.</source>
        <translation>
2.  Du klickst irgendwo anders in die gemusterte Fläche. Du hörst ein „Brrr“ und deine Punktzahl steigt nicht.</translation>
    </message>
    <message>
        <source>
3.  If you time out. You&apos;ll hear a &apos;tick&apos; sound and your score will not go up.</source>
        <translation>
3.  Die Zeit läuft ab. Du hörst ein „Tick“ und deine Punktzahl steigt nicht.</translation>
    </message>
    <message>
        <source>
After a round ends, the next one starts right away except in the case of the last round. A game can end prematurely if another application takes the display away from Quickspy. </source>
        <translation>
Nach dem Ende einer Runde beginnt sofort die nächste, außer nach der letzten Runde. Ein Spiel kann vorzeitig enden, wenn ein anderes Programm Quickspy den Bildschirm wegnimmt. </translation>
    </message>
    <message>
        <source>

Scores are listed below:   Normal Game   Hard Game (normal x 6)</source>
        <translation>

Die Punkte im Überblick:   Normales Spiel   Schweres Spiel (normal x 6)</translation>
    </message>
    <message>
        <source>
  One round..................... 10          60  points </source>
        <translation>
  Eine Runde.................... 10          60  Punkte </translation>
    </message>
    <message>
        <source>
  Two rounds in a row........... 30         180  points.</source>
        <translation>
  Zwei Runden in Folge.......... 30         180  Punkte.</translation>
    </message>
    <message>
        <source>
  Three rounds in a row......... 60         360  points.</source>
        <translation>
  Drei Runden in Folge.......... 60         360  Punkte.</translation>
    </message>
    <message>
        <source>
  Four rounds in a row......... 100         600  points.</source>
        <translation>
  Vier Runden in Folge......... 100         600  Punkte.</translation>
    </message>
    <message>
        <source>
  Five rounds in a row......... 200        1200  points.</source>
        <translation>
  Fünf Runden in Folge......... 200        1200  Punkte.</translation>
    </message>
    <message>
        <source>
  Six rounds in a row.......... 400        2400  points.</source>
        <translation>
  Sechs Runden in Folge........ 400        2400  Punkte.</translation>
    </message>
    <message>
        <source>
  Seven rounds in a row........ 700        4200  points.</source>
        <translation>
  Sieben Runden in Folge....... 700        4200  Punkte.</translation>
    </message>
    <message>
        <source>
  Eight rounds in a row....... 1100        6600  points.</source>
        <translation>
  Acht Runden in Folge........ 1100        6600  Punkte.</translation>
    </message>
    <message>
        <source>
  Nine rounds in a row........ 1700       10200  points.</source>
        <translation>
  Neun Runden in Folge........ 1700       10200  Punkte.</translation>
    </message>
    <message>
        <source>
  Ten rounds in a row......... 2600       15600  points.</source>
        <translation>
  Zehn Runden in Folge........ 2600       15600  Punkte.</translation>
    </message>
    <message>
        <source>
  Eleven rounds in a row...... 3800       22800  points.</source>
        <translation>
  Elf Runden in Folge......... 3800       22800  Punkte.</translation>
    </message>
    <message>
        <source>
  Twelve rounds in a row...... 5600       33600  points.</source>
        <translation>
  Zwölf Runden in Folge....... 5600       33600  Punkte.</translation>
    </message>
    <message>
        <source>
  Thirteen rounds in a row.... 8000       48000  points.</source>
        <translation>
  Dreizehn Runden in Folge.... 8000       48000  Punkte.</translation>
    </message>
    <message>
        <source>
  Fourteen rounds in a row... 11000       66000  points.</source>
        <translation>
  Vierzehn Runden in Folge... 11000       66000  Punkte.</translation>
    </message>
    <message>
        <source>
  Fifteen rounds in a row.... 15000       90000  points. This is a perfect game. </source>
        <translation>
  Fünfzehn Runden in Folge... 15000       90000  Punkte. Das ist ein perfektes Spiel. </translation>
    </message>
    <message>
        <source>

For example, suppose you get the first six rounds (400 points), then miss the seventh round, and then get the remaining eight rounds (1100 points). Your total score would be 1500 (400 from the first six rounds, plus 1100 from the last eight rounds.)</source>
        <translation>

Ein Beispiel: Du triffst in den ersten sechs Runden (400 Punkte), verfehlst die siebte Runde und triffst dann in den restlichen acht Runden (1100 Punkte). Deine Gesamtpunktzahl wäre 1500 (400 aus den ersten sechs Runden plus 1100 aus den letzten acht Runden).</translation>
    </message>
</context>
</TS>
