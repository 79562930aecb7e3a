<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>binomgrid</name>
    <message>
        <source>Lucas: %1</source>
        <translation>Lucas: %1</translation>
    </message>
    <message>
        <source>--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „%1“</source>
        <translation>--cell: čeká se Q,J (řádek a pozice v něm, např. --cell 10,4), ne „%1“</translation>
    </message>
    <message>
        <source>řádek Q musí být celé číslo od 0 do %1, ne „%2“</source>
        <translation>řádek Q musí být celé číslo od 0 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>pozice J musí být celé číslo od 0 do Q (zde 0 až %1), ne „%2“</source>
        <translation>pozice J musí být celé číslo od 0 do Q (zde 0 až %1), ne „%2“</translation>
    </message>
    <message>
        <source>řádek q = %1, pozice j = %2</source>
        <translation>řádek q = %1, pozice j = %2</translation>
    </message>
    <message>
        <source>Lucasova věta: %1</source>
        <translation>Lucasova věta: %1</translation>
    </message>
    <message>
        <source>--%1 platí jen na příkazové řádce; obrázek uloží tlačítko „Uložit obrázek…“</source>
        <translation>--%1 platí jen na příkazové řádce; obrázek uloží tlačítko „Uložit obrázek…“</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>neznámá volba „--%1“</translation>
    </message>
    <message>
        <source>--parity: čeká se 1 nebo 0, ne „%1“</source>
        <translation>--parity: čeká se 1 nebo 0, ne „%1“</translation>
    </message>
    <message>
        <source>volby --parity a --modulus nelze zadat zároveň</source>
        <translation>volby --parity a --modulus nelze zadat zároveň</translation>
    </message>
    <message>
        <source>volba --modulus je zadána víckrát</source>
        <translation>volba --modulus je zadána víckrát</translation>
    </message>
    <message>
        <source>modul musí být celé číslo od %1 do %2, ne „%3“</source>
        <translation>modul musí být celé číslo od %1 do %2, ne „%3“</translation>
    </message>
</context>
<context>
    <name>binomgrid page</name>
    <message>
        <source>Odkaz na tento obrázek je ve schránce:</source>
        <translation>Odkaz na tento obrázek je ve schránce:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</translation>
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
        <source>Stránku se nepodařilo spustit: %1</source>
        <translation>Stránku se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>Prezentace</source>
        <translation>Prezentace</translation>
    </message>
    <message>
        <source>Prezentace – pokračujte kliknutím nebo klávesou</source>
        <translation>Prezentace – pokračujte kliknutím nebo klávesou</translation>
    </message>
    <message>
        <source>Kreslí se…</source>
        <translation>Kreslí se…</translation>
    </message>
    <message>
        <source>Parita</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>Klepněte na buňku obrázku.</source>
        <translation>Klepněte na buňku obrázku.</translation>
    </message>
    <message>
        <source>Ukázat buňky se zbytkem %1</source>
        <translation>Ukázat buňky se zbytkem %1</translation>
    </message>
    <message>
        <source>ukázat zbytek %1</source>
        <translation>ukázat zbytek %1</translation>
    </message>
    <message>
        <source>zbytek %1</source>
        <translation>zbytek %1</translation>
    </message>
    <message>
        <source>binomgrid – Pascalův trojúhelník</source>
        <translation>binomgrid – Pascalův trojúhelník</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascalův trojúhelník</translation>
    </message>
    <message>
        <source>Načítá se…</source>
        <translation>Načítá se…</translation>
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
        <source>Obrázek: prezentace pokračuje kliknutím nebo klávesou (mezerník, Enter); po ní klepnutí nebo šipky vyberou buňku</source>
        <translation>Obrázek: prezentace pokračuje kliknutím nebo klávesou (mezerník, Enter); po ní klepnutí nebo šipky vyberou buňku</translation>
    </message>
    <message>
        <source>Trojúhelník</source>
        <translation>Trojúhelník</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Vymaž</translation>
    </message>
    <message>
        <source>Pokračujte kliknutím do obrázku nebo klávesou (mezerník, Enter).</source>
        <translation>Pokračujte kliknutím do obrázku nebo klávesou (mezerník, Enter).</translation>
    </message>
    <message>
        <source>Zbytky modulo n</source>
        <translation>Zbytky modulo n</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>zbytek</source>
        <translation>zbytek</translation>
    </message>
    <message>
        <source>Buňka</source>
        <translation>Buňka</translation>
    </message>
    <message>
        <source>hodnota C(q, j)</source>
        <translation>hodnota C(q, j)</translation>
    </message>
    <message>
        <source>Lucasova věta</source>
        <translation>Lucasova věta</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Uložit obrázek…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Kopírovat obrázek</translation>
    </message>
</context>
<context>
    <name>binomgrid::CellSection</name>
    <message>
        <source>ukázat zbytek %1</source>
        <translation>ukázat zbytek %1</translation>
    </message>
    <message>
        <source>Ukázat buňky se zbytkem %1</source>
        <translation>Ukázat buňky se zbytkem %1</translation>
    </message>
    <message>
        <source>hodnota C(q, j)</source>
        <translation>hodnota C(q, j)</translation>
    </message>
    <message>
        <source>Lucasova věta</source>
        <translation>Lucasova věta</translation>
    </message>
    <message>
        <source>Klepněte na buňku obrázku.</source>
        <translation>Klepněte na buňku obrázku.</translation>
    </message>
</context>
<context>
    <name>binomgrid::CommandLine</name>
    <message>
        <source>Nakreslí obrázek parity do souboru z --output: liché koeficienty zeleně na bílé, řádky 1 až 511 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --parity --output parita.png).</source>
        <translation>Nakreslí obrázek parity do souboru z --output: liché koeficienty zeleně na bílé, řádky 1 až 511 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --parity --output parita.png).</translation>
    </message>
    <message>
        <source>Nakreslí obrázek zbytků modulo N (2 až 16) do souboru z --output: na bílé, v barvách legendy, řádky 1 až 689 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --modulus 5 --output pascal-mod-5.png --size 2000x2000).</source>
        <translation>Nakreslí obrázek zbytků modulo N (2 až 16) do souboru z --output: na bílé, v barvách legendy, řádky 1 až 689 jako v okně, na větším obrázku tolik řádků, kolik se vejde (např. --modulus 5 --output pascal-mod-5.png --size 2000x2000).</translation>
    </message>
    <message>
        <source>Vypíše, co obsahuje buňka v řádku Q (0 až 100000) na pozici J (0 až Q): přesnou hodnotu C(Q,J), s volbou --modulus N i její zbytek modulo N a pro prvočíslo N zdůvodnění Lucasovou větou (např. --cell 10,4 --modulus 3).</source>
        <translation>Vypíše, co obsahuje buňka v řádku Q (0 až 100000) na pozici J (0 až Q): přesnou hodnotu C(Q,J), s volbou --modulus N i její zbytek modulo N a pro prvočíslo N zdůvodnění Lucasovou větou (např. --cell 10,4 --modulus 3).</translation>
    </message>
    <message>
        <source>na obrázek %1x%2 není dost paměti</source>
        <translation>na obrázek %1x%2 není dost paměti</translation>
    </message>
    <message>
        <source>volba --cell je zadána víckrát</source>
        <translation>volba --cell je zadána víckrát</translation>
    </message>
    <message>
        <source>volby --cell a --parity nelze zadat zároveň</source>
        <translation>volby --cell a --parity nelze zadat zároveň</translation>
    </message>
    <message>
        <source>volba --cell nic nekreslí: --output ani --size s ní nelze zadat</source>
        <translation>volba --cell nic nekreslí: --output ani --size s ní nelze zadat</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník: prezentace a zbytky čísel modulo 2 až 16.</source>
        <translation>Pascalův trojúhelník: prezentace a zbytky čísel modulo 2 až 16.</translation>
    </message>
    <message>
        <source>volba --output potřebuje i volbu --parity nebo --modulus N</source>
        <translation>volba --output potřebuje i volbu --parity nebo --modulus N</translation>
    </message>
    <message>
        <source>volba --%1 potřebuje i volbu --output SOUBOR</source>
        <translation>volba --%1 potřebuje i volbu --output SOUBOR</translation>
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
        <translation>Trojúhelník</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Vymaž</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source> zbytek</source>
        <translation> zbytek</translation>
    </message>
    <message>
        <source>zbytek %1</source>
        <translation>zbytek %1</translation>
    </message>
    <message>
        <source>mod %1</source>
        <translation>mod %1</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascalův trojúhelník</translation>
    </message>
</context>
<context>
    <name>binomgrid::pictures</name>
    <message>
        <source>Lichá čísla jsou zelená; čísla samotná už nepotřebujeme.</source>
        <translation>Lichá čísla jsou zelená; čísla samotná už nepotřebujeme.</translation>
    </message>
    <message>
        <source>Přidáváme další řádky: %1 řádků.</source>
        <translation>Přidáváme další řádky: %1 řádků.</translation>
    </message>
    <message>
        <source>512 řádků, každé číslo jeden pixel. Po stisku klávesy obrazec nakreslí počítač řádek po řádku.</source>
        <translation>512 řádků, každé číslo jeden pixel. Po stisku klávesy obrazec nakreslí počítač řádek po řádku.</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascalův trojúhelník</translation>
    </message>
    <message>
        <source>Na okrajích stojí jedničky. &lt;b&gt;Každé další číslo je součtem dvou čísel, která stojí nad ním.&lt;/b&gt;</source>
        <translation>Na okrajích stojí jedničky. &lt;b&gt;Každé další číslo je součtem dvou čísel, která stojí nad ním.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Jak vzniká další řádek</source>
        <translation>Jak vzniká další řádek</translation>
    </message>
    <message>
        <source>Řádky číslujeme od nuly: vrchol je &lt;b&gt;řádek 0&lt;/b&gt;. Řádek 6 vznikne z řádku 5 – sečteme každou dvojici sousedů a na oba konce připíšeme 1.</source>
        <translation>Řádky číslujeme od nuly: vrchol je &lt;b&gt;řádek 0&lt;/b&gt;. Řádek 6 vznikne z řádku 5 – sečteme každou dvojici sousedů a na oba konce připíšeme 1.</translation>
    </message>
    <message>
        <source>řádek 5</source>
        <translation>řádek 5</translation>
    </message>
    <message>
        <source>řádek 6</source>
        <translation>řádek 6</translation>
    </message>
    <message>
        <source>Tak to jde dál bez konce: každý řádek je o jedno číslo delší než řádek nad ním.</source>
        <translation>Tak to jde dál bez konce: každý řádek je o jedno číslo delší než řádek nad ním.</translation>
    </message>
    <message>
        <source>Kombinační čísla</source>
        <translation>Kombinační čísla</translation>
    </message>
    <message>
        <source>Číslo na místě &lt;b&gt;k&lt;/b&gt; v řádku &lt;b&gt;n&lt;/b&gt; (obojí počítáme od nuly) je &lt;b&gt;kombinační číslo&lt;/b&gt; $„n nad k“$. Udává, kolika způsoby lze z n věcí vybrat k věcí, když nezáleží na pořadí.</source>
        <translation>Číslo na místě &lt;b&gt;k&lt;/b&gt; v řádku &lt;b&gt;n&lt;/b&gt; (obojí počítáme od nuly) je &lt;b&gt;kombinační číslo&lt;/b&gt; $„n nad k“$. Udává, kolika způsoby lze z n věcí vybrat k věcí, když nezáleží na pořadí.</translation>
    </message>
    <message>
        <source>čteme „n nad k“</source>
        <translation>čteme „n nad k“</translation>
    </message>
    <message>
        <source>Vzorec pro kombinační číslo</source>
        <translation>Vzorec pro kombinační číslo</translation>
    </message>
    <message>
        <source>&lt;b&gt;n!&lt;/b&gt; (čteme „n faktoriál“) $= 1 · 2 · 3 · … · n$&lt;br&gt;například $5! = 1 · 2 · 3 · 4 · 5 = 120$, a navíc $0! = 1$</source>
        <translation>&lt;b&gt;n!&lt;/b&gt; (čteme „n faktoriál“) $= 1 · 2 · 3 · … · n$&lt;br&gt;například $5! = 1 · 2 · 3 · 4 · 5 = 120$, a navíc $0! = 1$</translation>
    </message>
    <message>
        <source>Zkrácený výpočet: nad čarou k čísel od n dolů, pod čarou k čísel od 1 nahoru.</source>
        <translation>Zkrácený výpočet: nad čarou k čísel od n dolů, pod čarou k čísel od 1 nahoru.</translation>
    </message>
    <message>
        <source>Příklad: výběr dvojice</source>
        <translation>Příklad: výběr dvojice</translation>
    </message>
    <message>
        <source>Z pěti žáků &lt;b&gt;A, B, C, D, E&lt;/b&gt; vybíráme dvojici, která bude mít službu. Kolik je možností?</source>
        <translation>Z pěti žáků &lt;b&gt;A, B, C, D, E&lt;/b&gt; vybíráme dvojici, která bude mít službu. Kolik je možností?</translation>
    </message>
    <message>
        <source>Stejné číslo stojí v řádku 5 na místě 2:&amp;nbsp; 1, 5, &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt;, 10, 5, 1.&lt;br&gt;Vybrat dvojici do služby je totéž jako vybrat trojici, která službu mít &lt;i&gt;nebude&lt;/i&gt; – proto se číslo 10 v řádku opakuje.</source>
        <translation>Stejné číslo stojí v řádku 5 na místě 2:&amp;nbsp; 1, 5, &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt;, 10, 5, 1.&lt;br&gt;Vybrat dvojici do služby je totéž jako vybrat trojici, která službu mít &lt;i&gt;nebude&lt;/i&gt; – proto se číslo 10 v řádku opakuje.</translation>
    </message>
    <message>
        <source>Proč se čísla sčítají</source>
        <translation>Proč se čísla sčítají</translation>
    </message>
    <message>
        <source>Vybíráme k žáků z n. Sledujme jednu žákyni, třeba Evu:&lt;br&gt;• &lt;span class=&apos;r&apos;&gt;Eva ve výběru je&lt;/span&gt; – zbylých $k − 1$ vybíráme z $n − 1$ ostatních;&lt;br&gt;• &lt;span class=&apos;b&apos;&gt;Eva ve výběru není&lt;/span&gt; – všech k vybíráme z $n − 1$ ostatních.&lt;br&gt;Obě skupiny výběrů sečteme. To je právě pravidlo trojúhelníku: číslo je součtem dvou čísel nad ním.</source>
        <translation>Vybíráme k žáků z n. Sledujme jednu žákyni, třeba Evu:&lt;br&gt;• &lt;span class=&apos;r&apos;&gt;Eva ve výběru je&lt;/span&gt; – zbylých $k − 1$ vybíráme z $n − 1$ ostatních;&lt;br&gt;• &lt;span class=&apos;b&apos;&gt;Eva ve výběru není&lt;/span&gt; – všech k vybíráme z $n − 1$ ostatních.&lt;br&gt;Obě skupiny výběrů sečteme. To je právě pravidlo trojúhelníku: číslo je součtem dvou čísel nad ním.</translation>
    </message>
    <message>
        <source>Cesty v mřížce</source>
        <translation>Cesty v mřížce</translation>
    </message>
    <message>
        <source>Z vrcholu jdeme dolů, v každém kroku šikmo &lt;b&gt;vlevo&lt;/b&gt;, nebo šikmo &lt;b&gt;vpravo&lt;/b&gt;. Kolika různými cestami dojdeme do každého bodu?</source>
        <translation>Z vrcholu jdeme dolů, v každém kroku šikmo &lt;b&gt;vlevo&lt;/b&gt;, nebo šikmo &lt;b&gt;vpravo&lt;/b&gt;. Kolika různými cestami dojdeme do každého bodu?</translation>
    </message>
    <message>
        <source>Do bodu &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt; vede 10 cest; jedna z nich je červená. Čísla v bodech jsou opět Pascalův trojúhelník.</source>
        <translation>Do bodu &lt;span class=&apos;g&apos;&gt;10&lt;/span&gt; vede 10 cest; jedna z nich je červená. Čísla v bodech jsou opět Pascalův trojúhelník.</translation>
    </message>
    <message>
        <source>Proč cesty tvoří trojúhelník</source>
        <translation>Proč cesty tvoří trojúhelník</translation>
    </message>
    <message>
        <source>Do bodu uvnitř se dá přijít ze dvou bodů nad ním, do bodu na okraji jen z jednoho; proto se počty cest &lt;b&gt;sčítají&lt;/b&gt;. Cesta do řádku n má n kroků; vybereme, kterých k z nich půjde vpravo: cest je $„n nad k“$.</source>
        <translation>Do bodu uvnitř se dá přijít ze dvou bodů nad ním, do bodu na okraji jen z jednoho; proto se počty cest &lt;b&gt;sčítají&lt;/b&gt;. Cesta do řádku n má n kroků; vybereme, kterých k z nich půjde vpravo: cest je $„n nad k“$.</translation>
    </message>
    <message>
        <source>Galtonova
deska</source>
        <translation>Galtonova
deska</translation>
    </message>
    <message>
        <source>64 kuliček
se rozdělí
v průměru
jako řádek 6</source>
        <translation>64 kuliček
se rozdělí
v průměru
jako řádek 6</translation>
    </message>
    <message>
        <source>Binomická věta</source>
        <translation>Binomická věta</translation>
    </message>
    <message>
        <source>Roznásobíme mocniny dvojčlenu a + b. Koeficienty jsou řádky trojúhelníku:</source>
        <translation>Roznásobíme mocniny dvojčlenu a + b. Koeficienty jsou řádky trojúhelníku:</translation>
    </message>
    <message>
        <source>Binomická věta obecně</source>
        <translation>Binomická věta obecně</translation>
    </message>
    <message>
        <source>Proč? V součinu $(a + b)(a + b)…(a + b)$ vybíráme z každé závorky buď a, nebo b. Člen a&lt;sup&gt;n−k&lt;/sup&gt;b&lt;sup&gt;k&lt;/sup&gt; vznikne tolikrát, kolika způsoby vybereme k závorek, ze kterých vezmeme b – tedy &lt;b&gt;$„n nad k“$&lt;/b&gt; způsoby.</source>
        <translation>Proč? V součinu $(a + b)(a + b)…(a + b)$ vybíráme z každé závorky buď a, nebo b. Člen a&lt;sup&gt;n−k&lt;/sup&gt;b&lt;sup&gt;k&lt;/sup&gt; vznikne tolikrát, kolika způsoby vybereme k závorek, ze kterých vezmeme b – tedy &lt;b&gt;$„n nad k“$&lt;/b&gt; způsoby.</translation>
    </message>
    <message>
        <source>Zkouška pro $a = 10$, $b = 1$:</source>
        <translation>Zkouška pro $a = 10$, $b = 1$:</translation>
    </message>
    <message>
        <source>Číslice mocnin čísla 11 jsou řádky trojúhelníku – dokud se nepřenáší přes desítku.</source>
        <translation>Číslice mocnin čísla 11 jsou řádky trojúhelníku – dokud se nepřenáší přes desítku.</translation>
    </message>
    <message>
        <source>Souměrnost</source>
        <translation>Souměrnost</translation>
    </message>
    <message>
        <source>Vybrat k věcí je totéž jako vybrat $n − k$ věcí, které &lt;i&gt;zůstanou&lt;/i&gt;. Proto je trojúhelník souměrný podle svislé osy: čísla stejně vzdálená od levého a od pravého okraje se rovnají.</source>
        <translation>Vybrat k věcí je totéž jako vybrat $n − k$ věcí, které &lt;i&gt;zůstanou&lt;/i&gt;. Proto je trojúhelník souměrný podle svislé osy: čísla stejně vzdálená od levého a od pravého okraje se rovnají.</translation>
    </message>
    <message>
        <source>Součty řádků</source>
        <translation>Součty řádků</translation>
    </message>
    <message>
        <source>Sečtěme čísla v každém řádku:</source>
        <translation>Sečtěme čísla v každém řádku:</translation>
    </message>
    <message>
        <source>Proč právě 2ⁿ</source>
        <translation>Proč právě 2ⁿ</translation>
    </message>
    <message>
        <source>Součet řádku n počítá &lt;b&gt;všechny výběry&lt;/b&gt; z n věcí. O každé věci rozhodneme jen &lt;b&gt;ano&lt;/b&gt;, nebo &lt;b&gt;ne&lt;/b&gt;: to je $2 · 2 · … · 2 = 2&lt;sup&gt;n&lt;/sup&gt;$ možností. Pro tři věci A, B, C:</source>
        <translation>Součet řádku n počítá &lt;b&gt;všechny výběry&lt;/b&gt; z n věcí. O každé věci rozhodneme jen &lt;b&gt;ano&lt;/b&gt;, nebo &lt;b&gt;ne&lt;/b&gt;: to je $2 · 2 · … · 2 = 2&lt;sup&gt;n&lt;/sup&gt;$ možností. Pro tři věci A, B, C:</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>1 věc</source>
        <translation>1 věc</translation>
    </message>
    <message>
        <source>2 věci</source>
        <translation>2 věci</translation>
    </message>
    <message>
        <source>3 věci</source>
        <translation>3 věci</translation>
    </message>
    <message>
        <source>Jinak řečeno: každé číslo přispívá do dvou čísel pod sebou, a proto se součet s každým dalším řádkem zdvojnásobí.</source>
        <translation>Jinak řečeno: každé číslo přispívá do dvou čísel pod sebou, a proto se součet s každým dalším řádkem zdvojnásobí.</translation>
    </message>
    <message>
        <source>Úhlopříčky</source>
        <translation>Úhlopříčky</translation>
    </message>
    <message>
        <source>Čtěme trojúhelník po úhlopříčkách, rovnoběžně s levým okrajem:</source>
        <translation>Čtěme trojúhelník po úhlopříčkách, rovnoběžně s levým okrajem:</translation>
    </message>
    <message>
        <source>jedničky</source>
        <translation>jedničky</translation>
    </message>
    <message>
        <source>přirozená čísla 1, 2, 3, 4, 5, …</source>
        <translation>přirozená čísla 1, 2, 3, 4, 5, …</translation>
    </message>
    <message>
        <source>trojúhelníková čísla 1, 3, 6, 10, 15, …</source>
        <translation>trojúhelníková čísla 1, 3, 6, 10, 15, …</translation>
    </message>
    <message>
        <source>čtyřstěnná čísla 1, 4, 10, 20, 35, …</source>
        <translation>čtyřstěnná čísla 1, 4, 10, 20, 35, …</translation>
    </message>
    <message>
        <source>Trojúhelníková čísla</source>
        <translation>Trojúhelníková čísla</translation>
    </message>
    <message>
        <source>Kolik koulí je v trojúhelníku o n řadách?</source>
        <translation>Kolik koulí je v trojúhelníku o n řadách?</translation>
    </message>
    <message>
        <source>Trojúhelníková čísla 1, 3, 6, 10, 15, … leží v Pascalově trojúhelníku na &lt;b&gt;třetí úhlopříčce&lt;/b&gt;. Třeba $T&lt;sub&gt;4&lt;/sub&gt; = 10$ stojí v řádku 5 na místě 2.</source>
        <translation>Trojúhelníková čísla 1, 3, 6, 10, 15, … leží v Pascalově trojúhelníku na &lt;b&gt;třetí úhlopříčce&lt;/b&gt;. Třeba $T&lt;sub&gt;4&lt;/sub&gt; = 10$ stojí v řádku 5 na místě 2.</translation>
    </message>
    <message>
        <source>Čtyřstěnná čísla</source>
        <translation>Čtyřstěnná čísla</translation>
    </message>
    <message>
        <source>Z vrstev 1, 3 a 6 koulí postavíme čtyřstěn z &lt;b&gt;10&lt;/b&gt; koulí. Čtyřstěnná čísla 1, 4, 10, 20, 35, … jsou součty trojúhelníkových čísel.</source>
        <translation>Z vrstev 1, 3 a 6 koulí postavíme čtyřstěn z &lt;b&gt;10&lt;/b&gt; koulí. Čtyřstěnná čísla 1, 4, 10, 20, 35, … jsou součty trojúhelníkových čísel.</translation>
    </message>
    <message>
        <source>Pravidlo „hokejky“:&lt;br&gt;$&lt;span class=&apos;b&apos;&gt;1 + 3 + 6&lt;/span&gt; = &lt;span class=&apos;r&apos;&gt;10&lt;/span&gt;$&lt;br&gt;&lt;br&gt;Součet čísel na úhlopříčce stojí o řádek níž, o místo vpravo.</source>
        <translation>Pravidlo „hokejky“:&lt;br&gt;$&lt;span class=&apos;b&apos;&gt;1 + 3 + 6&lt;/span&gt; = &lt;span class=&apos;r&apos;&gt;10&lt;/span&gt;$&lt;br&gt;&lt;br&gt;Součet čísel na úhlopříčce stojí o řádek níž, o místo vpravo.</translation>
    </message>
    <message>
        <source>Fibonacciho čísla</source>
        <translation>Fibonacciho čísla</translation>
    </message>
    <message>
        <source>Napíšeme trojúhelník zarovnaný vlevo a sečteme čísla na &lt;b&gt;mělkých úhlopříčkách&lt;/b&gt; (o řádek výš a o sloupec vpravo). Vyjdou Fibonacciho čísla: každé je součtem dvou předchozích.</source>
        <translation>Napíšeme trojúhelník zarovnaný vlevo a sečteme čísla na &lt;b&gt;mělkých úhlopříčkách&lt;/b&gt; (o řádek výš a o sloupec vpravo). Vyjdou Fibonacciho čísla: každé je součtem dvou předchozích.</translation>
    </message>
    <message>
        <source>součty</source>
        <translation>součty</translation>
    </message>
    <message>
        <source>Lichá a sudá čísla</source>
        <translation>Lichá a sudá čísla</translation>
    </message>
    <message>
        <source>Obarvíme všechna &lt;span class=&apos;g&apos;&gt;lichá&lt;/span&gt; čísla. Co se objeví?</source>
        <translation>Obarvíme všechna &lt;span class=&apos;g&apos;&gt;lichá&lt;/span&gt; čísla. Co se objeví?</translation>
    </message>
    <message>
        <source>Stačí počítat se zbytky</source>
        <translation>Stačí počítat se zbytky</translation>
    </message>
    <message>
        <source>Zda je součet lichý, závisí jen na tom, zda jsou lichá sčítaná čísla. Místo čísel proto stačí psát &lt;span class=&apos;g&apos;&gt;1&lt;/span&gt; (liché) a 0 (sudé) a počítat podle tabulky:</source>
        <translation>Zda je součet lichý, závisí jen na tom, zda jsou lichá sčítaná čísla. Místo čísel proto stačí psát &lt;span class=&apos;g&apos;&gt;1&lt;/span&gt; (liché) a 0 (sudé) a počítat podle tabulky:</translation>
    </message>
    <message>
        <source>liché + liché&lt;br&gt;= sudé:&lt;br&gt;&lt;b&gt;$1 + 1 = 0$&lt;/b&gt;</source>
        <translation>liché + liché&lt;br&gt;= sudé:&lt;br&gt;&lt;b&gt;$1 + 1 = 0$&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Šestnáct řádků</source>
        <translation>Šestnáct řádků</translation>
    </message>
    <message>
        <source>Uprostřed zůstal velký trojúhelník sudých čísel. Kolem něj stojí &lt;b&gt;tři stejné&lt;/b&gt; menší trojúhelníky lichých čísel – a v každém z nich se totéž opakuje.</source>
        <translation>Uprostřed zůstal velký trojúhelník sudých čísel. Kolem něj stojí &lt;b&gt;tři stejné&lt;/b&gt; menší trojúhelníky lichých čísel – a v každém z nich se totéž opakuje.</translation>
    </message>
    <message>
        <source>Vzor se zdvojuje</source>
        <translation>Vzor se zdvojuje</translation>
    </message>
    <message>
        <source>Řádky 0–31 tvoří &lt;b&gt;tři kopie&lt;/b&gt; řádků 0–15, ty tři kopie řádků 0–7 a tak dál: každých 2&lt;sup&gt;k&lt;/sup&gt; řádků se vzor zdvojí. Řádky 1, 3, 7, 15, 31 jsou celé liché, řádky 2, 4, 8, 16 mají liché jen krajní jedničky.</source>
        <translation>Řádky 0–31 tvoří &lt;b&gt;tři kopie&lt;/b&gt; řádků 0–15, ty tři kopie řádků 0–7 a tak dál: každých 2&lt;sup&gt;k&lt;/sup&gt; řádků se vzor zdvojí. Řádky 1, 3, 7, 15, 31 jsou celé liché, řádky 2, 4, 8, 16 mají liché jen krajní jedničky.</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>Z trojúhelníku vyjmeme prostřední čtvrtinu. Totéž uděláme v každém ze tří zbylých trojúhelníků – a tak dále, donekonečna.</source>
        <translation>Z trojúhelníku vyjmeme prostřední čtvrtinu. Totéž uděláme v každém ze tří zbylých trojúhelníků – a tak dále, donekonečna.</translation>
    </message>
    <message>
        <source>krok %1</source>
        <translation>krok %1</translation>
    </message>
    <message>
        <source>Lichá čísla Pascalova trojúhelníku kreslí právě tento obrazec: 2&lt;sup&gt;k&lt;/sup&gt; řádků odpovídá k-tému kroku.</source>
        <translation>Lichá čísla Pascalova trojúhelníku kreslí právě tento obrazec: 2&lt;sup&gt;k&lt;/sup&gt; řádků odpovídá k-tému kroku.</translation>
    </message>
    <message>
        <source>Soběpodobnost</source>
        <translation>Soběpodobnost</translation>
    </message>
    <message>
        <source>Každá ze tří částí je &lt;b&gt;přesnou kopií celku&lt;/b&gt;, zmenšenou na polovinu. Útvary, jejichž části opakují celek, nazýváme &lt;b&gt;fraktály&lt;/b&gt;.</source>
        <translation>Každá ze tří částí je &lt;b&gt;přesnou kopií celku&lt;/b&gt;, zmenšenou na polovinu. Útvary, jejichž části opakují celek, nazýváme &lt;b&gt;fraktály&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>3 kopie&lt;br&gt;v poměru $1 : 2$</source>
        <translation>3 kopie&lt;br&gt;v poměru $1 : 2$</translation>
    </message>
    <message>
        <source>D = [log 3|log 2] ≈ 1,585</source>
        <translation>D = [log 3|log 2] ≈ 1,585</translation>
    </message>
    <message>
        <source>Tato &lt;b&gt;dimenze&lt;/b&gt; leží mezi čárou (1) a plochou (2).</source>
        <translation>Tato &lt;b&gt;dimenze&lt;/b&gt; leží mezi čárou (1) a plochou (2).</translation>
    </message>
    <message>
        <source>Zbytky po dělení jiným číslem</source>
        <translation>Zbytky po dělení jiným číslem</translation>
    </message>
    <message>
        <source>Místo dvojky můžeme dělit libovolným číslem n. I zbytky stačí &lt;b&gt;sčítat&lt;/b&gt;: zbytek součtu je zbytek součtu zbytků. Například pro $n = 3$:</source>
        <translation>Místo dvojky můžeme dělit libovolným číslem n. I zbytky stačí &lt;b&gt;sčítat&lt;/b&gt;: zbytek součtu je zbytek součtu zbytků. Například pro $n = 3$:</translation>
    </message>
    <message>
        <source>Zbytky po dělení 3 v řádcích 0–8. Bílá jsou čísla dělitelná třemi; zase se objevují trojúhelníky, tentokrát po &lt;b&gt;třech&lt;/b&gt;.</source>
        <translation>Zbytky po dělení 3 v řádcích 0–8. Bílá jsou čísla dělitelná třemi; zase se objevují trojúhelníky, tentokrát po &lt;b&gt;třech&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Co znamenají barvy</source>
        <translation>Co znamenají barvy</translation>
    </message>
    <message>
        <source>V programu dostane každý zbytek svou barvu – stejnou jako v legendě ovládacího panelu. Zbytek 0 (číslo dělitelné n) zůstává bílý.</source>
        <translation>V programu dostane každý zbytek svou barvu – stejnou jako v legendě ovládacího panelu. Zbytek 0 (číslo dělitelné n) zůstává bílý.</translation>
    </message>
    <message>
        <source>64 řádků modulo 4</source>
        <translation>64 řádků modulo 4</translation>
    </message>
    <message>
        <source>Každé číslo je jeden pixel; řádek 1 leží nahoře, řádek 689 na dolním okraji obrázku.</source>
        <translation>Každé číslo je jeden pixel; řádek 1 leží nahoře, řádek 689 na dolním okraji obrázku.</translation>
    </message>
    <message>
        <source>Lucasova věta</source>
        <translation>Lucasova věta</translation>
    </message>
    <message>
        <source>Pro &lt;b&gt;prvočíslo&lt;/b&gt; p zapíšeme n i k v soustavě o základu p. Zbytek „n nad k“ po dělení p je roven zbytku součinu kombinačních čísel z číslic na stejných místech. Pro $p = 2$:</source>
        <translation>Pro &lt;b&gt;prvočíslo&lt;/b&gt; p zapíšeme n i k v soustavě o základu p. Zbytek „n nad k“ po dělení p je roven zbytku součinu kombinačních čísel z číslic na stejných místech. Pro $p = 2$:</translation>
    </message>
    <message>
        <source>&lt;b&gt;„n nad k“ je liché, právě když každá jednička ve dvojkovém zápisu k stojí i v zápisu n.&lt;/b&gt;</source>
        <translation>&lt;b&gt;„n nad k“ je liché, právě když každá jednička ve dvojkovém zápisu k stojí i v zápisu n.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>{13|4} = 715   ~gliché</source>
        <translation>{13|4} = 715   ~gliché</translation>
    </message>
    <message>
        <source>{12|3} = 220   ~rsudé</source>
        <translation>{12|3} = 220   ~rsudé</translation>
    </message>
    <message>
        <source>Pro $p = 3$: $7 = 21&lt;sub&gt;3&lt;/sub&gt;$ a $4 = 11&lt;sub&gt;3&lt;/sub&gt;$, zbytek je $„2 nad 1“ · „1 nad 1“ = 2$. Opravdu: $35 = 11 · 3 + 2$.</source>
        <translation>Pro $p = 3$: $7 = 21&lt;sub&gt;3&lt;/sub&gt;$ a $4 = 11&lt;sub&gt;3&lt;/sub&gt;$, zbytek je $„2 nad 1“ · „1 nad 1“ = 2$. Opravdu: $35 = 11 · 3 + 2$.</translation>
    </message>
    <message>
        <source>Vyzkoušejte sami</source>
        <translation>Vyzkoušejte sami</translation>
    </message>
    <message>
        <source>Po prezentaci se ovládací panel rozšíří. Zvolte &lt;b&gt;mod 2&lt;/b&gt; až &lt;b&gt;mod 16&lt;/b&gt; a sledujte, jak obrázek vzniká. &lt;b&gt;Stop&lt;/b&gt; kreslení zastaví, &lt;b&gt;Vymaž&lt;/b&gt; obrázek smaže.</source>
        <translation>Po prezentaci se ovládací panel rozšíří. Zvolte &lt;b&gt;mod 2&lt;/b&gt; až &lt;b&gt;mod 16&lt;/b&gt; a sledujte, jak obrázek vzniká. &lt;b&gt;Stop&lt;/b&gt; kreslení zastaví, &lt;b&gt;Vymaž&lt;/b&gt; obrázek smaže.</translation>
    </message>
    <message>
        <source>• Jak vypadají obrázky pro prvočísla 3, 5, 7, 11, 13?&lt;br&gt;• Co mají společného moduly 2, 4, 8 a 16?&lt;br&gt;• Co uvidíte pro $6 = 2 · 3$? Najdete v něm mod 2 a mod 3?&lt;br&gt;• Kreslete bez mazání: mod 3 přes mod 2. Co znamenají místa, kde zůstala červená?</source>
        <translation>• Jak vypadají obrázky pro prvočísla 3, 5, 7, 11, 13?&lt;br&gt;• Co mají společného moduly 2, 4, 8 a 16?&lt;br&gt;• Co uvidíte pro $6 = 2 · 3$? Najdete v něm mod 2 a mod 3?&lt;br&gt;• Kreslete bez mazání: mod 3 přes mod 2. Co znamenají místa, kde zůstala červená?</translation>
    </message>
    <message>
        <source>Pokračujte stisknutím klávesy.</source>
        <translation>Pokračujte stisknutím klávesy.</translation>
    </message>
    <message>
        <source>Lichá čísla v řádcích 0 až 15</source>
        <translation>Lichá čísla v řádcích 0 až 15</translation>
    </message>
    <message>
        <source>zeleně: lichá čísla</source>
        <translation>zeleně: lichá čísla</translation>
    </message>
    <message>
        <source>vkszouaiVKSZOUAI</source>
        <comment>the one-letter words that must not end a line, each letter once</comment>
        <translation>vkszouaiVKSZOUAI</translation>
    </message>
</context>
</TS>
