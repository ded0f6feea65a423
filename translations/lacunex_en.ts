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
    <name>ExerciseText</name>
    <message>
        <source>Quelle position arrête le rectangle à droite ?</source>
        <translation>Which position stops the rectangle on the right?</translation>
    </message>
    <message>
        <source>le bord gauche</source>
        <translation>the left border</translation>
    </message>
    <message>
        <source>le bord droit</source>
        <translation>the right border</translation>
    </message>
    <message>
        <source>la position %1 (%2, %3)</source>
        <translation>position %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Question %1 / %2 : %3</source>
        <translation>Question %1 / %2: %3</translation>
    </message>
    <message>
        <source>Score : %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Juste : après G, aucune position n&apos;a son y strictement entre %1 et %2 ; le bord droit arrête le rectangle.</source>
        <translation>Right: after G, no position has its y strictly between %1 and %2; the right border stops the rectangle.</translation>
    </message>
    <message>
        <source>Juste : %1 est la première après G, par x, dont le y est strictement entre %2 et %3.</source>
        <translation>Right: %1 is the first after G, by x, whose y is strictly between %2 and %3.</translation>
    </message>
    <message>
        <source>Non : %1 est G lui-même ; le rectangle s&apos;arrête à une position après G.</source>
        <translation>No: %1 is G itself; the rectangle stops at a position after G.</translation>
    </message>
    <message>
        <source>Non : %1 n&apos;est pas après G (%2) dans l&apos;ordre des x.</source>
        <translation>No: %1 does not come after G (%2) in the order of x.</translation>
    </message>
    <message>
        <source>Non : %1 est sur la ligne y = %2 ; il faut un y strictement entre %3 et %4.</source>
        <translation>No: %1 lies on the line y = %2; the y must be strictly between %3 and %4.</translation>
    </message>
    <message>
        <source>Non : le y de %1 n&apos;est pas entre %2 et %3 : elle est hors de l&apos;intervalle.</source>
        <translation>No: the y of %1 is not between %2 and %3: it lies outside the interval.</translation>
    </message>
    <message>
        <source>Non : %1, elle aussi dans l&apos;intervalle, vient avant %2 en x et arrête le rectangle d&apos;abord.</source>
        <translation>No: %1, inside the interval too, comes before %2 in x and stops the rectangle first.</translation>
    </message>
    <message>
        <source>Non : %1, dont le y est entre %2 et %3, arrête le rectangle avant le bord droit.</source>
        <translation>No: %1, whose y is between %2 and %3, stops the rectangle before the right border.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 / %2, 1 indice</source>
        <translation>%1 / %2, 1 hint</translation>
    </message>
    <message>
        <source>%1 / %2, %3 indices</source>
        <translation>%1 / %2, %3 hints</translation>
    </message>
    <message>
        <source>%1 (interrompu)</source>
        <translation>%1 (interrupted)</translation>
    </message>
    <message>
        <source>Score : %1 · Espace ou → : fin</source>
        <translation>Score: %1 · Space or →: end</translation>
    </message>
    <message>
        <source>Score : %1 · Espace ou → : suite</source>
        <translation>Score: %1 · Space or →: next</translation>
    </message>
    <message>
        <source>Exercice arrêté : %1</source>
        <translation>Exercise stopped: %1</translation>
    </message>
    <message>
        <source>Exercice fini : %1</source>
        <translation>Exercise finished: %1</translation>
    </message>
    <message>
        <source>Questions manquées : %1</source>
        <translation>Questions missed: %1</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Aucune erreur</source>
        <translation>No mistake</translation>
    </message>
    <message>
        <source>Exercice arrêté</source>
        <translation>Exercise stopped</translation>
    </message>
    <message>
        <source>Exercice fini</source>
        <translation>Exercise finished</translation>
    </message>
    <message>
        <source>Score : %1 (%2 questions en tout)</source>
        <translation>Score: %1 (%2 questions in all)</translation>
    </message>
    <message>
        <source>Questions manquées : aucune</source>
        <translation>Questions missed: none</translation>
    </message>
    <message>
        <source>pas après G : %1</source>
        <translation>not after G: %1</translation>
    </message>
    <message>
        <source>y pas strictement dans l&apos;intervalle : %1</source>
        <translation>y not strictly inside the interval: %1</translation>
    </message>
    <message>
        <source>pas la première par x : %1</source>
        <translation>not the first by x: %1</translation>
    </message>
    <message>
        <source>le bord droit au lieu d&apos;une position : %1</source>
        <translation>the right border instead of a position: %1</translation>
    </message>
    <message>
        <source>Erreurs, par sorte :</source>
        <translation>Mistakes, by kind:</translation>
    </message>
    <message>
        <source>Exercice : question %1 / %2</source>
        <translation>Exercise: question %1 / %2</translation>
    </message>
    <message>
        <source>G : %1, x = %2</source>
        <translation>G: %1, x = %2</translation>
    </message>
    <message>
        <source>Intervalle : haut y = %1, bas y = %2 ; dYmin = %3</source>
        <translation>Interval: top y = %1, bottom y = %2; dYmin = %3</translation>
    </message>
    <message>
        <source>Indice : après G, aucune position n&apos;est dans l&apos;intervalle.</source>
        <translation>Hint: after G, no position lies inside the interval.</translation>
    </message>
    <message>
        <source>Indice : après G, dans l&apos;intervalle : %1.</source>
        <translation>Hint: after G, inside the interval: %1.</translation>
    </message>
    <message>
        <source>Clic sur une position, Fin pour le bord droit, ou les flèches puis Entrée ; H : indice ; Échap ou F4 : arrêter.</source>
        <translation>Click a position, End for the right border, or the arrows then Enter; H: hint; Escape or F4: stop.</translation>
    </message>
    <message>
        <source>Espace ou → : question suivante ; Échap ou F4 : arrêter.</source>
        <translation>Space or →: next question; Escape or F4: stop.</translation>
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
<context>
    <name>HelpWindow</name>
    <message>
        <source>L&apos;exercice : avant chaque rectangle que la démonstration examine, l&apos;image montre son côté gauche G et son intervalle (lignes magenta) et demande quelle position l&apos;arrête à droite ; la réponse est notée. F4 le démarre sur l&apos;ensemble à l&apos;écran.</source>
        <translation>The exercise: before each rectangle the demonstration examines, the picture shows its left side G and its interval (magenta lines) and asks which position stops it on the right; the answer is graded. F4 starts it on the set on screen.</translation>
    </message>
    <message>
        <source>Pendant l&apos;exercice (F4)</source>
        <translation>During the exercise (F4)</translation>
    </message>
    <message>
        <source>Clic sur une position</source>
        <translation>Click on a position</translation>
    </message>
    <message>
        <source>Répond avec la position la plus proche (à 12 pixels près) ; un clic à 8 pixels du bord droit répond « le bord droit », un clic ailleurs ne compte pas.</source>
        <translation>Answers with the nearest position (within 12 pixels); a click within 8 pixels of the right border answers &quot;the right border&quot;, a click elsewhere does not count.</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Répond « le bord droit ».</source>
        <translation>Answers &quot;the right border&quot;.</translation>
    </message>
    <message>
        <source>Tab, flèches, Entrée</source>
        <translation>Tab, arrows, Enter</translation>
    </message>
    <message>
        <source>Tab atteint l&apos;image (un cadre l&apos;entoure) ; les flèches mènent la sélection à la position la plus proche dans leur direction ; Entrée répond avec elle. Hors exercice, Entrée choisit la position comme un clic ; Échap ou Tab quitte l&apos;image.</source>
        <translation>Tab reaches the picture (a frame surrounds it); the arrows move the selection to the nearest position in their direction; Enter answers with it. Outside the exercise, Enter picks the position as a click does; Escape or Tab leaves the picture.</translation>
    </message>
    <message>
        <source>Indice : cercle les positions dans l&apos;intervalle après G ; la question compte à part (« 3 / 4, 1 indice »).</source>
        <translation>Hint: rings the positions inside the interval after G; the question counts apart (&quot;3 / 4, 1 hint&quot;).</translation>
    </message>
    <message>
        <source>Espace ou Flèche droite</source>
        <translation>Space or Right arrow</translation>
    </message>
    <message>
        <source>Après la réponse et sa correction : question suivante.</source>
        <translation>After the answer and its grading: the next question.</translation>
    </message>
    <message>
        <source>Échap ou F4</source>
        <translation>Escape or F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;exercice ; le score « juste / posées » est marqué « (interrompu) ». « Nouveau », « Chercher », « Ouvrir », « Nb de points » et « Hauteur mini » l&apos;arrêtent aussi ; Ctrl+Z attend sa fin.</source>
        <translation>Stops the exercise; the score &quot;right / asked&quot; is marked &quot;(interrupted)&quot;. &quot;New&quot;, &quot;Search&quot;, &quot;Open&quot;, &quot;Points&quot; and &quot;Min height&quot; stop it too; Ctrl+Z waits for its end.</translation>
    </message>
</context>
<context>
    <name>lacunex::MainWindow</name>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
</context>
</TS>
