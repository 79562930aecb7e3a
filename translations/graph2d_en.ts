<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>g2d::CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <comment>Vypíše tuto nápovědu a skončí.</comment>
        <translation>Print this help and exit.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and exit.</source>
        <comment>Vypíše verzi programu a skončí.</comment>
        <translation>Print the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Language of the texts, the messages and the pictures: %1.</source>
        <comment>Jazyk textů, hlášení a obrázků: %1.</comment>
        <translation>Language of the texts, the messages and the pictures: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <comment>Použití: %1 [VOLBA]
</comment>
        <translation>Usage: %1 [OPTION]
</translation>
    </message>
    <message>
        <source>Without options the program opens its windows.

Options:
</source>
        <comment>Bez voleb otevře okna programu.

Volby:
</comment>
        <translation>Without options the program opens its windows.

Options:
</translation>
    </message>
    <message>
        <source>Try: %1 --help
</source>
        <comment>Nápověda: %1 --help
</comment>
        <translation>Try: %1 --help
</translation>
    </message>
    <message>
        <source>option %1 needs a value %2</source>
        <comment>volbě %1 chybí hodnota %2</comment>
        <translation>option %1 needs a value %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <comment>volba %1 nemá hodnotu</comment>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <comment>neznámá volba „%1“</comment>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <comment>nečekaný argument „%1“</comment>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; (languages: %2)</source>
        <comment>neznámý jazyk „%1“ (jazyky: %2)</comment>
        <translation>unknown language &apos;%1&apos; (languages: %2)</translation>
    </message>
</context>
<context>
    <name>g2d::CommandLineProgress</name>
    <message>
        <source>%1 %, about %2 left</source>
        <comment>%1 %, zbývá asi %2</comment>
        <translation>%1 %, about %2 left</translation>
    </message>
    <message>
        <source>this picture will take about %1; Ctrl+C stops it</source>
        <comment>obrázek bude hotov asi za %1; Ctrl+C kreslení ukončí</comment>
        <translation>this picture will take about %1; Ctrl+C stops it</translation>
    </message>
</context>
<context>
    <name>g2d::Draw2DLayout</name>
    <message>
        <source>2D Graphic Plane</source>
        <translation>2D Graphic Plane</translation>
    </message>
    <message>
        <source>Pascalův trojúhelník</source>
        <translation>Pascal&apos;s Triangle</translation>
    </message>
    <message>
        <source>2D Graphic Window</source>
        <translation>2D Graphic Window</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <translation>2D - Curves</translation>
    </message>
</context>
<context>
    <name>g2d::Evaluator</name>
    <message>
        <source>Chybny vyraz</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Invalid base of a real power</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Invalid argument of the logarithm</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Tangent undefined</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Negative argument of the square root</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Invalid argument of arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Invalid argument of arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Invalid argument of the factorial</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Invalid expression</translation>
    </message>
</context>
<context>
    <name>g2d::PictureExport</name>
    <message>
        <source>no permission to write there</source>
        <comment>chybí oprávnění k zápisu</comment>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <comment>disk je jen pro čtení</comment>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <comment>disk je plný</comment>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <comment>složka neexistuje</comment>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <comment>jméno je příliš dlouhé</comment>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <comment>složka téhož jména už existuje</comment>
        <translation>a folder of that name exists</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <comment>zápis selhal (%1)</comment>
        <translation>writing failed (%1)</translation>
    </message>
    <message>
        <source>.png, .bmp, .jpg or .svg</source>
        <comment>.png, .bmp, .jpg nebo .svg</comment>
        <translation>.png, .bmp, .jpg or .svg</translation>
    </message>
    <message>
        <source>.png, .bmp or .jpg</source>
        <comment>.png, .bmp nebo .jpg</comment>
        <translation>.png, .bmp or .jpg</translation>
    </message>
    <message>
        <source>Cannot save the picture to &apos;%1&apos;: %2</source>
        <comment>Obrázek nelze uložit do „%1“: %2</comment>
        <translation>Cannot save the picture to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>unknown file type (use %1)</source>
        <comment>neznámý typ souboru (použijte %1)</comment>
        <translation>unknown file type (use %1)</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <comment>obrázek je prázdný</comment>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>a JPEG holds at most %1 pixels per side</source>
        <comment>JPEG pojme nejvýše %1 pixelů na stranu</comment>
        <translation>a JPEG holds at most %1 pixels per side</translation>
    </message>
    <message>
        <source>encoder error (%1)</source>
        <comment>chyba kodéru (%1)</comment>
        <translation>encoder error (%1)</translation>
    </message>
    <message>
        <source>Draws the picture into a file without opening a window; the type by the extension: %1 (e.g. --output picture.png).</source>
        <comment>Nakreslí obrázek do souboru bez otevření okna; typ podle přípony: %1 (např. --output obrazek.png).</comment>
        <translation>Draws the picture into a file without opening a window; the type by the extension: %1 (e.g. --output picture.png).</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>SOUBOR</comment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Size of the --output picture in pixels, each side 1 to %1 (default %2; e.g. --size 2000x2000).</source>
        <comment>Rozměr obrázku pro --output v pixelech, každá strana 1 až %1 (výchozí %2; např. --size 2000x2000).</comment>
        <translation>Size of the --output picture in pixels, each side 1 to %1 (default %2; e.g. --size 2000x2000).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>ŠxV</comment>
        <translation>WxH</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <comment>volba --output potřebuje jméno souboru</comment>
        <translation>--output needs a file name</translation>
    </message>
    <message>
        <source>unknown picture type of &apos;%1&apos; (use %2)</source>
        <comment>neznámý typ obrázku „%1“ (použijte %2)</comment>
        <translation>unknown picture type of &apos;%1&apos; (use %2)</translation>
    </message>
    <message>
        <source>--size goes only with --output</source>
        <comment>volba --size platí jen spolu s --output</comment>
        <translation>--size goes only with --output</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give WxH, each side from 1 to %2, e.g. 2000x2000</source>
        <comment>chybná velikost „%1“: zadejte ŠxV, každou stranu od 1 do %2, např. 2000x2000</comment>
        <translation>bad size &apos;%1&apos;: give WxH, each side from 1 to %2, e.g. 2000x2000</translation>
    </message>
</context>
<context>
    <name>g2d::PictureFiles</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels): %3</source>
        <translation>Picture is too large (%1 x %2 pixels): %3</translation>
    </message>
    <message>
        <source>Not enough memory to load the picture: %1</source>
        <translation>Not enough memory to load the picture: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Cannot write file %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Bitmap image is not valid: %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Cannot read file %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap format (24-bit uncompressed expected): %1</source>
        <translation>Unsupported bitmap format (24-bit uncompressed expected): %1</translation>
    </message>
    <message>
        <source>Corrupt JPEG data: no scan data for component %1: %2</source>
        <translation>Corrupt JPEG data: no scan data for component %1: %2</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture: %1</source>
        <translation>Unsupported JPEG picture: %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension: %1</source>
        <translation>Unknown picture file extension: %1</translation>
    </message>
</context>
<context>
    <name>g2d::PictureMenu</name>
    <message>
        <source>&amp;Save Picture…</source>
        <comment>&amp;Uložit obrázek…</comment>
        <translation>&amp;Save Picture…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <comment>&amp;Kopírovat obrázek</comment>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <comment>&amp;Tisknout…</comment>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <comment>Obrázek PNG (*.png)</comment>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <comment>Obrázek BMP (*.bmp)</comment>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <comment>Obrázek JPEG (*.jpg *.jpeg)</comment>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>SVG vector image (*.svg)</source>
        <comment>Vektorový obrázek SVG (*.svg)</comment>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>Cannot print: the printer did not accept the job.</source>
        <comment>Tisk nelze zahájit: tiskárna nepřijala úlohu.</comment>
        <translation>Cannot print: the printer did not accept the job.</translation>
    </message>
</context>
<context>
    <name>g2d::RunGuarded</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Unexpected failure</translation>
    </message>
</context>
</TS>
