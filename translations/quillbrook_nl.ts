<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/info/AboutBox.cpp" line="+38"/>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1

Sr. Beta Tester
%2</source>
        <translation>Ontwikkeld door
%1

Hoofdbètatester
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Author</source>
        <translation>Auteur e-mailen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Website bezoeken</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+149"/>
        <source>Players join at %1</source>
        <translation>Spelers doen mee via %1</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../src/caller/CallControls.cpp" line="+23"/>
        <source>Undo the last call, %1? Without it these confirmed winners no longer win, and they are taken off the winners: %2.</source>
        <translation>De laatste trekking, %1, ongedaan maken? Zonder die trekking winnen deze bevestigde winnaars niet meer en worden ze van de winnaarslijst gehaald: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic calling is paused for a claim. Press P to go on.</source>
        <translation>Automatisch trekken is gepauzeerd voor een bingomelding. Druk op P om verder te gaan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic calling is paused. Press P to go on.</source>
        <translation>Automatisch trekken is gepauzeerd. Druk op P om verder te gaan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Call Next</source>
        <translation>Volgende trekken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Call</source>
        <translation>Laatste trekking ongedaan maken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Game...</source>
        <translation>Spel openen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call automatically every</source>
        <translation>Automatisch trekken elke</translation>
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
        <translation>Pauzeren</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Speak calls</source>
        <translation>Trekkingen voorlezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Traditional calls</source>
        <translation>Traditionele Engelse bijnamen</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
</context>
<context>
    <name>CallPanel</name>
    <message>
        <location filename="../src/caller/CallPanel.cpp" line="+91"/>
        <source>Before: %1</source>
        <translation>Daarvoor: %1</translation>
    </message>
</context>
<context>
    <name>CallSheet</name>
    <message>
        <location filename="../src/export/CallSheet.cpp" line="+70"/>
        <source>Game %1 · Call sheet</source>
        <translation>Spel %1 · Trekkingslijst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tick each %1 as it is called.</source>
        <extracomment>%1 is what a call is: &quot;number&quot;, &quot;word&quot; or &quot;picture&quot;.</extracomment>
        <translation>%1 afvinken zodra getrokken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>CallerWindow</name>
    <message>
        <location filename="../src/caller/CallerWindow.cpp" line="+84"/>
        <source>Caller</source>
        <translation>Spelleider</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The players&apos; phones could not be turned on: no port from %1 to %2 is free (%3).</source>
        <translation>De telefoons van de spelers konden niet worden aangezet: geen poort van %1 tot %2 is vrij (%3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players&apos; phones could not be turned on at port %1: %2</source>
        <translation>De telefoons van de spelers konden niet worden aangezet op poort %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game goes on without them.</source>
        <translation>Het spel gaat zonder ze verder.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Game %1: %2</source>
        <translation>Spel %1: %2</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <location filename="../src/cards/CardCheck.cpp" line="+112"/>
        <source>Wins with %1%2: complete at call %3; %4 calls made.</source>
        <extracomment>%1 is the pattern, %2 its winning lines in brackets or nothing, as in &quot; (row 2, column B)&quot;.</extracomment>
        <translation>Wint met het patroon %1%2: compleet bij trekking %3; %4 trekkingen gedaan.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Does not win yet: needs %1 more %2 for %3: %4.</source>
        <extracomment>%2 is what a call is (&quot;number&quot;, &quot;numbers&quot;, &quot;words&quot;), %3 the pattern, %4 the calls still needed.</extracomment>
        <translation>Wint nog niet: nog %1 %2 nodig voor %3: %4.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>(n) called  [n] winning  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) getrokken  [n] winnend  ** vrij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called  [n] winning</source>
        <translation>(n) getrokken  [n] winnend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, %2 %3, pattern %4</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 its number (12-3), %4 the pattern.</extracomment>
        <translation>Spel %1, %2 %3, patroon %4</translation>
    </message>
</context>
<context>
    <name>CardGrid</name>
    <message>
        <location filename="../src/caller/CardGrid.cpp" line="+145"/>
        <source>FREE</source>
        <comment>the free space in the centre of a card</comment>
        <translation>VRIJ</translation>
    </message>
</context>
<context>
    <name>CardPages</name>
    <message>
        <location filename="../src/export/CardPages.cpp" line="+103"/>
        <source>%1x%1 cards %2 a page</source>
        <extracomment>A card size, slotted into sentences as in &quot;They fit on 5x5 cards 4 a page.&quot;</extracomment>
        <translation>kaarten van %1x%1, %2 per pagina</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>These %1 do not fit the call sheet even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Deze %1 passen zelfs op de kleinste leesbare grootte (%2 pt) niet op de trekkingslijst: %3.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 or %2</source>
        <extracomment>Card sizes a list fits on, as in &quot;4x4 cards 4 a page or 5x5 cards 2 a page&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These %1 do not fit their cells on %2, even at the smallest readable size (%3 pt): %4.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;; %2 a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Deze %1 passen zelfs op de kleinste leesbare grootte (%3 pt) niet in hun vakken op %2: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These names do not fit under their pictures on %1, even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Deze namen passen zelfs op de kleinste leesbare grootte (%2 pt) niet onder hun afbeeldingen op %1: %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No card size holds them: shorten them.</source>
        <translation>Geen kaartformaat biedt er ruimte voor: maak ze korter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They fit on %1.</source>
        <translation>Ze passen op %1.</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <location filename="../src/caller/CheckPanel.cpp" line="+31"/>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B puts the card number field in focus</source>
        <translation>B zet de cursor in het veld voor het kaartnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Winner</source>
        <translation>Winnaar bevestigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records the card checked as a winner of the pattern played</source>
        <translation>Noteert de gecontroleerde kaart als winnaar van het gespeelde patroon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Afwijzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The claim is not confirmed, and its player is told so</source>
        <translation>De melding wordt niet bevestigd, en de speler krijgt dat te horen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Winners:</source>
        <translation>Winnaars:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check a %1</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Controleer een %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number:</source>
        <extracomment>%1 is the game&apos;s card noun, capitalised: &quot;Card&quot; or &quot;Ticket&quot;</extracomment>
        <translation>%1nummer:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type the %1 number a player reads off the %1, as 12-3.</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Typ het %1nummer dat een speler van de %1 afleest, zoals 12-3.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Bingo! from %1</source>
        <translation>Bingo! van %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+48"/>
        <source>no display to open its windows on (DISPLAY is not set); &apos;quillbrook --export FILE.pdf&apos; writes sheets without one</source>
        <translation>geen beeldscherm om de vensters op te openen (DISPLAY is niet ingesteld); &apos;quillbrook --export FILE.pdf&apos; schrijft vellen ook zonder</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+26"/>
        <source>%1 (see quillbrook --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (zie quillbrook --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/ExportRun.cpp" line="+69"/>
        <source>sheet %1/%2</source>
        <translation>vel %1/%2</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Game %1: wrote %n %2 to %3</source>
        <extracomment>%2 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;.</extracomment>
        <translation>
            <numerusform>Spel %1: %n %2 opgeslagen in %3</numerusform>
            <numerusform>Spel %1: %n %2 opgeslagen in %3</numerusform>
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
        <translation>%1, %2 kaarten per pagina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3x%3 without a free centre, %4 cards a page</source>
        <translation>%1 %2, %3x%3 zonder vrij middenvak, %4 kaarten per pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2, %3x%3, %4 cards a page</source>
        <translation>%1 %2, %3x%3, %4 kaarten per pagina</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 does not go with game %2, which is %3</source>
        <extracomment>%1 is an option as given (&quot;--per-page 4&quot;), %3 what deals the game&apos;s cards (&quot;numbers 1-75, 4 cards a page&quot;).</extracomment>
        <translation>%1 past niet bij spel %2, dat %3 is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 would deal other cards than game %2, which is %3: leave it out to print more sheets of that game</source>
        <extracomment>%1 is an option as given (&quot;--grid 4&quot;), %3 what deals the game&apos;s cards (&quot;30 own words, 5x5, 4 cards a page&quot;).</extracomment>
        <translation>%1 zou andere kaarten opleveren dan spel %2, dat %3 is: laat het weg om meer vellen van dat spel af te drukken</translation>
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
        <translation>het opgeslagen spel %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the saved games in %1 cannot be read: %2</source>
        <translation>de opgeslagen spellen in %1 kunnen niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/cli/Options.cpp" line="+436"/>
        <source>%1 and %2</source>
        <extracomment>Options listed, as in &quot;--export, --check and --calls&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The only saved game is %1.</source>
        <translation>Het enige opgeslagen spel is %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The newest saved games are %1.</source>
        <translation>De nieuwste opgeslagen spellen zijn %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+136"/>
        <source>there is no saved game %1.</source>
        <translation>er is geen opgeslagen spel %1.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>there is no saved game %1. %2</source>
        <extracomment>%2 names the newest saved games.</extracomment>
        <translation>er is geen opgeslagen spel %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no saved game, so give %1</source>
        <translation>er is geen opgeslagen spel, geef dus %1 op</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2</source>
        <translation>er is geen opgeslagen spel %1, geef dus %2 op</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2. %3</source>
        <extracomment>%3 names the newest saved games.</extracomment>
        <translation>er is geen opgeslagen spel %1, geef dus %2 op. %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is a pattern for %2x%2 cards, not for the cards of game %3.</source>
        <translation>“%1” is een patroon voor kaarten van %2x%2, niet voor de kaarten van spel %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is none of %2.</source>
        <translation>“%1” is geen van %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(n) called  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) getrokken  ** vrij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called</source>
        <translation>(n) getrokken</translation>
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
        <translation>er is geen opgeslagen spel: de spelleider (Spel &gt; Nummers trekken...) en elke export bewaren er een.</translation>
    </message>
    <message>
        <location filename="../src/cli/Modules.cpp" line="+22"/>
        <source>%1 cannot be loaded: %2</source>
        <translation>%1 kan niet worden geladen: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing (not found in %2 beside the program)</source>
        <translation>%1 ontbreekt (niet gevonden in %2 naast het programma)</translation>
    </message>
    <message>
        <location filename="../src/cli/Options.cpp" line="-26"/>
        <source>--%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>--%1 neemt een geheel getal van 1 tot %2, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--export needs a file name</source>
        <translation>--export heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--first needs --game CODE: more sheets belong to a game already made</source>
        <translation>--first heeft --game CODE nodig: meer vellen horen bij een spel dat al gemaakt is</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--first %1 with %2 sheets goes past sheet %3, a game&apos;s last</source>
        <translation>--first %1 met %2 vellen gaat voorbij vel %3, het laatste van een spel</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+493"/>
        <source>%1 or %2</source>
        <extracomment>Choices of a value, as in &quot;1, 2 or 4&quot;.
----------
Options, as in &quot;--check CARD or --calls&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="-474"/>
        <source>%1 and %2 are separate kinds of game: give one of them</source>
        <translation>%1 en %2 zijn verschillende soorten spel: geef er één van op</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 does not go with %2</source>
        <translation>--%1 past niet bij %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 takes %2 with %3, not &apos;%4&apos;</source>
        <translation>--%1 neemt %2 met %3, niet &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--balls takes 75 or 90, not &apos;%1&apos;</source>
        <translation>--balls neemt 75 of 90, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--words needs a file name</source>
        <translation>--words heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--pictures needs a folder</source>
        <translation>--pictures heeft een map nodig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--picture-names needs --pictures FOLDER</source>
        <translation>--picture-names heeft --pictures FOLDER nodig</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--no-free does not go with %1</source>
        <translation>--no-free past niet bij %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--phones takes a port from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--phones neemt een poort van 1 tot 65535, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>write numbered sheets of a game into one PDF with the saved
settings, and exit without opening a window</source>
        <translation>genummerde vellen van een spel met de opgeslagen
instellingen naar één pdf schrijven en afsluiten zonder
een venster te openen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>how many sheets to write, 1 to 10000 (default 10)</source>
        <translation>hoeveel vellen er worden geschreven, 1 tot 10000
(standaard 10)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game: with --export, whose sheets to write (default:
a new game); with --check, --calls, --report or --caller,
a saved game (default: the one printed or played last)</source>
        <translation>het spel: met --export het spel waarvan de vellen worden
geschreven (standaard: een nieuw spel); met --check,
--calls, --report of --caller een opgeslagen spel
(standaard: het laatst afgedrukte of gespeelde)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --game: the number of the first sheet (default 1);
sheets K to K+N-1 are written, up to 10000</source>
        <translation>met --game: het nummer van het eerste vel (standaard 1);
de vellen K tot en met K+N-1 worden geschreven, tot 10000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: numbers 1-75 on cards of 5x5 (the default),
or 1-90 on tickets in strips of six</source>
        <translation>met --export: nummers 1-75 op kaarten van 5x5 (standaard),
of 1-90 op kaarten in strips van zes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own words, one a line in a UTF-8
text file (empty lines and lines starting with # skipped)</source>
        <translation>met --export: een spel met eigen woorden, één per regel in
een UTF-8-tekstbestand (lege regels en regels die met #
beginnen worden overgeslagen)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own pictures, each JPEG or PNG
file in FOLDER named by its file name</source>
        <translation>met --export: een spel met eigen afbeeldingen, elk JPEG- of
PNG-bestand in FOLDER, genoemd naar de bestandsnaam</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --pictures: each picture&apos;s name under it on the cards</source>
        <translation>met --pictures: de naam van elke afbeelding eronder op
de kaarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: cards of 3x3, 4x4 or 5x5
(default 5)</source>
        <translation>met --words of --pictures: kaarten van 3x3, 4x4 of 5x5
(standaard 5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: no free centre on 3x3 and 5x5
cards</source>
        <translation>met --words of --pictures: geen vrij middenvak op kaarten
van 3x3 en 5x5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --export: cards on a page, 1 (large print), 2 or 4
(default 4); with --balls 90, strips on a page, 1 or 2
(default 1)</source>
        <translation>met --export: kaarten per pagina, 1 (grote letters), 2 of
4 (standaard 4); met --balls 90 strips per pagina, 1 of 2
(standaard 1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --words or --pictures: leave out the caller&apos;s list
of every entry after the sheets</source>
        <translation>met --words of --pictures: de lijst van alle items voor de
spelleider na de vellen weglaten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>print card CARD of a game (12-3: sheet 12, card 3, or strip
12, ticket 3) with the calls marked and whether it wins;
exit 0 when it wins, 1 when it does not</source>
        <translation>kaart CARD van een spel tonen (12-3: vel 12, kaart 3, of
strip 12, kaart 3) met de trekkingen gemarkeerd en of hij
wint; afsluitcode 0 als hij wint, 1 als hij niet wint</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: the calls, as &quot;B12,I22 40&quot;, or as &quot;apple,
banana split&quot; for own words, a comma inside an entry
doubled: &quot;Smith,, John&quot; (default: the saved game&apos;s)</source>
        <translation>met --check: de trekkingen, zoals &quot;B12,I22 40&quot;, of zoals
&quot;appel,bananensplit&quot; bij eigen woorden, een komma in een
item verdubbeld: &quot;Jansen,, Piet&quot; (standaard: die van het
opgeslagen spel)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: line, two-lines, corners, x, edge, full or
an own pattern&apos;s name; one-line, two-lines or full-house
for 90 balls; or a name as shown, such as &quot;Full house&quot;
(default: the saved game&apos;s)</source>
        <translation>met --check: line, two-lines, corners, x, edge, full of de
naam van een eigen patroon; one-line, two-lines of
full-house bij 90 ballen; of een naam zoals getoond,
bijvoorbeeld &quot;Volle kaart&quot; (standaard: dat van het
opgeslagen spel)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>print a saved game: its code, its pattern and its calls</source>
        <translation>een opgeslagen spel tonen: de code, het patroon en de
trekkingen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write a saved game&apos;s report into one PDF: its sheets, its
calls with their times and its winners</source>
        <translation>het verslag van een opgeslagen spel naar één pdf schrijven:
de vellen, de trekkingen met tijden en de winnaars</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--report needs a file name</source>
        <translation>--report heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open the Caller alone, without the control panel, to call
a saved game</source>
        <translation>alleen de spelleider openen, zonder bedieningspaneel, om
een opgeslagen spel te trekken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --caller: serve the game to the players&apos; phones on
the local network, on PORT (default: the settings&apos; port,
8775 or the next free one), and print the join addresses</source>
        <translation>met --caller: het spel via het lokale netwerk aanbieden
aan de telefoons van de spelers, op PORT (standaard: de
poort uit de instellingen, 8775 of de volgende vrije), en
de deelnameadressen tonen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help and exit</source>
        <translation>deze help tonen en afsluiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing %1 after &apos;%2&apos;</source>
        <extracomment>%1 is what is missing: FILE.pdf, CODE, N..., or &quot;value&quot;.</extracomment>
        <translation>%1 ontbreekt na &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>waarde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; neemt geen waarde</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 is given more than once</source>
        <translation>--%1 is meer dan eens opgegeven</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 are separate jobs: give one of them</source>
        <translation>%1 zijn aparte taken: geef er één van op</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--%1 needs %2</source>
        <translation>--%1 heeft %2 nodig</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Usage: </source>
        <extracomment>Starts the first line of the help; the lines after it are indented as far.</extracomment>
        <translation>Gebruik: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Without options, opens the bingo sheet and its control panel. Qt&apos;s own options
(such as -style Fusion) are passed to Qt.</source>
        <translation>Zonder opties openen het bingovel en het bedieningspaneel. Eigen opties van Qt
(zoals -style Fusion) worden aan Qt doorgegeven.</translation>
    </message>
    <message>
        <location filename="../src/cli/ReportRun.cpp" line="+38"/>
        <source>Game %1: report written to %2</source>
        <translation>Spel %1: verslag opgeslagen in %2</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/cards/EntryList.cpp" line="+34"/>
        <source>a %1x%2 card with a free centre</source>
        <extracomment>A card&apos;s size, slotted into &quot;..., but %2 needs at least %3.&quot;</extracomment>
        <translation>een kaart van %1x%2 met vrij middenvak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a %1x%2 card</source>
        <translation>een kaart van %1x%2</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>Regel %1 van de lijst is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.</source>
        <translation>Regel %1 van de lijst eindigt met alleen een regelterugloop, zoals in oude Mac-bestanden: sla de lijst op met Unix- (LF) of Windows-regeleinden (CR LF).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line %1 of the list holds a control character.</source>
        <translation>Regel %1 van de lijst bevat een stuurteken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 of the list shows nothing: it holds only spaces or invisible characters such as U+FEFF.</source>
        <translation>Regel %1 van de lijst toont niets: hij bevat alleen spaties of onzichtbare tekens zoals U+FEFF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 of the list is longer than %2 characters: &quot;%3&quot;.</source>
        <translation>Regel %1 van de lijst is langer dan %2 tekens: “%3”.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list has more than %1 entries; a game takes at most %1.</source>
        <translation>De lijst heeft meer dan %1 items; een spel neemt er hoogstens %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left out as a repeat: %1.</source>
        <translation>Weggelaten als herhaling: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out as repeats: %1.</source>
        <translation>Weggelaten als herhalingen: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The folder has %n picture, but %1 needs at least %2.</source>
        <translation>
            <numerusform>De map bevat %n afbeelding, maar %1 heeft er minstens %2 nodig.</numerusform>
            <numerusform>De map bevat %n afbeeldingen, maar %1 heeft er minstens %2 nodig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The folder has %n pictures, but %1 needs at least %2.</source>
        <translation>
            <numerusform>De map bevat %n afbeelding, maar %1 heeft er minstens %2 nodig.</numerusform>
            <numerusform>De map bevat %n afbeeldingen, maar %1 heeft er minstens %2 nodig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entry, but %1 needs at least %2.</source>
        <translation>
            <numerusform>De lijst heeft %n item, maar %1 heeft er minstens %2 nodig.</numerusform>
            <numerusform>De lijst heeft %n items, maar %1 heeft er minstens %2 nodig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entries, but %1 needs at least %2.</source>
        <translation>
            <numerusform>De lijst heeft %n item, maar %1 heeft er minstens %2 nodig.</numerusform>
            <numerusform>De lijst heeft %n items, maar %1 heeft er minstens %2 nodig.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With %1 pictures for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more pictures play better.</source>
        <translation>Met %1 afbeeldingen voor de %2 vakken van een kaart lijken de kaarten sterk op elkaar en raken er veel tegelijk vol; met %3 of meer afbeeldingen speelt het beter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With %1 entries for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more entries play better.</source>
        <translation>Met %1 items voor de %2 vakken van een kaart lijken de kaarten sterk op elkaar en raken er veel tegelijk vol; met %3 of meer items speelt het beter.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <location filename="../src/export/ExportMenu.cpp" line="+32"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; already exists. %2 and choose it to replace it.</source>
        <extracomment>%2 is what to do again, as in &quot;Export again&quot;.</extracomment>
        <translation>“%1” bestaat al. Kies “%2” en selecteer dan dit bestand om het te vervangen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Sheets</source>
        <translation>Vellen exporteren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export again</source>
        <translation>Opnieuw exporteren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting sheets...</source>
        <translation>Vellen worden geëxporteerd...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1: sheet %2 written to &quot;%3&quot;.</source>
        <translation>Spel %1: vel %2 opgeslagen in “%3”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game %1: sheets %2 to %3 written to &quot;%4&quot;.</source>
        <translation>Spel %1: vellen %2 tot en met %3 opgeslagen in “%4”.</translation>
    </message>
</context>
<context>
    <name>FontCoverage</name>
    <message>
        <location filename="../src/sheet/FontCoverage.cpp" line="+29"/>
        <source>Latin</source>
        <translation>Latijns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>Cyrillisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenian</source>
        <translation>Armeens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syriac</source>
        <translation>Syrisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thaana</source>
        <translation>Thaana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devanagari</source>
        <translation>Devanagari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bengali</source>
        <translation>Bengaals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gurmukhi</source>
        <translation>Gurmukhi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odia</source>
        <translation>Odia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sinhala</source>
        <translation>Singalees</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lao</source>
        <translation>Laotiaans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tibetan</source>
        <translation>Tibetaans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethiopic</source>
        <translation>Ethiopisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canadian syllabics</source>
        <translation>Canadees syllabisch schrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolian</source>
        <translation>Mongools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bopomofo</source>
        <translation>Bopomofo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han</source>
        <translation>Han</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yi</source>
        <translation>Yi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tifinagh</source>
        <translation>Tifinagh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&apos;Ko</source>
        <translation>N&apos;Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ol Chiki</source>
        <translation>Ol Chiki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vai</source>
        <translation>Vai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Javanese</source>
        <translation>Javaans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balinese</source>
        <translation>Balinees</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adlam</source>
        <translation>Adlam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braille</source>
        <translation>Braille</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the character %1, of private use or not yet assigned</source>
        <translation>het teken %1, voor privégebruik of nog niet toegewezen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>emoji</source>
        <translation>emoji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the symbol %1</source>
        <translation>het symbool %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the letter %1</source>
        <translation>de letter %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Change them.</source>
        <translation>Geen lettertype op deze computer kan deze afbeeldingsnamen weergeven, dus ze zouden leeg worden afgedrukt: %1. Pas ze aan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Change them.</source>
        <translation>Geen lettertype op deze computer kan deze woorden weergeven, dus ze zouden leeg worden afgedrukt: %1. Pas ze aan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Change them.</source>
        <translation>Geen lettertype op deze computer kan deze nummers weergeven, dus ze zouden leeg worden afgedrukt: %1. Pas ze aan.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Geen lettertype op deze computer kan deze afbeeldingsnamen weergeven, dus ze zouden leeg worden afgedrukt: %1. Installeer de genoemde lettertypepakketten (sudo apt install %2) of pas ze aan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Geen lettertype op deze computer kan deze woorden weergeven, dus ze zouden leeg worden afgedrukt: %1. Installeer de genoemde lettertypepakketten (sudo apt install %2) of pas ze aan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Geen lettertype op deze computer kan deze nummers weergeven, dus ze zouden leeg worden afgedrukt: %1. Installeer de genoemde lettertypepakketten (sudo apt install %2) of pas ze aan.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>an entry (what no font draws in it)</comment>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2, in %3)</source>
        <comment>an entry (what no font draws in it, in a font package)</comment>
        <translation>“%1” (%2, in %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <location filename="../src/caller/GameChoice.cpp" line="+17"/>
        <source>The saved games in &quot;%1&quot; cannot be read: %2</source>
        <translation>De opgeslagen spellen in “%1” kunnen niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The saved game in &quot;%1&quot; cannot be read: %2</source>
        <translation>Het opgeslagen spel in “%1” kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It could not be moved aside.</source>
        <translation>Het kon niet opzij worden gezet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It was moved to &quot;%1&quot;.</source>
        <translation>Het is verplaatst naar “%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved game in &quot;%1&quot; cannot be used: %2 %3 A new game begins.</source>
        <extracomment>%2 is why the game cannot be used, %3 where its file went: each a sentence of its own</extracomment>
        <translation>Het opgeslagen spel in “%1” kan niet worden gebruikt: %2 %3 Er begint een nieuw spel.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code of the new game:</source>
        <translation>Code van het nieuwe spel:</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <location filename="../src/cards/GameCode.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a game code: it may not contain &quot;%2&quot; (a code uses the digits 2-9 and the letters except I, L and O).</source>
        <translation>“%1” is geen spelcode: hij mag geen “%2” bevatten (een code gebruikt de cijfers 2-9 en de letters behalve I, L en O).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a game code: a code has 6 characters.</source>
        <translation>“%1” is geen spelcode: een code heeft 6 tekens.</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <location filename="../src/game/GameFile.cpp" line="+41"/>
        <source>it is far too large for a game.</source>
        <translation>het bestand is veel te groot voor een spel.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its code: %1</source>
        <translation>de code: %1</translation>
    </message>
    <message>
        <location filename="../src/game/GameFileFields.cpp" line="+44"/>
        <source>%1 is not a call from 1 to %2.</source>
        <translation>%1 is geen geldige trekking (1 tot %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is called twice.</source>
        <translation>%1 is twee keer getrokken.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it has %1 call times for %2 calls.</source>
        <translation>het heeft %1 trekkingstijden voor %2 trekkingen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its call time %1 is not a time.</source>
        <translation>de trekkingstijd %1 is geen tijd.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>its kind %1 is none of %2.</source>
        <translation>de spelsoort %1 is geen van %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>grid size</source>
        <translation>rastergrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cards per page</source>
        <translation>kaarten per pagina</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 %2 is none of %3.</source>
        <extracomment>%1 is &quot;grid size&quot; or &quot;cards per page&quot;, %2 the value read.</extracomment>
        <translation>de waarde %2 voor %1 is geen van %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its free centre %1 is neither yes nor no.</source>
        <translation>de waarde %1 voor het vrije middenvak is noch yes noch no.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has more than %1 entries.</source>
        <translation>het heeft meer dan %1 items.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its entry %1 holds a control character.</source>
        <translation>het item %1 bevat een stuurteken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 shows nothing.</source>
        <translation>het item %1 toont niets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 is longer than %2 letters.</source>
        <translation>het item %1 is langer dan %2 tekens.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its picture %1 is not a sha256 and a file name.</source>
        <translation>de afbeelding %1 is geen sha256 met een bestandsnaam.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its secret %1 is not 16 to 64 bytes in hexadecimal.</source>
        <translation>het geheim %1 is geen 16 tot 64 bytes in hexadecimale vorm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its sheets made %1 are not sheet numbers as in 1-40,45-50.</source>
        <translation>de gemaakte vellen %1 zijn geen velnummers zoals 1-40,45-50.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its phone card %1 is not a card number of its own and a name.</source>
        <translation>de telefoonkaart %1 is geen eigen kaartnummer met een naam.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 time %2 is not a time.</source>
        <translation>de tijd %1 %2 is geen tijd.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its own pattern %1 is not a name of its own in double quotes followed by rows of X and ., with one X at least.</source>
        <translation>het eigen patroon %1 is geen eigen naam tussen dubbele aanhalingstekens, gevolgd door rijen van X en . met minstens één X.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it has no pattern.</source>
        <translation>het heeft geen patroon.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its stage play %1 is neither on nor off.</source>
        <translation>het spelen in fasen %1 is noch on noch off.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its stage %1 is none of %2.</source>
        <translation>de fase %1 is geen van %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no calls line.</source>
        <translation>het heeft geen regel met trekkingen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its calls: %1</source>
        <translation>de trekkingen: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its winner %1 is not a card number, a call count, a time and a pattern.</source>
        <translation>de winnaar %1 is geen kaartnummer, aantal trekkingen, tijd en patroon.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <location filename="../src/cards/GameKind.cpp" line="+18"/>
        <source>card</source>
        <translation>kaart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cards</source>
        <translation>kaarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet</source>
        <extracomment>A page of cards, as one number counts them.</extracomment>
        <translation>vel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sheets</source>
        <translation>vellen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;%1&quot; is not a %2 number: write the %3 and the %2, as in 12-3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>“%1” is geen %2nummer: schrijf %3 en %2, zoals 12-3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a %2 number: %3 are numbered 1 to %4.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>“%1” is geen %2nummer: %3 zijn genummerd van 1 tot %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: each %3 holds one %2, so it ends in -1.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>“%1” is geen %2nummer: per %3 is er één %2, dus het nummer eindigt op -1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: the %2 after the dash is 1 to %3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;.</extracomment>
        <translation>“%1” is geen %2nummer: het nummer na het streepje loopt van 1 tot %3.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers75.cpp" line="+49"/>
        <source>Numbers 1-75</source>
        <translation>Nummers 1-75</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cards/Numbers90.cpp" line="+50"/>
        <source>number</source>
        <translation>nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cards/Numbers90.cpp" line="+1"/>
        <source>numbers</source>
        <translation>nummers</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 75, with or without its letter, as in B12 or 12.</source>
        <translation>“%1” is geen bingonummer: typ een nummer van 1 tot 75, met of zonder letter, zoals B12 of 12.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 75.</source>
        <translation>“%1” is geen bingonummer: de nummers lopen van 1 tot 75.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has the wrong letter: %2 is %3.</source>
        <translation>“%1” heeft de verkeerde letter: %2 is %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cards/Numbers90.cpp" line="+19"/>
        <source>%1 is called twice.</source>
        <translation>%1 is twee keer getrokken.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers90.cpp" line="-26"/>
        <source>Numbers 1-90 (tickets)</source>
        <translation>Nummers 1-90 (strips)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 90, as in 42.</source>
        <translation>“%1” is geen bingonummer: typ een nummer van 1 tot 90, zoals 42.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 90.</source>
        <translation>“%1” is geen bingonummer: de nummers lopen van 1 tot 90.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ticket</source>
        <translation>kaart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tickets</source>
        <translation>kaarten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strip</source>
        <extracomment>Six tickets printed together.</extracomment>
        <translation>strip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strips</source>
        <translation>strips</translation>
    </message>
    <message>
        <location filename="../src/cards/OwnWords.cpp" line="+179"/>
        <source>&quot;%1&quot; is called twice.</source>
        <translation>“%1” is twee keer getrokken.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2; to name &quot;%3&quot;, double its commas: &quot;%4&quot;.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>“%1” hoort niet bij de %2 van het spel; om “%3” op te geven, verdubbel je de komma&apos;s: “%4”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>“%1” hoort niet bij de %2 van het spel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own words</source>
        <translation>Eigen woorden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>word</source>
        <translation>woord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>words</source>
        <translation>woorden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own pictures</source>
        <translation>Eigen afbeeldingen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>picture</source>
        <translation>afbeelding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pictures</source>
        <translation>afbeeldingen</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <location filename="../src/game/GameLibrary.cpp" line="+47"/>
        <source>it is not a folder.</source>
        <translation>het is geen map.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its folder could not be made.</source>
        <translation>de map ervoor kon niet worden gemaakt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its lock file could not be made.</source>
        <translation>het vergrendelbestand kon niet worden gemaakt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its file is held by another program.</source>
        <translation>het bestand is in gebruik door een ander programma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its file is held by &quot;%1&quot; (process %2) on the computer &quot;%3&quot;.</source>
        <translation>het bestand is in gebruik door “%1” (proces %2) op de computer “%3”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file is held by &quot;%1&quot; (process %2).</source>
        <translation>het bestand is in gebruik door “%1” (proces %2).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>its code %1 is not the one its name gives.</source>
        <translation>de code %1 is niet die uit de bestandsnaam.</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>there is no folder for the program&apos;s data.</source>
        <translation>er is geen map voor de gegevens van het programma.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it was saved before with other settings, which deal other cards.</source>
        <translation>het is eerder opgeslagen met andere instellingen, die andere kaarten opleveren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved file cannot be read: %1</source>
        <translation>het opgeslagen bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet %1 is dealt to a player&apos;s phone; print sheets below %2.</source>
        <translation>vel %1 is uitgedeeld aan de telefoon van een speler; druk vellen onder %2 af.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <location filename="../src/play/GamePlay.cpp" line="+24"/>
        <source>%1 %2 wins %3.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won</extracomment>
        <translation>%1 %2 wint (%3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not confirmed as a winner.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2 is niet bevestigd als winnaar.</translation>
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
        <translation>Bevestigd als winnaar van %1.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <location filename="../src/report/GameReport.cpp" line="+138"/>
        <source>Quillbrook game report · game %1 · page %L2</source>
        <translation>Quillbrook-spelverslag · spel %1 · pagina %L2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>stages %1</source>
        <extracomment>%1 is the stages&apos; names, as &quot;One line, Two lines, Full house&quot;</extracomment>
        <translation>fasen %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 made:</source>
        <extracomment>%1 is the game&apos;s sheets, capitalised: &quot;Sheets&quot; or &quot;Strips&quot;; the label before the sheets&apos; numbers</extracomment>
        <translation>%1 gemaakt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game %1</source>
        <translation>Spel %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind:</source>
        <translation>Soort spel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played for:</source>
        <translation>Gespeeld voor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls made:</source>
        <translation>Trekkingen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Trekkingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <comment>the number of a call, in order</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>a call made, as B12</comment>
        <translation>Trekking</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No calls were made.</source>
        <translation>Er is niets getrokken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winners</source>
        <translation>Winnaars</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No winners were recorded.</source>
        <translation>Er zijn geen winnaars vastgelegd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern or stage</source>
        <translation>Patroon of fase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>the number of the call that won</comment>
        <translation>Trekking</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not known</source>
        <comment>the time of a call or a win</comment>
        <translation>onbekend</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The report could not be written to &quot;%1&quot;: %2</source>
        <translation>Het verslag kon niet worden opgeslagen in “%1”: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillbrook game report, game %1</source>
        <translation>Quillbrook-spelverslag, spel %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>de pdf kon niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>GameReportMenu</name>
    <message>
        <location filename="../src/app/GameReportMenu.cpp" line="+16"/>
        <source>Game Report</source>
        <translation>Spelverslag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game code:</source>
        <translation>Spelcode:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no saved game %1.</source>
        <translation>Er is geen opgeslagen spel %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game %1 cannot be read: %2</source>
        <translation>Het opgeslagen spel %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write the report again</source>
        <translation>Verslag opnieuw opslaan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Game %1: report written to &quot;%2&quot;.</source>
        <translation>Spel %1: verslag opgeslagen in “%2”.</translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message>
        <location filename="../src/start/GameStartDialog.cpp" line="+66"/>
        <source>Show names</source>
        <translation>Namen tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free centre</source>
        <translation>Vrij middenvak</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>One entry a line</source>
        <translation>Eén item per regel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose Folder...</source>
        <translation>Map kiezen...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kind of game:</source>
        <translation>Soort spel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words:</source>
        <translation>Woorden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures:</source>
        <translation>Afbeeldingen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size:</source>
        <translation>Kaartformaat:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of sheets:</source>
        <translation>Aantal vellen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game code (a new game&apos;s is filled in):</source>
        <translation>Spelcode (bij een nieuw spel al ingevuld):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First sheet number:</source>
        <translation>Nummer van het eerste vel:</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>The patterns in brackets and the &quot;;;&quot; between the choices stay as they are.</extracomment>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load List</source>
        <translation>Lijst laden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Text files (*.txt)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save List</source>
        <translation>Lijst opslaan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list could not be saved to &quot;%1&quot;: %2</source>
        <translation>De lijst kon niet worden opgeslagen in “%1”: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 (%n pictures)</source>
        <translation>
            <numerusform>%1 (%n afbeelding)</numerusform>
            <numerusform>%1 (%n afbeeldingen)</numerusform>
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
        <translation>Strips per pagina:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards per page:</source>
        <translation>Kaarten per pagina:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type or paste the words, one a line, or load them from a file.</source>
        <translation>Typ of plak de woorden, één per regel, of laad ze uit een bestand.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the folder of pictures.</source>
        <translation>Kies de map met de afbeeldingen.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <location filename="../src/game/GameTexts.cpp" line="+18"/>
        <source>No calls yet.</source>
        <translation>Nog geen trekkingen.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n calls: %1</source>
        <translation>
            <numerusform>%n trekking: %1</numerusform>
            <numerusform>%n trekkingen: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1
Pattern %2 (%3)</source>
        <extracomment>%2 is the pattern as shown, %3 its name on the command line.</extracomment>
        <translation>Spel %1
Patroon %2 (%3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1 is played for the pattern &quot;%2&quot;, which is no longer among the patterns: it goes on with %3.</source>
        <translation>Spel %1 wordt gespeeld voor het patroon “%2”, dat niet meer bij de patronen hoort: het gaat verder met %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no %1 recorded</source>
        <extracomment>%1 is &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>geen %1 vastgelegd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 printed %3</source>
        <extracomment>%1 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;, %2 their numbers (1-10), %3 when (&quot;today&quot;, &quot;on 3 May 2026&quot;).</extracomment>
        <translation>%1 %2 %3 afgedrukt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1 · %2 · %3</source>
        <translation>Spel %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>on a day not known</source>
        <translation>op een onbekende dag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>today</source>
        <translation>vandaag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1</source>
        <extracomment>%1 is a date, as in &quot;3 May 2026&quot;.</extracomment>
        <translation>op %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none recorded</source>
        <translation>geen vastgelegd</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no calls yet</source>
        <translation>nog geen trekkingen</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n calls</source>
        <translation>
            <numerusform>%n trekking</numerusform>
            <numerusform>%n trekkingen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>All %1 called.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Alle %1 getrokken.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 was not made for game %3: its %4 are %5.</source>
        <extracomment>%1 is &quot;Sheet&quot; or &quot;Strip&quot;, %4 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>%1 %2 is niet gemaakt voor spel %3: de %4 daarvan zijn %5.</translation>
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
        <translation>Spel %1 kon niet worden opgeslagen, dus de spelleider biedt het niet aan: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so its %4 will be taken as not made: %5</source>
        <extracomment>%2 is &quot;sheet&quot; or &quot;strip&quot;, %3 its number, %4 &quot;cards&quot; or &quot;tickets&quot;.</extracomment>
        <translation>Spel %1 is opgeslagen en de spelleider biedt het aan, maar %2 %3 kon er niet in worden vastgelegd, dus de %4 daarop gelden als niet gemaakt: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so their %4 will be taken as not made: %5</source>
        <translation>Spel %1 is opgeslagen en de spelleider biedt het aan, maar %2 %3 konden er niet in worden vastgelegd, dus de %4 daarop gelden als niet gemaakt: %5</translation>
    </message>
</context>
<context>
    <name>HallDisplay</name>
    <message>
        <location filename="../src/display/HallDisplay.cpp" line="+72"/>
        <source>Hall Display</source>
        <translation>Zaalscherm</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 %2 wins: %3</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the player&apos;s name</extracomment>
        <translation>%1 %2 wint: %3</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Game %1</source>
        <translation>Spel %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before: %1</source>
        <translation>Daarvoor: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stage %1 of %2: %3</source>
        <translation>Fase %1 van %2: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Play on your phone: %1</source>
        <translation>Speel mee op je telefoon: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Checking %1 %2</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2 wordt gecontroleerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winners: %1</source>
        <translation>Winnaars: %1</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Show Join Code</source>
        <translation>Deelnamecode tonen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>HallLook</name>
    <message>
        <location filename="../src/display/HallLook.cpp" line="+29"/>
        <source>Light</source>
        <comment>the hall display&apos;s look: dark text on light</comment>
        <translation>Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <comment>the hall display&apos;s look: light text on dark</comment>
        <translation>Donker</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/info/Help.cpp" line="+14"/>
        <source>This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with unique random numbers.  You can add two Titles, select the Bingo Sheet Background and select the &quot;Free Space&quot; Picture.</source>
        <translation>Dit programma is gemaakt om Quillbrook-bingovellen te maken.  Elk bingovel heeft vier bingokaarten met unieke willekeurige nummers.  Je kunt twee titels toevoegen, de achtergrond van het bingovel kiezen en de afbeelding in het vrije vak kiezen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet.</source>
        <translation>Als je Quillbrook start, zie je het bedieningspaneel en na een ogenblik het bingovel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down menu for the font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, green, gray and white) and checkboxes for bold and italic choices.</source>
        <translation>          a.  Elke titel heeft een veld voor de gewenste tekst (maximaal 23 tekens), een keuzemenu voor de tekstgrootte (40, 36, 32, 28), een keuzemenu voor de tekstkleur (zwart, rood, blauw, groen, grijs en wit) en vakjes voor vet en cursief.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>          b.  Set up each Title as desired.  Changes will be seen immediately.</source>
        <translation>          b.  Stel elke titel naar wens in.  Wijzigingen zijn meteen te zien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, and Artistic) or click on the &quot;Use JPG&quot; button to select your own image.  If you choose to use your own JPG image, it is best to pick an image with &quot;Portrait&quot; layout because the image will be stretched to fit the Bingo Sheet.  The change will be seen immediately.</source>
        <translation>        c.  Kies de achtergrond van het bingovel in het keuzemenu (Wit, Groen, Blauw, Water en Artistiek) of klik op “JPG gebruiken” om een eigen afbeelding te kiezen.  Als je een eigen JPG-afbeelding gebruikt, kies dan het liefst een afbeelding in staande richting, want de afbeelding wordt uitgerekt tot de grootte van het bingovel.  De wijziging is meteen te zien.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>        d.  Select the &quot;Free Space&quot; Picture in the center of each Bingo Card using the drop-down menu (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be seen immediately.</source>
        <translation>        d.  Kies de afbeelding in het vrije vak in het midden van elke bingokaart in het keuzemenu (Verjaardagstaart, Speelgoed, Bloem, Bruidstaart, Diamanten ring, Kruis en Baby).  De wijziging is meteen te zien.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the Control Panel window is active (clicked).</source>
        <translation>Let op:  klik op het bingovel om de volle kleuren te zien; de kleuren van het bingovel zijn gedempt zolang het venster van het bedieningspaneel actief (aangeklikt) is.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you are happy with the Bingo Sheet, click on the &quot;Print Sheet&quot; button.</source>
        <translation>Als je tevreden bent met het bingovel, klik je op “Vel afdrukken”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        a.  Make sure you set the Copies to &quot;1&quot; (you do not want duplicate copies).  The dialog box that appears has four choices.</source>
        <translation>        a.  Zet het aantal exemplaren op “1” (je wilt geen dubbele vellen).  Het venster dat verschijnt biedt vier keuzes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        b.  Click on the &quot;PDF&quot; button if you want to make a pdf file (this would be unusual).</source>
        <translation>        b.  Klik op “PDF” als je een pdf-bestand wilt maken (dat zou ongebruikelijk zijn).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        c.  Click on the &quot;Preview&quot; button if you want to see the image before printing (good idea if you want to see the image at a higher scale).</source>
        <translation>        c.  Klik op “Voorbeeld” als je de afbeelding vóór het afdrukken wilt zien (handig als je hem groter wilt bekijken).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        d.  Click on the &quot;Cancel&quot; button if you decide to make changes before printing.</source>
        <translation>        d.  Klik op “Annuleren” als je vóór het afdrukken nog iets wilt wijzigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        e.  Click on the &quot;Print&quot; button to print the image.</source>
        <translation>        e.  Klik op “Afdrukken” om de afbeelding af te drukken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the Control Panel&apos;s &quot;Print Sheet&quot; button to make another Bingo Sheet.</source>
        <translation>Klik in het bedieningspaneel op “Vel afdrukken” om nog een bingovel te maken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control Panel settings are saved between sessions.</source>
        <translation>De instellingen in het bedieningspaneel blijven tussen sessies bewaard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application icon: a bingo card drawn by the Quillbrook developers with the program&apos;s own artwork generator (letters in DejaVu Sans Bold).</source>
        <translation>Programmapictogram: een bingokaart, getekend door de makers van Quillbrook met de eigen tekengenerator van het programma (letters in DejaVu Sans Bold).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a screen resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock should be set to not interfere.</source>
        <translation>Belangrijk:  omdat dit programma een schermafbeelding gebruikt om het bingovel af te drukken, heb je een schermresolutie van minstens 1024 x 768 nodig (het venster van het bingovel is 748 pixels hoog).  Stel het Dock zo in dat het niet in de weg zit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Caller (Game &gt; Call Numbers...) is worked from the keyboard:  Return or Space makes the next call, Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B (&quot;Bingo!&quot;) puts the card number field in focus for a claim and holds automatic calling, Return there checks the card, Escape leaves the field, and F5 shows or hides the hall display.</source>
        <translation>De spelleider (Spel &gt; Nummers trekken...) bedien je met het toetsenbord:  Enter of spatiebalk trekt het volgende nummer, Ctrl+Z maakt de laatste trekking ongedaan, P pauzeert het automatisch trekken en nog eens P laat het verdergaan, B (“Bingo!”) zet de cursor voor een bingomelding in het veld voor het kaartnummer en houdt het automatisch trekken aan, Enter controleert daar de kaart, Esc verlaat het veld, en F5 toont of verbergt het zaalscherm.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>pagina %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../src/app/LanguageMenu.cpp" line="+27"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Desktop&apos;s Language</source>
        <translation>Taal van het bureaublad</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quillbrook goes on speaking %1.</source>
        <translation>Quillbrook blijft %1 spreken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quillbrook speaks %1 from its next start.</source>
        <translation>Quillbrook spreekt %1 vanaf de volgende start.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/sheet/ListFile.cpp" line="+16"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>“%1” is geen bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is larger than a list can be (1 MB).</source>
        <translation>“%1” is groter dan een lijst mag zijn (1 MB).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>“%1” kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <location filename="../src/app/MenuBar1.cpp" line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Help</source>
        <translation>Help afdrukken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Sheets...</source>
        <translation>Vellen exporteren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Sheets...</source>
        <translation>Vellen afdrukken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game Report...</source>
        <translation>Spelverslag...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Update</source>
        <translation>Controleren op update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Numbers...</source>
        <translation>Nummers trekken...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Hall Display</source>
        <translation>Zaalscherm tonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players&apos; Phones</source>
        <translation>Telefoons van de spelers</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit Patterns...</source>
        <translation>Patronen bewerken...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>Keep the space at the end of the caption.</extracomment>
        <translation>Help </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help</source>
        <translation>Help tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
</context>
<context>
    <name>OpenGameDialog</name>
    <message>
        <location filename="../src/caller/OpenGameDialog.cpp" line="+15"/>
        <source>Open Game</source>
        <translation>Spel openen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last changed</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sheets made</source>
        <translation>Gemaakte vellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls</source>
        <translation>Trekkingen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No game is saved yet.</source>
        <translation>Er is nog geen spel opgeslagen.</translation>
    </message>
</context>
<context>
    <name>Outside</name>
    <message>
        <location filename="../src/outside/QtOutside.cpp" line="+123"/>
        <source>Go to Website</source>
        <translation>Naar de website</translation>
    </message>
</context>
<context>
    <name>OwnPatterns</name>
    <message>
        <location filename="../src/cards/OwnPatterns.cpp" line="+117"/>
        <source>A pattern needs a name.</source>
        <translation>Een patroon moet een naam hebben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may not start or end with a space.</source>
        <translation>De naam van een patroon mag niet met een spatie beginnen of eindigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may be %1 letters long at most.</source>
        <translation>De naam van een patroon mag hoogstens %1 tekens lang zijn.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pattern&apos;s name may not hold control characters.</source>
        <translation>De naam van een patroon mag geen stuurtekens bevatten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of a built-in pattern.</source>
        <translation>“%1” is de naam van een ingebouwd patroon.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a pattern named &quot;%1&quot; already.</source>
        <translation>Er is al een patroon met de naam “%1”.</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <location filename="../src/export/PageProgress.cpp" line="+6"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../src/patterns/PatternEditor.cpp" line="+61"/>
        <source>The pattern &quot;%1&quot; cannot be renamed: the saved game %2 is played for it.</source>
        <translation>Het patroon “%1” kan niet worden hernoemd: het opgeslagen spel %2 wordt ervoor gespeeld.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern &quot;%1&quot; cannot be deleted: the saved game %2 is played for it.</source>
        <translation>Het patroon “%1” kan niet worden verwijderd: het opgeslagen spel %2 wordt ervoor gespeeld.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Own Patterns</source>
        <translation>Eigen patronen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename...</source>
        <translation>Hernoemen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>No own patterns yet: New... makes one.</source>
        <translation>Nog geen eigen patronen: met “Nieuw...” maak je er een.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For cards of %1x%1. Click the cells that must be covered.</source>
        <translation>Voor kaarten van %1x%1. Klik op de vakken die afgestreept moeten zijn.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name of the pattern:</source>
        <translation>Naam van het patroon:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Pattern</source>
        <translation>Nieuw patroon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells a side of the cards it is for:</source>
        <translation>Vakken per zijde van de kaarten waarvoor het is:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename Pattern</source>
        <translation>Patroon hernoemen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete the pattern &quot;%1&quot;?</source>
        <translation>Het patroon “%1” verwijderen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The pattern &quot;%1&quot; has no cell covered: click the cells that must be covered, or delete it.</source>
        <translation>In het patroon “%1” is geen vak afgestreept: klik op de vakken die afgestreept moeten zijn, of verwijder het.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <location filename="../src/cards/Patterns.cpp" line="+9"/>
        <source>Any line</source>
        <translation>Willekeurige rij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line</source>
        <translation>Eén rij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two lines</source>
        <translation>Twee rijen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four corners</source>
        <translation>Vier hoeken</translation>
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
        <translation>Buitenrand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full house</source>
        <translation>Volle kaart</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>diagonal from top left</source>
        <translation>diagonaal vanaf linksboven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal from bottom left</source>
        <translation>diagonaal vanaf linksonder</translation>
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
        <translation>Scan de code op het scherm om mee te doen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game {code}</source>
        <translation>Spel {code}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection lost: trying again…</source>
        <translation>Verbinding verbroken: opnieuw proberen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No network: waiting for it to come back…</source>
        <translation>Geen netwerk: wachten tot het terug is…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This code is not for the game being played now. Scan the code on the screen again.</source>
        <translation>Deze code hoort niet bij het spel dat nu gespeeld wordt. Scan de code op het scherm opnieuw.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your cards are open in another tab or phone.</source>
        <translation>Je kaarten zijn open in een ander tabblad of op een andere telefoon.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use my cards here</source>
        <translation>Mijn kaarten hier gebruiken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest call</source>
        <translation>Laatste trekking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the first call</source>
        <translation>Wachten op de eerste trekking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call {count} of {of}</source>
        <translation>Trekking {count} van {of}</translation>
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
        <translation>Daarvoor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing for</source>
        <translation>We spelen voor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called: {text}</source>
        <translation>Getrokken: {text}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>{text} was taken back</source>
        <translation>{text} is teruggenomen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your cards</source>
        <translation>Je kaarten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no cards yet. Add your printed card or ask to be dealt cards below.</source>
        <translation>Je hebt nog geen kaarten. Voeg hieronder je gedrukte kaart toe of vraag om kaarten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {number}</source>
        <translation>Kaart {number}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write these numbers down, they are your cards: {numbers}</source>
        <translation>Schrijf deze nummers op, dit zijn je kaarten: {numbers}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the caller&apos;s approval: {numbers}</source>
        <translation>Wachten op goedkeuring van de spelleider: {numbers}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREE</source>
        <extracomment>The free space in a card&apos;s middle, written on it</extracomment>
        <translation>VRIJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bingo!</source>
        <translation>Bingo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>A button under a card: take the card off this phone</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove card {number} from this phone?</source>
        <translation>Kaart {number} van deze telefoon verwijderen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{text}: called, not daubed yet</source>
        <extracomment>Read aloud for a card&apos;s cell whose number was called but is not marked</extracomment>
        <translation>{text}: getrokken, nog niet afgestreept</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking card {card}…</source>
        <translation>Kaart {card} wordt gecontroleerd…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! The caller is checking it.</source>
        <translation>Kaart {card} wint! De spelleider controleert hem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet on card {card}: keep playing!</source>
        <translation>Nog niet op kaart {card}: speel verder!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet: keep playing!</source>
        <translation>Nog niet: speel verder!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} cannot win in this game.</source>
        <translation>Kaart {card} kan in dit spel niet winnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! Well done!</source>
        <translation>Kaart {card} wint! Goed gedaan!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Well done!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The caller did not accept card {card} this time.</source>
        <translation>De spelleider heeft kaart {card} deze keer niet goedgekeurd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}</source>
        <translation>Kaart {card} wint ({pattern})</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}: {name}</source>
        <translation>Kaart {card} wint ({pattern}): {name}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shown to the caller with your cards (up to 24 letters).</source>
        <translation>Wordt met je kaarten aan de spelleider getoond (maximaal 24 tekens).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save name</source>
        <translation>Naam opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Add my printed card</source>
        <translation>Mijn gedrukte kaart toevoegen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the card number and the three-letter check code printed beside it.</source>
        <translation>Typ het kaartnummer en de controlecode van drie letters die ernaast staat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card number</source>
        <translation>Kaartnummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check code</source>
        <extracomment>The three letters printed beside a card&apos;s number</extracomment>
        <translation>Controlecode</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Deal me cards</source>
        <translation>Geef mij kaarten</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>No printed card? The game deals you cards to play on this phone.</source>
        <translation>Geen gedrukte kaart? Het spel geeft je kaarten om op deze telefoon te spelen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many</source>
        <translation>Hoeveel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daub called numbers for me</source>
        <extracomment>Daub: mark a number on a card as called</extracomment>
        <translation>Getrokken nummers voor mij afstrepen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound on each call</source>
        <translation>Geluid bij elke trekking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate on each call</source>
        <translation>Trillen bij elke trekking</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That check code does not match card {card}. Please look at the code printed beside the card&apos;s number.</source>
        <translation>Die controlecode hoort niet bij kaart {card}. Kijk naar de code die naast het kaartnummer is gedrukt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Card {card} is already on another phone. The caller can free it for you.</source>
        <translation>Kaart {card} staat al op een andere telefoon. De spelleider kan hem voor je vrijgeven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no card {card} in this game. Please check the number.</source>
        <translation>Er is geen kaart {card} in dit spel. Controleer het nummer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>You have as many cards as one phone may hold.</source>
        <translation>Je hebt al zoveel kaarten als één telefoon mag hebben.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Too many tries just now. Please wait a minute and try again.</source>
        <translation>Te veel pogingen zojuist. Wacht een minuut en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take that card. Please ask the caller about it.</source>
        <translation>De spelleider heeft deze telefoon die kaart niet laten nemen. Vraag de spelleider ernaar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There are no more cards to deal in this game.</source>
        <translation>Er zijn in dit spel geen kaarten meer om uit te delen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That card is not on this phone any more.</source>
        <translation>Die kaart staat niet meer op deze telefoon.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected just now: please try again in a moment.</source>
        <translation>Nu even niet verbonden: probeer het zo opnieuw.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That did not work. Please try again.</source>
        <translation>Dat is niet gelukt. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>PhonesSwitch</name>
    <message>
        <location filename="../src/caller/PhonesSwitch.cpp" line="+14"/>
        <source>Players&apos; phones</source>
        <translation>Telefoons van de spelers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serves the game to the players&apos; phones in the room over the local network</source>
        <translation>Stelt het spel via het lokale netwerk beschikbaar voor de telefoons van de spelers in de zaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Players&apos; Phones...</source>
        <translation>Telefoons van de spelers...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n phones joined</source>
        <translation>
            <numerusform>%n telefoon doet mee</numerusform>
            <numerusform>%n telefoons doen mee</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n claims waiting</source>
        <translation>
            <numerusform>%n melding wacht</numerusform>
            <numerusform>%n meldingen wachten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <location filename="../src/caller/PhonesWindow.cpp" line="+50"/>
        <source>(no name)</source>
        <translation>(geen naam)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wins, to confirm</source>
        <translation>wint, te bevestigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not win yet</source>
        <translation>wint nog niet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of a sheet never made</source>
        <translation>van een vel dat nooit is gemaakt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>confirmed</source>
        <translation>bevestigd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>afgewezen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Players&apos; Phones</source>
        <translation>Telefoons van de spelers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phones join over plain HTTP, as every game on a local network does. The join key in the address and the check codes printed beside the card numbers are what keep strangers out: only someone in the room, who sees the code on the screen, can join, and only the holder of a printed card can take it.</source>
        <translation>Telefoons doen mee via gewoon HTTP, zoals elk spel op een lokaal netwerk. De deelnamesleutel in het adres en de controlecodes naast de kaartnummers houden buitenstaanders buiten: alleen wie in de zaal is en de code op het scherm ziet, kan meedoen, en alleen wie een gedrukte kaart in handen heeft, kan die nemen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port phones join on, from the next time the phones are turned on. At 8775, the next free one when it is taken. Open it in the firewall.</source>
        <translation>De poort waarop telefoons meedoen, vanaf de volgende keer dat de telefoons worden aangezet. Bij 8775 de volgende vrije als die bezet is. Zet hem open in de firewall.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joining</source>
        <translation>Meedoen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release Card</source>
        <translation>Kaart vrijgeven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone lets the card chosen go, so another phone can take it</source>
        <translation>De telefoon laat de gekozen kaart los, zodat een andere telefoon hem kan nemen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones</source>
        <translation>Telefoons</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a claim to check its card in the Caller</source>
        <translation>Dubbelklik op een melding om de kaart bij de spelleider te controleren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Claims waiting, in order of arrival</source>
        <translation>Wachtende meldingen, in volgorde van binnenkomst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Approve</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refuse</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printed cards waiting for approval (a game without check codes)</source>
        <translation>Gedrukte kaarten die wachten op goedkeuring (een spel zonder controlecodes)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The phones are off: turn them on beside the Caller&apos;s board or in Game &gt; Players&apos; Phones.</source>
        <translation>De telefoons staan uit: zet ze aan naast het bord van de spelleider of via Spel &gt; Telefoons van de spelers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players join at any of these addresses, or by the QR code:</source>
        <translation>Spelers doen mee via een van deze adressen, of via de QR-code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Players join at this address, or by the QR code:</source>
        <translation>Spelers doen mee via dit adres, of via de QR-code:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none yet</source>
        <translation>nog geen</translation>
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
        <translation>ingetypt bij de spelleider</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None.</source>
        <translation>Geen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 asks to take %2 %3</source>
        <extracomment>%1 is the player&apos;s name, %2 the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %3 the card&apos;s number</extracomment>
        <translation>%1 wil %2 %3 nemen</translation>
    </message>
</context>
<context>
    <name>PictureChanges</name>
    <message>
        <location filename="../src/sheet/PictureChanges.cpp" line="+19"/>
        <source>The folder of the game&apos;s pictures, &quot;%1&quot;, is gone.</source>
        <translation>De map met de afbeeldingen van het spel, “%1”, is er niet meer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These pictures are gone or cannot be read: %1.</source>
        <translation>Deze afbeeldingen ontbreken of kunnen niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These pictures changed since the game was made: %1.</source>
        <translation>Deze afbeeldingen zijn gewijzigd sinds het spel is gemaakt: %1.</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <location filename="../src/sheet/PictureFolder.cpp" line="+28"/>
        <source>larger than 20 MB</source>
        <translation>groter dan 20 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a JPEG or PNG picture</source>
        <translation>geen JPEG- of PNG-afbeelding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>damaged or cut off</source>
        <translation>beschadigd of afgekapt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a control character in its name</source>
        <translation>een stuurteken in de naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no name</source>
        <translation>geen naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name longer than %1 characters</source>
        <translation>een naam langer dan %1 tekens</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>“%1” is geen map.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>De map bevat geen JPEG- of PNG-afbeeldingen.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The folder holds %n pictures; a game takes at most %1.</source>
        <translation>
            <numerusform>De map bevat %n afbeelding; een spel neemt er hoogstens %1.</numerusform>
            <numerusform>De map bevat %n afbeeldingen; een spel neemt er hoogstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the same name as &quot;%1&quot;</source>
        <translation>dezelfde naam als “%1”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>a file (why it cannot be used)</comment>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These pictures cannot be used: %1.</source>
        <translation>Deze afbeeldingen kunnen niet worden gebruikt: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="+23"/>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <location filename="../src/sheet/Pictures.cpp" line="+88"/>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artistic</source>
        <translation>Artistiek</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birthday Cake</source>
        <translation>Verjaardagstaart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toy</source>
        <translation>Speelgoed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flower</source>
        <translation>Bloem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wedding Cake</source>
        <translation>Bruidstaart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond Ring</source>
        <translation>Diamanten ring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baby</source>
        <translation>Baby</translation>
    </message>
</context>
<context>
    <name>PlayRow</name>
    <message>
        <location filename="../src/caller/PlayRow.cpp" line="+21"/>
        <source>Play in stages</source>
        <translation>In fasen spelen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Stage</source>
        <translation>Volgende fase</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How the hall display looks: light text on dark, or dark text on light</source>
        <translation>Hoe het zaalscherm eruitziet: lichte tekst op donker, of donkere tekst op licht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Winning pattern:</source>
        <translation>Winpatroon:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hall display:</source>
        <translation>Zaalscherm:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>, then </source>
        <extracomment>Between the stages&apos; names in &quot;One line, then Two lines, then Full house, on the same calls&quot;</extracomment>
        <translation>, dan </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, on the same calls</source>
        <extracomment>%1 is the stages&apos; names in order, as &quot;One line, then Two lines, then Full house&quot;</extracomment>
        <translation>%1, met dezelfde trekkingen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stage %1 of %2</source>
        <translation>Fase %1 van %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Play stage %1 of %2, %3, on the same calls?</source>
        <translation>Fase %1 van %2, %3, spelen met dezelfde trekkingen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No winner of %1 is confirmed yet. %2</source>
        <extracomment>%2 is the question &quot;Play stage 2 of 3, Two lines, on the same calls?&quot;</extracomment>
        <translation>Voor %1 is nog geen winnaar bevestigd. %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <location filename="../src/play/PlayTexts.cpp" line="+11"/>
        <source>The game is saved to &quot;%1&quot;, but %2</source>
        <extracomment>%2 ends the sentence: &quot;its folder is read-only, so it was rewritten in place.&quot;</extracomment>
        <translation>Het spel is opgeslagen in “%1”, maar %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its file is read-only.</source>
        <extracomment>Why a game could not be saved, ending a sentence: &quot;The game could not be saved to &quot;…&quot;: its file is read-only.&quot;</extracomment>
        <translation>het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%2 is why, a sentence of its own</extracomment>
        <translation>Het spel kon niet worden opgeslagen in “%1”: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game %1 cannot be saved to &quot;%2&quot;: %3 The calls go on and are shown here, but none of them is kept: they are lost when the Caller closes.</source>
        <extracomment>%3 is why, a sentence of its own</extracomment>
        <translation>Spel %1 kan niet worden opgeslagen in “%2”: %3 De trekkingen gaan door en worden hier getoond, maar geen ervan wordt bewaard: ze gaan verloren als de spelleider wordt gesloten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is open in another window: shown here read-only, following its calls.</source>
        <translation>Spel %1 is geopend in een ander venster: hier alleen-lezen getoond, met de trekkingen van daar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The window that played game %1 has closed: this window plays it from now on.</source>
        <translation>Het venster dat spel %1 speelde is gesloten: dit venster speelt het vanaf nu.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <location filename="../src/print/PrintOutcome.cpp" line="+14"/>
        <source>The sheets were not printed: %1</source>
        <translation>De vellen zijn niet afgedrukt: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help was not printed: %1</source>
        <translation>De help is niet afgedrukt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sheet was not printed: %1</source>
        <translation>Het vel is niet afgedrukt: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file &quot;%1&quot; could not be written.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>het bestand “%1” kon niet worden geschreven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer could not be started.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>de printer kon niet worden gestart.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the printer reported an error.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>de printer heeft een fout gemeld.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file &quot;%1&quot; could not be written completely. Is the disk full?</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>het bestand “%1” kon niet volledig worden geschreven. Is de schijf vol?</translation>
    </message>
</context>
<context>
    <name>PrintedSheet</name>
    <message>
        <location filename="../src/export/GamePages.cpp" line="+54"/>
        <source>Game %1 · Sheet %2</source>
        <translation>Spel %1 · Vel %2</translation>
    </message>
    <message>
        <location filename="../src/export/TicketPages.cpp" line="+40"/>
        <source>Game %1 · Strip %2</source>
        <translation>Spel %1 · Strip %2</translation>
    </message>
</context>
<context>
    <name>RoomMessages</name>
    <message>
        <location filename="../src/room/RoomMessages.cpp" line="+47"/>
        <source>This join address is not for the game on the screen: scan the code on the screen again.</source>
        <translation>Dit deelnameadres hoort niet bij het spel op het scherm: scan de code op het scherm opnieuw.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone is not in the game yet: reload the page.</source>
        <translation>De telefoon doet nog niet mee: laad de pagina opnieuw.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That is not the check code printed beside the card&apos;s number.</source>
        <translation>Dat is niet de controlecode die naast het kaartnummer is gedrukt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another phone holds this card. The caller can let it go.</source>
        <translation>Een andere telefoon heeft deze kaart. De spelleider kan hem vrijgeven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no such card in this game.</source>
        <translation>Deze kaart bestaat niet in dit spel.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A phone holds %n cards at most.</source>
        <translation>
            <numerusform>Een telefoon kan hoogstens %n kaart hebben.</numerusform>
            <numerusform>Een telefoon kan hoogstens %n kaarten hebben.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong codes from here: try again in a minute.</source>
        <translation>Te veel verkeerde codes vanaf hier: probeer het over een minuut opnieuw.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take the card.</source>
        <translation>De spelleider heeft deze telefoon de kaart niet laten nemen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No cards are left to deal.</source>
        <translation>Er zijn geen kaarten meer om uit te delen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone sent something the game does not understand: reload the page.</source>
        <translation>De telefoon stuurde iets wat het spel niet begrijpt: laad de pagina opnieuw.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stage %1 of %2</source>
        <translation>Fase %1 van %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking %1 %2: the caller is looking at it now.</source>
        <extracomment>%1 is the game&apos;s &quot;card&quot; or &quot;ticket&quot;, %2 its number (12-3)</extracomment>
        <translation>%1 %2 wordt gecontroleerd: de spelleider kijkt er nu naar.</translation>
    </message>
</context>
<context>
    <name>RoomServer</name>
    <message>
        <location filename="../src/room/RoomRequests.cpp" line="+201"/>
        <source>a phone</source>
        <translation>een telefoon</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../src/prefs/SaveFile.cpp" line="+87"/>
        <source>its folder is read-only, and no copy of its old content could be kept in the cache folder, so it was left as it was.</source>
        <translation>de map is alleen-lezen, en er kon geen kopie van de oude inhoud in de cachemap worden bewaard, dus het bestand is gelaten zoals het was.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder is read-only, so it was rewritten in place.</source>
        <translation>de map is alleen-lezen, dus het bestand is ter plekke herschreven.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a link.</source>
        <translation>het bestand is een koppeling.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>it is not a regular file.</source>
        <translation>het is geen gewoon bestand.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>it could not be written completely. Is the disk full?</source>
        <translation>het bestand kon niet volledig worden geschreven. Is de schijf vol?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>there is no folder for it.</source>
        <translation>er is geen map voor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its folder could not be made.</source>
        <translation>de map ervoor kon niet worden gemaakt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it is a link to nothing.</source>
        <translation>het bestand is een koppeling naar niets.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/prefs/PrefFile.cpp" line="+97"/>
        <source>Title 1</source>
        <translation>Titel 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title 2</source>
        <translation>Titel 2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The settings could not be read from &quot;%1&quot;: %2 The defaults are used.</source>
        <translation>De instellingen konden niet worden gelezen uit “%1”: %2 De standaardwaarden worden gebruikt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings were saved to &quot;%1&quot;, but %2</source>
        <translation>De instellingen zijn opgeslagen in “%1”, maar %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>De instellingen konden niet worden opgeslagen in “%1”: %2</translation>
    </message>
</context>
<context>
    <name>SheetExport</name>
    <message>
        <location filename="../src/export/SheetExport.cpp" line="+54"/>
        <source>The sheets could not be written to &quot;%1&quot;: %2</source>
        <translation>De vellen konden niet worden opgeslagen in “%1”: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quillbrook bingo sheets, game %1</source>
        <translation>Quillbrook-bingovellen, spel %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>de pdf kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the export was cancelled, so no file was written.</source>
        <translation>de export is geannuleerd, dus er is geen bestand opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SheetsPrint</name>
    <message>
        <location filename="../src/export/SheetsPrint.cpp" line="+24"/>
        <source>Print Sheets</source>
        <translation>Vellen afdrukken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bingo sheets, game %1</source>
        <translation>Bingovellen, spel %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printing sheets...</source>
        <translation>Vellen worden afgedrukt...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheets were printed. %1</source>
        <extracomment>%1 says why the sheets are not recorded as made.</extracomment>
        <translation>De vellen zijn afgedrukt. %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <location filename="../src/caller/Speaker.cpp" line="+67"/>
        <source>No speech engine is installed.</source>
        <translation>Er is geen spraakprogramma geïnstalleerd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice for %1 is installed: the calls are spoken with the system&apos;s voice.</source>
        <translation>Er is geen stem voor %1 geïnstalleerd: de trekkingen worden met de systeemstem voorgelezen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine does not start.</source>
        <translation>Het spraakprogramma start niet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice is installed.</source>
        <translation>Er is geen stem geïnstalleerd.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no sound output to speak with.</source>
        <translation>Er is geen geluidsuitvoer om mee te spreken.</translation>
    </message>
</context>
<context>
    <name>TitleStyle</name>
    <message>
        <location filename="../src/sheet/TitleStyle.cpp" line="+40"/>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Wit</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/update/Feed.cpp" line="+56"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Versie %1 is nu beschikbaar. (Je gebruikt versie %2.) Dit is een gratis upgrade. Wil je deze update automatisch downloaden (met je webbrowser)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Versie %1 is nu beschikbaar. (Je gebruikt versie %2.) Dit is een betaalde upgrade. Wil je de proefversie automatisch downloaden (met je webbrowser)?</translation>
    </message>
</context>
<context>
    <name>UserPicture</name>
    <message>
        <location filename="../src/panel/UserPicture.cpp" line="+36"/>
        <source>The file &quot;%1&quot; could not be read as a JPEG picture.</source>
        <translation>Het bestand “%1” kon niet als JPEG-afbeelding worden gelezen.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <location filename="../src/panel/Window1.cpp" line="+154"/>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title 1</source>
        <translation>Titel 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 1 (up to %n characters)</source>
        <translation>
            <numerusform>Titel 1 (maximaal %n teken)</numerusform>
            <numerusform>Titel 1 (maximaal %n tekens)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title 2</source>
        <translation>Titel 2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 2 (up to %n characters)</source>
        <translation>
            <numerusform>Titel 2 (maximaal %n teken)</numerusform>
            <numerusform>Titel 2 (maximaal %n tekens)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Sheet</source>
        <translation>Vel afdrukken</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Font Size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Font Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free Space Picture</source>
        <translation>Afbeelding in het vrije vak</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/panel/Window1Pictures.cpp" line="+43"/>
        <source>Use JPG</source>
        <translation>JPG gebruiken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retina Display</source>
        <translation>Retina-scherm</translation>
    </message>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="-1"/>
        <source>JPEG pictures (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>JPEG-afbeeldingen (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <location filename="../src/sheet/Window2.cpp" line="+76"/>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>WinnersList</name>
    <message>
        <location filename="../src/caller/WinnersList.cpp" line="+15"/>
        <source>%1 %2 · %3 · at call %L4 · %5</source>
        <extracomment>&quot;Ticket 12-3 · One line · at call 17 · 19:20&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won, %4 the call that completed it, %5 the time it was confirmed</extracomment>
        <translation>%1 %2 · %3 · bij trekking %L4 · %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>None confirmed yet.</source>
        <translation>Nog geen bevestigd.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/info/selfTest.cpp" line="+29"/>
        <source>Self Test</source>
        <translation>Zelftest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/update/updateWindow.cpp" line="+69"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking for update...</source>
        <translation>Controleren op update...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This version is current.</source>
        <translation>Deze versie is actueel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Je gebruikt de nieuwste versie. Er is geen update beschikbaar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Er is een communicatiefout met de website opgetreden. Probeer het later opnieuw. (Code: %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update feed gave no valid download address.</source>
        <translation>De updatefeed gaf geen geldig downloadadres.</translation>
    </message>
</context>
</TS>
