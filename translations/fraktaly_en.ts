<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>fraktaly::Launcher</name>
    <message>
        <source>Fraktály a rekurze</source>
        <translation>Fractals and Recursion</translation>
    </message>
    <message>
        <source>Spustit %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Otevřít v prohlížeči&lt;/a&gt; — tytéž programy jako webové stránky</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Open in the browser&lt;/a&gt; — the same programs as web pages</translation>
    </message>
    <message>
        <source>Otevřít v prohlížeči</source>
        <translation>Open in the browser</translation>
    </message>
    <message>
        <source>Program „%1“ nebyl nalezen ve složce %2 ani v cestě PATH.</source>
        <translation>The program &apos;%1&apos; was found neither in the folder %2 nor on the PATH.</translation>
    </message>
    <message>
        <source>Program „%1“ už běží. Spustit další kopii?</source>
        <translation>The program &apos;%1&apos; is already running. Start another copy?</translation>
    </message>
    <message>
        <source>Program „%1“ (%2) se nepodařilo spustit: %3</source>
        <translation>The program &apos;%1&apos; (%2) could not be started: %3</translation>
    </message>
    <message>
        <source>Běží – spustit další</source>
        <translation>Running – start another</translation>
    </message>
    <message>
        <source>Spustit</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Program už běží; stisk spustí další kopii.</source>
        <translation>The program is already running; pressing starts another copy.</translation>
    </message>
    <message>
        <source>Webové stránky programů nejsou nainstalovány (hledány v %1).</source>
        <translation>The programs&apos; web pages are not installed (looked for in %1).</translation>
    </message>
    <message>
        <source>Stránku %1 se nepodařilo otevřít v prohlížeči.</source>
        <translation>The page %1 could not be opened in the browser.</translation>
    </message>
</context>
<context>
    <name>fraktaly::Programs</name>
    <message>
        <source>Růst rostlin (L-systémy)</source>
        <translation>Plant Growth (L-systems)</translation>
    </message>
    <message>
        <source>Želva kreslí obrazce podle přepisovacích pravidel L-systému: Kochovu křivku a vločku, rostliny i Sierpińského křivky. Ukazuje, jak z jednoduchého pravidla, opakovaného stále znovu, vzniká složitý tvar.</source>
        <translation>A turtle draws figures by the rewriting rules of an L-system: the Koch curve and snowflake, plants and Sierpiński curves. It shows how a complex shape grows from a simple rule repeated again and again.</translation>
    </message>
    <message>
        <source>Hra chaosu</source>
        <translation>The Chaos Game</translation>
    </message>
    <message>
        <source>Bod skáče do poloviny cesty k vrcholu trojúhelníku, který určí hod kostkou, a z náhody se vynoří Sierpińského trojúhelník. Čtyři systémy iterovaných funkcí pak stejně nakreslí kapradí a další fraktály.</source>
        <translation>A point jumps halfway towards the corner of a triangle chosen by a throw of a die, and out of chance the Sierpiński triangle emerges. Four iterated function systems then draw a fern and other fractals the same way.</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník modulo n</source>
        <translation>Pascal&apos;s Triangle Modulo n</translation>
    </message>
    <message>
        <source>Prezentace krok za krokem vysvětluje, jak vznikají čísla Pascalova trojúhelníku. Obarvení jejich zbytků po dělení 2 až 16 odhalí fraktály ukryté v trojúhelníku.</source>
        <translation>A step-by-step presentation explains how the numbers of Pascal&apos;s triangle arise. Colouring their remainders on division by 2 to 16 reveals the fractals hidden in the triangle.</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>The Sierpiński Triangle</translation>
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
        <translation>Lists the moves that carry a tower of 1 to 10 discs to another peg. It shows recursion: the task for n discs is solved by two tasks for n − 1 discs.</translation>
    </message>
</context>
<context>
    <name>fraktaly::main</name>
    <message>
        <source>Spouštěč pěti výukových programů o fraktálech a rekurzi.</source>
        <translation>The launcher of five teaching programs about fractals and recursion.</translation>
    </message>
</context>
</TS>
