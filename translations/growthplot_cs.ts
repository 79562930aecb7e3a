<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>growthplot</name>
    <message>
        <source>line %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>characters beyond ASCII are not symbols; they were left out.</source>
        <translation>znaky mimo ASCII nejsou symboly; byly vynechány.</translation>
    </message>
    <message>
        <source>Angle &quot;%1&quot; is not a positive number of turns (such as 6 for 60 degrees).</source>
        <translation>Angle „%1“ není kladný počet dílů plného úhlu (například 6 pro 60 stupňů).</translation>
    </message>
    <message>
        <source>a second Angle; this one counts.</source>
        <translation>druhé Angle; platí toto.</translation>
    </message>
    <message>
        <source>a second Axiom; this one counts.</source>
        <translation>druhé Axiom; platí toto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither Angle, Axiom nor a rule such as F=F+F; skipped.</source>
        <translation>„%1“ není Angle, Axiom ani pravidlo jako F=F+F; přeskočeno.</translation>
    </message>
    <message>
        <source>the rule for %1 is skipped: only letters are rewritten here.</source>
        <translation>pravidlo pro %1 je přeskočeno: přepisují se tu jen písmena.</translation>
    </message>
    <message>
        <source>the entry has no Axiom.</source>
        <translation>položka nemá Axiom.</translation>
    </message>
    <message>
        <source>the entry has no Angle.</source>
        <translation>položka nemá Angle.</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 MiB; it is not read.</source>
        <translation>%1: soubor je větší než %2 MiB; nečte se.</translation>
    </message>
    <message>
        <source>the entry has no name.</source>
        <translation>položka nemá jméno.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used before, on line %2; --entry and the list find the first.</source>
        <translation>jméno „%1“ už je použito dříve, na řádku %2; --entry i seznam najdou to první.</translation>
    </message>
    <message>
        <source>the entry is not closed with } before the next one begins.</source>
        <translation>položka není uzavřena znakem } dřív, než začne další.</translation>
    </message>
    <message>
        <source>a } that closes no entry; skipped.</source>
        <translation>} neuzavírá žádnou položku; přeskočeno.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is followed by no {; skipped.</source>
        <translation>za „%1“ nenásleduje {; přeskočeno.</translation>
    </message>
    <message>
        <source>the file ends before the entry&apos;s }.</source>
        <translation>soubor končí před } položky.</translation>
    </message>
    <message>
        <source>%1: no entry (a name followed by { ... }) was found; this is not an L-system collection.</source>
        <translation>%1: nebyla nalezena žádná položka (jméno, za nímž následuje { ... }); toto není sbírka L-systémů.</translation>
    </message>
    <message>
        <source>growthplot: warning: %1</source>
        <translation>growthplot: varování: %1</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 je zadáno víckrát</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save potřebuje jméno souboru</translation>
    </message>
    <message>
        <source>--list lists the entries of the .l collection given with --open</source>
        <translation>--list vypíše položky sbírky .l zadané pomocí --open</translation>
    </message>
    <message>
        <source>Other rules, %1</source>
        <translation>Další pravidla, %1</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>bajt %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rule; write it as X -&gt; text or X=text.</source>
        <translation>„%1“ není pravidlo; zapište ho jako X -&gt; text nebo X=text.</translation>
    </message>
    <message>
        <source>%1 cannot have a rule; only the letters A-Z and a-z (except f) can.</source>
        <translation>%1 nemůže mít pravidlo; mohou ho mít jen písmena A-Z a a-z (kromě f).</translation>
    </message>
    <message>
        <source>f is the moving step and cannot have a rule.</source>
        <translation>f je krok bez kreslení a nemůže mít pravidlo.</translation>
    </message>
    <message>
        <source>the rule for %1 belongs in the field &quot;%2&quot;.</source>
        <translation>pravidlo pro %1 patří do pole „%2“.</translation>
    </message>
    <message>
        <source>%1 already has a rule on line %2.</source>
        <translation>%1 už má pravidlo na řádku %2.</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB; a definition is a few lines.</source>
        <translation>soubor je větší než %1 KiB; definice má jen pár řádků.</translation>
    </message>
    <message>
        <source>byte %1 of the line is not UTF-8 text.</source>
        <translation>bajt %1 řádku není text v UTF-8.</translation>
    </message>
    <message>
        <source>this is not a growthplot definition: the first line should be &quot;%1&quot;.</source>
        <translation>toto není definice pro growthplot: první řádek má být „%1“.</translation>
    </message>
    <message>
        <source>the format version &quot;%1&quot; is not a whole number of 1 or more (expected &quot;%2&quot;).</source>
        <translation>verze formátu „%1“ není celé číslo 1 nebo větší (očekáváno „%2“).</translation>
    </message>
    <message>
        <source>&quot;rule&quot; needs a letter and its text, as in rule X -&gt; F+X.</source>
        <translation>„rule“ potřebuje písmeno a jeho text, jako v rule X -&gt; F+X.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a &quot;key = value&quot; line.</source>
        <translation>„%1“ není řádek tvaru „klíč = hodnota“.</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (řádek %2)</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;.</source>
        <translation>neznámý klíč „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice (first on line %2).</source>
        <translation>„%1“ je zadáno dvakrát (poprvé na řádku %2).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be evaluated: %3</source>
        <translation>%1: „%2“ nelze vyhodnotit: %3</translation>
    </message>
    <message>
        <source>angle: &quot;%1&quot; is not a decimal number (such as 60 or 22.5).</source>
        <translation>angle: „%1“ není desetinné číslo (například 60 nebo 22.5).</translation>
    </message>
    <message>
        <source>n: &quot;%1&quot; is not a whole number from 0 to 10.</source>
        <translation>n: „%1“ není celé číslo od 0 do 10.</translation>
    </message>
    <message>
        <source>style: &quot;%1&quot; is neither &quot;curve&quot; nor &quot;plant&quot;.</source>
        <translation>style: „%1“ není „curve“ ani „plant“.</translation>
    </message>
    <message>
        <source>preset: &quot;%1&quot; is not one of %2.</source>
        <translation>preset: „%1“ není žádné z %2.</translation>
    </message>
    <message>
        <source>classic: &quot;%1&quot; is neither &quot;yes&quot; nor &quot;no&quot;.</source>
        <translation>classic: „%1“ není „yes“ ani „no“.</translation>
    </message>
    <message>
        <source>the file is empty: it holds no definition.</source>
        <translation>soubor je prázdný: neobsahuje žádnou definici.</translation>
    </message>
    <message>
        <source>the definition ends without %1.</source>
        <translation>v definici chybí %1.</translation>
    </message>
    <message>
        <source>%1: written by a later version (%2) of growthplot; skipped: %3.</source>
        <translation>%1: zapsáno novější verzí (%2) programu growthplot; přeskočeno: %3.</translation>
    </message>
    <message>
        <source>%1: the text has a line break; a definition file keeps each value on one line.</source>
        <translation>%1: text obsahuje zalomení řádku; soubor s definicí má každou hodnotu na jednom řádku.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2.</source>
        <translation>%1: nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>%1: cannot be read.</source>
        <translation>%1: nelze přečíst.</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2.</source>
        <translation>%1: nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>%1: writing failed (is the disk full?).</source>
        <translation>%1: zápis selhal (není disk plný?).</translation>
    </message>
    <message>
        <source>no finite number</source>
        <translation>nedává konečné číslo</translation>
    </message>
    <message>
        <source>--entry &apos;%1&apos;: %2 holds no entry of that name (--list shows the names)</source>
        <translation>--entry „%1“: %2 nemá položku tohoto jména (jména vypíše --list)</translation>
    </message>
    <message>
        <source>%1: none of its %2 entries can be drawn; the first: %3</source>
        <translation>%1: žádnou z položek (%2) nelze nakreslit; první: %3</translation>
    </message>
    <message>
        <source>%1: entry &quot;%2&quot;, %3</source>
        <translation>%1: položka „%2“, %3</translation>
    </message>
    <message>
        <source>--preset, --gallery and --open exclude one another</source>
        <translation>--preset, --gallery a --open se navzájem vylučují</translation>
    </message>
    <message>
        <source>--entry names an entry of the .l collection given with --open</source>
        <translation>--entry jmenuje položku sbírky .l zadané pomocí --open</translation>
    </message>
    <message>
        <source>--fit and --window exclude one another</source>
        <translation>--fit a --window se navzájem vylučují</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;; the presets are %2</source>
        <translation>neznámá předvolba „%1“; předvolby jsou %2</translation>
    </message>
    <message>
        <source>unknown gallery entry &apos;%1&apos;; the gallery holds %2</source>
        <translation>neznámá položka galerie „%1“; galerie obsahuje %2</translation>
    </message>
    <message>
        <source>the collection</source>
        <translation>sbírka</translation>
    </message>
    <message>
        <source>--open: open the file with the page&apos;s Open button</source>
        <translation>--open: otevřete soubor tlačítkem Otevřít na stránce</translation>
    </message>
    <message>
        <source>--%1: the text must stand on one line</source>
        <translation>--%1: text musí být na jednom řádku</translation>
    </message>
    <message>
        <source>--rule &apos;%1&apos;: the rule must stand on one line</source>
        <translation>--rule „%1“: pravidlo musí být na jednom řádku</translation>
    </message>
    <message>
        <source>&quot;&quot; is not a rule; write it as X=text</source>
        <translation>„“ není pravidlo; zapište ho jako X=text</translation>
    </message>
    <message>
        <source>--rule &apos;%1&apos;: %2</source>
        <translation>--rule „%1“: %2</translation>
    </message>
    <message>
        <source>--rule &apos;%1&apos;: give the rule for %2 with --rule-%3</source>
        <translation>--rule „%1“: pravidlo pro %2 zadejte pomocí --rule-%3</translation>
    </message>
    <message>
        <source>--rule: %1 is given a rule twice</source>
        <translation>--rule: %1 má zadané pravidlo dvakrát</translation>
    </message>
    <message>
        <source>--angle &apos;%1&apos; cannot be evaluated: %2 (such as 60, 22.5 or 360/7)</source>
        <translation>--angle „%1“ nelze vyhodnotit: %2 (například 60, 22.5 nebo 360/7)</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; cannot be evaluated: %3</source>
        <translation>--%1 „%2“ nelze vyhodnotit: %3</translation>
    </message>
    <message>
        <source>--window &apos;%1&apos; needs four bounds X1,X2,Y1,Y2 (such as -0.3,0.9,-0.1,1.1)</source>
        <translation>--window „%1“ potřebuje čtyři meze X1,X2,Y1,Y2 (například -0.3,0.9,-0.1,1.1)</translation>
    </message>
    <message>
        <source>--window: bound %1 &apos;%2&apos; cannot be evaluated: %3</source>
        <translation>--window: mez %1 „%2“ nelze vyhodnotit: %3</translation>
    </message>
    <message>
        <source>--window &apos;%1&apos;: X1 and X2, and Y1 and Y2, must differ</source>
        <translation>--window „%1“: X1 a X2 i Y1 a Y2 se musí lišit</translation>
    </message>
    <message>
        <source>--window &apos;%1&apos; is not a usable window: X1 &lt; X2 and Y1 &lt; Y2 are needed, the width and the height at most 1e12 and more than 1e-12 of the bounds&apos; size</source>
        <translation>--window „%1“ není použitelné okno: je třeba X1 &lt; X2 a Y1 &lt; Y2, šířka i výška nejvýše 1e12 a víc než 1e-12 velikosti mezí</translation>
    </message>
    <message>
        <source>--subst &apos;%1&apos; is not a whole number from 0 to 10</source>
        <translation>--subst „%1“ není celé číslo od 0 do 10</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; gives no finite number.</source>
        <translation>%1: „%2“ nedává konečné číslo.</translation>
    </message>
    <message>
        <source>Angle: &quot;%1&quot; is not a decimal number (such as 60 or 22.5).</source>
        <translation>Úhel: „%1“ není desetinné číslo (například 60 nebo 22.5).</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>víc než %1</translation>
    </message>
    <message>
        <source>No of Subst. %1: the word is too large to measure beside the drawing&apos;s word.</source>
        <translation>Počet substitucí %1: slovo je příliš velké, aby se dalo změřit vedle slova kresby.</translation>
    </message>
    <message>
        <source>The brackets of the word nest too deep to measure its walk.</source>
        <translation>Závorky slova se vnořují příliš hluboko, než aby šlo změřit jeho cestu.</translation>
    </message>
    <message>
        <source>2D Window, x from</source>
        <translation>2D okno, x od</translation>
    </message>
    <message>
        <source>2D Window, x to</source>
        <translation>2D okno, x do</translation>
    </message>
    <message>
        <source>2D Window, y from</source>
        <translation>2D okno, y od</translation>
    </message>
    <message>
        <source>2D Window, y to</source>
        <translation>2D okno, y do</translation>
    </message>
    <message>
        <source>2D Window: x from and x to are both %1; the window needs two different bounds.</source>
        <translation>2D okno: x od i x do jsou obě %1; okno potřebuje dvě různé meze.</translation>
    </message>
    <message>
        <source>2D Window: y from and y to are both %1; the window needs two different bounds.</source>
        <translation>2D okno: y od i y do jsou obě %1; okno potřebuje dvě různé meze.</translation>
    </message>
    <message>
        <source>more memory than exists</source>
        <translation>víc paměti, než existuje</translation>
    </message>
    <message>
        <source>No of Subst. %1 would make a word of %2 characters, needing %3 of memory; this machine can spare %4, enough for %5 substitutions at most. Nothing was drawn.</source>
        <translation>Počet substitucí %1 by vytvořil slovo o %2 znacích, které potřebuje %3 paměti; tento počítač může uvolnit %4, což stačí nejvýše na %5 substitucí. Nic nebylo nakresleno.</translation>
    </message>
    <message>
        <source>No of Subst. %1 would make a word of %2 characters, needing %3 of memory; this machine can spare %4. Nothing was drawn.</source>
        <translation>Počet substitucí %1 by vytvořil slovo o %2 znacích, které potřebuje %3 paměti; tento počítač může uvolnit %4. Nic nebylo nakresleno.</translation>
    </message>
    <message>
        <source>2D Window: the bounds %1 to %2 and %3 to %4 do not give a usable window.</source>
        <translation>2D okno: meze %1 až %2 a %3 až %4 nedávají použitelné okno.</translation>
    </message>
    <message>
        <source>No of Subst. %1: there is not enough memory to rewrite the axiom that often. Nothing was drawn.</source>
        <translation>Počet substitucí %1: není dost paměti, aby se axiom přepsal tolikrát. Nic nebylo nakresleno.</translation>
    </message>
    <message>
        <source>No of Subst. %1: the word does not fit. Nothing was drawn.</source>
        <translation>Počet substitucí %1: slovo se nevejde. Nic nebylo nakresleno.</translation>
    </message>
    <message>
        <source>The brackets of the word nest deeper than %1: the memory left for saving the turtle&apos;s states (%2 beside the word) is used up. The drawing stopped there.</source>
        <translation>Závorky slova se vnořují hlouběji než %1: paměť zbylá na ukládání stavů želvy (%2 vedle slova) je vyčerpána. Kreslení se tam zastavilo.</translation>
    </message>
</context>
<context>
    <name>growthplot command line</name>
    <message>
        <source>NAME</source>
        <translation>JMÉNO</translation>
    </message>
    <message>
        <source>Start from a preset of the panel: %1. Example: --preset &quot;Koch Island&quot;</source>
        <translation>Začne předvolbou panelu (jménem v angličtině): %1. Například: --preset &quot;Koch Island&quot;</translation>
    </message>
    <message>
        <source>Start from an entry of the gallery, by its name. Example: --gallery &quot;Hilbert curve&quot;</source>
        <translation>Začne položkou galerie podle jejího (anglického) jména. Například: --gallery &quot;Hilbert curve&quot;</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>Start from a definition file (.lsys) or an entry of a classic L-system collection (.l, drawn with its classic symbols in a window fitted to it). Example: --open plant.lsys</source>
        <translation>Začne souborem s definicí (.lsys) nebo položkou klasické sbírky L-systémů (.l, kreslí se jejími klasickými symboly v okně, které se jí přizpůsobí). Například: --open plant.lsys</translation>
    </message>
    <message>
        <source>The entry of the .l collection given with --open, by its name in any case (without it the first entry that can be drawn). Example: --open fractals.l --entry Dragon</source>
        <translation>Položka sbírky .l zadané pomocí --open podle jména, na velikosti písmen nezáleží (bez této volby první položka, kterou lze nakreslit). Například: --open fractals.l --entry Dragon</translation>
    </message>
    <message>
        <source>Print the names of the entries of the .l collection given with --open, one a line, and end. Example: --open fractals.l --list</source>
        <translation>Vypíše jména položek sbírky .l zadané pomocí --open, jedno na řádek, a skončí. Například: --open fractals.l --list</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>The axiom. Example: --axiom F--F--F</source>
        <translation>Axiom. Například: --axiom F--F--F</translation>
    </message>
    <message>
        <source>Production rule F-&gt;. Example: --rule-f F+F--F+F</source>
        <translation>Přepisovací pravidlo F-&gt;. Například: --rule-f F+F--F+F</translation>
    </message>
    <message>
        <source>Production rule G-&gt;. Example: --rule-g GG</source>
        <translation>Přepisovací pravidlo G-&gt;. Například: --rule-g GG</translation>
    </message>
    <message>
        <source>A rule for another letter (not F, G or f); repeatable, one letter each. Example: --rule &quot;A=+BF-AFA-FB+&quot; --rule &quot;B=-AF+BFB+FA-&quot;</source>
        <translation>Pravidlo pro další písmeno (ne F, G ani f); lze opakovat, pro každé písmeno jednou. Například: --rule &quot;A=+BF-AFA-FB+&quot; --rule &quot;B=-AF+BFB+FA-&quot;</translation>
    </message>
    <message>
        <source>DEGREES</source>
        <translation>STUPNĚ</translation>
    </message>
    <message>
        <source>The angle in degrees, a number or an expression. Example: --angle 22.5 or --angle 360/7</source>
        <translation>Úhel ve stupních, číslo nebo výraz. Například: --angle 22.5 nebo --angle 360/7</translation>
    </message>
    <message>
        <source>EXPR</source>
        <translation>VÝRAZ</translation>
    </message>
    <message>
        <source>The length factor, an expression. Example: --length 1/3</source>
        <translation>Koeficient délky, výraz. Například: --length 1/3</translation>
    </message>
    <message>
        <source>The world window, four expressions. Example: --window -0.3,0.9,-0.1,1.1</source>
        <translation>Okno ve světových souřadnicích, čtyři výrazy. Například: --window -0.3,0.9,-0.1,1.1</translation>
    </message>
    <message>
        <source>Fit the world window to the drawing, as Fit Window does. Example: --gallery &quot;Hilbert curve&quot; --subst 6 --fit</source>
        <translation>Přizpůsobí okno ve světových souřadnicích kresbě jako tlačítko Přizpůsobit okno. Například: --gallery &quot;Hilbert curve&quot; --subst 6 --fit</translation>
    </message>
    <message>
        <source>Number of substitutions, 0 to 10. Example: --subst 5</source>
        <translation>Počet substitucí, 0 až 10. Například: --subst 5</translation>
    </message>
    <message>
        <source>The random amplitude, an expression. Example: --random 0.01</source>
        <translation>Amplituda náhodnosti, výraz. Například: --random 0.01</translation>
    </message>
    <message>
        <source>Write the definition the other options built to a file, with or without --output. Example: --preset &quot;Plant 2&quot; --subst 6 --save plant.lsys</source>
        <translation>Zapíše definici sestavenou ostatními volbami do souboru, s --output i bez něj. Například: --preset &quot;Plant 2&quot; --subst 6 --save plant.lsys</translation>
    </message>
    <message>
        <source>L-systems drawn by a turtle: the Koch curve and island, plants, Sierpinski curves.
The fields start from the start values (the Koch curve) unless --preset, --gallery or --open is given; the options for single fields (--axiom to --random) then change the fields over it.</source>
        <translation>L-systémy kreslené želvou: Kochova křivka a ostrov, rostliny, Sierpińského křivky.
Pole začínají výchozími hodnotami (Kochova křivka), pokud není zadáno --preset, --gallery nebo --open; volby pro jednotlivá pole (--axiom až --random) pak pole nad tímto základem změní.</translation>
    </message>
</context>
<context>
    <name>growthplot gallery</name>
    <message>
        <source>Heighway dragon</source>
        <translation>Heighwayův drak</translation>
    </message>
    <message>
        <source>C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970); ABOP fig. 1.10a</source>
        <translation>C. Davis a D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970); ABOP obr. 1.10a</translation>
    </message>
    <message>
        <source>Lévy C curve</source>
        <translation>Lévyho křivka C</translation>
    </message>
    <message>
        <source>P. Lévy, Les courbes planes ou gauches et les surfaces composées de parties semblables au tout, J. École Polytechnique (1938)</source>
        <translation>P. Lévy, Les courbes planes ou gauches et les surfaces composées de parties semblables au tout, J. École Polytechnique (1938)</translation>
    </message>
    <message>
        <source>Hilbert curve</source>
        <translation>Hilbertova křivka</translation>
    </message>
    <message>
        <source>D. Hilbert, Über die stetige Abbildung einer Linie auf ein Flächenstück, Math. Ann. 38 (1891); ABOP section 1.4.2</source>
        <translation>D. Hilbert, Über die stetige Abbildung einer Linie auf ein Flächenstück, Math. Ann. 38 (1891); ABOP oddíl 1.4.2</translation>
    </message>
    <message>
        <source>Peano curve</source>
        <translation>Peanova křivka</translation>
    </message>
    <message>
        <source>G. Peano, Sur une courbe, qui remplit toute une aire plane, Math. Ann. 36 (1890)</source>
        <translation>G. Peano, Sur une courbe, qui remplit toute une aire plane, Math. Ann. 36 (1890)</translation>
    </message>
    <message>
        <source>Gosper curve</source>
        <translation>Gosperova křivka</translation>
    </message>
    <message>
        <source>M. Gardner, Mathematical Games, Scientific American, December 1976 (Gosper&apos;s flowsnake); ABOP fig. 1.11a</source>
        <translation>M. Gardner, Mathematical Games, Scientific American, prosinec 1976 (Gosperova „flowsnake“); ABOP obr. 1.11a</translation>
    </message>
    <message>
        <source>Sierpinski arrowhead</source>
        <translation>Sierpińského šipka</translation>
    </message>
    <message>
        <source>W. Sierpiński (1915), as an edge-rewriting curve in ABOP fig. 1.10b</source>
        <translation>W. Sierpiński (1915), jako křivka s přepisováním hran v ABOP obr. 1.10b</translation>
    </message>
    <message>
        <source>Quadratic Koch island</source>
        <translation>Kvadratický Kochův ostrov</translation>
    </message>
    <message>
        <source>B. Mandelbrot, The Fractal Geometry of Nature (1982); ABOP section 1.3</source>
        <translation>B. Mandelbrot, The Fractal Geometry of Nature (1982); ABOP oddíl 1.3</translation>
    </message>
    <message>
        <source>Koch snowflake</source>
        <translation>Kochova vločka</translation>
    </message>
    <message>
        <source>H. von Koch, Sur une courbe continue sans tangente, obtenue par une construction géométrique élémentaire, Arkiv för Matematik 1 (1904)</source>
        <translation>H. von Koch, Sur une courbe continue sans tangente, obtenue par une construction géométrique élémentaire, Arkiv för Matematik 1 (1904)</translation>
    </message>
    <message>
        <source>Cesàro curve</source>
        <translation>Cesàrova křivka</translation>
    </message>
    <message>
        <source>E. Cesàro, Remarques sur la courbe de von Koch (1905); the Koch rule at 85 degrees</source>
        <translation>E. Cesàro, Remarques sur la courbe de von Koch (1905); Kochovo pravidlo s úhlem 85 stupňů</translation>
    </message>
    <message>
        <source>Moore curve</source>
        <translation>Mooreova křivka</translation>
    </message>
    <message>
        <source>E. H. Moore, On certain crinkly curves, Trans. Amer. Math. Soc. 1 (1900)</source>
        <translation>E. H. Moore, On certain crinkly curves, Trans. Amer. Math. Soc. 1 (1900)</translation>
    </message>
    <message>
        <source>Terdragon</source>
        <translation>Terdragon</translation>
    </message>
    <message>
        <source>C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970)</source>
        <translation>C. Davis a D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970)</translation>
    </message>
    <message>
        <source>Plant a</source>
        <translation>Rostlina a</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24a</source>
        <translation>ABOP obr. 1.24a</translation>
    </message>
    <message>
        <source>Plant b</source>
        <translation>Rostlina b</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24b</source>
        <translation>ABOP obr. 1.24b</translation>
    </message>
    <message>
        <source>Plant c</source>
        <translation>Rostlina c</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24c</source>
        <translation>ABOP obr. 1.24c</translation>
    </message>
    <message>
        <source>Plant d</source>
        <translation>Rostlina d</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24d</source>
        <translation>ABOP obr. 1.24d</translation>
    </message>
    <message>
        <source>Plant e</source>
        <translation>Rostlina e</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24e</source>
        <translation>ABOP obr. 1.24e</translation>
    </message>
    <message>
        <source>Plant f</source>
        <translation>Rostlina f</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24f</source>
        <translation>ABOP obr. 1.24f</translation>
    </message>
    <message>
        <source>Binary tree</source>
        <translation>Binární strom</translation>
    </message>
    <message>
        <source>a bracketed node-rewriting tree in the manner of ABOP section 1.6.3</source>
        <translation>strom se závorkami a přepisováním uzlů po způsobu ABOP, oddíl 1.6.3</translation>
    </message>
    <message>
        <source>Ternary tree</source>
        <translation>Ternární strom</translation>
    </message>
    <message>
        <source>Bush</source>
        <translation>Keř</translation>
    </message>
    <message>
        <source>a bracketed node-rewriting bush with two letters, in the manner of ABOP section 1.6.3</source>
        <translation>keř se závorkami a přepisováním uzlů pomocí dvou písmen po způsobu ABOP, oddíl 1.6.3</translation>
    </message>
</context>
<context>
    <name>growthplot page</name>
    <message>
        <source>The link to this picture is on the clipboard:</source>
        <translation>Odkaz na tento obrázek je ve schránce:</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the link; copy it from here:</source>
        <translation>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</translation>
    </message>
    <message>
        <source>%1 is larger than a definition file can be (1 MB).</source>
        <translation>%1 je větší, než může být soubor s definicí (1 MB).</translation>
    </message>
    <message>
        <source>%1 is larger than a collection can be (16 MB).</source>
        <translation>%1 je větší, než může být sbírka (16 MB).</translation>
    </message>
    <message>
        <source>Open the .l collection that holds the entry &quot;%1&quot; (Open…).</source>
        <translation>Otevřete sbírku .l, která obsahuje položku „%1“ (Otevřít…).</translation>
    </message>
    <message>
        <source>The browser did not let the page put the picture on the clipboard.</source>
        <translation>Prohlížeč nedovolil stránce vložit obrázek do schránky.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>Obrázek je ve schránce.</translation>
    </message>
    <message>
        <source>The drawing has %1 segments; the SVG file will be large and slow to open. Write it anyway?</source>
        <translation>Kresba má %1 úseček; soubor SVG bude velký a bude se pomalu otevírat. Přesto ho zapsat?</translation>
    </message>
    <message>
        <source>Ignored symbols: %1</source>
        <translation>Ignorované symboly: %1</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Kreslí se…</translation>
    </message>
    <message numerus="yes">
        <source>%1 segments (stopped)</source>
        <translation>
            <numerusform>%1 úsečka (zastaveno)</numerusform>
            <numerusform>%1 úsečky (zastaveno)</numerusform>
            <numerusform>%1 úseček (zastaveno)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 segments</source>
        <translation>
            <numerusform>%1 úsečka</numerusform>
            <numerusform>%1 úsečky</numerusform>
            <numerusform>%1 úseček</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <translation>%1 (nelze nakreslit)</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>Položky sbírky %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 of them can be drawn</source>
        <translation>
            <numerusform>%n položka, z toho lze nakreslit %1</numerusform>
            <numerusform>%n položky, z toho lze nakreslit %1</numerusform>
            <numerusform>%n položek, z toho lze nakreslit %1</numerusform>
        </translation>
    </message>
    <message>
        <source>growthplot could not start: %1</source>
        <translation>growthplot se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítá se…</translation>
    </message>
    <message>
        <source>Share Link</source>
        <translation>Sdílet odkaz</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Picture: wheel or + and - zoom, drag or arrows pan, double-click or Home goes back</source>
        <translation>Obrázek: kolečko nebo + a - přibližují, tažení nebo šipky posouvají, dvojklik nebo Home vrátí původní pohled</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>Přizpůsobit okno</translation>
    </message>
    <message>
        <source>L-system</source>
        <translation>L-systém</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation>Axiom</translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Přepisovací pravidlo F-&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Přepisovací pravidlo G-&gt;</translation>
    </message>
    <message>
        <source>Other rules</source>
        <translation>Další pravidla</translation>
    </message>
    <message>
        <source>X -&gt; text, one a line</source>
        <translation>X -&gt; text, jedno na řádek</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation>2D okno</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x od</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x do</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y od</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y do</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>Počet substitucí</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodnost</translation>
    </message>
    <message>
        <source>Classic symbols</source>
        <translation>Klasické symboly</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Gallery…</source>
        <translation>Galerie…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Uložit…</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>Open Entry</source>
        <translation>Otevřít položku</translation>
    </message>
    <message>
        <source>Save Picture (PNG)</source>
        <translation>Uložit obrázek (PNG)</translation>
    </message>
    <message>
        <source>Save Picture (SVG)</source>
        <translation>Uložit obrázek (SVG)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>neznámá volba „--%1“</translation>
    </message>
    <message>
        <source>No collection is open.</source>
        <translation>Není otevřena žádná sbírka.</translation>
    </message>
    <message>
        <source>There is no drawing to write; press Draw first</source>
        <translation>Není co zapsat; nejprve stiskněte Kreslit</translation>
    </message>
</context>
<context>
    <name>growthplot::ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation>Axiom</translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Přepisovací pravidlo F-&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Přepisovací pravidlo G-&gt;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation>2D okno</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>Počet substitucí</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodnost</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x od</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x do</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y od</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y do</translation>
    </message>
    <message>
        <source>Koch Curve</source>
        <translation>Kochova křivka</translation>
    </message>
    <message>
        <source>Koch Island</source>
        <translation>Kochův ostrov</translation>
    </message>
    <message>
        <source>Plant 1</source>
        <translation>Rostlina 1</translation>
    </message>
    <message>
        <source>Plant 2</source>
        <translation>Rostlina 2</translation>
    </message>
    <message>
        <source>Plant 3</source>
        <translation>Rostlina 3</translation>
    </message>
    <message>
        <source>Plant 4</source>
        <translation>Rostlina 4</translation>
    </message>
    <message>
        <source>Sierp. Curve 1</source>
        <translation>Sierp. křivka 1</translation>
    </message>
    <message>
        <source>Sierp. Curve 2</source>
        <translation>Sierp. křivka 2</translation>
    </message>
    <message>
        <source>Other rules</source>
        <translation>Další pravidla</translation>
    </message>
    <message>
        <source>Gallery…</source>
        <translation>Galerie…</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>Přizpůsobit okno</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Uložit…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Classic symbols</source>
        <translation>Klasické symboly</translation>
    </message>
    <message>
        <source>Walk with the symbols of the classic .l collections: F D draw, G M move, [ ] branch, | ! @ \ / C &lt; &gt;</source>
        <translation>Želva chodí podle symbolů klasických sbírek .l: F D kreslí, G M posouvají, [ ] větví, | ! @ \ / C &lt; &gt;</translation>
    </message>
    <message>
        <source>Ignored symbols: %1</source>
        <translation>Ignorované symboly: %1</translation>
    </message>
    <message>
        <source>Open an entry of %1</source>
        <translation>Otevřít položku ze sbírky %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Položky</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 of them can be drawn.</source>
        <translation>
            <numerusform>%n položka, z toho lze nakreslit %1.</numerusform>
            <numerusform>%n položky, z toho lze nakreslit %1.</numerusform>
            <numerusform>%n položek, z toho lze nakreslit %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Axiom %1, angle %2°, %n substitutions</source>
        <translation>
            <numerusform>Axiom %1, úhel %2°, %n substituce</numerusform>
            <numerusform>Axiom %1, úhel %2°, %n substituce</numerusform>
            <numerusform>Axiom %1, úhel %2°, %n substitucí</numerusform>
        </translation>
    </message>
    <message>
        <source>Open L-system</source>
        <translation>Otevřít L-systém</translation>
    </message>
    <message>
        <source>L-systems (*.lsys *.l *.L);;Classic collections (*.l *.L);;All files (*)</source>
        <translation>L-systémy (*.lsys *.l *.L);;Klasické sbírky (*.l *.L);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save L-system</source>
        <translation>Uložit L-systém</translation>
    </message>
    <message>
        <source>L-systems (*.lsys);;All files (*)</source>
        <translation>L-systémy (*.lsys);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The drawing has %1 segments: its SVG file would take about %2 MB and open slowly. A PNG file keeps the picture small.

Write the SVG file anyway?</source>
        <translation>Kresba má %1 úseček: její soubor SVG by zabral asi %2 MB a otevíral by se pomalu. Soubor PNG udrží obrázek malý.

Přesto soubor SVG zapsat?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Uložit obrázek</translation>
    </message>
</context>
<context>
    <name>growthplot::Pictures</name>
    <message>
        <source>Cannot save the picture to &apos;%1&apos;: there is no drawing to write; press Draw first</source>
        <translation>Obrázek nelze uložit do „%1“: není co zapsat; nejprve stiskněte Kreslit</translation>
    </message>
    <message>
        <source>Cannot save the picture to &apos;%1&apos;: %2</source>
        <translation>Obrázek nelze uložit do „%1“: %2</translation>
    </message>
</context>
</TS>
