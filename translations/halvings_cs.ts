<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>halvings page</name>
    <message>
        <source>Odkaz na tento obrázek je ve schránce:</source>
        <translation>Odkaz na tento obrázek je ve schránce:</translation>
    </message>
    <message>
        <source>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</source>
        <translation>Prohlížeč nedovolil stránce odkaz zkopírovat; zkopírujte si ho odsud:</translation>
    </message>
    <message>
        <source>Stránku se nepodařilo spustit: </source>
        <translation>Stránku se nepodařilo spustit: </translation>
    </message>
    <message>
        <source>Obrazec M</source>
        <translation>Obrazec M</translation>
    </message>
    <message>
        <source>Obrazec M, hloubka %1</source>
        <translation>Obrazec M, hloubka %1</translation>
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
        <source>Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů</source>
        <translation>Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů</translation>
    </message>
    <message>
        <source>Stejnolehlosti s koeficientem 0,5</source>
        <translation>Stejnolehlosti s koeficientem 0,5</translation>
    </message>
    <message>
        <source>Pokračuj</source>
        <translation>Pokračuj</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Esc ukončí prezentaci a vrátí obrazec M.</source>
        <translation>Esc ukončí prezentaci a vrátí obrazec M.</translation>
    </message>
</context>
<context>
    <name>halvings::CommandLine</name>
    <message>
        <source>Hloubka obrazce M v souboru z --output, 0 až %1 (výchozí %2 jako v okně; např. --depth 9 --output sierpinski.png --size 2780x2588).</source>
        <translation>Hloubka obrazce M v souboru z --output, 0 až %1 (výchozí %2 jako v okně; např. --depth 9 --output sierpinski.png --size 2780x2588).</translation>
    </message>
    <message>
        <source>na obrázek %1x%2 není dost paměti</source>
        <translation>na obrázek %1x%2 není dost paměti</translation>
    </message>
    <message>
        <source>Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů.</source>
        <translation>Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů.</translation>
    </message>
    <message>
        <source>volba --depth potřebuje i volbu --output SOUBOR</source>
        <translation>volba --depth potřebuje i volbu --output SOUBOR</translation>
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
        <translation>volba --%1 platí jen na příkazové řádce</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>neznámá volba „--%1“</translation>
    </message>
    <message>
        <source>volba --depth je zadána víckrát</source>
        <translation>volba --depth je zadána víckrát</translation>
    </message>
    <message>
        <source>hloubka musí být celé číslo od 0 do %1, ne „%2“</source>
        <translation>hloubka musí být celé číslo od 0 do %1, ne „%2“</translation>
    </message>
</context>
</TS>
