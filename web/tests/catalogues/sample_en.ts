<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>language page</name>
        <message>
            <source>Zkouška jazyků</source>
            <translation>Language check</translation>
        </message>
        <message>
            <source>Dva kotouče a kolík</source>
            <translation>Two discs and a peg</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>stav</comment>
            <translation>Finished</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>tlačítko</comment>
            <translation>End</translation>
        </message>
        <message>
            <source>Další tah</source>
            <translation>Next move</translation>
        </message>
        <message>
            <source>Počet kotoučů</source>
            <translation>Number of discs</translation>
        </message>
        <message>
            <source>Věž</source>
            <translation>Tower</translation>
        </message>
    </context>
    <context>
        <name>sample</name>
        <message>
            <source>Kotouč</source>
            <translation>Disc</translation>
        </message>
        <message numerus="yes">
            <source>%n kotoučů</source>
            <translation>
                <numerusform>%n disc</numerusform>
                <numerusform>%n discs</numerusform>
            </translation>
        </message>
        <message>
            <source>Tah %1 z %2</source>
            <translation>Move %1 of %2</translation>
        </message>
        <message>
            <source>%1 kotoučů na kolíku %2</source>
            <translation>Peg %2 holds %1 discs</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>tlačítko</comment>
            <translation>End</translation>
        </message>
        <message>
            <source>Rozpracováno</source>
            <translation type="unfinished">Work in progress</translation>
        </message>
    </context>
</TS>
