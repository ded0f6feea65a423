<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr_FR">
<context>
    <name>StatusText</name>
    <message numerus="yes">
        <source>%n itérations</source>
        <translation>
            <numerusform>%n itération</numerusform>
            <numerusform>%n itérations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lacunex::Announcer</name>
    <message numerus="yes">
        <source>fichier lu : %n positions</source>
        <translation>
            <numerusform>fichier lu : %n position</numerusform>
            <numerusform>fichier lu : %n positions</numerusform>
        </translation>
    </message>
</context>
</TS>
