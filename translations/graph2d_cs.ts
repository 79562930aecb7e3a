<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>g2d::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <comment>Vypíše tuto nápovědu a skončí.</comment>
        <translation>Vypíše tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <comment>Vypíše verzi programu a skončí.</comment>
        <translation>Vypíše verzi programu a skončí.</translation>
    </message>
    <message>
        <source>Language of the texts, the messages and the pictures: %1.</source>
        <comment>Jazyk textů, hlášení a obrázků: %1.</comment>
        <translation>Jazyk textů, hlášení a obrázků: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <comment>Použití: %1 [VOLBA]
</comment>
        <translation>Použití: %1 [VOLBA]
</translation>
    </message>
    <message>
        <source>Without options the program opens its windows.

Options:
</source>
        <comment>Bez voleb otevře okna programu.

Volby:
</comment>
        <translation>Bez voleb otevře okna programu.

Volby:
</translation>
    </message>
    <message>
        <source>Try: %1 --help
</source>
        <comment>Nápověda: %1 --help
</comment>
        <translation>Nápověda: %1 --help
</translation>
    </message>
    <message>
        <source>option %1 needs a value %2</source>
        <comment>volbě %1 chybí hodnota %2</comment>
        <translation>volbě %1 chybí hodnota %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <comment>volba %1 nemá hodnotu</comment>
        <translation>volba %1 nemá hodnotu</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <comment>neznámá volba „%1“</comment>
        <translation>neznámá volba „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <comment>nečekaný argument „%1“</comment>
        <translation>nečekaný argument „%1“</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; (languages: %2)</source>
        <comment>neznámý jazyk „%1“ (jazyky: %2)</comment>
        <translation>neznámý jazyk „%1“ (jazyky: %2)</translation>
    </message>
</context>
<context>
    <name>g2d::CommandLineProgress</name>
    <message>
        <source>%1 %, about %2 left</source>
        <comment>%1 %, zbývá asi %2</comment>
        <translation>%1 %, zbývá asi %2</translation>
    </message>
    <message>
        <source>this picture will take about %1; Ctrl+C stops it</source>
        <comment>obrázek bude hotov asi za %1; Ctrl+C kreslení ukončí</comment>
        <translation>obrázek bude hotov asi za %1; Ctrl+C kreslení ukončí</translation>
    </message>
</context>
<context>
    <name>g2d::Draw2DLayout</name>
    <message>
        <source>2D Graphic Plane</source>
        <translation>Grafická rovina 2D</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascalův trojúhelník</translation>
    </message>
    <message>
        <source>2D Graphic Window</source>
        <translation>Grafické okno 2D</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <translation>2D – křivky</translation>
    </message>
</context>
<context>
    <name>g2d::Evaluator</name>
    <message>
        <source>Chybny vyraz</source>
        <translation>Chybný výraz</translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation>Chybné číslo</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Dělení nulou</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Nepřípustný základ reálné mocniny</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Nepřípustný argument logaritmu</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Nedefinovaný tangens</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Záporný argument odmocniny</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Nepřípustný argument arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Nepřípustný argument arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Nepřípustný argument faktoriálu</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Chybný výraz</translation>
    </message>
</context>
<context>
    <name>g2d::PictureExport</name>
    <message>
        <source>no permission to write there</source>
        <comment>chybí oprávnění k zápisu</comment>
        <translation>chybí oprávnění k zápisu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <comment>disk je jen pro čtení</comment>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>disk je plný</comment>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <comment>složka neexistuje</comment>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <comment>jméno je příliš dlouhé</comment>
        <translation>jméno je příliš dlouhé</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <comment>složka téhož jména už existuje</comment>
        <translation>složka téhož jména už existuje</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <comment>zápis selhal (%1)</comment>
        <translation>zápis selhal (%1)</translation>
    </message>
    <message>
        <source>.png, .bmp, .jpg or .svg</source>
        <comment>.png, .bmp, .jpg nebo .svg</comment>
        <translation>.png, .bmp, .jpg nebo .svg</translation>
    </message>
    <message>
        <source>.png, .bmp or .jpg</source>
        <comment>.png, .bmp nebo .jpg</comment>
        <translation>.png, .bmp nebo .jpg</translation>
    </message>
    <message>
        <source>Cannot save the picture to &apos;%1&apos;: %2</source>
        <comment>Obrázek nelze uložit do „%1“: %2</comment>
        <translation>Obrázek nelze uložit do „%1“: %2</translation>
    </message>
    <message>
        <source>unknown file type (use %1)</source>
        <comment>neznámý typ souboru (použijte %1)</comment>
        <translation>neznámý typ souboru (použijte %1)</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <comment>obrázek je prázdný</comment>
        <translation>obrázek je prázdný</translation>
    </message>
    <message>
        <source>a JPEG holds at most %1 pixels per side</source>
        <comment>JPEG pojme nejvýše %1 pixelů na stranu</comment>
        <translation>JPEG pojme nejvýše %1 pixelů na stranu</translation>
    </message>
    <message>
        <source>encoder error (%1)</source>
        <comment>chyba kodéru (%1)</comment>
        <translation>chyba kodéru (%1)</translation>
    </message>
    <message>
        <source>Draws the picture into a file without opening a window; the type by the extension: %1 (e.g. --output picture.png).</source>
        <comment>Nakreslí obrázek do souboru bez otevření okna; typ podle přípony: %1 (např. --output obrazek.png).</comment>
        <translation>Nakreslí obrázek do souboru bez otevření okna; typ podle přípony: %1 (např. --output obrazek.png).</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>SOUBOR</comment>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>Size of the --output picture in pixels, each side 1 to %1 (default %2; e.g. --size 2000x2000).</source>
        <comment>Rozměr obrázku pro --output v pixelech, každá strana 1 až %1 (výchozí %2; např. --size 2000x2000).</comment>
        <translation>Rozměr obrázku pro --output v pixelech, každá strana 1 až %1 (výchozí %2; např. --size 2000x2000).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>ŠxV</comment>
        <translation>ŠxV</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <comment>volba --output potřebuje jméno souboru</comment>
        <translation>volba --output potřebuje jméno souboru</translation>
    </message>
    <message>
        <source>unknown picture type of &apos;%1&apos; (use %2)</source>
        <comment>neznámý typ obrázku „%1“ (použijte %2)</comment>
        <translation>neznámý typ obrázku „%1“ (použijte %2)</translation>
    </message>
    <message>
        <source>--size goes only with --output</source>
        <comment>volba --size platí jen spolu s --output</comment>
        <translation>volba --size platí jen spolu s --output</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each side from 1 to %2, e.g. 2000x2000</source>
        <comment>chybná velikost „%1“: zadejte ŠxV, každou stranu od 1 do %2, např. 2000x2000</comment>
        <translation>chybná velikost „%1“: zadejte ŠxV, každou stranu od 1 do %2, např. 2000x2000</translation>
    </message>
</context>
<context>
    <name>g2d::PictureFiles</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Soubor %1 nelze otevřít</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels): %3</source>
        <translation>Obrázek je příliš velký (%1 x %2 pixelů): %3</translation>
    </message>
    <message>
        <source>Not enough memory to load the picture: %1</source>
        <translation>Na načtení obrázku není dost paměti: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Soubor %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Do souboru %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Obrázek BMP je poškozený: %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Soubor %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Unsupported bitmap format (24-bit uncompressed expected): %1</source>
        <translation>Nepodporovaný formát BMP (očekává se 24bitový bez komprese): %1</translation>
    </message>
    <message>
        <source>Corrupt JPEG data: no scan data for component %1: %2</source>
        <translation>Poškozená data JPEG: chybí data složky %1: %2</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture: %1</source>
        <translation>Nepodporovaný obrázek JPEG: %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension: %1</source>
        <translation>Neznámá přípona souboru obrázku: %1</translation>
    </message>
</context>
<context>
    <name>g2d::PictureMenu</name>
    <message>
        <source>&amp;Save Picture…</source>
        <comment>&amp;Uložit obrázek…</comment>
        <translation>&amp;Uložit obrázek…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <comment>&amp;Kopírovat obrázek</comment>
        <translation>&amp;Kopírovat obrázek</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <comment>&amp;Tisknout…</comment>
        <translation>&amp;Tisknout…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <comment>Obrázek PNG (*.png)</comment>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <comment>Obrázek BMP (*.bmp)</comment>
        <translation>Obrázek BMP (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <comment>Obrázek JPEG (*.jpg *.jpeg)</comment>
        <translation>Obrázek JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>SVG vector image (*.svg)</source>
        <comment>Vektorový obrázek SVG (*.svg)</comment>
        <translation>Vektorový obrázek SVG (*.svg)</translation>
    </message>
    <message>
        <source>Cannot print: the printer did not accept the job.</source>
        <comment>Tisk nelze zahájit: tiskárna nepřijala úlohu.</comment>
        <translation>Tisk nelze zahájit: tiskárna nepřijala úlohu.</translation>
    </message>
</context>
<context>
    <name>g2d::RunGuarded</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Neočekávaná chyba</translation>
    </message>
</context>
</TS>
