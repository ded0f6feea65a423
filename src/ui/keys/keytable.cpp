/*
 * Holds the program's one table of keys and mouse actions, which serves both as the help's text
 * and as the description of the keyboard commands. Each row pairs a keys label and an effect, kept
 * as untranslated source text, with an optional command. The command part gives its route, the
 * states (`when`) and places (`where`) it applies in, how strictly modifiers count, and its key
 * combinations or a platform standard key, along with an action label. table() hands the rows out
 * in their written order, and HelpWindow walks them to build its table of keys. For one row,
 * sequences() lists every shortcut it binds and matches() tells whether a key event is one of
 * them; both read the same standard key and bindings.
 */
#include "keytable.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace lacunex::keys {

namespace {

// Built at compile time. QT_TRANSLATE_NOOP leaves each text as it is and only marks it for
// extraction under its context. "lacunex::HelpWindow" must stay the context HelpWindow::tr
// translates under, or the help shows the French source. Designated initializers must follow the
// order of KeyRow's members, and members left out take their defaults. A row with a null effect
// carries only a label, such as "Fichiers". A row with null keys carries only a command and its
// bindings, adding keys to a command without text of its own.
constexpr KeyRow Rows[] = {
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Boutons et clavier"), .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+N"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "« Nouveau » : tire un nouvel ensemble de « Nb de points » positions.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+C"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow", "« Chercher » : cherche le plus grand rectangle vide plus haut que "
                                "« Hauteur mini ».")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+O"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Ouvrir » : lit un fichier de positions, ou un fichier sauvegardé avec "
         "ses numéros.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+S"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Sauvegarder » : écrit les positions et le plus grand rectangle vide ; "
         "sans résultat à l'écran (après une modification, une démonstration "
         "interrompue), la recherche est faite d'abord. Rien pendant une "
         "démonstration.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+S"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Enregistrer la leçon… » : demande un titre, des notes et s'il faut une variante "
         "par élève, puis écrit une leçon : les positions avec leurs numéros, « Hauteur "
         "mini » et ces choix. « Ouvrir » la relit, son titre dans celui de la fenêtre."),
     .command = Command::SaveLesson,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Enregistrer la leçon…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl + « Nouveau »"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Nouvel ensemble, puis recherche immédiate.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl + « Chercher »"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "La démonstration : la recherche pas à pas, animée.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F5 ou Ctrl+Alt+C"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow", "La démonstration, comme Ctrl + « Chercher »."),
     .command = Command::Demonstration,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::Key_F5),
                  QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_C)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Démonstration")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+F5"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Recommence la démonstration au premier rectangle ; celle qui tourne "
                           "s'arrête d'abord."),
     .command = Command::RestartDemonstration,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ShiftModifier, Qt::Key_F5)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Recommencer la démonstration")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+C"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Copie l'image affichée, à sa taille de 1200 × 800, sans les bandes autour."),
     .command = Command::CopyPicture,
     .route = Route::Action,
     .standard = QKeySequence::Copy,
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Copier l'image")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+E"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Exporte l'image en PNG ou SVG, à sa taille de 1200 × 800."),
     .command = Command::ExportPicture,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier, Qt::Key_E)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Exporter l'image…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+E"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Exporte la démonstration en GIF animé : une image par rectangle "
         "enregistré (démonstration en cours, en pause ou finie), légendée "
         "« rectangle n° k / n · largeur × hauteur = aire · nouveau meilleur / plus "
         "petit / égal », ses positions bornantes cerclées, puis le meilleur "
         "rectangle, tenu 5 s ; une démonstration inachevée finit plutôt sur son "
         "dernier rectangle marqué « démonstration interrompue ». L'animation "
         "tourne en boucle. Une petite fenêtre demande d'abord la durée de chaque "
         "image et propose une version claire (fond blanc, traits de 2 pixels) "
         "pour diapositives et impression, et une image par décision du balayage "
         "(comme Ctrl+→), légendée « décision k / n » et la phrase du panneau ; "
         "ces choix sont retenus."),
     .command = Command::ExportAnimation,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_E)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Exporter l'animation…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+P"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Exporter le polycopié… » : écrit la démonstration enregistrée en PDF, "
         "en version claire lisible en noir et blanc : l'ensemble et sa réponse "
         "(ou le meilleur rectangle montré, s'il n'est pas la réponse) en première "
         "page, puis chaque rectangle examiné en petite image avec son numéro "
         "dans la démonstration, son verdict (uni : nouveau meilleur ; hachuré : "
         "plus petit ou égal) et la phrase du panneau « Explications », quatre "
         "par page, et en dernière page la fin (pourquoi le balayage s'arrête, "
         "les itérations, le compte naïf) et le pseudo-code. Une petite fenêtre "
         "propose d'abord les décisions du balayage, étape par étape (comme "
         "Ctrl+→) : chaque rectangle examiné vient alors avec les décisions qui y "
         "mènent, dans les phrases du panneau avec leur ligne de pseudo-code, et "
         "sa petite image montre les intervalles abandonnés en bandes, à D la "
         "partie gardée et la partie laissée ; le choix est retenu."),
     .command = Command::ExportHandout,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Exporter le polycopié…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F11"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Plein écran : l'image le remplit, le panneau « Explications » (F2) à "
                           "côté d'elle, sa part réglable à la souris ; F11 ou Échap (hors "
                           "démonstration) rend la taille d'avant."),
     .command = Command::FullScreen,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::Key_F11)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Plein écran")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F1"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Cette aide ; F1 ou Échap la referme."),
     .command = Command::Help,
     .route = Route::Action,
     .standard = QKeySequence::HelpContents,
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Aide")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F2"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Explications » : dit pas à pas ce que fait la recherche et pourquoi (pseudo-code "
         "avec la ligne en cours, le rectangle montré, ce qui borne chaque côté, compteurs, "
         "fin, résultat de la recherche rapide en µs) ; l'image cerne alors les positions "
         "qui bornent le rectangle. Ctrl++ / Ctrl+− dans le panneau grossissent ou "
         "réduisent le texte. F2 ou Échap le referme."),
     .command = Command::Explanations,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::Key_F2)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Explications")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F3"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Complexité » : mesure le travail de la recherche sur des ensembles de 8 à 256 "
         "positions de plusieurs formes et le trace face à n, n log n et n² ; un clic sur "
         "un point ouvre son ensemble. F3 ou Échap la referme."),
     .command = Command::Complexity,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::Key_F3)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Complexité")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F4"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "L'exercice : à chaque décision de la démonstration, l'image montre "
                           "le côté gauche G et son intervalle (lignes magenta) et demande "
                           "si l'intervalle est assez haut, quelle position arrête le "
                           "rectangle à droite, s'il est un nouveau meilleur et quelle "
                           "partie le balayage poursuit ; chaque réponse est notée. F4 le "
                           "démarre sur l'ensemble à l'écran."),
     .command = Command::Exercise,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::Key_F4)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Exercice")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Pendant une démonstration"),
     .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl maintenu"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Quatre fois plus lent.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Espace"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Pause / reprise."),
     .command = Command::PauseResume,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused,
     .where = Place::Window | Place::Panel | Place::OtherWindow | Place::NumericField,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Space)},
     .repeats = false},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèche droite"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Un rectangle en avant (Page suivante d'une télécommande aussi)."),
     .command = Command::StepForward,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused,
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_PageDown)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèche gauche"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Un rectangle en arrière, met en pause (Page précédente aussi)."),
     .command = Command::StepBack,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused,
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_PageUp)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Après la fin"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Flèches gauche et droite (Page précédente, suivante) : parcourent les "
                           "rectangles enregistrés ; après le dernier, la fin revient. Ces touches "
                           "marchent aussi depuis « Explications », l'aide et « Complexité »."),
     .command = Command::Review,
     .route = Route::Taken,
     .when = States(State::DemoEnded),
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_Right),
                  QKeyCombination(Qt::Key_PageUp), QKeyCombination(Qt::Key_PageDown)}},
    // The sweep's decisions, one at a time.
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+flèche droite / gauche"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Une décision du balayage en avant / en arrière (Ctrl+Page suivante, précédente "
         "aussi), en pause ou après la fin : début de passage, test de hauteur, D trouvé, "
         "examen, verdict, partie choisie en D, fin de partie ; l'image dessine l'intervalle, "
         "« Explications » la dit avec sa ligne. Pendant la démonstration, met d'abord en "
         "pause ; → / ← reprennent rectangle par rectangle depuis celui de la décision."),
     .command = Command::DecisionStep,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused | State::DemoEnded,
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .bindings = {QKeyCombination(Qt::ControlModifier, Qt::Key_Right),
                  QKeyCombination(Qt::ControlModifier, Qt::Key_Left),
                  QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown),
                  QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "+ / −"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Vitesse ×2 / ÷2, de ×¼ à ×4."),
     .command = Command::Speed,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused,
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Plus), QKeyCombination(Qt::Key_Minus)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« dYmin = 141 »"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "La ligne d'état montre la hauteur minimale de travail : un intervalle "
                           "n'est examiné que s'il est plus haut. Elle part de « Hauteur mini » et "
                           "monte quand un meilleur rectangle est trouvé ou qu'un passage commence "
                           "plus à droite, car un rectangle plus étroit doit être plus haut pour "
                           "battre la meilleure aire.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« itération 12 », « 13 itérations »"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Comptent les itérations du balayage (passages au test de hauteur, ligne 7 du "
         "pseudo-code), trop basses comprises ; les rectangles montrés sont « rectangle n° k ».")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« (meilleur des itérations 13 à 28) »"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Après une nouvelle « Hauteur mini » pendant la démonstration : son meilleur rectangle "
         "ne couvre que ces itérations, ce n'est pas forcément la réponse (« Chercher » la "
         "donne).")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Échap"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Arrête la démonstration."),
     .command = Command::StopDemonstration,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused,
     .where = Place::Window | Place::NumericField,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Escape)}},
    {.keys =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clic sur l'image, « Nouveau », « Chercher »"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Arrêtent aussi la démonstration, comme un nouveau « Nb de points » ou la fermeture "
         "de la fenêtre.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Nouvelle « Hauteur mini »"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "La démonstration continue.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Pendant l'exercice (F4)"),
     .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clic sur une position"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Répond avec la position la plus proche (à 12 pixels près) ; "
                                 "un clic à 8 pixels du bord droit répond « le bord droit », "
                                 "un clic ailleurs ne compte pas.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Fin"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Répond « le bord droit »."),
     .command = Command::ExerciseBorder,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_End)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèches puis Entrée"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow", "Répond avec la position sélectionnée au clavier sur l'image (voir "
                                "« Clavier sur l'image »)."),
     .command = Command::ExerciseAnswerSelection,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "H"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Indice : nomme la règle à appliquer, et cercle les positions "
                                 "candidates quand il y en a au moins deux ; la question compte "
                                 "à part (« 3 / 4, 1 indice »)."),
     .command = Command::ExerciseHint,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_H)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Espace, Flèche droite ou Page suivante"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Après la réponse et sa correction : question suivante."),
     .command = Command::ExerciseNext,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel | Place::NumericField,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Space)},
     .repeats = false},
    {.keys = nullptr,
     .command = Command::ExerciseNext,
     .route = Route::Taken,
     .when = States(State::ExerciseAnswered),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_PageDown)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Échap ou F4"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Arrête l'exercice ; le score « juste / posées » est marqué "
                           "« (interrompu) ». « Nouveau », « Chercher », « Ouvrir », « Nb de "
                           "points » et « Hauteur mini » l'arrêtent aussi ; Ctrl+Z, Suppr et Inser "
                           "attendent sa fin, la ligne d'état le rappelle."),
     .command = Command::ExerciseStop,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::NumericField,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Escape)}},
    {.keys = nullptr,
     .command = Command::EditWaits,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_Backspace),
                  QKeyCombination(Qt::Key_Insert)}},
    // The exercise's questions of every kind, its positions by ear and its review.
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "O ou Y / N"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Oui / non, aux questions « Cet intervalle est-il assez haut ? » et « Nouveau "
         "meilleur ? » seulement."),
     .command = Command::ExerciseYes,
     .route = Route::Taken,
     .when = States(State::ExerciseYesNo),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_O), QKeyCombination(Qt::Key_Y)},
     .repeats = false},
    {.keys = nullptr,
     .command = Command::ExerciseNo,
     .route = Route::Taken,
     .when = States(State::ExerciseYesNo),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_N)},
     .repeats = false},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèche haut / Flèche bas / Fin"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "À la question « Quelle partie le balayage poursuit-il ? » seulement : la partie du "
         "haut, celle du bas, ou aucune (le passage ou la partie est fini)."),
     .command = Command::ExerciseUpperPart,
     .route = Route::Taken,
     .when = States(State::ExercisePart),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Up)},
     .repeats = false},
    {.keys = nullptr,
     .command = Command::ExerciseLowerPart,
     .route = Route::Taken,
     .when = States(State::ExercisePart),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Down)},
     .repeats = false},
    {.keys = nullptr,
     .command = Command::ExerciseNoPart,
     .route = Route::Taken,
     .when = States(State::ExercisePart),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_End)},
     .repeats = false},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "L"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Dit les positions dans l'intervalle, par x ; la question compte comme avec un indice."),
     .command = Command::ExerciseListInside,
     .route = Route::Taken,
     .when = States(State::ExerciseAsking),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_L)},
     .repeats = false},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "X / Maj+X"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Sélectionne et dit la position suivante / précédente dans l'ordre du balayage (x, "
         "puis y), en disant si elle est dans l'intervalle."),
     .command = Command::ExerciseWalk,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::Exact,
     .bindings = {QKeyCombination(Qt::Key_X), QKeyCombination(Qt::ShiftModifier, Qt::Key_X)}},
    {.keys =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Après l'exercice : flèches gauche et droite"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Parcourent les questions de l'exercice, la première manquée d'abord, avec la bonne "
         "réponse dessinée (Page précédente, suivante aussi)."),
     .command = Command::ExerciseReview,
     .route = Route::Taken,
     .when = States(State::ExerciseReview),
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_Right),
                  QKeyCombination(Qt::Key_PageUp), QKeyCombination(Qt::Key_PageDown)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+F4"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Choisit l'exercice que F4 démarre : toutes les décisions, ou l'arrêt à droite "
         "seulement (un échauffement court) ; le choix est retenu, et aussi dans "
         "« Explications »."),
     .command = Command::ExerciseScopeSwitch,
     .route = Route::Taken,
     .when = State::Idle | State::DemoEnded | State::ExerciseReview,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::Exact,
     .bindings = {QKeyCombination(Qt::ShiftModifier, Qt::Key_F4)}},
    // Lessons and results.
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Leçons et résultats"), .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "B"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Pendant une démonstration, en pause aussi, ou en parcourant ses rectangles après la "
         "fin : met un signet sur le rectangle n° k montré. Les signets s'affichent dans "
         "« Explications » ; en choisir un mène la démonstration à ce rectangle, en pause. "
         "« Enregistrer la leçon… » les garde."),
     .command = Command::BookmarkStep,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused | State::DemoEnded,
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_B)},
     .repeats = false},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+R"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Enregistrer le résultat… » : après la fin de l'exercice, ou son arrêt, écrit le "
         "résultat de l'élève (son nom, demandé s'il n'est pas connu, chaque question, sa "
         "réponse, la bonne, et le score) dans un fichier CSV."),
     .command = Command::SaveResult,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_R)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Enregistrer le résultat…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+K"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Classe… » : ouvre ensemble les fichiers de résultats des élèves d'une leçon et "
         "montre les questions les plus manquées ; un clic sur une question la montre sur "
         "l'image. Un fichier abîmé est nommé et ignoré, le résultat d'une autre leçon refusé."),
     .command = Command::ClassTable,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Classe…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+F / Ctrl+Maj+C"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Exporter la feuille d'exercice… » / « Exporter le corrigé… » : écrit en PDF les "
         "questions de l'exercice sur l'ensemble à l'écran, une petite image chacune avec G et "
         "l'intervalle en tirets ; la feuille laisse la réponse à écrire, le corrigé la donne "
         "et dessine le rectangle."),
     .command = Command::ExportExerciseSheet,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Exporter la feuille d'exercice…")},
    {.keys = nullptr,
     .command = Command::ExportAnswerKey,
     .route = Route::Action,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Exporter le corrigé…")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Télécommande de présentation"),
     .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Page suivante / Page précédente"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Un rectangle en avant / en arrière, comme les "
                                                  "flèches, pendant la démonstration et après.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F5 (diaporama)"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Lance la démonstration.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+F5 (diaporama depuis le début)"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Recommence la démonstration au premier rectangle.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Échap (télécommande)"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Arrête la démonstration ; sinon quitte le plein écran."),
     .command = Command::LeaveFullScreen,
     .route = Route::Unused,
     .when = State::Idle | State::DemoEnded,
     .where = Places(Place::Window),
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Escape)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« . » (écran noir)"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Pause / reprise de la démonstration, comme Espace."),
     .command = Command::PauseResume,
     .route = Route::Taken,
     .when = State::DemoRunning | State::DemoPaused,
     .where = Place::Window | Place::Panel | Place::OtherWindow,
     .modifiers = Modifiers::Any,
     .bindings = {QKeyCombination(Qt::Key_Period)},
     .repeats = false},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Souris sur l'image (hors démonstration)"),
     .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clic gauche"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Choisit la position la plus proche et montre ses coordonnées.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Glisser"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Déplace la position choisie.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Double-clic"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ajoute une position.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clavier sur l'image (hors démonstration)"),
     .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Tab, flèches, Entrée"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Tab atteint l'image (un cadre l'entoure) ; les flèches mènent la "
                           "sélection à la position la plus proche dans leur direction ; Entrée "
                           "la choisit comme un clic ; Échap ou Tab quitte l'image.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Suppr / Retour arrière"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "Supprime la position sélectionnée sur l'image, sinon la position "
                                 "choisie."),
     .command = Command::RemovePosition,
     .route = Route::Unused,
     .when = State::Idle | State::DemoEnded,
     .where = Places(Place::Window),
     .bindings = {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_Backspace)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+flèches"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Déplacent cette position d'un pixel, Ctrl+Maj+flèches de dix, depuis "
                           "l'image ou tout bouton de la fenêtre (pas depuis un champ numérique) ; "
                           "la sélection la suit."),
     .command = Command::MovePosition,
     .route = Route::Taken,
     .when = State::Idle | State::DemoEnded,
     .where = Places(Place::Window),
     .bindings = {QKeyCombination(Qt::ShiftModifier, Qt::Key_Left),
                  QKeyCombination(Qt::ShiftModifier, Qt::Key_Right),
                  QKeyCombination(Qt::ShiftModifier, Qt::Key_Up),
                  QKeyCombination(Qt::ShiftModifier, Qt::Key_Down)}},
    {.keys = nullptr,
     .command = Command::MovePosition,
     .route = Route::Taken,
     .when = State::Idle | State::DemoEnded,
     .where = Places(Place::Window),
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Left),
                  QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Right),
                  QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Up),
                  QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Down)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Inser"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Ajoute une position à côté de la position sélectionnée ou choisie, ou "
                           "au centre de l'image ; la sélection va sur elle."),
     .command = Command::AddPosition,
     .route = Route::Taken,
     .when = State::Idle | State::DemoEnded,
     .where = Places(Place::Window),
     .bindings = {QKeyCombination(Qt::Key_Insert)}},
    // Without Insert, which the screen reader Orca keeps as its own key.
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "A"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                           "Ajoute une position comme Inser, que le lecteur d'écran Orca garde "
                           "pour lui ; chaque ajout et chaque suppression sont annoncés "
                           "(« position 8 ajoutée : x 480, y 300 », « position 3 supprimée »)."),
     .command = Command::AddPosition,
     .route = Route::Taken,
     .when = State::Idle | State::DemoEnded,
     .where = Places(Place::Window),
     .bindings = {QKeyCombination(Qt::Key_A)}},
    {.keys = nullptr,
     .command = Command::EditWaits,
     .route = Route::Taken,
     .when = State::ExerciseAsking | State::ExerciseAnswered,
     .where = Place::Window | Place::Panel,
     .modifiers = Modifiers::None,
     .bindings = {QKeyCombination(Qt::Key_A)}},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Lecteur d'écran"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "L'image présente chaque position (numéro, x, y) et les rectangles "
         "montrés, la sélection du clavier comme position active ; chaque "
         "rectangle examiné, chaque décision montrée par Ctrl+→ ou Ctrl+← avec "
         "sa ligne de pseudo-code, le résultat d'une recherche, le fichier lu et, "
         "pendant l'exercice, chaque question, chaque correction, l'indice et le "
         "bilan sont annoncés.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« Rythme de la démonstration »"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Dans le panneau « Explications » (F2), pour écouter la démonstration : minuté, le "
         "temps que le lecteur d'écran dise chaque rectangle, ou chaque rectangle attend → ou "
         "Espace (← revient en arrière). Le choix est retenu.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+T (« Complexité »)"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Tableau » : les mesures en tableau, avec les exposants ajustés, à la place du "
         "tracé ; encore une fois pour le tracé.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Z"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Annuler : une modification à la souris ou au clavier, mais aussi « Nouveau », un autre "
         "« Nb de points » ou un fichier ouvert, qui ramènent l'ensemble d'avant."),
     .command = Command::Undo,
     .route = Route::Action,
     .where = Place::Window | Place::NumericField,
     .standard = QKeySequence::Undo,
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Annuler")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+Z ou Ctrl+Y"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Rétablir."),
     .command = Command::Redo,
     .route = Route::Action,
     .where = Place::Window | Place::NumericField,
     .bindings = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
                  QKeyCombination(Qt::ControlModifier, Qt::Key_Y)},
     .action = QT_TRANSLATE_NOOP("lacunex::MainWindow", "Rétablir")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Fermer"),
     .effect = QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Après une modification non enregistrée (titre « Lacunex* »), la fenêtre "
         "demande s'il faut enregistrer, ne pas enregistrer ou annuler ; elle le "
         "demande aussi avant « Nouveau », « Ouvrir », un dépôt, un autre « Nb de "
         "points » ou un jeu choisi dans « Complexité ». « Annuler » ne change rien.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Fichiers"), .effect = nullptr},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Glisser-déposer"),
     .effect =
         QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Un fichier déposé sur la fenêtre est ouvert.")},
    {.keys = QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ligne de commande"),
     .effect = QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                                 "lacunex <fichier> ouvre ce fichier au démarrage.")},
};

} // namespace

// Gives the rows as a read-only view of the static array, so the view stays valid for the whole
// run and nothing is copied; callers see every row in written order, text-only rows included. The
// same key may stand in several rows: Escape is in three (StopDemonstration, ExerciseStop,
// LeaveFullScreen), and A is in both AddPosition and EditWaits. Their `when` states differ.
// Telling them apart is left to whoever walks the table, since matches() looks neither at states
// nor at places.
std::span<const KeyRow> table()
{
    // The array converts to a span whose length the compiler takes from the array itself, so
    // adding or removing a row needs no count kept anywhere else.
    return Rows;
}

// Lists the row's shortcuts: the standard key's sequences first, then each binding in its written
// order. The Redo row gives Ctrl+Shift+Z then Ctrl+Y. The Undo row gives whatever the platform
// binds to QKeySequence::Undo. A text-only row such as "Glisser" gives an empty list.
QList<QKeySequence> KeyRow::sequences() const
{
    QList<QKeySequence> list;
    // QKeySequence::UnknownKey marks a row without a standard key. keyBindings may return several
    // sequences for one standard key, depending on the platform, and all of them are kept.
    if (standard != QKeySequence::UnknownKey)
        list << QKeySequence::keyBindings(standard);
    // Each real combination becomes a sequence of one chord. Combinations whose key is
    // Qt::Key_unknown, as a default-built QKeyCombination has, are left out rather than turned
    // into empty sequences. A binding equal to one of the standard key's sequences would be listed
    // twice, since nothing removes duplicates.
    for (const QKeyCombination key : bindings)
        if (key.key() != Qt::Key_unknown)
            list << QKeySequence(key);
    // Empty for a row with neither a standard key nor a real binding.
    return list;
}

// Tells whether a key event is one of this row's shortcuts by its key and modifiers alone. A true
// answer says nothing about whether the command applies in the current state or focus; `when` and
// `where` are not read here.
bool KeyRow::matches(const QKeyEvent &key) const
{
    // A standard key is compared through QKeyEvent::matches against the platform's own bindings,
    // modifiers included. The row's `modifiers` rule is not applied to it, and a match here ends
    // the test before any binding is tried.
    if (standard != QKeySequence::UnknownKey && key.matches(standard))
        return true;
    // The keypad flag is dropped so that a key on the numeric keypad counts as the same key on the
    // main block. Keypad Enter arrives as Qt::Key_Enter with KeypadModifier. Once the flag is
    // removed, `typed` is NoModifier, so it passes the None rule of the answer-selection row; with
    // the flag kept, no keypad key could ever pass None or Exact.
    const Qt::KeyboardModifiers typed = key.modifiers() & ~Qt::KeypadModifier;
    // Bindings are tried in turn. The first one that passes ends the search with true, and one
    // that fails lets the next one be tried.
    for (const QKeyCombination bound : bindings) {
        // Passes over combinations holding Qt::Key_unknown and bindings for another key. Only the
        // key code is compared here; the modifiers are checked afterwards by the row's rule. For a
        // letter, Qt reports the same key code with or without Shift, so both X and Shift+X reach
        // the rule as Qt::Key_X.
        if (bound.key() == Qt::Key_unknown || bound.key() != key.key())
            continue;
        // The rule belongs to the row, not to the binding. Under Any or None, every binding of the
        // same key therefore gives the same answer; only Exact reads the modifiers each binding
        // holds.
        switch (modifiers) {
        case Modifiers::Any:
            // Accepts the key whatever modifiers are held, ignoring even those written in the
            // binding. The speed row's + thus matches whether or not the keyboard layout needs
            // Shift to type it, and Ctrl+Right also matches the Right binding of a row using Any.
            return true;
        case Modifiers::None:
            // Accepts only when no modifier is held apart from the keypad's. For the O / Y row,
            // plain O matches, while Shift+O or Ctrl+O fails.
            if (typed == Qt::NoModifier)
                return true;
            // Leaving the switch rather than returning false keeps the loop going. Under None, a
            // later binding of the same key fails the same way, so the answer stays false.
            break;
        case Modifiers::Exact:
            // Asks for the binding's own modifiers, no more and no fewer. In the walk row (X,
            // Shift+X), Shift+X fails the first binding, which has no modifiers, then passes the
            // second. Ctrl+X fails both, so the row does not match. Likewise Ctrl+Shift+F4 fails
            // the scope-switch row bound to Shift+F4.
            if (typed == bound.keyboardModifiers())
                return true;
            // A failed Exact binding lets the next binding of the same key be tried. This is what
            // lets one row bind the same key under different modifiers.
            break;
        }
    }
    // Reached when neither the standard key nor any binding passed. It is always reached for rows
    // with no standard key and no real binding, such as the rows that carry only text.
    return false;
}

} // namespace lacunex::keys
