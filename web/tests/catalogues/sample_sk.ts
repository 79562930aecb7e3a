<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>language page</name>
        <message>
            <source>Zkouška jazyků</source>
            <translation>Skúška jazykov</translation>
        </message>
        <message>
            <source>Dva kotouče a kolík</source>
            <translation>Dva disky a kolík</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>stav</comment>
            <translation>Koniec</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>tlačítko</comment>
            <translation>Koniec</translation>
        </message>
        <message>
            <source>Další tah</source>
            <translation>Ďalší ťah</translation>
        </message>
        <message>
            <source>Počet kotoučů</source>
            <translation>Počet diskov</translation>
        </message>
        <message>
            <source>Věž</source>
            <translation>Veža</translation>
        </message>
    </context>
    <context>
        <name>sample</name>
        <message>
            <source>Kotouč</source>
            <translation>Disk</translation>
        </message>
        <message numerus="yes">
            <source>%n kotoučů</source>
            <translation>
                <numerusform>%n disk</numerusform>
                <numerusform>%n disky</numerusform>
                <numerusform>%n diskov</numerusform>
            </translation>
        </message>
        <message>
            <source>Tah %1 z %2</source>
            <translation>Ťah %1 z %2</translation>
        </message>
        <message>
            <source>%1 kotoučů na kolíku %2</source>
            <translation>%1 diskov na kolíku %2</translation>
        </message>
        <message>
            <source>Konec</source>
            <comment>tlačítko</comment>
            <translation>Koniec</translation>
        </message>
        <message>
            <source>Rozpracováno</source>
            <translation type="unfinished"></translation>
        </message>
    </context>
</TS>
