#include "helpwindow.h"

#include "legendview.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>

namespace lacunex {

namespace {

constexpr int WindowWidth = 700;
constexpr int WindowHeight = 700;
constexpr int Margin = 12;
constexpr int SectionGap = 10;
constexpr double HeadingScale = 1.2;

const char *const Introduction = QT_TRANSLATE_NOOP(
    "lacunex::HelpWindow",
    "Lacunex place jusqu'à 256 positions sur une image de 1200 × 800 pixels et y cherche "
    "le plus grand rectangle vide : celui d'aire maximale, aux côtés parallèles aux bords "
    "de l'image, qui ne contient aucune position. La recherche donne son résultat d'un "
    "coup, ou se déroule en démonstration animée qui montre un à un les rectangles "
    "examinés. Les positions se tirent au hasard, se modifient à la souris, et se lisent "
    "ou s'écrivent dans des fichiers texte.");

// One line of the table of keys; a line without an effect heads a group of lines.
struct KeyLine {
    const char *keys; // UTF-8
    const char *effect;
};

constexpr KeyLine KeyLines[] = {
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Boutons et clavier"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+N"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "« Nouveau » : tire un nouvel ensemble de « Nb de points » positions.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+C"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "« Chercher » : cherche le plus grand rectangle vide plus haut que "
                       "« Hauteur mini ».")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+O"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "« Ouvrir » : lit un fichier de positions, ou un fichier sauvegardé avec "
                       "ses numéros.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Alt+S"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "« Sauvegarder » : écrit les positions et le plus grand rectangle vide ; "
                       "sans résultat à l'écran (après une modification, une démonstration "
                       "interrompue), la recherche est faite d'abord. Rien pendant une "
                       "démonstration.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl + « Nouveau »"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Nouvel ensemble, puis recherche immédiate.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl + « Chercher »"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "La démonstration : la recherche pas à pas, animée.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F5 ou Ctrl+Alt+C"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "La démonstration, comme Ctrl + « Chercher ».")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+F5"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Recommence la démonstration au premier rectangle ; celle qui tourne "
                       "s'arrête d'abord.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+C"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Copie l'image affichée, à sa taille de 1200 × 800, sans les bandes autour.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+E"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Exporte l'image en PNG ou SVG, à sa taille de 1200 × 800.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+E"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Exporte la démonstration en GIF animé : une image par rectangle "
                       "enregistré (démonstration en cours, en pause ou finie), légendée "
                       "« rectangle n° k / n · largeur × hauteur = aire · nouveau meilleur / plus "
                       "petit / égal », ses positions bornantes cerclées, puis le meilleur "
                       "rectangle, tenu 5 s ; une démonstration inachevée finit plutôt sur son "
                       "dernier rectangle marqué « démonstration interrompue ». L'animation "
                       "tourne en boucle. Une petite fenêtre demande d'abord la durée de chaque "
                       "image et propose une version claire (fond blanc, traits de 2 pixels) "
                       "pour diapositives et impression ; ces choix sont retenus.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+P"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "« Exporter le polycopié… » : écrit la démonstration enregistrée en PDF, "
                       "en version claire lisible en noir et blanc : l'ensemble et sa réponse "
                       "(ou le meilleur rectangle montré, s'il n'est pas la réponse) en première "
                       "page, puis chaque rectangle examiné en petite image avec son numéro "
                       "dans la démonstration, son verdict (uni : nouveau meilleur ; hachuré : "
                       "plus petit ou égal) et la phrase du panneau « Explications », quatre "
                       "par page, et en dernière page la fin (pourquoi le balayage s'arrête, "
                       "les itérations, le compte naïf) et le pseudo-code.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F11"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Plein écran : l'image le remplit, le panneau « Explications » (F2) à "
                       "côté d'elle, sa part réglable à la souris ; F11 ou Échap (hors "
                       "démonstration) rend la taille d'avant.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F1"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Cette aide ; F1 ou Échap la referme.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F2"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Explications » : dit pas à pas ce que fait la recherche et pourquoi (pseudo-code "
         "avec la ligne en cours, le rectangle montré, ce qui borne chaque côté, compteurs, "
         "fin, résultat de la recherche rapide en µs) ; l'image cerne alors les positions "
         "qui bornent le rectangle. Ctrl++ / Ctrl+− dans le panneau grossissent ou "
         "réduisent le texte. F2 ou Échap le referme.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F3"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "« Complexité » : mesure le travail de la recherche sur des ensembles de 8 à 256 "
         "positions de plusieurs formes et le trace face à n, n log n et n² ; un clic sur "
         "un point ouvre son ensemble. F3 ou Échap la referme.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F4"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "L'exercice : avant chaque rectangle que la démonstration examine, "
                       "l'image montre son côté gauche G et son intervalle (lignes "
                       "magenta) et demande quelle position l'arrête à droite ; la "
                       "réponse est notée. F4 le démarre sur l'ensemble à l'écran.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Pendant une démonstration"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl maintenu"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Quatre fois plus lent.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Espace"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Pause / reprise.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèche droite"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Un rectangle en avant (Page suivante d'une télécommande aussi).")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèche gauche"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Un rectangle en arrière, met en pause (Page précédente aussi).")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Après la fin"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Flèches gauche et droite (Page précédente, suivante) : parcourent les "
                       "rectangles enregistrés ; après le dernier, la fin revient. Ces touches "
                       "marchent aussi depuis « Explications », l'aide et « Complexité ».")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "+ / −"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Vitesse ×2 / ÷2, de ×¼ à ×4.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« dYmin = 141 »"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "La ligne d'état montre la hauteur minimale de travail : un intervalle "
                       "n'est examiné que s'il est plus haut. Elle part de « Hauteur mini » et "
                       "monte quand un meilleur rectangle est trouvé ou qu'un passage commence "
                       "plus à droite, car un rectangle plus étroit doit être plus haut pour "
                       "battre la meilleure aire.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« itération 12 », « 13 itérations »"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Comptent les itérations du balayage (passages au test de hauteur, ligne 7 du "
         "pseudo-code), trop basses comprises ; les rectangles montrés sont « rectangle n° k ».")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« (meilleur des itérations 13 à 28) »"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Après une nouvelle « Hauteur mini » pendant la démonstration : son meilleur rectangle "
         "ne couvre que ces itérations, ce n'est pas forcément la réponse (« Chercher » la "
         "donne).")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Échap"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Arrête la démonstration.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clic sur l'image, « Nouveau », « Chercher »"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Arrêtent aussi la démonstration, comme un nouveau « Nb de points » ou la fermeture "
         "de la fenêtre.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Nouvelle « Hauteur mini »"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "La démonstration continue.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Pendant l'exercice (F4)"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clic sur une position"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Répond avec la position la plus proche (à 12 pixels près) ; "
                       "un clic à 8 pixels du bord droit répond « le bord droit », "
                       "un clic ailleurs ne compte pas.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Fin"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Répond « le bord droit ».")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Flèches puis Entrée"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Répond avec la position sélectionnée au clavier sur l'image (voir "
                       "« Clavier sur l'image »).")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "H"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Indice : cercle les positions dans l'intervalle après G ; la "
                       "question compte à part (« 3 / 4, 1 indice »).")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Espace ou Flèche droite"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Après la réponse et sa correction : question suivante.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Échap ou F4"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Arrête l'exercice ; le score « juste / posées » est marqué "
                       "« (interrompu) ». « Nouveau », « Chercher », « Ouvrir », « Nb de "
                       "points » et « Hauteur mini » l'arrêtent aussi ; Ctrl+Z attend sa fin.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Télécommande de présentation"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Page suivante / Page précédente"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Un rectangle en avant / en arrière, comme les "
                                              "flèches, pendant la démonstration et après.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "F5 (diaporama)"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Lance la démonstration.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+F5 (diaporama depuis le début)"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Recommence la démonstration au premier rectangle.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Échap (télécommande)"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Arrête la démonstration ; sinon quitte le plein écran.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "« . » (écran noir)"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Pause / reprise de la démonstration, comme Espace.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Souris sur l'image (hors démonstration)"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clic gauche"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Choisit la position la plus proche et montre ses coordonnées.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Glisser"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Déplace la position choisie.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Double-clic"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ajoute une position.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Clavier sur l'image (hors démonstration)"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Tab, flèches, Entrée"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Tab atteint l'image (un cadre l'entoure) ; les flèches mènent la "
                       "sélection à la position la plus proche dans leur direction ; Entrée "
                       "la choisit comme un clic ; Échap ou Tab quitte l'image.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Suppr / Retour arrière"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Supprime la position sélectionnée sur l'image, sinon la position "
                       "choisie.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Maj+flèches"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Déplacent cette position d'un pixel, Ctrl+Maj+flèches de dix, depuis "
                       "l'image ou tout bouton de la fenêtre (pas depuis un champ numérique) ; "
                       "la sélection la suit.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Inser"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "Ajoute une position à côté de la position sélectionnée ou choisie, ou "
                       "au centre de l'image ; la sélection va sur elle.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Lecteur d'écran"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow",
                       "L'image présente chaque position (numéro, x, y) et les rectangles "
                       "montrés, la sélection du clavier comme position active ; chaque "
                       "rectangle examiné, le résultat d'une recherche, le fichier lu et, "
                       "pendant l'exercice, chaque question, chaque correction, l'indice et le "
                       "bilan sont annoncés.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Z"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Annuler : une modification à la souris ou au clavier, mais aussi « Nouveau », un autre "
         "« Nb de points » ou un fichier ouvert, qui ramènent l'ensemble d'avant.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ctrl+Maj+Z ou Ctrl+Y"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Rétablir.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Fermer"),
     QT_TRANSLATE_NOOP(
         "lacunex::HelpWindow",
         "Après une modification non enregistrée (titre « Lacunex* »), la fenêtre "
         "demande s'il faut enregistrer, ne pas enregistrer ou annuler ; elle le "
         "demande aussi avant « Nouveau », « Ouvrir », un dépôt, un autre « Nb de "
         "points » ou un jeu choisi dans « Complexité ». « Annuler » ne change rien.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Fichiers"), nullptr},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Glisser-déposer"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Un fichier déposé sur la fenêtre est ouvert.")},
    {QT_TRANSLATE_NOOP("lacunex::HelpWindow", "Ligne de commande"),
     QT_TRANSLATE_NOOP("lacunex::HelpWindow", "lacunex <fichier> ouvre ce fichier au démarrage.")},
};

// The text as rich text; guillemets keep to the words they enclose, as French wants.
QString escaped(const char *text)
{
    return HelpWindow::tr(text)
        .toHtmlEscaped()
        .replace(QStringLiteral("« "), QStringLiteral("«&nbsp;"))
        .replace(QStringLiteral(" »"), QStringLiteral("&nbsp;»"));
}

// The table of keys as rich text for a label.
QString keyTable()
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const KeyLine &line : KeyLines) {
        if (line.effect == nullptr)
            html += QStringLiteral(
                        "<tr><td colspan=\"2\" style=\"padding-top: 8px\"><b>%1</b></td></tr>")
                        .arg(escaped(line.keys));
        else
            html += QStringLiteral("<tr><td width=\"30%\"><i>%1</i></td><td>%2</td></tr>")
                        .arg(escaped(line.keys), escaped(line.effect));
    }
    return html + QStringLiteral("</table>");
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * HeadingScale);
    label->setFont(font);
    return label;
}

QLabel *paragraph(const QString &text, Qt::TextFormat format, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(format);
    label->setText(text);
    label->setWordWrap(true);
    return label;
}

bool closesHelp(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F1 || event->key() == Qt::Key_Escape;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(tr("Aide de Lacunex"));
    setWindowModality(Qt::NonModal);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->addWidget(heading(QStringLiteral("Lacunex"), content));
    column->addWidget(paragraph(tr(Introduction), Qt::PlainText, content));
    column->addSpacing(SectionGap);
    column->addWidget(heading(tr("Souris et clavier"), content));
    column->addWidget(paragraph(keyTable(), Qt::RichText, content));
    column->addSpacing(SectionGap);
    column->addWidget(heading(tr("Légende de l'image"), content));
    column->addWidget(new LegendView(content), 0, Qt::AlignLeft);
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setAccessibleName(tr("Texte de l'aide"));
    setAccessibleDescription(tr("Le programme, ses touches et la légende de l'image"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // As wide as the legend needs, beside the scroll bar.
    setMinimumWidth(content->minimumSizeHint().width() +
                    scroll->verticalScrollBar()->sizeHint().width());
    resize(std::max(WindowWidth, minimumWidth()), WindowHeight);
}

// F1 and Escape belong to this window while it has the keyboard: claim them before any
// shortcut of the main window, whose F1 would otherwise open the help again.
bool HelpWindow::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && closesHelp(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (closesHelp(event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lacunex
