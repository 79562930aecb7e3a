<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>growthplot</name>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>characters beyond ASCII are not symbols; they were left out.</source>
        <translation>characters beyond ASCII are not symbols; they were left out.</translation>
    </message>
    <message>
        <source>Angle &quot;%1&quot; is not a positive number of turns (such as 6 for 60 degrees).</source>
        <translation>Angle &quot;%1&quot; is not a positive number of turns (such as 6 for 60 degrees).</translation>
    </message>
    <message>
        <source>a second Angle; this one counts.</source>
        <translation>a second Angle; this one counts.</translation>
    </message>
    <message>
        <source>a second Axiom; this one counts.</source>
        <translation>a second Axiom; this one counts.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither Angle, Axiom nor a rule such as F=F+F; skipped.</source>
        <translation>&quot;%1&quot; is neither Angle, Axiom nor a rule such as F=F+F; skipped.</translation>
    </message>
    <message>
        <source>the rule for %1 is skipped: only letters are rewritten here.</source>
        <translation>the rule for %1 is skipped: only letters are rewritten here.</translation>
    </message>
    <message>
        <source>the entry has no Axiom.</source>
        <translation>the entry has no Axiom.</translation>
    </message>
    <message>
        <source>the entry has no Angle.</source>
        <translation>the entry has no Angle.</translation>
    </message>
    <message>
        <source>%1: the file is larger than %2 MiB; it is not read.</source>
        <translation>%1: the file is larger than %2 MiB; it is not read.</translation>
    </message>
    <message>
        <source>the entry has no name.</source>
        <translation>the entry has no name.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used before, on line %2; --entry and the list find the first.</source>
        <translation>the name &quot;%1&quot; is used before, on line %2; --entry and the list find the first.</translation>
    </message>
    <message>
        <source>the entry is not closed with } before the next one begins.</source>
        <translation>the entry is not closed with } before the next one begins.</translation>
    </message>
    <message>
        <source>a } that closes no entry; skipped.</source>
        <translation>a } that closes no entry; skipped.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is followed by no {; skipped.</source>
        <translation>&quot;%1&quot; is followed by no {; skipped.</translation>
    </message>
    <message>
        <source>the file ends before the entry&apos;s }.</source>
        <translation>the file ends before the entry&apos;s }.</translation>
    </message>
    <message>
        <source>%1: no entry (a name followed by { ... }) was found; this is not an L-system collection.</source>
        <translation>%1: no entry (a name followed by { ... }) was found; this is not an L-system collection.</translation>
    </message>
    <message>
        <source>growthplot: warning: %1</source>
        <translation>growthplot: warning: %1</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 is given more than once</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save needs a file name</translation>
    </message>
    <message>
        <source>--list lists the entries of the .l collection given with --open</source>
        <translation>--list lists the entries of the .l collection given with --open</translation>
    </message>
    <message>
        <source>Other rules, %1</source>
        <translation>Other rules, %1</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rule; write it as X -&gt; text or X=text.</source>
        <translation>&quot;%1&quot; is not a rule; write it as X -&gt; text or X=text.</translation>
    </message>
    <message>
        <source>%1 cannot have a rule; only the letters A-Z and a-z (except f) can.</source>
        <translation>%1 cannot have a rule; only the letters A-Z and a-z (except f) can.</translation>
    </message>
    <message>
        <source>f is the moving step and cannot have a rule.</source>
        <translation>f is the moving step and cannot have a rule.</translation>
    </message>
    <message>
        <source>the rule for %1 belongs in the field &quot;%2&quot;.</source>
        <translation>the rule for %1 belongs in the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 already has a rule on line %2.</source>
        <translation>%1 already has a rule on line %2.</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB; a definition is a few lines.</source>
        <translation>the file is larger than %1 KiB; a definition is a few lines.</translation>
    </message>
    <message>
        <source>byte %1 of the line is not UTF-8 text.</source>
        <translation>byte %1 of the line is not UTF-8 text.</translation>
    </message>
    <message>
        <source>this is not a growthplot definition: the first line should be &quot;%1&quot;.</source>
        <translation>this is not a growthplot definition: the first line should be &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the format version &quot;%1&quot; is not a whole number of 1 or more (expected &quot;%2&quot;).</source>
        <translation>the format version &quot;%1&quot; is not a whole number of 1 or more (expected &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>&quot;rule&quot; needs a letter and its text, as in rule X -&gt; F+X.</source>
        <translation>&quot;rule&quot; needs a letter and its text, as in rule X -&gt; F+X.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a &quot;key = value&quot; line.</source>
        <translation>&quot;%1&quot; is not a &quot;key = value&quot; line.</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (line %2)</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;.</source>
        <translation>unknown key &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice (first on line %2).</source>
        <translation>&quot;%1&quot; is given twice (first on line %2).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be evaluated: %3</source>
        <translation>%1: &quot;%2&quot; cannot be evaluated: %3</translation>
    </message>
    <message>
        <source>angle: &quot;%1&quot; is not a decimal number (such as 60 or 22.5).</source>
        <translation>angle: &quot;%1&quot; is not a decimal number (such as 60 or 22.5).</translation>
    </message>
    <message>
        <source>n: &quot;%1&quot; is not a whole number from 0 to 10.</source>
        <translation>n: &quot;%1&quot; is not a whole number from 0 to 10.</translation>
    </message>
    <message>
        <source>style: &quot;%1&quot; is neither &quot;curve&quot; nor &quot;plant&quot;.</source>
        <translation>style: &quot;%1&quot; is neither &quot;curve&quot; nor &quot;plant&quot;.</translation>
    </message>
    <message>
        <source>preset: &quot;%1&quot; is not one of %2.</source>
        <translation>preset: &quot;%1&quot; is not one of %2.</translation>
    </message>
    <message>
        <source>classic: &quot;%1&quot; is neither &quot;yes&quot; nor &quot;no&quot;.</source>
        <translation>classic: &quot;%1&quot; is neither &quot;yes&quot; nor &quot;no&quot;.</translation>
    </message>
    <message>
        <source>the file is empty: it holds no definition.</source>
        <translation>the file is empty: it holds no definition.</translation>
    </message>
    <message>
        <source>the definition ends without %1.</source>
        <translation>the definition ends without %1.</translation>
    </message>
    <message>
        <source>%1: written by a later version (%2) of growthplot; skipped: %3.</source>
        <translation>%1: written by a later version (%2) of growthplot; skipped: %3.</translation>
    </message>
    <message>
        <source>%1: the text has a line break; a definition file keeps each value on one line.</source>
        <translation>%1: the text has a line break; a definition file keeps each value on one line.</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2.</source>
        <translation>%1: cannot be opened: %2.</translation>
    </message>
    <message>
        <source>%1: cannot be read.</source>
        <translation>%1: cannot be read.</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2.</source>
        <translation>%1: cannot be written: %2.</translation>
    </message>
    <message>
        <source>%1: writing failed (is the disk full?).</source>
        <translation>%1: writing failed (is the disk full?).</translation>
    </message>
    <message>
        <source>no finite number</source>
        <translation>no finite number</translation>
    </message>
    <message>
        <source>--entry &apos;%1&apos;: %2 holds no entry of that name (--list shows the names)</source>
        <translation>--entry &apos;%1&apos;: %2 holds no entry of that name (--list shows the names)</translation>
    </message>
    <message>
        <source>%1: none of its %2 entries can be drawn; the first: %3</source>
        <translation>%1: none of its %2 entries can be drawn; the first: %3</translation>
    </message>
    <message>
        <source>%1: entry &quot;%2&quot;, %3</source>
        <translation>%1: entry &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>--preset, --gallery and --open exclude one another</source>
        <translation>--preset, --gallery and --open exclude one another</translation>
    </message>
    <message>
        <source>--entry names an entry of the .l collection given with --open</source>
        <translation>--entry names an entry of the .l collection given with --open</translation>
    </message>
    <message>
        <source>--fit and --window exclude one another</source>
        <translation>--fit and --window exclude one another</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;; the presets are %2</source>
        <translation>unknown preset &apos;%1&apos;; the presets are %2</translation>
    </message>
    <message>
        <source>unknown gallery entry &apos;%1&apos;; the gallery holds %2</source>
        <translation>unknown gallery entry &apos;%1&apos;; the gallery holds %2</translation>
    </message>
    <message>
        <source>the collection</source>
        <translation>the collection</translation>
    </message>
    <message>
        <source>--open: open the file with the page&apos;s Open button</source>
        <translation>--open: open the file with the page&apos;s Open button</translation>
    </message>
    <message>
        <source>--%1: the text must stand on one line</source>
        <translation>--%1: the text must stand on one line</translation>
    </message>
    <message>
        <source>--rule &apos;%1&apos;: the rule must stand on one line</source>
        <translation>--rule &apos;%1&apos;: the rule must stand on one line</translation>
    </message>
    <message>
        <source>&quot;&quot; is not a rule; write it as X=text</source>
        <translation>&quot;&quot; is not a rule; write it as X=text</translation>
    </message>
    <message>
        <source>--rule &apos;%1&apos;: %2</source>
        <translation>--rule &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--rule &apos;%1&apos;: give the rule for %2 with --rule-%3</source>
        <translation>--rule &apos;%1&apos;: give the rule for %2 with --rule-%3</translation>
    </message>
    <message>
        <source>--rule: %1 is given a rule twice</source>
        <translation>--rule: %1 is given a rule twice</translation>
    </message>
    <message>
        <source>--angle &apos;%1&apos; cannot be evaluated: %2 (such as 60, 22.5 or 360/7)</source>
        <translation>--angle &apos;%1&apos; cannot be evaluated: %2 (such as 60, 22.5 or 360/7)</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; cannot be evaluated: %3</source>
        <translation>--%1 &apos;%2&apos; cannot be evaluated: %3</translation>
    </message>
    <message>
        <source>--window &apos;%1&apos; needs four bounds X1,X2,Y1,Y2 (such as -0.3,0.9,-0.1,1.1)</source>
        <translation>--window &apos;%1&apos; needs four bounds X1,X2,Y1,Y2 (such as -0.3,0.9,-0.1,1.1)</translation>
    </message>
    <message>
        <source>--window: bound %1 &apos;%2&apos; cannot be evaluated: %3</source>
        <translation>--window: bound %1 &apos;%2&apos; cannot be evaluated: %3</translation>
    </message>
    <message>
        <source>--window &apos;%1&apos;: X1 and X2, and Y1 and Y2, must differ</source>
        <translation>--window &apos;%1&apos;: X1 and X2, and Y1 and Y2, must differ</translation>
    </message>
    <message>
        <source>--window &apos;%1&apos; is not a usable window: X1 &lt; X2 and Y1 &lt; Y2 are needed, the width and the height at most 1e12 and more than 1e-12 of the bounds&apos; size</source>
        <translation>--window &apos;%1&apos; is not a usable window: X1 &lt; X2 and Y1 &lt; Y2 are needed, the width and the height at most 1e12 and more than 1e-12 of the bounds&apos; size</translation>
    </message>
    <message>
        <source>--subst &apos;%1&apos; is not a whole number from 0 to 10</source>
        <translation>--subst &apos;%1&apos; is not a whole number from 0 to 10</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; gives no finite number.</source>
        <translation>%1: &quot;%2&quot; gives no finite number.</translation>
    </message>
    <message>
        <source>Angle: &quot;%1&quot; is not a decimal number (such as 60 or 22.5).</source>
        <translation>Angle: &quot;%1&quot; is not a decimal number (such as 60 or 22.5).</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>No of Subst. %1: the word is too large to measure beside the drawing&apos;s word.</source>
        <translation>No of Subst. %1: the word is too large to measure beside the drawing&apos;s word.</translation>
    </message>
    <message>
        <source>The brackets of the word nest too deep to measure its walk.</source>
        <translation>The brackets of the word nest too deep to measure its walk.</translation>
    </message>
    <message>
        <source>2D Window, x from</source>
        <translation>2D Window, x from</translation>
    </message>
    <message>
        <source>2D Window, x to</source>
        <translation>2D Window, x to</translation>
    </message>
    <message>
        <source>2D Window, y from</source>
        <translation>2D Window, y from</translation>
    </message>
    <message>
        <source>2D Window, y to</source>
        <translation>2D Window, y to</translation>
    </message>
    <message>
        <source>2D Window: x from and x to are both %1; the window needs two different bounds.</source>
        <translation>2D Window: x from and x to are both %1; the window needs two different bounds.</translation>
    </message>
    <message>
        <source>2D Window: y from and y to are both %1; the window needs two different bounds.</source>
        <translation>2D Window: y from and y to are both %1; the window needs two different bounds.</translation>
    </message>
    <message>
        <source>more memory than exists</source>
        <translation>more memory than exists</translation>
    </message>
    <message>
        <source>No of Subst. %1 would make a word of %2 characters, needing %3 of memory; this machine can spare %4, enough for %5 substitutions at most. Nothing was drawn.</source>
        <translation>No of Subst. %1 would make a word of %2 characters, needing %3 of memory; this machine can spare %4, enough for %5 substitutions at most. Nothing was drawn.</translation>
    </message>
    <message>
        <source>No of Subst. %1 would make a word of %2 characters, needing %3 of memory; this machine can spare %4. Nothing was drawn.</source>
        <translation>No of Subst. %1 would make a word of %2 characters, needing %3 of memory; this machine can spare %4. Nothing was drawn.</translation>
    </message>
    <message>
        <source>2D Window: the bounds %1 to %2 and %3 to %4 do not give a usable window.</source>
        <translation>2D Window: the bounds %1 to %2 and %3 to %4 do not give a usable window.</translation>
    </message>
    <message>
        <source>No of Subst. %1: there is not enough memory to rewrite the axiom that often. Nothing was drawn.</source>
        <translation>No of Subst. %1: there is not enough memory to rewrite the axiom that often. Nothing was drawn.</translation>
    </message>
    <message>
        <source>No of Subst. %1: the word does not fit. Nothing was drawn.</source>
        <translation>No of Subst. %1: the word does not fit. Nothing was drawn.</translation>
    </message>
    <message>
        <source>The brackets of the word nest deeper than %1: the memory left for saving the turtle&apos;s states (%2 beside the word) is used up. The drawing stopped there.</source>
        <translation>The brackets of the word nest deeper than %1: the memory left for saving the turtle&apos;s states (%2 beside the word) is used up. The drawing stopped there.</translation>
    </message>
</context>
<context>
    <name>growthplot command line</name>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Start from a preset of the panel: %1. Example: --preset &quot;Koch Island&quot;</source>
        <translation>Start from a preset of the panel: %1. Example: --preset &quot;Koch Island&quot;</translation>
    </message>
    <message>
        <source>Start from an entry of the gallery, by its name. Example: --gallery &quot;Hilbert curve&quot;</source>
        <translation>Start from an entry of the gallery, by its name. Example: --gallery &quot;Hilbert curve&quot;</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Start from a definition file (.lsys) or an entry of a classic L-system collection (.l, drawn with its classic symbols in a window fitted to it). Example: --open plant.lsys</source>
        <translation>Start from a definition file (.lsys) or an entry of a classic L-system collection (.l, drawn with its classic symbols in a window fitted to it). Example: --open plant.lsys</translation>
    </message>
    <message>
        <source>The entry of the .l collection given with --open, by its name in any case (without it the first entry that can be drawn). Example: --open fractals.l --entry Dragon</source>
        <translation>The entry of the .l collection given with --open, by its name in any case (without it the first entry that can be drawn). Example: --open fractals.l --entry Dragon</translation>
    </message>
    <message>
        <source>Print the names of the entries of the .l collection given with --open, one a line, and end. Example: --open fractals.l --list</source>
        <translation>Print the names of the entries of the .l collection given with --open, one a line, and end. Example: --open fractals.l --list</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>The axiom. Example: --axiom F--F--F</source>
        <translation>The axiom. Example: --axiom F--F--F</translation>
    </message>
    <message>
        <source>Production rule F-&gt;. Example: --rule-f F+F--F+F</source>
        <translation>Production rule F-&gt;. Example: --rule-f F+F--F+F</translation>
    </message>
    <message>
        <source>Production rule G-&gt;. Example: --rule-g GG</source>
        <translation>Production rule G-&gt;. Example: --rule-g GG</translation>
    </message>
    <message>
        <source>A rule for another letter (not F, G or f); repeatable, one letter each. Example: --rule &quot;A=+BF-AFA-FB+&quot; --rule &quot;B=-AF+BFB+FA-&quot;</source>
        <translation>A rule for another letter (not F, G or f); repeatable, one letter each. Example: --rule &quot;A=+BF-AFA-FB+&quot; --rule &quot;B=-AF+BFB+FA-&quot;</translation>
    </message>
    <message>
        <source>DEGREES</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>The angle in degrees, a number or an expression. Example: --angle 22.5 or --angle 360/7</source>
        <translation>The angle in degrees, a number or an expression. Example: --angle 22.5 or --angle 360/7</translation>
    </message>
    <message>
        <source>EXPR</source>
        <translation>EXPR</translation>
    </message>
    <message>
        <source>The length factor, an expression. Example: --length 1/3</source>
        <translation>The length factor, an expression. Example: --length 1/3</translation>
    </message>
    <message>
        <source>The world window, four expressions. Example: --window -0.3,0.9,-0.1,1.1</source>
        <translation>The world window, four expressions. Example: --window -0.3,0.9,-0.1,1.1</translation>
    </message>
    <message>
        <source>Fit the world window to the drawing, as Fit Window does. Example: --gallery &quot;Hilbert curve&quot; --subst 6 --fit</source>
        <translation>Fit the world window to the drawing, as Fit Window does. Example: --gallery &quot;Hilbert curve&quot; --subst 6 --fit</translation>
    </message>
    <message>
        <source>Number of substitutions, 0 to 10. Example: --subst 5</source>
        <translation>Number of substitutions, 0 to 10. Example: --subst 5</translation>
    </message>
    <message>
        <source>The random amplitude, an expression. Example: --random 0.01</source>
        <translation>The random amplitude, an expression. Example: --random 0.01</translation>
    </message>
    <message>
        <source>Write the definition the other options built to a file, with or without --output. Example: --preset &quot;Plant 2&quot; --subst 6 --save plant.lsys</source>
        <translation>Write the definition the other options built to a file, with or without --output. Example: --preset &quot;Plant 2&quot; --subst 6 --save plant.lsys</translation>
    </message>
    <message>
        <source>L-systems drawn by a turtle: the Koch curve and island, plants, Sierpinski curves.
The fields start from the start values (the Koch curve) unless --preset, --gallery or --open is given; the options for single fields (--axiom to --random) then change the fields over it.</source>
        <translation>L-systems drawn by a turtle: the Koch curve and island, plants, Sierpinski curves.
The fields start from the start values (the Koch curve) unless --preset, --gallery or --open is given; the options for single fields (--axiom to --random) then change the fields over it.</translation>
    </message>
</context>
<context>
    <name>growthplot gallery</name>
    <message>
        <source>Heighway dragon</source>
        <translation>Heighway dragon</translation>
    </message>
    <message>
        <source>C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970); ABOP fig. 1.10a</source>
        <translation>C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970); ABOP fig. 1.10a</translation>
    </message>
    <message>
        <source>Lévy C curve</source>
        <translation>Lévy C curve</translation>
    </message>
    <message>
        <source>P. Lévy, Les courbes planes ou gauches et les surfaces composées de parties semblables au tout, J. École Polytechnique (1938)</source>
        <translation>P. Lévy, Les courbes planes ou gauches et les surfaces composées de parties semblables au tout, J. École Polytechnique (1938)</translation>
    </message>
    <message>
        <source>Hilbert curve</source>
        <translation>Hilbert curve</translation>
    </message>
    <message>
        <source>D. Hilbert, Über die stetige Abbildung einer Linie auf ein Flächenstück, Math. Ann. 38 (1891); ABOP section 1.4.2</source>
        <translation>D. Hilbert, Über die stetige Abbildung einer Linie auf ein Flächenstück, Math. Ann. 38 (1891); ABOP section 1.4.2</translation>
    </message>
    <message>
        <source>Peano curve</source>
        <translation>Peano curve</translation>
    </message>
    <message>
        <source>G. Peano, Sur une courbe, qui remplit toute une aire plane, Math. Ann. 36 (1890)</source>
        <translation>G. Peano, Sur une courbe, qui remplit toute une aire plane, Math. Ann. 36 (1890)</translation>
    </message>
    <message>
        <source>Gosper curve</source>
        <translation>Gosper curve</translation>
    </message>
    <message>
        <source>M. Gardner, Mathematical Games, Scientific American, December 1976 (Gosper&apos;s flowsnake); ABOP fig. 1.11a</source>
        <translation>M. Gardner, Mathematical Games, Scientific American, December 1976 (Gosper&apos;s flowsnake); ABOP fig. 1.11a</translation>
    </message>
    <message>
        <source>Sierpinski arrowhead</source>
        <translation>Sierpinski arrowhead</translation>
    </message>
    <message>
        <source>W. Sierpiński (1915), as an edge-rewriting curve in ABOP fig. 1.10b</source>
        <translation>W. Sierpiński (1915), as an edge-rewriting curve in ABOP fig. 1.10b</translation>
    </message>
    <message>
        <source>Quadratic Koch island</source>
        <translation>Quadratic Koch island</translation>
    </message>
    <message>
        <source>B. Mandelbrot, The Fractal Geometry of Nature (1982); ABOP section 1.3</source>
        <translation>B. Mandelbrot, The Fractal Geometry of Nature (1982); ABOP section 1.3</translation>
    </message>
    <message>
        <source>Koch snowflake</source>
        <translation>Koch snowflake</translation>
    </message>
    <message>
        <source>H. von Koch, Sur une courbe continue sans tangente, obtenue par une construction géométrique élémentaire, Arkiv för Matematik 1 (1904)</source>
        <translation>H. von Koch, Sur une courbe continue sans tangente, obtenue par une construction géométrique élémentaire, Arkiv för Matematik 1 (1904)</translation>
    </message>
    <message>
        <source>Cesàro curve</source>
        <translation>Cesàro curve</translation>
    </message>
    <message>
        <source>E. Cesàro, Remarques sur la courbe de von Koch (1905); the Koch rule at 85 degrees</source>
        <translation>E. Cesàro, Remarques sur la courbe de von Koch (1905); the Koch rule at 85 degrees</translation>
    </message>
    <message>
        <source>Moore curve</source>
        <translation>Moore curve</translation>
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
        <translation>C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970)</translation>
    </message>
    <message>
        <source>Plant a</source>
        <translation>Plant a</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24a</source>
        <translation>ABOP fig. 1.24a</translation>
    </message>
    <message>
        <source>Plant b</source>
        <translation>Plant b</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24b</source>
        <translation>ABOP fig. 1.24b</translation>
    </message>
    <message>
        <source>Plant c</source>
        <translation>Plant c</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24c</source>
        <translation>ABOP fig. 1.24c</translation>
    </message>
    <message>
        <source>Plant d</source>
        <translation>Plant d</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24d</source>
        <translation>ABOP fig. 1.24d</translation>
    </message>
    <message>
        <source>Plant e</source>
        <translation>Plant e</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24e</source>
        <translation>ABOP fig. 1.24e</translation>
    </message>
    <message>
        <source>Plant f</source>
        <translation>Plant f</translation>
    </message>
    <message>
        <source>ABOP fig. 1.24f</source>
        <translation>ABOP fig. 1.24f</translation>
    </message>
    <message>
        <source>Binary tree</source>
        <translation>Binary tree</translation>
    </message>
    <message>
        <source>a bracketed node-rewriting tree in the manner of ABOP section 1.6.3</source>
        <translation>a bracketed node-rewriting tree in the manner of ABOP section 1.6.3</translation>
    </message>
    <message>
        <source>Ternary tree</source>
        <translation>Ternary tree</translation>
    </message>
    <message>
        <source>Bush</source>
        <translation>Bush</translation>
    </message>
    <message>
        <source>a bracketed node-rewriting bush with two letters, in the manner of ABOP section 1.6.3</source>
        <translation>a bracketed node-rewriting bush with two letters, in the manner of ABOP section 1.6.3</translation>
    </message>
</context>
<context>
    <name>growthplot page</name>
    <message>
        <source>The link to this picture is on the clipboard:</source>
        <translation>The link to this picture is on the clipboard:</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the link; copy it from here:</source>
        <translation>The browser did not let the page copy the link; copy it from here:</translation>
    </message>
    <message>
        <source>%1 is larger than a definition file can be (1 MB).</source>
        <translation>%1 is larger than a definition file can be (1 MB).</translation>
    </message>
    <message>
        <source>%1 is larger than a collection can be (16 MB).</source>
        <translation>%1 is larger than a collection can be (16 MB).</translation>
    </message>
    <message>
        <source>Open the .l collection that holds the entry &quot;%1&quot; (Open…).</source>
        <translation>Open the .l collection that holds the entry &quot;%1&quot; (Open…).</translation>
    </message>
    <message>
        <source>The browser did not let the page put the picture on the clipboard.</source>
        <translation>The browser did not let the page put the picture on the clipboard.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>The picture is on the clipboard.</translation>
    </message>
    <message>
        <source>The drawing has %1 segments; the SVG file will be large and slow to open. Write it anyway?</source>
        <translation>The drawing has %1 segments; the SVG file will be large and slow to open. Write it anyway?</translation>
    </message>
    <message>
        <source>Ignored symbols: %1</source>
        <translation>Ignored symbols: %1</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Drawing…</translation>
    </message>
    <message numerus="yes">
        <source>%1 segments (stopped)</source>
        <translation>
            <numerusform>%1 segments (stopped)</numerusform>
            <numerusform>%1 segments (stopped)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 segments</source>
        <translation>
            <numerusform>%1 segments</numerusform>
            <numerusform>%1 segments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (cannot be drawn)</source>
        <translation>%1 (cannot be drawn)</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>Entries of %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 of them can be drawn</source>
        <translation>
            <numerusform>%n entries, %1 of them can be drawn</numerusform>
            <numerusform>%n entries, %1 of them can be drawn</numerusform>
        </translation>
    </message>
    <message>
        <source>growthplot could not start: %1</source>
        <translation>growthplot could not start: %1</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Share Link</source>
        <translation>Share Link</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Picture: wheel or + and - zoom, drag or arrows pan, double-click or Home goes back</source>
        <translation>Picture: wheel or + and - zoom, drag or arrows pan, double-click or Home goes back</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>Fit Window</translation>
    </message>
    <message>
        <source>L-system</source>
        <translation>L-system</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation>Axiom</translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Production rule F-&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Production rule G-&gt;</translation>
    </message>
    <message>
        <source>Other rules</source>
        <translation>Other rules</translation>
    </message>
    <message>
        <source>X -&gt; text, one a line</source>
        <translation>X -&gt; text, one a line</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation>2D Window</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x from</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x to</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y from</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y to</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>No of Subst.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Classic symbols</source>
        <translation>Classic symbols</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Gallery…</source>
        <translation>Gallery…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Open Entry</source>
        <translation>Open Entry</translation>
    </message>
    <message>
        <source>Save Picture (PNG)</source>
        <translation>Save Picture (PNG)</translation>
    </message>
    <message>
        <source>Save Picture (SVG)</source>
        <translation>Save Picture (SVG)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unknown option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>No collection is open.</source>
        <translation>No collection is open.</translation>
    </message>
    <message>
        <source>There is no drawing to write; press Draw first</source>
        <translation>There is no drawing to write; press Draw first</translation>
    </message>
</context>
<context>
    <name>growthplot::ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation>Axiom</translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Production rule F-&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Production rule G-&gt;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation>2D Window</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>No of Subst.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x from</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x to</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y from</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y to</translation>
    </message>
    <message>
        <source>Koch Curve</source>
        <translation>Koch Curve</translation>
    </message>
    <message>
        <source>Koch Island</source>
        <translation>Koch Island</translation>
    </message>
    <message>
        <source>Plant 1</source>
        <translation>Plant 1</translation>
    </message>
    <message>
        <source>Plant 2</source>
        <translation>Plant 2</translation>
    </message>
    <message>
        <source>Plant 3</source>
        <translation>Plant 3</translation>
    </message>
    <message>
        <source>Plant 4</source>
        <translation>Plant 4</translation>
    </message>
    <message>
        <source>Sierp. Curve 1</source>
        <translation>Sierp. Curve 1</translation>
    </message>
    <message>
        <source>Sierp. Curve 2</source>
        <translation>Sierp. Curve 2</translation>
    </message>
    <message>
        <source>Other rules</source>
        <translation>Other rules</translation>
    </message>
    <message>
        <source>Gallery…</source>
        <translation>Gallery…</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>Fit Window</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Classic symbols</source>
        <translation>Classic symbols</translation>
    </message>
    <message>
        <source>Walk with the symbols of the classic .l collections: F D draw, G M move, [ ] branch, | ! @ \ / C &lt; &gt;</source>
        <translation>Walk with the symbols of the classic .l collections: F D draw, G M move, [ ] branch, | ! @ \ / C &lt; &gt;</translation>
    </message>
    <message>
        <source>Ignored symbols: %1</source>
        <translation>Ignored symbols: %1</translation>
    </message>
    <message>
        <source>Open an entry of %1</source>
        <translation>Open an entry of %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 of them can be drawn.</source>
        <translation>
            <numerusform>%n entries, %1 of them can be drawn.</numerusform>
            <numerusform>%n entries, %1 of them can be drawn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Axiom %1, angle %2°, %n substitutions</source>
        <translation>
            <numerusform>Axiom %1, angle %2°, %n substitutions</numerusform>
            <numerusform>Axiom %1, angle %2°, %n substitutions</numerusform>
        </translation>
    </message>
    <message>
        <source>Open L-system</source>
        <translation>Open L-system</translation>
    </message>
    <message>
        <source>L-systems (*.lsys *.l *.L);;Classic collections (*.l *.L);;All files (*)</source>
        <translation>L-systems (*.lsys *.l *.L);;Classic collections (*.l *.L);;All files (*)</translation>
    </message>
    <message>
        <source>Save L-system</source>
        <translation>Save L-system</translation>
    </message>
    <message>
        <source>L-systems (*.lsys);;All files (*)</source>
        <translation>L-systems (*.lsys);;All files (*)</translation>
    </message>
    <message>
        <source>The drawing has %1 segments: its SVG file would take about %2 MB and open slowly. A PNG file keeps the picture small.

Write the SVG file anyway?</source>
        <translation>The drawing has %1 segments: its SVG file would take about %2 MB and open slowly. A PNG file keeps the picture small.

Write the SVG file anyway?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Save Picture</translation>
    </message>
</context>
<context>
    <name>growthplot::Pictures</name>
    <message>
        <source>Cannot save the picture to &apos;%1&apos;: there is no drawing to write; press Draw first</source>
        <translation>Cannot save the picture to &apos;%1&apos;: there is no drawing to write; press Draw first</translation>
    </message>
    <message>
        <source>Cannot save the picture to &apos;%1&apos;: %2</source>
        <translation>Cannot save the picture to &apos;%1&apos;: %2</translation>
    </message>
</context>
</TS>
