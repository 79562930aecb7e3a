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
            <source>Print the program's version and exit.</source>
            <comment>Vypíše verzi programu a skončí.</comment>
            <translation>Print the program's version and exit.</translation>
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
            <source>unknown option '%1'</source>
            <comment>neznámá volba „%1“</comment>
            <translation>unknown option '%1'</translation>
        </message>
        <message>
            <source>unexpected argument '%1'</source>
            <comment>nečekaný argument „%1“</comment>
            <translation>unexpected argument '%1'</translation>
        </message>
        <message>
            <source>unknown language '%1' (languages: %2)</source>
            <comment>neznámý jazyk „%1“ (jazyky: %2)</comment>
            <translation>unknown language '%1' (languages: %2)</translation>
        </message>
    </context>
</TS>
