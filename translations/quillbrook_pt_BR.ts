<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/info/AboutBox.cpp" line="+38"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1

Sr. Beta Tester
%2</source>
        <translation>Desenvolvido por
%1

Testador beta sênior
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Author</source>
        <translation>Enviar e-mail ao autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Visitar o site</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+149"/>
        <source>Players join at %1</source>
        <translation>Os jogadores entram em %1</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../src/caller/CallControls.cpp" line="+23"/>
        <source>Undo the last call, %1? Without it these confirmed winners no longer win, and they are taken off the winners: %2.</source>
        <translation>Desfazer a última pedra, %1? Sem ela, estes ganhadores confirmados deixam de ganhar e saem da lista de ganhadores: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic calling is paused for a claim. Press P to go on.</source>
        <translation>O canto automático está pausado por um pedido de bingo. Pressione P para continuar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic calling is paused. Press P to go on.</source>
        <translation>O canto automático está pausado. Pressione P para continuar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Call Next</source>
        <translation>Cantar próxima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Call</source>
        <translation>Desfazer última pedra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Game...</source>
        <translation>Abrir jogo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call automatically every</source>
        <translation>Cantar automaticamente a cada</translation>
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
        <translation>Cantar em voz alta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Traditional calls</source>
        <translation>Apelidos tradicionais ingleses</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Resume</source>
        <translation>Retomar</translation>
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
        <translation>Jogo %1 · Folha de conferência</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tick each %1 as it is called.</source>
        <extracomment>%1 is what a call is: &quot;number&quot;, &quot;word&quot; or &quot;picture&quot;.</extracomment>
        <translation>Marque cada %1 quando sair.</translation>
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
        <translation>Locutor</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The players&apos; phones could not be turned on: no port from %1 to %2 is free (%3).</source>
        <translation>Não foi possível ativar os celulares dos jogadores: nenhuma porta de %1 a %2 está livre (%3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players&apos; phones could not be turned on at port %1: %2</source>
        <translation>Não foi possível ativar os celulares dos jogadores na porta %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game goes on without them.</source>
        <translation>O jogo continua sem eles.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Game %1: %2</source>
        <translation>Jogo %1: %2</translation>
    </message>
</context>
<context>
    <name>CardCheck</name>
    <message>
        <location filename="../src/cards/CardCheck.cpp" line="+112"/>
        <source>Wins with %1%2: complete at call %3; %4 calls made.</source>
        <extracomment>%1 is the pattern, %2 its winning lines in brackets or nothing, as in &quot; (row 2, column B)&quot;.</extracomment>
        <translation>Ganha com %1%2: completa na pedra %3; %4 pedras cantadas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Does not win yet: needs %1 more %2 for %3: %4.</source>
        <extracomment>%2 is what a call is (&quot;number&quot;, &quot;numbers&quot;, &quot;words&quot;), %3 the pattern, %4 the calls still needed.</extracomment>
        <translation>Ainda não ganha: faltam %1 %2 para %3: %4.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>(n) called  [n] winning  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) cantado  [n] vencedor  ** livre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(n) called  [n] winning</source>
        <translation>(n) cantado  [n] vencedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, %2 %3, pattern %4</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 its number (12-3), %4 the pattern.</extracomment>
        <translation>Jogo %1, %2 %3, figura %4</translation>
    </message>
</context>
<context>
    <name>CardGrid</name>
    <message>
        <location filename="../src/caller/CardGrid.cpp" line="+145"/>
        <source>FREE</source>
        <comment>the free space in the centre of a card</comment>
        <translation>LIVRE</translation>
    </message>
</context>
<context>
    <name>CardPages</name>
    <message>
        <location filename="../src/export/CardPages.cpp" line="+103"/>
        <source>%1x%1 cards %2 a page</source>
        <extracomment>A card size, slotted into sentences as in &quot;They fit on 5x5 cards 4 a page.&quot;</extracomment>
        <translation>cartelas de %1x%1, %2 por página</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>These %1 do not fit the call sheet even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Há %1 que não cabem na folha de conferência nem no menor tamanho legível (%2 pt): %3.</translation>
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
        <translation>Há %1 que não cabem nas casas em %2, nem no menor tamanho legível (%3 pt): %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These names do not fit under their pictures on %1, even at the smallest readable size (%2 pt): %3.</source>
        <extracomment>%1 is a card size (&quot;5x5 cards 4 a page&quot;).</extracomment>
        <translation>Estes nomes não cabem embaixo das imagens em %1, nem no menor tamanho legível (%2 pt): %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No card size holds them: shorten them.</source>
        <translation>Não cabem em nenhum tamanho de cartela: encurte-os.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They fit on %1.</source>
        <translation>Cabem em %1.</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <location filename="../src/caller/CheckPanel.cpp" line="+31"/>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B puts the card number field in focus</source>
        <translation>B leva ao campo do número da cartela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Winner</source>
        <translation>Confirmar ganhador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records the card checked as a winner of the pattern played</source>
        <translation>Registra a cartela conferida como ganhadora da figura em jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reject</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The claim is not confirmed, and its player is told so</source>
        <translation>O pedido não é confirmado, e o jogador é avisado</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Winners:</source>
        <translation>Ganhadores:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check a %1</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Conferir uma %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number:</source>
        <extracomment>%1 is the game&apos;s card noun, capitalised: &quot;Card&quot; or &quot;Ticket&quot;</extracomment>
        <translation>%1 nº:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type the %1 number a player reads off the %1, as 12-3.</source>
        <extracomment>%1 is the game&apos;s card noun: &quot;card&quot; or &quot;ticket&quot;</extracomment>
        <translation>Digite o número da %1 que o jogador lê na %1, como 12-3.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Bingo! from %1</source>
        <translation>Bingo! de %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+48"/>
        <source>no display to open its windows on (DISPLAY is not set); &apos;quillbrook --export FILE.pdf&apos; writes sheets without one</source>
        <translation>não há tela para abrir as janelas (DISPLAY não está definido); &apos;quillbrook --export FILE.pdf&apos; gera folhas sem ela</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+26"/>
        <source>%1 (see quillbrook --help)</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>%1 (veja quillbrook --help)</translation>
    </message>
    <message>
        <location filename="../src/cli/ExportRun.cpp" line="+69"/>
        <source>sheet %1/%2</source>
        <translation>folha %1/%2</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Game %1: wrote %n %2 to %3</source>
        <extracomment>%2 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;.</extracomment>
        <translation>
            <numerusform>Jogo %1: %n %2 gravada em %3</numerusform>
            <numerusform>Jogo %1: %n %2 gravadas em %3</numerusform>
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
        <translation>%1, %2 cartelas por página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3x%3 without a free centre, %4 cards a page</source>
        <translation>%1 %2, %3x%3 sem centro livre, %4 cartelas por página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2, %3x%3, %4 cards a page</source>
        <translation>%1 %2, %3x%3, %4 cartelas por página</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 does not go with game %2, which is %3</source>
        <extracomment>%1 is an option as given (&quot;--per-page 4&quot;), %3 what deals the game&apos;s cards (&quot;numbers 1-75, 4 cards a page&quot;).</extracomment>
        <translation>%1 não é compatível com o jogo %2, que é %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 would deal other cards than game %2, which is %3: leave it out to print more sheets of that game</source>
        <extracomment>%1 is an option as given (&quot;--grid 4&quot;), %3 what deals the game&apos;s cards (&quot;30 own words, 5x5, 4 cards a page&quot;).</extracomment>
        <translation>%1 distribuiria cartelas diferentes das do jogo %2, que é %3: retire-o para imprimir mais folhas desse jogo</translation>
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
        <translation>não é possível ler o jogo salvo %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the saved games in %1 cannot be read: %2</source>
        <translation>não é possível ler os jogos salvos em %1: %2</translation>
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
        <translation>O único jogo salvo é %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The newest saved games are %1.</source>
        <translation>Os jogos salvos mais recentes são %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+136"/>
        <source>there is no saved game %1.</source>
        <translation>não há nenhum jogo salvo %1.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>there is no saved game %1. %2</source>
        <extracomment>%2 names the newest saved games.</extracomment>
        <translation>não há nenhum jogo salvo %1. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>there is no saved game, so give %1</source>
        <translation>não há nenhum jogo salvo, então informe %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2</source>
        <translation>não há nenhum jogo salvo %1, então informe %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no saved game %1, so give %2. %3</source>
        <extracomment>%3 names the newest saved games.</extracomment>
        <translation>não há nenhum jogo salvo %1, então informe %2. %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is a pattern for %2x%2 cards, not for the cards of game %3.</source>
        <translation>&quot;%1&quot; é uma figura para cartelas de %2x%2, não para as cartelas do jogo %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is none of %2.</source>
        <translation>&quot;%1&quot; não é nenhum destes: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(n) called  ** free</source>
        <extracomment>The key under a card printed in a terminal; keep the brackets, n and ** as they are.</extracomment>
        <translation>(n) cantado  ** livre</translation>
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
        <translation>não há nenhum jogo salvo: o Locutor (Jogo &gt; Cantar números...) e cada exportação salvam um.</translation>
    </message>
    <message>
        <location filename="../src/cli/Modules.cpp" line="+22"/>
        <source>%1 cannot be loaded: %2</source>
        <translation>%1 não pode ser carregado: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing (not found in %2 beside the program)</source>
        <translation>%1 está faltando (não foi encontrado em %2, junto ao programa)</translation>
    </message>
    <message>
        <location filename="../src/cli/Options.cpp" line="-26"/>
        <source>--%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>--%1 aceita um número inteiro de 1 a %2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--export needs a file name</source>
        <translation>--export precisa de um nome de arquivo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--first needs --game CODE: more sheets belong to a game already made</source>
        <translation>--first precisa de --game CODE: mais folhas pertencem a um jogo já feito</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--first %1 with %2 sheets goes past sheet %3, a game&apos;s last</source>
        <translation>--first %1 com %2 folhas passa da folha %3, a última de um jogo</translation>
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
        <translation>%1 e %2 são tipos de jogo diferentes: informe só um</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 does not go with %2</source>
        <translation>--%1 não é compatível com %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 takes %2 with %3, not &apos;%4&apos;</source>
        <translation>--%1 aceita %2 com %3, não &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--balls takes 75 or 90, not &apos;%1&apos;</source>
        <translation>--balls aceita 75 ou 90, não &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--words needs a file name</source>
        <translation>--words precisa de um nome de arquivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--pictures needs a folder</source>
        <translation>--pictures precisa de uma pasta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--picture-names needs --pictures FOLDER</source>
        <translation>--picture-names precisa de --pictures FOLDER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--no-free does not go with %1</source>
        <translation>--no-free não é compatível com %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--phones takes a port from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--phones aceita uma porta de 1 a 65535, não &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>write numbered sheets of a game into one PDF with the saved
settings, and exit without opening a window</source>
        <translation>gera folhas numeradas de um jogo em um único PDF com as
configurações salvas e sai sem abrir nenhuma janela</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>how many sheets to write, 1 to 10000 (default 10)</source>
        <translation>quantas folhas gerar, de 1 a 10000 (padrão 10)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game: with --export, whose sheets to write (default:
a new game); with --check, --calls, --report or --caller,
a saved game (default: the one printed or played last)</source>
        <translation>o jogo: com --export, de qual gerar folhas (padrão: um
jogo novo); com --check, --calls, --report ou --caller,
um jogo salvo (padrão: o último impresso ou jogado)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --game: the number of the first sheet (default 1);
sheets K to K+N-1 are written, up to 10000</source>
        <translation>com --game: o número da primeira folha (padrão 1); são
geradas as folhas K a K+N-1, até 10000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: numbers 1-75 on cards of 5x5 (the default),
or 1-90 on tickets in strips of six</source>
        <translation>com --export: números 1-75 em cartelas de 5x5 (padrão)
ou 1-90 em cartelas em tiras de seis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own words, one a line in a UTF-8
text file (empty lines and lines starting with # skipped)</source>
        <translation>com --export: jogo de palavras próprias, uma por linha em
texto UTF-8 (linhas vazias e iniciadas por # são puladas)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --export: a game of own pictures, each JPEG or PNG
file in FOLDER named by its file name</source>
        <translation>com --export: um jogo de imagens próprias, cada arquivo
JPEG ou PNG em FOLDER com o nome do seu arquivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --pictures: each picture&apos;s name under it on the cards</source>
        <translation>com --pictures: o nome de cada imagem embaixo dela</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: cards of 3x3, 4x4 or 5x5
(default 5)</source>
        <translation>com --words ou --pictures: cartelas de 3x3, 4x4 ou 5x5
(padrão 5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --words or --pictures: no free centre on 3x3 and 5x5
cards</source>
        <translation>com --words ou --pictures: sem centro livre em cartelas
de 3x3 e 5x5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>with --export: cards on a page, 1 (large print), 2 or 4
(default 4); with --balls 90, strips on a page, 1 or 2
(default 1)</source>
        <translation>com --export: cartelas por página, 1 (letra grande), 2 ou
4 (padrão 4); com --balls 90, tiras por página, 1 ou 2
(padrão 1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --words or --pictures: leave out the caller&apos;s list
of every entry after the sheets</source>
        <translation>com --words ou --pictures: omite a lista do locutor com
todos os itens depois das folhas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>print card CARD of a game (12-3: sheet 12, card 3, or strip
12, ticket 3) with the calls marked and whether it wins;
exit 0 when it wins, 1 when it does not</source>
        <translation>mostra a cartela CARD de um jogo (12-3: folha 12, cartela
3, ou tira 12, cartela 3) com as pedras marcadas e se
ganha; sai com 0 se ganhar, 1 se não</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: the calls, as &quot;B12,I22 40&quot;, or as &quot;apple,
banana split&quot; for own words, a comma inside an entry
doubled: &quot;Smith,, John&quot; (default: the saved game&apos;s)</source>
        <translation>com --check: as pedras, como &quot;B12,I22 40&quot;, ou &quot;maçã,
banana split&quot; para palavras próprias, com vírgula de um
item dobrada: &quot;Silva,, Ana&quot; (padrão: as do jogo salvo)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>with --check: line, two-lines, corners, x, edge, full or
an own pattern&apos;s name; one-line, two-lines or full-house
for 90 balls; or a name as shown, such as &quot;Full house&quot;
(default: the saved game&apos;s)</source>
        <translation>com --check: line, two-lines, corners, x, edge, full ou o
nome de uma figura própria; one-line, two-lines ou
full-house com 90 bolas; ou um nome como é mostrado, como
&quot;Full house&quot; (padrão: a do jogo salvo)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>print a saved game: its code, its pattern and its calls</source>
        <translation>mostra um jogo salvo: seu código, sua figura e suas pedras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write a saved game&apos;s report into one PDF: its sheets, its
calls with their times and its winners</source>
        <translation>gera em um único PDF o relatório de um jogo salvo: suas
folhas, suas pedras com seus horários e seus ganhadores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--report needs a file name</source>
        <translation>--report precisa de um nome de arquivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open the Caller alone, without the control panel, to call
a saved game</source>
        <translation>abre só o Locutor, sem o painel de controle, para cantar
um jogo salvo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>with --caller: serve the game to the players&apos; phones on
the local network, on PORT (default: the settings&apos; port,
8775 or the next free one), and print the join addresses</source>
        <translation>com --caller: oferece o jogo aos celulares na rede local,
na porta PORT (padrão: a das configurações, 8775 ou a
próxima livre) e mostra os endereços de entrada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing %1 after &apos;%2&apos;</source>
        <extracomment>%1 is what is missing: FILE.pdf, CODE, N..., or &quot;value&quot;.</extracomment>
        <translation>falta %1 depois de &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; não aceita valor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 is given more than once</source>
        <translation>--%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 are separate jobs: give one of them</source>
        <translation>%1 são tarefas diferentes: informe só uma</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--%1 needs %2</source>
        <translation>--%1 precisa de %2</translation>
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
        <translation>Sem opções, abre a folha de bingo e o painel de controle. As opções do próprio
Qt (como -style Fusion) são repassadas ao Qt.</translation>
    </message>
    <message>
        <location filename="../src/cli/ReportRun.cpp" line="+38"/>
        <source>Game %1: report written to %2</source>
        <translation>Jogo %1: relatório gravado em %2</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/cards/EntryList.cpp" line="+34"/>
        <source>a %1x%2 card with a free centre</source>
        <extracomment>A card&apos;s size, slotted into &quot;..., but %2 needs at least %3.&quot;</extracomment>
        <translation>uma cartela de %1x%2 com centro livre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a %1x%2 card</source>
        <translation>uma cartela de %1x%2</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Line %1 of the list is not UTF-8 text.</source>
        <translation>A linha %1 da lista não é texto UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 of the list ends in a carriage return alone, as in old Mac files: save the list with Unix (LF) or Windows (CR LF) line endings.</source>
        <translation>A linha %1 da lista termina só com um retorno de carro, como nos arquivos antigos de Mac: salve a lista com finais de linha do Unix (LF) ou do Windows (CR LF).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Line %1 of the list holds a control character.</source>
        <translation>A linha %1 da lista contém um caractere de controle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 of the list shows nothing: it holds only spaces or invisible characters such as U+FEFF.</source>
        <translation>A linha %1 da lista não mostra nada: contém só espaços ou caracteres invisíveis como U+FEFF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 of the list is longer than %2 characters: &quot;%3&quot;.</source>
        <translation>A linha %1 da lista tem mais de %2 caracteres: &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The list has more than %1 entries; a game takes at most %1.</source>
        <translation>A lista tem mais de %1 itens; um jogo aceita no máximo %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left out as a repeat: %1.</source>
        <translation>Deixado de fora por ser repetido: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out as repeats: %1.</source>
        <translation>Deixados de fora por serem repetidos: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The folder has %n picture, but %1 needs at least %2.</source>
        <translation>
            <numerusform>A pasta tem %n imagem, mas %1 precisa de pelo menos %2.</numerusform>
            <numerusform>A pasta tem %n imagens, mas %1 precisa de pelo menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The folder has %n pictures, but %1 needs at least %2.</source>
        <translation>
            <numerusform>A pasta tem %n imagem, mas %1 precisa de pelo menos %2.</numerusform>
            <numerusform>A pasta tem %n imagens, mas %1 precisa de pelo menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entry, but %1 needs at least %2.</source>
        <translation>
            <numerusform>A lista tem %n item, mas %1 precisa de pelo menos %2.</numerusform>
            <numerusform>A lista tem %n itens, mas %1 precisa de pelo menos %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entries, but %1 needs at least %2.</source>
        <translation>
            <numerusform>A lista tem %n item, mas %1 precisa de pelo menos %2.</numerusform>
            <numerusform>A lista tem %n itens, mas %1 precisa de pelo menos %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With %1 pictures for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more pictures play better.</source>
        <translation>Com %1 imagens para as %2 casas de uma cartela, as cartelas se repetem muito e muitas vão se completar ao mesmo tempo; com %3 imagens ou mais o jogo fica melhor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With %1 entries for the %2 cells of a card, the cards overlap heavily and many will fill at once; %3 or more entries play better.</source>
        <translation>Com %1 itens para as %2 casas de uma cartela, as cartelas se repetem muito e muitas vão se completar ao mesmo tempo; com %3 itens ou mais o jogo fica melhor.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <location filename="../src/export/ExportMenu.cpp" line="+32"/>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; already exists. %2 and choose it to replace it.</source>
        <extracomment>%2 is what to do again, as in &quot;Export again&quot;.</extracomment>
        <translation>&quot;%1&quot; já existe. Clique em &quot;%2&quot; e escolha-o para substituí-lo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Sheets</source>
        <translation>Exportar folhas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export again</source>
        <translation>Exportar de novo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting sheets...</source>
        <translation>Exportando folhas...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1: sheet %2 written to &quot;%3&quot;.</source>
        <translation>Jogo %1: folha %2 gravada em &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game %1: sheets %2 to %3 written to &quot;%4&quot;.</source>
        <translation>Jogo %1: folhas %2 a %3 gravadas em &quot;%4&quot;.</translation>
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
        <translation>grego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>cirílico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenian</source>
        <translation>armênio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>hebraico</translation>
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
        <translation>devanágari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bengali</source>
        <translation>bengali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gurmukhi</source>
        <translation>gurmukhi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gujarati</source>
        <translation>guzerate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odia</source>
        <translation>oriá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamil</source>
        <translation>tâmil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telugu</source>
        <translation>télugo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kannada</source>
        <translation>canarês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malayalam</source>
        <translation>malaiala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sinhala</source>
        <translation>cingalês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>tailandês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lao</source>
        <translation>laosiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tibetan</source>
        <translation>tibetano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Myanmar</source>
        <translation>birmanês</translation>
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
        <translation>cherokee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canadian syllabics</source>
        <translation>silabário canadense</translation>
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
        <translation>javanês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balinese</source>
        <translation>balinês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adlam</source>
        <translation>adlam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braille</source>
        <translation>braile</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the character %1, of private use or not yet assigned</source>
        <translation>o caractere %1, de uso privado ou ainda não atribuído</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>emoji</source>
        <translation>emoji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the symbol %1</source>
        <translation>o símbolo %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the letter %1</source>
        <translation>a letra %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Change them.</source>
        <translation>Nenhuma fonte deste computador desenha estes nomes de imagem, então eles sairiam em branco na impressão: %1. Altere-os.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Change them.</source>
        <translation>Nenhuma fonte deste computador desenha estas palavras, então elas sairiam em branco na impressão: %1. Altere-as.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Change them.</source>
        <translation>Nenhuma fonte deste computador desenha estes números, então eles sairiam em branco na impressão: %1. Altere-os.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No font on this computer draws these picture names, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Nenhuma fonte deste computador desenha estes nomes de imagem, então eles sairiam em branco na impressão: %1. Instale os pacotes de fontes indicados (sudo apt install %2) ou altere-os.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No font on this computer draws these words, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Nenhuma fonte deste computador desenha estas palavras, então elas sairiam em branco na impressão: %1. Instale os pacotes de fontes indicados (sudo apt install %2) ou altere-as.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No font on this computer draws these numbers, so they would print as nothing: %1. Install the font packages named (sudo apt install %2), or change them.</source>
        <translation>Nenhuma fonte deste computador desenha estes números, então eles sairiam em branco na impressão: %1. Instale os pacotes de fontes indicados (sudo apt install %2) ou altere-os.</translation>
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
        <translation>&quot;%1&quot; (%2, em %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <location filename="../src/caller/GameChoice.cpp" line="+17"/>
        <source>The saved games in &quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler os jogos salvos em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The saved game in &quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler o jogo salvo em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It could not be moved aside.</source>
        <translation>Não foi possível movê-lo para outro lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It was moved to &quot;%1&quot;.</source>
        <translation>Ele foi movido para &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved game in &quot;%1&quot; cannot be used: %2 %3 A new game begins.</source>
        <extracomment>%2 is why the game cannot be used, %3 where its file went: each a sentence of its own</extracomment>
        <translation>Não é possível usar o jogo salvo em &quot;%1&quot;: %2 %3 Um novo jogo começa.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code of the new game:</source>
        <translation>Código do novo jogo:</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <location filename="../src/cards/GameCode.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a game code: it may not contain &quot;%2&quot; (a code uses the digits 2-9 and the letters except I, L and O).</source>
        <translation>&quot;%1&quot; não é um código de jogo: não pode conter &quot;%2&quot; (um código usa os algarismos 2-9 e as letras, exceto I, L e O).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a game code: a code has 6 characters.</source>
        <translation>&quot;%1&quot; não é um código de jogo: um código tem 6 caracteres.</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <location filename="../src/game/GameFile.cpp" line="+41"/>
        <source>it is far too large for a game.</source>
        <translation>é grande demais para um jogo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its code: %1</source>
        <translation>seu código: %1</translation>
    </message>
    <message>
        <location filename="../src/game/GameFileFields.cpp" line="+44"/>
        <source>%1 is not a call from 1 to %2.</source>
        <translation>%1 não é uma pedra de 1 a %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is called twice.</source>
        <translation>%1 aparece duas vezes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it has %1 call times for %2 calls.</source>
        <translation>tem %1 horários de pedra para %2 pedras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its call time %1 is not a time.</source>
        <translation>seu horário de pedra %1 não é um horário.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>its kind %1 is none of %2.</source>
        <translation>seu tipo %1 não é nenhum destes: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>grid size</source>
        <translation>tamanho da grade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cards per page</source>
        <translation>cartelas por página</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 %2 is none of %3.</source>
        <extracomment>%1 is &quot;grid size&quot; or &quot;cards per page&quot;, %2 the value read.</extracomment>
        <translation>o valor %2 de %1 não é nenhum destes: %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its free centre %1 is neither yes nor no.</source>
        <translation>seu centro livre %1 não é nem sim nem não.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has more than %1 entries.</source>
        <translation>tem mais de %1 itens.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its entry %1 holds a control character.</source>
        <translation>seu item %1 contém um caractere de controle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 shows nothing.</source>
        <translation>seu item %1 não mostra nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its entry %1 is longer than %2 letters.</source>
        <translation>seu item %1 tem mais de %2 letras.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its picture %1 is not a sha256 and a file name.</source>
        <translation>sua imagem %1 não é um sha256 e um nome de arquivo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its secret %1 is not 16 to 64 bytes in hexadecimal.</source>
        <translation>seu segredo %1 não tem de 16 a 64 bytes em hexadecimal.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its sheets made %1 are not sheet numbers as in 1-40,45-50.</source>
        <translation>suas folhas feitas %1 não são números de folha como 1-40,45-50.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its phone card %1 is not a card number of its own and a name.</source>
        <translation>sua cartela de celular %1 não é um número de cartela próprio e um nome.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 time %2 is not a time.</source>
        <translation>seu horário %1 %2 não é um horário.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its own pattern %1 is not a name of its own in double quotes followed by rows of X and ., with one X at least.</source>
        <translation>sua figura própria %1 não é um nome próprio entre aspas duplas seguido de linhas de X e ., com pelo menos um X.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it has no pattern.</source>
        <translation>não tem figura.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its stage play %1 is neither on nor off.</source>
        <translation>seu jogo em etapas %1 não é nem on nem off.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its stage %1 is none of %2.</source>
        <translation>sua etapa %1 não é nenhuma destas: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no calls line.</source>
        <translation>não tem linha de pedras.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its calls: %1</source>
        <translation>suas pedras: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its winner %1 is not a card number, a call count, a time and a pattern.</source>
        <translation>seu ganhador %1 não é um número de cartela, uma contagem de pedras, um horário e uma figura.</translation>
    </message>
</context>
<context>
    <name>GameKind</name>
    <message>
        <location filename="../src/cards/GameKind.cpp" line="+18"/>
        <source>card</source>
        <translation>cartela</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cards</source>
        <translation>cartelas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet</source>
        <extracomment>A page of cards, as one number counts them.</extracomment>
        <translation>folha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sheets</source>
        <translation>folhas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;%1&quot; is not a %2 number: write the %3 and the %2, as in 12-3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>&quot;%1&quot; não é um número de %2: digite a %3 e a %2, como 12-3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a %2 number: %3 are numbered 1 to %4.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>&quot;%1&quot; não é um número de %2: as %3 são numeradas de 1 a %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: each %3 holds one %2, so it ends in -1.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;, %3 &quot;sheet&quot; or &quot;strip&quot;.</extracomment>
        <translation>&quot;%1&quot; não é um número de %2: cada %3 tem uma só %2, então termina em -1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a %2 number: the %2 after the dash is 1 to %3.</source>
        <extracomment>%2 is &quot;card&quot; or &quot;ticket&quot;.</extracomment>
        <translation>&quot;%1&quot; não é um número de %2: a %2 depois do hífen vai de 1 a %3.</translation>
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
        <translation>&quot;%1&quot; não é um número de bingo: digite um número de 1 a 75, com ou sem a letra, como B12 ou 12.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 75.</source>
        <translation>&quot;%1&quot; não é um número de bingo: os números vão de 1 a 75.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has the wrong letter: %2 is %3.</source>
        <translation>&quot;%1&quot; está com a letra errada: %2 é %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cards/Numbers90.cpp" line="+19"/>
        <source>%1 is called twice.</source>
        <translation>%1 aparece duas vezes.</translation>
    </message>
    <message>
        <location filename="../src/cards/Numbers90.cpp" line="-26"/>
        <source>Numbers 1-90 (tickets)</source>
        <translation>Números 1-90 (cartelas em tiras)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a bingo number: write a number from 1 to 90, as in 42.</source>
        <translation>&quot;%1&quot; não é um número de bingo: digite um número de 1 a 90, como 42.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a bingo number: numbers run from 1 to 90.</source>
        <translation>&quot;%1&quot; não é um número de bingo: os números vão de 1 a 90.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ticket</source>
        <translation>cartela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tickets</source>
        <translation>cartelas</translation>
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
        <translation>&quot;%1&quot; aparece duas vezes.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2; to name &quot;%3&quot;, double its commas: &quot;%4&quot;.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>&quot;%1&quot; não é uma das %2 do jogo; para indicar &quot;%3&quot;, duplique as vírgulas: &quot;%4&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not one of the game&apos;s %2.</source>
        <extracomment>%2 is what the game&apos;s calls are: &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>&quot;%1&quot; não é uma das %2 do jogo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own words</source>
        <translation>Palavras próprias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>word</source>
        <translation>palavra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>words</source>
        <translation>palavras</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Own pictures</source>
        <translation>Imagens próprias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>picture</source>
        <translation>imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pictures</source>
        <translation>imagens</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <location filename="../src/game/GameLibrary.cpp" line="+47"/>
        <source>it is not a folder.</source>
        <translation>não é uma pasta.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its folder could not be made.</source>
        <translation>não foi possível criar sua pasta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its lock file could not be made.</source>
        <translation>não foi possível criar seu arquivo de bloqueio.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its file is held by another program.</source>
        <translation>seu arquivo está em uso por outro programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its file is held by &quot;%1&quot; (process %2) on the computer &quot;%3&quot;.</source>
        <translation>seu arquivo está em uso por &quot;%1&quot; (processo %2) no computador &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file is held by &quot;%1&quot; (process %2).</source>
        <translation>seu arquivo está em uso por &quot;%1&quot; (processo %2).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>its code %1 is not the one its name gives.</source>
        <translation>seu código %1 não é o que o nome indica.</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>there is no folder for the program&apos;s data.</source>
        <translation>não há pasta para os dados do programa.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it was saved before with other settings, which deal other cards.</source>
        <translation>foi salvo antes com outras configurações, que distribuem outras cartelas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved file cannot be read: %1</source>
        <translation>não é possível ler seu arquivo salvo: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sheet %1 is dealt to a player&apos;s phone; print sheets below %2.</source>
        <translation>a folha %1 foi distribuída ao celular de um jogador; imprima folhas abaixo da %2.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <location filename="../src/play/GamePlay.cpp" line="+24"/>
        <source>%1 %2 wins %3.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won</extracomment>
        <translation>%1 %2 ganha %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not confirmed as a winner.</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>%1 %2 não foi confirmada como ganhadora.</translation>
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
        <translation>Confirmada como ganhadora de %1.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <location filename="../src/report/GameReport.cpp" line="+138"/>
        <source>Quillbrook game report · game %1 · page %L2</source>
        <translation>Relatório de jogo do Quillbrook · jogo %1 · página %L2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>stages %1</source>
        <extracomment>%1 is the stages&apos; names, as &quot;One line, Two lines, Full house&quot;</extracomment>
        <translation>etapas %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 made:</source>
        <extracomment>%1 is the game&apos;s sheets, capitalised: &quot;Sheets&quot; or &quot;Strips&quot;; the label before the sheets&apos; numbers</extracomment>
        <translation>%1 feitas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game %1</source>
        <translation>Jogo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played for:</source>
        <translation>Jogado para:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls made:</source>
        <translation>Pedras cantadas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Pedras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <comment>the number of a call, in order</comment>
        <translation>Nº</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>a call made, as B12</comment>
        <translation>Pedra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No calls were made.</source>
        <translation>Nenhuma pedra foi cantada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winners</source>
        <translation>Ganhadores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No winners were recorded.</source>
        <translation>Nenhum ganhador foi registrado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern or stage</source>
        <translation>Figura ou etapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <comment>the number of the call that won</comment>
        <translation>Pedra</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not known</source>
        <comment>the time of a call or a win</comment>
        <translation>desconhecido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The report could not be written to &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o relatório em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillbrook game report, game %1</source>
        <translation>Relatório de jogo do Quillbrook, jogo %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>não foi possível iniciar o PDF.</translation>
    </message>
</context>
<context>
    <name>GameReportMenu</name>
    <message>
        <location filename="../src/app/GameReportMenu.cpp" line="+16"/>
        <source>Game Report</source>
        <translation>Relatório do jogo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game code:</source>
        <translation>Código do jogo:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no saved game %1.</source>
        <translation>Não há nenhum jogo salvo %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game %1 cannot be read: %2</source>
        <translation>Não é possível ler o jogo salvo %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write the report again</source>
        <translation>Gerar o relatório de novo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Game %1: report written to &quot;%2&quot;.</source>
        <translation>Jogo %1: relatório gravado em &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message>
        <location filename="../src/start/GameStartDialog.cpp" line="+66"/>
        <source>Show names</source>
        <translation>Mostrar nomes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free centre</source>
        <translation>Centro livre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>One entry a line</source>
        <translation>Um item por linha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load...</source>
        <translation>Carregar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose Folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kind of game:</source>
        <translation>Tipo de jogo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words:</source>
        <translation>Palavras:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures:</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size:</source>
        <translation>Tamanho da cartela:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of sheets:</source>
        <translation>Número de folhas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game code (a new game&apos;s is filled in):</source>
        <translation>Código do jogo (o de um jogo novo já vem preenchido):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First sheet number:</source>
        <translation>Número da primeira folha:</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Text files (*.txt);;All files (*)</source>
        <extracomment>The patterns in brackets and the &quot;;;&quot; between the choices stay as they are.</extracomment>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load List</source>
        <translation>Carregar lista</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Text files (*.txt)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save List</source>
        <translation>Salvar lista</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The list could not be saved to &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar a lista em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 (%n pictures)</source>
        <translation>
            <numerusform>%1 (%n imagem)</numerusform>
            <numerusform>%1 (%n imagens)</numerusform>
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
        <translation>Cartelas por página:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type or paste the words, one a line, or load them from a file.</source>
        <translation>Digite ou cole as palavras, uma por linha, ou carregue-as de um arquivo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the folder of pictures.</source>
        <translation>Escolha a pasta de imagens.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <location filename="../src/game/GameTexts.cpp" line="+18"/>
        <source>No calls yet.</source>
        <translation>Ainda não há pedras.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n calls: %1</source>
        <translation>
            <numerusform>%n pedra: %1</numerusform>
            <numerusform>%n pedras: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1
Pattern %2 (%3)</source>
        <extracomment>%2 is the pattern as shown, %3 its name on the command line.</extracomment>
        <translation>Jogo %1
Figura %2 (%3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game %1 is played for the pattern &quot;%2&quot;, which is no longer among the patterns: it goes on with %3.</source>
        <translation>O jogo %1 é jogado com a figura &quot;%2&quot;, que não está mais entre as figuras: ele continua com %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no %1 recorded</source>
        <extracomment>%1 is &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>sem %1 registradas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 printed %3</source>
        <extracomment>%1 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;, %2 their numbers (1-10), %3 when (&quot;today&quot;, &quot;on 3 May 2026&quot;).</extracomment>
        <translation>%1 %2 (impressão: %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1 · %2 · %3</source>
        <translation>Jogo %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>on a day not known</source>
        <translation>em um dia desconhecido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on %1</source>
        <extracomment>%1 is a date, as in &quot;3 May 2026&quot;.</extracomment>
        <translation>em %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>none recorded</source>
        <translation>nenhuma registrada</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no calls yet</source>
        <translation>ainda não há pedras</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n calls</source>
        <translation>
            <numerusform>%n pedra</numerusform>
            <numerusform>%n pedras</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>All %1 called.</source>
        <extracomment>%1 is what the calls are: &quot;numbers&quot;, &quot;words&quot; or &quot;pictures&quot;.</extracomment>
        <translation>Não restam mais %1 para cantar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2 was not made for game %3: its %4 are %5.</source>
        <extracomment>%1 is &quot;Sheet&quot; or &quot;Strip&quot;, %4 &quot;sheets&quot; or &quot;strips&quot;.</extracomment>
        <translation>%1 %2 não foi feita para o jogo %3: suas %4 são %5.</translation>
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
        <translation>Não foi possível salvar o jogo %1, então o Locutor não vai oferecê-lo: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so its %4 will be taken as not made: %5</source>
        <extracomment>%2 is &quot;sheet&quot; or &quot;strip&quot;, %3 its number, %4 &quot;cards&quot; or &quot;tickets&quot;.</extracomment>
        <translation>O jogo %1 está salvo e o Locutor o oferece, mas não foi possível registrar nele a %2 %3, então as %4 dela serão consideradas não feitas: %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game %1 is saved and the Caller offers it, but its %2 %3 could not be recorded in it, so their %4 will be taken as not made: %5</source>
        <translation>O jogo %1 está salvo e o Locutor o oferece, mas não foi possível registrar nele as %2 %3, então as %4 delas serão consideradas não feitas: %5</translation>
    </message>
</context>
<context>
    <name>HallDisplay</name>
    <message>
        <location filename="../src/display/HallDisplay.cpp" line="+72"/>
        <source>Hall Display</source>
        <translation>Telão</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 %2 wins: %3</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the player&apos;s name</extracomment>
        <translation>%1 %2 ganha: %3</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Game %1</source>
        <translation>Jogo %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before: %1</source>
        <translation>Antes: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stage %1 of %2: %3</source>
        <translation>Etapa %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Play on your phone: %1</source>
        <translation>Jogue no seu celular: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Checking %1 %2</source>
        <extracomment>%1 is the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %2 the card&apos;s number</extracomment>
        <translation>Conferindo a %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winners: %1</source>
        <translation>Ganhadores: %1</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Show Join Code</source>
        <translation>Mostrar código de entrada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/info/Help.cpp" line="+14"/>
        <source>This application was developed to make quillbrook.  Each Bingo Sheet has four Bingo Cards with unique random numbers.  You can add two Titles, select the Bingo Sheet Background and select the &quot;Free Space&quot; Picture.</source>
        <translation>Este aplicativo foi criado para fazer quillbrook.  Cada folha de bingo tem quatro cartelas de bingo com números aleatórios únicos.  Você pode adicionar dois títulos, escolher o fundo da folha de bingo e escolher a imagem do &quot;espaço livre&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you launch Quillbrook, you see the Control Panel and after a moment, the Bingo Sheet.</source>
        <translation>Ao abrir o Quillbrook, você vê o Painel de controle e, após um instante, a folha de bingo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>          a.  Each Title has a field to enter the desired text (up to 23 characters), a drop-down menu for the font size (40, 36, 32, 28), a drop-down menu for the font color (black, red, blue, green, gray and white) and checkboxes for bold and italic choices.</source>
        <translation>          a.  Cada título tem um campo para digitar o texto desejado (até 23 caracteres), um menu suspenso para o tamanho da fonte (40, 36, 32, 28), um menu suspenso para a cor da fonte (preto, vermelho, azul, verde, cinza e branco) e caixas de seleção para negrito e itálico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>          b.  Set up each Title as desired.  Changes will be seen immediately.</source>
        <translation>          b.  Configure cada título como quiser.  As alterações aparecem na hora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        c.  Select the Bingo Sheet background using the drop-down menu (White, Green, Blue, Water, and Artistic) or click on the &quot;Use JPG&quot; button to select your own image.  If you choose to use your own JPG image, it is best to pick an image with &quot;Portrait&quot; layout because the image will be stretched to fit the Bingo Sheet.  The change will be seen immediately.</source>
        <translation>        c.  Escolha o fundo da folha de bingo no menu suspenso (Branco, Verde, Azul, Água e Artístico) ou clique no botão &quot;Usar JPG&quot; para escolher uma imagem sua.  Se você usar uma imagem JPG própria, é melhor escolher uma com orientação &quot;retrato&quot;, porque a imagem é esticada para preencher a folha de bingo.  A alteração aparece na hora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>        d.  Select the &quot;Free Space&quot; Picture in the center of each Bingo Card using the drop-down menu (Birthday Cake, Toy, Flower, Wedding Cake, Diamond Ring, Cross and Baby).  The change will be seen immediately.</source>
        <translation>        d.  Escolha a imagem do &quot;espaço livre&quot; no centro de cada cartela de bingo no menu suspenso (Bolo de aniversário, Brinquedo, Flor, Bolo de casamento, Anel de diamante, Cruz e Bebê).  A alteração aparece na hora.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note:  Click on the Bingo Sheet to see the full colors; Bingo Sheet colors are muted when the Control Panel window is active (clicked).</source>
        <translation>Observação:  Clique na folha de bingo para ver as cores completas; as cores da folha de bingo ficam atenuadas quando a janela do Painel de controle está ativa (selecionada).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you are happy with the Bingo Sheet, click on the &quot;Print Sheet&quot; button.</source>
        <translation>Quando a folha de bingo estiver do seu agrado, clique no botão &quot;Imprimir folha&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        a.  Make sure you set the Copies to &quot;1&quot; (you do not want duplicate copies).  The dialog box that appears has four choices.</source>
        <translation>        a.  Não deixe de definir as cópias como &quot;1&quot; (você não quer cópias repetidas).  A caixa de diálogo que aparece tem quatro opções.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        b.  Click on the &quot;PDF&quot; button if you want to make a pdf file (this would be unusual).</source>
        <translation>        b.  Clique no botão &quot;PDF&quot; se quiser criar um arquivo pdf (seria incomum).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        c.  Click on the &quot;Preview&quot; button if you want to see the image before printing (good idea if you want to see the image at a higher scale).</source>
        <translation>        c.  Clique no botão &quot;Visualizar&quot; se quiser ver a imagem antes de imprimir (boa ideia se quiser vê-la em escala maior).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>        d.  Click on the &quot;Cancel&quot; button if you decide to make changes before printing.</source>
        <translation>        d.  Clique no botão &quot;Cancelar&quot; se decidir fazer alterações antes de imprimir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        e.  Click on the &quot;Print&quot; button to print the image.</source>
        <translation>        e.  Clique no botão &quot;Imprimir&quot; para imprimir a imagem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the Control Panel&apos;s &quot;Print Sheet&quot; button to make another Bingo Sheet.</source>
        <translation>Clique no botão &quot;Imprimir folha&quot; do Painel de controle para fazer outra folha de bingo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control Panel settings are saved between sessions.</source>
        <translation>As configurações do Painel de controle são mantidas entre as sessões.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application icon: a bingo card drawn by the Quillbrook developers with the program&apos;s own artwork generator (letters in DejaVu Sans Bold).</source>
        <translation>Ícone do aplicativo: uma cartela de bingo desenhada pelos desenvolvedores do Quillbrook com o próprio gerador de imagens do programa (letras em DejaVu Sans Bold).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Important Note:  Because this application uses a screenshot to print the Bingo Sheet, you need a screen resolution of at least 1024 x 768 (the Bingo Sheet window is 748 pixels high).  The Dock should be set to not interfere.</source>
        <translation>Observação importante:  Como este aplicativo usa uma captura de tela para imprimir a folha de bingo, é preciso uma resolução de tela de pelo menos 1024 x 768 (a janela da folha de bingo tem 748 pixels de altura).  Configure o Dock para não atrapalhar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Caller (Game &gt; Call Numbers...) is worked from the keyboard:  Return or Space makes the next call, Ctrl+Z undoes the last call, P pauses automatic calling and P again lets it go on, B (&quot;Bingo!&quot;) puts the card number field in focus for a claim and holds automatic calling, Return there checks the card, Escape leaves the field, and F5 shows or hides the hall display.</source>
        <translation>O Locutor (Jogo &gt; Cantar números...) é operado pelo teclado:  Enter ou a barra de espaço canta a próxima pedra, Ctrl+Z desfaz a última pedra, P pausa o canto automático e P de novo o retoma, B (&quot;Bingo!&quot;) leva ao campo do número da cartela para um pedido e segura o canto automático, Enter nesse campo confere a cartela, Esc sai do campo e F5 mostra ou oculta o telão.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Idioma da área de trabalho</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quillbrook goes on speaking %1.</source>
        <translation>O Quillbrook continua em %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quillbrook speaks %1 from its next start.</source>
        <translation>O Quillbrook estará em %1 a partir da próxima vez que for aberto.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/sheet/ListFile.cpp" line="+16"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; não é um arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is larger than a list can be (1 MB).</source>
        <translation>&quot;%1&quot; é maior do que uma lista pode ser (1 MB).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <location filename="../src/app/MenuBar1.cpp" line="+44"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Help</source>
        <translation>Imprimir ajuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Sheets...</source>
        <translation>Exportar folhas...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Sheets...</source>
        <translation>Imprimir folhas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game Report...</source>
        <translation>Relatório do jogo...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check for Update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Numbers...</source>
        <translation>Cantar números...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Hall Display</source>
        <translation>Mostrar telão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players&apos; Phones</source>
        <translation>Celulares dos jogadores</translation>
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
        <translation>Ajuda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help</source>
        <translation>Mostrar ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
</context>
<context>
    <name>OpenGameDialog</name>
    <message>
        <location filename="../src/caller/OpenGameDialog.cpp" line="+15"/>
        <source>Open Game</source>
        <translation>Abrir jogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last changed</source>
        <translation>Última alteração</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sheets made</source>
        <translation>Folhas feitas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls</source>
        <translation>Pedras</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No game is saved yet.</source>
        <translation>Ainda não há nenhum jogo salvo.</translation>
    </message>
</context>
<context>
    <name>Outside</name>
    <message>
        <location filename="../src/outside/QtOutside.cpp" line="+123"/>
        <source>Go to Website</source>
        <translation>Ir para o site</translation>
    </message>
</context>
<context>
    <name>OwnPatterns</name>
    <message>
        <location filename="../src/cards/OwnPatterns.cpp" line="+117"/>
        <source>A pattern needs a name.</source>
        <translation>A figura precisa de um nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may not start or end with a space.</source>
        <translation>O nome de uma figura não pode começar nem terminar com espaço.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pattern&apos;s name may be %1 letters long at most.</source>
        <translation>O nome de uma figura pode ter no máximo %1 letras.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pattern&apos;s name may not hold control characters.</source>
        <translation>O nome de uma figura não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of a built-in pattern.</source>
        <translation>&quot;%1&quot; é o nome de uma figura incluída no programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a pattern named &quot;%1&quot; already.</source>
        <translation>Já existe uma figura chamada &quot;%1&quot;.</translation>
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
        <translation>Não é possível renomear a figura &quot;%1&quot;: o jogo salvo %2 é jogado com ela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern &quot;%1&quot; cannot be deleted: the saved game %2 is played for it.</source>
        <translation>Não é possível excluir a figura &quot;%1&quot;: o jogo salvo %2 é jogado com ela.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Own Patterns</source>
        <translation>Figuras próprias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New...</source>
        <translation>Nova...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>No own patterns yet: New... makes one.</source>
        <translation>Ainda não há figuras próprias: &quot;Nova...&quot; cria uma.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For cards of %1x%1. Click the cells that must be covered.</source>
        <translation>Para cartelas de %1x%1. Clique nas casas que devem ser marcadas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name of the pattern:</source>
        <translation>Nome da figura:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Pattern</source>
        <translation>Nova figura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells a side of the cards it is for:</source>
        <translation>Casas por lado das cartelas a que se destina:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename Pattern</source>
        <translation>Renomear figura</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete the pattern &quot;%1&quot;?</source>
        <translation>Excluir a figura &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The pattern &quot;%1&quot; has no cell covered: click the cells that must be covered, or delete it.</source>
        <translation>A figura &quot;%1&quot; não tem nenhuma casa marcada: clique nas casas que devem ser marcadas ou exclua-a.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <location filename="../src/cards/Patterns.cpp" line="+9"/>
        <source>Any line</source>
        <translation>Qualquer linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two lines</source>
        <translation>Duas linhas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four corners</source>
        <translation>Quatro cantos</translation>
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
        <translation>Moldura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full house</source>
        <translation>Cartela cheia</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>diagonal from top left</source>
        <translation>diagonal de cima à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal from bottom left</source>
        <translation>diagonal de baixo à esquerda</translation>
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
        <translation>Escaneie o código da tela para entrar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game {code}</source>
        <translation>Jogo {code}</translation>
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
        <translation>Conexão perdida: tentando de novo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No network: waiting for it to come back…</source>
        <translation>Sem rede: aguardando ela voltar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This code is not for the game being played now. Scan the code on the screen again.</source>
        <translation>Este código não é do jogo que está sendo jogado agora. Escaneie de novo o código da tela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your cards are open in another tab or phone.</source>
        <translation>Suas cartelas estão abertas em outra aba ou outro celular.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use my cards here</source>
        <translation>Usar minhas cartelas aqui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest call</source>
        <translation>Última pedra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the first call</source>
        <translation>Aguardando a primeira pedra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call {count} of {of}</source>
        <translation>Pedra {count} de {of}</translation>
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
        <translation>Valendo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Called: {text}</source>
        <translation>Saiu: {text}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>{text} was taken back</source>
        <translation>{text} foi anulada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your cards</source>
        <translation>Suas cartelas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no cards yet. Add your printed card or ask to be dealt cards below.</source>
        <translation>Você ainda não tem cartelas. Adicione sua cartela impressa ou peça cartelas aqui embaixo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {number}</source>
        <translation>Cartela {number}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write these numbers down, they are your cards: {numbers}</source>
        <translation>Anote estes números, são as suas cartelas: {numbers}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for the caller&apos;s approval: {numbers}</source>
        <translation>Aguardando a aprovação do locutor: {numbers}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREE</source>
        <extracomment>The free space in a card&apos;s middle, written on it</extracomment>
        <translation>LIVRE</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove card {number} from this phone?</source>
        <translation>Remover a cartela {number} deste celular?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{text}: called, not daubed yet</source>
        <extracomment>Read aloud for a card&apos;s cell whose number was called but is not marked</extracomment>
        <translation>{text}: já saiu, ainda não marcada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking card {card}…</source>
        <translation>Conferindo a cartela {card}…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! The caller is checking it.</source>
        <translation>A cartela {card} ganhou! O locutor está conferindo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet on card {card}: keep playing!</source>
        <translation>Ainda não na cartela {card}: continue jogando!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet: keep playing!</source>
        <translation>Ainda não: continue jogando!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} cannot win in this game.</source>
        <translation>A cartela {card} não pode ganhar neste jogo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins! Well done!</source>
        <translation>A cartela {card} ganhou! Parabéns!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Well done!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The caller did not accept card {card} this time.</source>
        <translation>Desta vez o locutor não aceitou a cartela {card}.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}</source>
        <translation>A cartela {card} ganha {pattern}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card {card} wins {pattern}: {name}</source>
        <translation>A cartela {card} ganha {pattern}: {name}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shown to the caller with your cards (up to 24 letters).</source>
        <translation>O locutor vê junto com suas cartelas (até 24 letras).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save name</source>
        <translation>Salvar nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Add my printed card</source>
        <translation>Adicionar minha cartela impressa</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Type the card number and the three-letter check code printed beside it.</source>
        <translation>Digite o número da cartela e o código de verificação de três letras impresso ao lado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card number</source>
        <translation>Número da cartela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check code</source>
        <extracomment>The three letters printed beside a card&apos;s number</extracomment>
        <translation>Código de verificação</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Deal me cards</source>
        <translation>Quero cartelas</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>No printed card? The game deals you cards to play on this phone.</source>
        <translation>Não tem cartela impressa? O jogo distribui cartelas para você jogar neste celular.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many</source>
        <translation>Quantas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daub called numbers for me</source>
        <extracomment>Daub: mark a number on a card as called</extracomment>
        <translation>Marcar para mim os números que saírem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound on each call</source>
        <translation>Som a cada pedra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate on each call</source>
        <translation>Vibrar a cada pedra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That check code does not match card {card}. Please look at the code printed beside the card&apos;s number.</source>
        <translation>Esse código de verificação não confere com a cartela {card}. Veja o código impresso ao lado do número da cartela.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Card {card} is already on another phone. The caller can free it for you.</source>
        <translation>A cartela {card} já está em outro celular. O locutor pode liberá-la para você.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no card {card} in this game. Please check the number.</source>
        <translation>Não existe a cartela {card} neste jogo. Confira o número.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>You have as many cards as one phone may hold.</source>
        <translation>Você já tem todas as cartelas que um celular comporta.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Too many tries just now. Please wait a minute and try again.</source>
        <translation>Tentativas demais agora. Aguarde um minuto e tente de novo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take that card. Please ask the caller about it.</source>
        <translation>O locutor não permitiu que este celular pegasse essa cartela. Pergunte ao locutor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There are no more cards to deal in this game.</source>
        <translation>Não há mais cartelas para distribuir neste jogo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That card is not on this phone any more.</source>
        <translation>Essa cartela não está mais neste celular.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected just now: please try again in a moment.</source>
        <translation>Sem conexão no momento: tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That did not work. Please try again.</source>
        <translation>Não deu certo. Tente de novo.</translation>
    </message>
</context>
<context>
    <name>PhonesSwitch</name>
    <message>
        <location filename="../src/caller/PhonesSwitch.cpp" line="+14"/>
        <source>Players&apos; phones</source>
        <translation>Celulares dos jogadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serves the game to the players&apos; phones in the room over the local network</source>
        <translation>Disponibiliza o jogo aos celulares dos jogadores na sala pela rede local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Players&apos; Phones...</source>
        <translation>Celulares dos jogadores...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n phones joined</source>
        <translation>
            <numerusform>%n celular conectado</numerusform>
            <numerusform>%n celulares conectados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n claims waiting</source>
        <translation>
            <numerusform>%n pedido aguardando</numerusform>
            <numerusform>%n pedidos aguardando</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <location filename="../src/caller/PhonesWindow.cpp" line="+50"/>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wins, to confirm</source>
        <translation>ganha, a confirmar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not win yet</source>
        <translation>ainda não ganha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of a sheet never made</source>
        <translation>de uma folha que nunca foi feita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>confirmed</source>
        <translation>confirmado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>recusado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Players&apos; Phones</source>
        <translation>Celulares dos jogadores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Phones join over plain HTTP, as every game on a local network does. The join key in the address and the check codes printed beside the card numbers are what keep strangers out: only someone in the room, who sees the code on the screen, can join, and only the holder of a printed card can take it.</source>
        <translation>Os celulares se conectam por HTTP simples, como qualquer jogo em uma rede local. A chave de acesso no endereço e os códigos de verificação impressos ao lado dos números das cartelas é que mantêm os estranhos de fora: só quem está na sala e vê o código na tela pode entrar, e só quem tem uma cartela impressa pode pegá-la.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port phones join on, from the next time the phones are turned on. At 8775, the next free one when it is taken. Open it in the firewall.</source>
        <translation>A porta pela qual os celulares entram, a partir da próxima vez que forem ligados. Com 8775, a próxima livre se estiver ocupada. Libere-a no firewall.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joining</source>
        <translation>Como entrar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Card</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release Card</source>
        <translation>Liberar cartela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone lets the card chosen go, so another phone can take it</source>
        <translation>O celular libera a cartela escolhida para que outro celular possa pegá-la</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Phones</source>
        <translation>Celulares</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a claim to check its card in the Caller</source>
        <translation>Clique duas vezes em um pedido para conferir a cartela no Locutor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Claims waiting, in order of arrival</source>
        <translation>Pedidos aguardando, por ordem de chegada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refuse</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printed cards waiting for approval (a game without check codes)</source>
        <translation>Cartelas impressas aguardando aprovação (jogo sem códigos de verificação)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The phones are off: turn them on beside the Caller&apos;s board or in Game &gt; Players&apos; Phones.</source>
        <translation>Os celulares estão desligados: ligue-os ao lado do painel do Locutor ou em Jogo &gt; Celulares dos jogadores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Players join at any of these addresses, or by the QR code:</source>
        <translation>Os jogadores entram por qualquer um destes endereços ou pelo código QR:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Players join at this address, or by the QR code:</source>
        <translation>Os jogadores entram por este endereço ou pelo código QR:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none yet</source>
        <translation>nenhuma ainda</translation>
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
        <translation>digitado no Locutor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None.</source>
        <translation>Nenhum.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 asks to take %2 %3</source>
        <extracomment>%1 is the player&apos;s name, %2 the game&apos;s card noun (&quot;card&quot; or &quot;ticket&quot;), %3 the card&apos;s number</extracomment>
        <translation>%1 pede para pegar a %2 %3</translation>
    </message>
</context>
<context>
    <name>PictureChanges</name>
    <message>
        <location filename="../src/sheet/PictureChanges.cpp" line="+19"/>
        <source>The folder of the game&apos;s pictures, &quot;%1&quot;, is gone.</source>
        <translation>A pasta de imagens do jogo, &quot;%1&quot;, não existe mais.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These pictures are gone or cannot be read: %1.</source>
        <translation>Estas imagens não existem mais ou não podem ser lidas: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These pictures changed since the game was made: %1.</source>
        <translation>Estas imagens mudaram desde que o jogo foi feito: %1.</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <location filename="../src/sheet/PictureFolder.cpp" line="+28"/>
        <source>larger than 20 MB</source>
        <translation>maior que 20 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a JPEG or PNG picture</source>
        <translation>não é uma imagem JPEG nem PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>damaged or cut off</source>
        <translation>danificada ou incompleta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a control character in its name</source>
        <translation>um caractere de controle no nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no name</source>
        <translation>sem nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a name longer than %1 characters</source>
        <translation>um nome com mais de %1 caracteres</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; não é uma pasta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>A pasta não contém imagens JPEG nem PNG.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The folder holds %n pictures; a game takes at most %1.</source>
        <translation>
            <numerusform>A pasta contém %n imagem; um jogo aceita no máximo %1.</numerusform>
            <numerusform>A pasta contém %n imagens; um jogo aceita no máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the same name as &quot;%1&quot;</source>
        <translation>o mesmo nome que &quot;%1&quot;</translation>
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
        <translation>Estas imagens não podem ser usadas: %1.</translation>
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
        <translation>Branco</translation>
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
        <translation>Água</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artistic</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birthday Cake</source>
        <translation>Bolo de aniversário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toy</source>
        <translation>Brinquedo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wedding Cake</source>
        <translation>Bolo de casamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond Ring</source>
        <translation>Anel de diamante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baby</source>
        <translation>Bebê</translation>
    </message>
</context>
<context>
    <name>PlayRow</name>
    <message>
        <location filename="../src/caller/PlayRow.cpp" line="+21"/>
        <source>Play in stages</source>
        <translation>Jogar em etapas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Stage</source>
        <translation>Próxima etapa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How the hall display looks: light text on dark, or dark text on light</source>
        <translation>Aparência do telão: texto claro sobre fundo escuro ou texto escuro sobre fundo claro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Winning pattern:</source>
        <translation>Figura vencedora:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hall display:</source>
        <translation>Telão:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>, then </source>
        <extracomment>Between the stages&apos; names in &quot;One line, then Two lines, then Full house, on the same calls&quot;</extracomment>
        <translation>, depois </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, on the same calls</source>
        <extracomment>%1 is the stages&apos; names in order, as &quot;One line, then Two lines, then Full house&quot;</extracomment>
        <translation>%1, com as mesmas pedras</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stage %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Play stage %1 of %2, %3, on the same calls?</source>
        <translation>Jogar a etapa %1 de %2, %3, com as mesmas pedras?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No winner of %1 is confirmed yet. %2</source>
        <extracomment>%2 is the question &quot;Play stage 2 of 3, Two lines, on the same calls?&quot;</extracomment>
        <translation>Ainda não há ganhador confirmado de %1. %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <location filename="../src/play/PlayTexts.cpp" line="+11"/>
        <source>The game is saved to &quot;%1&quot;, but %2</source>
        <extracomment>%2 ends the sentence: &quot;its folder is read-only, so it was rewritten in place.&quot;</extracomment>
        <translation>O jogo foi salvo em &quot;%1&quot;, mas %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its file is read-only.</source>
        <extracomment>Why a game could not be saved, ending a sentence: &quot;The game could not be saved to &quot;…&quot;: its file is read-only.&quot;</extracomment>
        <translation>seu arquivo é somente leitura.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%2 is why, a sentence of its own</extracomment>
        <translation>Não foi possível salvar o jogo em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game %1 cannot be saved to &quot;%2&quot;: %3 The calls go on and are shown here, but none of them is kept: they are lost when the Caller closes.</source>
        <extracomment>%3 is why, a sentence of its own</extracomment>
        <translation>Não é possível salvar o jogo %1 em &quot;%2&quot;: %3 As pedras continuam sendo cantadas e aparecem aqui, mas nenhuma é guardada: elas se perdem quando o Locutor é fechado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1 is open in another window: shown here read-only, following its calls.</source>
        <translation>O jogo %1 está aberto em outra janela: aqui é mostrado só para leitura, acompanhando suas pedras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The window that played game %1 has closed: this window plays it from now on.</source>
        <translation>A janela que jogava o jogo %1 foi fechada: a partir de agora, esta janela o joga.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <location filename="../src/print/PrintOutcome.cpp" line="+14"/>
        <source>The sheets were not printed: %1</source>
        <translation>As folhas não foram impressas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help was not printed: %1</source>
        <translation>A ajuda não foi impressa: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sheet was not printed: %1</source>
        <translation>A folha não foi impressa: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file &quot;%1&quot; could not be written.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>não foi possível gravar o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer could not be started.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>não foi possível iniciar a impressora.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the printer reported an error.</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>a impressora relatou um erro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file &quot;%1&quot; could not be written completely. Is the disk full?</source>
        <extracomment>Ends &quot;The sheet was not printed: &quot;.</extracomment>
        <translation>não foi possível gravar por completo o arquivo &quot;%1&quot;. O disco está cheio?</translation>
    </message>
</context>
<context>
    <name>PrintedSheet</name>
    <message>
        <location filename="../src/export/GamePages.cpp" line="+54"/>
        <source>Game %1 · Sheet %2</source>
        <translation>Jogo %1 · Folha %2</translation>
    </message>
    <message>
        <location filename="../src/export/TicketPages.cpp" line="+40"/>
        <source>Game %1 · Strip %2</source>
        <translation>Jogo %1 · Tira %2</translation>
    </message>
</context>
<context>
    <name>RoomMessages</name>
    <message>
        <location filename="../src/room/RoomMessages.cpp" line="+47"/>
        <source>This join address is not for the game on the screen: scan the code on the screen again.</source>
        <translation>Este endereço não é do jogo que está na tela: escaneie de novo o código da tela.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone is not in the game yet: reload the page.</source>
        <translation>O celular ainda não está no jogo: recarregue a página.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That is not the check code printed beside the card&apos;s number.</source>
        <translation>Esse não é o código de verificação impresso ao lado do número da cartela.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another phone holds this card. The caller can let it go.</source>
        <translation>Outro celular está com esta cartela. O locutor pode liberá-la.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no such card in this game.</source>
        <translation>Essa cartela não existe neste jogo.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A phone holds %n cards at most.</source>
        <translation>
            <numerusform>Um celular comporta no máximo %n cartela.</numerusform>
            <numerusform>Um celular comporta no máximo %n cartelas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong codes from here: try again in a minute.</source>
        <translation>Códigos errados demais a partir daqui: tente de novo em um minuto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The caller did not let this phone take the card.</source>
        <translation>O locutor não permitiu que este celular pegasse a cartela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No cards are left to deal.</source>
        <translation>Não restam cartelas para distribuir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone sent something the game does not understand: reload the page.</source>
        <translation>O celular enviou algo que o jogo não entende: recarregue a página.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stage %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking %1 %2: the caller is looking at it now.</source>
        <extracomment>%1 is the game&apos;s &quot;card&quot; or &quot;ticket&quot;, %2 its number (12-3)</extracomment>
        <translation>Conferindo a %1 %2: o locutor está olhando agora.</translation>
    </message>
</context>
<context>
    <name>RoomServer</name>
    <message>
        <location filename="../src/room/RoomRequests.cpp" line="+201"/>
        <source>a phone</source>
        <translation>um celular</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../src/prefs/SaveFile.cpp" line="+87"/>
        <source>its folder is read-only, and no copy of its old content could be kept in the cache folder, so it was left as it was.</source>
        <translation>sua pasta é somente leitura e não foi possível guardar uma cópia do conteúdo antigo na pasta de cache, então ele ficou como estava.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder is read-only, so it was rewritten in place.</source>
        <translation>sua pasta é somente leitura, então ele foi regravado no mesmo lugar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a link.</source>
        <translation>é um link.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>it could not be written completely. Is the disk full?</source>
        <translation>não foi possível gravá-lo por completo. O disco está cheio?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>there is no folder for it.</source>
        <translation>não há pasta para ele.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its folder could not be made.</source>
        <translation>não foi possível criar sua pasta.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it is a link to nothing.</source>
        <translation>é um link que não aponta para nada.</translation>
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
        <translation>Não foi possível ler as configurações de &quot;%1&quot;: %2 Os valores padrão são usados.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings were saved to &quot;%1&quot;, but %2</source>
        <translation>As configurações foram salvas em &quot;%1&quot;, mas %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar as configurações em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>SheetExport</name>
    <message>
        <location filename="../src/export/SheetExport.cpp" line="+54"/>
        <source>The sheets could not be written to &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar as folhas em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quillbrook bingo sheets, game %1</source>
        <translation>Folhas de bingo do Quillbrook, jogo %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the PDF could not be started.</source>
        <translation>não foi possível iniciar o PDF.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the export was cancelled, so no file was written.</source>
        <translation>a exportação foi cancelada, então nenhum arquivo foi gravado.</translation>
    </message>
</context>
<context>
    <name>SheetsPrint</name>
    <message>
        <location filename="../src/export/SheetsPrint.cpp" line="+24"/>
        <source>Print Sheets</source>
        <translation>Imprimir folhas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bingo sheets, game %1</source>
        <translation>Folhas de bingo, jogo %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Printing sheets...</source>
        <translation>Imprimindo folhas...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheets were printed. %1</source>
        <extracomment>%1 says why the sheets are not recorded as made.</extracomment>
        <translation>As folhas foram impressas. %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <location filename="../src/caller/Speaker.cpp" line="+67"/>
        <source>No speech engine is installed.</source>
        <translation>Nenhum mecanismo de fala está instalado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice for %1 is installed: the calls are spoken with the system&apos;s voice.</source>
        <translation>Nenhuma voz para %1 está instalada: as pedras são faladas com a voz do sistema.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The speech engine does not start.</source>
        <translation>O mecanismo de fala não inicia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No voice is installed.</source>
        <translation>Nenhuma voz está instalada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no sound output to speak with.</source>
        <translation>Não há saída de som para falar.</translation>
    </message>
</context>
<context>
    <name>TitleStyle</name>
    <message>
        <location filename="../src/sheet/TitleStyle.cpp" line="+40"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Cinza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/update/Feed.cpp" line="+56"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>A versão %1 já está disponível. (Você está usando a versão %2.) Esta atualização é gratuita. Deseja baixá-la automaticamente (pelo seu navegador)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>A versão %1 já está disponível. (Você está usando a versão %2.) Esta atualização é paga. Deseja baixar automaticamente a versão de avaliação (pelo seu navegador)?</translation>
    </message>
</context>
<context>
    <name>UserPicture</name>
    <message>
        <location filename="../src/panel/UserPicture.cpp" line="+36"/>
        <source>The file &quot;%1&quot; could not be read as a JPEG picture.</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot; como imagem JPEG.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <location filename="../src/panel/Window1.cpp" line="+154"/>
        <source>Background</source>
        <translation>Fundo</translation>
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
            <numerusform>Título 1 (até %n caractere)</numerusform>
            <numerusform>Título 1 (até %n caracteres)</numerusform>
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
            <numerusform>Título 2 (até %n caractere)</numerusform>
            <numerusform>Título 2 (até %n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Sheet</source>
        <translation>Imprimir folha</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Font Color</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Free Space Picture</source>
        <translation>Imagem do espaço livre</translation>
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
        <translation>Tela Retina</translation>
    </message>
    <message>
        <location filename="../src/panel/Window1Pictures.cpp" line="-1"/>
        <source>JPEG pictures (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Imagens JPEG (*.jpg *.jpG *.jPg *.jPG *.Jpg *.JpG *.JPg *.JPG)</translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <location filename="../src/sheet/Window2.cpp" line="+76"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>WinnersList</name>
    <message>
        <location filename="../src/caller/WinnersList.cpp" line="+15"/>
        <source>%1 %2 · %3 · at call %L4 · %5</source>
        <extracomment>&quot;Ticket 12-3 · One line · at call 17 · 19:20&quot;: %1 is the game&apos;s card noun (&quot;Card&quot; or &quot;Ticket&quot;), %2 the card&apos;s number, %3 the pattern or stage won, %4 the call that completed it, %5 the time it was confirmed</extracomment>
        <translation>%1 %2 · %3 · na pedra %L4 · %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>None confirmed yet.</source>
        <translation>Nenhum confirmado ainda.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/info/selfTest.cpp" line="+29"/>
        <source>Self Test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/update/updateWindow.cpp" line="+69"/>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking for update...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This version is current.</source>
        <translation>Esta versão está atualizada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Você está usando a versão mais recente. Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Houve um erro de comunicação com o site. Tente de novo mais tarde. (Código: %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update feed gave no valid download address.</source>
        <translation>O canal de atualizações não forneceu nenhum endereço de download válido.</translation>
    </message>
</context>
</TS>
