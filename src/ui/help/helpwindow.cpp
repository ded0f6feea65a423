#include "helpwindow.h"

#include "keytable.h"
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
