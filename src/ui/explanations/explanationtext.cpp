/*
 * Builds the French explanation texts and HTML shown for the sweep: the numbered pseudocode with
 * one line lit, one examined rectangle with its bounding sides and verdict, one recorded decision,
 * the end of a demonstration and the fast search's result. explanationHtml picks one of these from
 * the session's mode and the player's state, so the panel shows either the decision, the recorded
 * step, the end or the result. The helpers in the unnamed namespace share the Pseudocode table,
 * the Context name for translations and the num formatter. Every sentence goes through
 * QCoreApplication::translate, and the HTML pieces are joined in the order the panel shows them.
 */
#include "explanationtext.h"

#include "session.h"
#include "stepexplanation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace lacunex {

namespace {

// The context of this file's texts in the translations.
constexpr const char *Context = "ExplanationText";

// The sweep's pseudocode, one entry per SweepLine, in their order.
const char *const Pseudocode[SweepLineCount] = {
    QT_TRANSLATE_NOOP("ExplanationText", "meilleur ← aucun ; dYmin ← « Hauteur mini »"),
    QT_TRANSLATE_NOOP("ExplanationText",
                      "pour G = le bord gauche (x = 0), puis chaque position par x croissant :"),
    QT_TRANSLATE_NOOP(
        "ExplanationText",
        "  si (1200 − xG) × (dYmin + 1) ≤ meilleure aire : dYmin ← meilleure aire ÷ (1200 − xG)"),
    QT_TRANSLATE_NOOP("ExplanationText", "  balayer(G, haut = 0, bas = 799)"),
    QT_TRANSLATE_NOOP("ExplanationText", "réponse : le meilleur rectangle"),
    QT_TRANSLATE_NOOP("ExplanationText", "balayer(G, haut, bas) :"),
    QT_TRANSLATE_NOOP(
        "ExplanationText",
        "  si bas − haut ≤ dYmin : abandonner (trop bas)   ← chaque passage ici est une itération"),
    QT_TRANSLATE_NOOP("ExplanationText",
                      "  D ← 1re position après G (par x) où haut < y < bas, sinon le bord droit"),
    QT_TRANSLATE_NOOP("ExplanationText",
                      "  examiner le rectangle G…D × haut…bas : aire = largeur × hauteur"),
    QT_TRANSLATE_NOOP("ExplanationText",
                      "  si aire > meilleure aire : nouveau meilleur ; relever dYmin comme en 3"),
    QT_TRANSLATE_NOOP("ExplanationText", "  si D est le bord droit : fini"),
    QT_TRANSLATE_NOOP(
        "ExplanationText",
        "  si yD > yG ou G = bord : balayer(G, haut, yD)   ← la partie du haut d'abord"),
    QT_TRANSLATE_NOOP(
        "ExplanationText",
        "  si yD < yG ou G = bord : haut ← yD ; reprendre en 7   ← puis celle du bas"),
    QT_TRANSLATE_NOOP("ExplanationText", "  sinon : fini (la partie qui contient G est faite)"),
};

// A count or an area as the program's language writes it (QLocale's default, which the
// start-up sets after the language): "669 256 896" in French, "669,256,896" in English.
QString num(std::int64_t value)
{
    // The value goes through qlonglong, so areas beyond 32 bits are written whole, with the
    // grouping of the default locale at the time of the call.
    return QLocale().toString(static_cast<qlonglong>(value));
}

// Used for plain sentences put into HTML, so that signs such as "<" or "≤ dYmin" reach the panel
// as text and not as markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A lit line is matched by its SweepLine value against the 1-based row number: a value of 3 lights
// the third entry, Pseudocode[2]; nullopt lights no row.
QString pseudocodeHtml(std::optional<SweepLine> lit)
{
    // The panel shows what follows the marker in a pane of its own.
    QString html = QLatin1String(PseudocodeMarker) +
                   QCoreApplication::translate("ExplanationText",
                                               "<h3>Le balayage</h3><table cellspacing=\"0\" "
                                               "cellpadding=\"1\">");
    // One row per Pseudocode entry; the row's first cell is i + 1, so the numbers shown are the
    // ones the texts cite as "ligne 7" or "ligne 10".
    for (int i = 0; i < SweepLineCount; ++i) {
        // has_value is checked before the dereference, so an empty lit gives every row the plain
        // style.
        const bool on = lit.has_value() && static_cast<int>(*lit) == i + 1;
        // The indentation is kept with non-breaking spaces; long lines wrap between words.
        QString code = escaped(QCoreApplication::translate(Context, Pseudocode[i]));
        // Only the leading spaces are replaced by U+00A0, which HTML does not collapse; the spaces
        // between words stay ordinary so long lines can still wrap.
        for (qsizetype k = 0; k < code.size() && code[k] == QLatin1Char(' '); ++k)
            code[k] = QChar(0xA0);
        // The lit row carries a highlighted background, bold text and an anchor named by the third
        // placeholder; the plain row has only the number and the code.
        const QString row =
            on ? QStringLiteral("<tr style=\"background-color:#ffe066\"><td><a name=\"%3\"><b>%1"
                                "</b></a></td>"
                                "<td><b><tt>%2</tt></b></td></tr>")
               : QStringLiteral("<tr><td>%1</td><td><tt>%2</tt></td></tr>");
        // The first arg fills %1 with the row number; the two-argument arg then fills %2 with the
        // code and %3 with LitLineAnchor in one pass, so the code text is not searched for
        // placeholders again.
        html +=
            on ? row.arg(i + 1).arg(code, QLatin1String(LitLineAnchor)) : row.arg(i + 1).arg(code);
    }
    // The table is closed here; callers append further HTML after it.
    return html + QStringLiteral("</table>");
}

// "la position 3 (300, 400)".
QString positionName(const PointSet &points, std::int32_t index)
{
    // Index is into the point set, while the text shows the position's own number field and its
    // coordinates.
    const Position &p = points[index];
    return QCoreApplication::translate("ExplanationText", "la position %1 (%2, %3)")
        .arg(p.number)
        .arg(p.x)
        .arg(p.y);
}

// "3, 5 et 7"; the first `limit` numbers and "…" beyond.
QString numberList(const PointSet &points, const std::vector<std::int32_t> &indices,
                   std::size_t limit = 8)
{
    // Only the first `limit` entries are formatted; for ten indices and the default limit of 8,
    // eight numbers are joined with commas and " … (10 en tout)" follows.
    QStringList parts;
    for (std::size_t i = 0; i < indices.size() && i < limit; ++i)
        parts << num(points[indices[i]].number);
    // Beyond the limit the list has no "et", since the total closes it instead.
    if (indices.size() > limit)
        return parts.join(QStringLiteral(", ")) +
               QCoreApplication::translate("ExplanationText", " … (%1 en tout)")
                   .arg(indices.size());
    // Zero entries give an empty string and one entry gives that number alone, with no separator.
    if (parts.size() < 2)
        return parts.join(QString());
    // With two or more, the last number is taken off so that "et" goes before it: numbers 3, 5 and
    // 7 become "3, 5 et 7".
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) +
           QCoreApplication::translate("ExplanationText", " et ") + last;
}

// What bounds one side: "le bord", "la position 3 (…)", "les positions 3 et 5".
QString boundName(const PointSet &points, const SideBound &side)
{
    // The image border wins over any positions recorded for the same side; an empty list without a
    // border reads "rien".
    if (side.border)
        return QCoreApplication::translate("ExplanationText", "le bord de l'image");
    if (side.positions.empty())
        return QCoreApplication::translate("ExplanationText", "rien");
    if (side.positions.size() == 1)
        return positionName(points, side.positions.front());
    // Several positions get the plural lead-in and the number list, which shortens itself beyond
    // eight.
    return QCoreApplication::translate("ExplanationText", "les positions ") +
           numberList(points, side.positions);
}

QString sidesHtml(const PointSet &points, const Rect &r, const SideBounds &sides)
{
    // Each chained arg fills the lowest placeholder still unfilled, so the values must follow %1
    // to %8 in order: left, top, right, bottom, each coordinate before the text of what bounds it.
    return QCoreApplication::translate("ExplanationText",
                                       "<ul><li>gauche x = %1 : %2</li><li>haut y = %3 : %4</li>"
                                       "<li>droite x = %5 : %6</li><li>bas y = %7 : %8</li></ul>")
        .arg(r.left)
        .arg(boundName(points, sides[LeftSide]))
        .arg(r.top)
        .arg(boundName(points, sides[TopSide]))
        .arg(r.right)
        .arg(boundName(points, sides[RightSide]))
        .arg(r.bottom)
        .arg(boundName(points, sides[BottomSide]));
}

// A negative pass index stands for the pass from the left border at x = 0; any other index names a
// position of the set.
QString passName(const PointSet &points, std::int32_t passIndex)
{
    if (passIndex < 0)
        return QCoreApplication::translate("ExplanationText", "le bord gauche de l'image (x = 0)");
    return positionName(points, passIndex);
}

// The area is multiplied in 64 bits, so a product of two 32-bit sides cannot overflow before num
// formats it.
QString sizeText(std::int32_t width, std::int32_t height)
{
    return QCoreApplication::translate("ExplanationText", "largeur %1 × hauteur %2 = aire %3")
        .arg(width)
        .arg(height)
        .arg(num(std::int64_t{width} * height));
}

// An area of zero or less means no rectangle has been kept yet.
QString bestText(const BestRect &best)
{
    if (best.area <= 0)
        return QCoreApplication::translate("ExplanationText", "aucun pour l'instant");
    // Right and bottom edges are x + width and y + height, widened to 64 bits before the addition.
    return QCoreApplication::translate("ExplanationText",
                                       "aire %1, de x = %2 à %3 et de y = %4 à %5")
        .arg(num(best.area))
        .arg(best.x)
        .arg(std::int64_t{best.x} + best.width)
        .arg(best.y)
        .arg(std::int64_t{best.y} + best.height);
}

// The width bound is stated loosely in the words: the text claims only that a rectangle no taller
// than dYmin cannot beat the best, not that a taller one will.
QString minHeightMeaning(std::int32_t minHeight)
{
    // Line 3 divides by 1200 − xG while a rectangle from G is at most 1199 − xG wide: the
    // words say what that guarantees, no more.
    return QCoreApplication::translate(
               "ExplanationText",
               "<p><b>dYmin = %1</b> : un intervalle de hauteur au plus dYmin est abandonné "
               "sans être examiné ; seul un intervalle plus haut est examiné, sans être sûr "
               "de battre le meilleur. dYmin part de « Hauteur mini » et ne fait que monter "
               "(lignes 3 et 10) : un rectangle qui part de G a moins de 1200 − xG de large ; "
               "s'il n'est pas plus haut que meilleure aire ÷ (1200 − xG), son aire ne dépasse "
               "pas la meilleure et il ne peut pas la battre. dYmin garantit cela seulement : "
               "un rectangle à peine plus haut peut encore être plus petit.</p>")
        .arg(minHeight);
}

QString iterationMeaning()
{
    return QCoreApplication::translate(
        "ExplanationText",
        "Une itération est un passage à la ligne 7, le test de hauteur : une fois à chaque "
        "appel de balayer et une fois à chaque « reprendre en 7 ». Chacune regarde un "
        "intervalle, qui est examiné ou abandonné parce que trop bas. C'est le nombre que "
        "montre « itération » dans l'image et, à la fin, la ligne d'état (« itérations »).");
}

// The rises of dYmin at a pass's start among the decisions that led to `frame`.
std::vector<DecisionEvent> passRises(const DecisionTrace &decisions, const DemoFrame &frame)
{
    // Collects, in order, the rises of dYmin made at the start of a pass, among the decisions
    // recorded up to the frame.
    std::vector<DecisionEvent> rises;
    // The frame's decision range is clamped to the trace's size and to a first index of at least
    // 0, so a frame whose range is unset or reaches past the recorded decisions reads none beyond
    // the trace.
    const auto end = std::min(static_cast<std::size_t>(frame.decisions.end), decisions.size());
    for (auto i = static_cast<std::size_t>(std::max(frame.decisions.first, 0)); i < end; ++i)
        if (decisions[i].kind == DecisionKind::PassRaise)
            rises.push_back(decisions[i]);
    return rises;
}

// Since the previous rectangle: intervals given up, passes ended and the rises of dYmin
// at a pass's start, each credited to its own pass when the decisions are known.
QString sincePreviousHtml(const PointSet &points, const StepExplanation &e,
                          const std::vector<DecisionEvent> *rises)
{
    // Without counts since the previous rectangle, as for the first frame of a set, nothing is
    // said.
    if (!e.sincePreviousKnown)
        return QString();
    // Each known fact adds one clause; the clauses are joined with " ; " in one paragraph.
    QStringList says;
    // One interval given up takes the singular sentence; none adds nothing.
    if (e.tooLowSincePrevious == 1)
        says << QCoreApplication::translate(
            "ExplanationText", "1 intervalle abandonné parce que trop bas (hauteur ≤ dYmin, "
                               "ligne 7)");
    else if (e.tooLowSincePrevious > 1)
        says << QCoreApplication::translate(
                    "ExplanationText",
                    "%1 intervalles abandonnés parce que trop bas (hauteur ≤ dYmin, "
                    "ligne 7)")
                    .arg(num(e.tooLowSincePrevious));
    // Passes ended since the previous rectangle are the ones just before the current pass.
    if (e.passesEndedSincePrevious > 0) {
        // Example: current pass 5 with 2 ended gives passes 3 and 4; current pass 1 with 2 ended
        // gives -1, the left border, and 0.
        const std::int32_t first = e.passIndex - e.passesEndedSincePrevious;
        if (e.passesEndedSincePrevious == 1)
            says << QCoreApplication::translate("ExplanationText",
                                                "le passage depuis %1 est fini : il n'avait plus "
                                                "d'intervalle à chercher")
                        .arg(passName(points, first));
        else
            says << QCoreApplication::translate(
                        "ExplanationText",
                        "%1 passages sont finis, de celui depuis %2 à celui depuis "
                        "%3 ; ceux qui n'ont rien dessiné avaient tous leurs "
                        "intervalles trop bas")
                        .arg(e.passesEndedSincePrevious)
                        .arg(passName(points, first))
                        .arg(passName(points, e.passIndex - 1));
    }
    // With the decision list, each rise is told with its own pass and both values; without it only
    // the step's flag and the dYmin tested are known, so one vaguer sentence is used.
    if (rises != nullptr) {
        for (const DecisionEvent &rise : *rises)
            says << QCoreApplication::translate(
                        "ExplanationText",
                        "au début du passage depuis %1, dYmin est monté de %2 à %3 (ligne 3)")
                        .arg(passName(points, rise.leftIndex))
                        .arg(rise.previousMinHeight)
                        .arg(rise.minHeight);
    } else if (e.raisedAtPassStart) {
        says << QCoreApplication::translate("ExplanationText",
                                            "dYmin est monté à %1 au début d'un passage (ligne 3)")
                    .arg(e.testedMinHeight);
    }
    // Returns empty rather than a heading with no clause, so the panel shows no "Depuis le
    // rectangle précédent" paragraph when nothing happened.
    if (says.isEmpty())
        return QString();
    return QCoreApplication::translate("ExplanationText", "<p>Depuis le rectangle précédent : ") +
           says.join(QCoreApplication::translate("ExplanationText", " ; ")) +
           QStringLiteral(".</p>");
}

// The rises are optional: a null pointer makes sincePreviousHtml fall back to the step's own flag.
QString stepHtml(const PointSet &points, const StepExplanation &e,
                 const std::vector<DecisionEvent> *rises = nullptr)
{
    // Both counters are formatted with num, the rectangle count first and the iteration count in
    // brackets.
    QString html = QCoreApplication::translate("ExplanationText",
                                               "<h3>Rectangle examiné n° %1 (itération %2)</h3>")
                       .arg(num(e.examinedCount))
                       .arg(num(e.stepCount));
    html += sincePreviousHtml(points, e, rises);
    html +=
        QCoreApplication::translate(
            "ExplanationText", "<p>Passage depuis %1. L'intervalle va de y = %2 à y = %3 (hauteur "
                               "%4 &gt; dYmin %5) ; son côté droit D est %6.</p>")
            .arg(passName(points, e.passIndex))
            .arg(e.rect.top)
            .arg(e.rect.bottom)
            .arg(e.height)
            .arg(e.testedMinHeight)
            .arg(e.sides[RightSide].border
                     ? QCoreApplication::translate("ExplanationText", "le bord droit (x = 1199)")
                     : boundName(points, e.sides[RightSide]));
    // The list of what bounds each side follows the sentence about the interval and D.
    html += sidesHtml(points, e.rect, e.sides);
    // Positions between G and D in x order that did not stop the sweep are listed; the test is
    // strict, so a position lying on top or bottom is among them.
    if (!e.passedOver.empty())
        html +=
            (e.passedOver.size() == 1
                 ? QCoreApplication::translate(
                       "ExplanationText", "<p>La position %1, entre G et D dans l'ordre des x, ne "
                                          "l'arrête pas : son y n'est pas strictement entre %2 et "
                                          "%3 (au-dessus, au-dessous ou sur un côté).</p>")
                 : QCoreApplication::translate(
                       "ExplanationText",
                       "<p>Les positions %1, entre G et D dans l'ordre des x, ne "
                       "l'arrêtent pas : leur y n'est pas strictement entre %2 "
                       "et %3 (au-dessus, au-dessous ou sur un côté).</p>"))
                .arg(numberList(points, e.passedOver))
                .arg(e.rect.top)
                .arg(e.rect.bottom);
    // The paragraph is left open so that the verdict sentence joins the size in it; the closing
    // tag is added on return.
    html += QStringLiteral("<p>%1. ").arg(sizeText(e.width, e.height));
    // Verdict: a new best, a tie with the best, or a smaller rectangle; a previous best of zero or
    // less makes the new best "le premier".
    if (e.verdict == StepVerdict::NewBest) {
        html += e.previousBestArea > 0
                    ? QCoreApplication::translate(
                          "ExplanationText",
                          "Plus grand que le meilleur jusqu'ici (aire %1) : c'est le "
                          "<b>nouveau meilleur</b> (ligne 10).")
                          .arg(num(e.previousBestArea))
                    : QCoreApplication::translate(
                          "ExplanationText",
                          "C'est le premier : le <b>nouveau meilleur</b> (ligne 10).");
        // The rise is mentioned only when dYmin actually went up; the division shown is the area
        // over the width from G's left edge to PictureWidth.
        if (e.workingMinHeight > e.testedMinHeight)
            html +=
                QCoreApplication::translate("ExplanationText", " dYmin monte de %1 à %2 : %3 ÷ %4.")
                    .arg(e.testedMinHeight)
                    .arg(e.workingMinHeight)
                    .arg(num(e.area))
                    .arg(PictureWidth - e.rect.left);
    } else if (e.area == e.previousBestArea) {
        html +=
            QCoreApplication::translate(
                "ExplanationText", "Aussi grand que le meilleur jusqu'ici (aire %1), pas plus : le "
                                   "premier trouvé reste (ligne 10).")
                .arg(num(e.previousBestArea));
    } else {
        html +=
            QCoreApplication::translate(
                "ExplanationText", "<b>Plus petit</b> que le meilleur jusqu'ici (aire %1) : il est "
                                   "écarté (ligne 10).")
                .arg(num(e.previousBestArea));
    }
    // Closes the paragraph opened for the size and verdict.
    return html + QStringLiteral("</p>");
}

QString countersHtml(const StepExplanation &e)
{
    // The counters, the meaning of an iteration and the best so far come first; the paragraph on
    // dYmin uses the working value, the one after this step.
    return QCoreApplication::translate(
               "ExplanationText",
               "<h3>Compteurs</h3><p>Rectangles examinés : <b>%1</b> ; itérations : "
               "<b>%2</b>. %3</p><p>Meilleur jusqu'ici : %4.</p>")
               .arg(num(e.examinedCount))
               .arg(num(e.stepCount))
               .arg(iterationMeaning())
               .arg(bestText(e.best)) +
           minHeightMeaning(e.workingMinHeight);
}

// The naive count's columns, rows and rectangles come from the caller's NaiveCount; only the
// rectangle total goes through num.
QString naiveHtml(const NaiveCount &n, std::int32_t positions)
{
    return QCoreApplication::translate(
               "ExplanationText",
               "<p>Une recherche naïve essaierait chaque choix de gauche et de "
               "droite parmi les %1 x distincts (positions et bords) et de haut "
               "et de bas parmi les %2 y distincts : <b>%3</b> rectangles, chacun "
               "à vérifier contre les %4 positions.</p>")
        .arg(n.columns)
        .arg(n.rows)
        .arg(num(n.rectangles))
        .arg(positions);
}

QString answerHtml(const PointSet &points, const ResultExplanation &r)
{
    // The best rectangle is turned into a Rect so the sides list can show left, top, right and
    // bottom edges.
    const Rect rect = toRect(r.best);
    QString html = QStringLiteral("<p>%1.</p>").arg(sizeText(r.best.width, r.best.height));
    html += QCoreApplication::translate(
        "ExplanationText", "<p>Ce qui borne chaque côté (une position sur le côté l'empêche "
                           "de s'agrandir) :</p>");
    html += sidesHtml(points, rect, r.sides);
    // Zero positions inside takes its own sentence; otherwise the %n form lets the translation
    // choose singular or plural from positionsInside.
    html +=
        r.positionsInside == 0
            ? QCoreApplication::translate(
                  "ExplanationText", "<p>Aucune position n'est strictement à l'intérieur ; celles "
                                     "sur les côtés sont permises.</p>")
            : QCoreApplication::translate("ExplanationText",
                                          "<p>%n positions strictement à l'intérieur.</p>", nullptr,
                                          r.positionsInside);
    return html;
}

// What an ended demonstration's best rectangle is: the answer, or only the best of the
// steps it showed when it was interrupted or its set was prepared again.
QString endBestHtml(const EndExplanation &e)
{
    // Only a demonstration neither interrupted nor restarted showed the whole sweep, so only it is
    // headed as the answer.
    if (!e.totals.interrupted && !e.totals.restarted)
        return QCoreApplication::translate("ExplanationText", "<h3>Réponse</h3>");
    QString html = QCoreApplication::translate(
        "ExplanationText", "<h3>Meilleur rectangle montré (pas forcément la réponse)</h3>");
    // After a restart the best was cleared, so the rectangle shown is the best of the later
    // iterations: restarted after 40 with 100 in all gives "itérations 41 à 100".
    if (e.totals.restarted)
        html +=
            QCoreApplication::translate(
                "ExplanationText", "<p><b>L'ensemble a été préparé à nouveau</b> (nouvelle "
                                   "« Hauteur mini » ou fichier ouvert) après l'itération %1 "
                                   "(rectangle n° %2) : le meilleur a été effacé, et celui-ci est "
                                   "le meilleur des itérations %3 à %4 seulement, pas forcément "
                                   "le plus grand rectangle vide.</p>")
                .arg(num(e.totals.restartedAfterStep))
                .arg(num(e.totals.restartedAfterExamined))
                .arg(num(e.totals.restartedAfterStep + 1))
                .arg(num(e.totals.stepCount));
    return html + QCoreApplication::translate(
                      "ExplanationText", "<p>« Chercher » donne la réponse ; « Sauvegarder » la "
                                         "cherche avant d'écrire.</p>");
}

// dYmin as the demonstration left it: when stopped, the value at the last rectangle shown
// (the passes a stopped sweep still runs through raise it without examining anything);
// at the end, the last raise, explained beside the running values the status line showed.
QString endMinHeightHtml(const EndExplanation &e, const std::vector<DemoFrame> &history)
{
    // A stopped demonstration reports dYmin from the last recorded frame; with no frame recorded
    // there is nothing to report.
    if (e.totals.interrupted) {
        if (history.empty())
            return QString();
        return QCoreApplication::translate(
                   "ExplanationText",
                   "<p>dYmin à l'arrêt : %1 (après le rectangle n° %2, le dernier montré).</p>")
            .arg(history.back().workingMinHeight)
            .arg(num(history.back().examinedCount));
    }
    // At a full end the working dYmin of the totals is given, with why it can exceed the tallest
    // interval.
    return QCoreApplication::translate(
               "ExplanationText",
               "<p>dYmin à la fin : %1. Chaque hausse (ligne 3 au début d'un passage, ligne 10 "
               "après un nouveau meilleur) le met à meilleure aire ÷ (1200 − xG) ; les derniers "
               "passages partent près du bord droit, où cette largeur est petite : dYmin y "
               "dépasse souvent 799, la hauteur du plus haut intervalle. Ce n'est pas une "
               "hauteur de rectangle, seulement la limite sous laquelle les derniers passages "
               "abandonnent tout intervalle.</p>")
        .arg(num(e.totals.workingMinHeight));
}

// The end of a demonstration: what it found first (the answer, or the best rectangle
// shown), then the pseudocode, why it stopped, its totals, dYmin and the naive count.
QString endHtml(const Session &session)
{
    // The end is explained from the points, the last search and the session's best; the sections
    // follow in the order the overview of endHtml lists.
    const PointSet &points = session.points();
    const EndExplanation e = explainEnd(points, session.lastSearch(), session.best());
    QString html =
        QCoreApplication::translate("ExplanationText", "<h3>Fin de la démonstration</h3>");
    // An interrupted demonstration is warned about first, before the heading of endBestHtml.
    if (e.totals.interrupted)
        html +=
            QCoreApplication::translate(
                "ExplanationText", "<p><b>La démonstration a été interrompue</b> après "
                                   "l'itération %1 : le meilleur rectangle trouvé jusque-là n'est "
                                   "pas forcément le plus grand.</p>")
                .arg(num(e.totals.stepCount));
    html += endBestHtml(e);
    // When nothing was found the minimum height is cited, since no rectangle taller than it exists
    // among the steps.
    if (e.found)
        html += answerHtml(points, e.answer);
    else
        html +=
            QCoreApplication::translate(
                "ExplanationText", "<p>Aucun rectangle plus haut que « Hauteur mini » (%1) n'a été "
                                   "trouvé.</p>")
                .arg(session.minHeight());
    // Line 5 is the answer's: a demonstration that did not end on it lights no line.
    html += pseudocodeHtml(
        e.totals.interrupted || e.totals.restarted ? std::nullopt : std::optional(SweepLine::End));
    // The totals section holds the stop reason, counts, dYmin and the naive count.
    html += QCoreApplication::translate("ExplanationText", "<h3>Totaux</h3>");
    html += demonstrationTotalsHtml(points, e, session.player().history());
    return html;
}

// After a fast search whose rectangle is not the one the last demonstration over the same
// set and minimum height ended on: both, and their equal area.
QString tieHtml(const Session &session)
{
    // Compares the rectangle the last demonstration ended on with the fast search's best.
    const BestRect &demo = session.demonstrationAnswer();
    const BestRect &fast = session.best();
    // Nothing is said when the demonstration has no answer, when the areas differ, or when the
    // corner and width match.
    if (demo.area <= 0 || demo.area != fast.area ||
        (demo.x == fast.x && demo.y == fast.y && demo.width == fast.width))
        return QString();
    // Corners are written as top-left and bottom-right, the far edges widened to 64 bits before
    // adding.
    const auto corners = [](const BestRect &b) {
        return QStringLiteral("(%1, %2)–(%3, %4)")
            .arg(b.x)
            .arg(b.y)
            .arg(std::int64_t{b.x} + b.width)
            .arg(std::int64_t{b.y} + b.height);
    };
    // The shared area is formatted from the fast search's rectangle, equal to the demonstration's
    // by the test above.
    return QCoreApplication::translate(
               "ExplanationText",
               "<p><b>Autre rectangle que la démonstration, même aire</b> : la "
               "démonstration a fini sur %1, la recherche rapide garde %2, tous "
               "deux d'aire %3. Les deux sont justes : il y a plusieurs plus grands "
               "rectangles vides, et chaque recherche garde le premier qu'elle "
               "rencontre.</p>")
        .arg(corners(demo))
        .arg(corners(fast))
        .arg(num(fast.area));
}

// "position 5 (800, 505)", D or G of a decision at x, y.
QString decisionPositionName(const PointSet &points, std::int32_t index, std::int32_t x,
                             std::int32_t y)
{
    // An index outside the set, such as one past the last position for the right border, shows the
    // number 0; the coordinates always come from the decision itself.
    const std::int32_t number = index >= 0 && index < points.count() ? points[index].number : 0;
    return QCoreApplication::translate("ExplanationText", "position %1 (%2, %3)")
        .arg(number)
        .arg(x)
        .arg(y);
}

// The best area a decision compares with: the best before the rectangle it leads to, or
// after the last one for the decisions that lead to the end.
std::int32_t bestAreaBefore(const std::vector<DemoFrame> &history, std::size_t index)
{
    // frameOfDecision maps a decision to the frame it leads to; a result at or past the end of the
    // history means the decision comes after the last rectangle.
    const std::size_t frame = frameOfDecision(history, index);
    if (frame < history.size())
        return history[frame].previousBestArea;
    // After the last frame the comparison is with the best that frame kept; an empty history gives
    // 0.
    return history.empty() ? 0 : history.back().best.area;
}

// Line 12 or 13 from a position: only the part that holds G's y goes on.
QString onlyPartSentence(const QString &d, const char *side, std::int32_t top, std::int32_t bottom)
{
    // The side text is stored untranslated and translated here under the same context.
    return QCoreApplication::translate("ExplanationText",
                                       "D = %1, %2 : seule la partie qui contient G (y = %3 … %4) "
                                       "continue ; l'autre est laissée (ligne 14)")
        .arg(d, QCoreApplication::translate(Context, side))
        .arg(top)
        .arg(bottom);
}

// The area is recomputed from the decision's x values and interval, in 64 bits, rather than read
// from a frame.
QString verdictSentence(const DecisionEvent &e, std::int32_t previousBest)
{
    const std::int64_t area =
        std::int64_t{e.rightX - e.leftX} * (e.interval.bottom - e.interval.top);
    // NotLarger covers both an equal and a smaller area, hence "≤" in the sentence.
    if (e.kind == DecisionKind::NotLarger)
        return QCoreApplication::translate("ExplanationText",
                                           "aire %1 ≤ meilleure aire %2 : écarté (ligne 10)")
            .arg(num(area), num(previousBest));
    // A previous best of zero or less means this is the first rectangle kept.
    QString said =
        previousBest > 0
            ? QCoreApplication::translate("ExplanationText",
                                          "aire %1 > meilleure aire %2 : nouveau meilleur "
                                          "(ligne 10)")
                  .arg(num(area), num(previousBest))
            : QCoreApplication::translate("ExplanationText",
                                          "aire %1 : le premier rectangle, nouveau meilleur "
                                          "(ligne 10)")
                  .arg(num(area));
    if (e.minHeightRose())
        said += QCoreApplication::translate("ExplanationText",
                                            " ; dYmin monte de %1 à %2 = %3 ÷ (1200 − %4)")
                    .arg(e.previousMinHeight)
                    .arg(e.minHeight)
                    .arg(num(area))
                    .arg(e.leftX);
    // Returns plain text; decisionHtml escapes it before putting it in HTML.
    return said;
}

// The parts of the pass still waiting after the decision, the next first.
QString waitingHtml(const DecisionTrace &decisions, const DecisionEvent &event)
{
    // The waiting parts come from the trace in the order they will be swept, so the first listed
    // is the next.
    const std::vector<YInterval> parts = decisions.waiting(event);
    if (parts.empty())
        return QCoreApplication::translate("ExplanationText",
                                           "<p>À faire : rien d'autre dans ce passage.</p>");
    // Each part is written as its y range; the parts are joined with " ; ".
    QStringList list;
    for (const YInterval &part : parts)
        list << QCoreApplication::translate("ExplanationText", "y = %1 … %2")
                    .arg(part.top)
                    .arg(part.bottom);
    return QCoreApplication::translate("ExplanationText",
                                       "<p>À faire (la prochaine d'abord) : %1.</p>")
        .arg(list.join(QStringLiteral(" ; ")));
}

// The decision the player shows, its words, the parts waiting and its pseudocode line.
QString decisionHtml(const Session &session)
{
    // Callers must make sure a decision is shown: the index is dereferenced without a check, as
    // explanationHtml does only after shownDecision is not null.
    const DemoPlayer &player = session.player();
    const std::size_t index = *player.shownDecisionIndex();
    const DecisionEvent &event = player.decisions()[index];
    // While the demonstration runs, its decisions are only those recorded so far.
    const char *heading =
        session.mode() == Mode::Demo
            ? QT_TRANSLATE_NOOP("ExplanationText",
                                "<h3>Décision %1 (%2 jusqu'ici) · passage depuis %3</h3>")
            : QT_TRANSLATE_NOOP("ExplanationText",
                                "<h3>Décision %1 sur %2 · passage depuis %3</h3>");
    // The heading is picked untranslated and translated afterwards, so both variants are marked
    // for the translation tools; index + 1 makes the count start at 1.
    QString html = QCoreApplication::translate(Context, heading)
                       .arg(num(static_cast<std::int64_t>(index + 1)))
                       .arg(num(static_cast<std::int64_t>(player.decisions().size())))
                       .arg(passName(session.points(), event.leftIndex));
    // The decision's sentence is escaped because it holds "<", "≤" and similar signs as text.
    html += QStringLiteral("<p><b>%1</b></p>").arg(escaped(decisionSentence(session, index)));
    html += waitingHtml(player.decisions(), event);
    html += QCoreApplication::translate(
        "ExplanationText", "<p><i>Ctrl+← / Ctrl+→ : une décision en arrière / en avant ; "
                           "← / → : un rectangle examiné.</i></p>");
    // The pseudocode lights the decision's own line and dYmin is explained at the decision's
    // value.
    return html + pseudocodeHtml(event.line()) + minHeightMeaning(event.minHeight);
}

// The recorded step the player shows (the history must not be empty).
const DemoFrame &shownFrame(const Session &session)
{
    // The shown index is clamped to the last frame, so an index past the end shows the last one;
    // an empty history would underflow, hence the precondition above.
    const auto &history = session.player().history();
    return history[std::min(session.player().shownIndex(), history.size() - 1)];
}

// The recorded step the player shows, explained, with the pseudocode and the counters.
QString recordedStepHtml(const Session &session)
{
    // The same clamp as shownFrame; the previous frame, when there is one, lets explainStep count
    // what happened since it.
    const auto &history = session.player().history();
    const std::size_t shown = std::min(session.player().shownIndex(), history.size() - 1);
    const StepExplanation e =
        explainStep(session.points(), history[shown], shown > 0 ? &history[shown - 1] : nullptr);
    // Rises are taken from the decisions that led to this frame, so each is credited to its own
    // pass.
    const std::vector<DecisionEvent> rises =
        passRises(session.player().decisions(), history[shown]);
    // The step's words first, where the panel opens, then the pseudocode with its line lit.
    return stepHtml(session.points(), e, &rises) + pseudocodeHtml(e.line) + countersHtml(e);
}

// The fast search's result: no rectangle, or the answer with its sides, the time when measured,
// why it may differ from the demonstration, a tie note and the naive count.
QString resultHtml(const Session &session, std::optional<double> microseconds)
{
    const PointSet &points = session.points();
    QString html =
        QCoreApplication::translate("ExplanationText", "<h3>Résultat de la recherche rapide</h3>");
    // A best area of zero or less means no rectangle taller than the minimum height exists, and
    // the rest is skipped.
    if (session.best().area <= 0)
        return html +
               QCoreApplication::translate("ExplanationText",
                                           "<p>Aucun rectangle plus haut que « Hauteur mini » (%1) "
                                           "n'existe.</p>")
                   .arg(session.minHeight());
    html += QCoreApplication::translate(
                "ExplanationText", "<p>Le plus grand rectangle vide plus haut que « Hauteur mini » "
                                   "(%1).</p>")
                .arg(session.minHeight());
    html += answerHtml(points, explainResult(points, session.best()));
    // The time is truncated to whole microseconds before formatting.
    if (microseconds.has_value())
        html += QCoreApplication::translate(
                    "ExplanationText", "<p>Durée de la recherche : <b>%1 µs</b> (mesurée pendant "
                                       "la recherche sur ces %2 positions ; la ligne d'état "
                                       "compte en millisecondes).</p>")
                    .arg(num(static_cast<std::int64_t>(*microseconds)))
                    .arg(points.count());
    html += QCoreApplication::translate(
        "ExplanationText", "<p>La recherche rapide examine les mêmes rectangles que la "
                           "démonstration, sans rien dessiner, mais dans un autre ordre : "
                           "depuis le bord gauche elle cherche la partie du bas avant celle "
                           "du haut. Parmi des rectangles d'aire égale, chacune garde le "
                           "premier qu'elle rencontre : elles peuvent donc en garder deux "
                           "différents, de même aire.</p>");
    // Empty unless a demonstration over the same set ended on another rectangle of equal area.
    html += tieHtml(session);
    html += naiveHtml(naiveCount(points), points.count());
    return html;
}

} // namespace

// Chooses the panel's content from the mode; Idle, Positions and Search fall through to the
// invitation text after the switch.
QString explanationHtml(const Session &session, std::optional<double> searchMicroseconds)
{
    switch (session.mode()) {
    // In a running demonstration a shown decision takes priority, then the empty start, then the
    // recorded step.
    case Mode::Demo: {
        const auto &history = session.player().history();
        // The history must be non-empty as well, since decisionHtml's helpers read frames.
        if (session.player().shownDecision() != nullptr && !history.empty())
            return decisionHtml(session);
        // Before the first rectangle, the pass line is lit and dYmin is explained at the
        // demonstration's starting value.
        if (history.empty())
            return QCoreApplication::translate(
                       "ExplanationText", "<p>La démonstration commence (ou l'ensemble vient de "
                                          "changer) : le prochain rectangle examiné s'affichera "
                                          "ici.</p>") +
                   pseudocodeHtml(SweepLine::Pass) + minHeightMeaning(session.demoMinHeight());
        QString html = recordedStepHtml(session);
        // While reviewing, the shown rectangle's number is given against the last recorded one.
        if (session.player().reviewing())
            html += QCoreApplication::translate(
                        "ExplanationText", "<p><i>Rectangle n° %1 sur %2 examinés jusqu'ici (← / → "
                                           "pour parcourir).</i></p>")
                        .arg(num(shownFrame(session).examinedCount))
                        .arg(num(history.back().examinedCount));
        return html;
    }
    // After a demonstration that is still shown, a decision or a reviewed step comes before the
    // end text; otherwise the last search decides between the end of a demonstration and a fast
    // result.
    case Mode::Result:
        if (session.endedDemonstrationShown() && session.player().shownDecision() != nullptr)
            return decisionHtml(session);
        if (session.endedDemonstrationShown() && session.player().reviewing())
            return recordedStepHtml(session) +
                   QCoreApplication::translate(
                       "ExplanationText", "<p><i>Démonstration finie : rectangle n° %1 sur %2 "
                                          "examinés (← / → pour parcourir ; → après le dernier "
                                          "revient à la fin).</i></p>")
                       .arg(num(shownFrame(session).examinedCount))
                       .arg(num(session.player().history().back().examinedCount));
        if (session.lastSearch().demonstration)
            return endHtml(session);
        // A fast result lights no pseudocode line.
        return resultHtml(session, searchMicroseconds) + pseudocodeHtml(std::nullopt);
    case Mode::Idle:
    case Mode::Positions:
    case Mode::Search:
        break;
    }
    return QCoreApplication::translate(
               "ExplanationText", "<p>« Chercher » trouve le plus grand rectangle vide d'un coup ; "
                                  "Ctrl + « Chercher » lance la démonstration, que ce panneau "
                                  "explique pas à pas.</p>") +
           pseudocodeHtml(std::nullopt);
}

// Explains one recorded frame for callers outside the panel; index must be within the history,
// since it is not clamped here.
QString examinedStepHtml(const PointSet &points, const std::vector<DemoFrame> &history,
                         std::size_t index, const DecisionTrace *decisions)
{
    const StepExplanation e =
        explainStep(points, history[index], index > 0 ? &history[index - 1] : nullptr);
    // Without a decision trace the step falls back to its own flag for rises at a pass's start.
    if (decisions == nullptr)
        return stepHtml(points, e);
    const std::vector<DecisionEvent> rises = passRises(*decisions, history[index]);
    return stepHtml(points, e, &rises);
}

// The stop reason is given only for a demonstration that ran to its end; an interrupted one has
// its own warning in endHtml.
QString demonstrationTotalsHtml(const PointSet &points, const EndExplanation &e,
                                const std::vector<DemoFrame> &history)
{
    QString html;
    // The pass count includes the left border's pass and one per position; the note on dYmin
    // reaching 799 is added only when heightExhausted is set.
    if (!e.totals.interrupted)
        html +=
            QCoreApplication::translate(
                "ExplanationText", "<p>Le balayage s'arrête quand tous les passages sont faits : "
                                   "celui du bord gauche et un par position, %1 en tout.%2</p>")
                .arg(e.passCount)
                .arg(e.heightExhausted
                         ? QCoreApplication::translate(
                               "ExplanationText",
                               " dYmin (%1) a atteint ou dépassé 799, la hauteur "
                               "du plus haut intervalle possible : aucun intervalle ne "
                               "pouvait plus être assez haut, les derniers "
                               "passages se sont arrêtés dès leur première "
                               "itération.")
                               .arg(num(e.totals.workingMinHeight))
                         : QString());
    // The totals always follow, whether or not the demonstration was interrupted.
    html +=
        QCoreApplication::translate(
            "ExplanationText", "<p>Total : <b>%1</b> rectangles examinés, <b>%2</b> itérations. %3"
                               "</p>")
            .arg(num(e.totals.examinedCount))
            .arg(num(e.totals.stepCount))
            .arg(iterationMeaning());
    // dYmin at the stop or at the end, then the naive count for comparison.
    html += endMinHeightHtml(e, history);
    html += naiveHtml(e.naive, points.count());
    return html;
}

// Reads the points, history and decisions from the session's player and forwards to the overload
// below.
QString decisionSentence(const Session &session, std::size_t index)
{
    return decisionSentence(session.points(), session.player().history(),
                            session.player().decisions(), index);
}

// Each decision kind gets one sentence; line numbers in the sentences refer to the pseudocode
// rows.
QString decisionSentence(const PointSet &points, const std::vector<DemoFrame> &history,
                         const DecisionTrace &decisions, std::size_t index)
{
    // The index must be within the trace; it is not checked here.
    const DecisionEvent &e = decisions[index];
    const std::int32_t top = e.interval.top;
    const std::int32_t bottom = e.interval.bottom;
    // A right index at or past the point count stands for the right border.
    const bool rightBorder = e.rightIndex >= points.count();
    // D's name is built once, used only by the kinds that name a position.
    const QString d = decisionPositionName(points, e.rightIndex, e.rightX, e.rightY);
    switch (e.kind) {
    case DecisionKind::PassStarted:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "début du passage depuis %1 : balayer(G, 0, 799), dYmin %2 (ligne 2)")
            .arg(passName(points, e.leftIndex))
            .arg(e.minHeight);
    case DecisionKind::PassRaise:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "dYmin monte de %1 à %2 au début du passage depuis %3 : meilleure aire %4 ÷ "
                   "(1200 − %5) (ligne 3)")
            .arg(e.previousMinHeight)
            .arg(e.minHeight)
            .arg(passName(points, e.leftIndex))
            .arg(num(bestAreaBefore(history, index)))
            .arg(e.leftX);
    // Taller and GivenUp compare the interval's height with previousMinHeight, the dYmin in force
    // at the test: 0 … 799 gives height 799.
    case DecisionKind::Taller:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "intervalle y = %1 … %2 examiné : hauteur %3 > dYmin %4 (ligne 7)")
            .arg(top)
            .arg(bottom)
            .arg(bottom - top)
            .arg(e.previousMinHeight);
    case DecisionKind::GivenUp:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "intervalle y = %1 … %2 abandonné : hauteur %3 ≤ dYmin %4 (ligne 7)")
            .arg(top)
            .arg(bottom)
            .arg(bottom - top)
            .arg(e.previousMinHeight);
    case DecisionKind::RightFound:
        if (rightBorder)
            return QCoreApplication::translate(
                       "ExplanationText",
                       "D = le bord droit (x = 1199) : aucune position après G n'a %1 < y < %2 "
                       "(ligne 8)")
                .arg(top)
                .arg(bottom);
        return QCoreApplication::translate(
                   "ExplanationText",
                   "D = %1 : la première position après G avec %2 < y < %3 (ligne 8)")
            .arg(d)
            .arg(top)
            .arg(bottom);
    // Width and height come from the decision's own edges, the area in 64 bits.
    case DecisionKind::Examined:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "rectangle x = %1 … %2, y = %3 … %4 examiné : largeur %5 × hauteur %6 = aire "
                   "%7 (ligne 9)")
            .arg(e.leftX)
            .arg(e.rightX)
            .arg(top)
            .arg(bottom)
            .arg(e.rightX - e.leftX)
            .arg(bottom - top)
            .arg(num(std::int64_t{e.rightX - e.leftX} * (bottom - top)));
    // Both verdicts compare with the best before the rectangle this decision leads to.
    case DecisionKind::NewBest:
    case DecisionKind::NotLarger:
        return verdictSentence(e, bestAreaBefore(history, index));
    // The upper part runs from the interval's top to D's y, the lower part from D's y to the
    // bottom.
    case DecisionKind::UpperFirst:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "D = %1 : la partie du haut, y = %2 … %3, est balayée d'abord (ligne 12)")
            .arg(d)
            .arg(top)
            .arg(e.rightY);
    case DecisionKind::LowerNext:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "D = %1 : la partie du bas, y = %2 … %3, est balayée ensuite (ligne 13)")
            .arg(d)
            .arg(e.rightY)
            .arg(bottom);
    // Only the part on G's side continues; the side text says which comparison of yD and yG chose
    // it.
    case DecisionKind::UpperOnly:
        return onlyPartSentence(d, QT_TRANSLATE_NOOP("ExplanationText", "yD > yG (ligne 12)"), top,
                                e.rightY);
    case DecisionKind::LowerOnly:
        return onlyPartSentence(d, QT_TRANSLATE_NOOP("ExplanationText", "yD < yG (ligne 13)"),
                                e.rightY, bottom);
    case DecisionKind::NeitherPart:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "D = %1, yD = yG : aucune partie ne contient G strictement ; les deux sont "
                   "laissées, la partie y = %2 … %3 est finie (ligne 14)")
            .arg(d)
            .arg(top)
            .arg(bottom);
    case DecisionKind::RightBorderReached:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "D est le bord droit : la partie y = %1 … %2 est finie (ligne 11)")
            .arg(top)
            .arg(bottom);
    // The same value fills both %2, since arg replaces every occurrence of the lowest placeholder:
    // D's y ends the upper part and begins the lower.
    case DecisionKind::PartDone:
        return QCoreApplication::translate(
                   "ExplanationText",
                   "la partie du haut, y = %1 … %2, est faite ; celle du bas, y = %2 … %3, est "
                   "laissée : la partie qui contient G est finie (ligne 14)")
            .arg(top)
            .arg(e.rightY)
            .arg(bottom);
    }
    // Reached only for a kind value not listed in the switch.
    return QString();
}

// The pseudocode as plain translated lines, in table order, without HTML or numbering.
QStringList pseudocodeLines()
{
    QStringList lines;
    for (const char *line : Pseudocode)
        lines << QCoreApplication::translate(Context, line);
    return lines;
}

} // namespace lacunex
