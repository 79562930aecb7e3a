<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>discmover page</name>
    <message>
        <source>Odkaz na toto rozestavení je ve schránce:</source>
        <translation>Odkaz na toto rozestavení je ve schránce:</translation>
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
        <source>Přehrát</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Kolíky a jejich kotouče odspodu: </source>
        <translation>Kolíky a jejich kotouče odspodu: </translation>
    </message>
    <message>
        <source>Hanojské věže</source>
        <translation>Hanojské věže</translation>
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
        <source>Počet kotoučů</source>
        <translation>Počet kotoučů</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Řešení</translation>
    </message>
    <message>
        <source>Věže</source>
        <translation>Věže</translation>
    </message>
    <message>
        <source>Graf stavů</source>
        <translation>Graf stavů</translation>
    </message>
    <message>
        <source>Na začátek</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation>Krok zpět</translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation>Krok vpřed</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Od jednoho tahu za dvě sekundy po padesát tahů za sekundu</source>
        <translation>Od jednoho tahu za dvě sekundy po padesát tahů za sekundu</translation>
    </message>
    <message>
        <source>Hraj sám</source>
        <translation>Hraj sám</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>discmover::CommandLine</name>
    <message>
        <source>na obrázek %1x%2 není dost paměti</source>
        <translation>na obrázek %1x%2 není dost paměti</translation>
    </message>
    <message>
        <source>Vypíše tahy Hanojských věží nebo rozestavení kotoučů po kterémkoli z nich.</source>
        <translation>Vypíše tahy Hanojských věží nebo rozestavení kotoučů po kterémkoli z nich.</translation>
    </message>
    <message>
        <source>Vypíše seznam tahů pro N kotoučů (1 až 30), jeden tah na řádek, stejně jako v okně (příklad: discmover --discs 3).</source>
        <translation>Vypíše seznam tahů pro N kotoučů (1 až 30), jeden tah na řádek, stejně jako v okně (příklad: discmover --discs 3).</translation>
    </message>
    <message>
        <source>S volbou --discs vypíše rozestavení po tahu K (0 až 2^N − 1): tři řádky, kolík a jeho kotouče odspodu, 1 je nejmenší (příklad: discmover --discs 5 --after 12).</source>
        <translation>S volbou --discs vypíše rozestavení po tahu K (0 až 2^N − 1): tři řádky, kolík a jeho kotouče odspodu, 1 je nejmenší (příklad: discmover --discs 5 --after 12).</translation>
    </message>
    <message>
        <source>S volbou --discs (1 až 7) nakreslí do souboru z --output graf stavů: každé rozestavení kotoučů jako bod, každý tah jako čáru; s --after K vyznačí cestu řešení po tah K (příklad: discmover --discs 4 --graph --after 5 --output graf.png).</source>
        <translation>S volbou --discs (1 až 7) nakreslí do souboru z --output graf stavů: každé rozestavení kotoučů jako bod, každý tah jako čáru; s --after K vyznačí cestu řešení po tah K (příklad: discmover --discs 4 --graph --after 5 --output graf.png).</translation>
    </message>
    <message>
        <source>volba --output potřebuje i volbu --graph</source>
        <translation>volba --output potřebuje i volbu --graph</translation>
    </message>
    <message>
        <source>volba --graph potřebuje i volbu --output SOUBOR</source>
        <translation>volba --graph potřebuje i volbu --output SOUBOR</translation>
    </message>
    <message>
        <source>seznam tahů nelze zapsat na standardní výstup</source>
        <translation>seznam tahů nelze zapsat na standardní výstup</translation>
    </message>
    <message>
        <source>rozestavení nelze zapsat na standardní výstup</source>
        <translation>rozestavení nelze zapsat na standardní výstup</translation>
    </message>
</context>
<context>
    <name>discmover::GraphView</name>
    <message>
        <source>Graf stavů</source>
        <translation>Graf stavů</translation>
    </message>
    <message>
        <source>Graf stavů je jen pro 1 až %1 kotoučů.</source>
        <translation>Graf stavů je jen pro 1 až %1 kotoučů.</translation>
    </message>
</context>
<context>
    <name>discmover::Hanoi</name>
    <message>
        <source>Přenes kotouč z %1 na %2</source>
        <translation>Přenes kotouč z %1 na %2</translation>
    </message>
</context>
<context>
    <name>discmover::MainWindow</name>
    <message>
        <source>1 tah</source>
        <translation>1 tah</translation>
    </message>
    <message>
        <source>%1 tahy</source>
        <translation>%1 tahy</translation>
    </message>
    <message>
        <source>%1 tahů</source>
        <translation>%1 tahů</translation>
    </message>
    <message>
        <source>Počet kotoučů</source>
        <translation>Počet kotoučů</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Řešení</translation>
    </message>
    <message>
        <source>Na začátek</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Krok zpět</source>
        <translation>Krok zpět</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Krok vpřed</source>
        <translation>Krok vpřed</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Hraj sám</source>
        <translation>Hraj sám</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Graf stavů</source>
        <translation>Graf stavů</translation>
    </message>
    <message>
        <source>Hanojské věže</source>
        <translation>Hanojské věže</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Od jednoho tahu za dvě sekundy po padesát tahů za sekundu</source>
        <translation>Od jednoho tahu za dvě sekundy po padesát tahů za sekundu</translation>
    </message>
    <message>
        <source>Žádný kotouč.</source>
        <translation>Žádný kotouč.</translation>
    </message>
    <message>
        <source>Začátek, řešení má %1.</source>
        <translation>Začátek, řešení má %1.</translation>
    </message>
    <message>
        <source>Tah %1 z %2</source>
        <translation>Tah %1 z %2</translation>
    </message>
    <message>
        <source>Tento tah nejde: na kolíku není žádný kotouč.</source>
        <translation>Tento tah nejde: na kolíku není žádný kotouč.</translation>
    </message>
    <message>
        <source>Tento tah nejde: větší kotouč nesmí ležet na menším.</source>
        <translation>Tento tah nejde: větší kotouč nesmí ležet na menším.</translation>
    </message>
    <message>
        <source>Tento tah nejde: kolíky jsou jen 1, 2 a 3.</source>
        <translation>Tento tah nejde: kolíky jsou jen 1, 2 a 3.</translation>
    </message>
    <message>
        <source>Vyřešeno! Počet tahů: %1 (nejméně %2).</source>
        <translation>Vyřešeno! Počet tahů: %1 (nejméně %2).</translation>
    </message>
    <message>
        <source>Tahy: %1 (nejméně %2)</source>
        <translation>Tahy: %1 (nejméně %2)</translation>
    </message>
    <message>
        <source>Další tah je na řádku %1: z %2 na %3.</source>
        <translation>Další tah je na řádku %1: z %2 na %3.</translation>
    </message>
    <message>
        <source>Mimo nejkratší řešení. Nejlepší tah: z %1 na %2, do cíle pak %3.</source>
        <translation>Mimo nejkratší řešení. Nejlepší tah: z %1 na %2, do cíle pak %3.</translation>
    </message>
</context>
<context>
    <name>discmover::Options</name>
    <message>
        <source>tah musí být celé číslo od 0 do %1 pro %2 kotouč, ne „%3“</source>
        <translation>tah musí být celé číslo od 0 do %1 pro %2 kotouč, ne „%3“</translation>
    </message>
    <message>
        <source>tah musí být celé číslo od 0 do %1 pro %2 kotouče, ne „%3“</source>
        <translation>tah musí být celé číslo od 0 do %1 pro %2 kotouče, ne „%3“</translation>
    </message>
    <message>
        <source>tah musí být celé číslo od 0 do %1 pro %2 kotoučů, ne „%3“</source>
        <translation>tah musí být celé číslo od 0 do %1 pro %2 kotoučů, ne „%3“</translation>
    </message>
    <message>
        <source>neznámá volba „--%1“</source>
        <translation>neznámá volba „--%1“</translation>
    </message>
    <message>
        <source>volba --%1 je zadána víckrát</source>
        <translation>volba --%1 je zadána víckrát</translation>
    </message>
    <message>
        <source>volba --graph nemá hodnotu</source>
        <translation>volba --graph nemá hodnotu</translation>
    </message>
    <message>
        <source>volba --after potřebuje i volbu --discs</source>
        <translation>volba --after potřebuje i volbu --discs</translation>
    </message>
    <message>
        <source>volba --graph potřebuje i volbu --discs</source>
        <translation>volba --graph potřebuje i volbu --discs</translation>
    </message>
    <message>
        <source>chybí volba --discs</source>
        <translation>chybí volba --discs</translation>
    </message>
    <message>
        <source>pro graf stavů musí být počet kotoučů celé číslo od 1 do %1, ne „%2“</source>
        <translation>pro graf stavů musí být počet kotoučů celé číslo od 1 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>počet kotoučů musí být celé číslo od 1 do %1, ne „%2“</source>
        <translation>počet kotoučů musí být celé číslo od 1 do %1, ne „%2“</translation>
    </message>
</context>
<context>
    <name>discmover::TowersView</name>
    <message>
        <source>Věže</source>
        <translation>Věže</translation>
    </message>
</context>
</TS>
