<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Caption</name>
    <message>
        <source> -- Version </source>
        <translation> -- versión </translation>
    </message>
    <message>
        <source>Quickspy, find the dot -- </source>
        <translation>Quickspy, encuentra el punto -- </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Find the dot, fast.</source>
        <translation>Encuentra el punto, rápido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>If you experience difficulties seeing the dot, try a different screen size and/or a different dot color.</source>
        <translation>Si te cuesta ver el punto, prueba con otro tamaño de pantalla o con otro color de punto.</translation>
    </message>
    <message>
        <source>To change the screen size go to the Control Panel, double click on the Display item, click on the Settings tab and change the setting.</source>
        <translation>Para cambiar el tamaño de pantalla, abre el Panel de control, haz doble clic en Pantalla y cambia el ajuste en la pestaña Configuración.</translation>
    </message>
    <message>
        <source>To change the dot color, click on the Dot Color menu on the Menu Bar near the top of your screen. The three black items are other available colors.</source>
        <translation>Para cambiar el color del punto, abre el menú Color del punto de la barra de menús, en la parte superior de la pantalla. Las tres opciones en negro son los otros colores disponibles.</translation>
    </message>
    <message>
        <source>This game can be played at one of two difficulty levels: Normal or Hard. Click on the Game Difficulty menu on the Menu Bar to change this setting. This can only be done between games.</source>
        <translation>Este juego tiene dos niveles de dificultad: Normal o Difícil. Para cambiarlo, abre el menú Dificultad de la barra de menús. Solo se puede cambiar entre partidas.</translation>
    </message>
    <message>
        <source>When you are playing the Hard game, the color of the dot is muted and therefore more difficult to see. The scores are six times those of the Normal game.</source>
        <translation>En el juego Difícil, el color del punto es más apagado y por eso cuesta más verlo. Las puntuaciones son seis veces las del juego Normal.</translation>
    </message>
    <message>
        <source>At the end of each game you&apos;ll see a colored rectangle next to each past score listed. This tells you the dot color and game difficulty that were in effect during that game.</source>
        <translation>Al final de cada partida verás un rectángulo de color junto a cada puntuación anterior. Indica el color del punto y la dificultad con que se jugó esa partida.</translation>
    </message>
    <message>
        <source>About Quickspy</source>
        <translation>Acerca de Quickspy</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Una página</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>No se puede abrir el archivo </translation>
    </message>
    <message>
        <source>Cannot write file </source>
        <translation>No se puede escribir el archivo </translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Imprimiendo </translation>
    </message>
    <message>
        <source>on </source>
        <translation>en </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>No se pudo iniciar la impresión en %1.</translation>
    </message>
    <message>
        <source>The printer failed while printing.</source>
        <translation>La impresora falló durante la impresión.</translation>
    </message>
    <message>
        <source>The print job failed: %1</source>
        <translation>La impresión falló: %1</translation>
    </message>
    <message>
        <source>Printing was cancelled; nothing was printed.</source>
        <translation>Se canceló la impresión; no se imprimió nada.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>No se imprimió nada.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;; nothing was printed.</source>
        <translation>No hay ninguna impresora llamada «%1»; no se imprimió nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened; nothing was printed.</source>
        <translation>No se pudo abrir el archivo «%1»; no se imprimió nada.</translation>
    </message>
    <message>
        <source>the print server %1 did not answer within %2 seconds</source>
        <translation>el servidor de impresión %1 no respondió en %2 segundos</translation>
    </message>
    <message>
        <source>the print system&apos;s default printer</source>
        <translation>la impresora predeterminada del sistema de impresión</translation>
    </message>
    <message>
        <source>There is no default printer; nothing was printed.</source>
        <translation>No hay ninguna impresora predeterminada; no se imprimió nada.</translation>
    </message>
    <message>
        <source>The print server %1 is not reachable: it did not answer within %2 seconds; nothing was printed.</source>
        <translation>No se puede acceder al servidor de impresión %1: no respondió en %2 segundos; no se imprimió nada.</translation>
    </message>
    <message>
        <source>The registration and shell flags (/dde, /regserver, /unregister) have nothing to do on this system; nothing was done.</source>
        <translation>Las opciones de registro y del shell (/dde, /regserver, /unregister) no tienen nada que hacer en este sistema; no se hizo nada.</translation>
    </message>
    <message>
        <source>No file to print was named; nothing was printed.</source>
        <translation>No se indicó ningún archivo que imprimir; no se imprimió nada.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configurar impresión...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Red (Normal)</source>
        <translation>Rojo (Normal)</translation>
    </message>
    <message>
        <source>Blue (Normal)</source>
        <translation>Azul (Normal)</translation>
    </message>
    <message>
        <source>Purple (Normal)</source>
        <translation>Morado (Normal)</translation>
    </message>
    <message>
        <source>Black (Normal)</source>
        <translation>Negro (Normal)</translation>
    </message>
    <message>
        <source>Orange (Hard)</source>
        <translation>Naranja (Difícil)</translation>
    </message>
    <message>
        <source>Light Blue (Hard)</source>
        <translation>Azul claro (Difícil)</translation>
    </message>
    <message>
        <source>Lilac (Hard)</source>
        <translation>Lila (Difícil)</translation>
    </message>
    <message>
        <source>Gray (Hard)</source>
        <translation>Gris (Difícil)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>&amp;About Quickspy...</source>
        <translation>&amp;Acerca de Quickspy...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Dot Color</source>
        <translation>Color del punto</translation>
    </message>
    <message>
        <source>Game Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Show Statistics...	Ctrl+T</source>
        <translation>&amp;Mostrar estadísticas...	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Export Record...</source>
        <translation>E&amp;xportar historial...</translation>
    </message>
    <message>
        <source>&amp;Reset Record...</source>
        <translation>&amp;Restablecer historial...</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>No timer available</source>
        <translation>No hay ningún temporizador disponible</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Most Recent %i Scores</source>
        <translation>Las %i puntuaciones más recientes</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Your games are not recorded in this run.</source>
        <translation>Sus partidas no se registran en esta ejecución.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Round# </source>
        <translation>Ronda </translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>To play again, press the End key</source>
        <translation>Para volver a jugar, pulsa la tecla Fin</translation>
    </message>
    <message>
        <source>Past Scores</source>
        <translation>Puntuaciones anteriores</translation>
    </message>
    <message>
        <source>To print past scores, press the Ctrl and P keys</source>
        <translation>Para imprimir las puntuaciones, pulsa Ctrl y P</translation>
    </message>
    <message>
        <source>Round %1, score %2</source>
        <translation>Ronda %1, puntos %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The record cannot be used: %1</source>
        <translation>El historial no se puede usar: %1</translation>
    </message>
    <message>
        <source>The record could not be exported to %1: %2</source>
        <translation>No se pudo exportar el historial a %1: %2</translation>
    </message>
    <message>
        <source>Remove every game from your record? This cannot be undone.</source>
        <translation>¿Quitar todas las partidas de tu historial? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The record could not be reset: %1</source>
        <translation>No se pudo restablecer el historial: %1</translation>
    </message>
    <message>
        <source>Reaction time of hits, %1: median %2 ms, best %3 ms, 90th percentile %4 ms</source>
        <translation>Tiempo de reacción de los aciertos, %1: mediana %2 ms, mejor %3 ms, percentil 90 %4 ms</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Partidas jugadas: %1</translation>
    </message>
    <message>
        <source>Perfect games: %1</source>
        <translation>Partidas perfectas: %1</translation>
    </message>
    <message>
        <source>Best score, %1: %2, on %3</source>
        <translation>Mejor puntuación, %1: %2, el %3</translation>
    </message>
    <message>
        <source>Hit rate: %1 % (%2 hits in %3 rounds)</source>
        <translation>Tasa de aciertos: %1 % (%2 aciertos en %3 rondas)</translation>
    </message>
    <message>
        <source>Fastest dot colour: %1</source>
        <translation>Color de punto más rápido: %1</translation>
    </message>
    <message>
        <source>Score per game, last 200 games</source>
        <translation>Puntuación por partida, últimas 200 partidas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>%1: %2 games</source>
        <translation>%1: %2 partidas</translation>
    </message>
    <message>
        <source>Hit reaction times</source>
        <translation>Tiempos de reacción de los aciertos</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Reaction time from (ms)</source>
        <translation>Tiempo de reacción desde (ms)</translation>
    </message>
    <message>
        <source>%1 hits in bins of %2 ms</source>
        <translation>%1 aciertos en intervalos de %2 ms</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna partida.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Quickspy. After you read this, press the End key to start playing. Each game consists of 15 rounds. The rounds are all the same. You&apos;ll see a screen that has a textured background covering the left four fifths (4/5) of the display. Somewhere in that area there is a small red dot. Find it and click on it before the round ends, which will be in about five (5) seconds. You may change the color of the dot to blue, purple, or black. Click on Help for additional information.</source>
        <translation>Bienvenido a Quickspy. Cuando hayas leído esto, pulsa la tecla Fin para empezar a jugar. Cada partida tiene 15 rondas. Todas las rondas son iguales. Verás una pantalla con un fondo texturizado que cubre los cuatro quintos (4/5) izquierdos de la pantalla. En algún lugar de esa zona hay un pequeño punto rojo. Encuéntralo y haz clic en él antes de que termine la ronda, es decir, en unos cinco (5) segundos. Puedes cambiar el color del punto a azul, morado o negro. Haz clic en Ayuda para obtener más información.</translation>
    </message>
    <message>
        <source>

A round ends in one of three ways: </source>
        <translation>

Una ronda termina de una de estas tres maneras: </translation>
    </message>
    <message>
        <source>
1.  If you click on the red dot. You&apos;ll hear a &apos;ding&apos; sound and your score will go up.</source>
        <translation>
1.  Haces clic en el punto rojo. Oirás un «ding» y tu puntuación subirá.</translation>
    </message>
    <message>
        <source>
2.  If you click anywhere else in the textured area. You&apos;ll hear a &apos;brrr&apos; sound and your score will not go up.</source>
        <translation>
2.  Haces clic en cualquier otro lugar de la zona texturizada. Oirás un «brrr» y tu puntuación no subirá.</translation>
    </message>
    <message>
        <source>
3.  If you time out. You&apos;ll hear a &apos;tick&apos; sound and your score will not go up.</source>
        <translation>
3.  Se acaba el tiempo. Oirás un «tic» y tu puntuación no subirá.</translation>
    </message>
    <message>
        <source>
After a round ends, the next one starts right away except in the case of the last round. A game can end prematurely if another application takes the display away from Quickspy. </source>
        <translation>
Cuando termina una ronda, la siguiente empieza enseguida, salvo después de la última. Una partida puede terminar antes de tiempo si otra aplicación le quita la pantalla a Quickspy. </translation>
    </message>
    <message>
        <source>

Scores are listed below:   Normal Game   Hard Game (normal x 6)</source>
        <translation>

Estas son las puntuaciones:   Partida normal   Partida difícil (normal x 6)</translation>
    </message>
    <message>
        <source>
  One round..................... 10          60  points </source>
        <translation>
  Una ronda..................... 10          60  puntos </translation>
    </message>
    <message>
        <source>
  Two rounds in a row........... 30         180  points.</source>
        <translation>
  Dos rondas seguidas........... 30         180  puntos.</translation>
    </message>
    <message>
        <source>
  Three rounds in a row......... 60         360  points.</source>
        <translation>
  Tres rondas seguidas.......... 60         360  puntos.</translation>
    </message>
    <message>
        <source>
  Four rounds in a row......... 100         600  points.</source>
        <translation>
  Cuatro rondas seguidas....... 100         600  puntos.</translation>
    </message>
    <message>
        <source>
  Five rounds in a row......... 200        1200  points.</source>
        <translation>
  Cinco rondas seguidas........ 200        1200  puntos.</translation>
    </message>
    <message>
        <source>
  Six rounds in a row.......... 400        2400  points.</source>
        <translation>
  Seis rondas seguidas......... 400        2400  puntos.</translation>
    </message>
    <message>
        <source>
  Seven rounds in a row........ 700        4200  points.</source>
        <translation>
  Siete rondas seguidas........ 700        4200  puntos.</translation>
    </message>
    <message>
        <source>
  Eight rounds in a row....... 1100        6600  points.</source>
        <translation>
  Ocho rondas seguidas........ 1100        6600  puntos.</translation>
    </message>
    <message>
        <source>
  Nine rounds in a row........ 1700       10200  points.</source>
        <translation>
  Nueve rondas seguidas....... 1700       10200  puntos.</translation>
    </message>
    <message>
        <source>
  Ten rounds in a row......... 2600       15600  points.</source>
        <translation>
  Diez rondas seguidas........ 2600       15600  puntos.</translation>
    </message>
    <message>
        <source>
  Eleven rounds in a row...... 3800       22800  points.</source>
        <translation>
  Once rondas seguidas........ 3800       22800  puntos.</translation>
    </message>
    <message>
        <source>
  Twelve rounds in a row...... 5600       33600  points.</source>
        <translation>
  Doce rondas seguidas........ 5600       33600  puntos.</translation>
    </message>
    <message>
        <source>
  Thirteen rounds in a row.... 8000       48000  points.</source>
        <translation>
  Trece rondas seguidas....... 8000       48000  puntos.</translation>
    </message>
    <message>
        <source>
  Fourteen rounds in a row... 11000       66000  points.</source>
        <translation>
  Catorce rondas seguidas.... 11000       66000  puntos.</translation>
    </message>
    <message>
        <source>
  Fifteen rounds in a row.... 15000       90000  points. This is a perfect game. </source>
        <translation>
  Quince rondas seguidas..... 15000       90000  puntos. Es una partida perfecta. </translation>
    </message>
    <message>
        <source>

For example, suppose you get the first six rounds (400 points), then miss the seventh round, and then get the remaining eight rounds (1100 points). Your total score would be 1500 (400 from the first six rounds, plus 1100 from the last eight rounds.)</source>
        <translation>

Por ejemplo, supón que aciertas las seis primeras rondas (400 puntos), fallas la séptima y después aciertas las ocho rondas restantes (1100 puntos). Tu puntuación total sería 1500 (400 de las seis primeras rondas más 1100 de las ocho últimas).</translation>
    </message>
</context>
</TS>
