#include "explanationwindow.h"

#include "explanationtext.h"
#include "largetext.h"
#include "lessonpanel.h"
#include "session.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lacunex {

namespace {

// The panel's size when it first opens (README states it): room for a step's words and
// the pseudocode with its lit line without scrolling.
constexpr int WindowWidth = 760;
constexpr int WindowHeight = 760;
// The font: one point per this many pixels of the panel's width, within these limits;
// each zoom step adds or takes ZoomPoints.
constexpr int PixelsPerPoint = 60;
constexpr int MinPoints = 9;
constexpr int MaxPoints = 48;
constexpr int ZoomPoints = 2;
// The largest share of the panel's height the words' pane takes.
constexpr double WordsShare = 0.6;

bool closesPanel(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F2 || event->key() == Qt::Key_Escape;
}

// +1 for Ctrl++ (Ctrl+= too, the same key without Shift), -1 for Ctrl+−, else 0.
int zoomStep(const QKeyEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        return 0;
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
        return 1;
    if (event->key() == Qt::Key_Minus)
        return -1;
    return 0;
}

// The pseudocode's table as one block per line, its number before its code: the text
// cursor, and a screen reader with it, then goes from line to line through their words
// instead of down the column of numbers. Other text is left as it is.
QString pseudocodeAsLines(QString html)
{
    static const QRegularExpression row(
        QStringLiteral("<tr([^>]*)><td>(.*?)</td><td>(.*?)</td></tr>"));
    static const QRegularExpression table(QStringLiteral("</?table[^>]*>"));
    if (!html.contains(row))
        return html;
    return html.replace(row, QStringLiteral("<div\\1>\\2&nbsp;&nbsp;\\3</div>")).remove(table);
}

} // namespace

ExplanationWindow::ExplanationWindow(const Session &session, QWidget *parent)
    : QWidget(parent, Qt::Tool), session_(session)
{
    setWindowTitle(tr("Explications"));
    setWindowModality(Qt::NonModal);
    browser_ = makePane(QStringLiteral("explanationText"), tr("Explication de l'étape"));
    codeBrowser_ = makePane(QStringLiteral("explanationCode"), tr("Pseudo-code du balayage"));
    setAccessibleDescription(tr("Ce que fait la recherche à l'étape montrée"));
    largeTextBox_ = new QCheckBox(tr("Texte &agrandi (panneau et ligne d'état)"), this);
    largeTextBox_->setObjectName(QStringLiteral("largeTextBox"));
    largeTextBox_->setChecked(largeTextStored());
    largeTextBox_->installEventFilter(this);
    connect(largeTextBox_, &QCheckBox::toggled, this, [this](bool on) {
        storeLargeText(on);
        applyFont();
        emit largeTextChanged(on);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser_);
    layout->addWidget(codeBrowser_, 1);
    lessonPanel_ = new LessonPanel(this);
    layout->addWidget(lessonPanel_);
    layout->addWidget(largeTextBox_);
    resize(WindowWidth, WindowHeight);
    applyFont();
}

void ExplanationWindow::addSetting(QWidget *setting)
{
    layout()->addWidget(setting);
}

QTextBrowser *ExplanationWindow::makePane(const QString &name, const QString &accessibleName)
{
    auto *pane = new QTextBrowser(this);
    pane->setObjectName(name);
    pane->setAccessibleName(accessibleName);
    pane->setOpenLinks(false);
    pane->setWordWrapMode(QTextOption::WordWrap);
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane->installEventFilter(this);
    return pane;
}

void ExplanationWindow::fitWordsPane()
{
    // Without pseudocode (the exercise), the words take the whole panel.
    if (codeBrowser_->isHidden()) {
        browser_->setMinimumHeight(0);
        browser_->setMaximumHeight(QWIDGETSIZE_MAX);
        layout()->activate();
        return;
    }
    QTextDocument *words = browser_->document();
    words->setTextWidth(browser_->viewport()->width());
    const int frame = browser_->height() - browser_->viewport()->height();
    const int wanted = static_cast<int>(std::ceil(words->size().height())) + frame;
    browser_->setFixedHeight(std::min(wanted, static_cast<int>(height() * WordsShare)));
    // The panes take their new heights now, so that the lit line is kept in view within the
    // pseudocode's pane as it now stands.
    layout()->activate();
}

void ExplanationWindow::follow()
{
    const QString html =
        exerciseHtml_.isEmpty() ? explanationHtml(session_, searchMicroseconds()) : exerciseHtml_;
    if (html == html_)
        return;
    html_ = html;
    // The shown step's words (or the answer) show from their top in their own pane; the
    // pseudocode's pane scrolls only as far as its lit line needs.
    const qsizetype split = html_.indexOf(QLatin1String(PseudocodeMarker));
    browser_->setHtml(split < 0 ? html_ : html_.left(split));
    codeBrowser_->setHtml(split < 0 ? QString() : pseudocodeAsLines(html_.mid(split)));
    codeBrowser_->setVisible(split >= 0);
    browser_->verticalScrollBar()->setValue(0);
    codeBrowser_->verticalScrollBar()->setValue(0);
    fitWordsPane();
    keepLitLineInView();
}

void ExplanationWindow::keepLitLineInView()
{
    QTextDocument *document = codeBrowser_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() ||
                !fragment.charFormat().anchorNames().contains(QLatin1String(LitLineAnchor)))
                continue;
            // The row from its number to the end of its code, which may wrap on several
            // lines in a narrow pane or larger text.
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            const QRect first = codeBrowser_->cursorRect(cursor);
            cursor.setPosition(block.next().isValid() ? block.next().position() : block.position());
            cursor.movePosition(QTextCursor::EndOfBlock);
            const QRect row = first.united(codeBrowser_->cursorRect(cursor));
            const QRect view = codeBrowser_->viewport()->rect();
            QScrollBar *bar = codeBrowser_->verticalScrollBar();
            if (row.top() < view.top() || row.height() > view.height())
                bar->setValue(bar->value() + row.top() - view.top());
            else if (row.bottom() > view.bottom())
                bar->setValue(bar->value() + row.bottom() - view.bottom());
            return;
        }
    }
}

bool ExplanationWindow::largeText() const
{
    return largeTextBox_->isChecked();
}

void ExplanationWindow::setExerciseHtml(const QString &html)
{
    exerciseHtml_ = html;
    if (isVisible())
        follow();
}

QString ExplanationWindow::text() const
{
    return browser_->toPlainText() + QLatin1Char('\n') + codeBrowser_->toPlainText();
}

int ExplanationWindow::fontPoints() const
{
    return browser_->font().pointSize();
}

std::optional<double> ExplanationWindow::searchMicroseconds() const
{
    // The fast search's own time, as long as its result for the set on screen is shown.
    const Session::SearchTime &time = session_.fastSearchTime();
    if (session_.mode() != Mode::Result || session_.lastSearch().demonstration ||
        time.preparedSet != session_.preparedSets())
        return std::nullopt;
    return static_cast<double>(time.microseconds);
}

void ExplanationWindow::applyFont()
{
    int points =
        std::clamp(width() / PixelsPerPoint + zoomSteps_ * ZoomPoints, MinPoints, MaxPoints);
    // Larger text: at least LargeTextPixels at the screen's logical resolution.
    if (largeTextBox_ != nullptr && largeTextBox_->isChecked())
        points = std::max(points, static_cast<int>(std::ceil(LargeTextPixels * 72.0 /
                                                             std::max(1, logicalDpiY()))));
    QFont font = browser_->font();
    if (font.pointSize() == points)
        return;
    font.setPointSize(points);
    for (QTextBrowser *pane : {browser_, codeBrowser_}) {
        pane->setFont(font);
        pane->document()->setDefaultFont(font);
    }
    // Larger text makes the words taller and moves the lit line further down.
    fitWordsPane();
    keepLitLineInView();
}

bool ExplanationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == browser_ || watched == codeBrowser_ || watched == largeTextBox_) &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int zoom = zoomStep(key);
        if (closesPanel(key) || zoom != 0) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExplanationWindow::keyPressEvent(QKeyEvent *event)
{
    if (closesPanel(event)) {
        close();
        return;
    }
    if (const int zoom = zoomStep(event); zoom != 0) {
        const int before = fontPoints();
        zoomSteps_ += zoom;
        applyFont();
        // A step beyond the limits is not kept.
        if (fontPoints() == before)
            zoomSteps_ -= zoom;
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExplanationWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyFont();
    fitWordsPane();
    keepLitLineInView();
}

void ExplanationWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    follow();
    emit visibilityChanged(true);
}

void ExplanationWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace lacunex
