/*
 * Gives screen readers the window's own parts through a factory installed once: the main window
 * becomes a Window, the control bar a Grouping whose last child is a status line made here, and
 * the announcer a Notification whose children are its recent sentences. The status line and the
 * sentences are interfaces without a QObject, registered in Qt's accessibility cache by id and
 * holding their widget through a QPointer, so they turn invalid once it is destroyed.
 * announceSentence and statusLineChanged find a widget's interface through the cache and post the
 * events a screen reader listens for.
 */
#include "windowaccessible.h"

#include "announcer.h"
#include "controlbar.h"

#include <QWidget>
#include <QWindow>

#include <deque>

namespace lacunex {

namespace {

// The status line: a status bar without children, named by the line's text on one line.
class StatusLineAccessible : public QAccessibleInterface {
public:
    explicit StatusLineAccessible(ControlBar *bar) : bar_(bar) {}

    // The cache can keep this interface after the bar is destroyed; the QPointer turns null then,
    // and every method below answers empty.
    bool isValid() const override { return !bar_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Its parent is the bar's interface, where ControlBarAccessible::child gives this line at
        // the index just past the controls.
        return bar_ ? QAccessible::queryAccessibleInterface(bar_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!bar_ || t != QAccessible::Name)
            return {};
        // A caption of two lines (the exercise's) is read as one sentence.
        return bar_->caption().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    void setText(QAccessible::Text, const QString &) override {}
    // The whole bar: the line is drawn in the free space between its controls.
    QRect rect() const override
    {
        // Accessibility rectangles are in screen coordinates, hence the bar's origin mapped to
        // global.
        return bar_ ? QRect(bar_->mapToGlobal(QPoint(0, 0)), bar_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Invisible both when the bar is hidden and when it no longer exists.
        s.invisible = !bar_ || !bar_->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<ControlBar> bar_;
};

// One sentence the announcer said: a notification of its own, so that a screen reader
// that reads it late still reads that sentence, not a later one.
class SentenceAccessible : public QAccessibleInterface {
public:
    SentenceAccessible(Announcer *announcer, const QString &sentence)
        : announcer_(announcer), sentence_(sentence)
    {
    }

    bool isValid() const override { return !announcer_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return announcer_ ? announcer_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return announcer_ ? QAccessible::queryAccessibleInterface(announcer_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // The text is fixed when the sentence is said, so a reader that comes late still gets this
        // sentence even after the announcer has moved on.
        return t == QAccessible::Name ? sentence_ : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return announcer_ ? QRect(announcer_->mapToGlobal(QPoint(0, 0)), announcer_->size())
                          : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<Announcer> announcer_;
    QString sentence_;
};

// The announcer: a notification named by its latest sentence, whose children are the
// latest sentences, each a notification shown once.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
    ~AnnouncerAccessible() override
    {
        // The accessibility cache owns the sentences; it is gone once the application is.
        if (QCoreApplication::instance() == nullptr)
            return;
        // Each kept sentence is deleted with its parent so that no child stays in the cache after
        // the announcer's interface.
        for (const QAccessible::Id id : sentences_)
            QAccessible::deleteAccessibleInterface(id);
    }
    AnnouncerAccessible(const AnnouncerAccessible &) = delete;
    AnnouncerAccessible &operator=(const AnnouncerAccessible &) = delete;

    QString text(QAccessible::Text t) const override
    {
        // The factory makes this interface only for lacunex::Announcer objects, so the widget is
        // one.
        if (t == QAccessible::Name)
            return static_cast<Announcer *>(widget())->sentence();
        // Nothing more: Orca would read a description after every sentence.
        return {};
    }
    int childCount() const override { return static_cast<int>(sentences_.size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are in the order said: index 0 is the oldest kept sentence, the last index the
        // newest.
        return QAccessible::accessibleInterface(sentences_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface *childInterface) const override
    {
        for (std::size_t i = 0; i < sentences_.size(); ++i)
            if (QAccessible::accessibleInterface(sentences_[i]) == childInterface)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // A new sentence: a new child, shown; the oldest goes once there are enough.
    void say(const QString &sentence)
    {
        // With 32 sentences kept, the 33rd first removes the oldest: ObjectDestroyed is sent while
        // its interface still exists, then it is deleted, so the count never goes above 32.
        if (sentences_.size() == KeptSentences) {
            QAccessibleEvent gone(QAccessible::accessibleInterface(sentences_.front()),
                                  QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            QAccessible::deleteAccessibleInterface(sentences_.front());
            sentences_.pop_front();
        }
        auto *made = new SentenceAccessible(static_cast<Announcer *>(widget()), sentence);
        // Registering hands the interface to the cache, which owns it from then on; only its id is
        // kept.
        sentences_.push_back(QAccessible::registerAccessibleInterface(made));
        // Created, then shown: the child exists for the bridge before the show tells the screen
        // reader to read it.
        QAccessibleEvent created(made, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        QAccessibleEvent shown(made, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    // Enough for a screen reader to fall behind by a second at the fastest demonstration.
    static constexpr std::size_t KeptSentences = 32;
    std::deque<QAccessible::Id> sentences_;
};

QAccessibleInterface *windowFactory(const QString &className, QObject *object)
{
    // Only widgets get these interfaces; returning nullptr leaves every other object to Qt's own
    // interfaces.
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Class names are matched in full, with the namespace, as the meta-object gives them.
    if (className == QLatin1String("lacunex::MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("lacunex::ControlBar"))
        return new ControlBarAccessible(static_cast<ControlBar *>(widget));
    if (className == QLatin1String("lacunex::Announcer"))
        return new AnnouncerAccessible(static_cast<Announcer *>(widget));
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    // The static's initialiser runs once, so the factory is installed once however often this is
    // called.
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

void announceSentence(Announcer *announcer, const QString &sentence)
{
    // Nothing is built or sent while no assistive technology listens.
    if (!QAccessible::isActive())
        return;
    // The cast gives null when the announcer's interface did not come from this file's factory;
    // the sentence is then not announced.
    if (auto *announcerInterface =
            dynamic_cast<AnnouncerAccessible *>(QAccessible::queryAccessibleInterface(announcer)))
        announcerInterface->say(sentence);
}

void statusLineChanged(ControlBar *bar)
{
    if (!QAccessible::isActive())
        return;
    auto *barInterface =
        dynamic_cast<ControlBarAccessible *>(QAccessible::queryAccessibleInterface(bar));
    if (barInterface == nullptr)
        return;
    // The event is aimed at the status line's own interface, made on first use by statusLine(), so
    // the reader rereads its name.
    QAccessibleEvent renamed(barInterface->statusLine(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

ControlBarAccessible::ControlBarAccessible(ControlBar *bar)
    : QAccessibleWidget(bar, QAccessible::Grouping)
{
}

ControlBarAccessible::~ControlBarAccessible()
{
    // The accessibility cache owns the status line; it is gone once the application is.
    if (statusLineId_ != 0 && QCoreApplication::instance() != nullptr)
        QAccessible::deleteAccessibleInterface(statusLineId_);
}

QAccessibleInterface *ControlBarAccessible::statusLine() const
{
    // Made lazily on first use from child(), indexOfChild() or statusLineChanged(); the id is
    // mutable because those callers are const.
    if (statusLineId_ == 0)
        statusLineId_ = QAccessible::registerAccessibleInterface(
            new StatusLineAccessible(static_cast<ControlBar *>(widget())));
    return QAccessible::accessibleInterface(statusLineId_);
}

int ControlBarAccessible::childCount() const
{
    // One more than the bar's controls: with 5 controls there are 6 children, and index 5 is the
    // status line.
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface *ControlBarAccessible::child(int index) const
{
    const int controls = QAccessibleWidget::childCount();
    if (index == controls)
        return statusLine();
    return QAccessibleWidget::child(index);
}

int ControlBarAccessible::indexOfChild(const QAccessibleInterface *childInterface) const
{
    // The status line is recognised by pointer and reported just past the controls, matching
    // child().
    if (childInterface != nullptr && childInterface == statusLine())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(childInterface);
}

} // namespace lacunex
