<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>AnimationOptions</name>
    <message>
        <source>Exporter l&apos;animation</source>
        <translation>Export the animation</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>comme la démonstration (%1 ms)</source>
        <translation>as the demonstration (%1 ms)</translation>
    </message>
    <message>
        <source>Version claire (fond blanc, traits de 2 pixels) pour diapositives et impression</source>
        <translation>Light version (white background, 2-pixel lines) for slides and print</translation>
    </message>
    <message>
        <source>Durée de chaque image :</source>
        <translation>Time of each frame:</translation>
    </message>
    <message>
        <source>Une image par décision du balayage (comme Ctrl+→), pas seulement par rectangle examiné</source>
        <translation>One frame per decision of the sweep (as Ctrl+→), not only per examined rectangle</translation>
    </message>
</context>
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
    <message>
        <source>Hauteur minimale du rectangle : avec --find de 4 à 255 (20 par défaut), avec --points un nombre positif ou nul (0 par défaut).</source>
        <translation>Minimum height of the rectangle: with --find 4 to 255 (20 by default), with --points a number of 0 or more (0 by default).</translation>
    </message>
    <message>
        <source>Écrit le résultat de --find dans SORTIE au lieu de la sortie standard (« - » : la sortie standard).</source>
        <translation>Writes the result of --find to OUT instead of standard output (&quot;-&quot;: standard output).</translation>
    </message>
    <message>
        <source>Boîte où chercher, avec --points (par défaut, la boîte englobante des points).</source>
        <translation>Box to search in, with --points (by default, the points&apos; bounding box).</translation>
    </message>
    <message>
        <source>Avec --points, ignore les points hors de la boîte au lieu de les refuser, et les compte.</source>
        <translation>With --points, leaves out the points outside the box instead of refusing them, and counts them.</translation>
    </message>
    <message>
        <source>option répétée : %1</source>
        <translation>option given twice: %1</translation>
    </message>
    <message>
        <source>--%1 va avec %2</source>
        <translation>--%1 goes with %2</translation>
    </message>
    <message>
        <source>--output attend un nom de fichier, ou « - » pour la sortie standard</source>
        <translation>--output expects a file name, or &quot;-&quot; for standard output</translation>
    </message>
    <message>
        <source>--box attend XMIN,YMIN,XMAX,YMAX, quatre nombres avec XMIN &lt; XMAX et YMIN &lt; YMAX, pas « %1 »</source>
        <translation>--box expects XMIN,YMIN,XMAX,YMAX, four numbers with XMIN &lt; XMAX and YMIN &lt; YMAX, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--min-height attend un nombre positif ou nul, pas « %1 »</source>
        <translation>--min-height expects a number of 0 or more, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>pas deux nombres</source>
        <translation>not two numbers</translation>
    </message>
    <message>
        <source>nombre infini ou NaN</source>
        <translation>infinite number or NaN</translation>
    </message>
    <message>
        <source>nombre trop grand ou trop petit</source>
        <translation>number too large or too small</translation>
    </message>
    <message>
        <source>point hors de la boîte (--clip l&apos;ignorerait)</source>
        <translation>point outside the box (--clip would leave it out)</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour tant de points</source>
        <translation>not enough memory for so many points</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>points hors de la boîte ignorés : %1</source>
        <translation>points outside the box left out: %1</translation>
    </message>
    <message>
        <source>aucun point, et pas de --box</source>
        <translation>no point, and no --box</translation>
    </message>
    <message>
        <source>les points sont alignés : leur boîte englobante est plate ; donnez --box</source>
        <translation>the points are in line: their bounding box is flat; give --box</translation>
    </message>
    <message>
        <source>aucun rectangle vide plus haut que %1 dans la boîte</source>
        <translation>no empty rectangle taller than %1 in the box</translation>
    </message>
    <message>
        <source>Cherche le plus grand rectangle vide entre les points de FICHIER, deux nombres par ligne (« - » pour l&apos;entrée standard), et écrit sur une ligne xmin,ymin,xmax,ymax,aire.</source>
        <translation>Finds the largest empty rectangle among the points of FILE, two numbers a line (&quot;-&quot;: standard input), and writes xmin,ymin,xmax,ymax,area on one line.</translation>
    </message>
    <message>
        <source>des numéros de positions se répètent ou dépassent 255 : positions numérotées de nouveau dans l&apos;ordre du fichier</source>
        <translation>position numbers repeat or exceed 255: the positions are numbered again in the file&apos;s order</translation>
    </message>
    <message>
        <source>fichier ignoré</source>
        <translation>file skipped</translation>
    </message>
    <message>
        <source>aucun résultat lu</source>
        <translation>no result read</translation>
    </message>
    <message>
        <source>%1 est le résultat d&apos;une autre leçon que %2 (« %3 » et « %4 ») : une classe se compte sur une seule leçon</source>
        <translation>%1 is the result of another lesson than %2 (&quot;%3&quot; and &quot;%4&quot;): a class is counted over one lesson</translation>
    </message>
    <message>
        <source>résultats comptés : %1 sur %2</source>
        <translation>results counted: %1 of %2</translation>
    </message>
    <message>
        <source>Lit les fichiers de résultats des élèves donnés en arguments et écrit le tableau de la classe : question,kind,missed,students.</source>
        <translation>Reads the students&apos; result files given as arguments and writes the class table: question,kind,missed,students.</translation>
    </message>
    <message>
        <source>Avec --class, ajoute une ligne par élève avec son score.</source>
        <translation>With --class, adds one line per student with the score.</translation>
    </message>
    <message>
        <source>--find, --points et --class ne vont pas ensemble</source>
        <translation>--find, --points and --class do not go together</translation>
    </message>
    <message>
        <source>--class attend des fichiers de résultats</source>
        <translation>--class expects result files</translation>
    </message>
</context>
<context>
    <name>DemoAnimation</name>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>nouveau meilleur</source>
        <translation>new best</translation>
    </message>
    <message>
        <source>égal</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>plus petit</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>réponse · %1</source>
        <translation>answer · %1</translation>
    </message>
    <message>
        <source>rectangle n° %1 / %2 · %3 · %4</source>
        <translation>rectangle no. %1 / %2 · %3 · %4</translation>
    </message>
    <message>
        <source>décision %1 / %2 · %3</source>
        <translation>decision %1 / %2 · %3</translation>
    </message>
</context>
<context>
    <name>ExerciseSheet</name>
    <message>
        <source>le bord droit</source>
        <translation>the right border</translation>
    </message>
    <message>
        <source>la position %1 (%2, %3)</source>
        <translation>position %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Question %1 : G en x = %2, intervalle de y = %3 à %4. Quelle position arrête le rectangle à droite ?</source>
        <translation>Question %1: G at x = %2, interval from y = %3 to %4. Which position stops the rectangle on the right?</translation>
    </message>
    <message>
        <source>Réponse : %1.</source>
        <translation>Answer: %1.</translation>
    </message>
    <message>
        <source>Réponse : ..................................</source>
        <translation>Answer: ..................................</translation>
    </message>
    <message>
        <source>l&apos;exercice n&apos;a aucune question</source>
        <translation>the exercise has no question</translation>
    </message>
    <message>
        <source>Lacunex — corrigé de l&apos;exercice</source>
        <translation>Lacunex — exercise answer key</translation>
    </message>
    <message>
        <source>Lacunex — feuille d&apos;exercice</source>
        <translation>Lacunex — exercise sheet</translation>
    </message>
    <message>
        <source>le PDF n&apos;a pas pu être commencé</source>
        <translation>the PDF could not be started</translation>
    </message>
    <message>
        <source>%1 positions · « Hauteur mini » %2 · %3 questions. Pour chaque rectangle que la démonstration examine, son côté gauche G et son intervalle sont en tirets : quelle position l&apos;arrête à droite (ou le bord droit) ?</source>
        <translation>%1 positions · &quot;Min height&quot; %2 · %3 questions. For each rectangle the demonstration examines, its left side G and its interval are dashed: which position stops it on the right (or the right border)?</translation>
    </message>
    <message>
        <source>le PDF n&apos;a pas pu être terminé</source>
        <translation>the PDF could not be finished</translation>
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
        <source>Clic sur une position, Fin pour le bord droit, ou les flèches puis Entrée ; H : indice ; Échap ou F4 : arrêter.</source>
        <translation>Click a position, End for the right border, or the arrows then Enter; H: hint; Escape or F4: stop.</translation>
    </message>
    <message>
        <source>Espace ou → : question suivante ; Échap ou F4 : arrêter.</source>
        <translation>Space or →: next question; Escape or F4: stop.</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 questions manquées, la liste dans « Explications » (F2)</source>
        <translation>%1 questions missed, listed in &quot;Explanations&quot; (F2)</translation>
    </message>
    <message>
        <source>Score : %1 · %2 questions en tout</source>
        <translation>Score: %1 · %2 questions in all</translation>
    </message>
    <message>
        <source>Cet intervalle est-il assez haut ?</source>
        <translation>Is this interval tall enough?</translation>
    </message>
    <message>
        <source>Nouveau meilleur ?</source>
        <translation>New best?</translation>
    </message>
    <message>
        <source>Quelle partie le balayage poursuit-il ?</source>
        <translation>Which part does the sweep go on with?</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>la partie du haut</source>
        <translation>the upper part</translation>
    </message>
    <message>
        <source>la partie du bas</source>
        <translation>the lower part</translation>
    </message>
    <message>
        <source>aucune partie</source>
        <translation>no part</translation>
    </message>
    <message>
        <source>hauteur %1 &gt; dYmin %2 : l&apos;intervalle est examiné (ligne 7).</source>
        <translation>height %1 &gt; dYmin %2: the interval is examined (line 7).</translation>
    </message>
    <message>
        <source>hauteur %1 ≤ dYmin %2 : l&apos;intervalle est abandonné (ligne 7).</source>
        <translation>height %1 ≤ dYmin %2: the interval is given up (line 7).</translation>
    </message>
    <message>
        <source>aire %1 &gt; meilleure %2 : nouveau meilleur rectangle (ligne 10).</source>
        <translation>area %1 &gt; best %2: a new best rectangle (line 10).</translation>
    </message>
    <message>
        <source>%1 dYmin monte à %2.</source>
        <translation>%1 dYmin rises to %2.</translation>
    </message>
    <message>
        <source>aire %1 ≤ meilleure %2 : le rectangle est mis de côté (ligne 10).</source>
        <translation>area %1 ≤ best %2: the rectangle is set aside (line 10).</translation>
    </message>
    <message>
        <source>D est le bord droit : la partie est finie, aucune ne continue (ligne 11).</source>
        <translation>D is the right border: the part is done, none goes on (line 11).</translation>
    </message>
    <message>
        <source>depuis le bord gauche, les deux parties sont balayées, celle du haut d&apos;abord : y = %1 … %2 ; celle du bas, y = %2 … %3, attend (ligne 12).</source>
        <translation>from the left border, both parts are swept, the upper one first: y = %1 … %2; the lower one, y = %2 … %3, waits (line 12).</translation>
    </message>
    <message>
        <source>yD %1 &gt; yG %2 : seule la partie du haut, y = %3 … %1, contient G et continue ; l&apos;autre est laissée (ligne 12).</source>
        <translation>yD %1 &gt; yG %2: only the upper part, y = %3 … %1, holds G and goes on; the other one is dropped (line 12).</translation>
    </message>
    <message>
        <source>yD %1 &lt; yG %2 : seule la partie du bas, y = %1 … %3, contient G et continue ; l&apos;autre est laissée (ligne 13).</source>
        <translation>yD %1 &lt; yG %2: only the lower part, y = %1 … %3, holds G and goes on; the other one is dropped (line 13).</translation>
    </message>
    <message>
        <source>yD = yG = %1 : aucune partie ne contient G strictement ; la partie est finie (ligne 14).</source>
        <translation>yD = yG = %1: neither part holds G strictly; the part is done (line 14).</translation>
    </message>
    <message>
        <source>Juste : %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Non : %1</source>
        <translation>No: %1</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Rectangle examiné : D = %1 ; largeur %2 × hauteur %3 = aire %4 ; meilleure aire jusqu&apos;ici : %5</source>
        <translation>Rectangle examined: D = %1; width %2 × height %3 = area %4; best area so far: %5</translation>
    </message>
    <message>
        <source>D = le bord droit</source>
        <translation>D = the right border</translation>
    </message>
    <message>
        <source>D = %1 ; G : %2</source>
        <translation>D = %1; G: %2</translation>
    </message>
    <message>
        <source>y = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>O ou Y : oui ; N : non ; H : indice ; Échap ou F4 : arrêter.</source>
        <translation>Y or O: yes; N: no; H: hint; Escape or F4: stop.</translation>
    </message>
    <message>
        <source>↑ : la partie du haut ; ↓ : la partie du bas ; Fin : aucune (le passage ou la partie est fini) ; H : indice ; Échap ou F4 : arrêter.</source>
        <translation>↑: the upper part; ↓: the lower part; End: none (the pass or the part is over); H: hint; Escape or F4: stop.</translation>
    </message>
    <message>
        <source>Indice : comparez la hauteur, bas − haut, à dYmin ; l&apos;intervalle n&apos;est examiné que s&apos;il est strictement plus haut (ligne 7).</source>
        <translation>Hint: compare the height, bottom − top, with dYmin; the interval is examined only when it is strictly taller (line 7).</translation>
    </message>
    <message>
        <source>Indice : comparez l&apos;aire, largeur × hauteur, à la meilleure aire ; seule une aire strictement plus grande fait un nouveau meilleur (ligne 10).</source>
        <translation>Hint: compare the area, width × height, with the best area; only a strictly larger area makes a new best (line 10).</translation>
    </message>
    <message>
        <source>Indice : au bord droit, aucune partie ne continue ; depuis le bord gauche, la partie du haut d&apos;abord ; depuis une position, la partie qui contient le y de G : yD &gt; yG, celle du haut ; yD &lt; yG, celle du bas ; égaux, aucune.</source>
        <translation>Hint: at the right border, no part goes on; from the left border, the upper part first; from a position, the part that holds G&apos;s y: yD &gt; yG, the upper one; yD &lt; yG, the lower one; equal, none.</translation>
    </message>
    <message>
        <source>Indice : parcourez les positions après G par x ; la première dont le y est strictement entre %1 et %2 arrête le rectangle, sinon le bord droit.</source>
        <translation>Hint: go through the positions after G by x; the first whose y is strictly between %1 and %2 stops the rectangle, or else the right border.</translation>
    </message>
    <message>
        <source>Indice : le rectangle s&apos;arrête à la première position après G, par x, dont le y est strictement dans l&apos;intervalle ; les candidates, cerclées : %1.</source>
        <translation>Hint: the rectangle stops at the first position after G, by x, whose y is strictly inside the interval; the candidates, ringed: %1.</translation>
    </message>
    <message>
        <source>Aucune position n&apos;a son y strictement entre %1 et %2.</source>
        <translation>No position has its y strictly between %1 and %2.</translation>
    </message>
    <message>
        <source>Dans l&apos;intervalle y = %1 … %2, par x : %3 ; G est à x = %4.</source>
        <translation>Inside the interval y = %1 … %2, by x: %3; G is at x = %4.</translation>
    </message>
    <message>
        <source>dans l&apos;intervalle</source>
        <translation>inside the interval</translation>
    </message>
    <message>
        <source>hors de l&apos;intervalle</source>
        <translation>outside the interval</translation>
    </message>
    <message>
        <source>c&apos;est G</source>
        <translation>it is G</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>pas posée</source>
        <translation>not asked</translation>
    </message>
    <message>
        <source>votre réponse, %1, est juste</source>
        <translation>your answer, %1, is right</translation>
    </message>
    <message>
        <source>votre réponse : %1</source>
        <translation>your answer: %1</translation>
    </message>
    <message>
        <source>Revue, question %1 / %2 : %3
Réponse : %4 ; %5</source>
        <translation>Review, question %1 / %2: %3
Answer: %4; %5</translation>
    </message>
    <message>
        <source>← / → : revoir les questions, la première manquée d&apos;abord, avec la bonne réponse dessinée.</source>
        <translation>← / →: review the questions, the first missed one first, with the right answer drawn.</translation>
    </message>
    <message>
        <source>« Cet intervalle est-il assez haut ? » : %1</source>
        <translation>&quot;Is this interval tall enough?&quot;: %1</translation>
    </message>
    <message>
        <source>« Quelle position arrête le rectangle à droite ? » : %1</source>
        <translation>&quot;Which position stops the rectangle on the right?&quot;: %1</translation>
    </message>
    <message>
        <source>« Nouveau meilleur ? » : %1</source>
        <translation>&quot;New best?&quot;: %1</translation>
    </message>
    <message>
        <source>« Quelle partie le balayage poursuit-il ? » : %1</source>
        <translation>&quot;Which part does the sweep go on with?&quot;: %1</translation>
    </message>
    <message>
        <source>Questions manquées, par question :</source>
        <translation>Questions missed, by question:</translation>
    </message>
    <message>
        <source>Revue : question %1 / %2</source>
        <translation>Review: question %1 / %2</translation>
    </message>
</context>
<context>
    <name>ExplanationText</name>
    <message>
        <source>meilleur ← aucun ; dYmin ← « Hauteur mini »</source>
        <translation>best ← none; dYmin ← &quot;Min height&quot;</translation>
    </message>
    <message>
        <source>pour G = le bord gauche (x = 0), puis chaque position par x croissant :</source>
        <translation>for G = the left border (x = 0), then each position by increasing x:</translation>
    </message>
    <message>
        <source>  si (1200 − xG) × (dYmin + 1) ≤ meilleure aire : dYmin ← meilleure aire ÷ (1200 − xG)</source>
        <translation>  if (1200 − xG) × (dYmin + 1) ≤ best area: dYmin ← best area ÷ (1200 − xG)</translation>
    </message>
    <message>
        <source>  balayer(G, haut = 0, bas = 799)</source>
        <translation>  sweep(G, top = 0, bottom = 799)</translation>
    </message>
    <message>
        <source>réponse : le meilleur rectangle</source>
        <translation>answer: the best rectangle</translation>
    </message>
    <message>
        <source>balayer(G, haut, bas) :</source>
        <translation>sweep(G, top, bottom):</translation>
    </message>
    <message>
        <source>  si bas − haut ≤ dYmin : abandonner (trop bas)   ← chaque passage ici est une itération</source>
        <translation>  if bottom − top ≤ dYmin: give up (too low)   ← each pass here is one iteration</translation>
    </message>
    <message>
        <source>  D ← 1re position après G (par x) où haut &lt; y &lt; bas, sinon le bord droit</source>
        <translation>  D ← 1st position after G (by x) with top &lt; y &lt; bottom, else the right border</translation>
    </message>
    <message>
        <source>  examiner le rectangle G…D × haut…bas : aire = largeur × hauteur</source>
        <translation>  examine the rectangle G…D × top…bottom: area = width × height</translation>
    </message>
    <message>
        <source>  si aire &gt; meilleure aire : nouveau meilleur ; relever dYmin comme en 3</source>
        <translation>  if area &gt; best area: new best; raise dYmin as in 3</translation>
    </message>
    <message>
        <source>  si D est le bord droit : fini</source>
        <translation>  if D is the right border: done</translation>
    </message>
    <message>
        <source>  si yD &gt; yG ou G = bord : balayer(G, haut, yD)   ← la partie du haut d&apos;abord</source>
        <translation>  if yD &gt; yG or G = border: sweep(G, top, yD)   ← the upper part first</translation>
    </message>
    <message>
        <source>  si yD &lt; yG ou G = bord : haut ← yD ; reprendre en 7   ← puis celle du bas</source>
        <translation>  if yD &lt; yG or G = border: top ← yD; resume at 7   ← then the lower part</translation>
    </message>
    <message>
        <source>  sinon : fini (la partie qui contient G est faite)</source>
        <translation>  else: done (the part that holds G is done)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Le balayage&lt;/h3&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;1&quot;&gt;</source>
        <translation>&lt;h3&gt;The sweep&lt;/h3&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;1&quot;&gt;</translation>
    </message>
    <message>
        <source>la position %1 (%2, %3)</source>
        <translation>position %1 (%2, %3)</translation>
    </message>
    <message>
        <source> … (%1 en tout)</source>
        <translation> … (%1 in all)</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>le bord de l&apos;image</source>
        <translation>the border of the picture</translation>
    </message>
    <message>
        <source>rien</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>les positions </source>
        <translation>positions </translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;gauche x = %1 : %2&lt;/li&gt;&lt;li&gt;haut y = %3 : %4&lt;/li&gt;&lt;li&gt;droite x = %5 : %6&lt;/li&gt;&lt;li&gt;bas y = %7 : %8&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;left x = %1: %2&lt;/li&gt;&lt;li&gt;top y = %3: %4&lt;/li&gt;&lt;li&gt;right x = %5: %6&lt;/li&gt;&lt;li&gt;bottom y = %7: %8&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>le bord gauche de l&apos;image (x = 0)</source>
        <translation>the left border of the picture (x = 0)</translation>
    </message>
    <message>
        <source>largeur %1 × hauteur %2 = aire %3</source>
        <translation>width %1 × height %2 = area %3</translation>
    </message>
    <message>
        <source>aucun pour l&apos;instant</source>
        <translation>none so far</translation>
    </message>
    <message>
        <source>aire %1, de x = %2 à %3 et de y = %4 à %5</source>
        <translation>area %1, from x = %2 to %3 and from y = %4 to %5</translation>
    </message>
    <message>
        <source>Une itération est un passage à la ligne 7, le test de hauteur : une fois à chaque appel de balayer et une fois à chaque « reprendre en 7 ». Chacune regarde un intervalle, qui est examiné ou abandonné parce que trop bas. C&apos;est le nombre que montre « itération » dans l&apos;image et, à la fin, la ligne d&apos;état (« itérations »).</source>
        <translation>An iteration is one pass through line 7, the height test: once at each call of sweep and once at each &quot;resume at 7&quot;. Each one looks at an interval, which is either examined or given up as too low. It is the number that &quot;iteration&quot; shows on the picture and, at the end, the status line (&quot;iterations&quot;).</translation>
    </message>
    <message>
        <source>le passage depuis %1 est fini : il n&apos;avait plus d&apos;intervalle à chercher</source>
        <translation>the pass from %1 is done: it had no interval left to search</translation>
    </message>
    <message>
        <source>%1 passages sont finis, de celui depuis %2 à celui depuis %3 ; ceux qui n&apos;ont rien dessiné avaient tous leurs intervalles trop bas</source>
        <translation>%1 passes are done, from the one from %2 to the one from %3; those that drew nothing had all their intervals too low</translation>
    </message>
    <message>
        <source>&lt;p&gt;Depuis le rectangle précédent : </source>
        <translation>&lt;p&gt;Since the previous rectangle: </translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Rectangle examiné n° %1 (itération %2)&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Examined rectangle no. %1 (iteration %2)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Passage depuis %1. L&apos;intervalle va de y = %2 à y = %3 (hauteur %4 &amp;gt; dYmin %5) ; son côté droit D est %6.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pass from %1. The interval runs from y = %2 to y = %3 (height %4 &amp;gt; dYmin %5); its right side D is %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>le bord droit (x = 1199)</source>
        <translation>the right border (x = 1199)</translation>
    </message>
    <message>
        <source>&lt;p&gt;La position %1, entre G et D dans l&apos;ordre des x, ne l&apos;arrête pas : son y n&apos;est pas strictement entre %2 et %3 (au-dessus, au-dessous ou sur un côté).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Position %1, between G and D in x order, does not stop it: its y is not strictly between %2 and %3 (above, below or on a side).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Les positions %1, entre G et D dans l&apos;ordre des x, ne l&apos;arrêtent pas : leur y n&apos;est pas strictement entre %2 et %3 (au-dessus, au-dessous ou sur un côté).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Positions %1, between G and D in x order, do not stop it: their y is not strictly between %2 and %3 (above, below or on a side).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus grand que le meilleur jusqu&apos;ici (aire %1) : c&apos;est le &lt;b&gt;nouveau meilleur&lt;/b&gt; (ligne 10).</source>
        <translation>Larger than the best so far (area %1): it is the &lt;b&gt;new best&lt;/b&gt; (line 10).</translation>
    </message>
    <message>
        <source>C&apos;est le premier : le &lt;b&gt;nouveau meilleur&lt;/b&gt; (ligne 10).</source>
        <translation>It is the first: the &lt;b&gt;new best&lt;/b&gt; (line 10).</translation>
    </message>
    <message>
        <source> dYmin monte de %1 à %2 : %3 ÷ %4.</source>
        <translation> dYmin rises from %1 to %2: %3 ÷ %4.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Compteurs&lt;/h3&gt;&lt;p&gt;Rectangles examinés : &lt;b&gt;%1&lt;/b&gt; ; itérations : &lt;b&gt;%2&lt;/b&gt;. %3&lt;/p&gt;&lt;p&gt;Meilleur jusqu&apos;ici : %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Counters&lt;/h3&gt;&lt;p&gt;Rectangles examined: &lt;b&gt;%1&lt;/b&gt;; iterations: &lt;b&gt;%2&lt;/b&gt;. %3&lt;/p&gt;&lt;p&gt;Best so far: %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Une recherche naïve essaierait chaque choix de gauche et de droite parmi les %1 x distincts (positions et bords) et de haut et de bas parmi les %2 y distincts : &lt;b&gt;%3&lt;/b&gt; rectangles, chacun à vérifier contre les %4 positions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A naive search would try every choice of left and right among the %1 distinct x values (positions and borders) and of top and bottom among the %2 distinct y values: &lt;b&gt;%3&lt;/b&gt; rectangles, each to be checked against the %4 positions.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ce qui borne chaque côté (une position sur le côté l&apos;empêche de s&apos;agrandir) :&lt;/p&gt;</source>
        <translation>&lt;p&gt;What bounds each side (a position on the side keeps it from growing):&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aucune position n&apos;est strictement à l&apos;intérieur ; celles sur les côtés sont permises.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No position is strictly inside; those on the sides are allowed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Réponse&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Answer&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Meilleur rectangle montré (pas forcément la réponse)&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Best rectangle shown (not necessarily the answer)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;L&apos;ensemble a été préparé à nouveau&lt;/b&gt; (nouvelle « Hauteur mini » ou fichier ouvert) après l&apos;itération %1 (rectangle n° %2) : le meilleur a été effacé, et celui-ci est le meilleur des itérations %3 à %4 seulement, pas forcément le plus grand rectangle vide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The set was prepared again&lt;/b&gt; (new &quot;Min height&quot; or file opened) after iteration %1 (rectangle no. %2): the best was cleared, and this one is only the best of iterations %3 to %4, not necessarily the largest empty rectangle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;« Chercher » donne la réponse ; « Sauvegarder » la cherche avant d&apos;écrire.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&quot;Search&quot; gives the answer; &quot;Save&quot; searches for it before writing.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Fin de la démonstration&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;End of the demonstration&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;La démonstration a été interrompue&lt;/b&gt; après l&apos;itération %1 : le meilleur rectangle trouvé jusque-là n&apos;est pas forcément le plus grand.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The demonstration was interrupted&lt;/b&gt; after iteration %1: the best rectangle found so far is not necessarily the largest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Le balayage s&apos;arrête quand tous les passages sont faits : celui du bord gauche et un par position, %1 en tout.%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;The sweep stops when all passes are done: the one from the left border and one per position, %1 in all.%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source> dYmin (%1) a atteint ou dépassé 799, la hauteur du plus haut intervalle possible : aucun intervalle ne pouvait plus être assez haut, les derniers passages se sont arrêtés dès leur première itération.</source>
        <translation> dYmin (%1) reached or passed 799, the height of the tallest possible interval: no interval could be tall enough any more, and the last passes stopped at their first iteration.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Total : &lt;b&gt;%1&lt;/b&gt; rectangles examinés, &lt;b&gt;%2&lt;/b&gt; itérations. %3&lt;/p&gt;</source>
        <translation>&lt;p&gt;Total: &lt;b&gt;%1&lt;/b&gt; rectangles examined, &lt;b&gt;%2&lt;/b&gt; iterations. %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aucun rectangle plus haut que « Hauteur mini » (%1) n&apos;a été trouvé.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No rectangle taller than &quot;Min height&quot; (%1) was found.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Autre rectangle que la démonstration, même aire&lt;/b&gt; : la démonstration a fini sur %1, la recherche rapide garde %2, tous deux d&apos;aire %3. Les deux sont justes : il y a plusieurs plus grands rectangles vides, et chaque recherche garde le premier qu&apos;elle rencontre.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Another rectangle than the demonstration&apos;s, same area&lt;/b&gt;: the demonstration ended on %1, the fast search keeps %2, both of area %3. Both are right: there are several largest empty rectangles, and each search keeps the first one it meets.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Résultat de la recherche rapide&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Result of the fast search&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aucun rectangle plus haut que « Hauteur mini » (%1) n&apos;existe.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No rectangle taller than &quot;Min height&quot; (%1) exists.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Le plus grand rectangle vide plus haut que « Hauteur mini » (%1).&lt;/p&gt;</source>
        <translation>&lt;p&gt;The largest empty rectangle taller than &quot;Min height&quot; (%1).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;La recherche rapide examine les mêmes rectangles que la démonstration, sans rien dessiner, mais dans un autre ordre : depuis le bord gauche elle cherche la partie du bas avant celle du haut. Parmi des rectangles d&apos;aire égale, chacune garde le premier qu&apos;elle rencontre : elles peuvent donc en garder deux différents, de même aire.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The fast search examines the same rectangles as the demonstration, without drawing anything, but in another order: from the left border it searches the lower part before the upper one. Among rectangles of equal area, each keeps the first one it meets: so they may keep two different ones, of the same area.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;La démonstration commence (ou l&apos;ensemble vient de changer) : le prochain rectangle examiné s&apos;affichera ici.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The demonstration is starting (or the set has just changed): the next examined rectangle will be shown here.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Rectangle n° %1 sur %2 examinés jusqu&apos;ici (← / → pour parcourir).&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Rectangle no. %1 of %2 examined so far (← / → to browse).&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;« Chercher » trouve le plus grand rectangle vide d&apos;un coup ; Ctrl + « Chercher » lance la démonstration, que ce panneau explique pas à pas.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&quot;Search&quot; finds the largest empty rectangle at once; Ctrl + &quot;Search&quot; starts the demonstration, which this panel explains step by step.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;%n positions strictement à l&apos;intérieur.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;%n position strictly inside.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;%n positions strictly inside.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Aussi grand que le meilleur jusqu&apos;ici (aire %1), pas plus : le premier trouvé reste (ligne 10).</source>
        <translation>As large as the best so far (area %1), not larger: the first one found stays (line 10).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Plus petit&lt;/b&gt; que le meilleur jusqu&apos;ici (aire %1) : il est écarté (ligne 10).</source>
        <translation>&lt;b&gt;Smaller&lt;/b&gt; than the best so far (area %1): it is discarded (line 10).</translation>
    </message>
    <message>
        <source>&lt;p&gt;Durée de la recherche : &lt;b&gt;%1 µs&lt;/b&gt; (mesurée pendant la recherche sur ces %2 positions ; la ligne d&apos;état compte en millisecondes).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Search time: &lt;b&gt;%1 µs&lt;/b&gt; (measured during the search over these %2 positions; the status line counts in milliseconds).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;dYmin = %1&lt;/b&gt; : un intervalle de hauteur au plus dYmin est abandonné sans être examiné ; seul un intervalle plus haut est examiné, sans être sûr de battre le meilleur. dYmin part de « Hauteur mini » et ne fait que monter (lignes 3 et 10) : un rectangle qui part de G a moins de 1200 − xG de large ; s&apos;il n&apos;est pas plus haut que meilleure aire ÷ (1200 − xG), son aire ne dépasse pas la meilleure et il ne peut pas la battre. dYmin garantit cela seulement : un rectangle à peine plus haut peut encore être plus petit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;dYmin = %1&lt;/b&gt;: an interval at most dYmin high is given up without being examined; only a taller interval is examined, with no certainty of beating the best. dYmin starts at &quot;Min height&quot; and only rises (lines 3 and 10): a rectangle starting at G is less than 1200 − xG wide; if it is no taller than best area ÷ (1200 − xG), its area does not exceed the best one and it cannot beat it. dYmin guarantees that much only: a rectangle just taller may still be smaller.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;dYmin à l&apos;arrêt : %1 (après le rectangle n° %2, le dernier montré).&lt;/p&gt;</source>
        <translation>&lt;p&gt;dYmin when stopped: %1 (after rectangle no. %2, the last one shown).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;dYmin à la fin : %1. Chaque hausse (ligne 3 au début d&apos;un passage, ligne 10 après un nouveau meilleur) le met à meilleure aire ÷ (1200 − xG) ; les derniers passages partent près du bord droit, où cette largeur est petite : dYmin y dépasse souvent 799, la hauteur du plus haut intervalle. Ce n&apos;est pas une hauteur de rectangle, seulement la limite sous laquelle les derniers passages abandonnent tout intervalle.&lt;/p&gt;</source>
        <translation>&lt;p&gt;dYmin at the end: %1. Each rise (line 3 at the start of a pass, line 10 after a new best) sets it to best area ÷ (1200 − xG); the last passes start near the right border, where that width is small: there dYmin often exceeds 799, the height of the tallest interval. It is no rectangle&apos;s height, only the limit below which the last passes give up every interval.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Totaux&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Totals&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Démonstration finie : rectangle n° %1 sur %2 examinés (← / → pour parcourir ; → après le dernier revient à la fin).&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Demonstration finished: rectangle no. %1 of %2 examined (← / → to browse; → after the last one returns to the end).&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>au début du passage depuis %1, dYmin est monté de %2 à %3 (ligne 3)</source>
        <translation>at the start of the pass from %1, dYmin rose from %2 to %3 (line 3)</translation>
    </message>
    <message>
        <source>dYmin est monté à %1 au début d&apos;un passage (ligne 3)</source>
        <translation>dYmin rose to %1 at the start of a pass (line 3)</translation>
    </message>
    <message>
        <source>position %1 (%2, %3)</source>
        <translation>position %1 (%2, %3)</translation>
    </message>
    <message>
        <source>D = %1, %2 : seule la partie qui contient G (y = %3 … %4) continue ; l&apos;autre est laissée (ligne 14)</source>
        <translation>D = %1, %2: only the part that holds G (y = %3 … %4) goes on; the other is dropped (line 14)</translation>
    </message>
    <message>
        <source>aire %1 ≤ meilleure aire %2 : écarté (ligne 10)</source>
        <translation>area %1 ≤ best area %2: discarded (line 10)</translation>
    </message>
    <message>
        <source>aire %1 &gt; meilleure aire %2 : nouveau meilleur (ligne 10)</source>
        <translation>area %1 &gt; best area %2: new best (line 10)</translation>
    </message>
    <message>
        <source>aire %1 : le premier rectangle, nouveau meilleur (ligne 10)</source>
        <translation>area %1: the first rectangle, new best (line 10)</translation>
    </message>
    <message>
        <source> ; dYmin monte de %1 à %2 = %3 ÷ (1200 − %4)</source>
        <translation>; dYmin rises from %1 to %2 = %3 ÷ (1200 − %4)</translation>
    </message>
    <message>
        <source>&lt;p&gt;À faire : rien d&apos;autre dans ce passage.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To do: nothing else in this pass.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>y = %1 … %2</source>
        <translation>y = %1 … %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;À faire (la prochaine d&apos;abord) : %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To do (the next first): %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Décision %1 sur %2 · passage depuis %3&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Decision %1 of %2 · pass from %3&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Ctrl+← / Ctrl+→ : une décision en arrière / en avant ; ← / → : un rectangle examiné.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Ctrl+← / Ctrl+→: one decision back / forward; ← / →: one examined rectangle.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>début du passage depuis %1 : balayer(G, 0, 799), dYmin %2 (ligne 2)</source>
        <translation>start of the pass from %1: sweep(G, 0, 799), dYmin %2 (line 2)</translation>
    </message>
    <message>
        <source>dYmin monte de %1 à %2 au début du passage depuis %3 : meilleure aire %4 ÷ (1200 − %5) (ligne 3)</source>
        <translation>dYmin rises from %1 to %2 at the start of the pass from %3: best area %4 ÷ (1200 − %5) (line 3)</translation>
    </message>
    <message>
        <source>intervalle y = %1 … %2 examiné : hauteur %3 &gt; dYmin %4 (ligne 7)</source>
        <translation>interval y = %1 … %2 examined: height %3 &gt; dYmin %4 (line 7)</translation>
    </message>
    <message>
        <source>intervalle y = %1 … %2 abandonné : hauteur %3 ≤ dYmin %4 (ligne 7)</source>
        <translation>interval y = %1 … %2 given up: height %3 ≤ dYmin %4 (line 7)</translation>
    </message>
    <message>
        <source>D = le bord droit (x = 1199) : aucune position après G n&apos;a %1 &lt; y &lt; %2 (ligne 8)</source>
        <translation>D = the right border (x = 1199): no position after G has %1 &lt; y &lt; %2 (line 8)</translation>
    </message>
    <message>
        <source>D = %1 : la première position après G avec %2 &lt; y &lt; %3 (ligne 8)</source>
        <translation>D = %1: the first position after G with %2 &lt; y &lt; %3 (line 8)</translation>
    </message>
    <message>
        <source>rectangle x = %1 … %2, y = %3 … %4 examiné : largeur %5 × hauteur %6 = aire %7 (ligne 9)</source>
        <translation>rectangle x = %1 … %2, y = %3 … %4 examined: width %5 × height %6 = area %7 (line 9)</translation>
    </message>
    <message>
        <source>D = %1 : la partie du haut, y = %2 … %3, est balayée d&apos;abord (ligne 12)</source>
        <translation>D = %1: the upper part, y = %2 … %3, is swept first (line 12)</translation>
    </message>
    <message>
        <source>D = %1 : la partie du bas, y = %2 … %3, est balayée ensuite (ligne 13)</source>
        <translation>D = %1: the lower part, y = %2 … %3, is swept next (line 13)</translation>
    </message>
    <message>
        <source>yD &gt; yG (ligne 12)</source>
        <translation>yD &gt; yG (line 12)</translation>
    </message>
    <message>
        <source>yD &lt; yG (ligne 13)</source>
        <translation>yD &lt; yG (line 13)</translation>
    </message>
    <message>
        <source>D = %1, yD = yG : aucune partie ne contient G strictement ; les deux sont laissées, la partie y = %2 … %3 est finie (ligne 14)</source>
        <translation>D = %1, yD = yG: neither part holds G strictly; both are dropped, the part y = %2 … %3 is done (line 14)</translation>
    </message>
    <message>
        <source>D est le bord droit : la partie y = %1 … %2 est finie (ligne 11)</source>
        <translation>D is the right border: the part y = %1 … %2 is done (line 11)</translation>
    </message>
    <message>
        <source>la partie du haut, y = %1 … %2, est faite ; celle du bas, y = %2 … %3, est laissée : la partie qui contient G est finie (ligne 14)</source>
        <translation>the upper part, y = %1 … %2, is done; the lower one, y = %2 … %3, is dropped: the part that holds G is done (line 14)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Décision %1 (%2 jusqu&apos;ici) · passage depuis %3&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Decision %1 (%2 so far) · pass from %3&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>1 intervalle abandonné parce que trop bas (hauteur ≤ dYmin, ligne 7)</source>
        <translation>1 interval given up as too low (height ≤ dYmin, line 7)</translation>
    </message>
    <message>
        <source>%1 intervalles abandonnés parce que trop bas (hauteur ≤ dYmin, ligne 7)</source>
        <translation>%1 intervals given up as too low (height ≤ dYmin, line 7)</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source> existe déjà.
Voulez-vous le remplacer ?</source>
        <translation> already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>

Exportation annulée : ce fichier n&apos;a pas été écrit ni modifié.</source>
        <translation>

Export cancelled: this file was neither written nor changed.</translation>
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
        <source>Ce nom de fichier ne peut pas s&apos;écrire dans le codage du système.</source>
        <translation>This file name cannot be written in the system&apos;s encoding.</translation>
    </message>
    <message>
        <source>Aucune position lue dans ce fichier.</source>
        <translation>No position read from this file.</translation>
    </message>
    <message>
        <source>Écriture annulée : le programme qui lit ce fichier n&apos;a reçu qu&apos;une partie du contenu</source>
        <translation>Writing cancelled: the program reading this file received only part of the content</translation>
    </message>
    <message>
        <source>Fichier ou dossier introuvable</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Permission refusée</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Système de fichiers en lecture seule</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Quota de disque dépassé</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Fichier trop gros</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Trop de liens symboliques dans le chemin</source>
        <translation>Too many symbolic links in the path</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Fichier occupé</source>
        <translation>File busy</translation>
    </message>
    <message>
        <source>Le programme qui lisait est parti</source>
        <translation>The program that was reading has gone</translation>
    </message>
    <message>
        <source>Ressource momentanément indisponible</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Lecture de %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Écriture dans %1…
Le programme qui lit ce fichier ne prend pas encore la suite.</source>
        <translation>Writing to %1…
The program reading this file is not taking the rest yet.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Lacunex — le plus grand rectangle vide</source>
        <translation>Lacunex — the largest empty rectangle</translation>
    </message>
    <message>
        <source>Aucun rectangle plus haut que « Hauteur mini » n&apos;a été trouvé.</source>
        <translation>No rectangle taller than &quot;Min height&quot; was found.</translation>
    </message>
    <message>
        <source>Le balayage</source>
        <translation>The sweep</translation>
    </message>
    <message>
        <source>Lacunex — polycopié de la démonstration</source>
        <translation>Lacunex — handout of the demonstration</translation>
    </message>
    <message>
        <source>le PDF n&apos;a pas pu être commencé</source>
        <translation>the PDF could not be started</translation>
    </message>
    <message>
        <source>le PDF n&apos;a pas pu être terminé</source>
        <translation>the PDF could not be finished</translation>
    </message>
    <message>
        <source>rectangles examinés n° %1 à %2</source>
        <translation>rectangles examined no. %1 to %2</translation>
    </message>
    <message>
        <source>%1 positions · « Hauteur mini » %2 · %3, un par case dans les pages suivantes</source>
        <translation>%1 positions · &quot;Min height&quot; %2 · %3, one per box in the following pages</translation>
    </message>
    <message>
        <source>largeur %1 × hauteur %2 = aire %3, de x = %4 à %5 et de y = %6 à %7.</source>
        <translation>width %1 × height %2 = area %3, from x = %4 to %5 and from y = %6 to %7.</translation>
    </message>
    <message>
        <source>Réponse : %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Meilleur rectangle montré, pas forcément le plus grand (%1) : %2</source>
        <translation>Best rectangle shown, not necessarily the largest (%1): %2</translation>
    </message>
    <message>
        <source>Dans chaque case : le rectangle examiné est uni quand il est le nouveau meilleur, hachuré quand il est plus petit que le meilleur ou égal ; le cadre gris est le meilleur jusqu&apos;ici ; la ligne en tirets part de G, le côté gauche du passage ; les positions entourées bornent le rectangle examiné.</source>
        <translation>In each box: the examined rectangle is plain when it is the new best, hatched when it is smaller than the best or equal; the grey frame is the best so far; the dashed line starts at G, the pass&apos;s left side; the ringed positions bound the examined rectangle.</translation>
    </message>
    <message>
        <source>Fin de la démonstration</source>
        <translation>End of the demonstration</translation>
    </message>
    <message>
        <source>aucune étape enregistrée</source>
        <translation>no step recorded</translation>
    </message>
    <message>
        <source>Rectangles examinés n° %1 à %2 sur %3</source>
        <translation>Rectangles examined no. %1 to %2 of %3</translation>
    </message>
    <message>
        <source>%1 positions · « Hauteur mini » %2 · %3, chacun avec les décisions du balayage qui y mènent dans les pages suivantes</source>
        <translation>%1 positions · &quot;Min height&quot; %2 · %3, each with the decisions of the sweep that lead to it in the following pages</translation>
    </message>
    <message>
        <source>Les décisions y sont dessinées : une bande rayée de traits horizontaux, de G au bord droit, est un intervalle abandonné parce que trop bas (ligne 7) ; à D, la partie qui continue est encadrée et la partie laissée hachurée de gris (lignes 12 à 14).</source>
        <translation>The decisions are drawn there: a band striped with horizontal lines, from G to the right border, is an interval given up as too low (line 7); at D, the part that goes on is framed and the part left out hatched in grey (lines 12 to 14).</translation>
    </message>
    <message>
        <source>Après le rectangle n° %1 : les décisions suivantes du balayage</source>
        <translation>After rectangle no. %1: the sweep&apos;s next decisions</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Les décisions qui y mènent :</source>
        <translation>The decisions that lead to it:</translation>
    </message>
    <message>
        <source>%1 · décisions %2 à %3 sur %4</source>
        <translation>%1 · decisions %2 to %3 of %4</translation>
    </message>
    <message>
        <source>%1 (suite)</source>
        <translation>%1 (continued)</translation>
    </message>
</context>
<context>
    <name>HandoutOptions</name>
    <message>
        <source>Exporter le polycopié — avec ou sans les décisions du balayage</source>
        <translation>Export the handout — with or without the sweep&apos;s decisions</translation>
    </message>
    <message>
        <source>Les décisions du balayage, étape par étape (comme Ctrl+→)</source>
        <translation>The sweep&apos;s decisions, step by step (as Ctrl+→)</translation>
    </message>
    <message>
        <source>Chaque rectangle examiné est suivi des décisions qui y mènent, dans les phrases du panneau « Explications » avec leur ligne de pseudo-code ; sa petite image montre les intervalles abandonnés en bandes, la partie gardée à D encadrée et la partie laissée hachurée. Sans cette case, quatre rectangles par page.</source>
        <translation>Each examined rectangle is followed by the decisions that lead to it, in the sentences of the &quot;Explanations&quot; panel with their pseudocode line; its small picture shows the given-up intervals as bands, the part kept at D framed and the part left out hatched. Without this box, four rectangles a page.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>ce fichier n&apos;est pas une leçon de Lacunex.</source>
        <translation>this file is not a Lacunex lesson.</translation>
    </message>
    <message>
        <source>leçon de version « %1 », que ce programme ne sait pas lire (il lit la version %2).</source>
        <translation>lesson of version &quot;%1&quot;, which this program cannot read (it reads version %2).</translation>
    </message>
    <message>
        <source>ligne sans « : », alors qu&apos;une leçon n&apos;a que des lignes « champ: valeur ».</source>
        <translation>line without &quot;:&quot;, while a lesson has only &quot;field: value&quot; lines.</translation>
    </message>
    <message>
        <source>champ inconnu « %1 ».</source>
        <translation>unknown field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>le champ « %1 » est déjà donné plus haut.</source>
        <translation>the field &quot;%1&quot; is already given above.</translation>
    </message>
    <message>
        <source>nombre incorrect ou hors limites dans le champ « %1 ».</source>
        <translation>bad or out-of-range number in the field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>valeur inconnue dans le champ « %1 ».</source>
        <translation>unknown value in the field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>texte qui n&apos;est pas en UTF-8 ou contient des caractères de contrôle.</source>
        <translation>text that is not UTF-8 or holds control characters.</translation>
    </message>
    <message>
        <source>ce numéro de position est déjà donné plus haut.</source>
        <translation>this position number is already given above.</translation>
    </message>
    <message>
        <source>plus de 256 positions.</source>
        <translation>more than 256 positions.</translation>
    </message>
    <message>
        <source>il manque le champ « %1 ».</source>
        <translation>the field &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>fichier trop grand pour une leçon.</source>
        <translation>file too large for a lesson.</translation>
    </message>
    <message>
        <source>Leçon refusée : %1</source>
        <translation>Lesson refused: %1</translation>
    </message>
    <message>
        <source>Leçon refusée, ligne %1 : %2</source>
        <translation>Lesson refused, line %1: %2</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>Enregistrer la leçon</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>lecon</source>
        <translation>lesson</translation>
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
    <name>PictureExports</name>
    <message>
        <source>Exporter l&apos;image</source>
        <translation>Export the picture</translation>
    </message>
    <message>
        <source>Exporter l&apos;animation</source>
        <translation>Export the animation</translation>
    </message>
    <message>
        <source>rectangle n° %1 — pas forcément la réponse : ensemble préparé à nouveau</source>
        <translation>rectangle no. %1 — not necessarily the answer: set prepared again</translation>
    </message>
    <message>
        <source>rectangle n° %1 — démonstration interrompue</source>
        <translation>rectangle no. %1 — demonstration interrupted</translation>
    </message>
    <message>
        <source>Écriture de l&apos;animation…</source>
        <translation>Writing the animation…</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exporter le polycopié</source>
        <translation>Export the handout</translation>
    </message>
    <message>
        <source>%1 — démonstration enregistrée à nouveau sur l&apos;ensemble à l&apos;écran</source>
        <translation>%1 — demonstration recorded afresh on the set on screen</translation>
    </message>
    <message>
        <source>Aucune étape de démonstration à exporter : lancez d&apos;abord une démonstration (Ctrl + Chercher).</source>
        <translation>No demonstration step to export: start a demonstration first (Ctrl + Search).</translation>
    </message>
    <message>
        <source>Exporter le corrigé</source>
        <translation>Export the answer key</translation>
    </message>
    <message>
        <source>Exporter la feuille d&apos;exercice</source>
        <translation>Export the exercise sheet</translation>
    </message>
</context>
<context>
    <name>PicturePainter</name>
    <message>
        <source>pause</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>fin · rectangle n° %1 sur %2</source>
        <translation>end · rectangle no. %1 of %2</translation>
    </message>
    <message>
        <source>itération %1</source>
        <translation>iteration %1</translation>
    </message>
    <message>
        <source>décision %1 sur %2 · ligne %3</source>
        <translation>decision %1 of %2 · line %3</translation>
    </message>
    <message>
        <source>décision %1 (%2 jusqu&apos;ici) · ligne %3</source>
        <translation>decision %1 (%2 so far) · line %3</translation>
    </message>
</context>
<context>
    <name>PositionsFiles</name>
    <message>
        <source>Ouvrir un fichier de positions</source>
        <translation>Open a positions file</translation>
    </message>
    <message>
        <source>Enregistrer position et résultat</source>
        <translation>Save positions and result</translation>
    </message>
    <message>
        <source>Ouvrir un fichier</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Des numéros de positions se répètent ou dépassent 255 : les positions sont numérotées de nouveau dans l&apos;ordre du fichier.</source>
        <translation>Position numbers repeat or exceed 255: the positions are numbered again in the file&apos;s order.</translation>
    </message>
</context>
<context>
    <name>ReadingNotes</name>
    <message>
        <source>la ligne %1 sort du format d&apos;un fichier sauvegardé (Num;X;Y) : le fichier est lu comme des lignes X;Y</source>
        <translation>line %1 leaves the layout of a saved file (Num;X;Y): the file is read as X;Y lines</translation>
    </message>
    <message>
        <source>positions lues : %1 ; au-delà, laissées de côté : %2 (%1 au plus)</source>
        <translation>positions read: %1; beyond them, left out: %2 (%1 at most)</translation>
    </message>
    <message>
        <source>lecture arrêtée à la ligne %1 (ligne vide) ; positions lues : %2</source>
        <translation>reading stopped at line %1 (empty line); positions read: %2</translation>
    </message>
    <message>
        <source>lecture arrêtée à la ligne %1 (pas de « ; ») ; positions lues : %2</source>
        <translation>reading stopped at line %1 (no &quot;;&quot;); positions read: %2</translation>
    </message>
    <message>
        <source>lignes sautées (pas une position dans l&apos;image) : %1</source>
        <translation>lines skipped (not a position in the picture): %1</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>ce fichier n&apos;est pas un résultat de Lacunex.</source>
        <translation>this file is not a Lacunex result.</translation>
    </message>
    <message>
        <source>résultat de version « %1 », que ce programme ne sait pas lire.</source>
        <translation>result of version &quot;%1&quot;, which this program cannot read.</translation>
    </message>
    <message>
        <source>champ « %1 » incorrect, inconnu ou répété.</source>
        <translation>field &quot;%1&quot; wrong, unknown or repeated.</translation>
    </message>
    <message>
        <source>le champ « %1 » manque.</source>
        <translation>the field &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>ligne de question incorrecte (six valeurs attendues : question, type, réponse, attendue, juste, indice).</source>
        <translation>wrong question line (six values expected: question, kind, answer, expected, right, hinted).</translation>
    </message>
    <message>
        <source>fichier trop grand pour un résultat.</source>
        <translation>file too large for a result.</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source> (interrompue)</source>
        <translation> (interrupted)</translation>
    </message>
    <message>
        <source> (meilleur des itérations %1 à %2)</source>
        <translation> (best of iterations %1 to %2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln itérations</source>
        <translation>
            <numerusform>%Ln iteration</numerusform>
            <numerusform>%Ln iterations</numerusform>
        </translation>
    </message>
    <message>
        <source>« %1 » va de %2 à %3 : %4 est devenu %5</source>
        <translation>&quot;%1&quot; runs from %2 to %3: %4 became %5</translation>
    </message>
    <message>
        <source>Les positions ne changent pas pendant l&apos;exercice (Échap ou F4 le termine).</source>
        <translation>The positions do not change during the exercise (Escape or F4 ends it).</translation>
    </message>
</context>
<context>
    <name>WindowParts</name>
    <message>
        <source>Fichier introuvable : %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Cette partie de Lacunex n&apos;a pas pu être chargée.</source>
        <translation>This part of Lacunex could not be loaded.</translation>
    </message>
</context>
<context>
    <name>lacunex::Announcer</name>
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
    <message numerus="yes">
        <source>fichier lu : %n positions</source>
        <translation>
            <numerusform>file read: %n position</numerusform>
            <numerusform>file read: %n positions</numerusform>
        </translation>
    </message>
    <message>
        <source>pause</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>reprise</source>
        <translation>resumed</translation>
    </message>
    <message>
        <source>vitesse ×%1 : un rectangle toutes les %2 ms</source>
        <translation>speed ×%1: one rectangle every %2 ms</translation>
    </message>
    <message>
        <source>interrompue : pas forcément la réponse</source>
        <translation>interrupted: not necessarily the answer</translation>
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
            <numerusform>%n iteration</numerusform>
            <numerusform>%n iterations</numerusform>
        </translation>
    </message>
    <message>
        <source>fin : %1 ; meilleur des itérations %2 à %3, pas forcément la réponse : %4</source>
        <translation>end: %1; best of iterations %2 to %3, not necessarily the answer: %4</translation>
    </message>
    <message>
        <source>fin : %1 ; réponse : %2</source>
        <translation>end: %1; answer: %2</translation>
    </message>
    <message>
        <source>position %1 ajoutée : x %2, y %3</source>
        <translation>position %1 added: x %2, y %3</translation>
    </message>
    <message>
        <source>position %1 supprimée</source>
        <translation>position %1 removed</translation>
    </message>
    <message>
        <source>rythme de la démonstration : %1</source>
        <translation>demonstration pace: %1</translation>
    </message>
</context>
<context>
    <name>lacunex::ClassWindow</name>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Questions les plus manquées</source>
        <translation>Questions most missed</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Manquée par</source>
        <translation>Missed by</translation>
    </message>
    <message>
        <source>Répondue par</source>
        <translation>Answered by</translation>
    </message>
    <message>
        <source>&amp;Ajouter des résultats…</source>
        <translation>&amp;Add results…</translation>
    </message>
    <message>
        <source>&amp;Vider</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>%1 : %2 — fichier ignoré.</source>
        <translation>%1: %2 — file skipped.</translation>
    </message>
    <message>
        <source>%1 : résultat d&apos;une autre leçon (« %2 ») que celle de la classe (« %3 ») — refusé.</source>
        <translation>%1: result of another lesson (&quot;%2&quot;) than the class&apos;s (&quot;%3&quot;) — refused.</translation>
    </message>
    <message>
        <source>Aucun résultat : « Ajouter des résultats… » en ouvre plusieurs à la fois.</source>
        <translation>No result: &quot;Add results…&quot; opens several at once.</translation>
    </message>
    <message>
        <source>Leçon « %1 » — résultats comptés : %2.</source>
        <translation>Lesson &quot;%1&quot; — results counted: %2.</translation>
    </message>
</context>
<context>
    <name>lacunex::ComplexityWindow</name>
    <message>
        <source>aléatoire</source>
        <translation>random</translation>
    </message>
    <message>
        <source>grille</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>diagonale</source>
        <translation>diagonal</translation>
    </message>
    <message>
        <source>colonnes</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>pire ensemble trouvé</source>
        <translation>worst set found</translation>
    </message>
    <message>
        <source>Rectangles examinés (démonstration)</source>
        <translation>Rectangles examined (demonstration)</translation>
    </message>
    <message>
        <source>Itérations (démonstration)</source>
        <translation>Iterations (demonstration)</translation>
    </message>
    <message>
        <source>Rectangles vides maximaux</source>
        <translation>Maximal empty rectangles</translation>
    </message>
    <message>
        <source>Temps de la recherche rapide (µs)</source>
        <translation>Fast search time (µs)</translation>
    </message>
    <message>
        <source>Complexité</source>
        <translation>Complexity</translation>
    </message>
    <message>
        <source>La même graine redonne les mêmes ensembles.</source>
        <translation>The same seed gives the same sets again.</translation>
    </message>
    <message>
        <source>&amp;Mesurer</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Exporter les mesures…</source>
        <translation>Export measurements…</translation>
    </message>
    <message>
        <source>Exporter le graphique…</source>
        <translation>Export chart…</translation>
    </message>
    <message>
        <source>Mesure :</source>
        <translation>Measure:</translation>
    </message>
    <message>
        <source>Graine :</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Mesure en cours…</source>
        <translation>Measuring…</translation>
    </message>
    <message>
        <source>Mesure annulée : %1 ensembles sur %2.</source>
        <translation>Measurement cancelled: %1 sets of %2.</translation>
    </message>
    <message>
        <source> en fonction de n</source>
        <translation> as a function of n</translation>
    </message>
    <message>
        <source>n (positions)</source>
        <translation>n (positions)</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>n (pointillés)</source>
        <translation>n (dotted)</translation>
    </message>
    <message>
        <source>n log n (tirets)</source>
        <translation>n log n (dashed)</translation>
    </message>
    <message>
        <source>n² (tirets-points)</source>
        <translation>n² (dash-dotted)</translation>
    </message>
    <message>
        <source> (%1 demandées)</source>
        <translation> (%1 requested)</translation>
    </message>
    <message>
        <source>Exporter les mesures</source>
        <translation>Export measurements</translation>
    </message>
    <message>
        <source>Exporter le graphique</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source> · graine %1 · hauteur mini %2</source>
        <translation> · seed %1 · min height %2</translation>
    </message>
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
        <translation>Measurement progress</translation>
    </message>
    <message>
        <source>Graphique des mesures</source>
        <translation>Plot of the measurements</translation>
    </message>
    <message>
        <source>Le travail de la recherche selon le nombre de positions, sur des axes logarithmiques</source>
        <translation>The search&apos;s work against the number of positions, on logarithmic axes</translation>
    </message>
    <message>
        <source>État de la mesure</source>
        <translation>Measurement status</translation>
    </message>
    <message>
        <source>Graine %1, hauteur mini %2. Exposants ajustés sur n = %3 … %4 dans l&apos;image 1200 × 800 : ils valent pour ces tailles, pas au-delà. Temps : chaque recherche répétée jusqu&apos;à durer au moins %5 µs en tout, médiane de %6 séries. « Pire ensemble trouvé » : le plus coûteux qu&apos;une recherche locale a trouvé pour cette image et « Hauteur mini » %2, pas le pire cas de l&apos;algorithme. Survol : valeurs ; clic : ouvre l&apos;ensemble dans la fenêtre principale.</source>
        <translation>Seed %1, min height %2. Exponents fitted over n = %3 … %4 in the 1200 × 800 picture: they hold for these sizes, not beyond. Times: each search repeated until it lasts at least %5 µs in all, median of %6 series. &quot;Worst set found&quot;: the costliest one a local search found for this picture and &quot;Min height&quot; %2, not the algorithm&apos;s worst case. Hover: values; click: opens the set in the main window.</translation>
    </message>
    <message>
        <source>%1, n = %2%3
Rectangles examinés : %4
Itérations : %5
Rectangles vides maximaux : %6
Recherche rapide : %7
Clic : ouvrir cet ensemble</source>
        <translation>%1, n = %2%3
Rectangles examined: %4
Iterations: %5
Maximal empty rectangles: %6
Fast search: %7
Click: open this set</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>trop court pour être mesuré</source>
        <translation>too short to measure</translation>
    </message>
    <message>
        <source>Tableau des mesures</source>
        <translation>Table of the measurements</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Les mesures en tableau à la place du graphique</source>
        <translation>The measurements as a table instead of the plot</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>Rien n&apos;est encore mesuré.</source>
        <translation>Nothing is measured yet.</translation>
    </message>
    <message>
        <source>%1 : exposants ajustés, %2.</source>
        <translation>%1: fitted exponents, %2.</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>lacunex::ControlBar</name>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Chercher</source>
        <translation>Sea&amp;rch</translation>
    </message>
    <message>
        <source>Recherche de solution
+ CTRL =&gt; Mode DEMO</source>
        <translation>Search for the solution
+ CTRL =&gt; DEMO mode</translation>
    </message>
    <message>
        <source>Nouvelles positions au hasard
+ CTRL =&gt; recherche aussitôt</source>
        <translation>New random positions
+ CTRL =&gt; search at once</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Nb de points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Hauteur mini</source>
        <translation>Min height</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de positions (une ligne X;Y par position)</source>
        <translation>Open a positions file (one X;Y line per position)</translation>
    </message>
    <message>
        <source>Enregistrer les positions et le rectangle trouvé
(après une recherche)</source>
        <translation>Save the positions and the rectangle found
(after a search)</translation>
    </message>
    <message>
        <source>Nombre de positions d&apos;un nouveau jeu, de 2 à 256</source>
        <translation>Number of positions in a new set, 2 to 256</translation>
    </message>
    <message>
        <source>Hauteur minimale du rectangle cherché, de 4 à 255</source>
        <translation>Minimum height of the rectangle searched for, 4 to 255</translation>
    </message>
</context>
<context>
    <name>lacunex::DemoPacing</name>
    <message>
        <source>Rythme de la démonstration</source>
        <translation>Demonstration pace</translation>
    </message>
    <message>
        <source>&amp;minuté : la pause de la vitesse choisie (250 ms à ×1)</source>
        <translation>ti&amp;med: the pause of the chosen speed (250 ms at ×1)</translation>
    </message>
    <message>
        <source>le temps de le &amp;dire : chaque rectangle le temps de sa phrase</source>
        <translation>time to &amp;say it: each rectangle as long as its sentence</translation>
    </message>
    <message>
        <source>a&amp;ttendre : chaque rectangle attend → ou Espace</source>
        <translation>&amp;wait: each rectangle waits for → or Space</translation>
    </message>
</context>
<context>
    <name>lacunex::ExerciseController</name>
    <message>
        <source>F4 : l&apos;exercice complet, toutes les décisions.</source>
        <translation>F4: the full exercise, every decision.</translation>
    </message>
    <message>
        <source>F4 : l&apos;échauffement, l&apos;arrêt à droite seulement.</source>
        <translation>F4: the warm-up, the right side only.</translation>
    </message>
    <message>
        <source>&amp;Exercice complet (F4)</source>
        <translation>&amp;Full exercise (F4)</translation>
    </message>
    <message>
        <source>Coché : l&apos;exercice demande toutes les décisions ; sinon seulement l&apos;arrêt à droite (Maj+F4).</source>
        <translation>Checked: the exercise asks every decision; otherwise only the right side (Shift+F4).</translation>
    </message>
</context>
<context>
    <name>lacunex::ExplanationWindow</name>
    <message>
        <source>Explications</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Explication de l&apos;étape</source>
        <translation>Explanation of the step</translation>
    </message>
    <message>
        <source>Ce que fait la recherche à l&apos;étape montrée</source>
        <translation>What the search does at the step shown</translation>
    </message>
    <message>
        <source>Texte &amp;agrandi (panneau et ligne d&apos;état)</source>
        <translation>&amp;Larger text (panel and status line)</translation>
    </message>
    <message>
        <source>Pseudo-code du balayage</source>
        <translation>The sweep&apos;s pseudocode</translation>
    </message>
</context>
<context>
    <name>lacunex::HelpWindow</name>
    <message>
        <source>Lacunex place jusqu&apos;à 256 positions sur une image de 1200 × 800 pixels et y cherche le plus grand rectangle vide : celui d&apos;aire maximale, aux côtés parallèles aux bords de l&apos;image, qui ne contient aucune position. La recherche donne son résultat d&apos;un coup, ou se déroule en démonstration animée qui montre un à un les rectangles examinés. Les positions se tirent au hasard, se modifient à la souris, et se lisent ou s&apos;écrivent dans des fichiers texte.</source>
        <translation>Lacunex places up to 256 positions on a picture of 1200 × 800 pixels and searches it for the largest empty rectangle: the one of greatest area, with sides parallel to the picture&apos;s borders, that contains no position. The search gives its result at once, or runs as an animated demonstration that shows the examined rectangles one by one. Positions are drawn at random, edited with the mouse, and read from or written to text files.</translation>
    </message>
    <message>
        <source>Boutons et clavier</source>
        <translation>Buttons and keys</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>« Nouveau » : tire un nouvel ensemble de « Nb de points » positions.</source>
        <translation>&quot;New&quot;: draws a new set of &quot;Points&quot; positions.</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>« Chercher » : cherche le plus grand rectangle vide plus haut que « Hauteur mini ».</source>
        <translation>&quot;Search&quot;: searches for the largest empty rectangle taller than &quot;Min height&quot;.</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>« Ouvrir » : lit un fichier de positions, ou un fichier sauvegardé avec ses numéros.</source>
        <translation>&quot;Open&quot;: reads a positions file, or a saved file with its numbers.</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>« Sauvegarder » : écrit les positions et le plus grand rectangle vide ; sans résultat à l&apos;écran (après une modification, une démonstration interrompue), la recherche est faite d&apos;abord. Rien pendant une démonstration.</source>
        <translation>&quot;Save&quot;: writes the positions and the largest empty rectangle; with no result on screen (after an edit, an interrupted demonstration), the search is done first. Nothing during a demonstration.</translation>
    </message>
    <message>
        <source>Ctrl + « Nouveau »</source>
        <translation>Ctrl + &quot;New&quot;</translation>
    </message>
    <message>
        <source>Nouvel ensemble, puis recherche immédiate.</source>
        <translation>New set, then an immediate search.</translation>
    </message>
    <message>
        <source>Ctrl + « Chercher »</source>
        <translation>Ctrl + &quot;Search&quot;</translation>
    </message>
    <message>
        <source>La démonstration : la recherche pas à pas, animée.</source>
        <translation>The demonstration: the search step by step, animated.</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copie l&apos;image affichée, à sa taille de 1200 × 800, sans les bandes autour.</source>
        <translation>Copies the picture shown, at its size of 1200 × 800, without the bands around it.</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Exporte l&apos;image en PNG ou SVG, à sa taille de 1200 × 800.</source>
        <translation>Exports the picture as PNG or SVG, at its size of 1200 × 800.</translation>
    </message>
    <message>
        <source>Ctrl+Maj+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Cette aide ; F1 ou Échap la referme.</source>
        <translation>This help; F1 or Esc closes it.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>« Explications » : dit pas à pas ce que fait la recherche et pourquoi (pseudo-code avec la ligne en cours, le rectangle montré, ce qui borne chaque côté, compteurs, fin, résultat de la recherche rapide en µs) ; l&apos;image cerne alors les positions qui bornent le rectangle. Ctrl++ / Ctrl+− dans le panneau grossissent ou réduisent le texte. F2 ou Échap le referme.</source>
        <translation>&quot;Explanations&quot;: says step by step what the search does and why (pseudocode with the current line, the rectangle shown, what bounds each side, counters, end, the fast search&apos;s result in µs); the picture then circles the positions that bound the rectangle. Ctrl++ / Ctrl+− in the panel enlarge or shrink the text. F2 or Esc closes it.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>« Complexité » : mesure le travail de la recherche sur des ensembles de 8 à 256 positions de plusieurs formes et le trace face à n, n log n et n² ; un clic sur un point ouvre son ensemble. F3 ou Échap la referme.</source>
        <translation>&quot;Complexity&quot;: measures the search&apos;s work on sets of 8 to 256 positions of several shapes and plots it against n, n log n and n²; a click on a point opens its set. F3 or Esc closes it.</translation>
    </message>
    <message>
        <source>Pendant une démonstration</source>
        <translation>During a demonstration</translation>
    </message>
    <message>
        <source>Ctrl maintenu</source>
        <translation>Ctrl held</translation>
    </message>
    <message>
        <source>Quatre fois plus lent.</source>
        <translation>Four times slower.</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Pause / reprise.</source>
        <translation>Pause / resume.</translation>
    </message>
    <message>
        <source>Flèche droite</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>Un rectangle en avant (Page suivante d&apos;une télécommande aussi).</source>
        <translation>One rectangle forward (also a remote&apos;s Page Down).</translation>
    </message>
    <message>
        <source>Flèche gauche</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>Un rectangle en arrière, met en pause (Page précédente aussi).</source>
        <translation>One rectangle back, and pause (also Page Up).</translation>
    </message>
    <message>
        <source>Après la fin</source>
        <translation>After the end</translation>
    </message>
    <message>
        <source>Flèches gauche et droite (Page précédente, suivante) : parcourent les rectangles enregistrés ; après le dernier, la fin revient. Ces touches marchent aussi depuis « Explications », l&apos;aide et « Complexité ».</source>
        <translation>Left and right arrows (Page Up, Page Down): browse the recorded rectangles; after the last one, the end returns. These keys also work from &quot;Explanations&quot;, the help and &quot;Complexity&quot;.</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>Vitesse ×2 / ÷2, de ×¼ à ×4.</source>
        <translation>Speed ×2 / ÷2, from ×¼ to ×4.</translation>
    </message>
    <message>
        <source>« dYmin = 141 »</source>
        <translation>&quot;dYmin = 141&quot;</translation>
    </message>
    <message>
        <source>La ligne d&apos;état montre la hauteur minimale de travail : un intervalle n&apos;est examiné que s&apos;il est plus haut. Elle part de « Hauteur mini » et monte quand un meilleur rectangle est trouvé ou qu&apos;un passage commence plus à droite, car un rectangle plus étroit doit être plus haut pour battre la meilleure aire.</source>
        <translation>The status line shows the working minimum height: an interval is examined only if it is taller. It starts at &quot;Min height&quot; and rises when a better rectangle is found or when a pass starts further right, since a narrower rectangle must be taller to beat the best area.</translation>
    </message>
    <message>
        <source>« itération 12 », « 13 itérations »</source>
        <translation>&quot;iteration 12&quot;, &quot;13 iterations&quot;</translation>
    </message>
    <message>
        <source>Comptent les itérations du balayage (passages au test de hauteur, ligne 7 du pseudo-code), trop basses comprises ; les rectangles montrés sont « rectangle n° k ».</source>
        <translation>Count the sweep&apos;s iterations (passes through the height test, line 7 of the pseudocode), too-low ones included; the rectangles shown are &quot;rectangle no. k&quot;.</translation>
    </message>
    <message>
        <source>« (meilleur des itérations 13 à 28) »</source>
        <translation>&quot;(best of iterations 13 to 28)&quot;</translation>
    </message>
    <message>
        <source>Après une nouvelle « Hauteur mini » pendant la démonstration : son meilleur rectangle ne couvre que ces itérations, ce n&apos;est pas forcément la réponse (« Chercher » la donne).</source>
        <translation>After a new &quot;Min height&quot; during the demonstration: its best rectangle covers only these iterations, and is not necessarily the answer (&quot;Search&quot; gives it).</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Arrête la démonstration.</source>
        <translation>Stops the demonstration.</translation>
    </message>
    <message>
        <source>Clic sur l&apos;image, « Nouveau », « Chercher »</source>
        <translation>Click on the picture, &quot;New&quot;, &quot;Search&quot;</translation>
    </message>
    <message>
        <source>Arrêtent aussi la démonstration, comme un nouveau « Nb de points » ou la fermeture de la fenêtre.</source>
        <translation>Also stop the demonstration, as does a new &quot;Points&quot; or closing the window.</translation>
    </message>
    <message>
        <source>Nouvelle « Hauteur mini »</source>
        <translation>New &quot;Min height&quot;</translation>
    </message>
    <message>
        <source>La démonstration continue.</source>
        <translation>The demonstration goes on.</translation>
    </message>
    <message>
        <source>Souris sur l&apos;image (hors démonstration)</source>
        <translation>Mouse on the picture (outside a demonstration)</translation>
    </message>
    <message>
        <source>Clic gauche</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>Choisit la position la plus proche et montre ses coordonnées.</source>
        <translation>Picks the nearest position and shows its coordinates.</translation>
    </message>
    <message>
        <source>Glisser</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Déplace la position choisie.</source>
        <translation>Moves the picked position.</translation>
    </message>
    <message>
        <source>Double-clic</source>
        <translation>Double-click</translation>
    </message>
    <message>
        <source>Ajoute une position.</source>
        <translation>Adds a position.</translation>
    </message>
    <message>
        <source>Suppr / Retour arrière</source>
        <translation>Delete / Backspace</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Maj+Z ou Ctrl+Y</source>
        <translation>Ctrl+Shift+Z or Ctrl+Y</translation>
    </message>
    <message>
        <source>Rétablir.</source>
        <translation>Redo.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fichiers</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Glisser-déposer</source>
        <translation>Drag and drop</translation>
    </message>
    <message>
        <source>Un fichier déposé sur la fenêtre est ouvert.</source>
        <translation>A file dropped on the window is opened.</translation>
    </message>
    <message>
        <source>Ligne de commande</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>lacunex &lt;fichier&gt; ouvre ce fichier au démarrage.</source>
        <translation>lacunex &lt;file&gt; opens that file at start-up.</translation>
    </message>
    <message>
        <source>Aide de Lacunex</source>
        <translation>Lacunex help</translation>
    </message>
    <message>
        <source>Souris et clavier</source>
        <translation>Mouse and keyboard</translation>
    </message>
    <message>
        <source>Légende de l&apos;image</source>
        <translation>Picture legend</translation>
    </message>
    <message>
        <source>Après une modification non enregistrée (titre « Lacunex* »), la fenêtre demande s&apos;il faut enregistrer, ne pas enregistrer ou annuler ; elle le demande aussi avant « Nouveau », « Ouvrir », un dépôt, un autre « Nb de points » ou un jeu choisi dans « Complexité ». « Annuler » ne change rien.</source>
        <translation>After an unsaved edit (title &quot;Lacunex*&quot;), the window asks whether to save, not save or cancel; it also asks before &quot;New&quot;, &quot;Open&quot;, a drop, another &quot;Points&quot; or a set chosen in &quot;Complexity&quot;. &quot;Cancel&quot; changes nothing.</translation>
    </message>
    <message>
        <source>F5 ou Ctrl+Alt+C</source>
        <translation>F5 or Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>La démonstration, comme Ctrl + « Chercher ».</source>
        <translation>The demonstration, as Ctrl + &quot;Search&quot;.</translation>
    </message>
    <message>
        <source>Maj+F5</source>
        <translation>Shift+F5</translation>
    </message>
    <message>
        <source>Recommence la démonstration au premier rectangle ; celle qui tourne s&apos;arrête d&apos;abord.</source>
        <translation>Starts the demonstration again from the first rectangle; a running one stops first.</translation>
    </message>
    <message>
        <source>Télécommande de présentation</source>
        <translation>Presentation remote</translation>
    </message>
    <message>
        <source>Page suivante / Page précédente</source>
        <translation>Page Down / Page Up</translation>
    </message>
    <message>
        <source>Un rectangle en avant / en arrière, comme les flèches, pendant la démonstration et après.</source>
        <translation>One rectangle forward / back, as the arrows, during the demonstration and after it.</translation>
    </message>
    <message>
        <source>F5 (diaporama)</source>
        <translation>F5 (slide show)</translation>
    </message>
    <message>
        <source>Lance la démonstration.</source>
        <translation>Starts the demonstration.</translation>
    </message>
    <message>
        <source>Maj+F5 (diaporama depuis le début)</source>
        <translation>Shift+F5 (slide show from the beginning)</translation>
    </message>
    <message>
        <source>Recommence la démonstration au premier rectangle.</source>
        <translation>Starts the demonstration again from the first rectangle.</translation>
    </message>
    <message>
        <source>Échap (télécommande)</source>
        <translation>Esc (remote)</translation>
    </message>
    <message>
        <source>Arrête la démonstration ; sinon quitte le plein écran.</source>
        <translation>Stops the demonstration; otherwise leaves full screen.</translation>
    </message>
    <message>
        <source>« . » (écran noir)</source>
        <translation>&quot;.&quot; (blank screen)</translation>
    </message>
    <message>
        <source>Pause / reprise de la démonstration, comme Espace.</source>
        <translation>Pauses / resumes the demonstration, as Space.</translation>
    </message>
    <message>
        <source>Texte de l&apos;aide</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Le programme, ses touches et la légende de l&apos;image</source>
        <translation>The program, its keys and the picture&apos;s legend</translation>
    </message>
    <message>
        <source>Maj+flèches</source>
        <translation>Shift+arrows</translation>
    </message>
    <message>
        <source>Inser</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Lecteur d&apos;écran</source>
        <translation>Screen reader</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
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
        <source>H</source>
        <translation>H</translation>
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
        <source>Clavier sur l&apos;image (hors démonstration)</source>
        <translation>Keyboard on the picture (outside a demonstration)</translation>
    </message>
    <message>
        <source>Tab atteint l&apos;image (un cadre l&apos;entoure) ; les flèches mènent la sélection à la position la plus proche dans leur direction ; Entrée la choisit comme un clic ; Échap ou Tab quitte l&apos;image.</source>
        <translation>Tab reaches the picture (a frame surrounds it); the arrows move the selection to the nearest position in their direction; Enter picks it as a click does; Escape or Tab leaves the picture.</translation>
    </message>
    <message>
        <source>Supprime la position sélectionnée sur l&apos;image, sinon la position choisie.</source>
        <translation>Deletes the position selected on the picture, or else the picked position.</translation>
    </message>
    <message>
        <source>Déplacent cette position d&apos;un pixel, Ctrl+Maj+flèches de dix, depuis l&apos;image ou tout bouton de la fenêtre (pas depuis un champ numérique) ; la sélection la suit.</source>
        <translation>Move that position by one pixel, Ctrl+Shift+arrows by ten, from the picture or any button of the window (not from a number field); the selection follows it.</translation>
    </message>
    <message>
        <source>Ajoute une position à côté de la position sélectionnée ou choisie, ou au centre de l&apos;image ; la sélection va sur elle.</source>
        <translation>Adds a position next to the selected or picked position, or at the centre of the picture; the selection goes to it.</translation>
    </message>
    <message>
        <source>Annuler : une modification à la souris ou au clavier, mais aussi « Nouveau », un autre « Nb de points » ou un fichier ouvert, qui ramènent l&apos;ensemble d&apos;avant.</source>
        <translation>Undo: an edit with the mouse or the keyboard, but also &quot;New&quot;, another &quot;Points&quot; or an opened file, which bring back the set before.</translation>
    </message>
    <message>
        <source>Flèches puis Entrée</source>
        <translation>Arrows then Enter</translation>
    </message>
    <message>
        <source>Répond avec la position sélectionnée au clavier sur l&apos;image (voir « Clavier sur l&apos;image »).</source>
        <translation>Answers with the position selected on the picture with the keyboard (see &quot;Keyboard on the picture&quot;).</translation>
    </message>
    <message>
        <source>Plein écran : l&apos;image le remplit, le panneau « Explications » (F2) à côté d&apos;elle, sa part réglable à la souris ; F11 ou Échap (hors démonstration) rend la taille d&apos;avant.</source>
        <translation>Full screen: the picture fills it, the &quot;Explanations&quot; panel (F2) beside it, its share set with the mouse; F11 or Esc (outside a demonstration) restores the previous size.</translation>
    </message>
    <message>
        <source>Ctrl+Maj+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Espace, Flèche droite ou Page suivante</source>
        <translation>Space, Right arrow or Page Down</translation>
    </message>
    <message>
        <source>Arrête l&apos;exercice ; le score « juste / posées » est marqué « (interrompu) ». « Nouveau », « Chercher », « Ouvrir », « Nb de points » et « Hauteur mini » l&apos;arrêtent aussi ; Ctrl+Z, Suppr et Inser attendent sa fin, la ligne d&apos;état le rappelle.</source>
        <translation>Stops the exercise; the score &quot;right / asked&quot; is marked &quot;(interrupted)&quot;. &quot;New&quot;, &quot;Search&quot;, &quot;Open&quot;, &quot;Points&quot; and &quot;Min height&quot; stop it too; Ctrl+Z, Delete and Insert wait for its end, as the status line reminds.</translation>
    </message>
    <message>
        <source>Ctrl+Maj+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>« Enregistrer la leçon… » : demande un titre, des notes et s&apos;il faut une variante par élève, puis écrit une leçon : les positions avec leurs numéros, « Hauteur mini » et ces choix. « Ouvrir » la relit, son titre dans celui de la fenêtre.</source>
        <translation>&quot;Save lesson…&quot;: asks for a title, notes and whether each student gets a variant, then writes a lesson: the positions with their numbers, &quot;Min height&quot; and these choices. &quot;Open&quot; reads it back, its title in the window&apos;s title.</translation>
    </message>
    <message>
        <source>O ou Y / N</source>
        <translation>Y or O / N</translation>
    </message>
    <message>
        <source>Oui / non, aux questions « Cet intervalle est-il assez haut ? » et « Nouveau meilleur ? » seulement.</source>
        <translation>Yes / no, to the questions &quot;Is this interval tall enough?&quot; and &quot;New best?&quot; only.</translation>
    </message>
    <message>
        <source>Flèche haut / Flèche bas / Fin</source>
        <translation>Up arrow / Down arrow / End</translation>
    </message>
    <message>
        <source>À la question « Quelle partie le balayage poursuit-il ? » seulement : la partie du haut, celle du bas, ou aucune (le passage ou la partie est fini).</source>
        <translation>To the question &quot;Which part does the sweep go on with?&quot; only: the upper part, the lower one, or none (the pass or the part is over).</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Dit les positions dans l&apos;intervalle, par x ; la question compte comme avec un indice.</source>
        <translation>Says the positions inside the interval, by x; the question counts as with a hint.</translation>
    </message>
    <message>
        <source>X / Maj+X</source>
        <translation>X / Shift+X</translation>
    </message>
    <message>
        <source>Sélectionne et dit la position suivante / précédente dans l&apos;ordre du balayage (x, puis y), en disant si elle est dans l&apos;intervalle.</source>
        <translation>Selects and says the next / previous position in the sweep&apos;s order (x, then y), saying whether it is inside the interval.</translation>
    </message>
    <message>
        <source>Après l&apos;exercice : flèches gauche et droite</source>
        <translation>After the exercise: Left and Right arrows</translation>
    </message>
    <message>
        <source>Parcourent les questions de l&apos;exercice, la première manquée d&apos;abord, avec la bonne réponse dessinée (Page précédente, suivante aussi).</source>
        <translation>Walk through the exercise&apos;s questions, the first missed one first, with the right answer drawn (Page Up, Page Down too).</translation>
    </message>
    <message>
        <source>Maj+F4</source>
        <translation>Shift+F4</translation>
    </message>
    <message>
        <source>Choisit l&apos;exercice que F4 démarre : toutes les décisions, ou l&apos;arrêt à droite seulement (un échauffement court) ; le choix est retenu, et aussi dans « Explications ».</source>
        <translation>Chooses the exercise F4 starts: every decision, or the right side only (a short warm-up); the choice is remembered, and also in &quot;Explanations&quot;.</translation>
    </message>
    <message>
        <source>L&apos;exercice : à chaque décision de la démonstration, l&apos;image montre le côté gauche G et son intervalle (lignes magenta) et demande si l&apos;intervalle est assez haut, quelle position arrête le rectangle à droite, s&apos;il est un nouveau meilleur et quelle partie le balayage poursuit ; chaque réponse est notée. F4 le démarre sur l&apos;ensemble à l&apos;écran.</source>
        <translation>The exercise: at each decision of the demonstration, the picture shows the left side G and its interval (magenta lines) and asks whether the interval is tall enough, which position stops the rectangle on the right, whether it is a new best and which part the sweep goes on with; each answer is graded. F4 starts it on the set on screen.</translation>
    </message>
    <message>
        <source>Indice : nomme la règle à appliquer, et cercle les positions candidates quand il y en a au moins deux ; la question compte à part (« 3 / 4, 1 indice »).</source>
        <translation>Hint: names the rule to apply, and rings the candidate positions when there are two or more; the question counts apart (&quot;3 / 4, 1 hint&quot;).</translation>
    </message>
    <message>
        <source>Leçons et résultats</source>
        <translation>Lessons and results</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Pendant une démonstration, en pause aussi, ou en parcourant ses rectangles après la fin : met un signet sur le rectangle n° k montré. Les signets s&apos;affichent dans « Explications » ; en choisir un mène la démonstration à ce rectangle, en pause. « Enregistrer la leçon… » les garde.</source>
        <translation>During a demonstration, paused too, or while walking through its rectangles after the end: bookmarks the rectangle no. k shown. The bookmarks show in &quot;Explanations&quot;; choosing one takes the demonstration to that rectangle, paused. &quot;Save lesson…&quot; keeps them.</translation>
    </message>
    <message>
        <source>Ctrl+Maj+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>« Enregistrer le résultat… » : après la fin de l&apos;exercice, ou son arrêt, écrit le résultat de l&apos;élève (son nom, demandé s&apos;il n&apos;est pas connu, chaque question, sa réponse, la bonne, et le score) dans un fichier CSV.</source>
        <translation>&quot;Save result…&quot;: after the exercise&apos;s end, or after it was stopped, writes the student&apos;s result (the name, asked when not known, each question, the answer, the right one, and the score) to a CSV file.</translation>
    </message>
    <message>
        <source>Ctrl+Maj+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>« Classe… » : ouvre ensemble les fichiers de résultats des élèves d&apos;une leçon et montre les questions les plus manquées ; un clic sur une question la montre sur l&apos;image. Un fichier abîmé est nommé et ignoré, le résultat d&apos;une autre leçon refusé.</source>
        <translation>&quot;Class…&quot;: opens the students&apos; result files of one lesson together and shows the questions most missed; a click on a question shows it on the picture. A damaged file is named and skipped, the result of another lesson refused.</translation>
    </message>
    <message>
        <source>Ctrl+Maj+F / Ctrl+Maj+C</source>
        <translation>Ctrl+Shift+F / Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>« Exporter la feuille d&apos;exercice… » / « Exporter le corrigé… » : écrit en PDF les questions de l&apos;exercice sur l&apos;ensemble à l&apos;écran, une petite image chacune avec G et l&apos;intervalle en tirets ; la feuille laisse la réponse à écrire, le corrigé la donne et dessine le rectangle.</source>
        <translation>&quot;Export the exercise sheet…&quot; / &quot;Export the answer key…&quot;: writes the exercise&apos;s questions on the set on screen as a PDF, a small picture each with G and the interval dashed; the sheet leaves the answer to write, the answer key gives it and draws the rectangle.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ajoute une position comme Inser, que le lecteur d&apos;écran Orca garde pour lui ; chaque ajout et chaque suppression sont annoncés (« position 8 ajoutée : x 480, y 300 », « position 3 supprimée »).</source>
        <translation>Adds a position as Insert does, which the Orca screen reader keeps for itself; each addition and each removal is announced (&quot;position 8 added: x 480, y 300&quot;, &quot;position 3 removed&quot;).</translation>
    </message>
    <message>
        <source>« Rythme de la démonstration »</source>
        <translation>&quot;Demonstration pace&quot;</translation>
    </message>
    <message>
        <source>Dans le panneau « Explications » (F2), pour écouter la démonstration : minuté, le temps que le lecteur d&apos;écran dise chaque rectangle, ou chaque rectangle attend → ou Espace (← revient en arrière). Le choix est retenu.</source>
        <translation>In the &quot;Explanations&quot; panel (F2), for listening to the demonstration: timed, the time the screen reader takes to say each rectangle, or each rectangle waits for → or Space (← goes back). The choice is remembered.</translation>
    </message>
    <message>
        <source>Alt+T (« Complexité »)</source>
        <translation>Alt+T (&quot;Complexity&quot;)</translation>
    </message>
    <message>
        <source>« Tableau » : les mesures en tableau, avec les exposants ajustés, à la place du tracé ; encore une fois pour le tracé.</source>
        <translation>&quot;Table&quot;: the measurements as a table, with the fitted exponents, instead of the plot; once more for the plot.</translation>
    </message>
    <message>
        <source>Ctrl+flèche droite / gauche</source>
        <translation>Ctrl+Right / Left arrow</translation>
    </message>
    <message>
        <source>Une décision du balayage en avant / en arrière (Ctrl+Page suivante, précédente aussi), en pause ou après la fin : début de passage, test de hauteur, D trouvé, examen, verdict, partie choisie en D, fin de partie ; l&apos;image dessine l&apos;intervalle, « Explications » la dit avec sa ligne. Pendant la démonstration, met d&apos;abord en pause ; → / ← reprennent rectangle par rectangle depuis celui de la décision.</source>
        <translation>One decision of the sweep forward / back (Ctrl+Page Down, Page Up too), paused or after the end: a pass&apos;s start, a height test, D found, an examination, a verdict, the part taken at D, the end of a part; the picture draws the interval, &quot;Explanations&quot; says it with its line. During the demonstration it pauses first; → / ← go on rectangle by rectangle from the decision&apos;s.</translation>
    </message>
    <message>
        <source>Exporte la démonstration en GIF animé : une image par rectangle enregistré (démonstration en cours, en pause ou finie), légendée « rectangle n° k / n · largeur × hauteur = aire · nouveau meilleur / plus petit / égal », ses positions bornantes cerclées, puis le meilleur rectangle, tenu 5 s ; une démonstration inachevée finit plutôt sur son dernier rectangle marqué « démonstration interrompue ». L&apos;animation tourne en boucle. Une petite fenêtre demande d&apos;abord la durée de chaque image et propose une version claire (fond blanc, traits de 2 pixels) pour diapositives et impression, et une image par décision du balayage (comme Ctrl+→), légendée « décision k / n » et la phrase du panneau ; ces choix sont retenus.</source>
        <translation>Exports the demonstration as an animated GIF: one frame per recorded rectangle (demonstration running, paused or finished), captioned &quot;rectangle no. k / n · width × height = area · new best / smaller / equal&quot;, the positions that bound it ringed, then the best rectangle, held for 5 s; an unfinished demonstration ends instead on its last rectangle marked &quot;demonstration interrupted&quot;. The animation loops. A small window first asks for the time of each frame and offers a light version (white background, 2-pixel lines) for slides and print, and one frame per decision of the sweep (as Ctrl+→), captioned &quot;decision k / n&quot; and the panel&apos;s sentence; these choices are remembered.</translation>
    </message>
    <message>
        <source>« Exporter le polycopié… » : écrit la démonstration enregistrée en PDF, en version claire lisible en noir et blanc : l&apos;ensemble et sa réponse (ou le meilleur rectangle montré, s&apos;il n&apos;est pas la réponse) en première page, puis chaque rectangle examiné en petite image avec son numéro dans la démonstration, son verdict (uni : nouveau meilleur ; hachuré : plus petit ou égal) et la phrase du panneau « Explications », quatre par page, et en dernière page la fin (pourquoi le balayage s&apos;arrête, les itérations, le compte naïf) et le pseudo-code. Une petite fenêtre propose d&apos;abord les décisions du balayage, étape par étape (comme Ctrl+→) : chaque rectangle examiné vient alors avec les décisions qui y mènent, dans les phrases du panneau avec leur ligne de pseudo-code, et sa petite image montre les intervalles abandonnés en bandes, à D la partie gardée et la partie laissée ; le choix est retenu.</source>
        <translation>&quot;Export the handout…&quot;: writes the recorded demonstration as a PDF, in the light version, readable in black and white: the set and its answer (or the best rectangle shown, when it is not the answer) on the first page, then every examined rectangle as a small picture with its number in the demonstration, its verdict (plain: new best; hatched: smaller or equal) and the sentence of the &quot;Explanations&quot; panel, four to a page, and on the last page the end (why the sweep stops, the iterations, the naive count) and the pseudocode. A small window first offers the sweep&apos;s decisions, step by step (as Ctrl+→): each examined rectangle then comes with the decisions that lead to it, in the panel&apos;s sentences with their pseudocode line, and its small picture shows the given-up intervals as bands, at D the part kept and the part left out; the choice is remembered.</translation>
    </message>
    <message>
        <source>L&apos;image présente chaque position (numéro, x, y) et les rectangles montrés, la sélection du clavier comme position active ; chaque rectangle examiné, chaque décision montrée par Ctrl+→ ou Ctrl+← avec sa ligne de pseudo-code, le résultat d&apos;une recherche, le fichier lu et, pendant l&apos;exercice, chaque question, chaque correction, l&apos;indice et le bilan sont annoncés.</source>
        <translation>The picture presents each position (number, x, y) and the rectangles shown, the keyboard&apos;s selection as the focused position; each examined rectangle, each decision shown by Ctrl+→ or Ctrl+← with its pseudocode line, a search&apos;s result, the file read and, during the exercise, each question, each correction, the hint and the summary are announced.</translation>
    </message>
</context>
<context>
    <name>lacunex::LegendView</name>
    <message>
        <source>Une position (disque rouge) et son numéro (jaune).</source>
        <translation>A position (red disc) and its number (yellow).</translation>
    </message>
    <message>
        <source>Parcours des positions : cercle cyan sur la position parcourue, trait cyan depuis la précédente.</source>
        <translation>Walk through the positions: cyan circle on the position walked to, cyan line from the previous one.</translation>
    </message>
    <message>
        <source>Position choisie d&apos;un clic : cercle cyan et ses coordonnées x, y.</source>
        <translation>Position picked with a click: cyan circle and its x, y coordinates.</translation>
    </message>
    <message>
        <source>Résultat : le plus grand rectangle vide, cadre blanc, avec les coordonnées de ses côtés.</source>
        <translation>Result: the largest empty rectangle, white frame, with the coordinates of its sides.</translation>
    </message>
    <message>
        <source>Démonstration : rectangle examiné plus grand que le meilleur jusque-là (gris foncé).</source>
        <translation>Demonstration: examined rectangle larger than the best so far (dark grey).</translation>
    </message>
    <message>
        <source>Démonstration : rectangle examiné pas plus grand (rouge sombre) ; cadre gris : le meilleur jusque-là.</source>
        <translation>Demonstration: examined rectangle not larger (dark red); grey frame: the best so far.</translation>
    </message>
    <message>
        <source>Démonstration : trait rouge vertical au côté gauche du rectangle examiné.</source>
        <translation>Demonstration: vertical red line at the examined rectangle&apos;s left side.</translation>
    </message>
    <message>
        <source>Démonstration : ligne verte de la position de gauche du passage au bord droit.</source>
        <translation>Demonstration: green line from the pass&apos;s left position to the right border.</translation>
    </message>
    <message>
        <source>Décision (Ctrl+→) : intervalle abandonné parce que trop bas, bande bleue de G au bord droit.</source>
        <translation>Decision (Ctrl+→): interval given up as too low, a blue band from G to the right border.</translation>
    </message>
    <message>
        <source>Décision en D : la partie qui continue, cadre bleu clair ; la partie laissée, hachurée de gris.</source>
        <translation>Decision at D: the part that goes on, light blue frame; the part dropped, hatched in grey.</translation>
    </message>
</context>
<context>
    <name>lacunex::LessonCommands</name>
    <message>
        <source>Une variante par élève</source>
        <translation>A variant per student</translation>
    </message>
    <message>
        <source>Nom de l&apos;élève (le même nom donne le même exercice) :</source>
        <translation>Student&apos;s name (the same name gives the same exercise):</translation>
    </message>
    <message>
        <source>Variante de l&apos;élève</source>
        <translation>Student&apos;s variant</translation>
    </message>
    <message>
        <source>Résultats de la classe</source>
        <translation>Results of the class</translation>
    </message>
    <message>
        <source>Résultats (*.csv)</source>
        <translation>Results (*.csv)</translation>
    </message>
    <message>
        <source>Jeu de la classe</source>
        <translation>Set of the class</translation>
    </message>
</context>
<context>
    <name>lacunex::LessonDialog</name>
    <message>
        <source>Enregistrer la leçon</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Une variante par élève</source>
        <translation>A variant per student</translation>
    </message>
    <message>
        <source>&amp;Titre</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
</context>
<context>
    <name>lacunex::LessonPanel</name>
    <message>
        <source>&lt;b&gt;Notes de la leçon&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lesson notes&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;Signets&lt;/b&gt; (B marque le rectangle montré)</source>
        <translation>&lt;b&gt;&amp;Bookmarks&lt;/b&gt; (B marks the rectangle shown)</translation>
    </message>
    <message>
        <source>Signets de la démonstration</source>
        <translation>Demonstration bookmarks</translation>
    </message>
    <message>
        <source>rectangle n° %1</source>
        <translation>rectangle no. %1</translation>
    </message>
</context>
<context>
    <name>lacunex::MainWindow</name>
    <message>
        <source>Clic : choisir une position · glisser : la déplacer
double-clic : ajouter une position · Suppr : la supprimer
F1 : aide</source>
        <translation>Click: pick a position · drag: move it
double-click: add a position · Delete: remove it
F1: help</translation>
    </message>
    <message>
        <source>Nouveau jeu</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>Les positions modifiées n&apos;ont pas été enregistrées.</source>
        <translation>The edited positions have not been saved.</translation>
    </message>
    <message>
        <source>Les enregistrer avant de fermer ?</source>
        <translation>Save them before closing?</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Complexité</source>
        <translation>Complexity</translation>
    </message>
    <message>
        <source>Explications</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Copier l&apos;image</source>
        <translation>Copy the picture</translation>
    </message>
    <message>
        <source>Exporter l&apos;image…</source>
        <translation>Export the picture…</translation>
    </message>
    <message>
        <source>Exporter l&apos;animation…</source>
        <translation>Export the animation…</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Jeu de l&apos;expérience</source>
        <translation>Set from the lab</translation>
    </message>
    <message>
        <source>Les enregistrer avant de les remplacer ?</source>
        <translation>Save them before replacing them?</translation>
    </message>
    <message>
        <source>Démonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Recommencer la démonstration</source>
        <translation>Restart the demonstration</translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Exporter le polycopié…</source>
        <translation>Export the handout…</translation>
    </message>
    <message>
        <source>Enregistrer la leçon…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>Enregistrer le résultat…</source>
        <translation>Save result…</translation>
    </message>
    <message>
        <source>Classe…</source>
        <translation>Class…</translation>
    </message>
    <message>
        <source>Exporter la feuille d&apos;exercice…</source>
        <translation>Export the exercise sheet…</translation>
    </message>
    <message>
        <source>Exporter le corrigé…</source>
        <translation>Export the answer key…</translation>
    </message>
</context>
<context>
    <name>lacunex::PointSetEditor</name>
    <message>
        <source>Déplacer le point</source>
        <translation>Move the point</translation>
    </message>
    <message>
        <source>Ajouter un point</source>
        <translation>Add a point</translation>
    </message>
    <message>
        <source>Supprimer le point</source>
        <translation>Delete the point</translation>
    </message>
</context>
<context>
    <name>lacunex::ResultFiles</name>
    <message>
        <source>Aucun exercice terminé ou arrêté : le résultat s&apos;enregistre après sa fin.</source>
        <translation>No exercise finished or stopped: the result is saved after its end.</translation>
    </message>
    <message>
        <source>Enregistrer le résultat</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Nom de l&apos;élève :</source>
        <translation>Student&apos;s name:</translation>
    </message>
    <message>
        <source>%1 tient le résultat de « %2 ».</source>
        <translation>%1 holds the result of &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Le remplacer par celui de « %1 » ?</source>
        <translation>Replace it with the result of &quot;%1&quot;?</translation>
    </message>
</context>
</TS>
