<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/info/AboutBox.cpp" line="+38"/>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1

Sr. Beta Tester
%2</source>
        <translation>Sviluppato da
%1

Capo dei beta tester
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Author</source>
        <translation>Scrivi all&apos;autore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Visita il sito web</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+149"/>
        <source>Players join at %1</source>
        <translation>I giocatori si collegano a %1</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../src/caller/CallControls.cpp" line="+23"/>
        <source>Undo the last call, %1? Without it these confirmed winners no longer win, and they are taken off the winners: %2.</source>
        <translation>Annullare l&apos;ultima estrazione, %1? Senza di essa questi vincitori confermati non vincono più e vengono tolti dall&apos;elenco dei vincitori: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic calling is paused for a claim. Press P to go on.</source>
        <translation>L&apos;estrazione automatica è in pausa per una vincita da verificare. Premi P per riprendere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic calling is paused. Press P to go on.</source>
        <translation>L&apos;estrazione automatica è in pausa. Premi P per riprendere.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Call Next</source>
        <translation>Estrai il prossimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Call</source>
        <translation>Annulla l&apos;ultima estrazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Game...</source>
        <translation>Apri partita…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call automatically every</source>
        <translation>Estrai automaticamente ogni</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Speak calls</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Traditional calls</source>
        <translation>Detti tradizionali inglesi</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>CallPanel</name>
    <message>
        <location filename="../src/caller/CallPanel.cpp" line="+91"/>
        <source>Before: %1</source>
        <translation>Prima: %1</translation>
    </message>
</context>
<context>
    <name>CallSheet</name>
    <message>
        <location filename="../src/export/CallSheet.cpp" line="+70"/>
        <source>Game %1 · Call sheet</source>
        <translation>Partita %1 · Elenco delle estrazioni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tick each %1 as it is called.</source>
        <extracomment>%1 is what a call is: &quot;number&quot;, &quot;word&quot; or &quot;picture&quot;.</extracomment>
        <translation>Spunta ogni %1 al momento dell&apos;estrazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>CallerWindow</name>
    <message>
        <location filename="../src/caller/CallerWindow.cpp" line="+84"/>
        <source>Caller</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The players&apos; phones could not be turned on: no port from %1 to %2 is free (%3).</source>
        <translation>Non è stato possibile attivare i telefoni dei giocatori: nessuna porta da %1 a %2 è libera (%3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players&apos; phones could not be turned on at port %1: %2</source>
        <translation>Non è stato possibile attivare i telefoni dei giocatori sulla porta %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game goes on without them.</source>
        <translation>La partita continua senza di loro.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Game %1: %2</source>
        <translation>Partita %1: %2</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <location filename="../src/cards/CardCheck.cpp" line="+112"/>
        <source>Wins with %1%2: complete at call %3; %4 calls made.</source>
        <extracomment>%1 is the pattern, %2 its winning lines in brackets or nothing, as in &quot; (row 2, column B)&quot;.</extracomment>
        <translation>Vince con %1%2 dall&apos;estrazione %3; %4 estrazioni fatte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Does not win yet: needs %1 more %2 for %3: %4.</source>
        <extracomment>%2 is what a call is (&quot;number&quot;, &quot;numbers&quot;, &quot;words&quot;), %3 the pattern, %4 the calls still needed.</extracomment>
        <translation>Non vince ancora: %1 %2 da estrarre per %3: %4.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>(n) called  [n] winning  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) estratto  [n] vincente  ** libera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called  [n] winning</source>
        <translation>(n) estratto  [n] vincente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, %2 %3, pattern %4</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 its number (12-3), %4 the pattern.</extracomment>
        <translation>Partita %1, %2 %3, schema %4</translation>
    </message>
</context>
<context>
    <name>CardGrid</name>
    <message>
        <location filename="../src/caller/CardGrid.cpp" line="+145"/>
        <source>FREE</source>
        <comment>the free space in the centre of a card</comment>
        <translation>LIBERA</translation>
    </message>
</context>
<context>
    <name>CardPages</name>
    <message>
        <location filename="../src/export/CardPages.cpp" line="+103"/>
        <source>%1x%1 cards %2 a page</source>
        <extracomment>A card size, slotted into sentences as in &quot;They fit on 5x5 cards 4 a page.&quot;</extracomment>
        <translation>cartelle %1x%1 da %2 per pagina</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>These %1 do not fit the call sheet even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Alcune voci (%1) non entrano nell&apos;elenco delle estrazioni, nemmeno alla dimensione leggibile più piccola (%2 pt): %3.</translation>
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
        <translation>Alcune voci (%1) non entrano nelle loro caselle su %2, nemmeno alla dimensione leggibile più piccola (%3 pt): %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These names do not fit under their pictures on %1, even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Questi nomi non entrano sotto le loro immagini su %1, nemmeno alla dimensione leggibile più piccola (%2 pt): %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No card size holds them: shorten them.</source>
        <translation>Nessuna dimensione di cartella può contenerle: accorciale.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They fit on %1.</source>
        <translation>Entrano su %1.</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <location filename="../src/caller/CheckPanel.cpp" line="+31"/>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B puts the card number field in focus</source>
        <translation>B porta il cursore nel campo del numero di cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Winner</source>
        <translation>Conferma vincitore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records the card checked as a winner of the pattern played</source>
        <translation>Registra la cartella verificata come vincitrice dello schema in gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The claim is not confirmed, and its player is told so</source>
        <translation>La vincita non viene confermata e il giocatore ne viene avvisato</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Winners:</source>
        <translation>Vincitori:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check a %1</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Verifica una %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number:</source>
        <extracomment>%1 is the game&apos;s card noun, capitalised: &quot;Card&quot; or &quot;Ticket&quot;</extracomment>
        <translation>%1 n.:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type the %1 number a player reads off the %1, as 12-3.</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Scrivi il numero che il giocatore legge sulla %1, per esempio 12-3.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Bingo! from %1</source>
        <translation>Bingo! da %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+48"/>
        <source>no display to open its windows on (DISPLAY is not set); &apos;quillbrook --export FILE.pdf&apos; writes sheets without one</source>
        <translation>nessuno schermo su cui aprire le finestre (DISPLAY non è impostato); &apos;quillbrook --export FILE.pdf&apos; scrive i fogli senza schermo</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+26"/>
        <source>%1 (see quillbrook --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (vedi quillbrook --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/ExportRun.cpp" line="+69"/>
        <source>sheet %1/%2</source>
        <translation>foglio %1/%2</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Game %1: wrote %n %2 to %3</source>
        <extracomment>%2 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;.</extracomment>
        <translation>
            <numerusform>Partita %1: %n %2 nel file %3</numerusform>
            <numerusform>Partita %1: %n %2 nel file %3</numerusform>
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
        <translation>%1, %2 cartelle per pagina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3x%3 without a free centre, %4 cards a page</source>
        <translation>%1 %2, %3x%3 senza casella centrale libera, %4 cartelle per pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2, %3x%3, %4 cards a page</source>
        <translation>%1 %2, %3x%3, %4 cartelle per pagina</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 does not go with game %2, which is %3</source>
        <extracomment>%1 is an option as given (&quot;--per-page 4&quot;), %3 what deals the game&apos;s cards (&quot;numbers 1-75, 4 cards a page&quot;).</extracomment>
        <translation>%1 non è compatibile con la partita %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 would deal other cards than game %2, which is %3: leave it out to print more sheets of that game</source>
        <extracomment>%1 is an option as given (&quot;--grid 4&quot;), %3 what deals the game&apos;s cards (&quot;30 own words, 5x5, 4 cards a page&quot;).</extracomment>
        <translation>%1 distribuirebbe cartelle diverse da quelle della partita %2 (%3): toglilo per stampare altri fogli di quella partita</translation>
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
        <translation>la partita salvata %1 non può essere letta: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the saved games in %1 cannot be read: %2</source>
        <translation>le partite salvate in %1 non possono essere lette: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/cli/Options.cpp" line="+436"/>
        <source>%1 and %2</source>
        <extracomment>Options listed, as in &quot;--export, --check and --calls&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The only saved game is %1.</source>
        <translation>L&apos;unica partita salvata è %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The newest saved games are %1.</source>
        <translation>Le partite salvate più recenti sono %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+136"/>
        <source>there is no saved game %1.</source>
        <translation>non c&apos;è nessuna partita salvata %1.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>there is no saved game %1. %2</source>
        <extracomment>%2 names the newest saved games.</extracomment>
        <translation>non c&apos;è nessuna partita salvata %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no saved game, so give %1</source>
        <translation>non c&apos;è nessuna partita salvata, quindi indica %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2</source>
        <translation>non c&apos;è nessuna partita salvata %1, quindi indica %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2. %3</source>
        <extracomment>%3 names the newest saved games.</extracomment>
        <translation>non c&apos;è nessuna partita salvata %1, quindi indica %2. %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is a pattern for %2x%2 cards, not for the cards of game %3.</source>
        <translation>&quot;%1&quot; è uno schema per cartelle %2x%2, non per le cartelle della partita %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is none of %2.</source>
        <translation>&quot;%1&quot; non è tra questi: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(n) called  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) estratto  ** libera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called</source>
        <translation>(n) estratto</translation>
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
        <translation>non c&apos;è nessuna partita salvata: il Tabellone (Partita &gt; Estrai i numeri…) e ogni esportazione ne salvano una.</translation>
    </message>
    <message>
        <location filename="../src/cli/Modules.cpp" line="+22"/>
        <source>%1 cannot be loaded: %2</source>
        <translation>impossibile caricare %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing (not found in %2 beside the program)</source>
        <translation>manca %1 (non trovato in %2 accanto al programma)</translation>
    </message>
    <message>
        <location filename="../src/cli/Options.cpp" line="-26"/>
        <source>--%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>--%1 accetta un numero intero da 1 a %2, non &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--export needs a file name</source>
        <translation>--export richiede un nome di file</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--first needs --game CODE: more sheets belong to a game already made</source>
        <translation>--first richiede --game CODE: altri fogli appartengono a una partita già creata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--first %1 with %2 sheets goes past sheet %3, a game&apos;s last</source>
        <translation>--first %1 con %2 fogli va oltre il foglio %3, l&apos;ultimo di una partita</translation>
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
        <translation>%1 e %2 sono tipi di partita diversi: indicane uno solo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 does not go with %2</source>
        <translation>--%1 non va con %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 takes %2 with %3, not &apos;%4&apos;</source>
        <translation>--%1 accetta %2 con %3, non &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--balls takes 75 or 90, not &apos;%1&apos;</source>
        <translation>--balls accetta 75 o 90, non &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--words needs a file name</source>
        <translation>--words richiede un nome di file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--pictures needs a folder</source>
        <translation>--pictures richiede una cartella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--picture-names needs --pictures FOLDER</source>
        <translation>--picture-names richiede --pictures FOLDER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--no-free does not go with %1</source>
        <translation>--no-free non va con %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--phones takes a port from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--phones accetta una porta da 1 a 65535, non &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>write numbered sheets of a game into one PDF with the saved
settings, and exit without opening a window</source>
        <translation>scrive i fogli numerati di una partita in un unico PDF con
le impostazioni salvate, ed esce senza aprire finestre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>how many sheets to write, 1 to 10000 (default 10)</source>
        <translation>quanti fogli scrivere, da 1 a 10000 (predefinito 10)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game: with --export, whose sheets to write (default:
a new game); with --check, --calls, --report or --caller,
a saved game (default: the one printed or played last)</source>
        <translation>la partita: con --export, quella di cui scrivere i fogli
(predefinita: una nuova partita); con --check, --calls,
--report o --caller, una partita salvata (predefinita:
l&apos;ultima stampata o giocata)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --game: the number of the first sheet (default 1);
sheets K to K+N-1 are written, up to 10000</source>
        <translation>con --game: il numero del primo foglio (predefinito 1);
vengono scritti i fogli da K a K+N-1, fino a 10000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: numbers 1-75 on cards of 5x5 (the default),
or 1-90 on tickets in strips of six</source>
        <translation>con --export: numeri 1-75 su cartelle 5x5 (predefinito),
o 1-90 su cartelle della tombola in serie da sei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own words, one a line in a UTF-8
text file (empty lines and lines starting with # skipped)</source>
        <translation>con --export: una partita di parole personalizzate, una
per riga in un file di testo UTF-8 (le righe vuote e
quelle che iniziano con # vengono saltate)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own pictures, each JPEG or PNG
file in FOLDER named by its file name</source>
        <translation>con --export: una partita di immagini personalizzate,
ogni file JPEG o PNG in FOLDER, con il nome del suo file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --pictures: each picture&apos;s name under it on the cards</source>
        <translation>con --pictures: il nome di ogni immagine sotto di essa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: cards of 3x3, 4x4 or 5x5
(default 5)</source>
        <translation>con --words o --pictures: cartelle 3x3, 4x4 o 5x5
(predefinito 5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: no free centre on 3x3 and 5x5
cards</source>
        <translation>con --words o --pictures: niente casella centrale libera
sulle cartelle 3x3 e 5x5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --export: cards on a page, 1 (large print), 2 or 4
(default 4); with --balls 90, strips on a page, 1 or 2
(default 1)</source>
        <translation>con --export: cartelle per pagina, 1 (caratteri grandi),
2 o 4 (predefinito 4); con --balls 90, serie per pagina,
1 o 2 (predefinito 1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --words or --pictures: leave out the caller&apos;s list
of every entry after the sheets</source>
        <translation>con --words o --pictures: senza l&apos;elenco del banditore
con tutte le voci dopo i fogli</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>print card CARD of a game (12-3: sheet 12, card 3, or strip
12, ticket 3) with the calls marked and whether it wins;
exit 0 when it wins, 1 when it does not</source>
        <translation>mostra la cartella CARD di una partita (12-3: foglio 12,
cartella 3, o serie 12, cartella 3) con le estrazioni
segnate e se vince; esce con 0 se vince, 1 se no</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: the calls, as &quot;B12,I22 40&quot;, or as &quot;apple,
banana split&quot; for own words, a comma inside an entry
doubled: &quot;Smith,, John&quot; (default: the saved game&apos;s)</source>
        <translation>con --check: le estrazioni, come &quot;B12,I22 40&quot;, o come
&quot;mela, banana split&quot; per le parole personalizzate, con
la virgola dentro una voce raddoppiata: &quot;Rossi,, Mario&quot;
(predefinite: quelle della partita salvata)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: line, two-lines, corners, x, edge, full or
an own pattern&apos;s name; one-line, two-lines or full-house
for 90 balls; or a name as shown, such as &quot;Full house&quot;
(default: the saved game&apos;s)</source>
        <translation>con --check: line, two-lines, corners, x, edge, full o il
nome di uno schema personalizzato; one-line, two-lines o
full-house per 90 numeri; oppure un nome come viene
mostrato, per esempio &quot;Tombola&quot; (predefinito: quello
della partita salvata)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>print a saved game: its code, its pattern and its calls</source>
        <translation>mostra codice, schema ed estrazioni di una partita salvata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write a saved game&apos;s report into one PDF: its sheets, its
calls with their times and its winners</source>
        <translation>scrive il resoconto di una partita salvata in un PDF: i
suoi fogli, le estrazioni con i loro orari e i vincitori</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--report needs a file name</source>
        <translation>--report richiede un nome di file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open the Caller alone, without the control panel, to call
a saved game</source>
        <translation>apre solo il Tabellone, senza il pannello di controllo,
per estrarre i numeri di una partita salvata</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --caller: serve the game to the players&apos; phones on
the local network, on PORT (default: the settings&apos; port,
8775 or the next free one), and print the join addresses</source>
        <translation>con --caller: trasmette la partita ai telefoni dei
giocatori sulla rete locale, sulla porta PORT
(predefinita: quella delle impostazioni, 8775 o la prima
libera successiva), e mostra gli indirizzi di collegamento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing %1 after &apos;%2&apos;</source>
        <extracomment>%1 is what is missing: FILE.pdf, CODE, N..., or &quot;value&quot;.</extracomment>
        <translation>manca %1 dopo &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>un valore</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; non accetta valori</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 is given more than once</source>
        <translation>--%1 è indicato più di una volta</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 are separate jobs: give one of them</source>
        <translation>%1 sono operazioni distinte: indicane una sola</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--%1 needs %2</source>
        <translation>--%1 richiede %2</translation>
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
        <translation>Senza opzioni, apre il foglio della tombola e il suo pannello di controllo. Le
opzioni proprie di Qt (come -style Fusion) vengono passate a Qt.</translation>
    </message>
    <message>
        <location filename="../src/cli/ReportRun.cpp" line="+38"/>
        <source>Game %1: report written to %2</source>
        <translation>Partita %1: resoconto scritto in %2</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/cards/EntryList.cpp" line="+34"/>
        <source>a %1x%2 card with a free centre</source>
        <extracomment>A card&apos;s size, slotted into &quot;..., but %2 needs at least %3.&quot;</extracomment>
        <translation>una cartella %1x%2 con casella centrale libera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a %1x%2 card</source>
        <translation>una cartella %1x%2</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>La riga %1 dell&apos;elenco non è testo UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.</source>
        <translation>La riga %1 dell&apos;elenco finisce con un solo ritorno a capo (CR), come nei vecchi file Mac: salva l&apos;elenco con fine riga Unix (LF) o Windows (CR LF).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line %1 of the list holds a control character.</source>
        <translation>La riga %1 dell&apos;elenco contiene un carattere di controllo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 of the list shows nothing: it holds only spaces or invisible characters such as U+FEFF.</source>
        <translation>La riga %1 dell&apos;elenco non mostra nulla: contiene solo spazi o caratteri invisibili come U+FEFF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 of the list is longer than %2 characters: &quot;%3&quot;.</source>
        <translation>La riga %1 dell&apos;elenco supera i %2 caratteri: &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list has more than %1 entries; a game takes at most %1.</source>
        <translation>L&apos;elenco ha più di %1 voci; una partita ne accetta al massimo %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left out as a repeat: %1.</source>
        <translation>Escluso perché doppione: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out as repeats: %1.</source>
        <translation>Esclusi perché doppioni: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The folder has %n picture, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La cartella di immagini contiene %n immagine, ma %1 ne richiede almeno %2.</numerusform>
            <numerusform>La cartella di immagini contiene %n immagini, ma %1 ne richiede almeno %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The folder has %n pictures, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La cartella di immagini contiene %n immagine, ma %1 ne richiede almeno %2.</numerusform>
            <numerusform>La cartella di immagini contiene %n immagini, ma %1 ne richiede almeno %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entry, but %1 needs at least %2.</source>
        <translation>
            <numerusform>L&apos;elenco ha %n voce, ma %1 ne richiede almeno %2.</numerusform>
            <numerusform>L&apos;elenco ha %n voci, ma %1 ne richiede almeno %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entries, but %1 needs at least %2.</source>
        <translation>
            <numerusform>L&apos;elenco ha %n voce, ma %1 ne richiede almeno %2.</numerusform>
            <numerusform>L&apos;elenco ha %n voci, ma %1 ne richiede almeno %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With %1 pictures for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more pictures play better.</source>
        <translation>Con %1 immagini per le %2 caselle di una cartella, le cartelle si somigliano molto e molte si completeranno insieme; si gioca meglio con %3 immagini o più.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With %1 entries for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more entries play better.</source>
        <translation>Con %1 voci per le %2 caselle di una cartella, le cartelle si somigliano molto e molte si completeranno insieme; si gioca meglio con %3 voci o più.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <location filename="../src/export/ExportMenu.cpp" line="+32"/>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; already exists. %2 and choose it to replace it.</source>
        <extracomment>%2 is what to do again, as in &quot;Export again&quot;.</extracomment>
        <translation>&quot;%1&quot; esiste già. Sceglilo di nuovo con &quot;%2&quot; per sostituirlo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Sheets</source>
        <translation>Esporta fogli</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export again</source>
        <translation>Esporta di nuovo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting sheets...</source>
        <translation>Esportazione dei fogli…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1: sheet %2 written to &quot;%3&quot;.</source>
        <translation>Partita %1: foglio %2 scritto in &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game %1: sheets %2 to %3 written to &quot;%4&quot;.</source>
        <translation>Partita %1: fogli da %2 a %3 scritti in &quot;%4&quot;.</translation>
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
        <translation>greco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>cirillico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenian</source>
        <translation>armeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>ebraico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>arabo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syriac</source>
        <translation>siriaco</translation>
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
        <translation>bengalese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gurmukhi</source>
        <translation>gurmukhi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gujarati</source>
        <translation>gujarati</translation>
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
        <translation>kannada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malayalam</source>
        <translation>malayalam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sinhala</source>
        <translation>singalese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>thailandese</translation>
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
        <translation>etiopico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherokee</source>
        <translation>cherokee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canadian syllabics</source>
        <translation>sillabario aborigeno canadese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Khmer</source>
        <translation>khmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolian</source>
        <translation>mongolo</translation>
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
        <translation>n’ko</translation>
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
        <translation>giavanese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balinese</source>
        <translation>balinese</translation>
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
        <translation>il carattere %1, a uso privato o non ancora assegnato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>emoji</source>
        <translation>emoji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the symbol %1</source>
        <translation>il simbolo %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the letter %1</source>
        <translation>la lettera %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Change them.</source>
        <translation>Nessun carattere installato su questo computer sa disegnare questi nomi di immagini, che quindi verrebbero stampati vuoti: %1. Modificali.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Change them.</source>
        <translation>Nessun carattere installato su questo computer sa disegnare queste parole, che quindi verrebbero stampate vuote: %1. Modificale.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Change them.</source>
        <translation>Nessun carattere installato su questo computer sa disegnare questi numeri, che quindi verrebbero stampati vuoti: %1. Modificali.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Nessun carattere installato su questo computer sa disegnare questi nomi di immagini, che quindi verrebbero stampati vuoti: %1. Installa i pacchetti di caratteri indicati (sudo apt install %2) oppure modificali.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Nessun carattere installato su questo computer sa disegnare queste parole, che quindi verrebbero stampate vuote: %1. Installa i pacchetti di caratteri indicati (sudo apt install %2) oppure modificale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Nessun carattere installato su questo computer sa disegnare questi numeri, che quindi verrebbero stampati vuoti: %1. Installa i pacchetti di caratteri indicati (sudo apt install %2) oppure modificali.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>an entry (what no font draws in it)</comment>
        <translation>&quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2, in %3)</source>
        <comment>an entry (what no font draws in it, in a font package)</comment>
        <translation>&quot;%1&quot; (%2, in %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <location filename="../src/caller/GameChoice.cpp" line="+17"/>
        <source>The saved games in &quot;%1&quot; cannot be read: %2</source>
        <translation>Le partite salvate in &quot;%1&quot; non possono essere lette: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The saved game in &quot;%1&quot; cannot be read: %2</source>
        <translation>La partita salvata in &quot;%1&quot; non può essere letta: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It could not be moved aside.</source>
        <translation>Non è stato possibile spostarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It was moved to &quot;%1&quot;.</source>
        <translation>È stata spostata in &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved game in &quot;%1&quot; cannot be used: %2 %3 A new game begins.</source>
        <extracomment>%2 is why the game cannot be used, %3 where its file went: each a sentence of its own</extracomment>
        <translation>La partita salvata in &quot;%1&quot; non può essere usata: %2 %3 Inizia una nuova partita.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code of the new game:</source>
        <translation>Codice della nuova partita:</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <location filename="../src/cards/GameCode.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a game code: it may not contain &quot;%2&quot; (a code uses the digits 2-9 and the letters except I, L and O).</source>
        <translation>&quot;%1&quot; non è un codice di partita: non può contenere &quot;%2&quot; (un codice usa le cifre da 2 a 9 e le lettere tranne I, L e O).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a game code: a code has 6 characters.</source>
        <translation>&quot;%1&quot; non è un codice di partita: un codice ha 6 caratteri.</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <location filename="../src/game/GameFile.cpp" line="+41"/>
        <source>it is far too large for a game.</source>
        <translation>il file è decisamente troppo grande per una partita.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its code: %1</source>
        <translation>il suo codice: %1</translation>
    </message>
    <message>
        <location filename="../src/game/GameFileFields.cpp" line="+44"/>
        <source>%1 is not a call from 1 to %2.</source>
        <translation>%1 non è un&apos;estrazione da 1 a %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is called twice.</source>
        <translation>%1 compare due volte tra le estrazioni.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it has %1 call times for %2 calls.</source>
        <translation>ha %1 orari di estrazione per %2 estrazioni.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its call time %1 is not a time.</source>
        <translation>il suo orario di estrazione %1 non è un orario valido.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>its kind %1 is none of %2.</source>
        <translation>il suo tipo %1 non è tra questi: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>grid size</source>
        <translation>dimensione della griglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cards per page</source>
        <translation>cartelle per pagina</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 %2 is none of %3.</source>
        <extracomment>%1 is &quot;grid size&quot; or &quot;cards per page&quot;, %2 the value read.</extracomment>
        <translation>la sua impostazione &quot;%1&quot; vale %2, che non è tra questi: %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its free centre %1 is neither yes nor no.</source>
        <translation>la sua casella centrale libera %1 non è né yes né no.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has more than %1 entries.</source>
        <translation>ha più di %1 voci.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its entry %1 holds a control character.</source>
        <translation>la sua voce %1 contiene un carattere di controllo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 shows nothing.</source>
        <translation>la sua voce %1 non mostra nulla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 is longer than %2 letters.</source>
        <translation>la sua voce %1 supera le %2 lettere.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its picture %1 is not a sha256 and a file name.</source>
        <translation>la sua immagine %1 non è uno sha256 seguito da un nome di file.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its secret %1 is not 16 to 64 bytes in hexadecimal.</source>
        <translation>il suo segreto %1 non è di 16-64 byte in esadecimale.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its sheets made %1 are not sheet numbers as in 1-40,45-50.</source>
        <translation>i suoi fogli creati %1 non sono numeri di foglio come 1-40,45-50.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its phone card %1 is not a card number of its own and a name.</source>
        <translation>la sua cartella da telefono %1 non è un numero di cartella unico seguito da un nome.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 time %2 is not a time.</source>
        <translation>il suo orario %1 %2 non è un orario valido.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its own pattern %1 is not a name of its own in double quotes followed by rows of X and ., with one X at least.</source>
        <translation>il suo schema personalizzato %1 non è un nome unico tra virgolette seguito da righe di X e ., con almeno una X.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it has no pattern.</source>
        <translation>non ha uno schema.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its stage play %1 is neither on nor off.</source>
        <translation>il suo gioco a fasi %1 non è né on né off.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its stage %1 is none of %2.</source>
        <translation>la sua fase %1 non è tra queste: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no calls line.</source>
        <translation>non ha la riga delle estrazioni.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its calls: %1</source>
        <translation>le sue estrazioni: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its winner %1 is not a card number, a call count, a time and a pattern.</source>
        <translation>il suo vincitore %1 non è un numero di cartella, un numero di estrazioni, un orario e uno schema.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <location filename="../src/cards/GameKind.cpp" line="+18"/>
        <source>card</source>
        <translation>cartella</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cards</source>
        <translation>cartelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet</source>
        <extracomment>A page of cards, as one number counts them.</extracomment>
        <translation>foglio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sheets</source>
        <translation>fogli</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;%1&quot; is not a %2 number: write the %3 and the %2, as in 12-3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>&quot;%1&quot; non è un numero di %2: scrivi il numero di %3 e quello di %2, per esempio 12-3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a %2 number: %3 are numbered 1 to %4.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>&quot;%1&quot; non è un numero di %2 valido: i numeri di %3 vanno da 1 a %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: each %3 holds one %2, so it ends in -1.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>&quot;%1&quot; non è un numero di %2: ogni %3 ha una sola %2, quindi il numero finisce con -1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: the %2 after the dash is 1 to %3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;.</extracomment>
        <translation>&quot;%1&quot; non è un numero di %2: il numero dopo il trattino va da 1 a %3.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers75.cpp" line="+49"/>
        <source>Numbers 1-75</source>
        <translation>Numeri da 1 a 75</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cards/Numbers90.cpp" line="+50"/>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cards/Numbers90.cpp" line="+1"/>
        <source>numbers</source>
        <translation>numeri</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 75, with or without its letter, as in B12 or 12.</source>
        <translation>&quot;%1&quot; non è un numero valido: scrivi un numero da 1 a 75, con o senza la sua lettera, per esempio B12 o 12.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 75.</source>
        <translation>&quot;%1&quot; non è un numero valido: i numeri vanno da 1 a 75.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has the wrong letter: %2 is %3.</source>
        <translation>&quot;%1&quot; ha la lettera sbagliata: %2 si scrive %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cards/Numbers90.cpp" line="+19"/>
        <source>%1 is called twice.</source>
        <translation>%1 compare due volte tra le estrazioni.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers90.cpp" line="-26"/>
        <source>Numbers 1-90 (tickets)</source>
        <translation>Numeri da 1 a 90 (cartelle della tombola)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 90, as in 42.</source>
        <translation>&quot;%1&quot; non è un numero valido: scrivi un numero da 1 a 90, per esempio 42.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 90.</source>
        <translation>&quot;%1&quot; non è un numero valido: i numeri vanno da 1 a 90.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ticket</source>
        <translation>cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tickets</source>
        <translation>cartelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strip</source>
        <extracomment>Six tickets printed together.</extracomment>
        <translation>serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strips</source>
        <translation>serie</translation>
    </message>
    <message>
        <location filename="../src/cards/OwnWords.cpp" line="+179"/>
        <source>&quot;%1&quot; is called twice.</source>
        <translation>&quot;%1&quot; compare due volte tra le estrazioni.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2; to name &quot;%3&quot;, double its commas: &quot;%4&quot;.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>&quot;%1&quot; non è tra le %2 della partita; per indicare &quot;%3&quot;, raddoppia le sue virgole: &quot;%4&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>&quot;%1&quot; non è tra le %2 della partita.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own words</source>
        <translation>Parole personalizzate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>word</source>
        <translation>parola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>words</source>
        <translation>parole</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own pictures</source>
        <translation>Immagini personalizzate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>picture</source>
        <translation>immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pictures</source>
        <translation>immagini</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <location filename="../src/game/GameLibrary.cpp" line="+47"/>
        <source>it is not a folder.</source>
        <translation>non è una cartella.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its folder could not be made.</source>
        <translation>non è stato possibile creare la sua cartella.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its lock file could not be made.</source>
        <translation>non è stato possibile creare il suo file di blocco.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its file is held by another program.</source>
        <translation>il suo file è in uso da un altro programma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its file is held by &quot;%1&quot; (process %2) on the computer &quot;%3&quot;.</source>
        <translation>il suo file è in uso da &quot;%1&quot; (processo %2) sul computer &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file is held by &quot;%1&quot; (process %2).</source>
        <translation>il suo file è in uso da &quot;%1&quot; (processo %2).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>its code %1 is not the one its name gives.</source>
        <translation>il suo codice %1 non è quello indicato dal suo nome.</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>there is no folder for the program&apos;s data.</source>
        <translation>non c&apos;è nessuna cartella per i dati del programma.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it was saved before with other settings, which deal other cards.</source>
        <translation>è stata salvata in precedenza con altre impostazioni, che distribuiscono altre cartelle.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved file cannot be read: %1</source>
        <translation>il suo file salvato non può essere letto: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet %1 is dealt to a player&apos;s phone; print sheets below %2.</source>
        <translation>il foglio %1 è assegnato al telefono di un giocatore; stampa fogli con numero inferiore a %2.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <location filename="../src/play/GamePlay.cpp" line="+24"/>
        <source>%1 %2 wins %3.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won</extracomment>
        <translation>%1 %2 vince con %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not confirmed as a winner.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2 non è confermata come vincitrice.</translation>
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
        <translation>Confermata come vincitrice di %1.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <location filename="../src/report/GameReport.cpp" line="+138"/>
        <source>Quillbrook game report · game %1 · page %L2</source>
        <translation>Resoconto della partita Quillbrook · partita %1 · pagina %L2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>stages %1</source>
        <extracomment>%1 is the stages&apos; names, as &quot;One line, Two lines, Full house&quot;</extracomment>
        <translation>fasi %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 made:</source>
        <extracomment>%1 is the game&apos;s sheets, capitalised: &quot;Sheets&quot; or &quot;Strips&quot;; the label before the sheets&apos; numbers</extracomment>
        <translation>%1 n.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game %1</source>
        <translation>Partita %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played for:</source>
        <translation>Schema giocato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls made:</source>
        <translation>Estrazioni fatte:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <comment>the number of a call, in order</comment>
        <translation>N.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>a call made, as B12</comment>
        <translation>Estratto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No calls were made.</source>
        <translation>Non è stata fatta nessuna estrazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winners</source>
        <translation>Vincitori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No winners were recorded.</source>
        <translation>Non è stato registrato nessun vincitore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern or stage</source>
        <translation>Schema o fase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>the number of the call that won</comment>
        <translation>N. estrazione</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not known</source>
        <comment>the time of a call or a win</comment>
        <translation>non noto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The report could not be written to &quot;%1&quot;: %2</source>
        <translation>Non è stato possibile scrivere il resoconto in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillbrook game report, game %1</source>
        <translation>Resoconto della partita Quillbrook, partita %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>non è stato possibile creare il PDF.</translation>
    </message>
</context>
<context>
    <name>GameReportMenu</name>
    <message>
        <location filename="../src/app/GameReportMenu.cpp" line="+16"/>
        <source>Game Report</source>
        <translation>Resoconto della partita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game code:</source>
        <translation>Codice della partita:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no saved game %1.</source>
        <translation>Non c&apos;è nessuna partita salvata %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game %1 cannot be read: %2</source>
        <translation>La partita salvata %1 non può essere letta: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write the report again</source>
        <translation>Scrivi di nuovo il resoconto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Game %1: report written to &quot;%2&quot;.</source>
        <translation>Partita %1: resoconto scritto in &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message>
        <location filename="../src/start/GameStartDialog.cpp" line="+66"/>
        <source>Show names</source>
        <translation>Mostra i nomi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free centre</source>
        <translation>Casella centrale libera</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>One entry a line</source>
        <translation>Una voce per riga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load...</source>
        <translation>Carica…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save...</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose Folder...</source>
        <translation>Scegli la cartella…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kind of game:</source>
        <translation>Tipo di partita:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures:</source>
        <translation>Immagini:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size:</source>
        <translation>Dimensione delle cartelle:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of sheets:</source>
        <translation>Numero di fogli:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game code (a new game&apos;s is filled in):</source>
        <translation>Codice della partita (quello di una nuova partita è già inserito):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First sheet number:</source>
        <translation>Numero del primo foglio:</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>The patterns in brackets and the &quot;;;&quot; between the choices stay as they are.</extracomment>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load List</source>
        <translation>Carica elenco</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Text files (*.txt)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save List</source>
        <translation>Salva elenco</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list could not be saved to &quot;%1&quot;: %2</source>
        <translation>Non è stato possibile salvare l&apos;elenco in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Folder</source>
        <translation>Scegli la cartella</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 (%n pictures)</source>
        <translation>
            <numerusform>%1 (%n immagine)</numerusform>
            <numerusform>%1 (%n immagini)</numerusform>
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
        <translation>Serie per pagina:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards per page:</source>
        <translation>Cartelle per pagina:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type or paste the words, one a line, or load them from a file.</source>
        <translation>Scrivi o incolla le parole, una per riga, oppure caricale da un file.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the folder of pictures.</source>
        <translation>Scegli la cartella delle immagini.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <location filename="../src/game/GameTexts.cpp" line="+18"/>
        <source>No calls yet.</source>
        <translation>Ancora nessuna estrazione.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n calls: %1</source>
        <translation>
            <numerusform>%n estrazione: %1</numerusform>
            <numerusform>%n estrazioni: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1
Pattern %2 (%3)</source>
        <extracomment>%2 is the pattern as shown, %3 its name on the command line.</extracomment>
        <translation>Partita %1
Schema %2 (%3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1 is played for the pattern &quot;%2&quot;, which is no longer among the patterns: it goes on with %3.</source>
        <translation>La partita %1 si gioca con lo schema &quot;%2&quot;, che non è più tra gli schemi: continua con %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no %1 recorded</source>
        <extracomment>%1 is &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>nessuna registrazione di %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 printed %3</source>
        <extracomment>%1 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;, %2 their numbers (1-10), %3 when (&quot;today&quot;, &quot;on 3 May 2026&quot;).</extracomment>
        <translation>%1 %2, stampa %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1 · %2 · %3</source>
        <translation>Partita %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>on a day not known</source>
        <translation>in un giorno non noto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1</source>
        <extracomment>%1 is a date, as in &quot;3 May 2026&quot;.</extracomment>
        <translation>il %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none recorded</source>
        <translation>nessuno registrato</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no calls yet</source>
        <translation>ancora nessuna estrazione</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n calls</source>
        <translation>
            <numerusform>%n estrazione</numerusform>
            <numerusform>%n estrazioni</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>All %1 called.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Estrazione completata: non ci sono più %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 was not made for game %3: its %4 are %5.</source>
        <extracomment>%1 is &quot;Sheet&quot; or &quot;Strip&quot;, %4 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>%1 %2 non fa parte della partita %3; %4 della partita: %5.</translation>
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
        <translation>Non è stato possibile salvare la partita %1, quindi il Tabellone non la proporrà: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so its %4 will be taken as not made: %5</source>
        <extracomment>%2 is &quot;sheet&quot; or &quot;strip&quot;, %3 its number, %4 &quot;cards&quot; or &quot;tickets&quot;.</extracomment>
        <translation>La partita %1 è salvata e il Tabellone la propone, ma non è stato possibile registrarvi la stampa di: %2 %3; le sue %4 saranno quindi considerate non create: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so their %4 will be taken as not made: %5</source>
        <translation>La partita %1 è salvata e il Tabellone la propone, ma non è stato possibile registrarvi la stampa di: %2 %3; le loro %4 saranno quindi considerate non create: %5</translation>
    </message>
</context>
<context>
    <name>HallDisplay</name>
    <message>
        <location filename="../src/display/HallDisplay.cpp" line="+72"/>
        <source>Hall Display</source>
        <translation>Schermo di sala</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 %2 wins: %3</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the player&apos;s name</extracomment>
        <translation>%1 %2 vince: %3</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Game %1</source>
        <translation>Partita %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before: %1</source>
        <translation>Prima: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stage %1 of %2: %3</source>
        <translation>Fase %1 di %2: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Play on your phone: %1</source>
        <translation>Gioca sul tuo telefono: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Checking %1 %2</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>Verifica: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winners: %1</source>
        <translation>Vincitori: %1</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Show Join Code</source>
        <translation>Mostra il codice di collegamento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>HallLook</name>
    <message>
        <location filename="../src/display/HallLook.cpp" line="+29"/>
        <source>Light</source>
        <comment>the hall display&apos;s look: dark text on light</comment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <comment>the hall display&apos;s look: light text on dark</comment>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/info/Help.cpp" line="+14"/>
        <source>This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with unique random numbers.  You can add two Titles, select the Bingo Sheet Background and select the &quot;Free Space&quot; Picture.</source>
        <translation>Questa applicazione è stata sviluppata per creare fogli della tombola. Ogni foglio ha quattro cartelle con numeri casuali tutti diversi. Puoi aggiungere due titoli, scegliere lo sfondo del foglio e scegliere l&apos;immagine della &quot;casella libera&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet.</source>
        <translation>Quando avvii Quillbrook, vedi il pannello di controllo e, dopo un momento, il foglio della tombola.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down menu for the font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, green, gray and white) and checkboxes for bold and italic choices.</source>
        <translation>          a.  Ogni titolo ha un campo in cui scrivere il testo desiderato (fino a 23 caratteri), un menu a tendina per la dimensione del carattere (40, 36, 32, 28), un menu a tendina per il colore del carattere (nero, rosso, blu, verde, grigio e bianco) e le caselle di spunta per grassetto e corsivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>          b.  Set up each Title as desired.  Changes will be seen immediately.</source>
        <translation>          b.  Imposta ogni titolo come preferisci. Le modifiche si vedono subito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, and Artistic) or click on the &quot;Use JPG&quot; button to select your own image.  If you choose to use your own JPG image, it is best to pick an image with &quot;Portrait&quot; layout because the image will be stretched to fit the Bingo Sheet.  The change will be seen immediately.</source>
        <translation>        c.  Scegli lo sfondo del foglio dal menu a tendina (Bianco, Verde, Blu, Acqua e Artistico) oppure fai clic sul pulsante &quot;Usa JPG&quot; per scegliere un&apos;immagine tua. Se usi una tua immagine JPG, conviene sceglierne una con orientamento &quot;Verticale&quot;, perché verrà allungata per riempire il foglio. La modifica si vede subito.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>        d.  Select the &quot;Free Space&quot; Picture in the center of each Bingo Card using the drop-down menu (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be seen immediately.</source>
        <translation>        d.  Scegli dal menu a tendina l&apos;immagine della &quot;casella libera&quot; al centro di ogni cartella (Torta di compleanno, Giocattolo, Fiore, Torta nuziale, Anello con diamante, Croce e Bebè). La modifica si vede subito.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the Control Panel window is active (clicked).</source>
        <translation>Nota: fai clic sul foglio della tombola per vederne i colori pieni; i colori sono attenuati quando è attiva la finestra del pannello di controllo (dopo un clic).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you are happy with the Bingo Sheet, click on the &quot;Print Sheet&quot; button.</source>
        <translation>Quando il foglio ti soddisfa, fai clic sul pulsante &quot;Stampa foglio&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        a.  Make sure you set the Copies to &quot;1&quot; (you do not want duplicate copies).  The dialog box that appears has four choices.</source>
        <translation>        a.  Assicurati che le copie siano impostate a &quot;1&quot; (non vuoi copie doppie). La finestra di dialogo che compare offre quattro scelte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        b.  Click on the &quot;PDF&quot; button if you want to make a pdf file (this would be unusual).</source>
        <translation>        b.  Fai clic sul pulsante &quot;PDF&quot; se vuoi creare un file PDF (caso insolito).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        c.  Click on the &quot;Preview&quot; button if you want to see the image before printing (good idea if you want to see the image at a higher scale).</source>
        <translation>        c.  Fai clic sul pulsante &quot;Anteprima&quot; se vuoi vedere l&apos;immagine prima di stamparla (una buona idea se vuoi vederla più in grande).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        d.  Click on the &quot;Cancel&quot; button if you decide to make changes before printing.</source>
        <translation>        d.  Fai clic sul pulsante &quot;Annulla&quot; se decidi di fare modifiche prima di stampare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        e.  Click on the &quot;Print&quot; button to print the image.</source>
        <translation>        e.  Fai clic sul pulsante &quot;Stampa&quot; per stampare l&apos;immagine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the Control Panel&apos;s &quot;Print Sheet&quot; button to make another Bingo Sheet.</source>
        <translation>Fai clic sul pulsante &quot;Stampa foglio&quot; del pannello di controllo per creare un altro foglio della tombola.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control Panel settings are saved between sessions.</source>
        <translation>Le impostazioni del pannello di controllo vengono conservate tra una sessione e l&apos;altra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application icon: a bingo card drawn by the Quillbrook developers with the program&apos;s own artwork generator (letters in DejaVu Sans Bold).</source>
        <translation>Icona dell&apos;applicazione: una cartella della tombola disegnata dagli sviluppatori di Quillbrook con il generatore di illustrazioni del programma (lettere in DejaVu Sans Bold).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a screen resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock should be set to not interfere.</source>
        <translation>Nota importante: poiché questa applicazione stampa il foglio a partire da una cattura dello schermo, serve una risoluzione dello schermo di almeno 1024 x 768 (la finestra del foglio è alta 748 pixel). Il Dock va impostato in modo da non essere d&apos;intralcio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Caller (Game &gt; Call Numbers...) is worked from the keyboard:  Return or Space makes the next call, Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B (&quot;Bingo!&quot;) puts the card number field in focus for a claim and holds automatic calling, Return there checks the card, Escape leaves the field, and F5 shows or hides the hall display.</source>
        <translation>Il Tabellone (Partita &gt; Estrai i numeri…) si usa con la tastiera: Invio o Spazio estrae il numero successivo, Ctrl+Z annulla l&apos;ultima estrazione, P mette in pausa l&apos;estrazione automatica e P di nuovo la fa ripartire, B (&quot;Bingo!&quot;) porta il cursore nel campo del numero di cartella per una vincita dichiarata e ferma l&apos;estrazione automatica, Invio in quel campo verifica la cartella, Esc esce dal campo e F5 mostra o nasconde lo schermo di sala.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Desktop&apos;s Language</source>
        <translation>Lingua del desktop</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quillbrook goes on speaking %1.</source>
        <translation>La lingua di Quillbrook resta: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quillbrook speaks %1 from its next start.</source>
        <translation>Dal prossimo avvio la lingua di Quillbrook sarà: %1.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/sheet/ListFile.cpp" line="+16"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; non è un file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is larger than a list can be (1 MB).</source>
        <translation>&quot;%1&quot; supera la dimensione massima di un elenco (1 MB).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Non è stato possibile leggere &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <location filename="../src/app/MenuBar1.cpp" line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Setup</source>
        <translation>Impostazioni pagina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Help</source>
        <translation>Stampa l&apos;aiuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Sheets...</source>
        <translation>Esporta fogli…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Sheets...</source>
        <translation>Stampa fogli…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game Report...</source>
        <translation>Resoconto della partita…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Numbers...</source>
        <translation>Estrai i numeri…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Hall Display</source>
        <translation>Mostra lo schermo di sala</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players&apos; Phones</source>
        <translation>Telefoni dei giocatori</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit Patterns...</source>
        <translation>Modifica schemi…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>Keep the space at the end of the caption.</extracomment>
        <translation>Aiuto </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help</source>
        <translation>Mostra l&apos;aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
</context>
<context>
    <name>OpenGameDialog</name>
    <message>
        <location filename="../src/caller/OpenGameDialog.cpp" line="+15"/>
        <source>Open Game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last changed</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sheets made</source>
        <translation>Fogli creati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No game is saved yet.</source>
        <translation>Nessuna partita ancora salvata.</translation>
    </message>
</context>
<context>
    <name>Outside</name>
    <message>
        <location filename="../src/outside/QtOutside.cpp" line="+123"/>
        <source>Go to Website</source>
        <translation>Vai al sito web</translation>
    </message>
</context>
<context>
    <name>OwnPatterns</name>
    <message>
        <location filename="../src/cards/OwnPatterns.cpp" line="+117"/>
        <source>A pattern needs a name.</source>
        <translation>Uno schema deve avere un nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may not start or end with a space.</source>
        <translation>Il nome di uno schema non può iniziare o finire con uno spazio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may be %1 letters long at most.</source>
        <translation>Il nome di uno schema può avere al massimo %1 lettere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pattern&apos;s name may not hold control characters.</source>
        <translation>Il nome di uno schema non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of a built-in pattern.</source>
        <translation>&quot;%1&quot; è il nome di uno schema predefinito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a pattern named &quot;%1&quot; already.</source>
        <translation>Esiste già uno schema di nome &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <location filename="../src/export/PageProgress.cpp" line="+6"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../src/patterns/PatternEditor.cpp" line="+61"/>
        <source>The pattern &quot;%1&quot; cannot be renamed: the saved game %2 is played for it.</source>
        <translation>Lo schema &quot;%1&quot; non può essere rinominato: la partita salvata %2 si gioca con questo schema.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern &quot;%1&quot; cannot be deleted: the saved game %2 is played for it.</source>
        <translation>Lo schema &quot;%1&quot; non può essere eliminato: la partita salvata %2 si gioca con questo schema.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Own Patterns</source>
        <translation>Schemi personalizzati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New...</source>
        <translation>Nuovo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename...</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>No own patterns yet: New... makes one.</source>
        <translation>Ancora nessuno schema personalizzato: &quot;Nuovo…&quot; ne crea uno.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For cards of %1x%1. Click the cells that must be covered.</source>
        <translation>Per cartelle %1x%1. Fai clic sulle caselle che devono essere coperte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name of the pattern:</source>
        <translation>Nome dello schema:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Pattern</source>
        <translation>Nuovo schema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells a side of the cards it is for:</source>
        <translation>Caselle per lato delle cartelle a cui è destinato:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename Pattern</source>
        <translation>Rinomina schema</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete the pattern &quot;%1&quot;?</source>
        <translation>Eliminare lo schema &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The pattern &quot;%1&quot; has no cell covered: click the cells that must be covered, or delete it.</source>
        <translation>Lo schema &quot;%1&quot; non ha nessuna casella coperta: fai clic sulle caselle da coprire, oppure eliminalo.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <location filename="../src/cards/Patterns.cpp" line="+9"/>
        <source>Any line</source>
        <translation>Una linea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line</source>
        <translation>Cinquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two lines</source>
        <translation>Doppia cinquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four corners</source>
        <translation>Quattro angoli</translation>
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
        <translation>Cornice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full house</source>
        <translation>Tombola</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>diagonal from top left</source>
        <translation>diagonale dall&apos;alto a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal from bottom left</source>
        <translation>diagonale dal basso a sinistra</translation>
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
        <translation>Scansiona il codice sullo schermo per partecipare.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game {code}</source>
        <translation>Partita {code}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting…</source>
        <translation>Collegamento…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection lost: trying again…</source>
        <translation>Connessione persa: nuovo tentativo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No network: waiting for it to come back…</source>
        <translation>Nessuna rete: in attesa che torni…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This code is not for the game being played now. Scan the code on the screen again.</source>
        <translation>Questo codice non è per la partita in corso. Scansiona di nuovo il codice sullo schermo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your cards are open in another tab or phone.</source>
        <translation>Le tue cartelle sono aperte in un&apos;altra scheda o su un altro telefono.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use my cards here</source>
        <translation>Usa qui le mie cartelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest call</source>
        <translation>Ultimo estratto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the first call</source>
        <translation>In attesa della prima estrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call {count} of {of}</source>
        <translation>Estrazione {count} di {of}</translation>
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
        <translation>Prima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing for</source>
        <translation>Si gioca per</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called: {text}</source>
        <translation>Estratto: {text}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>{text} was taken back</source>
        <translation>Estrazione annullata: {text}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your cards</source>
        <translation>Le tue cartelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no cards yet. Add your printed card or ask to be dealt cards below.</source>
        <translation>Non hai ancora cartelle. Aggiungi la tua cartella stampata o chiedi qui sotto che te ne vengano assegnate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {number}</source>
        <translation>Cartella {number}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write these numbers down, they are your cards: {numbers}</source>
        <translation>Annota questi numeri, sono le tue cartelle: {numbers}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the caller&apos;s approval: {numbers}</source>
        <translation>In attesa dell&apos;approvazione del banditore: {numbers}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREE</source>
        <extracomment>The free space in a card&apos;s middle, written on it</extracomment>
        <translation>LIBERA</translation>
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
        <translation>Togli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove card {number} from this phone?</source>
        <translation>Togliere la cartella {number} da questo telefono?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{text}: called, not daubed yet</source>
        <extracomment>Read aloud for a card&apos;s cell whose number was called but is not marked</extracomment>
        <translation>{text}: estratto, non ancora segnato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking card {card}…</source>
        <translation>Verifica della cartella {card}…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! The caller is checking it.</source>
        <translation>La cartella {card} vince! Il banditore la sta verificando.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet on card {card}: keep playing!</source>
        <translation>Non ancora sulla cartella {card}: continua a giocare!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet: keep playing!</source>
        <translation>Non ancora: continua a giocare!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} cannot win in this game.</source>
        <translation>La cartella {card} non può vincere in questa partita.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! Well done!</source>
        <translation>La cartella {card} vince! Complimenti!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Well done!</source>
        <translation>Complimenti!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The caller did not accept card {card} this time.</source>
        <translation>Questa volta il banditore non ha accettato la cartella {card}.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}</source>
        <translation>La cartella {card} vince: {pattern}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}: {name}</source>
        <translation>La cartella {card} vince: {pattern} ({name})</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shown to the caller with your cards (up to 24 letters).</source>
        <translation>Mostrato al banditore con le tue cartelle (fino a 24 lettere).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save name</source>
        <translation>Salva il nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Add my printed card</source>
        <translation>Aggiungi la mia cartella stampata</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the card number and the three-letter check code printed beside it.</source>
        <translation>Scrivi il numero della cartella e il codice di controllo di tre caratteri stampato accanto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card number</source>
        <translation>Numero della cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check code</source>
        <extracomment>The three letters printed beside a card&apos;s number</extracomment>
        <translation>Codice di controllo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Deal me cards</source>
        <translation>Dammi delle cartelle</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>No printed card? The game deals you cards to play on this phone.</source>
        <translation>Niente cartella stampata? La partita ti assegna delle cartelle da giocare su questo telefono.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many</source>
        <translation>Quante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daub called numbers for me</source>
        <extracomment>Daub: mark a number on a card as called</extracomment>
        <translation>Segna per me i numeri estratti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound on each call</source>
        <translation>Suono a ogni estrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate on each call</source>
        <translation>Vibrazione a ogni estrazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That check code does not match card {card}. Please look at the code printed beside the card&apos;s number.</source>
        <translation>Quel codice di controllo non corrisponde alla cartella {card}. Controlla il codice stampato accanto al numero della cartella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Card {card} is already on another phone. The caller can free it for you.</source>
        <translation>La cartella {card} è già su un altro telefono. Il banditore può liberarla per te.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no card {card} in this game. Please check the number.</source>
        <translation>In questa partita non c&apos;è nessuna cartella {card}. Controlla il numero.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>You have as many cards as one phone may hold.</source>
        <translation>Hai già tutte le cartelle che un telefono può avere.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Too many tries just now. Please wait a minute and try again.</source>
        <translation>Troppi tentativi in questo momento. Aspetta un minuto e riprova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take that card. Please ask the caller about it.</source>
        <translation>Il banditore non ha permesso a questo telefono di prendere quella cartella. Chiedi al banditore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There are no more cards to deal in this game.</source>
        <translation>In questa partita non ci sono più cartelle da distribuire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That card is not on this phone any more.</source>
        <translation>Quella cartella non è più su questo telefono.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected just now: please try again in a moment.</source>
        <translation>Al momento non c&apos;è connessione: riprova tra poco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That did not work. Please try again.</source>
        <translation>Non ha funzionato. Riprova.</translation>
    </message>
</context>
<context>
    <name>PhonesSwitch</name>
    <message>
        <location filename="../src/caller/PhonesSwitch.cpp" line="+14"/>
        <source>Players&apos; phones</source>
        <translation>Telefoni dei giocatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serves the game to the players&apos; phones in the room over the local network</source>
        <translation>Trasmette la partita ai telefoni dei giocatori in sala attraverso la rete locale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Players&apos; Phones...</source>
        <translation>Telefoni dei giocatori…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n phones joined</source>
        <translation>
            <numerusform>%n telefono collegato</numerusform>
            <numerusform>%n telefoni collegati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n claims waiting</source>
        <translation>
            <numerusform>%n vincita da verificare</numerusform>
            <numerusform>%n vincite da verificare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <location filename="../src/caller/PhonesWindow.cpp" line="+50"/>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wins, to confirm</source>
        <translation>vince, da confermare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not win yet</source>
        <translation>non vince ancora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of a sheet never made</source>
        <translation>di un foglio mai creato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>confirmed</source>
        <translation>confermata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rifiutata</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Players&apos; Phones</source>
        <translation>Telefoni dei giocatori</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phones join over plain HTTP, as every game on a local network does. The join key in the address and the check codes printed beside the card numbers are what keep strangers out: only someone in the room, who sees the code on the screen, can join, and only the holder of a printed card can take it.</source>
        <translation>I telefoni si collegano in semplice HTTP, come per ogni gioco su una rete locale. A tenere fuori gli estranei sono la chiave di accesso nell&apos;indirizzo e i codici di controllo stampati accanto ai numeri delle cartelle: solo chi è in sala e vede il codice sullo schermo può collegarsi, e solo chi ha in mano una cartella stampata può prenderla.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port phones join on, from the next time the phones are turned on. At 8775, the next free one when it is taken. Open it in the firewall.</source>
        <translation>La porta a cui si collegano i telefoni, dalla prossima volta che vengono attivati. Con 8775, la prima libera successiva se è occupata. Aprila nel firewall.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joining</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release Card</source>
        <translation>Libera la cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone lets the card chosen go, so another phone can take it</source>
        <translation>Il telefono lascia la cartella scelta, così un altro telefono può prenderla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a claim to check its card in the Caller</source>
        <translation>Fai doppio clic su una vincita per verificarne la cartella nel Tabellone</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Claims waiting, in order of arrival</source>
        <translation>Vincite da verificare, in ordine di arrivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refuse</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printed cards waiting for approval (a game without check codes)</source>
        <translation>Cartelle stampate in attesa di approvazione (partita senza codici di controllo)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The phones are off: turn them on beside the Caller&apos;s board or in Game &gt; Players&apos; Phones.</source>
        <translation>I telefoni sono disattivati: attivali accanto al tabellone o da Partita &gt; Telefoni dei giocatori.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players join at any of these addresses, or by the QR code:</source>
        <translation>I giocatori si collegano a uno di questi indirizzi o con il codice QR:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Players join at this address, or by the QR code:</source>
        <translation>I giocatori si collegano a questo indirizzo o con il codice QR:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none yet</source>
        <translation>nessuna per ora</translation>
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
        <translation>inserita nel Tabellone</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None.</source>
        <translation>Nessuna.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 asks to take %2 %3</source>
        <extracomment>%1 is the player&apos;s name, %2 the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %3 the card&apos;s number</extracomment>
        <translation>%1 chiede di prendere la %2 %3</translation>
    </message>
</context>
<context>
    <name>PictureChanges</name>
    <message>
        <location filename="../src/sheet/PictureChanges.cpp" line="+19"/>
        <source>The folder of the game&apos;s pictures, &quot;%1&quot;, is gone.</source>
        <translation>La cartella delle immagini della partita, &quot;%1&quot;, non esiste più.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These pictures are gone or cannot be read: %1.</source>
        <translation>Queste immagini non esistono più o non possono essere lette: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These pictures changed since the game was made: %1.</source>
        <translation>Queste immagini sono cambiate da quando è stata creata la partita: %1.</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <location filename="../src/sheet/PictureFolder.cpp" line="+28"/>
        <source>larger than 20 MB</source>
        <translation>più grande di 20 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a JPEG or PNG picture</source>
        <translation>non è un&apos;immagine JPEG o PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>damaged or cut off</source>
        <translation>danneggiata o troncata</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a control character in its name</source>
        <translation>un carattere di controllo nel nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no name</source>
        <translation>senza nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name longer than %1 characters</source>
        <translation>un nome più lungo di %1 caratteri</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; non è una cartella.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>La cartella non contiene immagini JPEG o PNG.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The folder holds %n pictures; a game takes at most %1.</source>
        <translation>
            <numerusform>La cartella contiene %n immagine; una partita ne accetta al massimo %1.</numerusform>
            <numerusform>La cartella contiene %n immagini; una partita ne accetta al massimo %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the same name as &quot;%1&quot;</source>
        <translation>lo stesso nome di &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>a file (why it cannot be used)</comment>
        <translation>&quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These pictures cannot be used: %1.</source>
        <translation>Queste immagini non possono essere usate: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="+23"/>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <location filename="../src/sheet/Pictures.cpp" line="+88"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artistic</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birthday Cake</source>
        <translation>Torta di compleanno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toy</source>
        <translation>Giocattolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flower</source>
        <translation>Fiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wedding Cake</source>
        <translation>Torta nuziale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond Ring</source>
        <translation>Anello con diamante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baby</source>
        <translation>Bebè</translation>
    </message>
</context>
<context>
    <name>PlayRow</name>
    <message>
        <location filename="../src/caller/PlayRow.cpp" line="+21"/>
        <source>Play in stages</source>
        <translation>Gioca a fasi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Stage</source>
        <translation>Fase successiva</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How the hall display looks: light text on dark, or dark text on light</source>
        <translation>Aspetto dello schermo di sala: testo chiaro su fondo scuro, o testo scuro su fondo chiaro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Winning pattern:</source>
        <translation>Schema vincente:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hall display:</source>
        <translation>Schermo di sala:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>, then </source>
        <extracomment>Between the stages&apos; names in &quot;One line, then Two lines, then Full house, on the same calls&quot;</extracomment>
        <translation>, poi </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, on the same calls</source>
        <extracomment>%1 is the stages&apos; names in order, as &quot;One line, then Two lines, then Full house&quot;</extracomment>
        <translation>%1, con le stesse estrazioni</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stage %1 of %2</source>
        <translation>Fase %1 di %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Play stage %1 of %2, %3, on the same calls?</source>
        <translation>Giocare la fase %1 di %2, %3, con le stesse estrazioni?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No winner of %1 is confirmed yet. %2</source>
        <extracomment>%2 is the question &quot;Play stage 2 of 3, Two lines, on the same calls?&quot;</extracomment>
        <translation>Non è ancora confermato nessun vincitore per %1. %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <location filename="../src/play/PlayTexts.cpp" line="+11"/>
        <source>The game is saved to &quot;%1&quot;, but %2</source>
        <extracomment>%2 ends the sentence: &quot;its folder is read-only, so it was rewritten in place.&quot;</extracomment>
        <translation>La partita è salvata in &quot;%1&quot;, ma %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its file is read-only.</source>
        <extracomment>Why a game could not be saved, ending a sentence: &quot;The game could not be saved to &quot;…&quot;: its file is read-only.&quot;</extracomment>
        <translation>il suo file è in sola lettura.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%2 is why, a sentence of its own</extracomment>
        <translation>Non è stato possibile salvare la partita in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game %1 cannot be saved to &quot;%2&quot;: %3 The calls go on and are shown here, but none of them is kept: they are lost when the Caller closes.</source>
        <extracomment>%3 is why, a sentence of its own</extracomment>
        <translation>La partita %1 non può essere salvata in &quot;%2&quot;: %3 Le estrazioni continuano e vengono mostrate qui, ma nessuna viene conservata: andranno perse alla chiusura del Tabellone.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is open in another window: shown here read-only, following its calls.</source>
        <translation>La partita %1 è aperta in un&apos;altra finestra: qui è mostrata in sola lettura e ne segue le estrazioni.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The window that played game %1 has closed: this window plays it from now on.</source>
        <translation>La finestra che giocava la partita %1 si è chiusa: da ora la gioca questa finestra.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <location filename="../src/print/PrintOutcome.cpp" line="+14"/>
        <source>The sheets were not printed: %1</source>
        <translation>I fogli non sono stati stampati: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help was not printed: %1</source>
        <translation>L&apos;aiuto non è stato stampato: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sheet was not printed: %1</source>
        <translation>Il foglio non è stato stampato: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file &quot;%1&quot; could not be written.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>non è stato possibile scrivere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer could not be started.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>non è stato possibile avviare la stampante.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the printer reported an error.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>la stampante ha segnalato un errore.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file &quot;%1&quot; could not be written completely. Is the disk full?</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>non è stato possibile scrivere per intero il file &quot;%1&quot;. Il disco è pieno?</translation>
    </message>
</context>
<context>
    <name>PrintedSheet</name>
    <message>
        <location filename="../src/export/GamePages.cpp" line="+54"/>
        <source>Game %1 · Sheet %2</source>
        <translation>Partita %1 · Foglio %2</translation>
    </message>
    <message>
        <location filename="../src/export/TicketPages.cpp" line="+40"/>
        <source>Game %1 · Strip %2</source>
        <translation>Partita %1 · Serie %2</translation>
    </message>
</context>
<context>
    <name>RoomMessages</name>
    <message>
        <location filename="../src/room/RoomMessages.cpp" line="+47"/>
        <source>This join address is not for the game on the screen: scan the code on the screen again.</source>
        <translation>Questo indirizzo non è quello della partita sullo schermo: scansiona di nuovo il codice sullo schermo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone is not in the game yet: reload the page.</source>
        <translation>Il telefono non è ancora nella partita: ricarica la pagina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That is not the check code printed beside the card&apos;s number.</source>
        <translation>Non è il codice di controllo stampato accanto al numero della cartella.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another phone holds this card. The caller can let it go.</source>
        <translation>Un altro telefono ha già questa cartella. Il banditore può liberarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no such card in this game.</source>
        <translation>In questa partita non esiste questa cartella.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A phone holds %n cards at most.</source>
        <translation>
            <numerusform>Un telefono può avere al massimo %n cartella.</numerusform>
            <numerusform>Un telefono può avere al massimo %n cartelle.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong codes from here: try again in a minute.</source>
        <translation>Troppi codici sbagliati da qui: riprova tra un minuto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take the card.</source>
        <translation>Il banditore non ha permesso a questo telefono di prendere la cartella.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No cards are left to deal.</source>
        <translation>Non ci sono più cartelle da distribuire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone sent something the game does not understand: reload the page.</source>
        <translation>Il telefono ha inviato qualcosa che la partita non capisce: ricarica la pagina.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stage %1 of %2</source>
        <translation>Fase %1 di %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking %1 %2: the caller is looking at it now.</source>
        <extracomment>%1 is the game&apos;s &quot;card&quot; or &quot;ticket&quot;, %2 its number (12-3)</extracomment>
        <translation>Verifica della %1 %2: il banditore la sta controllando ora.</translation>
    </message>
</context>
<context>
    <name>RoomServer</name>
    <message>
        <location filename="../src/room/RoomRequests.cpp" line="+201"/>
        <source>a phone</source>
        <translation>un telefono</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../src/prefs/SaveFile.cpp" line="+87"/>
        <source>its folder is read-only, and no copy of its old content could be kept in the cache folder, so it was left as it was.</source>
        <translation>la sua cartella è in sola lettura e non è stato possibile conservare una copia del vecchio contenuto nella cartella della cache, quindi il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder is read-only, so it was rewritten in place.</source>
        <translation>la sua cartella è in sola lettura, quindi il file è stato riscritto sul posto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a link.</source>
        <translation>è un collegamento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>it is not a regular file.</source>
        <translation>non è un file normale.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>it could not be written completely. Is the disk full?</source>
        <translation>non è stato possibile scrivere il file per intero. Il disco è pieno?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>there is no folder for it.</source>
        <translation>la sua cartella non esiste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its folder could not be made.</source>
        <translation>non è stato possibile creare la sua cartella.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it is a link to nothing.</source>
        <translation>è un collegamento che non porta a nulla.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/prefs/PrefFile.cpp" line="+97"/>
        <source>Title 1</source>
        <translation>Titolo 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title 2</source>
        <translation>Titolo 2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The settings could not be read from &quot;%1&quot;: %2 The defaults are used.</source>
        <translation>Non è stato possibile leggere le impostazioni da &quot;%1&quot;: %2 Vengono usati i valori predefiniti.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings were saved to &quot;%1&quot;, but %2</source>
        <translation>Le impostazioni sono state salvate in &quot;%1&quot;, ma %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Non è stato possibile salvare le impostazioni in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>SheetExport</name>
    <message>
        <location filename="../src/export/SheetExport.cpp" line="+54"/>
        <source>The sheets could not be written to &quot;%1&quot;: %2</source>
        <translation>Non è stato possibile scrivere i fogli in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quillbrook bingo sheets, game %1</source>
        <translation>Fogli della tombola Quillbrook, partita %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>non è stato possibile creare il PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the export was cancelled, so no file was written.</source>
        <translation>l&apos;esportazione è stata annullata, quindi non è stato scritto nessun file.</translation>
    </message>
</context>
<context>
    <name>SheetsPrint</name>
    <message>
        <location filename="../src/export/SheetsPrint.cpp" line="+24"/>
        <source>Print Sheets</source>
        <translation>Stampa fogli</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bingo sheets, game %1</source>
        <translation>Fogli della tombola, partita %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printing sheets...</source>
        <translation>Stampa dei fogli…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheets were printed. %1</source>
        <extracomment>%1 says why the sheets are not recorded as made.</extracomment>
        <translation>I fogli sono stati stampati. %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <location filename="../src/caller/Speaker.cpp" line="+67"/>
        <source>No speech engine is installed.</source>
        <translation>Nessun motore di sintesi vocale è installato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice for %1 is installed: the calls are spoken with the system&apos;s voice.</source>
        <translation>Nessuna voce installata per %1: le estrazioni vengono lette con la voce del sistema.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine does not start.</source>
        <translation>Il motore di sintesi vocale non si avvia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice is installed.</source>
        <translation>Nessuna voce è installata.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no sound output to speak with.</source>
        <translation>Non c&apos;è nessuna uscita audio per leggere i numeri.</translation>
    </message>
</context>
<context>
    <name>TitleStyle</name>
    <message>
        <location filename="../src/sheet/TitleStyle.cpp" line="+40"/>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/update/Feed.cpp" line="+56"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>È disponibile la versione %1. (Stai usando la versione %2.) Questo aggiornamento è gratuito. Vuoi scaricarlo automaticamente (con il tuo browser web)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>È disponibile la versione %1. (Stai usando la versione %2.) Questo aggiornamento è a pagamento. Vuoi scaricare automaticamente la versione di prova (con il tuo browser web)?</translation>
    </message>
</context>
<context>
    <name>UserPicture</name>
    <message>
        <location filename="../src/panel/UserPicture.cpp" line="+36"/>
        <source>The file &quot;%1&quot; could not be read as a JPEG picture.</source>
        <translation>Il file &quot;%1&quot; non può essere letto come immagine JPEG.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <location filename="../src/panel/Window1.cpp" line="+154"/>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title 1</source>
        <translation>Titolo 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 1 (up to %n characters)</source>
        <translation>
            <numerusform>Titolo 1 (fino a %n carattere)</numerusform>
            <numerusform>Titolo 1 (fino a %n caratteri)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title 2</source>
        <translation>Titolo 2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 2 (up to %n characters)</source>
        <translation>
            <numerusform>Titolo 2 (fino a %n carattere)</numerusform>
            <numerusform>Titolo 2 (fino a %n caratteri)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Sheet</source>
        <translation>Stampa foglio</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Font Size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Font Color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free Space Picture</source>
        <translation>Immagine della casella libera</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/panel/Window1Pictures.cpp" line="+43"/>
        <source>Use JPG</source>
        <translation>Usa JPG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retina Display</source>
        <translation>Display Retina</translation>
    </message>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="-1"/>
        <source>JPEG pictures (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Immagini JPEG (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <location filename="../src/sheet/Window2.cpp" line="+76"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>WinnersList</name>
    <message>
        <location filename="../src/caller/WinnersList.cpp" line="+15"/>
        <source>%1 %2 · %3 · at call %L4 · %5</source>
        <extracomment>&quot;Ticket 12-3 · One line · at call 17 · 19:20&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won, %4 the call that completed it, %5 the time it was confirmed</extracomment>
        <translation>%1 %2 · %3 · all&apos;estrazione %L4 · %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>None confirmed yet.</source>
        <translation>Nessun vincitore ancora confermato.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/info/selfTest.cpp" line="+29"/>
        <source>Self Test</source>
        <translation>Autodiagnosi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/update/updateWindow.cpp" line="+69"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking for update...</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This version is current.</source>
        <translation>Questa versione è aggiornata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Stai usando la versione più recente. Non ci sono aggiornamenti disponibili.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Si è verificato un errore di comunicazione con il sito web. Riprova più tardi. (Codice: %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Nuova versione disponibile!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update feed gave no valid download address.</source>
        <translation>Il feed degli aggiornamenti non ha fornito un indirizzo di download valido.</translation>
    </message>
</context>
</TS>
