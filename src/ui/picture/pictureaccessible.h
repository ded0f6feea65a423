#pragma once

#include "demoplayer.h"
#include "search.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lacunex {

class PictureView;
class Session;

// The rectangles the picture shows over the positions: the best one (the search's result,
// or the demonstration's best so far) and, during a demonstration or its review, the
// examined one with its number.
struct ShownRectangles {
    std::optional<BestRect> best;
    std::optional<DemoStep> examined;
    std::int32_t examinedNumber = 0;
    friend bool operator==(const ShownRectangles &, const ShownRectangles &) = default;
};
ShownRectangles shownRectangles(const Session &session);

// What a screen reader is told of the picture: a canvas with one child per position,
// left to right ("position 3 : x 520, y 480"), then the best rectangle and the examined
// one while they show, each with its place on the screen. Its children are read from the
// session when asked; `changed` tells the accessibility bus what changed since the
// last call.
class PictureAccessible : public QAccessibleWidget {
    Q_DECLARE_TR_FUNCTIONS(PictureAccessible)

public:
    explicit PictureAccessible(PictureView *view);
    ~PictureAccessible() override;
    PictureAccessible(const PictureAccessible &) = delete;
    PictureAccessible &operator=(const PictureAccessible &) = delete;

    // Makes screen readers get this interface for every picture view.
    static void install();
    // Sends the bus the children created, removed or renamed since the last call; does
    // nothing while no assistive technology listens.
    static void changed(PictureView *view);
    // The keyboard's selection moved: the bus hears of the focus on its position.
    static void keySelectionMoved(PictureView *view);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // The position under the keyboard's selection while the picture has the focus.
    QAccessibleInterface *focusChild() const override;

    // A child: a position by its index in the set, or one of the two rectangles.
    enum class PartKind { Position, Best, Examined };
    struct Part {
        PartKind kind = PartKind::Position;
        std::int32_t index = 0;
        friend bool operator==(const Part &, const Part &) = default;
    };
    // The children as the session stands, in their order.
    std::vector<Part> parts() const;
    QString partName(const Part &part) const;
    QRect partRect(const Part &part) const;
    // Selected: the picked position; focused: the keyboard's selection, while the
    // picture has the focus.
    bool partSelected(const Part &part) const;
    bool partFocused(const Part &part) const;
    PictureView *view() const;

private:
    // The child interface of a part, made and registered at its first use.
    QAccessibleInterface *partInterface(const Part &part) const;
    void sendChanges();

    struct Known {
        Part part;
        QAccessible::Id id = 0;
    };
    mutable std::vector<Known> known_;
    // The parts and their names as last told to the bus, once anything was.
    bool told_ = false;
    std::vector<Part> toldParts_;
    std::vector<QString> toldNames_;
};

} // namespace lacunex
