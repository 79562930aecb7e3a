<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>language page</name>
        <message>
            <source>Zkouška jazyků</source>
            <translation>Zkouška jazyků</translation>
        </message>
        <message>
            <source>Dva kotouče a kolík</source>
            <translation>Dva kotouče a kolík</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>stav</comment>
            <translation>Konec</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>tlačítko</comment>
            <translation>Konec</translation>
        </message>
        <message>
            <source>Další tah</source>
            <translation>Další tah</translation>
        </message>
        <message>
            <source>Počet kotoučů</source>
            <translation>Počet kotoučů</translation>
        </message>
        <message>
            <source>Věž</source>
            <translation>Věž</translation>
        </message>
    </context>
    <context>
        <name>sample</name>
        <message>
            <source>Kotouč</source>
            <translation>Kotouč</translation>
        </message>
        <message numerus="yes">
            <source>%n kotoučů</source>
            <translation>
                <numerusform>%n kotouč</numerusform>
                <numerusform>%n kotouče</numerusform>
                <numerusform>%n kotoučů</numerusform>
            </translation>
        </message>
        <message>
            <source>Tah %1 z %2</source>
            <translation>Tah %1 z %2</translation>
        </message>
        <message>
            <source>%1 kotoučů na kolíku %2</source>
            <translation>%1 kotoučů na kolíku %2</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>tlačítko</comment>
            <translation>Konec</translation>
        </message>
        <message>
            <source>Rozpracováno</source>
            <translation>Rozpracováno</translation>
        </message>
    </context>
</TS>
