<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>common</name>
    <message>
        <source>tento prohlížeč neumí WebAssembly; otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari</source>
        <translation>tento prohlížeč neumí WebAssembly; otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari</translation>
    </message>
    <message>
        <source>Odkaz na tuto stránku je ve schránce:</source>
        <translation>Odkaz na tuto stránku je ve schránce:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</translation>
    </message>
</context>
<context>
    <name>index page</name>
    <message>
        <source>Fraktály a rekurze</source>
        <translation>Fraktály a rekurze</translation>
    </message>
    <message>
        <source>Pět programů o fraktální geometrii a rekurzi. Každý se otevře v tomto prohlížeči, bez instalace, i ze složky na flash disku.</source>
        <translation>Pět programů o fraktální geometrii a rekurzi. Každý se otevře v tomto prohlížeči, bez instalace, i ze složky na flash disku.</translation>
    </message>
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
    <message>
        <source>Tento prohlížeč neumí WebAssembly, bez kterého se programy nespustí. Otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari.</source>
        <translation>Tento prohlížeč neumí WebAssembly, bez kterého se programy nespustí. Otevřete stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari.</translation>
    </message>
</context>
</TS>
