<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/info/AboutBox.cpp" line="+38"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1

Sr. Beta Tester
%2</source>
        <translation>Desarrollado por
%1

Jefe de pruebas beta
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Visitar el sitio web</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+149"/>
        <source>Players join at %1</source>
        <translation>Los jugadores se unen en %1</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../src/caller/CallControls.cpp" line="+23"/>
        <source>Undo the last call, %1? Without it these confirmed winners no longer win, and they are taken off the winners: %2.</source>
        <translation>¿Deshacer la última bola, %1? Sin ella, estos ganadores confirmados dejan de ganar y se quitan de la lista de ganadores: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic calling is paused for a claim. Press P to go on.</source>
        <translation>El canto automático está en pausa por un aviso de bingo. Pulsa P para seguir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic calling is paused. Press P to go on.</source>
        <translation>El canto automático está en pausa. Pulsa P para seguir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Call Next</source>
        <translation>Cantar siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Call</source>
        <translation>Deshacer última bola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Game...</source>
        <translation>Abrir partida...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call automatically every</source>
        <translation>Cantar automáticamente cada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> s</source>
        <extracomment>After the interval of automatic calling, in seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+88"/>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Speak calls</source>
        <translation>Cantar en voz alta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Traditional calls</source>
        <translation>Apodos tradicionales ingleses</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>CallPanel</name>
    <message>
        <location filename="../src/caller/CallPanel.cpp" line="+91"/>
        <source>Before: %1</source>
        <translation>Antes: %1</translation>
    </message>
</context>
<context>
    <name>CallSheet</name>
    <message>
        <location filename="../src/export/CallSheet.cpp" line="+70"/>
        <source>Game %1 · Call sheet</source>
        <translation>Partida %1 · Hoja de control</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tick each %1 as it is called.</source>
        <extracomment>%1 is what a call is: &quot;number&quot;, &quot;word&quot; or &quot;picture&quot;.</extracomment>
        <translation>Marca cada %1 cuando salga.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>CallerWindow</name>
    <message>
        <location filename="../src/caller/CallerWindow.cpp" line="+84"/>
        <source>Caller</source>
        <translation>Cantor</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The players&apos; phones could not be turned on: no port from %1 to %2 is free (%3).</source>
        <translation>No se han podido activar los móviles de los jugadores: ningún puerto del %1 al %2 está libre (%3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players&apos; phones could not be turned on at port %1: %2</source>
        <translation>No se han podido activar los móviles de los jugadores en el puerto %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game goes on without them.</source>
        <translation>La partida sigue sin ellos.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Game %1: %2</source>
        <translation>Partida %1: %2</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <location filename="../src/cards/CardCheck.cpp" line="+112"/>
        <source>Wins with %1%2: complete at call %3; %4 calls made.</source>
        <extracomment>%1 is the pattern, %2 its winning lines in brackets or nothing, as in &quot; (row 2, column B)&quot;.</extracomment>
        <translation>Gana con %1%2: completo en la bola %3; %4 bolas cantadas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Does not win yet: needs %1 more %2 for %3: %4.</source>
        <extracomment>%2 is what a call is (&quot;number&quot;, &quot;numbers&quot;, &quot;words&quot;), %3 the pattern, %4 the calls still needed.</extracomment>
        <translation>Aún no gana: le faltan %1 %2 para %3: %4.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>(n) called  [n] winning  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) cantado  [n] ganador  ** libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called  [n] winning</source>
        <translation>(n) cantado  [n] ganador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, %2 %3, pattern %4</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 its number (12-3), %4 the pattern.</extracomment>
        <translation>Partida %1, %2 %3, figura %4</translation>
    </message>
</context>
<context>
    <name>CardGrid</name>
    <message>
        <location filename="../src/caller/CardGrid.cpp" line="+145"/>
        <source>FREE</source>
        <comment>the free space in the centre of a card</comment>
        <translation>LIBRE</translation>
    </message>
</context>
<context>
    <name>CardPages</name>
    <message>
        <location filename="../src/export/CardPages.cpp" line="+103"/>
        <source>%1x%1 cards %2 a page</source>
        <extracomment>A card size, slotted into sentences as in &quot;They fit on 5x5 cards 4 a page.&quot;</extracomment>
        <translation>cartones de %1x%1, %2 por página</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>These %1 do not fit the call sheet even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Hay %1 que no caben en la hoja de control ni con el menor tamaño legible (%2 pt): %3.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 or %2</source>
        <extracomment>Card sizes a list fits on, as in &quot;4x4 cards 4 a page or 5x5 cards 2 a page&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These %1 do not fit their cells on %2, even at the smallest readable size (%3 pt): %4.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;; %2 a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Hay %1 que no caben en sus casillas en %2, ni con el menor tamaño legible (%3 pt): %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These names do not fit under their pictures on %1, even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Estos nombres no caben debajo de sus imágenes en %1, ni con el menor tamaño legible (%2 pt): %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No card size holds them: shorten them.</source>
        <translation>No caben en ningún tamaño de cartón: acórtalos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They fit on %1.</source>
        <translation>Caben en %1.</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <location filename="../src/caller/CheckPanel.cpp" line="+31"/>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B puts the card number field in focus</source>
        <translation>B lleva al campo del número de cartón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Winner</source>
        <translation>Confirmar ganador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records the card checked as a winner of the pattern played</source>
        <translation>Anota el cartón comprobado como ganador de la figura en juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The claim is not confirmed, and its player is told so</source>
        <translation>El aviso no se confirma y se le comunica al jugador</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Winners:</source>
        <translation>Ganadores:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check a %1</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Comprobar un %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number:</source>
        <extracomment>%1 is the game&apos;s card noun, capitalised: &quot;Card&quot; or &quot;Ticket&quot;</extracomment>
        <translation>%1 n.º:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type the %1 number a player reads off the %1, as 12-3.</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Escribe el número de %1 que lee el jugador en el %1, como 12-3.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Bingo! from %1</source>
        <translation>¡Bingo! de %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+48"/>
        <source>no display to open its windows on (DISPLAY is not set); &apos;quillbrook --export FILE.pdf&apos; writes sheets without one</source>
        <translation>no hay pantalla donde abrir sus ventanas (DISPLAY no está definido); &apos;quillbrook --export FILE.pdf&apos; genera hojas sin ella</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+26"/>
        <source>%1 (see quillbrook --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (consulta quillbrook --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/ExportRun.cpp" line="+69"/>
        <source>sheet %1/%2</source>
        <translation>hoja %1/%2</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Game %1: wrote %n %2 to %3</source>
        <extracomment>%2 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;.</extracomment>
        <translation>
            <numerusform>Partida %1: %n %2 guardada en %3</numerusform>
            <numerusform>Partida %1: %n %2 guardadas en %3</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/cli/ExportSetup.cpp" line="+60"/>
        <source>lower</source>
        <comment>the first letter of a kind&apos;s name inside a sentence</comment>
        <extracomment>Inside a sentence a kind&apos;s name (&quot;Numbers 1-75&quot;) starts with a small letter when this says &quot;lower&quot;; any other word keeps its capital, as German nouns do.</extracomment>
        <translation>lower</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 cards a page</source>
        <extracomment>%1 is the kind of game, as in &quot;numbers 1-75&quot;.</extracomment>
        <translation>%1, %2 cartones por página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3x%3 without a free centre, %4 cards a page</source>
        <translation>%1 %2, %3x%3 sin centro libre, %4 cartones por página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2, %3x%3, %4 cards a page</source>
        <translation>%1 %2, %3x%3, %4 cartones por página</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 does not go with game %2, which is %3</source>
        <extracomment>%1 is an option as given (&quot;--per-page 4&quot;), %3 what deals the game&apos;s cards (&quot;numbers 1-75, 4 cards a page&quot;).</extracomment>
        <translation>%1 no es compatible con la partida %2, que es %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 would deal other cards than game %2, which is %3: leave it out to print more sheets of that game</source>
        <extracomment>%1 is an option as given (&quot;--grid 4&quot;), %3 what deals the game&apos;s cards (&quot;30 own words, 5x5, 4 cards a page&quot;).</extracomment>
        <translation>%1 repartiría cartones distintos de los de la partida %2, que es %3: quítalo para imprimir más hojas de esa partida</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+11"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+21"/>
        <source>the saved game %1 cannot be read: %2</source>
        <translation>no se puede leer la partida guardada %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the saved games in %1 cannot be read: %2</source>
        <translation>no se pueden leer las partidas guardadas en %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/cli/Options.cpp" line="+436"/>
        <source>%1 and %2</source>
        <extracomment>Options listed, as in &quot;--export, --check and --calls&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The only saved game is %1.</source>
        <translation>La única partida guardada es %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The newest saved games are %1.</source>
        <translation>Las partidas guardadas más recientes son %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+136"/>
        <source>there is no saved game %1.</source>
        <translation>no hay ninguna partida guardada %1.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>there is no saved game %1. %2</source>
        <extracomment>%2 names the newest saved games.</extracomment>
        <translation>no hay ninguna partida guardada %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no saved game, so give %1</source>
        <translation>no hay ninguna partida guardada, así que indica %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2</source>
        <translation>no hay ninguna partida guardada %1, así que indica %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2. %3</source>
        <extracomment>%3 names the newest saved games.</extracomment>
        <translation>no hay ninguna partida guardada %1, así que indica %2. %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is a pattern for %2x%2 cards, not for the cards of game %3.</source>
        <translation>«%1» es una figura para cartones de %2x%2, no para los cartones de la partida %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is none of %2.</source>
        <translation>«%1» no es ninguno de estos: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(n) called  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) cantado  ** libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called</source>
        <translation>(n) cantado</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/cli/Options.cpp" line="-384"/>
        <source>--game: %1</source>
        <translation>--game: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--check: %1</source>
        <translation>--check: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--called: %1</source>
        <translation>--called: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--pattern: %1</source>
        <translation>--pattern: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>there is no saved game: the Caller (Game &gt; Call Numbers...) and every export keep one.</source>
        <extracomment>&quot;Game &gt; Call Numbers...&quot; is the menu item that opens the Caller.</extracomment>
        <translation>no hay ninguna partida guardada: el Cantor (Partida &gt; Cantar números...) y cada exportación guardan una.</translation>
    </message>
    <message>
        <location filename="../src/cli/Modules.cpp" line="+22"/>
        <source>%1 cannot be loaded: %2</source>
        <translation>%1 no se puede cargar: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing (not found in %2 beside the program)</source>
        <translation>falta %1 (no está en %2, junto al programa)</translation>
    </message>
    <message>
        <location filename="../src/cli/Options.cpp" line="-26"/>
        <source>--%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>--%1 admite un número entero del 1 al %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--export needs a file name</source>
        <translation>--export necesita un nombre de archivo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--first needs --game CODE: more sheets belong to a game already made</source>
        <translation>--first necesita --game CODE: las hojas adicionales pertenecen a una partida ya hecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--first %1 with %2 sheets goes past sheet %3, a game&apos;s last</source>
        <translation>--first %1 con %2 hojas pasa de la hoja %3, la última de una partida</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+493"/>
        <source>%1 or %2</source>
        <extracomment>Choices of a value, as in &quot;1, 2 or 4&quot;.
----------
Options, as in &quot;--check CARD or --calls&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="-474"/>
        <source>%1 and %2 are separate kinds of game: give one of them</source>
        <translation>%1 y %2 son tipos de partida distintos: indica solo uno</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 does not go with %2</source>
        <translation>--%1 no es compatible con %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 takes %2 with %3, not &apos;%4&apos;</source>
        <translation>--%1 admite %2 con %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--balls takes 75 or 90, not &apos;%1&apos;</source>
        <translation>--balls admite 75 o 90, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--words needs a file name</source>
        <translation>--words necesita un nombre de archivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--pictures needs a folder</source>
        <translation>--pictures necesita una carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--picture-names needs --pictures FOLDER</source>
        <translation>--picture-names necesita --pictures FOLDER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--no-free does not go with %1</source>
        <translation>--no-free no es compatible con %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--phones takes a port from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--phones admite un puerto del 1 al 65535, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>write numbered sheets of a game into one PDF with the saved
settings, and exit without opening a window</source>
        <translation>genera hojas numeradas de una partida en un solo PDF con
los ajustes guardados y sale sin abrir ninguna ventana</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>how many sheets to write, 1 to 10000 (default 10)</source>
        <translation>cuántas hojas generar, de 1 a 10000 (por defecto 10)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game: with --export, whose sheets to write (default:
a new game); with --check, --calls, --report or --caller,
a saved game (default: the one printed or played last)</source>
        <translation>la partida: con --export, la de las hojas (por defecto:
una nueva); con --check, --calls, --report o --caller,
una guardada (por defecto: la última impresa o jugada)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --game: the number of the first sheet (default 1);
sheets K to K+N-1 are written, up to 10000</source>
        <translation>con --game: el número de la primera hoja (por defecto 1);
se generan las hojas K a K+N-1, hasta 10000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: numbers 1-75 on cards of 5x5 (the default),
or 1-90 on tickets in strips of six</source>
        <translation>con --export: números 1-75 en cartones de 5x5 (por
defecto) o 1-90 en cartones en tiras de seis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own words, one a line in a UTF-8
text file (empty lines and lines starting with # skipped)</source>
        <translation>con --export: partida de palabras propias, una por línea
en texto UTF-8 (se omiten líneas vacías y las de # inicial)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own pictures, each JPEG or PNG
file in FOLDER named by its file name</source>
        <translation>con --export: una partida de imágenes propias, cada
archivo JPEG o PNG de FOLDER con su nombre de archivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --pictures: each picture&apos;s name under it on the cards</source>
        <translation>con --pictures: el nombre de cada imagen bajo ella</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: cards of 3x3, 4x4 or 5x5
(default 5)</source>
        <translation>con --words o --pictures: cartones de 3x3, 4x4 o 5x5
(por defecto 5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: no free centre on 3x3 and 5x5
cards</source>
        <translation>con --words o --pictures: sin centro libre en cartones
de 3x3 y 5x5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --export: cards on a page, 1 (large print), 2 or 4
(default 4); with --balls 90, strips on a page, 1 or 2
(default 1)</source>
        <translation>con --export: cartones por página, 1 (letra grande), 2 o 4
(por defecto 4); con --balls 90, tiras por página, 1 o 2
(por defecto 1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --words or --pictures: leave out the caller&apos;s list
of every entry after the sheets</source>
        <translation>con --words o --pictures: omite la lista del cantor con
todas las entradas después de las hojas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>print card CARD of a game (12-3: sheet 12, card 3, or strip
12, ticket 3) with the calls marked and whether it wins;
exit 0 when it wins, 1 when it does not</source>
        <translation>muestra el cartón CARD de una partida (12-3: hoja 12,
cartón 3, o tira 12, cartón 3) con las bolas marcadas y
si gana; sale con 0 si gana y con 1 si no</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: the calls, as &quot;B12,I22 40&quot;, or as &quot;apple,
banana split&quot; for own words, a comma inside an entry
doubled: &quot;Smith,, John&quot; (default: the saved game&apos;s)</source>
        <translation>con --check: las bolas, como &quot;B12,I22 40&quot;, o &quot;manzana,
banana split&quot; con palabras propias, con la coma de una
entrada doble: &quot;Gil,, Ana&quot; (por defecto: las de la partida)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: line, two-lines, corners, x, edge, full or
an own pattern&apos;s name; one-line, two-lines or full-house
for 90 balls; or a name as shown, such as &quot;Full house&quot;
(default: the saved game&apos;s)</source>
        <translation>con --check: line, two-lines, corners, x, edge, full o el
nombre de una figura propia; one-line, two-lines o
full-house con 90 bolas; o un nombre tal como se muestra,
como &quot;Full house&quot; (por defecto: la de la partida guardada)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>print a saved game: its code, its pattern and its calls</source>
        <translation>muestra una partida guardada: código, figura y bolas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write a saved game&apos;s report into one PDF: its sheets, its
calls with their times and its winners</source>
        <translation>genera en un solo PDF el informe de una partida guardada:
sus hojas, sus bolas con sus horas y sus ganadores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--report needs a file name</source>
        <translation>--report necesita un nombre de archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open the Caller alone, without the control panel, to call
a saved game</source>
        <translation>abre solo el Cantor, sin el panel de control, para cantar
una partida guardada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --caller: serve the game to the players&apos; phones on
the local network, on PORT (default: the settings&apos; port,
8775 or the next free one), and print the join addresses</source>
        <translation>con --caller: ofrece la partida a los móviles en la red
local, en PORT (por defecto: el de los ajustes, 8775 o el
siguiente libre) y muestra las direcciones para unirse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>show the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing %1 after &apos;%2&apos;</source>
        <extracomment>%1 is what is missing: FILE.pdf, CODE, N..., or &quot;value&quot;.</extracomment>
        <translation>falta %1 después de &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; no admite ningún valor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 is given more than once</source>
        <translation>--%1 aparece más de una vez</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 are separate jobs: give one of them</source>
        <translation>%1 son tareas distintas: indica solo una</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--%1 needs %2</source>
        <translation>--%1 necesita %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Usage: </source>
        <extracomment>Starts the first line of the help; the lines after it are indented as far.</extracomment>
        <translation>Uso: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Without options, opens the bingo sheet and its control panel. Qt&apos;s own options
(such as -style Fusion) are passed to Qt.</source>
        <translation>Sin opciones, abre la hoja de bingo y su panel de control. Las opciones propias
de Qt (como -style Fusion) se pasan a Qt.</translation>
    </message>
    <message>
        <location filename="../src/cli/ReportRun.cpp" line="+38"/>
        <source>Game %1: report written to %2</source>
        <translation>Partida %1: informe guardado en %2</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/cards/EntryList.cpp" line="+34"/>
        <source>a %1x%2 card with a free centre</source>
        <extracomment>A card&apos;s size, slotted into &quot;..., but %2 needs at least %3.&quot;</extracomment>
        <translation>un cartón de %1x%2 con centro libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a %1x%2 card</source>
        <translation>un cartón de %1x%2</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>La línea %1 de la lista no es texto UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.</source>
        <translation>La línea %1 de la lista termina solo con un retorno de carro, como en los archivos de Mac antiguos: guarda la lista con finales de línea de Unix (LF) o de Windows (CR LF).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line %1 of the list holds a control character.</source>
        <translation>La línea %1 de la lista contiene un carácter de control.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 of the list shows nothing: it holds only spaces or invisible characters such as U+FEFF.</source>
        <translation>La línea %1 de la lista no muestra nada: solo contiene espacios o caracteres invisibles como U+FEFF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 of the list is longer than %2 characters: &quot;%3&quot;.</source>
        <translation>La línea %1 de la lista tiene más de %2 caracteres: «%3».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list has more than %1 entries; a game takes at most %1.</source>
        <translation>La lista tiene más de %1 entradas; una partida admite como máximo %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left out as a repeat: %1.</source>
        <translation>Se omite por estar repetida: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out as repeats: %1.</source>
        <translation>Se omiten por estar repetidas: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The folder has %n picture, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La carpeta tiene %n imagen, pero %1 necesita al menos %2.</numerusform>
            <numerusform>La carpeta tiene %n imágenes, pero %1 necesita al menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The folder has %n pictures, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La carpeta tiene %n imagen, pero %1 necesita al menos %2.</numerusform>
            <numerusform>La carpeta tiene %n imágenes, pero %1 necesita al menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entry, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La lista tiene %n entrada, pero %1 necesita al menos %2.</numerusform>
            <numerusform>La lista tiene %n entradas, pero %1 necesita al menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entries, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La lista tiene %n entrada, pero %1 necesita al menos %2.</numerusform>
            <numerusform>La lista tiene %n entradas, pero %1 necesita al menos %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With %1 pictures for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more pictures play better.</source>
        <translation>Con %1 imágenes para las %2 casillas de un cartón, los cartones se parecen mucho y muchos se completarán a la vez; con %3 imágenes o más se juega mejor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With %1 entries for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more entries play better.</source>
        <translation>Con %1 entradas para las %2 casillas de un cartón, los cartones se parecen mucho y muchos se completarán a la vez; con %3 entradas o más se juega mejor.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <location filename="../src/export/ExportMenu.cpp" line="+32"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; already exists. %2 and choose it to replace it.</source>
        <extracomment>%2 is what to do again, as in &quot;Export again&quot;.</extracomment>
        <translation>«%1» ya existe. Pulsa «%2» y elígelo para reemplazarlo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Sheets</source>
        <translation>Exportar hojas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export again</source>
        <translation>Exportar de nuevo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting sheets...</source>
        <translation>Exportando hojas...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1: sheet %2 written to &quot;%3&quot;.</source>
        <translation>Partida %1: hoja %2 guardada en «%3».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game %1: sheets %2 to %3 written to &quot;%4&quot;.</source>
        <translation>Partida %1: hojas %2 a %3 guardadas en «%4».</translation>
    </message>
</context>
<context>
    <name>FontCoverage</name>
    <message>
        <location filename="../src/sheet/FontCoverage.cpp" line="+29"/>
        <source>Latin</source>
        <translation>latino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>griego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>cirílico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenian</source>
        <translation>armenio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>hebreo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>árabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syriac</source>
        <translation>siríaco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thaana</source>
        <translation>thaana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devanagari</source>
        <translation>devanagari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bengali</source>
        <translation>bengalí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gurmukhi</source>
        <translation>gurmukhi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gujarati</source>
        <translation>guyaratí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odia</source>
        <translation>oriya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamil</source>
        <translation>tamil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telugu</source>
        <translation>telugu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kannada</source>
        <translation>canarés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malayalam</source>
        <translation>malayalam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sinhala</source>
        <translation>cingalés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>tailandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lao</source>
        <translation>lao</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tibetan</source>
        <translation>tibetano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Myanmar</source>
        <translation>birmano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Georgian</source>
        <translation>georgiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hangul</source>
        <translation>hangul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethiopic</source>
        <translation>etiópico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherokee</source>
        <translation>cheroqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canadian syllabics</source>
        <translation>silabario canadiense</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Khmer</source>
        <translation>jemer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolian</source>
        <translation>mongol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hiragana</source>
        <translation>hiragana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Katakana</source>
        <translation>katakana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bopomofo</source>
        <translation>bopomofo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han</source>
        <translation>han</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yi</source>
        <translation>yi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tifinagh</source>
        <translation>tifinagh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&apos;Ko</source>
        <translation>n&apos;ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ol Chiki</source>
        <translation>ol chiki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vai</source>
        <translation>vai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Javanese</source>
        <translation>javanés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balinese</source>
        <translation>balinés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adlam</source>
        <translation>adlam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braille</source>
        <translation>braille</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the character %1, of private use or not yet assigned</source>
        <translation>el carácter %1, de uso privado o aún sin asignar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>emoji</source>
        <translation>emoji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the symbol %1</source>
        <translation>el símbolo %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the letter %1</source>
        <translation>la letra %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Change them.</source>
        <translation>Ninguna fuente de este ordenador dibuja estos nombres de imagen, así que se imprimirían en blanco: %1. Cámbialos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Change them.</source>
        <translation>Ninguna fuente de este ordenador dibuja estas palabras, así que se imprimirían en blanco: %1. Cámbialas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Change them.</source>
        <translation>Ninguna fuente de este ordenador dibuja estos números, así que se imprimirían en blanco: %1. Cámbialos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Ninguna fuente de este ordenador dibuja estos nombres de imagen, así que se imprimirían en blanco: %1. Instala los paquetes de fuentes indicados (sudo apt install %2) o cámbialos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Ninguna fuente de este ordenador dibuja estas palabras, así que se imprimirían en blanco: %1. Instala los paquetes de fuentes indicados (sudo apt install %2) o cámbialas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Ninguna fuente de este ordenador dibuja estos números, así que se imprimirían en blanco: %1. Instala los paquetes de fuentes indicados (sudo apt install %2) o cámbialos.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>an entry (what no font draws in it)</comment>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2, in %3)</source>
        <comment>an entry (what no font draws in it, in a font package)</comment>
        <translation>«%1» (%2, en %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <location filename="../src/caller/GameChoice.cpp" line="+17"/>
        <source>The saved games in &quot;%1&quot; cannot be read: %2</source>
        <translation>No se pueden leer las partidas guardadas en «%1»: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The saved game in &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la partida guardada en «%1»: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It could not be moved aside.</source>
        <translation>No se ha podido apartar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It was moved to &quot;%1&quot;.</source>
        <translation>Se ha movido a «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved game in &quot;%1&quot; cannot be used: %2 %3 A new game begins.</source>
        <extracomment>%2 is why the game cannot be used, %3 where its file went: each a sentence of its own</extracomment>
        <translation>No se puede usar la partida guardada en «%1»: %2 %3 Empieza una partida nueva.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code of the new game:</source>
        <translation>Código de la nueva partida:</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <location filename="../src/cards/GameCode.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a game code: it may not contain &quot;%2&quot; (a code uses the digits 2-9 and the letters except I, L and O).</source>
        <translation>«%1» no es un código de partida: no puede contener «%2» (un código usa las cifras 2-9 y las letras salvo I, L y O).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a game code: a code has 6 characters.</source>
        <translation>«%1» no es un código de partida: un código tiene 6 caracteres.</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <location filename="../src/game/GameFile.cpp" line="+41"/>
        <source>it is far too large for a game.</source>
        <translation>es demasiado grande para una partida.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its code: %1</source>
        <translation>su código: %1</translation>
    </message>
    <message>
        <location filename="../src/game/GameFileFields.cpp" line="+44"/>
        <source>%1 is not a call from 1 to %2.</source>
        <translation>%1 no es una bola del 1 al %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is called twice.</source>
        <translation>%1 aparece dos veces.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it has %1 call times for %2 calls.</source>
        <translation>tiene %1 horas de bola para %2 bolas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its call time %1 is not a time.</source>
        <translation>su hora de bola %1 no es una hora.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>its kind %1 is none of %2.</source>
        <translation>su tipo %1 no es ninguno de estos: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>grid size</source>
        <translation>tamaño de cuadrícula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cards per page</source>
        <translation>cartones por página</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 %2 is none of %3.</source>
        <extracomment>%1 is &quot;grid size&quot; or &quot;cards per page&quot;, %2 the value read.</extracomment>
        <translation>el valor %2 de %1 no es ninguno de estos: %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its free centre %1 is neither yes nor no.</source>
        <translation>su centro libre %1 no es ni sí ni no.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has more than %1 entries.</source>
        <translation>tiene más de %1 entradas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its entry %1 holds a control character.</source>
        <translation>su entrada %1 contiene un carácter de control.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 shows nothing.</source>
        <translation>su entrada %1 no muestra nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 is longer than %2 letters.</source>
        <translation>su entrada %1 tiene más de %2 letras.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its picture %1 is not a sha256 and a file name.</source>
        <translation>su imagen %1 no es un sha256 y un nombre de archivo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its secret %1 is not 16 to 64 bytes in hexadecimal.</source>
        <translation>su secreto %1 no tiene de 16 a 64 bytes en hexadecimal.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its sheets made %1 are not sheet numbers as in 1-40,45-50.</source>
        <translation>sus hojas hechas %1 no son números de hoja como 1-40,45-50.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its phone card %1 is not a card number of its own and a name.</source>
        <translation>su cartón de móvil %1 no es un número de cartón propio y un nombre.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 time %2 is not a time.</source>
        <translation>su hora %1 %2 no es una hora.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its own pattern %1 is not a name of its own in double quotes followed by rows of X and ., with one X at least.</source>
        <translation>su figura propia %1 no es un nombre propio entre comillas dobles seguido de filas de X y ., con al menos una X.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it has no pattern.</source>
        <translation>no tiene figura.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its stage play %1 is neither on nor off.</source>
        <translation>su juego por fases %1 no es ni on ni off.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its stage %1 is none of %2.</source>
        <translation>su fase %1 no es ninguna de estas: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no calls line.</source>
        <translation>no tiene línea de bolas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its calls: %1</source>
        <translation>sus bolas: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its winner %1 is not a card number, a call count, a time and a pattern.</source>
        <translation>su ganador %1 no es un número de cartón, un número de bolas, una hora y una figura.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <location filename="../src/cards/GameKind.cpp" line="+18"/>
        <source>card</source>
        <translation>cartón</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cards</source>
        <translation>cartones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet</source>
        <extracomment>A page of cards, as one number counts them.</extracomment>
        <translation>hoja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sheets</source>
        <translation>hojas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;%1&quot; is not a %2 number: write the %3 and the %2, as in 12-3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>«%1» no es un número de %2: escribe la %3 y el %2, como 12-3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a %2 number: %3 are numbered 1 to %4.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>«%1» no es un número de %2: las %3 van numeradas del 1 al %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: each %3 holds one %2, so it ends in -1.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>«%1» no es un número de %2: cada %3 tiene un solo %2, así que termina en -1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: the %2 after the dash is 1 to %3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;.</extracomment>
        <translation>«%1» no es un número de %2: el %2 después del guion va del 1 al %3.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers75.cpp" line="+49"/>
        <source>Numbers 1-75</source>
        <translation>Números 1-75</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cards/Numbers90.cpp" line="+50"/>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cards/Numbers90.cpp" line="+1"/>
        <source>numbers</source>
        <translation>números</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 75, with or without its letter, as in B12 or 12.</source>
        <translation>«%1» no es un número de bingo: escribe un número del 1 al 75, con o sin su letra, como B12 o 12.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 75.</source>
        <translation>«%1» no es un número de bingo: los números van del 1 al 75.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has the wrong letter: %2 is %3.</source>
        <translation>«%1» tiene la letra equivocada: %2 es %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cards/Numbers90.cpp" line="+19"/>
        <source>%1 is called twice.</source>
        <translation>%1 aparece dos veces.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers90.cpp" line="-26"/>
        <source>Numbers 1-90 (tickets)</source>
        <translation>Números 1-90 (cartones en tiras)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 90, as in 42.</source>
        <translation>«%1» no es un número de bingo: escribe un número del 1 al 90, como 42.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 90.</source>
        <translation>«%1» no es un número de bingo: los números van del 1 al 90.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ticket</source>
        <translation>cartón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tickets</source>
        <translation>cartones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strip</source>
        <extracomment>Six tickets printed together.</extracomment>
        <translation>tira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strips</source>
        <translation>tiras</translation>
    </message>
    <message>
        <location filename="../src/cards/OwnWords.cpp" line="+179"/>
        <source>&quot;%1&quot; is called twice.</source>
        <translation>«%1» aparece dos veces.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2; to name &quot;%3&quot;, double its commas: &quot;%4&quot;.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>«%1» no es una de las %2 de la partida; para nombrar «%3», duplica sus comas: «%4».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>«%1» no es una de las %2 de la partida.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own words</source>
        <translation>Palabras propias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>word</source>
        <translation>palabra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>words</source>
        <translation>palabras</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own pictures</source>
        <translation>Imágenes propias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <location filename="../src/game/GameLibrary.cpp" line="+47"/>
        <source>it is not a folder.</source>
        <translation>no es una carpeta.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its folder could not be made.</source>
        <translation>no se ha podido crear su carpeta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its lock file could not be made.</source>
        <translation>no se ha podido crear su archivo de bloqueo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its file is held by another program.</source>
        <translation>su archivo lo tiene abierto otro programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its file is held by &quot;%1&quot; (process %2) on the computer &quot;%3&quot;.</source>
        <translation>su archivo lo tiene abierto «%1» (proceso %2) en el ordenador «%3».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file is held by &quot;%1&quot; (process %2).</source>
        <translation>su archivo lo tiene abierto «%1» (proceso %2).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>its code %1 is not the one its name gives.</source>
        <translation>su código %1 no es el que indica su nombre.</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>there is no folder for the program&apos;s data.</source>
        <translation>no hay carpeta para los datos del programa.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it was saved before with other settings, which deal other cards.</source>
        <translation>se guardó antes con otros ajustes, que reparten otros cartones.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved file cannot be read: %1</source>
        <translation>no se puede leer su archivo guardado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet %1 is dealt to a player&apos;s phone; print sheets below %2.</source>
        <translation>la hoja %1 está repartida al móvil de un jugador; imprime hojas por debajo de la %2.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <location filename="../src/play/GamePlay.cpp" line="+24"/>
        <source>%1 %2 wins %3.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won</extracomment>
        <translation>%1 %2 gana %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not confirmed as a winner.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2 no se confirma como ganador.</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>%1 %2: %3</source>
        <extracomment>&quot;Card 12-3: Wins with Any line …&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the check&apos;s verdict</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirmed as a winner of %1.</source>
        <translation>Confirmado como ganador de %1.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <location filename="../src/report/GameReport.cpp" line="+138"/>
        <source>Quillbrook game report · game %1 · page %L2</source>
        <translation>Informe de partida de Quillbrook · partida %1 · página %L2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>stages %1</source>
        <extracomment>%1 is the stages&apos; names, as &quot;One line, Two lines, Full house&quot;</extracomment>
        <translation>fases %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 made:</source>
        <extracomment>%1 is the game&apos;s sheets, capitalised: &quot;Sheets&quot; or &quot;Strips&quot;; the label before the sheets&apos; numbers</extracomment>
        <translation>%1 hechas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played for:</source>
        <translation>Se jugó a:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls made:</source>
        <translation>Bolas cantadas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <comment>the number of a call, in order</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>a call made, as B12</comment>
        <translation>Bola</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No calls were made.</source>
        <translation>No se cantó ninguna bola.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winners</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No winners were recorded.</source>
        <translation>No se anotó ningún ganador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern or stage</source>
        <translation>Figura o fase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>the number of the call that won</comment>
        <translation>Bola</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not known</source>
        <comment>the time of a call or a win</comment>
        <translation>desconocida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The report could not be written to &quot;%1&quot;: %2</source>
        <translation>No se ha podido guardar el informe en «%1»: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillbrook game report, game %1</source>
        <translation>Informe de partida de Quillbrook, partida %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>no se ha podido iniciar el PDF.</translation>
    </message>
</context>
<context>
    <name>GameReportMenu</name>
    <message>
        <location filename="../src/app/GameReportMenu.cpp" line="+16"/>
        <source>Game Report</source>
        <translation>Informe de la partida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game code:</source>
        <translation>Código de partida:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no saved game %1.</source>
        <translation>No hay ninguna partida guardada %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game %1 cannot be read: %2</source>
        <translation>No se puede leer la partida guardada %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write the report again</source>
        <translation>Volver a generar el informe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Game %1: report written to &quot;%2&quot;.</source>
        <translation>Partida %1: informe guardado en «%2».</translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message>
        <location filename="../src/start/GameStartDialog.cpp" line="+66"/>
        <source>Show names</source>
        <translation>Mostrar nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free centre</source>
        <translation>Centro libre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>One entry a line</source>
        <translation>Una entrada por línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kind of game:</source>
        <translation>Tipo de partida:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words:</source>
        <translation>Palabras:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size:</source>
        <translation>Tamaño del cartón:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of sheets:</source>
        <translation>Número de hojas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game code (a new game&apos;s is filled in):</source>
        <translation>Código de partida (el de una partida nueva ya viene puesto):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First sheet number:</source>
        <translation>Número de la primera hoja:</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>The patterns in brackets and the &quot;;;&quot; between the choices stay as they are.</extracomment>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load List</source>
        <translation>Cargar lista</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Text files (*.txt)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save List</source>
        <translation>Guardar lista</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list could not be saved to &quot;%1&quot;: %2</source>
        <translation>No se ha podido guardar la lista en «%1»: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 (%n pictures)</source>
        <translation>
            <numerusform>%1 (%n imagen)</numerusform>
            <numerusform>%1 (%n imágenes)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/start/StartChoices.cpp" line="+31"/>
        <source>%1x%1</source>
        <comment>a card size: cells across and down</comment>
        <translation>%1x%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Strips per page:</source>
        <translation>Tiras por página:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards per page:</source>
        <translation>Cartones por página:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type or paste the words, one a line, or load them from a file.</source>
        <translation>Escribe o pega las palabras, una por línea, o cárgalas desde un archivo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the folder of pictures.</source>
        <translation>Elige la carpeta de imágenes.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <location filename="../src/game/GameTexts.cpp" line="+18"/>
        <source>No calls yet.</source>
        <translation>Aún no hay bolas.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n calls: %1</source>
        <translation>
            <numerusform>%n bola: %1</numerusform>
            <numerusform>%n bolas: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1
Pattern %2 (%3)</source>
        <extracomment>%2 is the pattern as shown, %3 its name on the command line.</extracomment>
        <translation>Partida %1
Figura %2 (%3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1 is played for the pattern &quot;%2&quot;, which is no longer among the patterns: it goes on with %3.</source>
        <translation>La partida %1 se juega a la figura «%2», que ya no está entre las figuras: sigue con %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no %1 recorded</source>
        <extracomment>%1 is &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>sin %1 anotadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 printed %3</source>
        <extracomment>%1 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;, %2 their numbers (1-10), %3 when (&quot;today&quot;, &quot;on 3 May 2026&quot;).</extracomment>
        <translation>%1 %2 (impresión: %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1 · %2 · %3</source>
        <translation>Partida %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>on a day not known</source>
        <translation>en un día desconocido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1</source>
        <extracomment>%1 is a date, as in &quot;3 May 2026&quot;.</extracomment>
        <translation>el %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none recorded</source>
        <translation>ninguna anotada</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no calls yet</source>
        <translation>aún no hay bolas</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n calls</source>
        <translation>
            <numerusform>%n bola</numerusform>
            <numerusform>%n bolas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>All %1 called.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Ya no quedan %1 por cantar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 was not made for game %3: its %4 are %5.</source>
        <extracomment>%1 is &quot;Sheet&quot; or &quot;Strip&quot;, %4 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>%1 %2 no se hizo para la partida %3: sus %4 son %5.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2 (%3)</source>
        <extracomment>A winner: %1 is &quot;card&quot; or &quot;ticket&quot;, %2 its number, %3 the pattern.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1 could not be saved, so the Caller will not offer it: %2</source>
        <translation>No se ha podido guardar la partida %1, así que el Cantor no la ofrecerá: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so its %4 will be taken as not made: %5</source>
        <extracomment>%2 is &quot;sheet&quot; or &quot;strip&quot;, %3 its number, %4 &quot;cards&quot; or &quot;tickets&quot;.</extracomment>
        <translation>La partida %1 está guardada y el Cantor la ofrece, pero no se ha podido anotar en ella su %2 %3, así que sus %4 se darán por no hechos: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so their %4 will be taken as not made: %5</source>
        <translation>La partida %1 está guardada y el Cantor la ofrece, pero no se han podido anotar en ella sus %2 %3, así que sus %4 se darán por no hechos: %5</translation>
    </message>
</context>
<context>
    <name>HallDisplay</name>
    <message>
        <location filename="../src/display/HallDisplay.cpp" line="+72"/>
        <source>Hall Display</source>
        <translation>Pantalla de sala</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 %2 wins: %3</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the player&apos;s name</extracomment>
        <translation>%1 %2 gana: %3</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before: %1</source>
        <translation>Antes: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stage %1 of %2: %3</source>
        <translation>Fase %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Play on your phone: %1</source>
        <translation>Juega en tu móvil: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Checking %1 %2</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>Comprobando el %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winners: %1</source>
        <translation>Ganadores: %1</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Show Join Code</source>
        <translation>Mostrar código para unirse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>HallLook</name>
    <message>
        <location filename="../src/display/HallLook.cpp" line="+29"/>
        <source>Light</source>
        <comment>the hall display&apos;s look: dark text on light</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <comment>the hall display&apos;s look: light text on dark</comment>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/info/Help.cpp" line="+14"/>
        <source>This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with unique random numbers.  You can add two Titles, select the Bingo Sheet Background and select the &quot;Free Space&quot; Picture.</source>
        <translation>Esta aplicación se creó para hacer quillbrook.  Cada hoja de bingo tiene cuatro cartones de bingo con números aleatorios únicos.  Puedes añadir dos títulos, elegir el fondo de la hoja de bingo y elegir la imagen de la «casilla libre».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet.</source>
        <translation>Al abrir Quillbrook, verás el Panel de control y, al cabo de un momento, la hoja de bingo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down menu for the font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, green, gray and white) and checkboxes for bold and italic choices.</source>
        <translation>          a.  Cada título tiene un campo para escribir el texto que quieras (hasta 23 caracteres), un menú desplegable para el tamaño de letra (40, 36, 32, 28), un menú desplegable para el color de letra (negro, rojo, azul, verde, gris y blanco) y casillas para negrita y cursiva.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>          b.  Set up each Title as desired.  Changes will be seen immediately.</source>
        <translation>          b.  Configura cada título como quieras.  Los cambios se ven al instante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, and Artistic) or click on the &quot;Use JPG&quot; button to select your own image.  If you choose to use your own JPG image, it is best to pick an image with &quot;Portrait&quot; layout because the image will be stretched to fit the Bingo Sheet.  The change will be seen immediately.</source>
        <translation>        c.  Elige el fondo de la hoja de bingo en el menú desplegable (Blanco, Verde, Azul, Agua y Artístico) o haz clic en el botón «Usar JPG» para elegir una imagen tuya.  Si usas una imagen JPG propia, es mejor elegir una con orientación «vertical», porque la imagen se estira hasta ocupar toda la hoja de bingo.  El cambio se ve al instante.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>        d.  Select the &quot;Free Space&quot; Picture in the center of each Bingo Card using the drop-down menu (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be seen immediately.</source>
        <translation>        d.  Elige la imagen de la «casilla libre» del centro de cada cartón de bingo en el menú desplegable (Tarta de cumpleaños, Juguete, Flor, Tarta nupcial, Anillo de diamantes, Cruz y Bebé).  El cambio se ve al instante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the Control Panel window is active (clicked).</source>
        <translation>Nota:  Haz clic en la hoja de bingo para ver los colores completos; los colores de la hoja de bingo se atenúan cuando la ventana del Panel de control está activa (seleccionada).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you are happy with the Bingo Sheet, click on the &quot;Print Sheet&quot; button.</source>
        <translation>Cuando la hoja de bingo te guste, haz clic en el botón «Imprimir hoja».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        a.  Make sure you set the Copies to &quot;1&quot; (you do not want duplicate copies).  The dialog box that appears has four choices.</source>
        <translation>        a.  Asegúrate de poner las copias en «1» (no quieres copias repetidas).  El cuadro de diálogo que aparece tiene cuatro opciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        b.  Click on the &quot;PDF&quot; button if you want to make a pdf file (this would be unusual).</source>
        <translation>        b.  Haz clic en el botón «PDF» si quieres crear un archivo pdf (sería poco habitual).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        c.  Click on the &quot;Preview&quot; button if you want to see the image before printing (good idea if you want to see the image at a higher scale).</source>
        <translation>        c.  Haz clic en el botón «Vista previa» si quieres ver la imagen antes de imprimir (buena idea si quieres verla a mayor escala).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        d.  Click on the &quot;Cancel&quot; button if you decide to make changes before printing.</source>
        <translation>        d.  Haz clic en el botón «Cancelar» si decides hacer cambios antes de imprimir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        e.  Click on the &quot;Print&quot; button to print the image.</source>
        <translation>        e.  Haz clic en el botón «Imprimir» para imprimir la imagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the Control Panel&apos;s &quot;Print Sheet&quot; button to make another Bingo Sheet.</source>
        <translation>Haz clic en el botón «Imprimir hoja» del Panel de control para hacer otra hoja de bingo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control Panel settings are saved between sessions.</source>
        <translation>Los ajustes del Panel de control se guardan entre sesiones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application icon: a bingo card drawn by the Quillbrook developers with the program&apos;s own artwork generator (letters in DejaVu Sans Bold).</source>
        <translation>Icono de la aplicación: un cartón de bingo dibujado por los desarrolladores de Quillbrook con el propio generador de imágenes del programa (letras en DejaVu Sans Bold).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a screen resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock should be set to not interfere.</source>
        <translation>Nota importante:  Como esta aplicación usa una captura de pantalla para imprimir la hoja de bingo, necesitas una resolución de pantalla de al menos 1024 x 768 (la ventana de la hoja de bingo mide 748 píxeles de alto).  Configura el Dock para que no estorbe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Caller (Game &gt; Call Numbers...) is worked from the keyboard:  Return or Space makes the next call, Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B (&quot;Bingo!&quot;) puts the card number field in focus for a claim and holds automatic calling, Return there checks the card, Escape leaves the field, and F5 shows or hides the hall display.</source>
        <translation>El Cantor (Partida &gt; Cantar números...) se maneja con el teclado:  Intro o la barra espaciadora canta la siguiente bola, Ctrl+Z deshace la última bola, P pone en pausa el canto automático y otra P lo reanuda, B («¡Bingo!») lleva al campo del número de cartón para un aviso y detiene el canto automático, Intro en ese campo comprueba el cartón, Esc sale del campo y F5 muestra u oculta la pantalla de sala.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HelpPrint</name>
    <message>
        <location filename="../src/print/HelpPrint.cpp" line="+35"/>
        <source>%1, %2</source>
        <comment>the help&apos;s footer: the time, then the date</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../src/app/LanguageMenu.cpp" line="+27"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Desktop&apos;s Language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quillbrook goes on speaking %1.</source>
        <translation>Quillbrook sigue en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quillbrook speaks %1 from its next start.</source>
        <translation>Quillbrook estará en %1 a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/sheet/ListFile.cpp" line="+16"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is larger than a list can be (1 MB).</source>
        <translation>«%1» es más grande de lo que puede ser una lista (1 MB).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>No se ha podido leer «%1».</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <location filename="../src/app/MenuBar1.cpp" line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Help</source>
        <translation>Imprimir ayuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Sheets...</source>
        <translation>Exportar hojas...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Sheets...</source>
        <translation>Imprimir hojas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game Report...</source>
        <translation>Informe de la partida...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Numbers...</source>
        <translation>Cantar números...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Hall Display</source>
        <translation>Mostrar pantalla de sala</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players&apos; Phones</source>
        <translation>Móviles de los jugadores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit Patterns...</source>
        <translation>Editar figuras...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>Keep the space at the end of the caption.</extracomment>
        <translation>Ayuda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
</context>
<context>
    <name>OpenGameDialog</name>
    <message>
        <location filename="../src/caller/OpenGameDialog.cpp" line="+15"/>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last changed</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sheets made</source>
        <translation>Hojas hechas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No game is saved yet.</source>
        <translation>Todavía no hay ninguna partida guardada.</translation>
    </message>
</context>
<context>
    <name>Outside</name>
    <message>
        <location filename="../src/outside/QtOutside.cpp" line="+123"/>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
</context>
<context>
    <name>OwnPatterns</name>
    <message>
        <location filename="../src/cards/OwnPatterns.cpp" line="+117"/>
        <source>A pattern needs a name.</source>
        <translation>La figura necesita un nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may not start or end with a space.</source>
        <translation>El nombre de una figura no puede empezar ni terminar con un espacio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may be %1 letters long at most.</source>
        <translation>El nombre de una figura puede tener como máximo %1 letras.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pattern&apos;s name may not hold control characters.</source>
        <translation>El nombre de una figura no puede contener caracteres de control.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of a built-in pattern.</source>
        <translation>«%1» es el nombre de una figura incluida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a pattern named &quot;%1&quot; already.</source>
        <translation>Ya hay una figura llamada «%1».</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <location filename="../src/export/PageProgress.cpp" line="+6"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../src/patterns/PatternEditor.cpp" line="+61"/>
        <source>The pattern &quot;%1&quot; cannot be renamed: the saved game %2 is played for it.</source>
        <translation>No se puede cambiar el nombre de la figura «%1»: la partida guardada %2 se juega a ella.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern &quot;%1&quot; cannot be deleted: the saved game %2 is played for it.</source>
        <translation>No se puede eliminar la figura «%1»: la partida guardada %2 se juega a ella.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Own Patterns</source>
        <translation>Figuras propias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New...</source>
        <translation>Nueva...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>No own patterns yet: New... makes one.</source>
        <translation>Aún no hay figuras propias: «Nueva...» crea una.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For cards of %1x%1. Click the cells that must be covered.</source>
        <translation>Para cartones de %1x%1. Haz clic en las casillas que deben quedar marcadas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name of the pattern:</source>
        <translation>Nombre de la figura:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Pattern</source>
        <translation>Nueva figura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells a side of the cards it is for:</source>
        <translation>Casillas por lado de los cartones a los que se aplica:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename Pattern</source>
        <translation>Cambiar nombre de la figura</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete the pattern &quot;%1&quot;?</source>
        <translation>¿Eliminar la figura «%1»?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The pattern &quot;%1&quot; has no cell covered: click the cells that must be covered, or delete it.</source>
        <translation>La figura «%1» no tiene ninguna casilla marcada: haz clic en las casillas que deben quedar marcadas o elimínala.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <location filename="../src/cards/Patterns.cpp" line="+9"/>
        <source>Any line</source>
        <translation>Cualquier línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two lines</source>
        <translation>Dos líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four corners</source>
        <translation>Cuatro esquinas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X</source>
        <extracomment>The pattern of both diagonals.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside edge</source>
        <translation>Marco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full house</source>
        <translation>Bingo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>diagonal from top left</source>
        <translation>diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal from bottom left</source>
        <translation>diagonal desde abajo a la izquierda</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../src/room/PhoneTexts.cpp" line="+17"/>
        <source>Quillbrook</source>
        <extracomment>The program&apos;s name, the page&apos;s title before the game&apos;s own comes</extracomment>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan the code on the screen to join.</source>
        <translation>Escanea el código de la pantalla para unirte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game {code}</source>
        <translation>Partida {code}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection lost: trying again…</source>
        <translation>Se ha perdido la conexión: volviendo a intentarlo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No network: waiting for it to come back…</source>
        <translation>No hay red: esperando a que vuelva…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This code is not for the game being played now. Scan the code on the screen again.</source>
        <translation>Este código no es de la partida que se está jugando ahora. Vuelve a escanear el código de la pantalla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your cards are open in another tab or phone.</source>
        <translation>Tus cartones están abiertos en otra pestaña o en otro móvil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use my cards here</source>
        <translation>Usar mis cartones aquí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest call</source>
        <translation>Última bola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the first call</source>
        <translation>Esperando la primera bola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call {count} of {of}</source>
        <translation>Bola {count} de {of}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{call} · {count}</source>
        <extracomment>The latest call and &quot;Call 12 of 75&quot;, in a bar that stays at the top</extracomment>
        <translation>{call} · {count}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before that</source>
        <translation>Antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing for</source>
        <translation>Se juega a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called: {text}</source>
        <translation>Ha salido: {text}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>{text} was taken back</source>
        <translation>{text} se ha anulado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your cards</source>
        <translation>Tus cartones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no cards yet. Add your printed card or ask to be dealt cards below.</source>
        <translation>Aún no tienes cartones. Añade tu cartón impreso o pide que te repartan cartones aquí abajo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {number}</source>
        <translation>Cartón {number}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write these numbers down, they are your cards: {numbers}</source>
        <translation>Apunta estos números, son tus cartones: {numbers}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the caller&apos;s approval: {numbers}</source>
        <translation>Esperando la aprobación del cantor: {numbers}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREE</source>
        <extracomment>The free space in a card&apos;s middle, written on it</extracomment>
        <translation>LIBRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bingo!</source>
        <translation>¡Bingo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>A button under a card: take the card off this phone</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove card {number} from this phone?</source>
        <translation>¿Quitar el cartón {number} de este móvil?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{text}: called, not daubed yet</source>
        <extracomment>Read aloud for a card&apos;s cell whose number was called but is not marked</extracomment>
        <translation>{text}: ha salido, aún sin marcar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking card {card}…</source>
        <translation>Comprobando el cartón {card}…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! The caller is checking it.</source>
        <translation>¡El cartón {card} gana! El cantor lo está comprobando.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet on card {card}: keep playing!</source>
        <translation>Todavía no en el cartón {card}: ¡sigue jugando!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet: keep playing!</source>
        <translation>Todavía no: ¡sigue jugando!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} cannot win in this game.</source>
        <translation>El cartón {card} no puede ganar en esta partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! Well done!</source>
        <translation>¡El cartón {card} gana! ¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Well done!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The caller did not accept card {card} this time.</source>
        <translation>Esta vez el cantor no ha aceptado el cartón {card}.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}</source>
        <translation>El cartón {card} gana {pattern}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}: {name}</source>
        <translation>El cartón {card} gana {pattern}: {name}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shown to the caller with your cards (up to 24 letters).</source>
        <translation>El cantor lo ve junto a tus cartones (hasta 24 letras).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save name</source>
        <translation>Guardar nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Add my printed card</source>
        <translation>Añadir mi cartón impreso</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the card number and the three-letter check code printed beside it.</source>
        <translation>Escribe el número del cartón y el código de verificación de tres letras impreso a su lado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card number</source>
        <translation>Número de cartón</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check code</source>
        <extracomment>The three letters printed beside a card&apos;s number</extracomment>
        <translation>Código de verificación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Deal me cards</source>
        <translation>Dame cartones</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>No printed card? The game deals you cards to play on this phone.</source>
        <translation>¿No tienes cartón impreso? La partida te reparte cartones para jugar en este móvil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many</source>
        <translation>Cuántos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daub called numbers for me</source>
        <extracomment>Daub: mark a number on a card as called</extracomment>
        <translation>Marcar por mí los números que salgan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound on each call</source>
        <translation>Sonido con cada bola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate on each call</source>
        <translation>Vibrar con cada bola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That check code does not match card {card}. Please look at the code printed beside the card&apos;s number.</source>
        <translation>Ese código de verificación no corresponde al cartón {card}. Mira el código impreso junto al número del cartón.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Card {card} is already on another phone. The caller can free it for you.</source>
        <translation>El cartón {card} ya está en otro móvil. El cantor te lo puede liberar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no card {card} in this game. Please check the number.</source>
        <translation>No hay ningún cartón {card} en esta partida. Revisa el número.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>You have as many cards as one phone may hold.</source>
        <translation>Ya tienes todos los cartones que admite un móvil.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Too many tries just now. Please wait a minute and try again.</source>
        <translation>Demasiados intentos seguidos. Espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take that card. Please ask the caller about it.</source>
        <translation>El cantor no ha permitido que este móvil tome ese cartón. Pregúntale al cantor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There are no more cards to deal in this game.</source>
        <translation>No quedan más cartones por repartir en esta partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That card is not on this phone any more.</source>
        <translation>Ese cartón ya no está en este móvil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected just now: please try again in a moment.</source>
        <translation>Sin conexión en este momento: inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That did not work. Please try again.</source>
        <translation>No ha funcionado. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PhonesSwitch</name>
    <message>
        <location filename="../src/caller/PhonesSwitch.cpp" line="+14"/>
        <source>Players&apos; phones</source>
        <translation>Móviles de los jugadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serves the game to the players&apos; phones in the room over the local network</source>
        <translation>Ofrece la partida a los móviles de los jugadores de la sala a través de la red local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Players&apos; Phones...</source>
        <translation>Móviles de los jugadores...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n phones joined</source>
        <translation>
            <numerusform>%n móvil conectado</numerusform>
            <numerusform>%n móviles conectados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n claims waiting</source>
        <translation>
            <numerusform>%n aviso en espera</numerusform>
            <numerusform>%n avisos en espera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <location filename="../src/caller/PhonesWindow.cpp" line="+50"/>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wins, to confirm</source>
        <translation>gana, por confirmar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not win yet</source>
        <translation>aún no gana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of a sheet never made</source>
        <translation>de una hoja que nunca se hizo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>confirmed</source>
        <translation>confirmado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Players&apos; Phones</source>
        <translation>Móviles de los jugadores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phones join over plain HTTP, as every game on a local network does. The join key in the address and the check codes printed beside the card numbers are what keep strangers out: only someone in the room, who sees the code on the screen, can join, and only the holder of a printed card can take it.</source>
        <translation>Los móviles se conectan por HTTP simple, como cualquier juego en una red local. La clave de acceso de la dirección y los códigos de verificación impresos junto a los números de cartón son lo que deja fuera a los extraños: solo puede unirse quien está en la sala y ve el código en la pantalla, y solo quien tiene un cartón impreso puede tomarlo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port phones join on, from the next time the phones are turned on. At 8775, the next free one when it is taken. Open it in the firewall.</source>
        <translation>El puerto por el que se conectan los móviles, a partir de la próxima vez que se activen. Con 8775, el siguiente libre si está ocupado. Ábrelo en el cortafuegos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joining</source>
        <translation>Cómo unirse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card</source>
        <translation>Cartón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release Card</source>
        <translation>Liberar cartón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone lets the card chosen go, so another phone can take it</source>
        <translation>El móvil deja libre el cartón elegido para que otro móvil pueda tomarlo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones</source>
        <translation>Móviles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a claim to check its card in the Caller</source>
        <translation>Haz doble clic en un aviso para comprobar su cartón en el Cantor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Claims waiting, in order of arrival</source>
        <translation>Avisos en espera, por orden de llegada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printed cards waiting for approval (a game without check codes)</source>
        <translation>Cartones impresos pendientes de aprobación (partida sin códigos de verificación)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The phones are off: turn them on beside the Caller&apos;s board or in Game &gt; Players&apos; Phones.</source>
        <translation>Los móviles están desactivados: actívalos junto al tablero del Cantor o en Partida &gt; Móviles de los jugadores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players join at any of these addresses, or by the QR code:</source>
        <translation>Los jugadores se unen en cualquiera de estas direcciones o con el código QR:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Players join at this address, or by the QR code:</source>
        <translation>Los jugadores se unen en esta dirección o con el código QR:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none yet</source>
        <translation>ninguno aún</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>%1 %2</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>typed in the Caller</source>
        <translation>escrito en el Cantor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None.</source>
        <translation>Ninguno.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 asks to take %2 %3</source>
        <extracomment>%1 is the player&apos;s name, %2 the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %3 the card&apos;s number</extracomment>
        <translation>%1 pide quedarse con el %2 %3</translation>
    </message>
</context>
<context>
    <name>PictureChanges</name>
    <message>
        <location filename="../src/sheet/PictureChanges.cpp" line="+19"/>
        <source>The folder of the game&apos;s pictures, &quot;%1&quot;, is gone.</source>
        <translation>La carpeta de imágenes de la partida, «%1», ya no existe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These pictures are gone or cannot be read: %1.</source>
        <translation>Estas imágenes ya no existen o no se pueden leer: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These pictures changed since the game was made: %1.</source>
        <translation>Estas imágenes han cambiado desde que se hizo la partida: %1.</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <location filename="../src/sheet/PictureFolder.cpp" line="+28"/>
        <source>larger than 20 MB</source>
        <translation>de más de 20 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a JPEG or PNG picture</source>
        <translation>no es una imagen JPEG ni PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>damaged or cut off</source>
        <translation>dañada o incompleta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a control character in its name</source>
        <translation>un carácter de control en el nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name longer than %1 characters</source>
        <translation>un nombre de más de %1 caracteres</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>La carpeta no contiene imágenes JPEG ni PNG.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The folder holds %n pictures; a game takes at most %1.</source>
        <translation>
            <numerusform>La carpeta contiene %n imagen; una partida admite como máximo %1.</numerusform>
            <numerusform>La carpeta contiene %n imágenes; una partida admite como máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the same name as &quot;%1&quot;</source>
        <translation>el mismo nombre que «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>a file (why it cannot be used)</comment>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These pictures cannot be used: %1.</source>
        <translation>Estas imágenes no se pueden usar: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="+23"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location filename="../src/sheet/Pictures.cpp" line="+88"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artistic</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birthday Cake</source>
        <translation>Tarta de cumpleaños</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toy</source>
        <translation>Juguete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wedding Cake</source>
        <translation>Tarta nupcial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond Ring</source>
        <translation>Anillo de diamantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baby</source>
        <translation>Bebé</translation>
    </message>
</context>
<context>
    <name>PlayRow</name>
    <message>
        <location filename="../src/caller/PlayRow.cpp" line="+21"/>
        <source>Play in stages</source>
        <translation>Jugar por fases</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Stage</source>
        <translation>Siguiente fase</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How the hall display looks: light text on dark, or dark text on light</source>
        <translation>Aspecto de la pantalla de sala: texto claro sobre fondo oscuro o texto oscuro sobre fondo claro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Winning pattern:</source>
        <translation>Figura ganadora:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hall display:</source>
        <translation>Pantalla de sala:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>, then </source>
        <extracomment>Between the stages&apos; names in &quot;One line, then Two lines, then Full house, on the same calls&quot;</extracomment>
        <translation>, luego </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, on the same calls</source>
        <extracomment>%1 is the stages&apos; names in order, as &quot;One line, then Two lines, then Full house&quot;</extracomment>
        <translation>%1, con las mismas bolas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stage %1 of %2</source>
        <translation>Fase %1 de %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Play stage %1 of %2, %3, on the same calls?</source>
        <translation>¿Jugar la fase %1 de %2, %3, con las mismas bolas?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No winner of %1 is confirmed yet. %2</source>
        <extracomment>%2 is the question &quot;Play stage 2 of 3, Two lines, on the same calls?&quot;</extracomment>
        <translation>Aún no hay ningún ganador confirmado de %1. %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <location filename="../src/play/PlayTexts.cpp" line="+11"/>
        <source>The game is saved to &quot;%1&quot;, but %2</source>
        <extracomment>%2 ends the sentence: &quot;its folder is read-only, so it was rewritten in place.&quot;</extracomment>
        <translation>La partida se ha guardado en «%1», pero %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its file is read-only.</source>
        <extracomment>Why a game could not be saved, ending a sentence: &quot;The game could not be saved to &quot;…&quot;: its file is read-only.&quot;</extracomment>
        <translation>su archivo es de solo lectura.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%2 is why, a sentence of its own</extracomment>
        <translation>No se ha podido guardar la partida en «%1»: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game %1 cannot be saved to &quot;%2&quot;: %3 The calls go on and are shown here, but none of them is kept: they are lost when the Caller closes.</source>
        <extracomment>%3 is why, a sentence of its own</extracomment>
        <translation>No se puede guardar la partida %1 en «%2»: %3 Se sigue cantando y las bolas se muestran aquí, pero no se guarda ninguna: se pierden al cerrar el Cantor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is open in another window: shown here read-only, following its calls.</source>
        <translation>La partida %1 está abierta en otra ventana: aquí se muestra solo para consulta, siguiendo sus bolas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The window that played game %1 has closed: this window plays it from now on.</source>
        <translation>La ventana que jugaba la partida %1 se ha cerrado: a partir de ahora la juega esta ventana.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <location filename="../src/print/PrintOutcome.cpp" line="+14"/>
        <source>The sheets were not printed: %1</source>
        <translation>No se han impreso las hojas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help was not printed: %1</source>
        <translation>No se ha impreso la ayuda: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sheet was not printed: %1</source>
        <translation>No se ha impreso la hoja: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file &quot;%1&quot; could not be written.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>no se ha podido escribir el archivo «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer could not be started.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>no se ha podido poner en marcha la impresora.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the printer reported an error.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>la impresora ha informado de un error.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file &quot;%1&quot; could not be written completely. Is the disk full?</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>no se ha podido escribir entero el archivo «%1». ¿Está lleno el disco?</translation>
    </message>
</context>
<context>
    <name>PrintedSheet</name>
    <message>
        <location filename="../src/export/GamePages.cpp" line="+54"/>
        <source>Game %1 · Sheet %2</source>
        <translation>Partida %1 · Hoja %2</translation>
    </message>
    <message>
        <location filename="../src/export/TicketPages.cpp" line="+40"/>
        <source>Game %1 · Strip %2</source>
        <translation>Partida %1 · Tira %2</translation>
    </message>
</context>
<context>
    <name>RoomMessages</name>
    <message>
        <location filename="../src/room/RoomMessages.cpp" line="+47"/>
        <source>This join address is not for the game on the screen: scan the code on the screen again.</source>
        <translation>Esta dirección no corresponde a la partida de la pantalla: vuelve a escanear el código de la pantalla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone is not in the game yet: reload the page.</source>
        <translation>El móvil aún no está en la partida: recarga la página.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That is not the check code printed beside the card&apos;s number.</source>
        <translation>Ese no es el código de verificación impreso junto al número del cartón.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another phone holds this card. The caller can let it go.</source>
        <translation>Otro móvil tiene este cartón. El cantor puede liberarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no such card in this game.</source>
        <translation>No existe ese cartón en esta partida.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A phone holds %n cards at most.</source>
        <translation>
            <numerusform>Un móvil admite como máximo %n cartón.</numerusform>
            <numerusform>Un móvil admite como máximo %n cartones.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong codes from here: try again in a minute.</source>
        <translation>Demasiados códigos incorrectos desde aquí: inténtalo de nuevo dentro de un minuto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take the card.</source>
        <translation>El cantor no ha permitido que este móvil tome el cartón.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No cards are left to deal.</source>
        <translation>No quedan cartones por repartir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone sent something the game does not understand: reload the page.</source>
        <translation>El móvil ha enviado algo que la partida no entiende: recarga la página.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stage %1 of %2</source>
        <translation>Fase %1 de %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking %1 %2: the caller is looking at it now.</source>
        <extracomment>%1 is the game&apos;s &quot;card&quot; or &quot;ticket&quot;, %2 its number (12-3)</extracomment>
        <translation>Comprobando el %1 %2: el cantor lo está mirando ahora.</translation>
    </message>
</context>
<context>
    <name>RoomServer</name>
    <message>
        <location filename="../src/room/RoomRequests.cpp" line="+201"/>
        <source>a phone</source>
        <translation>un móvil</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../src/prefs/SaveFile.cpp" line="+87"/>
        <source>its folder is read-only, and no copy of its old content could be kept in the cache folder, so it was left as it was.</source>
        <translation>su carpeta es de solo lectura y no se ha podido guardar una copia del contenido anterior en la carpeta de caché, así que se ha dejado como estaba.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder is read-only, so it was rewritten in place.</source>
        <translation>su carpeta es de solo lectura, así que se ha reescrito en el mismo sitio.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a link.</source>
        <translation>es un enlace.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>it could not be written completely. Is the disk full?</source>
        <translation>no se ha podido escribir entero. ¿Está lleno el disco?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>there is no folder for it.</source>
        <translation>no hay carpeta para él.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its folder could not be made.</source>
        <translation>no se ha podido crear su carpeta.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it is a link to nothing.</source>
        <translation>es un enlace que no apunta a nada.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/prefs/PrefFile.cpp" line="+97"/>
        <source>Title 1</source>
        <translation>Título 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title 2</source>
        <translation>Título 2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The settings could not be read from &quot;%1&quot;: %2 The defaults are used.</source>
        <translation>No se han podido leer los ajustes de «%1»: %2 Se usan los valores por defecto.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings were saved to &quot;%1&quot;, but %2</source>
        <translation>Los ajustes se han guardado en «%1», pero %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>No se han podido guardar los ajustes en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SheetExport</name>
    <message>
        <location filename="../src/export/SheetExport.cpp" line="+54"/>
        <source>The sheets could not be written to &quot;%1&quot;: %2</source>
        <translation>No se han podido guardar las hojas en «%1»: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quillbrook bingo sheets, game %1</source>
        <translation>Hojas de bingo de Quillbrook, partida %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>no se ha podido iniciar el PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the export was cancelled, so no file was written.</source>
        <translation>la exportación se ha cancelado y no se ha guardado ningún archivo.</translation>
    </message>
</context>
<context>
    <name>SheetsPrint</name>
    <message>
        <location filename="../src/export/SheetsPrint.cpp" line="+24"/>
        <source>Print Sheets</source>
        <translation>Imprimir hojas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bingo sheets, game %1</source>
        <translation>Hojas de bingo, partida %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printing sheets...</source>
        <translation>Imprimiendo hojas...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheets were printed. %1</source>
        <extracomment>%1 says why the sheets are not recorded as made.</extracomment>
        <translation>Las hojas se han impreso. %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <location filename="../src/caller/Speaker.cpp" line="+67"/>
        <source>No speech engine is installed.</source>
        <translation>No hay ningún motor de voz instalado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice for %1 is installed: the calls are spoken with the system&apos;s voice.</source>
        <translation>No hay ninguna voz instalada para %1: las bolas se dicen con la voz del sistema.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine does not start.</source>
        <translation>El motor de voz no arranca.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice is installed.</source>
        <translation>No hay ninguna voz instalada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no sound output to speak with.</source>
        <translation>No hay ninguna salida de sonido para hablar.</translation>
    </message>
</context>
<context>
    <name>TitleStyle</name>
    <message>
        <location filename="../src/sheet/TitleStyle.cpp" line="+40"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/update/Feed.cpp" line="+56"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Ya está disponible la versión %1. (Estás usando la versión %2). Esta actualización es gratuita. ¿Quieres descargarla automáticamente (con tu navegador web)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Ya está disponible la versión %1. (Estás usando la versión %2). Esta actualización es de pago. ¿Quieres descargar automáticamente la versión de prueba (con tu navegador web)?</translation>
    </message>
</context>
<context>
    <name>UserPicture</name>
    <message>
        <location filename="../src/panel/UserPicture.cpp" line="+36"/>
        <source>The file &quot;%1&quot; could not be read as a JPEG picture.</source>
        <translation>No se ha podido leer el archivo «%1» como imagen JPEG.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <location filename="../src/panel/Window1.cpp" line="+154"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title 1</source>
        <translation>Título 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 1 (up to %n characters)</source>
        <translation>
            <numerusform>Título 1 (hasta %n carácter)</numerusform>
            <numerusform>Título 1 (hasta %n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title 2</source>
        <translation>Título 2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 2 (up to %n characters)</source>
        <translation>
            <numerusform>Título 2 (hasta %n carácter)</numerusform>
            <numerusform>Título 2 (hasta %n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Sheet</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Font Size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Font Color</source>
        <translation>Color de letra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free Space Picture</source>
        <translation>Imagen de la casilla libre</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/panel/Window1Pictures.cpp" line="+43"/>
        <source>Use JPG</source>
        <translation>Usar JPG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retina Display</source>
        <translation>Pantalla Retina</translation>
    </message>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="-1"/>
        <source>JPEG pictures (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Imágenes JPEG (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <location filename="../src/sheet/Window2.cpp" line="+76"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>WinnersList</name>
    <message>
        <location filename="../src/caller/WinnersList.cpp" line="+15"/>
        <source>%1 %2 · %3 · at call %L4 · %5</source>
        <extracomment>&quot;Ticket 12-3 · One line · at call 17 · 19:20&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won, %4 the call that completed it, %5 the time it was confirmed</extracomment>
        <translation>%1 %2 · %3 · en la bola %L4 · %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>None confirmed yet.</source>
        <translation>Ninguno confirmado aún.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/info/selfTest.cpp" line="+29"/>
        <source>Self Test</source>
        <translation>Autocomprobación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/update/updateWindow.cpp" line="+69"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Estás usando la versión más reciente. No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Ha habido un error de comunicación con el sitio web. Inténtalo de nuevo más tarde. (Código: %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>¡Hay una versión nueva!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update feed gave no valid download address.</source>
        <translation>El canal de actualizaciones no ha dado ninguna dirección de descarga válida.</translation>
    </message>
</context>
</TS>
