<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>common</name>
    <message>
        <source>tento prohlížeč neumí WebAssembly; otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari</source>
        <translation>this browser lacks WebAssembly; open the page in a current Chrome, Edge, Firefox or Safari</translation>
    </message>
    <message>
        <source>Odkaz na tuto stránku je ve schránce:</source>
        <translation>The link to this page is on the clipboard:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>The browser did not let the page copy the link; copy it from here:</translation>
    </message>
</context>
<context>
    <name>index page</name>
    <message>
        <source>Fraktály a rekurze</source>
        <translation>Fractals and Recursion</translation>
    </message>
    <message>
        <source>Pět programů o fraktální geometrii a rekurzi. Každý se otevře v tomto prohlížeči, bez instalace, i ze složky na flash disku.</source>
        <translation>Five programs about fractal geometry and recursion. Each one opens in this browser, with nothing to install, even from a folder on a USB stick.</translation>
    </message>
    <message>
        <source>Růst rostlin (L-systémy)</source>
        <translation>Plant growth (L-systems)</translation>
    </message>
    <message>
        <source>Želva kreslí obrazce podle přepisovacích pravidel L-systému: Kochovu křivku a vločku, rostliny i Sierpińského křivky. Ukazuje, jak z jednoduchého pravidla, opakovaného stále znovu, vzniká složitý tvar.</source>
        <translation>A turtle draws figures by the rewriting rules of an L-system: the Koch curve and snowflake, plants and Sierpiński curves. It shows how a simple rule, repeated again and again, makes an intricate shape.</translation>
    </message>
    <message>
        <source>Hra chaosu</source>
        <translation>The chaos game</translation>
    </message>
    <message>
        <source>Bod skáče do poloviny cesty k vrcholu trojúhelníku, který určí hod kostkou, a z náhody se vynoří Sierpińského trojúhelník. Čtyři systémy iterovaných funkcí pak stejně nakreslí kapradí a další fraktály.</source>
        <translation>A point jumps halfway to the corner of a triangle that a roll of the die picks, and out of chance the Sierpiński triangle appears. Four iterated function systems then draw a fern and other fractals the same way.</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník modulo n</source>
        <translation>Pascal&apos;s triangle modulo n</translation>
    </message>
    <message>
        <source>Prezentace krok za krokem vysvětluje, jak vznikají čísla Pascalova trojúhelníku. Obarvení jejich zbytků po dělení 2 až 16 odhalí fraktály ukryté v trojúhelníku.</source>
        <translation>A step-by-step presentation explains how the numbers of Pascal&apos;s triangle arise. Colouring their remainders after division by 2 to 16 reveals the fractals hidden in the triangle.</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>The Sierpiński triangle</translation>
    </message>
    <message>
        <source>Tři stejnolehlosti s koeficientem 0,5 zmenšují obrazec k vrcholům trojúhelníku. Animace ukazuje, že Sierpińského trojúhelník je sjednocením svých tří polovičních kopií.</source>
        <translation>Three homotheties with ratio 0.5 shrink a figure towards the corners of a triangle. The animation shows that the Sierpiński triangle is the union of its three half-size copies.</translation>
    </message>
    <message>
        <source>Hanojské věže</source>
        <translation>The Towers of Hanoi</translation>
    </message>
    <message>
        <source>Vypíše tahy, kterými se věž z 1 až 10 kotoučů přestěhuje na jiný kolík. Ukazuje rekurzi: úloha pro n kotoučů se řeší dvěma úlohami pro n − 1 kotoučů.</source>
        <translation>Lists the moves that carry a tower of 1 to 10 discs to another peg. It shows recursion: the puzzle for n discs is solved by two puzzles for n − 1 discs.</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí WebAssembly, bez kterého se programy nespustí. Otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari.</source>
        <translation>This browser lacks WebAssembly, without which the programs do not start. Open the page in a current Chrome, Edge, Firefox or Safari.</translation>
    </message>
</context>
</TS>
