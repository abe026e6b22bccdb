<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Caption</name>
    <message>
        <source> -- Version </source>
        <translation> -- version </translation>
    </message>
    <message>
        <source>Quickspy, find the dot -- </source>
        <translation>Quickspy, trouvez le point -- </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Find the dot, fast.</source>
        <translation>Trouvez vite le point.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you experience difficulties seeing the dot, try a different screen size and/or a different dot color.</source>
        <translation>Si vous avez du mal à voir le point, essayez une autre taille d&apos;écran ou une autre couleur de point.</translation>
    </message>
    <message>
        <source>To change the screen size go to the Control Panel, double click on the Display item, click on the Settings tab and change the setting.</source>
        <translation>Pour changer la taille de l&apos;écran, ouvrez le Panneau de configuration, double-cliquez sur Affichage puis sur l&apos;onglet Paramètres.</translation>
    </message>
    <message>
        <source>To change the dot color, click on the Dot Color menu on the Menu Bar near the top of your screen. The three black items are other available colors.</source>
        <translation>Pour changer la couleur du point, ouvrez le menu Couleur du point de la barre de menus, en haut de l&apos;écran. Les trois entrées en noir sont les autres couleurs possibles.</translation>
    </message>
    <message>
        <source>This game can be played at one of two difficulty levels: Normal or Hard. Click on the Game Difficulty menu on the Menu Bar to change this setting. This can only be done between games.</source>
        <translation>Ce jeu se joue à l&apos;un de deux niveaux de difficulté&#xa0;: Normal ou Difficile. Pour le changer, ouvrez le menu Difficulté de la barre de menus. Cela n&apos;est possible qu&apos;entre deux parties.</translation>
    </message>
    <message>
        <source>When you are playing the Hard game, the color of the dot is muted and therefore more difficult to see. The scores are six times those of the Normal game.</source>
        <translation>En mode Difficile, la couleur du point est atténuée et donc plus difficile à voir. Les scores y valent six fois ceux du mode Normal.</translation>
    </message>
    <message>
        <source>At the end of each game you&apos;ll see a colored rectangle next to each past score listed. This tells you the dot color and game difficulty that were in effect during that game.</source>
        <translation>À la fin de chaque partie, un rectangle de couleur apparaît à côté de chaque score passé. Il indique la couleur du point et la difficulté de cette partie.</translation>
    </message>
    <message>
        <source>About Quickspy</source>
        <translation>À propos de Quickspy</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>Impossible d&apos;ouvrir le fichier </translation>
    </message>
    <message>
        <source>Cannot write file </source>
        <translation>Impossible d&apos;écrire le fichier </translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Impression de </translation>
    </message>
    <message>
        <source>on </source>
        <translation>sur </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>L&apos;impression n&apos;a pas pu démarrer sur %1.</translation>
    </message>
    <message>
        <source>The printer failed while printing.</source>
        <translation>L&apos;imprimante a échoué pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>The print job failed: %1</source>
        <translation>L&apos;impression a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Printing was cancelled; nothing was printed.</source>
        <translation>L&apos;impression a été annulée&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;; nothing was printed.</source>
        <translation>Il n&apos;existe aucune imprimante nommée «&#xa0;%1&#xa0;»&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened; nothing was printed.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>the print server %1 did not answer within %2 seconds</source>
        <translation>le serveur d&apos;impression %1 n&apos;a pas répondu dans les %2 secondes</translation>
    </message>
    <message>
        <source>the print system&apos;s default printer</source>
        <translation>l&apos;imprimante par défaut du système d&apos;impression</translation>
    </message>
    <message>
        <source>There is no default printer; nothing was printed.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut ; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print server %1 is not reachable: it did not answer within %2 seconds; nothing was printed.</source>
        <translation>Le serveur d&apos;impression %1 est injoignable : il n&apos;a pas répondu dans les %2 secondes ; rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The registration and shell flags (/dde, /regserver, /unregister) have nothing to do on this system; nothing was done.</source>
        <translation>Les options d&apos;enregistrement et du shell (/dde, /regserver, /unregister) n&apos;ont rien à faire sur ce système ; rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>No file to print was named; nothing was printed.</source>
        <translation>Aucun fichier à imprimer n&apos;a été nommé ; rien n&apos;a été imprimé.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Red (Normal)</source>
        <translation>Rouge (Normal)</translation>
    </message>
    <message>
        <source>Blue (Normal)</source>
        <translation>Bleu (Normal)</translation>
    </message>
    <message>
        <source>Purple (Normal)</source>
        <translation>Violet (Normal)</translation>
    </message>
    <message>
        <source>Black (Normal)</source>
        <translation>Noir (Normal)</translation>
    </message>
    <message>
        <source>Orange (Hard)</source>
        <translation>Orange (Difficile)</translation>
    </message>
    <message>
        <source>Light Blue (Hard)</source>
        <translation>Bleu clair (Difficile)</translation>
    </message>
    <message>
        <source>Lilac (Hard)</source>
        <translation>Lilas (Difficile)</translation>
    </message>
    <message>
        <source>Gray (Hard)</source>
        <translation>Gris (Difficile)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>&amp;About Quickspy...</source>
        <translation>&amp;À propos de Quickspy...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Dot Color</source>
        <translation>Couleur du point</translation>
    </message>
    <message>
        <source>Game Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Show Statistics...	Ctrl+T</source>
        <translation>&amp;Afficher les statistiques...	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Export Record...</source>
        <translation>&amp;Exporter l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Reset Record...</source>
        <translation>&amp;Réinitialiser l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>No timer available</source>
        <translation>Aucun minuteur disponible</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Most Recent %i Scores</source>
        <translation>Les %i derniers scores</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Your games are not recorded in this run.</source>
        <translation>Vos parties ne sont pas enregistrées pendant cette session.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Round# </source>
        <translation>Manche </translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>To play again, press the End key</source>
        <translation>Pour rejouer, appuyez sur la touche Fin</translation>
    </message>
    <message>
        <source>Past Scores</source>
        <translation>Scores passés</translation>
    </message>
    <message>
        <source>To print past scores, press the Ctrl and P keys</source>
        <translation>Pour imprimer les scores passés, appuyez sur Ctrl et P</translation>
    </message>
    <message>
        <source>Round %1, score %2</source>
        <translation>Manche %1, score %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>L&apos;historique est inutilisable : %1</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1 : %2</translation>
    </message>
    <message>
        <source>Remove every game from your record? This cannot be undone.</source>
        <translation>Supprimer toutes les parties de ton historique ? C&apos;est irréversible.</translation>
    </message>
    <message>
        <source>The record could not be reset: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être réinitialisé : %1</translation>
    </message>
    <message>
        <source>Reaction time of hits, %1: median %2 ms, best %3 ms, 90th percentile %4 ms</source>
        <translation>Temps de réaction des touches, %1 : médiane %2 ms, meilleur %3 ms, 90e centile %4 ms</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Parties jouées : %1</translation>
    </message>
    <message>
        <source>Perfect games: %1</source>
        <translation>Parties parfaites : %1</translation>
    </message>
    <message>
        <source>Best score, %1: %2, on %3</source>
        <translation>Meilleur score, %1 : %2, le %3</translation>
    </message>
    <message>
        <source>Hit rate: %1 % (%2 hits in %3 rounds)</source>
        <translation>Taux de réussite : %1 % (%2 touches en %3 manches)</translation>
    </message>
    <message>
        <source>Fastest dot colour: %1</source>
        <translation>Couleur de point la plus rapide : %1</translation>
    </message>
    <message>
        <source>Score per game, last 200 games</source>
        <translation>Score par partie, 200 dernières parties</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1: %2 games</source>
        <translation>%1 : %2 parties</translation>
    </message>
    <message>
        <source>Hit reaction times</source>
        <translation>Temps de réaction des touches</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Reaction time from (ms)</source>
        <translation>Temps de réaction à partir de (ms)</translation>
    </message>
    <message>
        <source>%1 hits in bins of %2 ms</source>
        <translation>%1 touches par tranches de %2 ms</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Quickspy. After you read this, press the End key to start playing. Each game consists of 15 rounds. The rounds are all the same. You&apos;ll see a screen that has a textured background covering the left four fifths (4/5) of the display. Somewhere in that area there is a small red dot. Find it and click on it before the round ends, which will be in about five (5) seconds. You may change the color of the dot to blue, purple, or black. Click on Help for additional information.</source>
        <translation>Bienvenue dans Quickspy. Après avoir lu ce texte, appuyez sur la touche Fin pour commencer à jouer. Chaque partie compte 15 manches. Les manches sont toutes pareilles. Vous verrez un écran dont les quatre cinquièmes (4/5) de gauche sont couverts d&apos;un fond texturé. Quelque part dans cette zone se cache un petit point rouge. Trouvez-le et cliquez dessus avant la fin de la manche, c&apos;est-à-dire dans environ cinq (5) secondes. Vous pouvez changer la couleur du point en bleu, violet ou noir. Cliquez sur Aide pour en savoir plus.</translation>
    </message>
    <message>
        <source>

A round ends in one of three ways: </source>
        <translation>

Une manche se termine de l&apos;une de ces trois façons&#xa0;: </translation>
    </message>
    <message>
        <source>
1.  If you click on the red dot. You&apos;ll hear a &apos;ding&apos; sound and your score will go up.</source>
        <translation>
1.  Vous cliquez sur le point rouge. Vous entendez un «&#xa0;ding&#xa0;» et votre score augmente.</translation>
    </message>
    <message>
        <source>
2.  If you click anywhere else in the textured area. You&apos;ll hear a &apos;brrr&apos; sound and your score will not go up.</source>
        <translation>
2.  Vous cliquez ailleurs dans la zone texturée. Vous entendez un «&#xa0;brrr&#xa0;» et votre score n&apos;augmente pas.</translation>
    </message>
    <message>
        <source>
3.  If you time out. You&apos;ll hear a &apos;tick&apos; sound and your score will not go up.</source>
        <translation>
3.  Le temps est écoulé. Vous entendez un «&#xa0;tic&#xa0;» et votre score n&apos;augmente pas.</translation>
    </message>
    <message>
        <source>
After a round ends, the next one starts right away except in the case of the last round. A game can end prematurely if another application takes the display away from Quickspy. </source>
        <translation>
Quand une manche se termine, la suivante commence aussitôt, sauf après la dernière. Une partie peut s&apos;arrêter prématurément si une autre application prend l&apos;écran à Quickspy. </translation>
    </message>
    <message>
        <source>

Scores are listed below:   Normal Game   Hard Game (normal x 6)</source>
        <translation>

Voici les scores&#xa0;:       Partie normale   Partie difficile (normal x 6)</translation>
    </message>
    <message>
        <source>
  One round..................... 10          60  points </source>
        <translation>
  Une manche..................... 10          60  points </translation>
    </message>
    <message>
        <source>
  Two rounds in a row........... 30         180  points.</source>
        <translation>
  Deux manches de suite.......... 30         180  points.</translation>
    </message>
    <message>
        <source>
  Three rounds in a row......... 60         360  points.</source>
        <translation>
  Trois manches de suite......... 60         360  points.</translation>
    </message>
    <message>
        <source>
  Four rounds in a row......... 100         600  points.</source>
        <translation>
  Quatre manches de suite....... 100         600  points.</translation>
    </message>
    <message>
        <source>
  Five rounds in a row......... 200        1200  points.</source>
        <translation>
  Cinq manches de suite......... 200        1200  points.</translation>
    </message>
    <message>
        <source>
  Six rounds in a row.......... 400        2400  points.</source>
        <translation>
  Six manches de suite.......... 400        2400  points.</translation>
    </message>
    <message>
        <source>
  Seven rounds in a row........ 700        4200  points.</source>
        <translation>
  Sept manches de suite......... 700        4200  points.</translation>
    </message>
    <message>
        <source>
  Eight rounds in a row....... 1100        6600  points.</source>
        <translation>
  Huit manches de suite........ 1100        6600  points.</translation>
    </message>
    <message>
        <source>
  Nine rounds in a row........ 1700       10200  points.</source>
        <translation>
  Neuf manches de suite........ 1700       10200  points.</translation>
    </message>
    <message>
        <source>
  Ten rounds in a row......... 2600       15600  points.</source>
        <translation>
  Dix manches de suite......... 2600       15600  points.</translation>
    </message>
    <message>
        <source>
  Eleven rounds in a row...... 3800       22800  points.</source>
        <translation>
  Onze manches de suite........ 3800       22800  points.</translation>
    </message>
    <message>
        <source>
  Twelve rounds in a row...... 5600       33600  points.</source>
        <translation>
  Douze manches de suite....... 5600       33600  points.</translation>
    </message>
    <message>
        <source>
  Thirteen rounds in a row.... 8000       48000  points.</source>
        <translation>
  Treize manches de suite...... 8000       48000  points.</translation>
    </message>
    <message>
        <source>
  Fourteen rounds in a row... 11000       66000  points.</source>
        <translation>
  Quatorze manches de suite... 11000       66000  points.</translation>
    </message>
    <message>
        <source>
  Fifteen rounds in a row.... 15000       90000  points. This is a perfect game. </source>
        <translation>
  Quinze manches de suite..... 15000       90000  points. C&apos;est une partie parfaite. </translation>
    </message>
    <message>
        <source>

For example, suppose you get the first six rounds (400 points), then miss the seventh round, and then get the remaining eight rounds (1100 points). Your total score would be 1500 (400 from the first six rounds, plus 1100 from the last eight rounds.)</source>
        <translation>

Par exemple, supposons que vous réussissiez les six premières manches (400 points), que vous manquiez la septième, puis que vous réussissiez les huit manches restantes (1100 points). Votre score total serait de 1500 (400 pour les six premières manches, plus 1100 pour les huit dernières).</translation>
    </message>
</context>
</TS>
