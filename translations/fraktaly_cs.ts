<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>fraktaly::Launcher</name>
    <message>
        <source>Fraktály a rekurze</source>
        <translation>Fraktály a rekurze</translation>
    </message>
    <message>
        <source>Spustit %1</source>
        <translation>Spustit %1</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Otevřít v prohlížeči&lt;/a&gt; — tytéž programy jako webové stránky</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Otevřít v prohlížeči&lt;/a&gt; — tytéž programy jako webové stránky</translation>
    </message>
    <message>
        <source>Otevřít v prohlížeči</source>
        <translation>Otevřít v prohlížeči</translation>
    </message>
    <message>
        <source>Program „%1“ nebyl nalezen ve složce %2 ani v cestě PATH.</source>
        <translation>Program „%1“ nebyl nalezen ve složce %2 ani v cestě PATH.</translation>
    </message>
    <message>
        <source>Program „%1“ už běží. Spustit další kopii?</source>
        <translation>Program „%1“ už běží. Spustit další kopii?</translation>
    </message>
    <message>
        <source>Program „%1“ (%2) se nepodařilo spustit: %3</source>
        <translation>Program „%1“ (%2) se nepodařilo spustit: %3</translation>
    </message>
    <message>
        <source>Běží – spustit další</source>
        <translation>Běží – spustit další</translation>
    </message>
    <message>
        <source>Spustit</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Program už běží; stisk spustí další kopii.</source>
        <translation>Program už běží; stisk spustí další kopii.</translation>
    </message>
    <message>
        <source>Webové stránky programů nejsou nainstalovány (hledány v %1).</source>
        <translation>Webové stránky programů nejsou nainstalovány (hledány v %1).</translation>
    </message>
    <message>
        <source>Stránku %1 se nepodařilo otevřít v prohlížeči.</source>
        <translation>Stránku %1 se nepodařilo otevřít v prohlížeči.</translation>
    </message>
</context>
<context>
    <name>fraktaly::Programs</name>
    <message>
        <source>Růst rostlin (L-systémy)</source>
        <translation>Růst rostlin (L-systémy)</translation>
    </message>
    <message>
        <source>Želva kreslí obrazce podle přepisovacích pravidel L-systému: Kochovu křivku a vločku, rostliny i Sierpińského křivky. Ukazuje, jak z jednoduchého pravidla, opakovaného stále znovu, vzniká složitý tvar.</source>
        <translation>Želva kreslí obrazce podle přepisovacích pravidel L-systému: Kochovu křivku a vločku, rostliny i Sierpińského křivky. Ukazuje, jak z jednoduchého pravidla, opakovaného stále znovu, vzniká složitý tvar.</translation>
    </message>
    <message>
        <source>Hra chaosu</source>
        <translation>Hra chaosu</translation>
    </message>
    <message>
        <source>Bod skáče do poloviny cesty k vrcholu trojúhelníku, který určí hod kostkou, a z náhody se vynoří Sierpińského trojúhelník. Čtyři systémy iterovaných funkcí pak stejně nakreslí kapradí a další fraktály.</source>
        <translation>Bod skáče do poloviny cesty k vrcholu trojúhelníku, který určí hod kostkou, a z náhody se vynoří Sierpińského trojúhelník. Čtyři systémy iterovaných funkcí pak stejně nakreslí kapradí a další fraktály.</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník modulo n</source>
        <translation>Pascalův trojúhelník modulo n</translation>
    </message>
    <message>
        <source>Prezentace krok za krokem vysvětluje, jak vznikají čísla Pascalova trojúhelníku. Obarvení jejich zbytků po dělení 2 až 16 odhalí fraktály ukryté v trojúhelníku.</source>
        <translation>Prezentace krok za krokem vysvětluje, jak vznikají čísla Pascalova trojúhelníku. Obarvení jejich zbytků po dělení 2 až 16 odhalí fraktály ukryté v trojúhelníku.</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>Tři stejnolehlosti s koeficientem 0,5 zmenšují obrazec k vrcholům trojúhelníku. Animace ukazuje, že Sierpińského trojúhelník je sjednocením svých tří polovičních kopií.</source>
        <translation>Tři stejnolehlosti s koeficientem 0,5 zmenšují obrazec k vrcholům trojúhelníku. Animace ukazuje, že Sierpińského trojúhelník je sjednocením svých tří polovičních kopií.</translation>
    </message>
    <message>
        <source>Hanojské věže</source>
        <translation>Hanojské věže</translation>
    </message>
    <message>
        <source>Vypíše tahy, kterými se věž z 1 až 10 kotoučů přestěhuje na jiný kolík. Ukazuje rekurzi: úloha pro n kotoučů se řeší dvěma úlohami pro n − 1 kotoučů.</source>
        <translation>Vypíše tahy, kterými se věž z 1 až 10 kotoučů přestěhuje na jiný kolík. Ukazuje rekurzi: úloha pro n kotoučů se řeší dvěma úlohami pro n − 1 kotoučů.</translation>
    </message>
</context>
<context>
    <name>fraktaly::main</name>
    <message>
        <source>Spouštěč pěti výukových programů o fraktálech a rekurzi.</source>
        <translation>Spouštěč pěti výukových programů o fraktálech a rekurzi.</translation>
    </message>
</context>
</TS>
