<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>binomgrid</name>
    <message>
        <source>Lucas: %1</source>
        <translation>Lucas: %1</translation>
    </message>
    <message>
        <source>--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „%1“</source>
        <translation>--cell: expected Q,J (a row and a position in it, e.g. --cell 10,4), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>řádek Q musí být celé číslo od 0 do %1, ne „%2“</source>
        <translation>row Q must be a whole number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>pozice J musí být celé číslo od 0 do Q (zde 0 až %1), ne „%2“</source>
        <translation>position J must be a whole number from 0 to Q (here 0 to %1), not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>řádek q = %1, pozice j = %2</source>
        <translation>row q = %1, position j = %2</translation>
    </message>
    <message>
        <source>Lucasova věta: %1</source>
        <translation>Lucas&apos;s theorem: %1</translation>
    </message>
    <message>
        <source>--%1 platí jen na příkazové řádce; obrázek uloží tlačítko „Uložit obrázek…“</source>
        <translation>--%1 works only on the command line; the button &apos;Save Picture…&apos; saves the picture</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>unknown option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>--parity: čeká se 1 nebo 0, ne „%1“</source>
        <translation>--parity: expected 1 or 0, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>volby --parity a --modulus nelze zadat zároveň</source>
        <translation>the options --parity and --modulus cannot be given together</translation>
    </message>
    <message>
        <source>volba --modulus je zadána víckrát</source>
        <translation>the option --modulus is given more than once</translation>
    </message>
    <message>
        <source>modul musí být celé číslo od %1 do %2, ne „%3“</source>
        <translation>the modulus must be a whole number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>binomgrid page</name>
    <message>
        <source>Odkaz na tento obrázek je ve schránce:</source>
        <translation>The link to this picture is on the clipboard:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>The browser did not let the page copy the link; copy it from here:</translation>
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
        <source>Stránku se nepodařilo spustit: %1</source>
        <translation>The page could not be started: %1</translation>
    </message>
    <message>
        <source>Prezentace</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Prezentace – pokračujte kliknutím nebo klávesou</source>
        <translation>Presentation – click or press a key to continue</translation>
    </message>
    <message>
        <source>Kreslí se…</source>
        <translation>Drawing…</translation>
    </message>
    <message>
        <source>Parita</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Klepněte na buňku obrázku.</source>
        <translation>Click a cell of the picture.</translation>
    </message>
    <message>
        <source>Ukázat buňky se zbytkem %1</source>
        <translation>Show the cells with remainder %1</translation>
    </message>
    <message>
        <source>ukázat zbytek %1</source>
        <translation>show remainder %1</translation>
    </message>
    <message>
        <source>zbytek %1</source>
        <translation>remainder %1</translation>
    </message>
    <message>
        <source>binomgrid – Pascalův trojúhelník</source>
        <translation>binomgrid – Pascal&apos;s triangle</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascal&apos;s triangle</translation>
    </message>
    <message>
        <source>Načítá se…</source>
        <translation>Loading…</translation>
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
        <source>Obrázek: prezentace pokračuje kliknutím nebo klávesou (mezerník, Enter); po ní klepnutí nebo šipky vyberou buňku</source>
        <translation>Picture: the presentation goes on with a click or a key (Space, Enter); after it, a click or the arrow keys choose a cell</translation>
    </message>
    <message>
        <source>Trojúhelník</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Pokračujte kliknutím do obrázku nebo klávesou (mezerník, Enter).</source>
        <translation>Click the picture or press a key (Space, Enter) to continue.</translation>
    </message>
    <message>
        <source>Zbytky modulo n</source>
        <translation>Remainders modulo n</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Modulus</translation>
    </message>
    <message>
        <source>zbytek</source>
        <translation>remainder</translation>
    </message>
    <message>
        <source>Buňka</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>hodnota C(q, j)</source>
        <translation>value of C(q, j)</translation>
    </message>
    <message>
        <source>Lucasova věta</source>
        <translation>Lucas&apos;s theorem</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy Picture</translation>
    </message>
</context>
<context>
    <name>binomgrid::CellSection</name>
    <message>
        <source>ukázat zbytek %1</source>
        <translation>show remainder %1</translation>
    </message>
    <message>
        <source>Ukázat buňky se zbytkem %1</source>
        <translation>Show the cells with remainder %1</translation>
    </message>
    <message>
        <source>hodnota C(q, j)</source>
        <translation>value of C(q, j)</translation>
    </message>
    <message>
        <source>Lucasova věta</source>
        <translation>Lucas&apos;s theorem</translation>
    </message>
    <message>
        <source>Klepněte na buňku obrázku.</source>
        <translation>Click a cell of the picture.</translation>
    </message>
</context>
<context>
    <name>binomgrid::CommandLine</name>
    <message>
        <source>Nakreslí obrázek parity do souboru z --output: liché koeficienty zeleně na bílé, řádky 1 až 511 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --parity --output parita.png).</source>
        <translation>Draws the parity picture into the file given by --output: the odd coefficients green on white, rows 1 to 511 as in the window, on a larger picture as many rows as fit (e.g. --parity --output parity.png).</translation>
    </message>
    <message>
        <source>Nakreslí obrázek zbytků modulo N (2 až 16) do souboru z --output: na bílé, v barvách legendy, řádky 1 až 689 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --modulus 5 --output pascal-mod-5.png --size 2000x2000).</source>
        <translation>Draws the picture of the remainders modulo N (2 to 16) into the file given by --output: on white, in the colours of the legend, rows 1 to 689 as in the window, on a larger picture as many rows as fit (e.g. --modulus 5 --output pascal-mod-5.png --size 2000x2000).</translation>
    </message>
    <message>
        <source>Vypíše, co obsahuje buňka v řádku Q (0 až 100000) na pozici J (0 až Q): přesnou hodnotu C(Q,J), s volbou --modulus N i její zbytek modulo N a pro prvočíslo N zdůvodnění Lucasovou větou (např. --cell 10,4 --modulus 3).</source>
        <translation>Prints what the cell in row Q (0 to 100000) at position J (0 to Q) holds: the exact value of C(Q,J), with --modulus N also its remainder modulo N and, for a prime N, the reason by Lucas&apos;s theorem (e.g. --cell 10,4 --modulus 3).</translation>
    </message>
    <message>
        <source>na obrázek %1x%2 není dost paměti</source>
        <translation>not enough memory for a %1x%2 picture</translation>
    </message>
    <message>
        <source>volba --cell je zadána víckrát</source>
        <translation>the option --cell is given more than once</translation>
    </message>
    <message>
        <source>volby --cell a --parity nelze zadat zároveň</source>
        <translation>the options --cell and --parity cannot be given together</translation>
    </message>
    <message>
        <source>volba --cell nic nekreslí: --output ani --size s ní nelze zadat</source>
        <translation>the option --cell draws nothing: neither --output nor --size can be given with it</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník: prezentace a zbytky čísel modulo 2 až 16.</source>
        <translation>Pascal&apos;s triangle: a presentation and the remainders of its numbers modulo 2 to 16.</translation>
    </message>
    <message>
        <source>volba --output potřebuje i volbu --parity nebo --modulus N</source>
        <translation>the option --output also needs --parity or --modulus N</translation>
    </message>
    <message>
        <source>volba --%1 potřebuje i volbu --output SOUBOR</source>
        <translation>the option --%1 also needs --output FILE</translation>
    </message>
</context>
<context>
    <name>binomgrid::ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Trojúhelník</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source> zbytek</source>
        <translation> remainder</translation>
    </message>
    <message>
        <source>zbytek %1</source>
        <translation>remainder %1</translation>
    </message>
    <message>
        <source>mod %1</source>
        <translation>mod %1</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascal&apos;s triangle</translation>
    </message>
</context>
<context>
    <name>binomgrid::pictures</name>
    <message>
        <source>Lichá čísla jsou zelená; čísla samotná už nepotřebujeme.</source>
        <translation>The odd numbers are green; we no longer need the numbers themselves.</translation>
    </message>
    <message>
        <source>Přidáváme další řádky: %1 řádků.</source>
        <translation>Adding more rows: %1 rows.</translation>
    </message>
    <message>
        <source>512 řádků, každé číslo jeden pixel. Po stisku klávesy obrazec nakreslí počítač řádek po řádku.</source>
        <translation>512 rows, each number one pixel. Press a key and the computer draws the pattern row by row.</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascal&apos;s triangle</translation>
    </message>
    <message>
        <source>Na okrajích stojí jedničky. &lt;b&gt;Každé další číslo je součtem dvou čísel, která stojí nad ním.&lt;/b&gt;</source>
        <translation>The edges are all ones. &lt;b&gt;Every other number is the sum of the two numbers just above it.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Jak vzniká další řádek</source>
        <translation>How the next row is made</translation>
    </message>
    <message>
        <source>Řádky číslujeme od nuly: vrchol je &lt;b&gt;řádek 0&lt;/b&gt;. Řádek 6 vznikne z řádku 5 – sečteme každou dvojici sousedů a na oba konce připíšeme 1.</source>
        <translation>We number the rows from zero: the apex is &lt;b&gt;row 0&lt;/b&gt;. Row 6 is made from row 5 – we add up each pair of neighbours and put a 1 at both ends.</translation>
    </message>
    <message>
        <source>řádek 5</source>
        <translation>row 5</translation>
    </message>
    <message>
        <source>řádek 6</source>
        <translation>row 6</translation>
    </message>
    <message>
        <source>Tak to jde dál bez konce: každý řádek je o jedno číslo delší než řádek nad ním.</source>
        <translation>And so on without end: each row is one number longer than the row above it.</translation>
    </message>
    <message>
        <source>Kombinační čísla</source>
        <translation>Binomial coefficients</translation>
    </message>
    <message>
        <source>Číslo na místě &lt;b&gt;k&lt;/b&gt; v řádku &lt;b&gt;n&lt;/b&gt; (obojí počítáme od nuly) je &lt;b&gt;kombinační číslo&lt;/b&gt; $„n nad k“$. Udává, kolika způsoby lze z n věcí vybrat k věcí, když nezáleží na pořadí.</source>
        <translation>The number in place &lt;b&gt;k&lt;/b&gt; of row &lt;b&gt;n&lt;/b&gt; (both counted from zero) is the &lt;b&gt;binomial coefficient&lt;/b&gt; $“n choose k”$. It tells in how many ways k things can be chosen from n things when the order does not matter.</translation>
    </message>
    <message>
        <source>čteme „n nad k“</source>
        <translation>read “n choose k”</translation>
    </message>
    <message>
        <source>Vzorec pro kombinační číslo</source>
        <translation>Computing binomial coefficients</translation>
    </message>
    <message>
        <source>&lt;b&gt;n!&lt;/b&gt; (čteme „n faktoriál“) $= 1 · 2 · 3 · … · n$&lt;br&gt;například $5! = 1 · 2 · 3 · 4 · 5 = 120$, a navíc $0! = 1$</source>
        <translation>&lt;b&gt;n!&lt;/b&gt; (read “n factorial”) $= 1 · 2 · 3 · … · n$&lt;br&gt;for example $5! = 1 · 2 · 3 · 4 · 5 = 120$, and also $0! = 1$</translation>
    </message>
    <message>
        <source>Zkrácený výpočet: nad čarou k čísel od n dolů, pod čarou k čísel od 1 nahoru.</source>
        <translation>A shortcut: above the line k numbers from n down, below the line k numbers from 1 up.</translation>
    </message>
    <message>
        <source>Příklad: výběr dvojice</source>
        <translation>Example: choosing a pair</translation>
    </message>
    <message>
        <source>Z pěti žáků &lt;b&gt;A, B, C, D, E&lt;/b&gt; vybíráme dvojici, která bude mít službu. Kolik je možností?</source>
        <translation>From five pupils &lt;b&gt;A, B, C, D, E&lt;/b&gt; we choose a pair to be on duty. How many choices are there?</translation>
    </message>
    <message>
        <source>Stejné číslo stojí v řádku 5 na místě 2:&amp;nbsp; 1, 5, &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt;, 10, 5, 1.&lt;br&gt;Vybrat dvojici do služby je totéž jako vybrat trojici, která službu mít &lt;i&gt;nebude&lt;/i&gt; – proto se číslo 10 v řádku opakuje.</source>
        <translation>The same number is in row 5, place 2:&amp;nbsp; 1, 5, &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt;, 10, 5, 1.&lt;br&gt;Choosing the pair on duty is the same as choosing the three who are &lt;i&gt;off&lt;/i&gt; duty – so 10 appears twice in the row.</translation>
    </message>
    <message>
        <source>Proč se čísla sčítají</source>
        <translation>Why the numbers add up</translation>
    </message>
    <message>
        <source>Vybíráme k žáků z n. Sledujme jednu žákyni, třeba Evu:&lt;br&gt;• &lt;span class=&apos;r&apos;&gt;Eva ve výběru je&lt;/span&gt; – zbylých $k − 1$ vybíráme z $n − 1$ ostatních;&lt;br&gt;• &lt;span class=&apos;b&apos;&gt;Eva ve výběru není&lt;/span&gt; – všech k vybíráme z $n − 1$ ostatních.&lt;br&gt;Obě skupiny výběrů sečteme. To je právě pravidlo trojúhelníku: číslo je součtem dvou čísel nad ním.</source>
        <translation>We choose k pupils out of n. Take one girl, say Eva:&lt;br&gt;• &lt;span class=&apos;r&apos;&gt;Eva is chosen&lt;/span&gt; – the other $k − 1$ are chosen from the $n − 1$ others;&lt;br&gt;• &lt;span class=&apos;b&apos;&gt;Eva is not chosen&lt;/span&gt; – all k are chosen from the $n − 1$ others.&lt;br&gt;We add the two groups of choices together. That is exactly the rule of the triangle: a number is the sum of the two numbers above it.</translation>
    </message>
    <message>
        <source>Cesty v mřížce</source>
        <translation>Paths in a grid</translation>
    </message>
    <message>
        <source>Z vrcholu jdeme dolů, v každém kroku šikmo &lt;b&gt;vlevo&lt;/b&gt;, nebo šikmo &lt;b&gt;vpravo&lt;/b&gt;. Kolika různými cestami dojdeme do každého bodu?</source>
        <translation>From the top we walk down, at each step diagonally to the &lt;b&gt;left&lt;/b&gt; or diagonally to the &lt;b&gt;right&lt;/b&gt;. By how many different paths can we reach each point?</translation>
    </message>
    <message>
        <source>Do bodu &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt; vede 10 cest; jedna z nich je červená. Čísla v bodech jsou opět Pascalův trojúhelník.</source>
        <translation>10 paths lead to the point &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt;; one of them is red. The numbers at the points form Pascal&apos;s triangle again.</translation>
    </message>
    <message>
        <source>Proč cesty tvoří trojúhelník</source>
        <translation>Why the paths form the triangle</translation>
    </message>
    <message>
        <source>Do bodu uvnitř se dá přijít ze dvou bodů nad ním, do bodu na okraji jen z jednoho; proto se počty cest &lt;b&gt;sčítají&lt;/b&gt;. Cesta do řádku n má n kroků; vybereme, kterých k z nich půjde vpravo: cest je $„n nad k“$.</source>
        <translation>A point inside can be reached from the two points above it, a point on the edge from only one; so the numbers of paths &lt;b&gt;add up&lt;/b&gt;. A path to row n has n steps; we choose which k of them go to the right: there are $“n choose k”$ paths.</translation>
    </message>
    <message>
        <source>Galtonova
deska</source>
        <translation>Galton
board</translation>
    </message>
    <message>
        <source>64 kuliček
se rozdělí
v průměru
jako řádek 6</source>
        <translation>64 balls
spread out,
on average,
like row 6</translation>
    </message>
    <message>
        <source>Binomická věta</source>
        <translation>The binomial theorem</translation>
    </message>
    <message>
        <source>Roznásobíme mocniny dvojčlenu a + b. Koeficienty jsou řádky trojúhelníku:</source>
        <translation>We multiply out the powers of the binomial a + b. The coefficients are the rows of the triangle:</translation>
    </message>
    <message>
        <source>Binomická věta obecně</source>
        <translation>The binomial theorem in general</translation>
    </message>
    <message>
        <source>Proč? V součinu $(a + b)(a + b)…(a + b)$ vybíráme z každé závorky buď a, nebo b. Člen a&lt;sup&gt;n−k&lt;/sup&gt;b&lt;sup&gt;k&lt;/sup&gt; vznikne tolikrát, kolika způsoby vybereme k závorek, ze kterých vezmeme b – tedy &lt;b&gt;$„n nad k“$&lt;/b&gt; způsoby.</source>
        <translation>Why? In the product $(a + b)(a + b)…(a + b)$ we take either a or b from each bracket. The term a&lt;sup&gt;n−k&lt;/sup&gt;b&lt;sup&gt;k&lt;/sup&gt; arises as many times as there are ways to choose the k brackets from which we take b – that is, &lt;b&gt;$“n choose k”$&lt;/b&gt; times.</translation>
    </message>
    <message>
        <source>Zkouška pro $a = 10$, $b = 1$:</source>
        <translation>A check with $a = 10$, $b = 1$:</translation>
    </message>
    <message>
        <source>Číslice mocnin čísla 11 jsou řádky trojúhelníku – dokud se nepřenáší přes desítku.</source>
        <translation>The digits of the powers of 11 are the rows of the triangle – as long as nothing is carried over.</translation>
    </message>
    <message>
        <source>Souměrnost</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Vybrat k věcí je totéž jako vybrat $n − k$ věcí, které &lt;i&gt;zůstanou&lt;/i&gt;. Proto je trojúhelník souměrný podle svislé osy: čísla stejně vzdálená od levého a od pravého okraje se rovnají.</source>
        <translation>Choosing k things is the same as choosing the $n − k$ things that &lt;i&gt;stay&lt;/i&gt;. That is why the triangle is symmetric about its vertical axis: numbers equally far from the left and from the right edge are equal.</translation>
    </message>
    <message>
        <source>Součty řádků</source>
        <translation>Row sums</translation>
    </message>
    <message>
        <source>Sečtěme čísla v každém řádku:</source>
        <translation>Let us add up the numbers in each row:</translation>
    </message>
    <message>
        <source>Proč právě 2ⁿ</source>
        <translation>Why exactly 2ⁿ</translation>
    </message>
    <message>
        <source>Součet řádku n počítá &lt;b&gt;všechny výběry&lt;/b&gt; z n věcí. O každé věci rozhodneme jen &lt;b&gt;ano&lt;/b&gt;, nebo &lt;b&gt;ne&lt;/b&gt;: to je $2 · 2 · … · 2 = 2&lt;sup&gt;n&lt;/sup&gt;$ možností. Pro tři věci A, B, C:</source>
        <translation>The sum of row n counts &lt;b&gt;all the choices&lt;/b&gt; from n things. For each thing we just say &lt;b&gt;yes&lt;/b&gt; or &lt;b&gt;no&lt;/b&gt;: $2 · 2 · … · 2 = 2&lt;sup&gt;n&lt;/sup&gt;$ possibilities. For three things A, B, C:</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>1 věc</source>
        <translation>1 thing</translation>
    </message>
    <message>
        <source>2 věci</source>
        <translation>2 things</translation>
    </message>
    <message>
        <source>3 věci</source>
        <translation>3 things</translation>
    </message>
    <message>
        <source>Jinak řečeno: každé číslo přispívá do dvou čísel pod sebou, a proto se součet s každým dalším řádkem zdvojnásobí.</source>
        <translation>In other words: each number contributes to the two numbers below it, and so the sum doubles with every new row.</translation>
    </message>
    <message>
        <source>Úhlopříčky</source>
        <translation>Diagonals</translation>
    </message>
    <message>
        <source>Čtěme trojúhelník po úhlopříčkách, rovnoběžně s levým okrajem:</source>
        <translation>Let us read the triangle along its diagonals, parallel to the left edge:</translation>
    </message>
    <message>
        <source>jedničky</source>
        <translation>ones</translation>
    </message>
    <message>
        <source>přirozená čísla 1, 2, 3, 4, 5, …</source>
        <translation>natural numbers 1, 2, 3, 4, 5, …</translation>
    </message>
    <message>
        <source>trojúhelníková čísla 1, 3, 6, 10, 15, …</source>
        <translation>triangular numbers 1, 3, 6, 10, 15, …</translation>
    </message>
    <message>
        <source>čtyřstěnná čísla 1, 4, 10, 20, 35, …</source>
        <translation>tetrahedral numbers 1, 4, 10, 20, 35, …</translation>
    </message>
    <message>
        <source>Trojúhelníková čísla</source>
        <translation>Triangular numbers</translation>
    </message>
    <message>
        <source>Kolik koulí je v trojúhelníku o n řadách?</source>
        <translation>How many balls are there in a triangle of n rows?</translation>
    </message>
    <message>
        <source>Trojúhelníková čísla 1, 3, 6, 10, 15, … leží v Pascalově trojúhelníku na &lt;b&gt;třetí úhlopříčce&lt;/b&gt;. Třeba $T&lt;sub&gt;4&lt;/sub&gt; = 10$ stojí v řádku 5 na místě 2.</source>
        <translation>The triangular numbers 1, 3, 6, 10, 15, … lie on the &lt;b&gt;third diagonal&lt;/b&gt; of Pascal&apos;s triangle. For example, $T&lt;sub&gt;4&lt;/sub&gt; = 10$ stands in row 5, place 2.</translation>
    </message>
    <message>
        <source>Čtyřstěnná čísla</source>
        <translation>Tetrahedral numbers</translation>
    </message>
    <message>
        <source>Z vrstev 1, 3 a 6 koulí postavíme čtyřstěn z &lt;b&gt;10&lt;/b&gt; koulí. Čtyřstěnná čísla 1, 4, 10, 20, 35, … jsou součty trojúhelníkových čísel.</source>
        <translation>From layers of 1, 3 and 6 balls we build a tetrahedron of &lt;b&gt;10&lt;/b&gt; balls. The tetrahedral numbers 1, 4, 10, 20, 35, … are sums of triangular numbers.</translation>
    </message>
    <message>
        <source>Pravidlo „hokejky“:&lt;br&gt;$&lt;span class=&apos;b&apos;&gt;1 + 3 + 6&lt;/span&gt; = &lt;span class=&apos;r&apos;&gt;10&lt;/span&gt;$&lt;br&gt;&lt;br&gt;Součet čísel na úhlopříčce stojí o řádek níž, o místo vpravo.</source>
        <translation>The “hockey stick” rule:&lt;br&gt;$&lt;span class=&apos;b&apos;&gt;1 + 3 + 6&lt;/span&gt; = &lt;span class=&apos;r&apos;&gt;10&lt;/span&gt;$&lt;br&gt;&lt;br&gt;The sum along a diagonal stands one row lower, one place right.</translation>
    </message>
    <message>
        <source>Fibonacciho čísla</source>
        <translation>Fibonacci numbers</translation>
    </message>
    <message>
        <source>Napíšeme trojúhelník zarovnaný vlevo a sečteme čísla na &lt;b&gt;mělkých úhlopříčkách&lt;/b&gt; (o řádek výš a o sloupec vpravo). Vyjdou Fibonacciho čísla: každé je součtem dvou předchozích.</source>
        <translation>We write the triangle aligned to the left and add up the numbers on the &lt;b&gt;shallow diagonals&lt;/b&gt; (one row up and one column to the right). Out come the Fibonacci numbers: each is the sum of the two before it.</translation>
    </message>
    <message>
        <source>součty</source>
        <translation>sums</translation>
    </message>
    <message>
        <source>Lichá a sudá čísla</source>
        <translation>Odd and even numbers</translation>
    </message>
    <message>
        <source>Obarvíme všechna &lt;span class=&apos;g&apos;&gt;lichá&lt;/span&gt; čísla. Co se objeví?</source>
        <translation>Let us colour all the &lt;span class=&apos;g&apos;&gt;odd&lt;/span&gt; numbers. What appears?</translation>
    </message>
    <message>
        <source>Stačí počítat se zbytky</source>
        <translation>Remainders are enough</translation>
    </message>
    <message>
        <source>Zda je součet lichý, závisí jen na tom, zda jsou lichá sčítaná čísla. Místo čísel proto stačí psát &lt;span class=&apos;g&apos;&gt;1&lt;/span&gt; (liché) a 0 (sudé) a počítat podle tabulky:</source>
        <translation>Whether a sum is odd depends only on whether the numbers added are odd. So instead of the numbers it is enough to write &lt;span class=&apos;g&apos;&gt;1&lt;/span&gt; (odd) and 0 (even) and to add by this table:</translation>
    </message>
    <message>
        <source>liché + liché&lt;br&gt;= sudé:&lt;br&gt;&lt;b&gt;$1 + 1 = 0$&lt;/b&gt;</source>
        <translation>odd + odd&lt;br&gt;= even:&lt;br&gt;&lt;b&gt;$1 + 1 = 0$&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Šestnáct řádků</source>
        <translation>Sixteen rows</translation>
    </message>
    <message>
        <source>Uprostřed zůstal velký trojúhelník sudých čísel. Kolem něj stojí &lt;b&gt;tři stejné&lt;/b&gt; menší trojúhelníky lichých čísel – a v každém z nich se totéž opakuje.</source>
        <translation>In the middle a large triangle of even numbers is left. Around it stand &lt;b&gt;three identical&lt;/b&gt; smaller triangles of odd numbers – and the same repeats inside each of them.</translation>
    </message>
    <message>
        <source>Vzor se zdvojuje</source>
        <translation>The pattern doubles</translation>
    </message>
    <message>
        <source>Řádky 0–31 tvoří &lt;b&gt;tři kopie&lt;/b&gt; řádků 0–15, ty tři kopie řádků 0–7 a tak dál: každých 2&lt;sup&gt;k&lt;/sup&gt; řádků se vzor zdvojí. Řádky 1, 3, 7, 15, 31 jsou celé liché, řádky 2, 4, 8, 16 mají liché jen krajní jedničky.</source>
        <translation>Rows 0–31 are made of &lt;b&gt;three copies&lt;/b&gt; of rows 0–15, those of three copies of rows 0–7, and so on: every 2&lt;sup&gt;k&lt;/sup&gt; rows the pattern doubles. Rows 1, 3, 7, 15, 31 are odd all through; in rows 2, 4, 8, 16 only the ones at the ends are odd.</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>The Sierpiński triangle</translation>
    </message>
    <message>
        <source>Z trojúhelníku vyjmeme prostřední čtvrtinu. Totéž uděláme v každém ze tří zbylých trojúhelníků – a tak dále, donekonečna.</source>
        <translation>We remove the middle quarter of a triangle. We do the same in each of the three triangles left over – and so on, forever.</translation>
    </message>
    <message>
        <source>krok %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>Lichá čísla Pascalova trojúhelníku kreslí právě tento obrazec: 2&lt;sup&gt;k&lt;/sup&gt; řádků odpovídá k-tému kroku.</source>
        <translation>The odd numbers of Pascal&apos;s triangle draw exactly this figure: 2&lt;sup&gt;k&lt;/sup&gt; rows match step k.</translation>
    </message>
    <message>
        <source>Soběpodobnost</source>
        <translation>Self-similarity</translation>
    </message>
    <message>
        <source>Každá ze tří částí je &lt;b&gt;přesnou kopií celku&lt;/b&gt;, zmenšenou na polovinu. Útvary, jejichž části opakují celek, nazýváme &lt;b&gt;fraktály&lt;/b&gt;.</source>
        <translation>Each of the three parts is an &lt;b&gt;exact copy of the whole&lt;/b&gt;, shrunk to half its size. Shapes whose parts repeat the whole are called &lt;b&gt;fractals&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>3 kopie&lt;br&gt;v poměru $1 : 2$</source>
        <translation>3 copies&lt;br&gt;at a scale of $1 : 2$</translation>
    </message>
    <message>
        <source>D = [log 3|log 2] ≈ 1,585</source>
        <translation>D = [log 3|log 2] ≈ 1.585</translation>
    </message>
    <message>
        <source>Tato &lt;b&gt;dimenze&lt;/b&gt; leží mezi čárou (1) a plochou (2).</source>
        <translation>This &lt;b&gt;dimension&lt;/b&gt; lies between that of a line (1) and that of a plane (2).</translation>
    </message>
    <message>
        <source>Zbytky po dělení jiným číslem</source>
        <translation>Dividing by other numbers</translation>
    </message>
    <message>
        <source>Místo dvojky můžeme dělit libovolným číslem n. I zbytky stačí &lt;b&gt;sčítat&lt;/b&gt;: zbytek součtu je zbytek součtu zbytků. Například pro $n = 3$:</source>
        <translation>Instead of 2 we can divide by any number n. Here too it is enough to &lt;b&gt;add&lt;/b&gt; the remainders: the remainder of a sum is the remainder of the sum of the remainders. For example, for $n = 3$:</translation>
    </message>
    <message>
        <source>Zbytky po dělení 3 v řádcích 0–8. Bílá jsou čísla dělitelná třemi; zase se objevují trojúhelníky, tentokrát po &lt;b&gt;třech&lt;/b&gt;.</source>
        <translation>Remainders after dividing by 3, rows 0–8. The multiples of three are white; triangles appear again, now in &lt;b&gt;threes&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Co znamenají barvy</source>
        <translation>What the colours mean</translation>
    </message>
    <message>
        <source>V programu dostane každý zbytek svou barvu – stejnou jako v legendě ovládacího panelu. Zbytek 0 (číslo dělitelné n) zůstává bílý.</source>
        <translation>In the program each remainder gets its own colour – the same as in the legend of the control panel. Remainder 0 (a number divisible by n) stays white.</translation>
    </message>
    <message>
        <source>64 řádků modulo 4</source>
        <translation>64 rows modulo 4</translation>
    </message>
    <message>
        <source>Každé číslo je jeden pixel; řádek 1 leží nahoře, řádek 689 na dolním okraji obrázku.</source>
        <translation>Each number is one pixel; row 1 is at the top, row 689 at the bottom edge of the picture.</translation>
    </message>
    <message>
        <source>Lucasova věta</source>
        <translation>Lucas&apos;s theorem</translation>
    </message>
    <message>
        <source>Pro &lt;b&gt;prvočíslo&lt;/b&gt; p zapíšeme n i k v soustavě o základu p. Zbytek „n nad k“ po dělení p je roven zbytku součinu kombinačních čísel z číslic na stejných místech. Pro $p = 2$:</source>
        <translation>For a &lt;b&gt;prime&lt;/b&gt; p we write both n and k in base p. The remainder of “n choose k” on division by p equals the remainder of the product of the binomial coefficients of the digits in the same places. For $p = 2$:</translation>
    </message>
    <message>
        <source>&lt;b&gt;„n nad k“ je liché, právě když každá jednička ve dvojkovém zápisu k stojí i v zápisu n.&lt;/b&gt;</source>
        <translation>&lt;b&gt;“n choose k” is odd if and only if every 1 in the binary form of k also stands in that of n.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>{13|4} = 715   ~gliché</source>
        <translation>{13|4} = 715   ~godd</translation>
    </message>
    <message>
        <source>{12|3} = 220   ~rsudé</source>
        <translation>{12|3} = 220   ~reven</translation>
    </message>
    <message>
        <source>Pro $p = 3$: $7 = 21&lt;sub&gt;3&lt;/sub&gt;$ a $4 = 11&lt;sub&gt;3&lt;/sub&gt;$, zbytek je $„2 nad 1“ · „1 nad 1“ = 2$. Opravdu: $35 = 11 · 3 + 2$.</source>
        <translation>For $p = 3$: $7 = 21&lt;sub&gt;3&lt;/sub&gt;$ and $4 = 11&lt;sub&gt;3&lt;/sub&gt;$, so the remainder is $“2 choose 1” · “1 choose 1” = 2$. Indeed: $35 = 11 · 3 + 2$.</translation>
    </message>
    <message>
        <source>Vyzkoušejte sami</source>
        <translation>Try it yourself</translation>
    </message>
    <message>
        <source>Po prezentaci se ovládací panel rozšíří. Zvolte &lt;b&gt;mod 2&lt;/b&gt; až &lt;b&gt;mod 16&lt;/b&gt; a sledujte, jak obrázek vzniká. &lt;b&gt;Stop&lt;/b&gt; kreslení zastaví, &lt;b&gt;Vymaž&lt;/b&gt; obrázek smaže.</source>
        <translation>After the presentation the control panel grows. Choose &lt;b&gt;mod 2&lt;/b&gt; to &lt;b&gt;mod 16&lt;/b&gt; and watch the picture take shape. &lt;b&gt;Stop&lt;/b&gt; halts the drawing, &lt;b&gt;Clear&lt;/b&gt; wipes the picture.</translation>
    </message>
    <message>
        <source>• Jak vypadají obrázky pro prvočísla 3, 5, 7, 11, 13?&lt;br&gt;• Co mají společného moduly 2, 4, 8 a 16?&lt;br&gt;• Co uvidíte pro $6 = 2 · 3$? Najdete v něm mod 2 a mod 3?&lt;br&gt;• Kreslete bez mazání: mod 3 přes mod 2. Co znamenají místa, kde zůstala červená?</source>
        <translation>• What do the pictures for the primes 3, 5, 7, 11, 13 look like?&lt;br&gt;• What do the moduli 2, 4, 8 and 16 have in common?&lt;br&gt;• What do you see for $6 = 2 · 3$? Can you find mod 2 and mod 3 in it?&lt;br&gt;• Draw without clearing: mod 3 over mod 2. What do the places that stayed red mean?</translation>
    </message>
    <message>
        <source>Pokračujte stisknutím klávesy.</source>
        <translation>Press a key to continue.</translation>
    </message>
    <message>
        <source>Lichá čísla v řádcích 0 až 15</source>
        <translation>Odd numbers in rows 0 to 15</translation>
    </message>
    <message>
        <source>zeleně: lichá čísla</source>
        <translation>green: odd numbers</translation>
    </message>
    <message>
        <source>vkszouaiVKSZOUAI</source>
        <comment>the one-letter words that must not end a line, each letter once</comment>
        <translation>aAI</translation>
    </message>
</context>
</TS>
