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
    <message>
        <source>l&apos;entrée standard est fermée</source>
        <translation>standard input is closed</translation>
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
    <message>
        <source>Écriture annulée : le programme qui lit ce fichier n&apos;a reçu qu&apos;une partie du contenu</source>
        <translation>Writing cancelled: the program reading this file received only part of the content</translation>
    </message>
</context>
<context>
    <name>PictureAccessible</name>
    <message>
        <source>Image des positions</source>
        <translation>Picture of the positions</translation>
    </message>
    <message>
        <source>gauche %1, haut %2, droite %3, bas %4, aire %5</source>
        <translation>left %1, top %2, right %3, bottom %4, area %5</translation>
    </message>
    <message>
        <source>position %1 : x %2, y %3</source>
        <translation>position %1: x %2, y %3</translation>
    </message>
    <message>
        <source>meilleur rectangle : %1</source>
        <translation>best rectangle: %1</translation>
    </message>
    <message>
        <source>rectangle examiné n° %1 : %2</source>
        <translation>examined rectangle no. %1: %2</translation>
    </message>
</context>
<context>
    <name>lacunex::Announcer</name>
    <message>
        <source>Annonces de la démonstration, des recherches et des fichiers</source>
        <translation>Announcements of the demonstration, the searches and the files</translation>
    </message>
    <message>
        <source>nouveau meilleur</source>
        <translation>new best</translation>
    </message>
    <message>
        <source>pas meilleur</source>
        <translation>not better</translation>
    </message>
    <message>
        <source>rectangle n° %1 : %2 × %3, aire %4, %5</source>
        <translation>rectangle no. %1: %2 × %3, area %4, %5</translation>
    </message>
    <message>
        <source>aucun rectangle trouvé</source>
        <translation>no rectangle found</translation>
    </message>
    <message>
        <source>aire %1 : gauche %2, haut %3, droite %4, bas %5</source>
        <translation>area %1: left %2, top %3, right %4, bottom %5</translation>
    </message>
    <message>
        <source>fichier lu : %1 positions</source>
        <translation>file read: %1 positions</translation>
    </message>
</context>
<context>
    <name>lacunex::ComplexityWindow</name>
    <message>
        <source>Mesure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Graine</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Progression de la mesure</source>
        <translation>Progress of the measurement</translation>
    </message>
    <message>
        <source>Graphique des mesures</source>
        <translation>Plot of the measurements</translation>
    </message>
    <message>
        <source>Le travail de la recherche selon le nombre de positions, sur des axes logarithmiques</source>
        <translation>The search&apos;s work by the number of positions, on logarithmic axes</translation>
    </message>
    <message>
        <source>État de la mesure</source>
        <translation>State of the measurement</translation>
    </message>
</context>
<context>
    <name>lacunex::ExplanationWindow</name>
    <message>
        <source>Explication de l&apos;étape</source>
        <translation>Explanation of the step</translation>
    </message>
    <message>
        <source>Ce que fait la recherche à l&apos;étape montrée</source>
        <translation>What the search does at the step shown</translation>
    </message>
</context>
<context>
    <name>lacunex::HelpWindow</name>
    <message>
        <source>Texte de l&apos;aide</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Le programme, ses touches et la légende de l&apos;image</source>
        <translation>The program, its keys and the picture&apos;s legend</translation>
    </message>
</context>
<context>
    <name>lacunex::LegendView</name>
    <message>
        <source>Légende de l&apos;image</source>
        <translation>Legend of the picture</translation>
    </message>
</context>
</TS>
