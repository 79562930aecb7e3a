<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>chaosdice page</name>
    <message>
        <source>Odkaz na tento obrázek je ve schránce:</source>
        <translation>The link to this picture is on the clipboard:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>The browser did not let the page copy the link; copy it from here:</translation>
    </message>
    <message>
        <source>Vlastní IFS se do odkazu nevejde; odkaz otevře hru. Uložte IFS do souboru („Uložit…“).</source>
        <translation>A custom IFS does not fit into a link; the link opens the game. Save the IFS to a file (&quot;Save…&quot;).</translation>
    </message>
    <message>
        <source>%1 je větší, než smí být soubor IFS (16 MB).</source>
        <translation>%1 is larger than an IFS file may be (16 MB).</translation>
    </message>
    <message>
        <source>Obrázek je ve schránce.</source>
        <translation>The picture is on the clipboard.</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce dát obrázek do schránky.</source>
        <translation>The browser did not let the page put the picture on the clipboard.</translation>
    </message>
    <message>
        <source>Načítá se…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Kreslí se…</source>
        <translation>Drawing…</translation>
    </message>
    <message>
        <source>Stránku se nepodařilo spustit: %1</source>
        <translation>The page could not be started: %1</translation>
    </message>
    <message>
        <source>Zobrazení není kontrakce</source>
        <translation>The map is not a contraction</translation>
    </message>
    <message>
        <source>Řádek %1, %2</source>
        <translation>Row %1, %2</translation>
    </message>
    <message>
        <source>Řádek %1, barva</source>
        <translation>Row %1, colour</translation>
    </message>
    <message>
        <source>%1: soubor neobsahuje žádné IFS</source>
        <translation>%1: the file contains no IFS</translation>
    </message>
    <message>
        <source>Uloženo do %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Hra chaosu</source>
        <translation>Chaos game</translation>
    </message>
    <message>
        <source>Systém %1</source>
        <translation>System %1</translation>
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
        <source>Obrázek: kolečko nebo + a − přibližují, tažení nebo šipky posouvají, dvojklik nebo Home vrací zpět</source>
        <translation>Picture: the wheel or + and − zoom, dragging or the arrow keys pan, a double click or Home goes back</translation>
    </message>
    <message>
        <source>Startovací bod</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>Startovací bod x</source>
        <translation>Start point x</translation>
    </message>
    <message>
        <source>Startovací bod y</source>
        <translation>Start point y</translation>
    </message>
    <message>
        <source>Nastav</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Střed stejnolehlosti</source>
        <translation>Centre of homothety</translation>
    </message>
    <message>
        <source>Hod číslo</source>
        <translation>Throw number</translation>
    </message>
    <message>
        <source>Tajemné políčko 1</source>
        <translation>Mystery box 1</translation>
    </message>
    <message>
        <source>Tajemné políčko 2</source>
        <translation>Mystery box 2</translation>
    </message>
    <message>
        <source>A teď losuje počítač...</source>
        <translation>The computer throws...</translation>
    </message>
    <message>
        <source>Systémy iterovaných funkcí</source>
        <translation>Iterated function systems</translation>
    </message>
    <message>
        <source>Vlastní IFS…</source>
        <translation>Custom IFS…</translation>
    </message>
    <message>
        <source>Barvit podle zobrazení</source>
        <translation>Colour by map</translation>
    </message>
    <message>
        <source>Barvit podle hustoty</source>
        <translation>Colour by density</translation>
    </message>
    <message>
        <source>Vlastní IFS</source>
        <translation>Custom IFS</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>Přidat řádek</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Odebrat řádek</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Zdvojit řádek</source>
        <translation>Duplicate row</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu</source>
        <translation>Probabilities by area</translation>
    </message>
    <message>
        <source>Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla (Ctrl+Z zpět, Ctrl+Shift+Z znovu)</source>
        <translation>Each map as the image of a square around the attractor; dragging a corner or the inside changes its numbers (Ctrl+Z undo, Ctrl+Shift+Z redo)</translation>
    </message>
    <message>
        <source>Zobrazení jako tvary</source>
        <translation>Maps as shapes</translation>
    </message>
    <message>
        <source>Zobrazení jako tvary: tažením rohu nebo vnitřku se mění čísla zobrazení</source>
        <translation>Maps as shapes: dragging a corner or the inside changes the map&apos;s numbers</translation>
    </message>
    <message>
        <source>Počet bodů</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>x od</source>
        <translation>x from</translation>
    </message>
    <message>
        <source>x do</source>
        <translation>x to</translation>
    </message>
    <message>
        <source>y od</source>
        <translation>y from</translation>
    </message>
    <message>
        <source>y do</source>
        <translation>y to</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Galerie…</source>
        <translation>Gallery…</translation>
    </message>
    <message>
        <source>Kreslit</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Přizpůsobit okno</source>
        <translation>Fit window</translation>
    </message>
    <message>
        <source>Otevřít…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Soubor obsahuje více IFS:</source>
        <translation>The file contains several IFS:</translation>
    </message>
    <message>
        <source>Vybrat IFS</source>
        <translation>Choose IFS</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>… a další (%1)</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Okno: musí být x od &lt; x do a y od &lt; y do</source>
        <translation>Window: x from &lt; x to and y from &lt; y to are required</translation>
    </message>
    <message>
        <source>Startovací bod x: %1</source>
        <translation>Start point x: %1</translation>
    </message>
    <message>
        <source>Startovací bod y: %1</source>
        <translation>Start point y: %1</translation>
    </message>
    <message>
        <source>Kreslení zastaveno po %1 bodech.</source>
        <translation>Drawing stopped after %1 points.</translation>
    </message>
    <message>
        <source>Bod utekl do nekonečna po %1 bodech; obrázek je neúplný.</source>
        <translation>The point escaped to infinity after %1 points; the picture is incomplete.</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna: zobrazení nelze ukázat.</source>
        <translation>The points escape to infinity: the maps cannot be shown.</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna; okno nelze přizpůsobit.</source>
        <translation>The points escape to infinity; the window cannot be fitted.</translation>
    </message>
    <message>
        <source>Okno přizpůsobeno obrázku.</source>
        <translation>Window fitted to the picture.</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu |ad − bc| nastaveny.</source>
        <translation>Probabilities set by area |ad − bc|.</translation>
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
        <translation>Start point</translation>
    </message>
    <message>
        <source>Startovací bod x</source>
        <translation>Start point x</translation>
    </message>
    <message>
        <source>Startovací bod y</source>
        <translation>Start point y</translation>
    </message>
    <message>
        <source>Nastav</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Střed stejnolehlosti</source>
        <translation>Centre of homothety</translation>
    </message>
    <message>
        <source>Hod číslo</source>
        <translation>Throw number</translation>
    </message>
    <message>
        <source>Tajemné políčko 1</source>
        <translation>Mystery box 1</translation>
    </message>
    <message>
        <source>Tajemné políčko 2</source>
        <translation>Mystery box 2</translation>
    </message>
    <message>
        <source>A teď losuje počítač...</source>
        <translation>The computer throws...</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Vlastní IFS…</source>
        <translation>Custom IFS…</translation>
    </message>
    <message>
        <source>Barvit podle zobrazení</source>
        <translation>Colour by map</translation>
    </message>
    <message>
        <source>Barvit podle hustoty</source>
        <translation>Colour by density</translation>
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
        <translation>Custom IFS</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>Přidat řádek</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Odebrat řádek</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Zdvojit řádek</source>
        <translation>Duplicate row</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu</source>
        <translation>Probabilities by area</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Galerie…</source>
        <translation>Gallery…</translation>
    </message>
    <message>
        <source>Počet bodů</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>x od</source>
        <translation>x from</translation>
    </message>
    <message>
        <source>x do</source>
        <translation>x to</translation>
    </message>
    <message>
        <source>y od</source>
        <translation>y from</translation>
    </message>
    <message>
        <source>y do</source>
        <translation>y to</translation>
    </message>
    <message>
        <source>Kreslit</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Přizpůsobit okno</source>
        <translation>Fit window</translation>
    </message>
    <message>
        <source>Otevřít…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Uložit…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Zobrazení jako tvary</source>
        <translation>Maps as shapes</translation>
    </message>
    <message>
        <source>Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla (Ctrl+Z zpět, Ctrl+Shift+Z znovu)</source>
        <translation>Each map as the image of a square around the attractor; dragging a corner or the inside changes its numbers (Ctrl+Z undo, Ctrl+Shift+Z redo)</translation>
    </message>
    <message>
        <source>Barva zobrazení</source>
        <translation>Colour of the map</translation>
    </message>
    <message>
        <source>Tabulka má chyby: %1</source>
        <translation>The table has errors: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a window field&apos;s name, its error</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Okno: musí být x od &lt; x do a y od &lt; y do</source>
        <translation>Window: x from &lt; x to and y from &lt; y to are required</translation>
    </message>
    <message>
        <source>… a další (%1)</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Zobrazení není kontrakce</source>
        <translation>The map is not a contraction</translation>
    </message>
    <message>
        <source>Pravděpodobnosti podle obsahu |ad − bc| nastaveny.</source>
        <translation>Probabilities set by area |ad − bc|.</translation>
    </message>
    <message>
        <source>Kreslení zastaveno po %L1 bodech.</source>
        <translation>Drawing stopped after %L1 points.</translation>
    </message>
    <message>
        <source>Bod utekl do nekonečna po %L1 bodech; obrázek je neúplný.</source>
        <translation>The point escaped to infinity after %L1 points; the picture is incomplete.</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna; okno nelze přizpůsobit.</source>
        <translation>The points escape to infinity; the window cannot be fitted.</translation>
    </message>
    <message>
        <source>Okno přizpůsobeno obrázku.</source>
        <translation>Window fitted to the picture.</translation>
    </message>
    <message>
        <source>V souboru není žádné IFS.</source>
        <translation>The file contains no IFS.</translation>
    </message>
    <message>
        <source>V souboru není IFS „%1“.</source>
        <translation>The file contains no IFS &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Vybrat IFS</source>
        <translation>Choose IFS</translation>
    </message>
    <message>
        <source>Soubor obsahuje více IFS:</source>
        <translation>The file contains several IFS:</translation>
    </message>
    <message>
        <source>Otevřít IFS</source>
        <translation>Open IFS</translation>
    </message>
    <message>
        <source>Soubory IFS (*.ifs);;Všechny soubory (*)</source>
        <translation>IFS files (*.ifs);;All files (*)</translation>
    </message>
    <message>
        <source>Uloženo do %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Uložit IFS</source>
        <translation>Save IFS</translation>
    </message>
</context>
<context>
    <name>chaosdice::IfsFile</name>
    <message>
        <source>položka „%1“ nemá uzavírací „}“</source>
        <translation>entry &quot;%1&quot; has no closing &quot;}&quot;</translation>
    </message>
    <message>
        <source>%1 v položce „%2“</source>
        <translation>%1 in entry &quot;%2&quot;</translation>
    </message>
    <message>
        <source>text „%1“ nepatří k žádné položce; chybí „{“?</source>
        <translation>text &quot;%1&quot; belongs to no entry; is a &quot;{&quot; missing?</translation>
    </message>
    <message>
        <source>položka „%1“ nemá uzavírací „}“ před další položkou</source>
        <translation>entry &quot;%1&quot; has no closing &quot;}&quot; before the next entry</translation>
    </message>
    <message>
        <source>„}“ bez otevřené položky</source>
        <translation>&quot;}&quot; without an open entry</translation>
    </message>
    <message>
        <source>položka nemá název</source>
        <translation>the entry has no name</translation>
    </message>
    <message>
        <source>název položky obsahuje nepřípustný znak</source>
        <translation>the entry&apos;s name contains a character that is not allowed</translation>
    </message>
    <message>
        <source>okno potřebuje čtyři čísla x1 x2 y1 y2</source>
        <translation>the window needs four numbers x1 x2 y1 y2</translation>
    </message>
    <message>
        <source>v okně musí být x1 &lt; x2 a y1 &lt; y2</source>
        <translation>the window must have x1 &lt; x2 and y1 &lt; y2</translation>
    </message>
    <message>
        <source>barva „%1“ není ve tvaru #rrggbb</source>
        <translation>colour &quot;%1&quot; is not of the form #rrggbb</translation>
    </message>
    <message>
        <source>neznámý údaj „%1“ (známé jsou window a colours)</source>
        <translation>unknown setting &quot;%1&quot; (the known ones are window and colours)</translation>
    </message>
    <message>
        <source>číslo %1 („%2“) není konečné číslo</source>
        <translation>number %1 (&quot;%2&quot;) is not a finite number</translation>
    </message>
    <message>
        <source>položka „%1“ nemá žádné zobrazení</source>
        <translation>entry &quot;%1&quot; has no maps</translation>
    </message>
    <message>
        <source>zobrazení %1 má jen %2 ze 7 čísel a b c d e f p</source>
        <translation>map %1 has only %2 of the 7 numbers a b c d e f p</translation>
    </message>
    <message>
        <source>položka „%1“ má %2 zobrazení, víc než %3</source>
        <translation>entry &quot;%1&quot; has %2 maps, more than %3</translation>
    </message>
    <message>
        <source>položku „%1“ nelze použít: zobrazení %2 má zápornou pravděpodobnost %3</source>
        <translation>entry &quot;%1&quot; cannot be used: map %2 has the negative probability %3</translation>
    </message>
    <message>
        <source>barev je %1, zobrazení %2</source>
        <translation>there are %1 colours and %2 maps</translation>
    </message>
    <message>
        <source>součet pravděpodobností položky „%1“ musí být kladný</source>
        <translation>the probabilities of entry &quot;%1&quot; must have a positive sum</translation>
    </message>
    <message>
        <source>název položky „%1“ už má položka na řádku %2; --entry vybere první použitelnou</source>
        <translation>the entry name &quot;%1&quot; is already used by the entry on line %2; --entry chooses the first usable one</translation>
    </message>
    <message>
        <source>trojrozměrné IFS (3D) „%1“ vynecháno</source>
        <translation>three-dimensional IFS (3D) &quot;%1&quot; skipped</translation>
    </message>
    <message>
        <source>%1 (a další chyby v položce: %2)</source>
        <translation>%1 (further errors in the entry: %2)</translation>
    </message>
    <message>
        <source>soubor nelze otevřít</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>soubor je větší než 16 MB</source>
        <translation>the file is larger than 16 MB</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>%1: soubor nelze vytvořit</source>
        <translation>%1: the file cannot be created</translation>
    </message>
    <message>
        <source>%1: soubor nelze zapsat</source>
        <translation>%1: the file cannot be written</translation>
    </message>
</context>
<context>
    <name>chaosdice::IfsGallery</name>
    <message>
        <source>Barnsleyho kapradí</source>
        <translation>Barnsley fern</translation>
    </message>
    <message>
        <source>M. F. Barnsley, Fractals Everywhere (1988)</source>
        <translation>M. F. Barnsley, Fractals Everywhere (1988)</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>Sierpiński triangle</translation>
    </message>
    <message>
        <source>W. Sierpiński (1915); three homotheties with ratio 1/2</source>
        <translation>W. Sierpiński (1915); three homotheties with ratio 1/2</translation>
    </message>
    <message>
        <source>Sierpińského koberec</source>
        <translation>Sierpiński carpet</translation>
    </message>
    <message>
        <source>W. Sierpiński (1916); eight of the nine thirds of a square</source>
        <translation>W. Sierpiński (1916); eight of the nine thirds of a square</translation>
    </message>
    <message>
        <source>Lévyho křivka C</source>
        <translation>Lévy C curve</translation>
    </message>
    <message>
        <source>P. Lévy (1938); two similarities with ratio 1/sqrt 2 turned by +-45 degrees</source>
        <translation>P. Lévy (1938); two similarities with ratio 1/sqrt 2 turned by +-45 degrees</translation>
    </message>
    <message>
        <source>Heighwayův drak</source>
        <translation>Heighway dragon</translation>
    </message>
    <message>
        <source>J. Heighway, B. Banks, W. Harter (1966), made known by M. Gardner (1967)</source>
        <translation>J. Heighway, B. Banks, W. Harter (1966), made known by M. Gardner (1967)</translation>
    </message>
    <message>
        <source>Dvojitý drak</source>
        <translation>Twin dragon</translation>
    </message>
    <message>
        <source>C. Davis, D. E. Knuth, Number representations and dragon curves (1970): the numbers with digits 0 and 1 in base -1 + i</source>
        <translation>C. Davis, D. E. Knuth, Number representations and dragon curves (1970): the numbers with digits 0 and 1 in base -1 + i</translation>
    </message>
    <message>
        <source>Javorový list</source>
        <translation>Maple leaf</translation>
    </message>
    <message>
        <source>a four-map maple leaf widely reproduced in IFS teaching material</source>
        <translation>a four-map maple leaf widely reproduced in IFS teaching material</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>a four-map tree of IFS textbooks: a trunk and three turned, shrunk copies</source>
        <translation>a four-map tree of IFS textbooks: a trunk and three turned, shrunk copies</translation>
    </message>
    <message>
        <source>Spirála</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>the spiral of the IFS collection distributed with Fractint</source>
        <translation>the spiral of the IFS collection distributed with Fractint</translation>
    </message>
    <message>
        <source>Krystal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>the crystal of the IFS collection distributed with Fractint</source>
        <translation>the crystal of the IFS collection distributed with Fractint</translation>
    </message>
    <message>
        <source>Kochova křivka</source>
        <translation>Koch curve</translation>
    </message>
    <message>
        <source>H. von Koch (1904); four similarities with ratio 1/3</source>
        <translation>H. von Koch (1904); four similarities with ratio 1/3</translation>
    </message>
    <message>
        <source>Pětiúhelníková vločka</source>
        <translation>Pentaflake</translation>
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
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Pravděpodobnosti dávaly součet %1, a proto byly vyděleny součtem, aby dávaly 1.</source>
        <translation>The probabilities added up to %1, so they were divided by their sum to add up to 1.</translation>
    </message>
    <message>
        <source>Zobrazení v řádku %1 není kontrakce (největší singulární hodnota %2 ≥ 1): obrázek může utéct z okna.</source>
        <translation>The map in row %1 is not a contraction (largest singular value %2 ≥ 1): the picture may escape from the window.</translation>
    </message>
    <message>
        <source>Tabulka nemá žádné zobrazení</source>
        <translation>The table has no maps</translation>
    </message>
    <message>
        <source>Zobrazení smí být nejvýše 32</source>
        <translation>There may be at most 32 maps</translation>
    </message>
    <message>
        <source>Pravděpodobnost nesmí být záporná</source>
        <translation>A probability must not be negative</translation>
    </message>
    <message>
        <source>Součet pravděpodobností musí být kladný</source>
        <translation>The sum of the probabilities must be positive</translation>
    </message>
    <message>
        <source>Výsledek není konečné číslo</source>
        <translation>The result is not a finite number</translation>
    </message>
</context>
<context>
    <name>chaosdice::MapView</name>
    <message>
        <source>Zobrazení jako tvary</source>
        <translation>Maps as shapes</translation>
    </message>
    <message>
        <source>Body utíkají do nekonečna: zobrazení nelze ukázat.</source>
        <translation>The points escape to infinity: the maps cannot be shown.</translation>
    </message>
</context>
<context>
    <name>chaosdice::Options</name>
    <message>
        <source>%1 (a další chyby: %2)</source>
        <translation>%1 (further errors: %2)</translation>
    </message>
    <message>
        <source>%1: soubor neobsahuje IFS „%2“ (obsahuje: %3)</source>
        <translation>%1: the file contains no IFS &quot;%2&quot; (it contains: %3)</translation>
    </message>
    <message>
        <source>%1: soubor neobsahuje žádné IFS</source>
        <translation>%1: the file contains no IFS</translation>
    </message>
    <message>
        <source>--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „%1“</source>
        <translation>--window: four bounds X1,X2,Y1,Y2 expected, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--window: mez %1 „%2“: %3</source>
        <translation>--window: bound %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>--window: musí být X1 &lt; X2 a Y1 &lt; Y2, ne „%1“</source>
        <translation>--window: X1 &lt; X2 and Y1 &lt; Y2 required, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--window: okno „%1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc než 1e-12 velikosti mezí</source>
        <translation>--window: the window &quot;%1&quot; cannot be drawn: its width and height may be at most 1e12 and must be more than 1e-12 of the bounds&apos; size</translation>
    </message>
    <message>
        <source>--points: čeká se celé číslo od 1 do %1, ne „%2“</source>
        <translation>--points: a whole number from 1 to %1 expected, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 platí jen na příkazové řádce; soubor .ifs otevřete v editoru „Vlastní IFS…“</source>
        <translation>--%1 applies only on the command line; open a .ifs file in the &quot;Custom IFS…&quot; editor</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>unknown option &quot;--%1&quot;</translation>
    </message>
    <message>
        <source>--preset, --ifs a --gallery nelze kombinovat; zvolte jedno</source>
        <translation>--preset, --ifs and --gallery cannot be combined; choose one</translation>
    </message>
    <message>
        <source>--%1 platí jen s --preset, --ifs nebo --gallery</source>
        <translation>--%1 applies only with --preset, --ifs or --gallery</translation>
    </message>
    <message>
        <source>--entry platí jen s --ifs</source>
        <translation>--entry applies only with --ifs</translation>
    </message>
    <message>
        <source>--output potřebuje obrázek: --preset, --ifs nebo --gallery</source>
        <translation>--output needs a picture: --preset, --ifs or --gallery</translation>
    </message>
    <message>
        <source>--preset: čeká se číslo 1 až 4, ne „%1“</source>
        <translation>--preset: a number from 1 to 4 expected, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--ifs: chybí jméno souboru</source>
        <translation>--ifs: the file name is missing</translation>
    </message>
    <message>
        <source>--gallery: „%1“ v galerii není; je tam: %2</source>
        <translation>--gallery: &quot;%1&quot; is not in the gallery; it holds: %2</translation>
    </message>
    <message>
        <source>--%1: čeká se 1 nebo 0, ne „%2“</source>
        <translation>--%1: 1 or 0 expected, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--colour-by-map a --density nelze kombinovat; zvolte jedno</source>
        <translation>--colour-by-map and --density cannot be combined; choose one</translation>
    </message>
    <message>
        <source>obrázek se kreslí jen do souboru: přidejte --output SOUBOR</source>
        <translation>the picture is drawn only into a file: add --output FILE</translation>
    </message>
    <message>
        <source>v galerii není „%1“</source>
        <translation>&quot;%1&quot; is not in the gallery</translation>
    </message>
    <message>
        <source>body utíkají do nekonečna; okno nelze přizpůsobit, zadejte --window</source>
        <translation>the points escape to infinity; the window cannot be fitted, give --window</translation>
    </message>
    <message>
        <source>bod utekl do nekonečna po %1 bodech; obrázek je neúplný</source>
        <translation>the point escaped to infinity after %1 points; the picture is incomplete</translation>
    </message>
    <message>
        <source>nedostatek paměti pro obrázek %1 x %2</source>
        <translation>not enough memory for a picture of %1 x %2</translation>
    </message>
</context>
<context>
    <name>chaosdice::PictureOptions</name>
    <message>
        <source>nedostatek paměti pro obrázek %1 x %2</source>
        <translation>not enough memory for a picture of %1 x %2</translation>
    </message>
    <message>
        <source>Hra chaosu na trojúhelníku a čtyři systémy iterovaných funkcí.</source>
        <translation>The chaos game on a triangle and four iterated function systems.</translation>
    </message>
    <message>
        <source>Nakreslí systém N (1 až 4) jako tlačítko „N“ po hře, např. --preset 3 --output kapradi.png.</source>
        <translation>Draws system N (1 to 4) as the button &quot;N&quot; does after the game, e.g. --preset 3 --output kapradi.png.</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Nakreslí IFS ze souboru .ifs, např. --ifs sbirka.ifs --output obr.png.</source>
        <translation>Draws an IFS from a .ifs file, e.g. --ifs collection.ifs --output picture.png.</translation>
    </message>
    <message>
        <source>JMÉNO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Ze souboru s více IFS vybere to jméno (jinak první), např. --entry fern.</source>
        <translation>From a file with several IFS, chooses the one of that name (otherwise the first), e.g. --entry fern.</translation>
    </message>
    <message>
        <source>Nakreslí IFS z galerie: fern, sierpinski-triangle, sierpinski-carpet, levy, heighway-dragon, twin-dragon, maple-leaf, tree, spiral, crystal, koch, pentaflake; např. --gallery levy.</source>
        <translation>Draws an IFS from the gallery: fern, sierpinski-triangle, sierpinski-carpet, levy, heighway-dragon, twin-dragon, maple-leaf, tree, spiral, crystal, koch, pentaflake; e.g. --gallery levy.</translation>
    </message>
    <message>
        <source>Počet bodů (výchozí 1000000, nejvýše 10000000000), např. --points 100000000.</source>
        <translation>Number of points (default 1000000, at most 10000000000), e.g. --points 100000000.</translation>
    </message>
    <message>
        <source>Okno ve světových souřadnicích (výchozí: u systému jeho okno, u souboru okno z komentáře, jinak přizpůsobené obrázku), např. --window -3,3,0,10.</source>
        <translation>Window in world coordinates (default: a system&apos;s own window, for a file the window from its comment, otherwise one fitted to the picture), e.g. --window -3,3,0,10.</translation>
    </message>
    <message>
        <source>Každý bod v barvě zobrazení, které ho vytvořilo, např. --preset 3 --colour-by-map.</source>
        <translation>Each point in the colour of the map that produced it, e.g. --preset 3 --colour-by-map.</translation>
    </message>
    <message>
        <source>Přes atraktor nakreslí každé zobrazení jako obraz čtverce kolem atraktoru (rovnoběžník, šipka u prvního rohu), např. --gallery fern --show-maps.</source>
        <translation>Over the attractor, draws each map as the image of a square around the attractor (a parallelogram, an arrow at the first corner), e.g. --gallery fern --show-maps.</translation>
    </message>
    <message>
        <source>Barví každý pixel podle hustoty: podle logaritmu počtu zásahů, od světlé po tmavou (nelze s --colour-by-map), např. --gallery sierpinski-carpet --density.</source>
        <translation>Colours each pixel by density: by the logarithm of the number of hits, from light to dark (not with --colour-by-map), e.g. --gallery sierpinski-carpet --density.</translation>
    </message>
</context>
</TS>
