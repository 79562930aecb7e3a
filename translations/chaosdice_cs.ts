<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>chaosdice page</name>
    <message>
        <source>Odkaz na tento obrázek je ve schránce:</source>
        <translation>Odkaz na tento obrázek je ve schránce:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</translation>
    </message>
    <message>
        <source>Vlastní IFS se do odkazu nevejde; odkaz otevře hru. Uložte IFS do souboru („Uložit…“).</source>
        <translation>Vlastní IFS se do odkazu nevejde; odkaz otevře hru. Uložte IFS do souboru („Uložit…“).</translation>
    </message>
    <message>
        <source>%1 je větší, než smí být soubor IFS (16 MB).</source>
        <translation>%1 je větší, než smí být soubor IFS (16 MB).</translation>
    </message>
    <message>
        <source>Obrázek je ve schránce.</source>
        <translation>Obrázek je ve schránce.</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce dát obrázek do schránky.</source>
        <translation>Prohlížeč nedovolil stránce dát obrázek do schránky.</translation>
    </message>
    <message>
        <source>Načítá se…</source>
        <translation>Načítá se…</translation>
    </message>
    <message>
        <source>Kreslí se…</source>
        <translation>Kreslí se…</translation>
    </message>
    <message>
        <source>Stránku se nepodařilo spustit: %1</source>
        <translation>Stránku se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>Zobrazení není kontrakce</source>
        <translation>Zobrazení není kontrakce</translation>
    </message>
    <message>
        <source>Řádek %1, %2</source>
        <translation>Řádek %1, %2</translation>
    </message>
    <message>
        <source>Řádek %1, barva</source>
        <translation>Řádek %1, barva</translation>
    </message>
    <message>
        <source>%1: soubor neobsahuje žádné IFS</source>
        <translation>%1: soubor neobsahuje žádné IFS</translation>
    </message>
    <message>
        <source>Uloženo do %1.</source>
        <translation>Uloženo do %1.</translation>
    </message>
    <message>
        <source>Hra chaosu</source>
        <translation>Hra chaosu</translation>
    </message>
    <message>
        <source>Systém %1</source>
        <translation>Systém %1</translation>
    </message>
    <message>
        <source>Sdílet odkaz</source>
        <translation>Sdílet odkaz</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Obrázek: kolečko nebo + a − přibližují, tažení nebo šipky posouvají, dvojklik nebo Home vrací zpět</source>
        <translation>Obrázek: kolečko nebo + a − přibližují, tažení nebo šipky posouvají, dvojklik nebo Home vrací zpět</translation>
    </message>
    <message>
        <source>Startovací bod</source>
        <translation>Startovací bod</translation>
    </message>
    <message>
        <source>Startovací bod x</source>
        <translation>Startovací bod x</translation>
    </message>
    <message>
        <source>Startovací bod y</source>
        <translation>Startovací bod y</translation>
    </message>
    <message>
        <source>Nastav</source>
        <translation>Nastav</translation>
    </message>
    <message>
        <source>Střed stejnolehlosti</source>
        <translation>Střed stejnolehlosti</translation>
    </message>
    <message>
        <source>Hod číslo</source>
        <translation>Hod číslo</translation>
    </message>
    <message>
        <source>Tajemné políčko 1</source>
        <translation>Tajemné políčko 1</translation>
    </message>
    <message>
        <source>Tajemné políčko 2</source>
        <translation>Tajemné políčko 2</translation>
    </message>
    <message>
        <source>A teď losuje počítač...</source>
        <translation>A teď losuje počítač...</translation>
    </message>
    <message>
        <source>Systémy iterovaných funkcí</source>
        <translation>Systémy iterovaných funkcí</translation>
    </message>
    <message>
        <source>Vlastní IFS…</source>
        <translation>Vlastní IFS…</translation>
    </message>
    <message>
        <source>Barvit podle zobrazení</source>
        <translation>Barvit podle zobrazení</translation>
    </message>
    <message>
        <source>Barvit podle hustoty</source>
        <translation>Barvit podle hustoty</translation>
    </message>
    <message>
        <source>Vlastní IFS</source>
        <translation>Vlastní IFS</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>barva</translation>
    </message>
    <message>
        <source>Přidat řádek</source>
        <translation>Přidat řádek</translation>
    </message>
    <message>
        <source>Odebrat řádek</source>
        <translation>Odebrat řádek</translation>
    </message>
    <message>
        <source>Zdvojit řádek</source>
        <translation>Zdvojit řádek</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu</source>
        <translation>Pravděpodobnosti podle obsahu</translation>
    </message>
    <message>
        <source>Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla (Ctrl+Z zpět, Ctrl+Shift+Z znovu)</source>
        <translation>Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla (Ctrl+Z zpět, Ctrl+Shift+Z znovu)</translation>
    </message>
    <message>
        <source>Zobrazení jako tvary</source>
        <translation>Zobrazení jako tvary</translation>
    </message>
    <message>
        <source>Zobrazení jako tvary: tažením rohu nebo vnitřku se mění čísla zobrazení</source>
        <translation>Zobrazení jako tvary: tažením rohu nebo vnitřku se mění čísla zobrazení</translation>
    </message>
    <message>
        <source>Počet bodů</source>
        <translation>Počet bodů</translation>
    </message>
    <message>
        <source>x od</source>
        <translation>x od</translation>
    </message>
    <message>
        <source>x do</source>
        <translation>x do</translation>
    </message>
    <message>
        <source>y od</source>
        <translation>y od</translation>
    </message>
    <message>
        <source>y do</source>
        <translation>y do</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Galerie…</source>
        <translation>Galerie…</translation>
    </message>
    <message>
        <source>Kreslit</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Přizpůsobit okno</source>
        <translation>Přizpůsobit okno</translation>
    </message>
    <message>
        <source>Otevřít…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Uložit…</translation>
    </message>
    <message>
        <source>Soubor obsahuje více IFS:</source>
        <translation>Soubor obsahuje více IFS:</translation>
    </message>
    <message>
        <source>Vybrat IFS</source>
        <translation>Vybrat IFS</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Uložit obrázek…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>… a další (%1)</source>
        <translation>… a další (%1)</translation>
    </message>
    <message>
        <source>Okno: musí být x od &lt; x do a y od &lt; y do</source>
        <translation>Okno: musí být x od &lt; x do a y od &lt; y do</translation>
    </message>
    <message>
        <source>Startovací bod x: %1</source>
        <translation>Startovací bod x: %1</translation>
    </message>
    <message>
        <source>Startovací bod y: %1</source>
        <translation>Startovací bod y: %1</translation>
    </message>
    <message>
        <source>Kreslení zastaveno po %1 bodech.</source>
        <translation>Kreslení zastaveno po %1 bodech.</translation>
    </message>
    <message>
        <source>Bod utekl do nekonečna po %1 bodech; obrázek je neúplný.</source>
        <translation>Bod utekl do nekonečna po %1 bodech; obrázek je neúplný.</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna: zobrazení nelze ukázat.</source>
        <translation>Body utíkají do nekonečna: zobrazení nelze ukázat.</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna; okno nelze přizpůsobit.</source>
        <translation>Body utíkají do nekonečna; okno nelze přizpůsobit.</translation>
    </message>
    <message>
        <source>Okno přizpůsobeno obrázku.</source>
        <translation>Okno přizpůsobeno obrázku.</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu |ad − bc| nastaveny.</source>
        <translation>Pravděpodobnosti podle obsahu |ad − bc| nastaveny.</translation>
    </message>
</context>
<context>
    <name>chaosdice::ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Startovací bod</source>
        <translation>Startovací bod</translation>
    </message>
    <message>
        <source>Startovací bod x</source>
        <translation>Startovací bod x</translation>
    </message>
    <message>
        <source>Startovací bod y</source>
        <translation>Startovací bod y</translation>
    </message>
    <message>
        <source>Nastav</source>
        <translation>Nastav</translation>
    </message>
    <message>
        <source>Střed stejnolehlosti</source>
        <translation>Střed stejnolehlosti</translation>
    </message>
    <message>
        <source>Hod číslo</source>
        <translation>Hod číslo</translation>
    </message>
    <message>
        <source>Tajemné políčko 1</source>
        <translation>Tajemné políčko 1</translation>
    </message>
    <message>
        <source>Tajemné políčko 2</source>
        <translation>Tajemné políčko 2</translation>
    </message>
    <message>
        <source>A teď losuje počítač...</source>
        <translation>A teď losuje počítač...</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Vlastní IFS…</source>
        <translation>Vlastní IFS…</translation>
    </message>
    <message>
        <source>Barvit podle zobrazení</source>
        <translation>Barvit podle zobrazení</translation>
    </message>
    <message>
        <source>Barvit podle hustoty</source>
        <translation>Barvit podle hustoty</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a start point field&apos;s name, its error</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>chaosdice::IfsEditor</name>
    <message>
        <source>Vlastní IFS</source>
        <translation>Vlastní IFS</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>barva</translation>
    </message>
    <message>
        <source>Přidat řádek</source>
        <translation>Přidat řádek</translation>
    </message>
    <message>
        <source>Odebrat řádek</source>
        <translation>Odebrat řádek</translation>
    </message>
    <message>
        <source>Zdvojit řádek</source>
        <translation>Zdvojit řádek</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu</source>
        <translation>Pravděpodobnosti podle obsahu</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Galerie…</source>
        <translation>Galerie…</translation>
    </message>
    <message>
        <source>Počet bodů</source>
        <translation>Počet bodů</translation>
    </message>
    <message>
        <source>x od</source>
        <translation>x od</translation>
    </message>
    <message>
        <source>x do</source>
        <translation>x do</translation>
    </message>
    <message>
        <source>y od</source>
        <translation>y od</translation>
    </message>
    <message>
        <source>y do</source>
        <translation>y do</translation>
    </message>
    <message>
        <source>Kreslit</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Přizpůsobit okno</source>
        <translation>Přizpůsobit okno</translation>
    </message>
    <message>
        <source>Otevřít…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Uložit…</translation>
    </message>
    <message>
        <source>Zobrazení jako tvary</source>
        <translation>Zobrazení jako tvary</translation>
    </message>
    <message>
        <source>Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla (Ctrl+Z zpět, Ctrl+Shift+Z znovu)</source>
        <translation>Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla (Ctrl+Z zpět, Ctrl+Shift+Z znovu)</translation>
    </message>
    <message>
        <source>Barva zobrazení</source>
        <translation>Barva zobrazení</translation>
    </message>
    <message>
        <source>Tabulka má chyby: %1</source>
        <translation>Tabulka má chyby: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a window field&apos;s name, its error</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Okno: musí být x od &lt; x do a y od &lt; y do</source>
        <translation>Okno: musí být x od &lt; x do a y od &lt; y do</translation>
    </message>
    <message>
        <source>… a další (%1)</source>
        <translation>… a další (%1)</translation>
    </message>
    <message>
        <source>Zobrazení není kontrakce</source>
        <translation>Zobrazení není kontrakce</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu |ad − bc| nastaveny.</source>
        <translation>Pravděpodobnosti podle obsahu |ad − bc| nastaveny.</translation>
    </message>
    <message>
        <source>Kreslení zastaveno po %L1 bodech.</source>
        <translation>Kreslení zastaveno po %L1 bodech.</translation>
    </message>
    <message>
        <source>Bod utekl do nekonečna po %L1 bodech; obrázek je neúplný.</source>
        <translation>Bod utekl do nekonečna po %L1 bodech; obrázek je neúplný.</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna; okno nelze přizpůsobit.</source>
        <translation>Body utíkají do nekonečna; okno nelze přizpůsobit.</translation>
    </message>
    <message>
        <source>Okno přizpůsobeno obrázku.</source>
        <translation>Okno přizpůsobeno obrázku.</translation>
    </message>
    <message>
        <source>V souboru není žádné IFS.</source>
        <translation>V souboru není žádné IFS.</translation>
    </message>
    <message>
        <source>V souboru není IFS „%1“.</source>
        <translation>V souboru není IFS „%1“.</translation>
    </message>
    <message>
        <source>Vybrat IFS</source>
        <translation>Vybrat IFS</translation>
    </message>
    <message>
        <source>Soubor obsahuje více IFS:</source>
        <translation>Soubor obsahuje více IFS:</translation>
    </message>
    <message>
        <source>Otevřít IFS</source>
        <translation>Otevřít IFS</translation>
    </message>
    <message>
        <source>Soubory IFS (*.ifs);;Všechny soubory (*)</source>
        <translation>Soubory IFS (*.ifs);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Uloženo do %1.</source>
        <translation>Uloženo do %1.</translation>
    </message>
    <message>
        <source>Uložit IFS</source>
        <translation>Uložit IFS</translation>
    </message>
</context>
<context>
    <name>chaosdice::IfsFile</name>
    <message>
        <source>položka „%1“ nemá uzavírací „}“</source>
        <translation>položka „%1“ nemá uzavírací „}“</translation>
    </message>
    <message>
        <source>%1 v položce „%2“</source>
        <translation>%1 v položce „%2“</translation>
    </message>
    <message>
        <source>text „%1“ nepatří k žádné položce; chybí „{“?</source>
        <translation>text „%1“ nepatří k žádné položce; chybí „{“?</translation>
    </message>
    <message>
        <source>položka „%1“ nemá uzavírací „}“ před další položkou</source>
        <translation>položka „%1“ nemá uzavírací „}“ před další položkou</translation>
    </message>
    <message>
        <source>„}“ bez otevřené položky</source>
        <translation>„}“ bez otevřené položky</translation>
    </message>
    <message>
        <source>položka nemá název</source>
        <translation>položka nemá název</translation>
    </message>
    <message>
        <source>název položky obsahuje nepřípustný znak</source>
        <translation>název položky obsahuje nepřípustný znak</translation>
    </message>
    <message>
        <source>okno potřebuje čtyři čísla x1 x2 y1 y2</source>
        <translation>okno potřebuje čtyři čísla x1 x2 y1 y2</translation>
    </message>
    <message>
        <source>v okně musí být x1 &lt; x2 a y1 &lt; y2</source>
        <translation>v okně musí být x1 &lt; x2 a y1 &lt; y2</translation>
    </message>
    <message>
        <source>barva „%1“ není ve tvaru #rrggbb</source>
        <translation>barva „%1“ není ve tvaru #rrggbb</translation>
    </message>
    <message>
        <source>neznámý údaj „%1“ (známé jsou window a colours)</source>
        <translation>neznámý údaj „%1“ (známé jsou window a colours)</translation>
    </message>
    <message>
        <source>číslo %1 („%2“) není konečné číslo</source>
        <translation>číslo %1 („%2“) není konečné číslo</translation>
    </message>
    <message>
        <source>položka „%1“ nemá žádné zobrazení</source>
        <translation>položka „%1“ nemá žádné zobrazení</translation>
    </message>
    <message>
        <source>zobrazení %1 má jen %2 ze 7 čísel a b c d e f p</source>
        <translation>zobrazení %1 má jen %2 ze 7 čísel a b c d e f p</translation>
    </message>
    <message>
        <source>položka „%1“ má %2 zobrazení, víc než %3</source>
        <translation>položka „%1“ má %2 zobrazení, víc než %3</translation>
    </message>
    <message>
        <source>položku „%1“ nelze použít: zobrazení %2 má zápornou pravděpodobnost %3</source>
        <translation>položku „%1“ nelze použít: zobrazení %2 má zápornou pravděpodobnost %3</translation>
    </message>
    <message>
        <source>barev je %1, zobrazení %2</source>
        <translation>barev je %1, zobrazení %2</translation>
    </message>
    <message>
        <source>součet pravděpodobností položky „%1“ musí být kladný</source>
        <translation>součet pravděpodobností položky „%1“ musí být kladný</translation>
    </message>
    <message>
        <source>název položky „%1“ už má položka na řádku %2; --entry vybere první použitelnou</source>
        <translation>název položky „%1“ už má položka na řádku %2; --entry vybere první použitelnou</translation>
    </message>
    <message>
        <source>trojrozměrné IFS (3D) „%1“ vynecháno</source>
        <translation>trojrozměrné IFS (3D) „%1“ vynecháno</translation>
    </message>
    <message>
        <source>%1 (a další chyby v položce: %2)</source>
        <translation>%1 (a další chyby v položce: %2)</translation>
    </message>
    <message>
        <source>soubor nelze otevřít</source>
        <translation>soubor nelze otevřít</translation>
    </message>
    <message>
        <source>soubor je větší než 16 MB</source>
        <translation>soubor je větší než 16 MB</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>%1: soubor nelze vytvořit</source>
        <translation>%1: soubor nelze vytvořit</translation>
    </message>
    <message>
        <source>%1: soubor nelze zapsat</source>
        <translation>%1: soubor nelze zapsat</translation>
    </message>
</context>
<context>
    <name>chaosdice::IfsGallery</name>
    <message>
        <source>Barnsleyho kapradí</source>
        <translation>Barnsleyho kapradí</translation>
    </message>
    <message>
        <source>M. F. Barnsley, Fractals Everywhere (1988)</source>
        <translation>M. F. Barnsley, Fractals Everywhere (1988)</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>W. Sierpiński (1915); three homotheties with ratio 1/2</source>
        <translation>W. Sierpiński (1915); three homotheties with ratio 1/2</translation>
    </message>
    <message>
        <source>Sierpińského koberec</source>
        <translation>Sierpińského koberec</translation>
    </message>
    <message>
        <source>W. Sierpiński (1916); eight of the nine thirds of a square</source>
        <translation>W. Sierpiński (1916); eight of the nine thirds of a square</translation>
    </message>
    <message>
        <source>Lévyho křivka C</source>
        <translation>Lévyho křivka C</translation>
    </message>
    <message>
        <source>P. Lévy (1938); two similarities with ratio 1/sqrt 2 turned by +-45 degrees</source>
        <translation>P. Lévy (1938); two similarities with ratio 1/sqrt 2 turned by +-45 degrees</translation>
    </message>
    <message>
        <source>Heighwayův drak</source>
        <translation>Heighwayův drak</translation>
    </message>
    <message>
        <source>J. Heighway, B. Banks, W. Harter (1966), made known by M. Gardner (1967)</source>
        <translation>J. Heighway, B. Banks, W. Harter (1966), made known by M. Gardner (1967)</translation>
    </message>
    <message>
        <source>Dvojitý drak</source>
        <translation>Dvojitý drak</translation>
    </message>
    <message>
        <source>C. Davis, D. E. Knuth, Number representations and dragon curves (1970): the numbers with digits 0 and 1 in base -1 + i</source>
        <translation>C. Davis, D. E. Knuth, Number representations and dragon curves (1970): the numbers with digits 0 and 1 in base -1 + i</translation>
    </message>
    <message>
        <source>Javorový list</source>
        <translation>Javorový list</translation>
    </message>
    <message>
        <source>a four-map maple leaf widely reproduced in IFS teaching material</source>
        <translation>a four-map maple leaf widely reproduced in IFS teaching material</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>a four-map tree of IFS textbooks: a trunk and three turned, shrunk copies</source>
        <translation>a four-map tree of IFS textbooks: a trunk and three turned, shrunk copies</translation>
    </message>
    <message>
        <source>Spirála</source>
        <translation>Spirála</translation>
    </message>
    <message>
        <source>the spiral of the IFS collection distributed with Fractint</source>
        <translation>the spiral of the IFS collection distributed with Fractint</translation>
    </message>
    <message>
        <source>Krystal</source>
        <translation>Krystal</translation>
    </message>
    <message>
        <source>the crystal of the IFS collection distributed with Fractint</source>
        <translation>the crystal of the IFS collection distributed with Fractint</translation>
    </message>
    <message>
        <source>Kochova křivka</source>
        <translation>Kochova křivka</translation>
    </message>
    <message>
        <source>H. von Koch (1904); four similarities with ratio 1/3</source>
        <translation>H. von Koch (1904); four similarities with ratio 1/3</translation>
    </message>
    <message>
        <source>Pětiúhelníková vločka</source>
        <translation>Pětiúhelníková vločka</translation>
    </message>
    <message>
        <source>after A. Dürer&apos;s pentagons, Underweysung der Messung (1525); six maps with ratio (3 - sqrt 5)/2</source>
        <translation>after A. Dürer&apos;s pentagons, Underweysung der Messung (1525); six maps with ratio (3 - sqrt 5)/2</translation>
    </message>
</context>
<context>
    <name>chaosdice::IfsModel</name>
    <message>
        <source>Řádek %1, sloupec %2: %3</source>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>Pravděpodobnosti dávaly součet %1, a proto byly vyděleny součtem, aby dávaly 1.</source>
        <translation>Pravděpodobnosti dávaly součet %1, a proto byly vyděleny součtem, aby dávaly 1.</translation>
    </message>
    <message>
        <source>Zobrazení v řádku %1 není kontrakce (největší singulární hodnota %2 ≥ 1): obrázek může utéct z okna.</source>
        <translation>Zobrazení v řádku %1 není kontrakce (největší singulární hodnota %2 ≥ 1): obrázek může utéct z okna.</translation>
    </message>
    <message>
        <source>Tabulka nemá žádné zobrazení</source>
        <translation>Tabulka nemá žádné zobrazení</translation>
    </message>
    <message>
        <source>Zobrazení smí být nejvýše 32</source>
        <translation>Zobrazení smí být nejvýše 32</translation>
    </message>
    <message>
        <source>Pravděpodobnost nesmí být záporná</source>
        <translation>Pravděpodobnost nesmí být záporná</translation>
    </message>
    <message>
        <source>Součet pravděpodobností musí být kladný</source>
        <translation>Součet pravděpodobností musí být kladný</translation>
    </message>
    <message>
        <source>Výsledek není konečné číslo</source>
        <translation>Výsledek není konečné číslo</translation>
    </message>
</context>
<context>
    <name>chaosdice::MapView</name>
    <message>
        <source>Zobrazení jako tvary</source>
        <translation>Zobrazení jako tvary</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna: zobrazení nelze ukázat.</source>
        <translation>Body utíkají do nekonečna: zobrazení nelze ukázat.</translation>
    </message>
</context>
<context>
    <name>chaosdice::Options</name>
    <message>
        <source>%1 (a další chyby: %2)</source>
        <translation>%1 (a další chyby: %2)</translation>
    </message>
    <message>
        <source>%1: soubor neobsahuje IFS „%2“ (obsahuje: %3)</source>
        <translation>%1: soubor neobsahuje IFS „%2“ (obsahuje: %3)</translation>
    </message>
    <message>
        <source>%1: soubor neobsahuje žádné IFS</source>
        <translation>%1: soubor neobsahuje žádné IFS</translation>
    </message>
    <message>
        <source>--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „%1“</source>
        <translation>--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „%1“</translation>
    </message>
    <message>
        <source>--window: mez %1 „%2“: %3</source>
        <translation>--window: mez %1 „%2“: %3</translation>
    </message>
    <message>
        <source>--window: musí být X1 &lt; X2 a Y1 &lt; Y2, ne „%1“</source>
        <translation>--window: musí být X1 &lt; X2 a Y1 &lt; Y2, ne „%1“</translation>
    </message>
    <message>
        <source>--window: okno „%1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc než 1e-12 velikosti mezí</source>
        <translation>--window: okno „%1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc než 1e-12 velikosti mezí</translation>
    </message>
    <message>
        <source>--points: čeká se celé číslo od 1 do %1, ne „%2“</source>
        <translation>--points: čeká se celé číslo od 1 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>--%1 platí jen na příkazové řádce; soubor .ifs otevřete v editoru „Vlastní IFS…“</source>
        <translation>--%1 platí jen na příkazové řádce; soubor .ifs otevřete v editoru „Vlastní IFS…“</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>neznámá volba „--%1“</translation>
    </message>
    <message>
        <source>--preset, --ifs a --gallery nelze kombinovat; zvolte jedno</source>
        <translation>--preset, --ifs a --gallery nelze kombinovat; zvolte jedno</translation>
    </message>
    <message>
        <source>--%1 platí jen s --preset, --ifs nebo --gallery</source>
        <translation>--%1 platí jen s --preset, --ifs nebo --gallery</translation>
    </message>
    <message>
        <source>--entry platí jen s --ifs</source>
        <translation>--entry platí jen s --ifs</translation>
    </message>
    <message>
        <source>--output potřebuje obrázek: --preset, --ifs nebo --gallery</source>
        <translation>--output potřebuje obrázek: --preset, --ifs nebo --gallery</translation>
    </message>
    <message>
        <source>--preset: čeká se číslo 1 až 4, ne „%1“</source>
        <translation>--preset: čeká se číslo 1 až 4, ne „%1“</translation>
    </message>
    <message>
        <source>--ifs: chybí jméno souboru</source>
        <translation>--ifs: chybí jméno souboru</translation>
    </message>
    <message>
        <source>--gallery: „%1“ v galerii není; je tam: %2</source>
        <translation>--gallery: „%1“ v galerii není; je tam: %2</translation>
    </message>
    <message>
        <source>--%1: čeká se 1 nebo 0, ne „%2“</source>
        <translation>--%1: čeká se 1 nebo 0, ne „%2“</translation>
    </message>
    <message>
        <source>--colour-by-map a --density nelze kombinovat; zvolte jedno</source>
        <translation>--colour-by-map a --density nelze kombinovat; zvolte jedno</translation>
    </message>
    <message>
        <source>obrázek se kreslí jen do souboru: přidejte --output SOUBOR</source>
        <translation>obrázek se kreslí jen do souboru: přidejte --output SOUBOR</translation>
    </message>
    <message>
        <source>v galerii není „%1“</source>
        <translation>v galerii není „%1“</translation>
    </message>
    <message>
        <source>body utíkají do nekonečna; okno nelze přizpůsobit, zadejte --window</source>
        <translation>body utíkají do nekonečna; okno nelze přizpůsobit, zadejte --window</translation>
    </message>
    <message>
        <source>bod utekl do nekonečna po %1 bodech; obrázek je neúplný</source>
        <translation>bod utekl do nekonečna po %1 bodech; obrázek je neúplný</translation>
    </message>
    <message>
        <source>nedostatek paměti pro obrázek %1 x %2</source>
        <translation>nedostatek paměti pro obrázek %1 x %2</translation>
    </message>
</context>
<context>
    <name>chaosdice::PictureOptions</name>
    <message>
        <source>nedostatek paměti pro obrázek %1 x %2</source>
        <translation>nedostatek paměti pro obrázek %1 x %2</translation>
    </message>
    <message>
        <source>Hra chaosu na trojúhelníku a čtyři systémy iterovaných funkcí.</source>
        <translation>Hra chaosu na trojúhelníku a čtyři systémy iterovaných funkcí.</translation>
    </message>
    <message>
        <source>Nakreslí systém N (1 až 4) jako tlačítko „N“ po hře, např. --preset 3 --output kapradi.png.</source>
        <translation>Nakreslí systém N (1 až 4) jako tlačítko „N“ po hře, např. --preset 3 --output kapradi.png.</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>Nakreslí IFS ze souboru .ifs, např. --ifs sbirka.ifs --output obr.png.</source>
        <translation>Nakreslí IFS ze souboru .ifs, např. --ifs sbirka.ifs --output obr.png.</translation>
    </message>
    <message>
        <source>JMÉNO</source>
        <translation>JMÉNO</translation>
    </message>
    <message>
        <source>Ze souboru s více IFS vybere to jméno (jinak první), např. --entry fern.</source>
        <translation>Ze souboru s více IFS vybere to jméno (jinak první), např. --entry fern.</translation>
    </message>
    <message>
        <source>Nakreslí IFS z galerie: fern, sierpinski-triangle, sierpinski-carpet, levy, heighway-dragon, twin-dragon, maple-leaf, tree, spiral, crystal, koch, pentaflake; např. --gallery levy.</source>
        <translation>Nakreslí IFS z galerie: fern, sierpinski-triangle, sierpinski-carpet, levy, heighway-dragon, twin-dragon, maple-leaf, tree, spiral, crystal, koch, pentaflake; např. --gallery levy.</translation>
    </message>
    <message>
        <source>Počet bodů (výchozí 1000000, nejvýše 10000000000), např. --points 100000000.</source>
        <translation>Počet bodů (výchozí 1000000, nejvýše 10000000000), např. --points 100000000.</translation>
    </message>
    <message>
        <source>Okno ve světových souřadnicích (výchozí: u systému jeho okno, u souboru okno z komentáře, jinak přizpůsobené obrázku), např. --window -3,3,0,10.</source>
        <translation>Okno ve světových souřadnicích (výchozí: u systému jeho okno, u souboru okno z komentáře, jinak přizpůsobené obrázku), např. --window -3,3,0,10.</translation>
    </message>
    <message>
        <source>Každý bod v barvě zobrazení, které ho vytvořilo, např. --preset 3 --colour-by-map.</source>
        <translation>Každý bod v barvě zobrazení, které ho vytvořilo, např. --preset 3 --colour-by-map.</translation>
    </message>
    <message>
        <source>Přes atraktor nakreslí každé zobrazení jako obraz čtverce kolem atraktoru (rovnoběžník, šipka u prvního rohu), např. --gallery fern --show-maps.</source>
        <translation>Přes atraktor nakreslí každé zobrazení jako obraz čtverce kolem atraktoru (rovnoběžník, šipka u prvního rohu), např. --gallery fern --show-maps.</translation>
    </message>
    <message>
        <source>Barví každý pixel podle hustoty: podle logaritmu počtu zásahů, od světlé po tmavou (nelze s --colour-by-map), např. --gallery sierpinski-carpet --density.</source>
        <translation>Barví každý pixel podle hustoty: podle logaritmu počtu zásahů, od světlé po tmavou (nelze s --colour-by-map), např. --gallery sierpinski-carpet --density.</translation>
    </message>
</context>
</TS>
