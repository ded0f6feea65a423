#include "teachinglayout.h"

#include "controlbar.h"
#include "picture/pictureview.h"
#include "windowplacement.h"

#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace lacunex {

namespace {

// The panel's share of the width in the full-screen layout, until the teacher moves it.
constexpr double DefaultPanelShare = 0.32;
const char *const PanelShareKey = "fullScreen/panelShare";

} // namespace

TeachingLayout::TeachingLayout(QWidget &window, ControlBar &bar, PictureView &view,
                               std::function<QWidget *()> panel, std::function<QWidget *()> lab)
    : QObject(&window), window_(window), bar_(bar), view_(view), panel_(std::move(panel)),
      lab_(std::move(lab))
{
}

void TeachingLayout::placeControls()
{
    const int barHeight = ControlBar::heightFor(window_.width());
    const int barWidth = ControlBar::widthFor(window_.width());
    constexpr int Margin = ControlBar::Margin;
    bar_.setGeometry(Margin, window_.height() - Margin - barHeight, barWidth, barHeight);
    bar_.placeControls();
    // The margins of the two neighbours overlap: one 4-pixel gap between them.
    QWidget *pictureArea = splitter_ != nullptr ? static_cast<QWidget *>(splitter_) : &view_;
    pictureArea->setGeometry(Margin, Margin, barWidth, window_.height() - 3 * Margin - barHeight);
}

void TeachingLayout::toggleFullScreen()
{
    // The largest window size keeps the window from filling a large screen: lifted while
    // in full screen, put back after.
    if (window_.isFullScreen()) {
        releasePanel();
        window_.setMaximumSize(maximumBeforeFullScreen_);
        window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
        window_.restoreGeometry(geometryBeforeFullScreen_);
        // A panel or lab opened over the full screen would now cover the picture.
        for (QWidget *child : {panel_(), lab_()})
            if (child != nullptr && child->isVisible())
                keepBeside(child);
    } else {
        maximumBeforeFullScreen_ = window_.maximumSize();
        geometryBeforeFullScreen_ = window_.saveGeometry();
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
        embedPanel();
    }
}

void TeachingLayout::keepBeside(QWidget *child)
{
    if (window_.isFullScreen())
        return;
    // Before its first showing a window has no frame yet: the usual one is assumed.
    const QRect childFrame = child->isVisible() || child->testAttribute(Qt::WA_WState_Created)
                                 ? child->frameGeometry()
                                 : QRect(child->pos(), child->size().grownBy(AssumedWindowFrame));
    const QRect ownFrame = window_.frameGeometry();
    if (!childFrame.intersects(ownFrame) && child->testAttribute(Qt::WA_Moved))
        return;
    if (const std::optional<QPoint> at =
            placeBeside(ownFrame, childFrame.size(), window_.screen()->availableGeometry()))
        child->move(*at);
}

void TeachingLayout::embedPanel()
{
    QWidget *panel = panel_();
    if (!window_.isFullScreen() || panel == nullptr || splitter_ != nullptr)
        return;
    const bool shown = panel->isVisible();
    panelGeometry_ = panel->saveGeometry();
    splitter_ = new QSplitter(Qt::Horizontal, &window_);
    splitter_->setObjectName(QStringLiteral("teachingSplitter"));
    splitter_->setChildrenCollapsible(false);
    const bool pictureFocused = view_.hasFocus();
    // Taken into the splitter, the panel loses its own window and becomes a part of this one.
    splitter_->addWidget(&view_);
    splitter_->addWidget(panel);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    panel->setVisible(shown);
    view_.show();
    if (pictureFocused)
        view_.setFocus();
    connect(splitter_, &QSplitter::splitterMoved, this, [this, panel] {
        const QList<int> sizes = splitter_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (total > 0 && panel->isVisible())
            QSettings().setValue(QLatin1String(PanelShareKey),
                                 static_cast<double>(sizes.value(1)) / total);
    });
    placeControls();
    splitter_->show();
    applyPanelShare();
    // The panel's own window is gone: the keyboard comes back to this one.
    window_.activateWindow();
}

void TeachingLayout::releasePanel()
{
    if (splitter_ == nullptr)
        return;
    QWidget *panel = panel_();
    const bool shown = panel->isVisible();
    const bool pictureFocused = view_.hasFocus();
    view_.setParent(&window_);
    panel->setParent(&window_, Qt::Tool);
    delete splitter_;
    splitter_ = nullptr;
    placeControls();
    view_.show();
    if (pictureFocused)
        view_.setFocus();
    panel->restoreGeometry(panelGeometry_);
    panel->setVisible(shown);
}

void TeachingLayout::showPanel()
{
    QWidget *panel = panel_();
    if (splitter_ == nullptr)
        keepBeside(panel);
    panel->show();
    if (splitter_ != nullptr) {
        applyPanelShare();
        return;
    }
    panel->raise();
}

void TeachingLayout::showBeside(QWidget *child)
{
    keepBeside(child);
    child->show();
}

void TeachingLayout::applyPanelShare()
{
    QWidget *panel = panel_();
    if (splitter_ == nullptr || panel == nullptr || !panel->isVisible())
        return;
    const double share = std::clamp(
        QSettings().value(QLatin1String(PanelShareKey), DefaultPanelShare).toDouble(), 0.1, 0.9);
    const int total = splitter_->width() - splitter_->handleWidth();
    const int panelWidth = static_cast<int>(total * share);
    splitter_->setSizes({total - panelWidth, panelWidth});
}

} // namespace lacunex
