<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr_FR">
<context>
    <name>ExplanationText</name>
    <message numerus="yes">
        <source>&lt;p&gt;%n positions strictement à l&apos;intérieur.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;%n position strictement à l&apos;intérieur.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;%n positions strictement à l&apos;intérieur.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message numerus="yes">
        <source>%Ln itérations</source>
        <translation>
            <numerusform>%Ln itération</numerusform>
            <numerusform>%Ln itérations</numerusform>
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
    <message numerus="yes">
        <source>%n rectangles</source>
        <translation>
            <numerusform>%n rectangle</numerusform>
            <numerusform>%n rectangles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n itérations</source>
        <translation>
            <numerusform>%n itération</numerusform>
            <numerusform>%n itérations</numerusform>
        </translation>
    </message>
</context>
</TS>
