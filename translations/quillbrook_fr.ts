<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/info/AboutBox.cpp" line="+38"/>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1

Sr. Beta Tester
%2</source>
        <translation>Développé par
%1

Bêta-testeur principal
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Author</source>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Visiter le site web</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+149"/>
        <source>Players join at %1</source>
        <translation>Les joueurs rejoignent la partie à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../src/caller/CallControls.cpp" line="+23"/>
        <source>Undo the last call, %1? Without it these confirmed winners no longer win, and they are taken off the winners: %2.</source>
        <translation>Annuler le dernier tirage, %1&#xa0;? Sans lui, ces gagnants confirmés ne gagnent plus et sont retirés de la liste des gagnants&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic calling is paused for a claim. Press P to go on.</source>
        <translation>Le tirage automatique est suspendu pour une vérification. Appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic calling is paused. Press P to go on.</source>
        <translation>Le tirage automatique est suspendu. Appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Call Next</source>
        <translation>Tirer le suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Call</source>
        <translation>Annuler le dernier tirage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Game...</source>
        <translation>Ouvrir une partie…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call automatically every</source>
        <translation>Tirer automatiquement toutes les</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Speak calls</source>
        <translation>Annoncer à voix haute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Traditional calls</source>
        <translation>Surnoms anglais traditionnels</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>CallPanel</name>
    <message>
        <location filename="../src/caller/CallPanel.cpp" line="+91"/>
        <source>Before: %1</source>
        <translation>Avant&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CallSheet</name>
    <message>
        <location filename="../src/export/CallSheet.cpp" line="+70"/>
        <source>Game %1 · Call sheet</source>
        <translation>Partie %1 · Liste de tirage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tick each %1 as it is called.</source>
        <extracomment>%1 is what a call is: &quot;number&quot;, &quot;word&quot; or &quot;picture&quot;.</extracomment>
        <translation>Cochez chaque %1 au moment du tirage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>CallerWindow</name>
    <message>
        <location filename="../src/caller/CallerWindow.cpp" line="+84"/>
        <source>Caller</source>
        <translation>Boulier</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The players&apos; phones could not be turned on: no port from %1 to %2 is free (%3).</source>
        <translation>Les téléphones des joueurs n&apos;ont pas pu être activés&#xa0;: aucun port de %1 à %2 n&apos;est libre (%3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players&apos; phones could not be turned on at port %1: %2</source>
        <translation>Les téléphones des joueurs n&apos;ont pas pu être activés sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game goes on without them.</source>
        <translation>La partie continue sans eux.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Game %1: %2</source>
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <location filename="../src/cards/CardCheck.cpp" line="+112"/>
        <source>Wins with %1%2: complete at call %3; %4 calls made.</source>
        <extracomment>%1 is the pattern, %2 its winning lines in brackets or nothing, as in &quot; (row 2, column B)&quot;.</extracomment>
        <translation>Gagne avec %1%2 depuis le tirage %3&#xa0;; %4 tirages effectués.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Does not win yet: needs %1 more %2 for %3: %4.</source>
        <extracomment>%2 is what a call is (&quot;number&quot;, &quot;numbers&quot;, &quot;words&quot;), %3 the pattern, %4 the calls still needed.</extracomment>
        <translation>Ne gagne pas encore&#xa0;: il manque %1 %2 pour %3&#xa0;: %4.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>(n) called  [n] winning  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) tiré  [n] gagnant  ** case libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called  [n] winning</source>
        <translation>(n) tiré  [n] gagnant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, %2 %3, pattern %4</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 its number (12-3), %4 the pattern.</extracomment>
        <translation>Partie %1, %2 %3, figure %4</translation>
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
        <translation>des cartons %1x%1 à %2 par page</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>These %1 do not fit the call sheet even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Ces %1 ne tiennent pas sur la liste de tirage, même à la plus petite taille lisible (%2 pt)&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 or %2</source>
        <extracomment>Card sizes a list fits on, as in &quot;4x4 cards 4 a page or 5x5 cards 2 a page&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These %1 do not fit their cells on %2, even at the smallest readable size (%3 pt): %4.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;; %2 a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Ces %1 ne tiennent pas dans leurs cases sur %2, même à la plus petite taille lisible (%3 pt)&#xa0;: %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These names do not fit under their pictures on %1, even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Ces noms ne tiennent pas sous leurs images sur %1, même à la plus petite taille lisible (%2 pt)&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No card size holds them: shorten them.</source>
        <translation>Aucune taille de carton ne peut les contenir&#xa0;: raccourcissez-les.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They fit on %1.</source>
        <translation>Cela tient sur %1.</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <location filename="../src/caller/CheckPanel.cpp" line="+31"/>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B puts the card number field in focus</source>
        <translation>B place le curseur dans le champ du numéro de carton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Winner</source>
        <translation>Confirmer le gagnant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records the card checked as a winner of the pattern played</source>
        <translation>Enregistre le carton vérifié comme gagnant de la figure jouée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The claim is not confirmed, and its player is told so</source>
        <translation>L&apos;annonce n&apos;est pas confirmée, et son joueur en est informé</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Winners:</source>
        <translation>Gagnants&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check a %1</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Vérifier un %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number:</source>
        <extracomment>%1 is the game&apos;s card noun, capitalised: &quot;Card&quot; or &quot;Ticket&quot;</extracomment>
        <translation>%1 n°&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type the %1 number a player reads off the %1, as 12-3.</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Tapez le numéro que le joueur lit sur son %1, par exemple 12-3.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Bingo! from %1</source>
        <translation>Bingo&#xa0;! de %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+48"/>
        <source>no display to open its windows on (DISPLAY is not set); &apos;quillbrook --export FILE.pdf&apos; writes sheets without one</source>
        <translation>aucun écran où ouvrir ses fenêtres (DISPLAY n&apos;est pas défini)&#xa0;; &apos;quillbrook --export FILE.pdf&apos; écrit des feuilles sans écran</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+26"/>
        <source>%1 (see quillbrook --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (voir quillbrook --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/ExportRun.cpp" line="+69"/>
        <source>sheet %1/%2</source>
        <translation>feuille %1/%2</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Game %1: wrote %n %2 to %3</source>
        <extracomment>%2 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;.</extracomment>
        <translation>
            <numerusform>Partie %1&#xa0;: %n %2 écrite dans %3</numerusform>
            <numerusform>Partie %1&#xa0;: %n %2 écrites dans %3</numerusform>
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
        <translation>%1, %2 cartons par page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3x%3 without a free centre, %4 cards a page</source>
        <translation>%1 %2, %3x%3 sans case centrale libre, %4 cartons par page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2, %3x%3, %4 cards a page</source>
        <translation>%1 %2, %3x%3, %4 cartons par page</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 does not go with game %2, which is %3</source>
        <extracomment>%1 is an option as given (&quot;--per-page 4&quot;), %3 what deals the game&apos;s cards (&quot;numbers 1-75, 4 cards a page&quot;).</extracomment>
        <translation>%1 ne convient pas à la partie %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 would deal other cards than game %2, which is %3: leave it out to print more sheets of that game</source>
        <extracomment>%1 is an option as given (&quot;--grid 4&quot;), %3 what deals the game&apos;s cards (&quot;30 own words, 5x5, 4 cards a page&quot;).</extracomment>
        <translation>%1 distribuerait d&apos;autres cartons que la partie %2 (%3)&#xa0;: retirez cette option pour imprimer d&apos;autres feuilles de cette partie</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+11"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+21"/>
        <source>the saved game %1 cannot be read: %2</source>
        <translation>la partie enregistrée %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the saved games in %1 cannot be read: %2</source>
        <translation>les parties enregistrées dans %1 ne peuvent pas être lues&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/cli/Options.cpp" line="+436"/>
        <source>%1 and %2</source>
        <extracomment>Options listed, as in &quot;--export, --check and --calls&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The only saved game is %1.</source>
        <translation>La seule partie enregistrée est %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The newest saved games are %1.</source>
        <translation>Les parties enregistrées les plus récentes sont %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+136"/>
        <source>there is no saved game %1.</source>
        <translation>il n&apos;y a pas de partie enregistrée %1.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>there is no saved game %1. %2</source>
        <extracomment>%2 names the newest saved games.</extracomment>
        <translation>il n&apos;y a pas de partie enregistrée %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no saved game, so give %1</source>
        <translation>il n&apos;y a aucune partie enregistrée, indiquez donc %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2</source>
        <translation>il n&apos;y a pas de partie enregistrée %1, indiquez donc %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2. %3</source>
        <extracomment>%3 names the newest saved games.</extracomment>
        <translation>il n&apos;y a pas de partie enregistrée %1, indiquez donc %2. %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is a pattern for %2x%2 cards, not for the cards of game %3.</source>
        <translation>«&#xa0;%1&#xa0;» est une figure pour cartons %2x%2, pas pour les cartons de la partie %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is none of %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie de&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(n) called  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) tiré  ** case libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called</source>
        <translation>(n) tiré</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/cli/Options.cpp" line="-384"/>
        <source>--game: %1</source>
        <translation>--game&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--check: %1</source>
        <translation>--check&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--called: %1</source>
        <translation>--called&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--pattern: %1</source>
        <translation>--pattern&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>there is no saved game: the Caller (Game &gt; Call Numbers...) and every export keep one.</source>
        <extracomment>&quot;Game &gt; Call Numbers...&quot; is the menu item that opens the Caller.</extracomment>
        <translation>il n&apos;y a aucune partie enregistrée&#xa0;: le Boulier (Partie &gt; Tirer les numéros…) et chaque export en enregistrent une.</translation>
    </message>
    <message>
        <location filename="../src/cli/Modules.cpp" line="+22"/>
        <source>%1 cannot be loaded: %2</source>
        <translation>%1 ne peut pas être chargé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing (not found in %2 beside the program)</source>
        <translation>%1 est introuvable (absent de %2, à côté du programme)</translation>
    </message>
    <message>
        <location filename="../src/cli/Options.cpp" line="-26"/>
        <source>--%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>--%1 accepte un nombre entier de 1 à %2, pas &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--export needs a file name</source>
        <translation>--export demande un nom de fichier</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--first needs --game CODE: more sheets belong to a game already made</source>
        <translation>--first demande --game CODE&#xa0;: les feuilles supplémentaires appartiennent à une partie déjà créée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--first %1 with %2 sheets goes past sheet %3, a game&apos;s last</source>
        <translation>--first %1 avec %2 feuilles dépasse la feuille %3, la dernière d&apos;une partie</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+493"/>
        <source>%1 or %2</source>
        <extracomment>Choices of a value, as in &quot;1, 2 or 4&quot;.
----------
Options, as in &quot;--check CARD or --calls&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="-474"/>
        <source>%1 and %2 are separate kinds of game: give one of them</source>
        <translation>%1 et %2 sont des types de partie différents&#xa0;: indiquez-en un seul</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 does not go with %2</source>
        <translation>--%1 ne va pas avec %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 takes %2 with %3, not &apos;%4&apos;</source>
        <translation>--%1 accepte %2 avec %3, pas &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--balls takes 75 or 90, not &apos;%1&apos;</source>
        <translation>--balls accepte 75 ou 90, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--words needs a file name</source>
        <translation>--words demande un nom de fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--pictures needs a folder</source>
        <translation>--pictures demande un dossier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--picture-names needs --pictures FOLDER</source>
        <translation>--picture-names demande --pictures FOLDER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--no-free does not go with %1</source>
        <translation>--no-free ne va pas avec %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--phones takes a port from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--phones accepte un port de 1 à 65535, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>write numbered sheets of a game into one PDF with the saved
settings, and exit without opening a window</source>
        <translation>écrit les feuilles numérotées d&apos;une partie dans un PDF,
avec les réglages enregistrés, sans ouvrir de fenêtre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>how many sheets to write, 1 to 10000 (default 10)</source>
        <translation>nombre de feuilles à écrire, de 1 à 10000 (par défaut 10)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game: with --export, whose sheets to write (default:
a new game); with --check, --calls, --report or --caller,
a saved game (default: the one printed or played last)</source>
        <translation>la partie&#xa0;: avec --export, celle dont on écrit les
feuilles (par défaut&#xa0;: une nouvelle partie)&#xa0;; avec
--check, --calls, --report ou --caller, une partie
enregistrée (par défaut&#xa0;: celle imprimée ou jouée en
dernier)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --game: the number of the first sheet (default 1);
sheets K to K+N-1 are written, up to 10000</source>
        <translation>avec --game&#xa0;: numéro de la première feuille (par
défaut 1)&#xa0;; les feuilles K à K+N-1 sont écrites,
jusqu&apos;à 10000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: numbers 1-75 on cards of 5x5 (the default),
or 1-90 on tickets in strips of six</source>
        <translation>avec --export&#xa0;: numéros 1 à 75 sur cartons 5x5 (par
défaut), ou 1 à 90 sur cartons de loto en bandes de six</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own words, one a line in a UTF-8
text file (empty lines and lines starting with # skipped)</source>
        <translation>avec --export&#xa0;: une partie de mots personnalisés, un par
ligne dans un fichier texte UTF-8 (les lignes vides et
celles commençant par # sont ignorées)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own pictures, each JPEG or PNG
file in FOLDER named by its file name</source>
        <translation>avec --export&#xa0;: une partie d&apos;images personnalisées,
chaque fichier JPEG ou PNG de FOLDER, nommé par son nom
de fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --pictures: each picture&apos;s name under it on the cards</source>
        <translation>avec --pictures&#xa0;: le nom de chaque image sous celle-ci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: cards of 3x3, 4x4 or 5x5
(default 5)</source>
        <translation>avec --words ou --pictures&#xa0;: cartons de 3x3, 4x4 ou 5x5
(par défaut 5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: no free centre on 3x3 and 5x5
cards</source>
        <translation>avec --words ou --pictures&#xa0;: pas de case centrale libre
sur les cartons 3x3 et 5x5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --export: cards on a page, 1 (large print), 2 or 4
(default 4); with --balls 90, strips on a page, 1 or 2
(default 1)</source>
        <translation>avec --export&#xa0;: cartons par page, 1 (gros caractères), 2
ou 4 (par défaut 4)&#xa0;; avec --balls 90, bandes par page,
1 ou 2 (par défaut 1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --words or --pictures: leave out the caller&apos;s list
of every entry after the sheets</source>
        <translation>avec --words ou --pictures&#xa0;: sans la liste de tirage de
toutes les entrées après les feuilles</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>print card CARD of a game (12-3: sheet 12, card 3, or strip
12, ticket 3) with the calls marked and whether it wins;
exit 0 when it wins, 1 when it does not</source>
        <translation>affiche le carton CARD d&apos;une partie (12-3&#xa0;: feuille 12,
carton 3, ou bande 12, carton 3) avec les tirages marqués
et s&apos;il gagne&#xa0;; code de sortie 0 s&apos;il gagne, 1 sinon</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: the calls, as &quot;B12,I22 40&quot;, or as &quot;apple,
banana split&quot; for own words, a comma inside an entry
doubled: &quot;Smith,, John&quot; (default: the saved game&apos;s)</source>
        <translation>avec --check&#xa0;: les tirages, comme &quot;B12,I22 40&quot;, ou comme
&quot;pomme, banane flambée&quot; pour des mots personnalisés, une
virgule dans une entrée étant doublée&#xa0;: &quot;Dupont,, Jean&quot;
(par défaut&#xa0;: ceux de la partie enregistrée)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: line, two-lines, corners, x, edge, full or
an own pattern&apos;s name; one-line, two-lines or full-house
for 90 balls; or a name as shown, such as &quot;Full house&quot;
(default: the saved game&apos;s)</source>
        <translation>avec --check&#xa0;: line, two-lines, corners, x, edge, full ou
le nom d&apos;une figure personnalisée&#xa0;; one-line, two-lines ou
full-house pour 90 boules&#xa0;; ou un nom tel qu&apos;il est
affiché, comme &quot;Carton plein&quot; (par défaut&#xa0;: celle de la
partie enregistrée)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>print a saved game: its code, its pattern and its calls</source>
        <translation>affiche code, figure et tirages d&apos;une partie enregistrée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write a saved game&apos;s report into one PDF: its sheets, its
calls with their times and its winners</source>
        <translation>écrit le compte rendu d&apos;une partie enregistrée dans un
PDF&#xa0;: ses feuilles, ses tirages avec leur heure et ses
gagnants</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--report needs a file name</source>
        <translation>--report demande un nom de fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open the Caller alone, without the control panel, to call
a saved game</source>
        <translation>ouvre le Boulier seul, sans le panneau de réglages, pour
jouer une partie enregistrée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --caller: serve the game to the players&apos; phones on
the local network, on PORT (default: the settings&apos; port,
8775 or the next free one), and print the join addresses</source>
        <translation>avec --caller&#xa0;: diffuse la partie sur les téléphones des
joueurs par le réseau local, sur PORT (par défaut&#xa0;: le
port des réglages, 8775 ou le suivant libre), et affiche
les adresses de connexion</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>show the version and exit</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing %1 after &apos;%2&apos;</source>
        <extracomment>%1 is what is missing: FILE.pdf, CODE, N..., or &quot;value&quot;.</extracomment>
        <translation>il manque %1 après &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plusieurs fois</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 are separate jobs: give one of them</source>
        <translation>%1 sont des tâches distinctes&#xa0;: indiquez-en une seule</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--%1 needs %2</source>
        <translation>--%1 demande %2</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Usage: </source>
        <extracomment>Starts the first line of the help; the lines after it are indented as far.</extracomment>
        <translation>Utilisation&#xa0;: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Without options, opens the bingo sheet and its control panel. Qt&apos;s own options
(such as -style Fusion) are passed to Qt.</source>
        <translation>Sans option, ouvre la feuille de loto et son panneau de réglages. Les options
propres à Qt (comme -style Fusion) sont transmises à Qt.</translation>
    </message>
    <message>
        <location filename="../src/cli/ReportRun.cpp" line="+38"/>
        <source>Game %1: report written to %2</source>
        <translation>Partie %1&#xa0;: compte rendu écrit dans %2</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/cards/EntryList.cpp" line="+34"/>
        <source>a %1x%2 card with a free centre</source>
        <extracomment>A card&apos;s size, slotted into &quot;..., but %2 needs at least %3.&quot;</extracomment>
        <translation>un carton %1x%2 avec case centrale libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a %1x%2 card</source>
        <translation>un carton %1x%2</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>La ligne %1 de la liste n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.</source>
        <translation>La ligne %1 de la liste se termine par un retour chariot seul, comme dans les anciens fichiers Mac&#xa0;: enregistrez la liste avec des fins de ligne Unix (LF) ou Windows (CR LF).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line %1 of the list holds a control character.</source>
        <translation>La ligne %1 de la liste contient un caractère de contrôle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 of the list shows nothing: it holds only spaces or invisible characters such as U+FEFF.</source>
        <translation>La ligne %1 de la liste n&apos;affiche rien&#xa0;: elle ne contient que des espaces ou des caractères invisibles comme U+FEFF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 of the list is longer than %2 characters: &quot;%3&quot;.</source>
        <translation>La ligne %1 de la liste dépasse %2 caractères&#xa0;: «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list has more than %1 entries; a game takes at most %1.</source>
        <translation>La liste contient plus de %1 entrées&#xa0;; une partie en accepte %1 au maximum.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left out as a repeat: %1.</source>
        <translation>Écarté car en double&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out as repeats: %1.</source>
        <translation>Écartés car en double&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The folder has %n picture, but %1 needs at least %2.</source>
        <translation>
            <numerusform>Le dossier contient %n image, mais %1 en demande au moins %2.</numerusform>
            <numerusform>Le dossier contient %n images, mais %1 en demande au moins %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The folder has %n pictures, but %1 needs at least %2.</source>
        <translation>
            <numerusform>Le dossier contient %n image, mais %1 en demande au moins %2.</numerusform>
            <numerusform>Le dossier contient %n images, mais %1 en demande au moins %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entry, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La liste contient %n entrée, mais %1 en demande au moins %2.</numerusform>
            <numerusform>La liste contient %n entrées, mais %1 en demande au moins %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entries, but %1 needs at least %2.</source>
        <translation>
            <numerusform>La liste contient %n entrée, mais %1 en demande au moins %2.</numerusform>
            <numerusform>La liste contient %n entrées, mais %1 en demande au moins %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With %1 pictures for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more pictures play better.</source>
        <translation>Avec %1 images pour les %2 cases d&apos;un carton, les cartons se ressemblent beaucoup et beaucoup seront remplis en même temps&#xa0;; le jeu est meilleur avec %3 images ou plus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With %1 entries for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more entries play better.</source>
        <translation>Avec %1 entrées pour les %2 cases d&apos;un carton, les cartons se ressemblent beaucoup et beaucoup seront remplis en même temps&#xa0;; le jeu est meilleur avec %3 entrées ou plus.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <location filename="../src/export/ExportMenu.cpp" line="+32"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; already exists. %2 and choose it to replace it.</source>
        <extracomment>%2 is what to do again, as in &quot;Export again&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Choisissez-le à nouveau avec «&#xa0;%2&#xa0;» pour le remplacer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Sheets</source>
        <translation>Exporter des feuilles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export again</source>
        <translation>Exporter à nouveau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting sheets...</source>
        <translation>Export des feuilles…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1: sheet %2 written to &quot;%3&quot;.</source>
        <translation>Partie %1&#xa0;: feuille %2 écrite dans «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game %1: sheets %2 to %3 written to &quot;%4&quot;.</source>
        <translation>Partie %1&#xa0;: feuilles %2 à %3 écrites dans «&#xa0;%4&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FontCoverage</name>
    <message>
        <location filename="../src/sheet/FontCoverage.cpp" line="+29"/>
        <source>Latin</source>
        <translation>latin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>cyrillique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenian</source>
        <translation>arménien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>hébreu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syriac</source>
        <translation>syriaque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thaana</source>
        <translation>thâna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devanagari</source>
        <translation>dévanagari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bengali</source>
        <translation>bengali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gurmukhi</source>
        <translation>gourmoukhî</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gujarati</source>
        <translation>goudjarati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odia</source>
        <translation>odia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamil</source>
        <translation>tamoul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telugu</source>
        <translation>télougou</translation>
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
        <translation>cingalais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>thaï</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lao</source>
        <translation>lao</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tibetan</source>
        <translation>tibétain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Myanmar</source>
        <translation>birman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Georgian</source>
        <translation>géorgien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hangul</source>
        <translation>hangûl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethiopic</source>
        <translation>éthiopien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherokee</source>
        <translation>cherokee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canadian syllabics</source>
        <translation>syllabaire autochtone canadien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Khmer</source>
        <translation>khmer</translation>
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
        <translation>vaï</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Javanese</source>
        <translation>javanais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balinese</source>
        <translation>balinais</translation>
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
        <translation>le caractère %1, à usage privé ou pas encore attribué</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>emoji</source>
        <translation>émoji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the symbol %1</source>
        <translation>le symbole %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the letter %1</source>
        <translation>la lettre %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Change them.</source>
        <translation>Aucune police de cet ordinateur ne sait dessiner ces noms d&apos;images, qui seraient donc imprimés vides&#xa0;: %1. Modifiez-les.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Change them.</source>
        <translation>Aucune police de cet ordinateur ne sait dessiner ces mots, qui seraient donc imprimés vides&#xa0;: %1. Modifiez-les.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Change them.</source>
        <translation>Aucune police de cet ordinateur ne sait dessiner ces numéros, qui seraient donc imprimés vides&#xa0;: %1. Modifiez-les.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Aucune police de cet ordinateur ne sait dessiner ces noms d&apos;images, qui seraient donc imprimés vides&#xa0;: %1. Installez les paquets de polices indiqués (sudo apt install %2), ou modifiez-les.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Aucune police de cet ordinateur ne sait dessiner ces mots, qui seraient donc imprimés vides&#xa0;: %1. Installez les paquets de polices indiqués (sudo apt install %2), ou modifiez-les.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Aucune police de cet ordinateur ne sait dessiner ces numéros, qui seraient donc imprimés vides&#xa0;: %1. Installez les paquets de polices indiqués (sudo apt install %2), ou modifiez-les.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>an entry (what no font draws in it)</comment>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2, in %3)</source>
        <comment>an entry (what no font draws in it, in a font package)</comment>
        <translation>«&#xa0;%1&#xa0;» (%2, dans %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <location filename="../src/caller/GameChoice.cpp" line="+17"/>
        <source>The saved games in &quot;%1&quot; cannot be read: %2</source>
        <translation>Les parties enregistrées dans «&#xa0;%1&#xa0;» ne peuvent pas être lues&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The saved game in &quot;%1&quot; cannot be read: %2</source>
        <translation>La partie enregistrée dans «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It could not be moved aside.</source>
        <translation>Elle n&apos;a pas pu être mise de côté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It was moved to &quot;%1&quot;.</source>
        <translation>Elle a été déplacée vers «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved game in &quot;%1&quot; cannot be used: %2 %3 A new game begins.</source>
        <extracomment>%2 is why the game cannot be used, %3 where its file went: each a sentence of its own</extracomment>
        <translation>La partie enregistrée dans «&#xa0;%1&#xa0;» ne peut pas être utilisée&#xa0;: %2 %3 Une nouvelle partie commence.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code of the new game:</source>
        <translation>Code de la nouvelle partie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <location filename="../src/cards/GameCode.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a game code: it may not contain &quot;%2&quot; (a code uses the digits 2-9 and the letters except I, L and O).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de partie&#xa0;: il ne peut pas contenir «&#xa0;%2&#xa0;» (un code utilise les chiffres de 2 à 9 et les lettres sauf I, L et O).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a game code: a code has 6 characters.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de partie&#xa0;: un code comporte 6 caractères.</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <location filename="../src/game/GameFile.cpp" line="+41"/>
        <source>it is far too large for a game.</source>
        <translation>le fichier est bien trop grand pour une partie.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its code: %1</source>
        <translation>son code&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/game/GameFileFields.cpp" line="+44"/>
        <source>%1 is not a call from 1 to %2.</source>
        <translation>%1 n&apos;est pas un tirage de 1 à %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is called twice.</source>
        <translation>%1 figure deux fois parmi les tirages.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it has %1 call times for %2 calls.</source>
        <translation>elle a %1 heures de tirage pour %2 tirages.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its call time %1 is not a time.</source>
        <translation>son heure de tirage %1 n&apos;est pas une heure valide.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>its kind %1 is none of %2.</source>
        <translation>son type %1 ne fait pas partie de&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>grid size</source>
        <translation>taille de grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cards per page</source>
        <translation>cartons par page</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 %2 is none of %3.</source>
        <extracomment>%1 is &quot;grid size&quot; or &quot;cards per page&quot;, %2 the value read.</extracomment>
        <translation>son réglage «&#xa0;%1&#xa0;» vaut %2, qui ne fait pas partie de&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its free centre %1 is neither yes nor no.</source>
        <translation>sa case centrale libre %1 n&apos;est ni yes ni no.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has more than %1 entries.</source>
        <translation>elle a plus de %1 entrées.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its entry %1 holds a control character.</source>
        <translation>son entrée %1 contient un caractère de contrôle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 shows nothing.</source>
        <translation>son entrée %1 n&apos;affiche rien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 is longer than %2 letters.</source>
        <translation>son entrée %1 dépasse %2 lettres.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its picture %1 is not a sha256 and a file name.</source>
        <translation>son image %1 n&apos;est pas un sha256 suivi d&apos;un nom de fichier.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its secret %1 is not 16 to 64 bytes in hexadecimal.</source>
        <translation>son secret %1 n&apos;est pas composé de 16 à 64 octets en hexadécimal.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its sheets made %1 are not sheet numbers as in 1-40,45-50.</source>
        <translation>ses feuilles faites %1 ne sont pas des numéros de feuilles comme 1-40,45-50.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its phone card %1 is not a card number of its own and a name.</source>
        <translation>son carton de téléphone %1 n&apos;est pas un numéro de carton unique suivi d&apos;un nom.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 time %2 is not a time.</source>
        <translation>son heure %1 %2 n&apos;est pas une heure valide.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its own pattern %1 is not a name of its own in double quotes followed by rows of X and ., with one X at least.</source>
        <translation>sa figure personnalisée %1 n&apos;est pas un nom unique entre guillemets suivi de rangées de X et de ., avec au moins un X.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it has no pattern.</source>
        <translation>elle n&apos;a pas de figure.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its stage play %1 is neither on nor off.</source>
        <translation>son jeu par étapes %1 n&apos;est ni on ni off.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its stage %1 is none of %2.</source>
        <translation>son étape %1 ne fait pas partie de&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no calls line.</source>
        <translation>elle n&apos;a pas de ligne de tirages.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its calls: %1</source>
        <translation>ses tirages&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its winner %1 is not a card number, a call count, a time and a pattern.</source>
        <translation>son gagnant %1 n&apos;est pas un numéro de carton, un nombre de tirages, une heure et une figure.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <location filename="../src/cards/GameKind.cpp" line="+18"/>
        <source>card</source>
        <translation>carton</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cards</source>
        <translation>cartons</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet</source>
        <extracomment>A page of cards, as one number counts them.</extracomment>
        <translation>feuille</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sheets</source>
        <translation>feuilles</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;%1&quot; is not a %2 number: write the %3 and the %2, as in 12-3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de %2&#xa0;: écrivez le numéro de %3 puis celui du %2, par exemple 12-3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a %2 number: %3 are numbered 1 to %4.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de %2&#xa0;: les %3 sont numérotées de 1 à %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: each %3 holds one %2, so it ends in -1.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de %2&#xa0;: chaque %3 ne compte qu&apos;un %2, le numéro se termine donc par -1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: the %2 after the dash is 1 to %3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de %2&#xa0;: le numéro après le tiret va de 1 à %3.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers75.cpp" line="+49"/>
        <source>Numbers 1-75</source>
        <translation>Numéros de 1 à 75</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cards/Numbers90.cpp" line="+50"/>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/cards/Numbers90.cpp" line="+1"/>
        <source>numbers</source>
        <translation>numéros</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 75, with or without its letter, as in B12 or 12.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro valable&#xa0;: écrivez un numéro de 1 à 75, avec ou sans sa lettre, par exemple B12 ou 12.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 75.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro valable&#xa0;: les numéros vont de 1 à 75.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has the wrong letter: %2 is %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas la bonne lettre&#xa0;: %2 s&apos;écrit %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cards/Numbers90.cpp" line="+19"/>
        <source>%1 is called twice.</source>
        <translation>%1 figure deux fois parmi les tirages.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers90.cpp" line="-26"/>
        <source>Numbers 1-90 (tickets)</source>
        <translation>Numéros de 1 à 90 (cartons de loto)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 90, as in 42.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro valable&#xa0;: écrivez un numéro de 1 à 90, par exemple 42.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 90.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro valable&#xa0;: les numéros vont de 1 à 90.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ticket</source>
        <translation>carton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tickets</source>
        <translation>cartons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strip</source>
        <extracomment>Six tickets printed together.</extracomment>
        <translation>bande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strips</source>
        <translation>bandes</translation>
    </message>
    <message>
        <location filename="../src/cards/OwnWords.cpp" line="+179"/>
        <source>&quot;%1&quot; is called twice.</source>
        <translation>«&#xa0;%1&#xa0;» figure deux fois parmi les tirages.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2; to name &quot;%3&quot;, double its commas: &quot;%4&quot;.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie des %2 de la partie&#xa0;; pour désigner «&#xa0;%3&#xa0;», doublez ses virgules&#xa0;: «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie des %2 de la partie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own words</source>
        <translation>Mots personnalisés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>word</source>
        <translation>mot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>words</source>
        <translation>mots</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own pictures</source>
        <translation>Images personnalisées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pictures</source>
        <translation>images</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <location filename="../src/game/GameLibrary.cpp" line="+47"/>
        <source>it is not a folder.</source>
        <translation>ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its folder could not be made.</source>
        <translation>son dossier n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its lock file could not be made.</source>
        <translation>son fichier de verrou n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its file is held by another program.</source>
        <translation>son fichier est utilisé par un autre programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its file is held by &quot;%1&quot; (process %2) on the computer &quot;%3&quot;.</source>
        <translation>son fichier est utilisé par «&#xa0;%1&#xa0;» (processus %2) sur l&apos;ordinateur «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file is held by &quot;%1&quot; (process %2).</source>
        <translation>son fichier est utilisé par «&#xa0;%1&#xa0;» (processus %2).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>its code %1 is not the one its name gives.</source>
        <translation>son code %1 ne correspond pas à celui de son nom.</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>there is no folder for the program&apos;s data.</source>
        <translation>il n&apos;y a pas de dossier pour les données du programme.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it was saved before with other settings, which deal other cards.</source>
        <translation>elle a été enregistrée auparavant avec d&apos;autres réglages, qui distribuent d&apos;autres cartons.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved file cannot be read: %1</source>
        <translation>son fichier enregistré ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet %1 is dealt to a player&apos;s phone; print sheets below %2.</source>
        <translation>la feuille %1 est attribuée au téléphone d&apos;un joueur&#xa0;; imprimez des feuilles de numéro inférieur à %2.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <location filename="../src/play/GamePlay.cpp" line="+24"/>
        <source>%1 %2 wins %3.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won</extracomment>
        <translation>%1 %2 gagne avec %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not confirmed as a winner.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2 n&apos;est pas confirmé comme gagnant.</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>%1 %2: %3</source>
        <extracomment>&quot;Card 12-3: Wins with Any line …&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the check&apos;s verdict</extracomment>
        <translation>%1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirmed as a winner of %1.</source>
        <translation>Confirmé comme gagnant de %1.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <location filename="../src/report/GameReport.cpp" line="+138"/>
        <source>Quillbrook game report · game %1 · page %L2</source>
        <translation>Compte rendu de partie Quillbrook · partie %1 · page %L2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>stages %1</source>
        <extracomment>%1 is the stages&apos; names, as &quot;One line, Two lines, Full house&quot;</extracomment>
        <translation>étapes %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 made:</source>
        <extracomment>%1 is the game&apos;s sheets, capitalised: &quot;Sheets&quot; or &quot;Strips&quot;; the label before the sheets&apos; numbers</extracomment>
        <translation>%1 faites :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played for:</source>
        <translation>Figure jouée&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls made:</source>
        <translation>Tirages effectués&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <comment>the number of a call, in order</comment>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>a call made, as B12</comment>
        <translation>Tirage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No calls were made.</source>
        <translation>Aucun tirage n&apos;a été effectué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winners</source>
        <translation>Gagnants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No winners were recorded.</source>
        <translation>Aucun gagnant n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern or stage</source>
        <translation>Figure ou étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>the number of the call that won</comment>
        <translation>N° de tirage</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not known</source>
        <comment>the time of a call or a win</comment>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The report could not be written to &quot;%1&quot;: %2</source>
        <translation>Le compte rendu n&apos;a pas pu être écrit dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillbrook game report, game %1</source>
        <translation>Compte rendu de partie Quillbrook, partie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>le PDF n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>GameReportMenu</name>
    <message>
        <location filename="../src/app/GameReportMenu.cpp" line="+16"/>
        <source>Game Report</source>
        <translation>Compte rendu de partie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game code:</source>
        <translation>Code de la partie&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no saved game %1.</source>
        <translation>Il n&apos;y a pas de partie enregistrée %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game %1 cannot be read: %2</source>
        <translation>La partie enregistrée %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write the report again</source>
        <translation>Réécrire le compte rendu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Game %1: report written to &quot;%2&quot;.</source>
        <translation>Partie %1&#xa0;: compte rendu enregistré dans «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message>
        <location filename="../src/start/GameStartDialog.cpp" line="+66"/>
        <source>Show names</source>
        <translation>Afficher les noms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free centre</source>
        <translation>Case centrale libre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>One entry a line</source>
        <translation>Une entrée par ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load...</source>
        <translation>Charger…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save...</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kind of game:</source>
        <translation>Type de partie&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words:</source>
        <translation>Mots&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures:</source>
        <translation>Images&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size:</source>
        <translation>Taille des cartons&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of sheets:</source>
        <translation>Nombre de feuilles&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game code (a new game&apos;s is filled in):</source>
        <translation>Code de la partie (celui d&apos;une nouvelle partie est déjà rempli)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First sheet number:</source>
        <translation>Numéro de la première feuille&#xa0;:</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>The patterns in brackets and the &quot;;;&quot; between the choices stay as they are.</extracomment>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load List</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Text files (*.txt)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list could not be saved to &quot;%1&quot;: %2</source>
        <translation>La liste n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 (%n pictures)</source>
        <translation>
            <numerusform>%1 (%n image)</numerusform>
            <numerusform>%1 (%n images)</numerusform>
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
        <translation>Bandes par page&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cards per page:</source>
        <translation>Cartons par page&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type or paste the words, one a line, or load them from a file.</source>
        <translation>Tapez ou collez les mots, un par ligne, ou chargez-les depuis un fichier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the folder of pictures.</source>
        <translation>Choisissez le dossier des images.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <location filename="../src/game/GameTexts.cpp" line="+18"/>
        <source>No calls yet.</source>
        <translation>Aucun tirage pour l&apos;instant.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n calls: %1</source>
        <translation>
            <numerusform>%n tirage&#xa0;: %1</numerusform>
            <numerusform>%n tirages&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1
Pattern %2 (%3)</source>
        <extracomment>%2 is the pattern as shown, %3 its name on the command line.</extracomment>
        <translation>Partie %1
Figure %2 (%3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1 is played for the pattern &quot;%2&quot;, which is no longer among the patterns: it goes on with %3.</source>
        <translation>La partie %1 se joue avec la figure «&#xa0;%2&#xa0;», qui ne fait plus partie des figures&#xa0;: elle continue avec %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no %1 recorded</source>
        <extracomment>%1 is &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>%1&#xa0;: aucune enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 printed %3</source>
        <extracomment>%1 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;, %2 their numbers (1-10), %3 when (&quot;today&quot;, &quot;on 3 May 2026&quot;).</extracomment>
        <translation>%1 %2, impression %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1 · %2 · %3</source>
        <translation>Partie %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>on a day not known</source>
        <translation>à une date inconnue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1</source>
        <extracomment>%1 is a date, as in &quot;3 May 2026&quot;.</extracomment>
        <translation>le %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none recorded</source>
        <translation>aucune enregistrée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no calls yet</source>
        <translation>aucun tirage pour l&apos;instant</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n calls</source>
        <translation>
            <numerusform>%n tirage</numerusform>
            <numerusform>%n tirages</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>All %1 called.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Tirage terminé&#xa0;: il ne reste plus de %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 was not made for game %3: its %4 are %5.</source>
        <extracomment>%1 is &quot;Sheet&quot; or &quot;Strip&quot;, %4 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>%1 %2 n&apos;a pas été faite pour la partie %3&#xa0;: ses %4 sont %5.</translation>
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
        <translation>La partie %1 n&apos;a pas pu être enregistrée, le Boulier ne la proposera donc pas&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so its %4 will be taken as not made: %5</source>
        <extracomment>%2 is &quot;sheet&quot; or &quot;strip&quot;, %3 its number, %4 &quot;cards&quot; or &quot;tickets&quot;.</extracomment>
        <translation>La partie %1 est enregistrée et le Boulier la propose, mais sa %2 %3 n&apos;a pas pu y être notée&#xa0;; ses %4 seront donc considérés comme non faits&#xa0;: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so their %4 will be taken as not made: %5</source>
        <translation>La partie %1 est enregistrée et le Boulier la propose, mais ses %2 %3 n&apos;ont pas pu y être notées&#xa0;; leurs %4 seront donc considérés comme non faits&#xa0;: %5</translation>
    </message>
</context>
<context>
    <name>HallDisplay</name>
    <message>
        <location filename="../src/display/HallDisplay.cpp" line="+72"/>
        <source>Hall Display</source>
        <translation>Écran de salle</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 %2 wins: %3</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the player&apos;s name</extracomment>
        <translation>%1 %2 gagne&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before: %1</source>
        <translation>Avant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stage %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Play on your phone: %1</source>
        <translation>Jouez sur votre téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Checking %1 %2</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>Vérification&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winners: %1</source>
        <translation>Gagnants&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Show Join Code</source>
        <translation>Afficher le code de connexion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HallLook</name>
    <message>
        <location filename="../src/display/HallLook.cpp" line="+29"/>
        <source>Light</source>
        <comment>the hall display&apos;s look: dark text on light</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <comment>the hall display&apos;s look: light text on dark</comment>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/info/Help.cpp" line="+14"/>
        <source>This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with unique random numbers.  You can add two Titles, select the Bingo Sheet Background and select the &quot;Free Space&quot; Picture.</source>
        <translation>Cette application a été développée pour créer des feuilles de loto. Chaque feuille de loto comporte quatre cartons aux numéros aléatoires uniques. Vous pouvez ajouter deux titres, choisir le fond de la feuille et choisir l&apos;image de la «&#xa0;case libre&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet.</source>
        <translation>Au lancement de Quillbrook, vous voyez le panneau de réglages puis, après un instant, la feuille de loto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down menu for the font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, green, gray and white) and checkboxes for bold and italic choices.</source>
        <translation>          a.  Chaque titre a un champ pour saisir le texte voulu (23 caractères au plus), un menu déroulant pour la taille de police (40, 36, 32, 28), un menu déroulant pour la couleur de police (noir, rouge, bleu, vert, gris et blanc) et des cases à cocher pour le gras et l&apos;italique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>          b.  Set up each Title as desired.  Changes will be seen immediately.</source>
        <translation>          b.  Réglez chaque titre comme vous le souhaitez. Les modifications s&apos;affichent immédiatement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, and Artistic) or click on the &quot;Use JPG&quot; button to select your own image.  If you choose to use your own JPG image, it is best to pick an image with &quot;Portrait&quot; layout because the image will be stretched to fit the Bingo Sheet.  The change will be seen immediately.</source>
        <translation>        c.  Choisissez le fond de la feuille de loto dans le menu déroulant (Blanc, Vert, Bleu, Eau et Artistique) ou cliquez sur le bouton «&#xa0;Utiliser un JPG&#xa0;» pour choisir votre propre image. Si vous utilisez votre propre image JPG, mieux vaut une image en orientation «&#xa0;Portrait&#xa0;», car elle sera étirée pour remplir la feuille de loto. La modification s&apos;affiche immédiatement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>        d.  Select the &quot;Free Space&quot; Picture in the center of each Bingo Card using the drop-down menu (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be seen immediately.</source>
        <translation>        d.  Choisissez l&apos;image de la «&#xa0;case libre&#xa0;» au centre de chaque carton dans le menu déroulant (Gâteau d&apos;anniversaire, Jouet, Fleur, Pièce montée, Bague en diamant, Croix et Bébé). La modification s&apos;affiche immédiatement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the Control Panel window is active (clicked).</source>
        <translation>Remarque&#xa0;: cliquez sur la feuille de loto pour voir ses vraies couleurs&#xa0;; elles sont atténuées quand la fenêtre du panneau de réglages est active (après un clic).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you are happy with the Bingo Sheet, click on the &quot;Print Sheet&quot; button.</source>
        <translation>Quand la feuille de loto vous convient, cliquez sur le bouton «&#xa0;Imprimer la feuille&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        a.  Make sure you set the Copies to &quot;1&quot; (you do not want duplicate copies).  The dialog box that appears has four choices.</source>
        <translation>        a.  Vérifiez que le nombre de copies est à «&#xa0;1&#xa0;» (pour ne pas imprimer de doublons). La boîte de dialogue qui s&apos;ouvre propose quatre choix.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        b.  Click on the &quot;PDF&quot; button if you want to make a pdf file (this would be unusual).</source>
        <translation>        b.  Cliquez sur le bouton «&#xa0;PDF&#xa0;» si vous voulez créer un fichier PDF (ce qui serait inhabituel).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        c.  Click on the &quot;Preview&quot; button if you want to see the image before printing (good idea if you want to see the image at a higher scale).</source>
        <translation>        c.  Cliquez sur le bouton «&#xa0;Aperçu&#xa0;» pour voir l&apos;image avant l&apos;impression (bonne idée si vous voulez la voir en plus grand).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        d.  Click on the &quot;Cancel&quot; button if you decide to make changes before printing.</source>
        <translation>        d.  Cliquez sur le bouton «&#xa0;Annuler&#xa0;» si vous décidez de faire des modifications avant l&apos;impression.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        e.  Click on the &quot;Print&quot; button to print the image.</source>
        <translation>        e.  Cliquez sur le bouton «&#xa0;Imprimer&#xa0;» pour imprimer l&apos;image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the Control Panel&apos;s &quot;Print Sheet&quot; button to make another Bingo Sheet.</source>
        <translation>Cliquez sur le bouton «&#xa0;Imprimer la feuille&#xa0;» du panneau de réglages pour faire une autre feuille de loto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control Panel settings are saved between sessions.</source>
        <translation>Les réglages du panneau sont conservés d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application icon: a bingo card drawn by the Quillbrook developers with the program&apos;s own artwork generator (letters in DejaVu Sans Bold).</source>
        <translation>Icône de l&apos;application&#xa0;: un carton de loto dessiné par les développeurs de Quillbrook avec le générateur d&apos;illustrations du programme (lettres en DejaVu Sans Bold).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a screen resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock should be set to not interfere.</source>
        <translation>Important&#xa0;: comme cette application imprime la feuille de loto à partir d&apos;une capture d&apos;écran, il faut une résolution d&apos;écran d&apos;au moins 1024 x 768 (la fenêtre de la feuille de loto fait 748 pixels de haut). Le Dock doit être réglé pour ne pas gêner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Caller (Game &gt; Call Numbers...) is worked from the keyboard:  Return or Space makes the next call, Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B (&quot;Bingo!&quot;) puts the card number field in focus for a claim and holds automatic calling, Return there checks the card, Escape leaves the field, and F5 shows or hides the hall display.</source>
        <translation>Le Boulier (Partie &gt; Tirer les numéros…) se pilote au clavier&#xa0;: Entrée ou Espace tire le numéro suivant, Ctrl+Z annule le dernier tirage, P suspend le tirage automatique et P à nouveau le relance, B («&#xa0;Bingo&#xa0;!&#xa0;») place le curseur dans le champ du numéro de carton pour une annonce et suspend le tirage automatique, Entrée y vérifie alors le carton, Échap quitte le champ, et F5 affiche ou masque l&apos;écran de salle.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../src/app/LanguageMenu.cpp" line="+27"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Desktop&apos;s Language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quillbrook goes on speaking %1.</source>
        <translation>La langue de Quillbrook reste&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quillbrook speaks %1 from its next start.</source>
        <translation>La langue de Quillbrook sera %1 à partir du prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/sheet/ListFile.cpp" line="+16"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is larger than a list can be (1 MB).</source>
        <translation>«&#xa0;%1&#xa0;» dépasse la taille maximale d&apos;une liste (1 Mo).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <location filename="../src/app/MenuBar1.cpp" line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Help</source>
        <translation>Imprimer l&apos;aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Sheets...</source>
        <translation>Exporter des feuilles…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Sheets...</source>
        <translation>Imprimer des feuilles…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game Report...</source>
        <translation>Compte rendu de partie…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Numbers...</source>
        <translation>Tirer les numéros…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Hall Display</source>
        <translation>Afficher l&apos;écran de salle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players&apos; Phones</source>
        <translation>Téléphones des joueurs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit Patterns...</source>
        <translation>Modifier les figures…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>Keep the space at the end of the caption.</extracomment>
        <translation>Aide </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
</context>
<context>
    <name>OpenGameDialog</name>
    <message>
        <location filename="../src/caller/OpenGameDialog.cpp" line="+15"/>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sheets made</source>
        <translation>Feuilles faites</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No game is saved yet.</source>
        <translation>Aucune partie n&apos;est encore enregistrée.</translation>
    </message>
</context>
<context>
    <name>Outside</name>
    <message>
        <location filename="../src/outside/QtOutside.cpp" line="+123"/>
        <source>Go to Website</source>
        <translation>Aller sur le site web</translation>
    </message>
</context>
<context>
    <name>OwnPatterns</name>
    <message>
        <location filename="../src/cards/OwnPatterns.cpp" line="+117"/>
        <source>A pattern needs a name.</source>
        <translation>Une figure doit avoir un nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may not start or end with a space.</source>
        <translation>Le nom d&apos;une figure ne peut ni commencer ni finir par une espace.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may be %1 letters long at most.</source>
        <translation>Le nom d&apos;une figure ne peut pas dépasser %1 lettres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pattern&apos;s name may not hold control characters.</source>
        <translation>Le nom d&apos;une figure ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of a built-in pattern.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d&apos;une figure prédéfinie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a pattern named &quot;%1&quot; already.</source>
        <translation>Il existe déjà une figure nommée «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <location filename="../src/export/PageProgress.cpp" line="+6"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <location filename="../src/patterns/PatternEditor.cpp" line="+61"/>
        <source>The pattern &quot;%1&quot; cannot be renamed: the saved game %2 is played for it.</source>
        <translation>La figure «&#xa0;%1&#xa0;» ne peut pas être renommée&#xa0;: la partie enregistrée %2 se joue avec elle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern &quot;%1&quot; cannot be deleted: the saved game %2 is played for it.</source>
        <translation>La figure «&#xa0;%1&#xa0;» ne peut pas être supprimée&#xa0;: la partie enregistrée %2 se joue avec elle.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Own Patterns</source>
        <translation>Figures personnalisées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New...</source>
        <translation>Nouvelle…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename...</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>No own patterns yet: New... makes one.</source>
        <translation>Aucune figure personnalisée pour l&apos;instant&#xa0;: «&#xa0;Nouvelle…&#xa0;» en crée une.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For cards of %1x%1. Click the cells that must be covered.</source>
        <translation>Pour cartons %1x%1. Cliquez sur les cases qui doivent être couvertes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name of the pattern:</source>
        <translation>Nom de la figure&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Pattern</source>
        <translation>Nouvelle figure</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells a side of the cards it is for:</source>
        <translation>Cases par côté des cartons concernés&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename Pattern</source>
        <translation>Renommer la figure</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete the pattern &quot;%1&quot;?</source>
        <translation>Supprimer la figure «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The pattern &quot;%1&quot; has no cell covered: click the cells that must be covered, or delete it.</source>
        <translation>La figure «&#xa0;%1&#xa0;» n&apos;a aucune case couverte&#xa0;: cliquez sur les cases qui doivent l&apos;être, ou supprimez-la.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <location filename="../src/cards/Patterns.cpp" line="+9"/>
        <source>Any line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line</source>
        <translation>Quine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two lines</source>
        <translation>Double quine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four corners</source>
        <translation>Quatre coins</translation>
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
        <translation>Contour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full house</source>
        <translation>Carton plein</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>diagonal from top left</source>
        <translation>diagonale partant d&apos;en haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal from bottom left</source>
        <translation>diagonale partant d&apos;en bas à gauche</translation>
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
        <translation>Scannez le code affiché à l&apos;écran pour participer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game {code}</source>
        <translation>Partie {code}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection lost: trying again…</source>
        <translation>Connexion perdue&#xa0;: nouvelle tentative…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No network: waiting for it to come back…</source>
        <translation>Pas de réseau&#xa0;: en attente de son retour…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This code is not for the game being played now. Scan the code on the screen again.</source>
        <translation>Ce code n&apos;est pas celui de la partie en cours. Scannez à nouveau le code affiché à l&apos;écran.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your cards are open in another tab or phone.</source>
        <translation>Vos cartons sont ouverts dans un autre onglet ou sur un autre téléphone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use my cards here</source>
        <translation>Utiliser mes cartons ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest call</source>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the first call</source>
        <translation>En attente du premier tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call {count} of {of}</source>
        <translation>Tirage {count} sur {of}</translation>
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
        <translation>Avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing for</source>
        <translation>Figure jouée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called: {text}</source>
        <translation>Tiré&#xa0;: {text}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>{text} was taken back</source>
        <translation>Tirage annulé&#xa0;: {text}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your cards</source>
        <translation>Vos cartons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no cards yet. Add your printed card or ask to be dealt cards below.</source>
        <translation>Vous n&apos;avez pas encore de carton. Ajoutez votre carton imprimé ou demandez qu&apos;on vous distribue des cartons ci-dessous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {number}</source>
        <translation>Carton {number}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write these numbers down, they are your cards: {numbers}</source>
        <translation>Notez ces numéros, ce sont vos cartons&#xa0;: {numbers}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the caller&apos;s approval: {numbers}</source>
        <translation>En attente de l&apos;accord de l&apos;animateur&#xa0;: {numbers}</translation>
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
        <translation>Bingo&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <extracomment>A button under a card: take the card off this phone</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove card {number} from this phone?</source>
        <translation>Retirer le carton {number} de ce téléphone&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{text}: called, not daubed yet</source>
        <extracomment>Read aloud for a card&apos;s cell whose number was called but is not marked</extracomment>
        <translation>{text}&#xa0;: tiré, pas encore marqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking card {card}…</source>
        <translation>Vérification du carton {card}…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! The caller is checking it.</source>
        <translation>Le carton {card} gagne&#xa0;! L&apos;animateur le vérifie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet on card {card}: keep playing!</source>
        <translation>Pas encore sur le carton {card}&#xa0;: continuez à jouer&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet: keep playing!</source>
        <translation>Pas encore&#xa0;: continuez à jouer&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} cannot win in this game.</source>
        <translation>Le carton {card} ne peut pas gagner dans cette partie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! Well done!</source>
        <translation>Le carton {card} gagne&#xa0;! Bravo&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Well done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The caller did not accept card {card} this time.</source>
        <translation>L&apos;animateur n&apos;a pas validé le carton {card} cette fois-ci.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}</source>
        <translation>Le carton {card} gagne ({pattern})</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}: {name}</source>
        <translation>Le carton {card} gagne ({pattern})&#xa0;: {name}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shown to the caller with your cards (up to 24 letters).</source>
        <translation>Affiché à l&apos;animateur avec vos cartons (24 lettres au plus).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save name</source>
        <translation>Enregistrer le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Add my printed card</source>
        <translation>Ajouter mon carton imprimé</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the card number and the three-letter check code printed beside it.</source>
        <translation>Tapez le numéro du carton et le code de contrôle de trois caractères imprimé à côté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card number</source>
        <translation>Numéro du carton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check code</source>
        <extracomment>The three letters printed beside a card&apos;s number</extracomment>
        <translation>Code de contrôle</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Deal me cards</source>
        <translation>Me distribuer des cartons</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>No printed card? The game deals you cards to play on this phone.</source>
        <translation>Pas de carton imprimé&#xa0;? La partie vous distribue des cartons pour jouer sur ce téléphone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many</source>
        <translation>Combien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daub called numbers for me</source>
        <extracomment>Daub: mark a number on a card as called</extracomment>
        <translation>Marquer pour moi les numéros tirés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound on each call</source>
        <translation>Son à chaque tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate on each call</source>
        <translation>Vibrer à chaque tirage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That check code does not match card {card}. Please look at the code printed beside the card&apos;s number.</source>
        <translation>Ce code de contrôle ne correspond pas au carton {card}. Vérifiez le code imprimé à côté du numéro du carton.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Card {card} is already on another phone. The caller can free it for you.</source>
        <translation>Le carton {card} est déjà sur un autre téléphone. L&apos;animateur peut le libérer pour vous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no card {card} in this game. Please check the number.</source>
        <translation>Il n&apos;y a pas de carton {card} dans cette partie. Vérifiez le numéro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>You have as many cards as one phone may hold.</source>
        <translation>Vous avez déjà autant de cartons qu&apos;un téléphone peut en avoir.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Too many tries just now. Please wait a minute and try again.</source>
        <translation>Trop de tentatives pour le moment. Attendez une minute puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take that card. Please ask the caller about it.</source>
        <translation>L&apos;animateur n&apos;a pas autorisé ce téléphone à prendre ce carton. Demandez-lui pourquoi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There are no more cards to deal in this game.</source>
        <translation>Il n&apos;y a plus de cartons à distribuer dans cette partie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That card is not on this phone any more.</source>
        <translation>Ce carton n&apos;est plus sur ce téléphone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected just now: please try again in a moment.</source>
        <translation>Pas de connexion pour le moment&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That did not work. Please try again.</source>
        <translation>Ça n&apos;a pas marché. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>PhonesSwitch</name>
    <message>
        <location filename="../src/caller/PhonesSwitch.cpp" line="+14"/>
        <source>Players&apos; phones</source>
        <translation>Téléphones des joueurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serves the game to the players&apos; phones in the room over the local network</source>
        <translation>Diffuse la partie sur les téléphones des joueurs présents dans la salle, par le réseau local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Players&apos; Phones...</source>
        <translation>Téléphones des joueurs…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n phones joined</source>
        <translation>
            <numerusform>%n téléphone connecté</numerusform>
            <numerusform>%n téléphones connectés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n claims waiting</source>
        <translation>
            <numerusform>%n annonce en attente</numerusform>
            <numerusform>%n annonces en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <location filename="../src/caller/PhonesWindow.cpp" line="+50"/>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wins, to confirm</source>
        <translation>gagne, à confirmer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not win yet</source>
        <translation>ne gagne pas encore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of a sheet never made</source>
        <translation>d&apos;une feuille jamais faite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>confirmed</source>
        <translation>confirmé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>refusé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Players&apos; Phones</source>
        <translation>Téléphones des joueurs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phones join over plain HTTP, as every game on a local network does. The join key in the address and the check codes printed beside the card numbers are what keep strangers out: only someone in the room, who sees the code on the screen, can join, and only the holder of a printed card can take it.</source>
        <translation>Les téléphones se connectent en HTTP simple, comme pour tout jeu sur un réseau local. Ce qui tient les inconnus à l&apos;écart, c&apos;est la clé d&apos;accès contenue dans l&apos;adresse et les codes de contrôle imprimés à côté des numéros de carton&#xa0;: seule une personne présente dans la salle, qui voit le code à l&apos;écran, peut se connecter, et seul le détenteur d&apos;un carton imprimé peut le prendre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port phones join on, from the next time the phones are turned on. At 8775, the next free one when it is taken. Open it in the firewall.</source>
        <translation>Le port sur lequel les téléphones se connectent, à partir de la prochaine activation des téléphones. Avec 8775, le suivant qui est libre s&apos;il est déjà pris. Ouvrez-le dans le pare-feu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joining</source>
        <translation>Connexion des joueurs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card</source>
        <translation>Carton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release Card</source>
        <translation>Libérer le carton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone lets the card chosen go, so another phone can take it</source>
        <translation>Le téléphone rend le carton choisi, pour qu&apos;un autre téléphone puisse le prendre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a claim to check its card in the Caller</source>
        <translation>Double-cliquez sur une annonce pour vérifier son carton dans le Boulier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Claims waiting, in order of arrival</source>
        <translation>Annonces en attente, par ordre d&apos;arrivée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Approve</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printed cards waiting for approval (a game without check codes)</source>
        <translation>Cartons imprimés en attente d&apos;accord (partie sans codes de contrôle)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The phones are off: turn them on beside the Caller&apos;s board or in Game &gt; Players&apos; Phones.</source>
        <translation>Les téléphones sont désactivés&#xa0;: activez-les à côté du tableau du Boulier ou dans Partie &gt; Téléphones des joueurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players join at any of these addresses, or by the QR code:</source>
        <translation>Les joueurs se connectent à l&apos;une de ces adresses ou avec le code QR&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Players join at this address, or by the QR code:</source>
        <translation>Les joueurs se connectent à cette adresse ou avec le code QR&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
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
        <translation>saisi dans le Boulier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None.</source>
        <translation>Aucune.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 asks to take %2 %3</source>
        <extracomment>%1 is the player&apos;s name, %2 the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %3 the card&apos;s number</extracomment>
        <translation>%1 demande à prendre le %2 %3</translation>
    </message>
</context>
<context>
    <name>PictureChanges</name>
    <message>
        <location filename="../src/sheet/PictureChanges.cpp" line="+19"/>
        <source>The folder of the game&apos;s pictures, &quot;%1&quot;, is gone.</source>
        <translation>Le dossier des images de la partie, «&#xa0;%1&#xa0;», a disparu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These pictures are gone or cannot be read: %1.</source>
        <translation>Ces images ont disparu ou ne peuvent pas être lues&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These pictures changed since the game was made: %1.</source>
        <translation>Ces images ont changé depuis la création de la partie&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <location filename="../src/sheet/PictureFolder.cpp" line="+28"/>
        <source>larger than 20 MB</source>
        <translation>plus de 20 Mo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a JPEG or PNG picture</source>
        <translation>pas une image JPEG ou PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>damaged or cut off</source>
        <translation>endommagée ou tronquée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a control character in its name</source>
        <translation>un caractère de contrôle dans son nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no name</source>
        <translation>pas de nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name longer than %1 characters</source>
        <translation>un nom de plus de %1 caractères</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>Le dossier ne contient aucune image JPEG ou PNG.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The folder holds %n pictures; a game takes at most %1.</source>
        <translation>
            <numerusform>Le dossier contient %n image&#xa0;; une partie en accepte %1 au maximum.</numerusform>
            <numerusform>Le dossier contient %n images&#xa0;; une partie en accepte %1 au maximum.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the same name as &quot;%1&quot;</source>
        <translation>le même nom que «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (%2)</source>
        <comment>a file (why it cannot be used)</comment>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These pictures cannot be used: %1.</source>
        <translation>Ces images ne peuvent pas être utilisées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="+23"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location filename="../src/sheet/Pictures.cpp" line="+88"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artistic</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birthday Cake</source>
        <translation>Gâteau d&apos;anniversaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toy</source>
        <translation>Jouet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wedding Cake</source>
        <translation>Pièce montée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond Ring</source>
        <translation>Bague en diamant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baby</source>
        <translation>Bébé</translation>
    </message>
</context>
<context>
    <name>PlayRow</name>
    <message>
        <location filename="../src/caller/PlayRow.cpp" line="+21"/>
        <source>Play in stages</source>
        <translation>Jouer par étapes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Stage</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How the hall display looks: light text on dark, or dark text on light</source>
        <translation>Aspect de l&apos;écran de salle&#xa0;: texte clair sur fond sombre, ou texte sombre sur fond clair</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Winning pattern:</source>
        <translation>Figure gagnante&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hall display:</source>
        <translation>Écran de salle&#xa0;:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>, then </source>
        <extracomment>Between the stages&apos; names in &quot;One line, then Two lines, then Full house, on the same calls&quot;</extracomment>
        <translation>, puis </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, on the same calls</source>
        <extracomment>%1 is the stages&apos; names in order, as &quot;One line, then Two lines, then Full house&quot;</extracomment>
        <translation>%1, avec les mêmes tirages</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stage %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Play stage %1 of %2, %3, on the same calls?</source>
        <translation>Jouer l&apos;étape %1 sur %2, %3, avec les mêmes tirages&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No winner of %1 is confirmed yet. %2</source>
        <extracomment>%2 is the question &quot;Play stage 2 of 3, Two lines, on the same calls?&quot;</extracomment>
        <translation>Aucun gagnant n&apos;est encore confirmé pour %1. %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <location filename="../src/play/PlayTexts.cpp" line="+11"/>
        <source>The game is saved to &quot;%1&quot;, but %2</source>
        <extracomment>%2 ends the sentence: &quot;its folder is read-only, so it was rewritten in place.&quot;</extracomment>
        <translation>La partie est enregistrée dans «&#xa0;%1&#xa0;», mais %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its file is read-only.</source>
        <extracomment>Why a game could not be saved, ending a sentence: &quot;The game could not be saved to &quot;…&quot;: its file is read-only.&quot;</extracomment>
        <translation>son fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%2 is why, a sentence of its own</extracomment>
        <translation>La partie n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game %1 cannot be saved to &quot;%2&quot;: %3 The calls go on and are shown here, but none of them is kept: they are lost when the Caller closes.</source>
        <extracomment>%3 is why, a sentence of its own</extracomment>
        <translation>La partie %1 ne peut pas être enregistrée dans «&#xa0;%2&#xa0;»&#xa0;: %3 Les tirages continuent et s&apos;affichent ici, mais aucun n&apos;est conservé&#xa0;: ils seront perdus à la fermeture du Boulier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is open in another window: shown here read-only, following its calls.</source>
        <translation>La partie %1 est ouverte dans une autre fenêtre&#xa0;: elle est affichée ici en lecture seule et suit ses tirages.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The window that played game %1 has closed: this window plays it from now on.</source>
        <translation>La fenêtre qui jouait la partie %1 s&apos;est fermée&#xa0;: cette fenêtre la joue désormais.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <location filename="../src/print/PrintOutcome.cpp" line="+14"/>
        <source>The sheets were not printed: %1</source>
        <translation>Les feuilles n&apos;ont pas été imprimées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help was not printed: %1</source>
        <translation>L&apos;aide n&apos;a pas été imprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sheet was not printed: %1</source>
        <translation>La feuille n&apos;a pas été imprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file &quot;%1&quot; could not be written.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer could not be started.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>l&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the printer reported an error.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>l&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file &quot;%1&quot; could not be written completely. Is the disk full?</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit entièrement. Le disque est-il plein&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PrintedSheet</name>
    <message>
        <location filename="../src/export/GamePages.cpp" line="+54"/>
        <source>Game %1 · Sheet %2</source>
        <translation>Partie %1 · Feuille %2</translation>
    </message>
    <message>
        <location filename="../src/export/TicketPages.cpp" line="+40"/>
        <source>Game %1 · Strip %2</source>
        <translation>Partie %1 · Bande %2</translation>
    </message>
</context>
<context>
    <name>RoomMessages</name>
    <message>
        <location filename="../src/room/RoomMessages.cpp" line="+47"/>
        <source>This join address is not for the game on the screen: scan the code on the screen again.</source>
        <translation>Cette adresse n&apos;est pas celle de la partie affichée à l&apos;écran&#xa0;: scannez à nouveau le code affiché.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone is not in the game yet: reload the page.</source>
        <translation>Le téléphone n&apos;a pas encore rejoint la partie&#xa0;: rechargez la page.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That is not the check code printed beside the card&apos;s number.</source>
        <translation>Ce n&apos;est pas le code de contrôle imprimé à côté du numéro du carton.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another phone holds this card. The caller can let it go.</source>
        <translation>Un autre téléphone a déjà ce carton. L&apos;animateur peut le libérer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no such card in this game.</source>
        <translation>Ce carton n&apos;existe pas dans cette partie.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A phone holds %n cards at most.</source>
        <translation>
            <numerusform>Un téléphone peut avoir %n carton au plus.</numerusform>
            <numerusform>Un téléphone peut avoir %n cartons au plus.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong codes from here: try again in a minute.</source>
        <translation>Trop de codes erronés depuis cet appareil&#xa0;: réessayez dans une minute.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take the card.</source>
        <translation>L&apos;animateur n&apos;a pas autorisé ce téléphone à prendre le carton.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No cards are left to deal.</source>
        <translation>Il ne reste plus de cartons à distribuer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone sent something the game does not understand: reload the page.</source>
        <translation>Le téléphone a envoyé quelque chose que la partie ne comprend pas&#xa0;: rechargez la page.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stage %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking %1 %2: the caller is looking at it now.</source>
        <extracomment>%1 is the game&apos;s &quot;card&quot; or &quot;ticket&quot;, %2 its number (12-3)</extracomment>
        <translation>Vérification du %1 %2&#xa0;: l&apos;animateur est en train de le regarder.</translation>
    </message>
</context>
<context>
    <name>RoomServer</name>
    <message>
        <location filename="../src/room/RoomRequests.cpp" line="+201"/>
        <source>a phone</source>
        <translation>un téléphone</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../src/prefs/SaveFile.cpp" line="+87"/>
        <source>its folder is read-only, and no copy of its old content could be kept in the cache folder, so it was left as it was.</source>
        <translation>son dossier est en lecture seule et aucune copie de son ancien contenu n&apos;a pu être gardée dans le dossier de cache&#xa0;: le fichier a donc été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder is read-only, so it was rewritten in place.</source>
        <translation>son dossier est en lecture seule&#xa0;: le fichier a donc été réécrit sur place.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a link.</source>
        <translation>c&apos;est un lien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>it could not be written completely. Is the disk full?</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement. Le disque est-il plein&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>there is no folder for it.</source>
        <translation>son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its folder could not be made.</source>
        <translation>son dossier n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it is a link to nothing.</source>
        <translation>c&apos;est un lien qui ne mène nulle part.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/prefs/PrefFile.cpp" line="+97"/>
        <source>Title 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The settings could not be read from &quot;%1&quot;: %2 The defaults are used.</source>
        <translation>Les réglages n&apos;ont pas pu être lus depuis «&#xa0;%1&#xa0;»&#xa0;: %2 Les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings were saved to &quot;%1&quot;, but %2</source>
        <translation>Les réglages ont été enregistrés dans «&#xa0;%1&#xa0;», mais %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SheetExport</name>
    <message>
        <location filename="../src/export/SheetExport.cpp" line="+54"/>
        <source>The sheets could not be written to &quot;%1&quot;: %2</source>
        <translation>Les feuilles n&apos;ont pas pu être écrites dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quillbrook bingo sheets, game %1</source>
        <translation>Feuilles de loto Quillbrook, partie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>le PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the export was cancelled, so no file was written.</source>
        <translation>l&apos;export a été annulé, aucun fichier n&apos;a donc été écrit.</translation>
    </message>
</context>
<context>
    <name>SheetsPrint</name>
    <message>
        <location filename="../src/export/SheetsPrint.cpp" line="+24"/>
        <source>Print Sheets</source>
        <translation>Imprimer des feuilles</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bingo sheets, game %1</source>
        <translation>Feuilles de loto, partie %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printing sheets...</source>
        <translation>Impression des feuilles…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheets were printed. %1</source>
        <extracomment>%1 says why the sheets are not recorded as made.</extracomment>
        <translation>Les feuilles ont été imprimées. %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <location filename="../src/caller/Speaker.cpp" line="+67"/>
        <source>No speech engine is installed.</source>
        <translation>Aucun moteur de synthèse vocale n&apos;est installé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice for %1 is installed: the calls are spoken with the system&apos;s voice.</source>
        <translation>Aucune voix pour %1 n&apos;est installée&#xa0;: les tirages sont annoncés avec la voix du système.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine does not start.</source>
        <translation>Le moteur de synthèse vocale ne démarre pas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice is installed.</source>
        <translation>Aucune voix n&apos;est installée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no sound output to speak with.</source>
        <translation>Il n&apos;y a aucune sortie audio pour annoncer les numéros.</translation>
    </message>
</context>
<context>
    <name>TitleStyle</name>
    <message>
        <location filename="../src/sheet/TitleStyle.cpp" line="+40"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/update/Feed.cpp" line="+56"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à jour est gratuite. Voulez-vous la télécharger automatiquement (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à jour est payante. Voulez-vous télécharger automatiquement la version d&apos;essai (avec votre navigateur web)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UserPicture</name>
    <message>
        <location filename="../src/panel/UserPicture.cpp" line="+36"/>
        <source>The file &quot;%1&quot; could not be read as a JPEG picture.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu comme une image JPEG.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <location filename="../src/panel/Window1.cpp" line="+154"/>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title 1</source>
        <translation>Titre 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 1 (up to %n characters)</source>
        <translation>
            <numerusform>Titre 1 (%n caractère au plus)</numerusform>
            <numerusform>Titre 1 (%n caractères au plus)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title 2</source>
        <translation>Titre 2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Title 2 (up to %n characters)</source>
        <translation>
            <numerusform>Titre 2 (%n caractère au plus)</numerusform>
            <numerusform>Titre 2 (%n caractères au plus)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Sheet</source>
        <translation>Imprimer la feuille</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free Space Picture</source>
        <translation>Image de la case libre</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/panel/Window1Pictures.cpp" line="+43"/>
        <source>Use JPG</source>
        <translation>Utiliser un JPG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retina Display</source>
        <translation>Écran Retina</translation>
    </message>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="-1"/>
        <source>JPEG pictures (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Images JPEG (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <location filename="../src/sheet/Window2.cpp" line="+76"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>WinnersList</name>
    <message>
        <location filename="../src/caller/WinnersList.cpp" line="+15"/>
        <source>%1 %2 · %3 · at call %L4 · %5</source>
        <extracomment>&quot;Ticket 12-3 · One line · at call 17 · 19:20&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won, %4 the call that completed it, %5 the time it was confirmed</extracomment>
        <translation>%1 %2 · %3 · au tirage %L4 · %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>None confirmed yet.</source>
        <translation>Aucun gagnant confirmé pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/info/selfTest.cpp" line="+29"/>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/update/updateWindow.cpp" line="+69"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking for update...</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version actuelle. Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Erreur de communication avec le site web. Veuillez réessayer plus tard. (Code&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update feed gave no valid download address.</source>
        <translation>Le flux de mises à jour n&apos;a fourni aucune adresse de téléchargement valable.</translation>
    </message>
</context>
</TS>
