<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trouve le plus grand rectangle vide entre des points, d&apos;un coup ou pas à pas.
Sans option, ouvre la fenêtre (et FICHIER s&apos;il est donné).</source>
        <translation>Finds the largest empty rectangle among points, at once or step by step.
Without an option, opens the window (and FILE when given).</translation>
    </message>
    <message>
        <source>Affiche cette aide et quitte.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Affiche la version et quitte.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Cherche sans fenêtre le plus grand rectangle vide des positions de FICHIER (« - » : l&apos;entrée standard) et écrit ce que « Sauvegarder » écrirait.</source>
        <translation>Finds the largest empty rectangle among the positions of FILE (&quot;-&quot;: standard input) without a window, and writes what &quot;Save&quot; would write.</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Hauteur minimale du rectangle, de 4 à 255 (20 par défaut), avec --find.</source>
        <translation>Minimum height of the rectangle, 4 to 255 (20 by default), with --find.</translation>
    </message>
    <message>
        <source>Écrit le résultat de --find dans SORTIE au lieu de la sortie standard.</source>
        <translation>Writes the result of --find to OUT instead of standard output.</translation>
    </message>
    <message>
        <source>SORTIE</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Fichier de positions à ouvrir dans la fenêtre.</source>
        <translation>Positions file to open in the window.</translation>
    </message>
    <message>
        <source>[FICHIER]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Argument en trop : %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>--min-height attend un nombre de 4 à 255, pas « %1 »</source>
        <translation>--min-height expects a number from 4 to 255, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--min-height et --output vont avec --find</source>
        <translation>--min-height and --output go with --find</translation>
    </message>
    <message>
        <source>Un seul fichier à la fois</source>
        <translation>One file at a time</translation>
    </message>
    <message>
        <source>aucune position lue</source>
        <translation>no positions read</translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>nom de fichier impossible à écrire dans le codage du système, refusé</source>
        <translation>file name the system&apos;s encoding cannot represent, refused</translation>
    </message>
    <message>
        <source>Voir « lacunex --help » pour l&apos;aide.</source>
        <translation>See &quot;lacunex --help&quot; for help.</translation>
    </message>
    <message>
        <source>option inattendue</source>
        <translation>unexpected option</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir la fenêtre, aucun affichage n&apos;a répondu (DISPLAY=%1)</source>
        <translation>cannot open the window, no display answered (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>pas d&apos;affichage (ni DISPLAY ni WAYLAND_DISPLAY) pour la fenêtre ; « lacunex --find FICHIER » cherche sans fenêtre</source>
        <translation>no display for the window (neither DISPLAY nor WAYLAND_DISPLAY is set); &quot;lacunex --find FILE&quot; searches without one</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Erreur d&apos;entrée-sortie inconnue</source>
        <translation>Unknown input/output error</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier mais un dossier</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire mais un tube nommé</source>
        <translation>This is not a regular file but a named pipe</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire mais un périphérique</source>
        <translation>This is not a regular file but a device</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire mais une socket</source>
        <translation>This is not a regular file but a socket</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire</source>
        <translation>This is not a regular file</translation>
    </message>
    <message>
        <source>Aucun programme ne lit ce tube nommé</source>
        <translation>No program is reading this named pipe</translation>
    </message>
</context>
</TS>
