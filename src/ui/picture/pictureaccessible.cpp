/*
 * Exposes the picture widget to screen readers through Qt's accessibility framework. A factory,
 * installed once, makes a PictureAccessible for each PictureView. Its children are the session's
 * positions, followed by the best and the examined rectangle when the session shows them. Each
 * child is a PicturePartAccessible that holds only the view and a Part and asks the picture's
 * interface for its name, rectangle and state on every call. PictureAccessible records the ids it
 * registers in known_, and sendChanges compares the current parts and names with those last told,
 * sending created, destroyed and renamed events.
 */
#include "pictureaccessible.h"

#include "pictureview.h"
#include "session.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace lacunex {

namespace {

// Half the side of the square a position takes on the screen for a screen reader.
constexpr int PositionRadius = 4;

PictureAccessible *pictureInterface(PictureView *view)
{
    // Null when the view has no interface or when its interface is of another class.
    return dynamic_cast<PictureAccessible *>(QAccessible::queryAccessibleInterface(view));
}

// One child of the picture: a position or a rectangle, read from the picture's interface.
class PicturePartAccessible : public QAccessibleInterface {
public:
    PicturePartAccessible(PictureView *view, PictureAccessible::Part part)
        : view_(view), part_(part)
    {
    }

    // Valid while the picture is: a part that is gone is told so before it is deleted.
    bool isValid() const override { return !view_.isNull(); }
    // There is no QObject of its own: the part exists only as a registered interface.
    QObject *object() const override { return nullptr; }
    // The QPointer turns null once the view is deleted, which is why each accessor checks it
    // before use.
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        PictureAccessible *picture = view_ ? pictureInterface(view_.data()) : nullptr;
        // Only the name is given; every other text stays empty.
        if (picture == nullptr || t != QAccessible::Name)
            return {};
        return picture->partName(part_);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        PictureAccessible *picture = view_ ? pictureInterface(view_.data()) : nullptr;
        return picture != nullptr ? picture->partRect(part_) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        PictureAccessible *picture = view_ ? pictureInterface(view_.data()) : nullptr;
        // Only positions are selectable and focusable; rectangles report an empty state.
        if (part_.kind == PictureAccessible::PartKind::Position) {
            s.selectable = true;
            s.selected = picture != nullptr && picture->partSelected(part_);
            // The keyboard's selection is the focused child.
            s.focusable = true;
            s.focused = picture != nullptr && picture->partFocused(part_);
        }
        return s;
    }

private:
    QPointer<PictureView> view_;
    PictureAccessible::Part part_;
};

QAccessibleInterface *pictureFactory(const QString &className, QObject *object)
{
    // Compares the class name as Qt reports it, namespace included; any other object is left to
    // other factories.
    if (className == QLatin1String("lacunex::PictureView") && object != nullptr &&
        object->isWidgetType())
        return new PictureAccessible(static_cast<PictureView *>(object));
    return nullptr;
}

} // namespace

ShownRectangles shownRectangles(const Session &session)
{
    ShownRectangles shown;
    // Steps are shown during a demonstration, or after one has ended while its run is being
    // reviewed.
    const bool stepShown = session.mode() == Mode::Demo ||
                           (session.endedDemonstrationShown() && session.player().reviewing());
    if (stepShown) {
        // A best rectangle of zero area means there is no best yet, so no best child is shown.
        if (session.shownBest().area > 0)
            shown.best = session.shownBest();
        // Numbered as the demonstration's end counts them: the rectangles examined so far.
        const DemoFrame *reviewed = session.player().reviewedFrame();
        const std::int32_t number =
            reviewed != nullptr ? reviewed->examinedCount : session.player().latestExaminedCount();
        if (number > 0) {
            shown.examined = session.shownStep();
            shown.examinedNumber = number;
        }
    } else if (session.mode() == Mode::Result && session.best().area > 0) {
        shown.best = session.best();
    }
    return shown;
}

PictureAccessible::PictureAccessible(PictureView *view)
    : QAccessibleWidget(view, QAccessible::Canvas)
{
}

PictureAccessible::~PictureAccessible()
{
    // The accessibility cache owns the children; it is gone once the application is.
    if (QCoreApplication::instance() == nullptr)
        return;
    // Deleting each registered id removes the child interfaces that this picture made.
    for (const Known &k : known_)
        QAccessible::deleteAccessibleInterface(k.id);
}

void PictureAccessible::install()
{
    // A function-local static runs its initializer once, so the factory is installed once however
    // many views call install.
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    (void)installed;
}

void PictureAccessible::changed(PictureView *view)
{
    // Nothing is computed or sent while no assistive technology is active.
    if (!QAccessible::isActive())
        return;
    if (PictureAccessible *picture = pictureInterface(view))
        picture->sendChanges();
}

void PictureAccessible::keySelectionMoved(PictureView *view)
{
    if (!QAccessible::isActive())
        return;
    PictureAccessible *picture = pictureInterface(view);
    if (picture == nullptr)
        return;
    // The children as they now stand first, then the focus on the selected one.
    picture->sendChanges();
    // Focus is sent only when the selected position exists and the view has keyboard focus.
    if (QAccessibleInterface *focused = picture->focusChild()) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface *PictureAccessible::focusChild() const
{
    const Part selected{PartKind::Position, view()->keySelection()};
    return partFocused(selected) ? partInterface(selected) : nullptr;
}

PictureView *PictureAccessible::view() const
{
    return static_cast<PictureView *>(widget());
}

QString PictureAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return tr("Image des positions");
    return QAccessibleWidget::text(t);
}

std::vector<PictureAccessible::Part> PictureAccessible::parts() const
{
    const Session &session = view()->session();
    std::vector<Part> result;
    // Positions come first in session order, then best, then examined; child and indexOfChild both
    // rebuild this same list, so they agree on the indices.
    for (std::int32_t i = 0; i < session.count(); ++i)
        result.push_back({PartKind::Position, i});
    const ShownRectangles shown = shownRectangles(session);
    if (shown.best)
        result.push_back({PartKind::Best, 0});
    if (shown.examined)
        result.push_back({PartKind::Examined, 0});
    return result;
}

QString PictureAccessible::partName(const Part &part) const
{
    const Session &session = view()->session();
    const auto sides = [](const Rect &r) {
        // The area is width times height of the half-open box: left 2, right 5, top 1 and bottom 3
        // give 3 × 2 = 6.
        return tr("gauche %1, haut %2, droite %3, bas %4, aire %5")
            .arg(r.left)
            .arg(r.top)
            .arg(r.right)
            .arg(r.bottom)
            .arg((r.right - r.left) * (r.bottom - r.top));
    };
    const ShownRectangles shown = shownRectangles(session);
    switch (part.kind) {
    case PartKind::Position: {
        // An index past the count names a position that is gone, so it gets no name.
        if (part.index >= session.count())
            return {};
        const Position &p = session.points()[part.index];
        return tr("position %1 : x %2, y %3").arg(p.number).arg(p.x).arg(p.y);
    }
    case PartKind::Best:
        return shown.best ? tr("meilleur rectangle : %1").arg(sides(toRect(*shown.best)))
                          : QString();
    case PartKind::Examined:
        return shown.examined ? tr("rectangle examiné n° %1 : %2")
                                    .arg(shown.examinedNumber)
                                    .arg(sides(shown.examined->rect))
                              : QString();
    }
    return {};
}

QRect PictureAccessible::partRect(const Part &part) const
{
    PictureView *v = view();
    const Session &session = v->session();
    const auto onScreen = [v](std::int32_t x, std::int32_t y) {
        const Point p = v->pictureToView(x, y);
        return v->mapToGlobal(QPoint(p.x, p.y));
    };
    const ShownRectangles shown = shownRectangles(session);
    std::optional<Rect> r;
    switch (part.kind) {
    case PartKind::Position: {
        if (part.index >= session.count())
            return {};
        const Position &p = session.points()[part.index];
        const QPoint c = onScreen(p.x, p.y);
        // The mark grows with an enlarged picture; shrunk, it keeps its own size.
        const Rect dest = v->destination();
        // The radius grows with the drawn width but never drops below PositionRadius: a picture
        // drawn at twice PictureWidth gives 8.
        const int radius =
            std::max(PositionRadius, PositionRadius * (dest.right - dest.left) / PictureWidth);
        // A square of side 2 × radius + 1 centred on the position's screen point.
        return {c - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)};
    }
    case PartKind::Best:
        if (shown.best)
            r = toRect(*shown.best);
        break;
    case PartKind::Examined:
        if (shown.examined)
            r = shown.examined->rect;
        break;
    }
    if (!r)
        return {};
    // normalized keeps the rectangle valid if the mapping puts the corners in the other order.
    return QRect(onScreen(r->left, r->top), onScreen(r->right, r->bottom)).normalized();
}

bool PictureAccessible::partSelected(const Part &part) const
{
    return part.kind == PartKind::Position && part.index == view()->session().selectedIndex();
}

bool PictureAccessible::partFocused(const Part &part) const
{
    // A key selection past the positions, or a view without keyboard focus, gives no focused
    // child.
    return part.kind == PartKind::Position && part.index >= 0 &&
           part.index == view()->keySelection() && part.index < view()->session().count() &&
           view()->hasFocus();
}

int PictureAccessible::childCount() const
{
    return static_cast<int>(parts().size());
}

QAccessibleInterface *PictureAccessible::child(int index) const
{
    // An index is valid only until the count or the shown rectangles change, since the list is
    // rebuilt on each call.
    const std::vector<Part> all = parts();
    if (index < 0 || index >= static_cast<int>(all.size()))
        return nullptr;
    return partInterface(all[static_cast<std::size_t>(index)]);
}

int PictureAccessible::indexOfChild(const QAccessibleInterface *childInterface) const
{
    // An interface that this picture did not register gives -1, as does one whose part is no
    // longer shown.
    const auto k = std::find_if(known_.begin(), known_.end(), [&](const Known &known) {
        return QAccessible::accessibleInterface(known.id) == childInterface;
    });
    if (k == known_.end())
        return -1;
    const std::vector<Part> all = parts();
    const auto at = std::find(all.begin(), all.end(), k->part);
    return at == all.end() ? -1 : static_cast<int>(at - all.begin());
}

QAccessibleInterface *PictureAccessible::childAt(int x, int y) const
{
    // Positions first: they lie on the rectangles' sides.
    for (const Part &part : parts())
        if (partRect(part).contains(x, y))
            return partInterface(part);
    return nullptr;
}

QAccessibleInterface *PictureAccessible::partInterface(const Part &part) const
{
    // Each part keeps one interface and one id until sendChanges deletes it.
    for (const Known &k : known_)
        if (k.part == part)
            return QAccessible::accessibleInterface(k.id);
    auto *made = new PicturePartAccessible(view(), part);
    // Registering hands the interface to the accessibility cache; known_ keeps only the part and
    // the id.
    known_.push_back({part, QAccessible::registerAccessibleInterface(made)});
    return made;
}

void PictureAccessible::sendChanges()
{
    const std::vector<Part> now = parts();
    std::vector<QString> names;
    names.reserve(now.size());
    for (const Part &part : now)
        names.push_back(partName(part));
    // If nothing changed since the last call, no events are sent.
    if (now == toldParts_ && names == toldNames_)
        return;
    // The first time, the reader has just asked for the tree as it stands: nothing to tell.
    if (!told_) {
        told_ = true;
        toldParts_ = now;
        toldNames_ = std::move(names);
        return;
    }
    // Children gone: told while their interface still answers, then deleted.
    for (const Part &part : toldParts_) {
        // Parts still shown keep their interface.
        if (std::find(now.begin(), now.end(), part) != now.end())
            continue;
        const auto k = std::find_if(known_.begin(), known_.end(),
                                    [&](const Known &known) { return known.part == part; });
        if (k == known_.end())
            continue;
        // The destroyed event goes out before deleteAccessibleInterface, while the id still
        // resolves to the child.
        QAccessibleEvent gone(QAccessible::accessibleInterface(k->id),
                              QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(k->id);
        // Removing the entry lets partInterface make a fresh interface if the part comes back.
        known_.erase(k);
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto told = std::find(toldParts_.begin(), toldParts_.end(), now[i]);
        if (told == toldParts_.end()) {
            // partInterface registers the new child first, so the created event carries a live
            // interface.
            QAccessibleEvent made(partInterface(now[i]), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        } else if (toldNames_[static_cast<std::size_t>(told - toldParts_.begin())] != names[i] &&
                   !partFocused(now[i])) {
            // A focused position's new name is announced by the window: Qt 6.4 sends the
            // object instead of the name with this event, which Orca cannot speak.
            QAccessibleEvent renamed(partInterface(now[i]), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    // These lists become the baseline for the next comparison.
    toldParts_ = now;
    toldNames_ = std::move(names);
}

} // namespace lacunex
