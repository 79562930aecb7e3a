<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>discmover page</name>
    <message>
        <source>Odkaz na toto rozestavení je ve schránce:</source>
        <translation>The link to this position is on the clipboard:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>The browser did not let the page copy the link; copy it from here:</translation>
    </message>
    <message>
        <source>Stránku se nepodařilo spustit: </source>
        <translation>The page could not start: </translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kolíky a jejich kotouče odspodu: </source>
        <translation>The pegs and their discs from the bottom up: </translation>
    </message>
    <message>
        <source>Hanojské věže</source>
        <translation>Towers of Hanoi</translation>
    </message>
    <message>
        <source>Sdílet odkaz</source>
        <translation>Share Link</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Počet kotoučů</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Věže</source>
        <translation>Towers</translation>
    </message>
    <message>
        <source>Graf stavů</source>
        <translation>State graph</translation>
    </message>
    <message>
        <source>Na začátek</source>
        <translation>Go to start</translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Od jednoho tahu za dvě sekundy po padesát tahů za sekundu</source>
        <translation>From one move every two seconds to fifty moves a second</translation>
    </message>
    <message>
        <source>Hraj sám</source>
        <translation>Play yourself</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>discmover::CommandLine</name>
    <message>
        <source>na obrázek %1x%2 není dost paměti</source>
        <translation>not enough memory for a %1x%2 picture</translation>
    </message>
    <message>
        <source>Vypíše tahy Hanojských věží nebo rozestavení kotoučů po kterémkoli z nich.</source>
        <translation>Lists the moves of the Towers of Hanoi or the position of the discs after any one of them.</translation>
    </message>
    <message>
        <source>Vypíše seznam tahů pro N kotoučů (1 až 30), jeden tah na řádek, stejně jako v okně (příklad: discmover --discs 3).</source>
        <translation>Lists the moves for N discs (1 to 30), one move a line, as in the window (example: discmover --discs 3).</translation>
    </message>
    <message>
        <source>S volbou --discs vypíše rozestavení po tahu K (0 až 2^N − 1): tři řádky, kolík a jeho kotouče odspodu, 1 je nejmenší (příklad: discmover --discs 5 --after 12).</source>
        <translation>With --discs, prints the position after move K (0 to 2^N − 1): three lines, each a peg and its discs from the bottom up, 1 being the smallest (example: discmover --discs 5 --after 12).</translation>
    </message>
    <message>
        <source>S volbou --discs (1 až 7) nakreslí do souboru z --output graf stavů: každé rozestavení kotoučů jako bod, každý tah jako čáru; s --after K vyznačí cestu řešení po tah K (příklad: discmover --discs 4 --graph --after 5 --output graf.png).</source>
        <translation>With --discs (1 to 7), draws the state graph into the --output file: every position of the discs as a point, every move as a line; with --after K, marks the solution&apos;s path up to move K (example: discmover --discs 4 --graph --after 5 --output graf.png).</translation>
    </message>
    <message>
        <source>volba --output potřebuje i volbu --graph</source>
        <translation>option --output also needs the option --graph</translation>
    </message>
    <message>
        <source>volba --graph potřebuje i volbu --output SOUBOR</source>
        <translation>option --graph also needs the option --output FILE</translation>
    </message>
    <message>
        <source>seznam tahů nelze zapsat na standardní výstup</source>
        <translation>cannot write the list of moves to standard output</translation>
    </message>
    <message>
        <source>rozestavení nelze zapsat na standardní výstup</source>
        <translation>cannot write the position to standard output</translation>
    </message>
</context>
<context>
    <name>discmover::GraphView</name>
    <message>
        <source>Graf stavů</source>
        <translation>State graph</translation>
    </message>
    <message>
        <source>Graf stavů je jen pro 1 až %1 kotoučů.</source>
        <translation>The state graph is only for 1 to %1 discs.</translation>
    </message>
</context>
<context>
    <name>discmover::Hanoi</name>
    <message>
        <source>Přenes kotouč z %1 na %2</source>
        <translation>Move a disc from %1 to %2</translation>
    </message>
</context>
<context>
    <name>discmover::MainWindow</name>
    <message>
        <source>1 tah</source>
        <translation>1 move</translation>
    </message>
    <message>
        <source>%1 tahy</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>%1 tahů</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>Počet kotoučů</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Na začátek</source>
        <translation>Go to start</translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Hraj sám</source>
        <translation>Play yourself</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Graf stavů</source>
        <translation>State graph</translation>
    </message>
    <message>
        <source>Hanojské věže</source>
        <translation>Towers of Hanoi</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Od jednoho tahu za dvě sekundy po padesát tahů za sekundu</source>
        <translation>From one move every two seconds to fifty moves a second</translation>
    </message>
    <message>
        <source>Žádný kotouč.</source>
        <translation>No discs.</translation>
    </message>
    <message>
        <source>Začátek, řešení má %1.</source>
        <translation>At the start; the solution takes %1.</translation>
    </message>
    <message>
        <source>Tah %1 z %2</source>
        <translation>Move %1 of %2</translation>
    </message>
    <message>
        <source>Tento tah nejde: na kolíku není žádný kotouč.</source>
        <translation>This move is not allowed: there is no disc on that peg.</translation>
    </message>
    <message>
        <source>Tento tah nejde: větší kotouč nesmí ležet na menším.</source>
        <translation>This move is not allowed: a larger disc may not lie on a smaller one.</translation>
    </message>
    <message>
        <source>Tento tah nejde: kolíky jsou jen 1, 2 a 3.</source>
        <translation>This move is not allowed: there are only pegs 1, 2 and 3.</translation>
    </message>
    <message>
        <source>Vyřešeno! Počet tahů: %1 (nejméně %2).</source>
        <translation>Solved! Moves made: %1 (the fewest possible: %2).</translation>
    </message>
    <message>
        <source>Tahy: %1 (nejméně %2)</source>
        <translation>Moves: %1 (the fewest possible: %2)</translation>
    </message>
    <message>
        <source>Další tah je na řádku %1: z %2 na %3.</source>
        <translation>The next move is on line %1: from %2 to %3.</translation>
    </message>
    <message>
        <source>Mimo nejkratší řešení. Nejlepší tah: z %1 na %2, do cíle pak %3.</source>
        <translation>Off the shortest solution. Best move: from %1 to %2, then %3 to the goal.</translation>
    </message>
</context>
<context>
    <name>discmover::Options</name>
    <message>
        <source>tah musí být celé číslo od 0 do %1 pro %2 kotouč, ne „%3“</source>
        <translation>the move must be a whole number from 0 to %1 for %2 disc, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>tah musí být celé číslo od 0 do %1 pro %2 kotouče, ne „%3“</source>
        <translation>the move must be a whole number from 0 to %1 for %2 discs, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>tah musí být celé číslo od 0 do %1 pro %2 kotoučů, ne „%3“</source>
        <translation>the move must be a whole number from 0 to %1 for %2 discs, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>unknown option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>volba --%1 je zadána víckrát</source>
        <translation>option --%1 is given more than once</translation>
    </message>
    <message>
        <source>volba --graph nemá hodnotu</source>
        <translation>option --graph takes no value</translation>
    </message>
    <message>
        <source>volba --after potřebuje i volbu --discs</source>
        <translation>option --after also needs the option --discs</translation>
    </message>
    <message>
        <source>volba --graph potřebuje i volbu --discs</source>
        <translation>option --graph also needs the option --discs</translation>
    </message>
    <message>
        <source>chybí volba --discs</source>
        <translation>the option --discs is missing</translation>
    </message>
    <message>
        <source>pro graf stavů musí být počet kotoučů celé číslo od 1 do %1, ne „%2“</source>
        <translation>for the state graph the number of discs must be a whole number from 1 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>počet kotoučů musí být celé číslo od 1 do %1, ne „%2“</source>
        <translation>the number of discs must be a whole number from 1 to %1, not &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>discmover::TowersView</name>
    <message>
        <source>Věže</source>
        <translation>Towers</translation>
    </message>
</context>
</TS>
