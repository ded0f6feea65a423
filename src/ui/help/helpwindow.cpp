#include "helpwindow.h"

#include "keys/keytable.h"
#include "legend.h"

#include <QKeyEvent>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace lacunex {

namespace {

constexpr int WindowWidth = 700;
constexpr int WindowHeight = 700;
constexpr int Margin = 12;
// Room beside a legend's tile for its caption.
constexpr int LegendCaptionWidth = 320;

const char *const Introduction = QT_TRANSLATE_NOOP(
    "lacunex::HelpWindow",
    "Lacunex place jusqu'à 256 positions sur une image de 1200 × 800 pixels et y cherche "
    "le plus grand rectangle vide : celui d'aire maximale, aux côtés parallèles aux bords "
    "de l'image, qui ne contient aucune position. La recherche donne son résultat d'un "
    "coup, ou se déroule en démonstration animée qui montre un à un les rectangles "
    "examinés. Les positions se tirent au hasard, se modifient à la souris, et se lisent "
    "ou s'écrivent dans des fichiers texte.");

// The text as rich text; guillemets keep to the words they enclose, as French wants.
QString escaped(const char *text)
{
    return HelpWindow::tr(text)
        .toHtmlEscaped()
        .replace(QStringLiteral("« "), QStringLiteral("«&nbsp;"))
        .replace(QStringLiteral(" »"), QStringLiteral("&nbsp;»"));
}

// The table of keys as rich text.
QString keyTable()
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const keys::KeyRow &line : keys::table()) {
        if (line.continuation())
            continue;
        if (line.heading())
            html += QStringLiteral(
                        "<tr><td colspan=\"2\" style=\"padding-top: 8px\"><b>%1</b></td></tr>")
                        .arg(escaped(line.keys));
        else
            html += QStringLiteral("<tr><td width=\"30%\"><i>%1</i></td><td>%2</td></tr>")
                        .arg(escaped(line.keys), escaped(line.effect));
    }
    return html + QStringLiteral("</table>");
}

// The legend's tiles as images of the document, each beside its caption; the tiles are
// drawn at the screen's density.
QString legendTable(QTextDocument &document, qreal devicePixelRatio)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">");
    const QSize size = legend::tileSize();
    for (int i = 0; i < legend::sampleCount(); ++i) {
        const QString name = QStringLiteral("legend:%1").arg(i);
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             legend::tile(i, devicePixelRatio));
        html += QStringLiteral("<tr><td><img src=\"%1\" width=\"%2\" height=\"%3\"></td>"
                               "<td width=\"%4\">%5</td></tr>")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(LegendCaptionWidth)
                    .arg(legend::caption(i).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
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

    // One text that a screen reader reads whole (Orca's Say All) or line by line with the
    // text cursor, which the keys move through it.
    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setAccessibleName(tr("Texte de l'aide"));
    setAccessibleDescription(tr("Le programme, ses touches et la légende de l'image"));
    text->setFrameShape(QFrame::NoFrame);
    text->setOpenLinks(false);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->document()->setDocumentMargin(Margin);
    text->setHtml(QStringLiteral("<h2>Lacunex</h2><p>%1</p><h3>%2</h3>%3<h3>%4</h3>%5")
                      .arg(escaped(Introduction), tr("Souris et clavier").toHtmlEscaped(),
                           keyTable(), tr("Légende de l'image").toHtmlEscaped(),
                           legendTable(*text->document(), devicePixelRatioF())));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(WindowWidth, WindowHeight);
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
