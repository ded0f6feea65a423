#include "explanationwindow.h"

#include "explanationtext.h"
#include "session.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>

namespace lacunex {

namespace {

constexpr int WindowWidth = 760;
constexpr int WindowHeight = 760;
// The font: one point per this many pixels of the panel's width, within these limits;
// each zoom step adds or takes ZoomPoints.
constexpr int PixelsPerPoint = 60;
constexpr int MinPoints = 9;
constexpr int MaxPoints = 48;
constexpr int ZoomPoints = 2;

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

} // namespace

ExplanationWindow::ExplanationWindow(const Session &session, QWidget *parent)
    : QWidget(parent, Qt::Tool), session_(session)
{
    setWindowTitle(tr("Explications"));
    setWindowModality(Qt::NonModal);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("explanationText"));
    browser_->setAccessibleName(tr("Explication de l'étape"));
    setAccessibleDescription(tr("Ce que fait la recherche à l'étape montrée"));
    browser_->setOpenLinks(false);
    browser_->setWordWrapMode(QTextOption::WordWrap);
    browser_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    browser_->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(WindowWidth, WindowHeight);
    applyFont();
}

void ExplanationWindow::follow()
{
    const QString html =
        exerciseHtml_.isEmpty() ? explanationHtml(session_, searchMicroseconds()) : exerciseHtml_;
    if (html == html_)
        return;
    html_ = html;
    // A new text keeps the place the reader scrolled to.
    const int scrolled = browser_->verticalScrollBar()->value();
    browser_->setHtml(html_);
    browser_->verticalScrollBar()->setValue(scrolled);
}

void ExplanationWindow::setExerciseHtml(const QString &html)
{
    exerciseHtml_ = html;
    if (isVisible())
        follow();
}

QString ExplanationWindow::text() const
{
    return browser_->toPlainText();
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
    const int points =
        std::clamp(width() / PixelsPerPoint + zoomSteps_ * ZoomPoints, MinPoints, MaxPoints);
    QFont font = browser_->font();
    if (font.pointSize() == points)
        return;
    font.setPointSize(points);
    browser_->setFont(font);
    browser_->document()->setDefaultFont(font);
}

bool ExplanationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == browser_ &&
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
