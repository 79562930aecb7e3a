<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>halvings page</name>
    <message>
        <source>Odkaz na tento obrázek je ve schránce:</source>
        <translation>The link to this picture is on the clipboard:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>The browser did not let the page copy the link; copy it from here:</translation>
    </message>
    <message>
        <source>Stránku se nepodařilo spustit: </source>
        <translation>The page could not start: </translation>
    </message>
    <message>
        <source>Obrazec M</source>
        <translation>The figure M</translation>
    </message>
    <message>
        <source>Obrazec M, hloubka %1</source>
        <translation>The figure M, depth %1</translation>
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
        <source>Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů</source>
        <translation>The Sierpiński triangle as the union of its three homothetic images</translation>
    </message>
    <message>
        <source>Stejnolehlosti s koeficientem 0,5</source>
        <translation>Homotheties with ratio 0.5</translation>
    </message>
    <message>
        <source>Pokračuj</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Esc ukončí prezentaci a vrátí obrazec M.</source>
        <translation>Esc ends the presentation and brings back the figure M.</translation>
    </message>
</context>
<context>
    <name>halvings::CommandLine</name>
    <message>
        <source>Hloubka obrazce M v souboru z --output, 0 až %1 (výchozí %2 jako v okně; např. --depth 9 --output sierpinski.png --size 2780x2588).</source>
        <translation>Depth of the figure M in the --output file, 0 to %1 (default %2, as in the window; e.g. --depth 9 --output sierpinski.png --size 2780x2588).</translation>
    </message>
    <message>
        <source>na obrázek %1x%2 není dost paměti</source>
        <translation>not enough memory for a %1x%2 picture</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů.</source>
        <translation>The Sierpiński triangle as the union of its three homothetic images.</translation>
    </message>
    <message>
        <source>volba --depth potřebuje i volbu --output SOUBOR</source>
        <translation>option --depth also needs the option --output FILE</translation>
    </message>
</context>
<context>
    <name>halvings::ControlPanel</name>
    <message>
        <source>Control Panel </source>
        <translation>Control Panel </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>halvings::Options</name>
    <message>
        <source>volba --%1 platí jen na příkazové řádce</source>
        <translation>option --%1 works only on the command line</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>unknown option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>volba --depth je zadána víckrát</source>
        <translation>option --depth is given more than once</translation>
    </message>
    <message>
        <source>hloubka musí být celé číslo od 0 do %1, ne „%2“</source>
        <translation>the depth must be a whole number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
</context>
</TS>
