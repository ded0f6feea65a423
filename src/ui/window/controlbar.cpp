#include "controlbar.h"

#include "geometry.h"
#include "imagebutton.h"
#include "rangespinbox.h"
#include "settings.h"
#include "statustext.h"
#include "windowaccessible.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The smallest font a wrapped caption shrinks to, in pixels.
constexpr int SmallestCaptionPixels = 9;
// How a caption too long for one line is drawn.
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Layout in pixels at 96 pixels per inch; Qt scales it to the screen's density.
constexpr int BarHeight = 58;
// Below this bar width the status line leaves the room between the fields for a row of
// its own under the controls.
constexpr int WideBarWidth = 992;
constexpr int StatusRowHeight = 36;
constexpr int ButtonWidth = 134;
constexpr int ButtonHeight = 40;
constexpr int ButtonTop = 9;
constexpr int SpinWidth = 76;
constexpr int SpinHeight = 28;
constexpr int SpinTop = 21;
constexpr int LabelTop = 4;
constexpr int LabelHeight = 15;
constexpr int ControlFontPixels = 15;
// Places along the bar: left edges of left-aligned controls, distances of the
// right-anchored ones from the bar's right edge (at the layout width of 1100).
constexpr int NewLeft = 9;
constexpr int SearchLeft = 151;
constexpr int CountLeft = 308;
constexpr int CountLabelLeft = 312;
constexpr int CountLabelWidth = 68;
constexpr int MinHeightRight = 308;
constexpr int MinHeightLabelRight = 311;
constexpr int MinHeightLabelWidth = 70;
constexpr int OpenRight = 151;
constexpr int SaveRight = 9;
// Space between image and caption of each button.
constexpr int NewSpacing = 12;
constexpr int SearchSpacing = 12;
constexpr int OpenSpacing = 4;
constexpr int SaveSpacing = 6;
// Room kept between a wrapped status line and the numeric fields.
constexpr int CaptionGap = 6;

} // namespace

namespace lacunex {

ControlBar::ControlBar(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    installWindowAccessibility();
    createControls();
}

int ControlBar::widthFor(int windowWidth)
{
    return windowWidth - 2 * Margin;
}

int ControlBar::heightFor(int windowWidth)
{
    return widthFor(windowWidth) >= WideBarWidth ? BarHeight : BarHeight + StatusRowHeight;
}

void ControlBar::createControls()
{
    QFont controlFont = font();
    controlFont.setBold(true);
    controlFont.setPixelSize(ControlFontPixels);

    newButton_ = new ImageButton(tr("&Nouveau"), QStringLiteral(":/resources/btn-new.svg"),
                                 NewSpacing, this);
    searchButton_ = new ImageButton(tr("&Chercher"), QStringLiteral(":/resources/btn-run.svg"),
                                    SearchSpacing, this);
    searchButton_->setToolTip(tr("Recherche de solution\n+ CTRL => Mode DEMO"));
    newButton_->setToolTip(tr("Nouvelles positions au hasard\n+ CTRL => recherche aussitôt"));
    openButton_ = new ImageButton(tr("&Ouvrir"), QStringLiteral(":/resources/btn-load.svg"),
                                  OpenSpacing, this);
    saveButton_ = new ImageButton(tr("&Sauvegarder"), QStringLiteral(":/resources/btn-save.svg"),
                                  SaveSpacing, this);
    for (ImageButton *b : {newButton_, searchButton_, openButton_, saveButton_})
        b->setFont(controlFont);

    countSpin_ = new RangeSpinBox(MinCount, MaxPositions, StartCount, this);
    minHeightSpin_ = new RangeSpinBox(LowestMinHeight, HighestMinHeight, StartMinHeight, this);
    countSpin_->setFont(controlFont);
    minHeightSpin_->setFont(controlFont);
    countLabel_ = new QLabel(tr("Nb de points"), this);
    minHeightLabel_ = new QLabel(tr("Hauteur mini"), this);
    openButton_->setToolTip(tr("Ouvrir un fichier de positions (une ligne X;Y par position)"));
    saveButton_->setToolTip(
        tr("Enregistrer les positions et le rectangle trouvé\n(après une recherche)"));
    for (QWidget *w : std::initializer_list<QWidget *>{countSpin_, countLabel_})
        w->setToolTip(tr("Nombre de positions d'un nouveau jeu, de 2 à 256"));
    for (QWidget *w : std::initializer_list<QWidget *>{minHeightSpin_, minHeightLabel_})
        w->setToolTip(tr("Hauteur minimale du rectangle cherché, de 4 à 255"));

    // Names by which tests and accessibility tools find the controls.
    newButton_->setObjectName(QStringLiteral("newButton"));
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    openButton_->setObjectName(QStringLiteral("openButton"));
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    countSpin_->setObjectName(QStringLiteral("countSpin"));
    minHeightSpin_->setObjectName(QStringLiteral("minHeightSpin"));
    // What screen readers say of the controls: the fields are named by their labels, the
    // buttons by their captions; the tool tips describe them.
    countLabel_->setBuddy(countSpin_);
    minHeightLabel_->setBuddy(minHeightSpin_);
    // A value typed outside a field's range is brought into it, and the status line says so.
    for (auto [spin, label] :
         {std::pair{countSpin_, countLabel_}, std::pair{minHeightSpin_, minHeightLabel_}})
        connect(spin, &RangeSpinBox::broughtIntoRange, this,
                [this, spin, label](qlonglong typed, int value) {
                    setCaption(statustext::broughtIntoRange(label->text(), typed, value,
                                                            spin->minimum(), spin->maximum()));
                });

    // Keyboard order within the bar: Chercher, Nouveau, Sauvegarder, Ouvrir, the fields.
    setTabOrder(searchButton_, newButton_);
    setTabOrder(newButton_, saveButton_);
    setTabOrder(saveButton_, openButton_);
    setTabOrder(openButton_, countSpin_);
    setTabOrder(countSpin_, minHeightSpin_);
}

void ControlBar::placeControls()
{
    const int barWidth = width();
    newButton_->setGeometry(NewLeft, ButtonTop, ButtonWidth, ButtonHeight);
    searchButton_->setGeometry(SearchLeft, ButtonTop, ButtonWidth, ButtonHeight);
    countSpin_->setGeometry(CountLeft, SpinTop, SpinWidth, SpinHeight);
    // Labels grow to their caption, as auto-sized labels do.
    const QSize countLabel = countLabel_->sizeHint().expandedTo({CountLabelWidth, LabelHeight});
    const QSize minHeightLabel =
        minHeightLabel_->sizeHint().expandedTo({MinHeightLabelWidth, LabelHeight});
    countLabel_->setGeometry(CountLabelLeft, LabelTop, countLabel.width(), countLabel.height());
    minHeightSpin_->setGeometry(barWidth - MinHeightRight - SpinWidth, SpinTop, SpinWidth,
                                SpinHeight);
    minHeightLabel_->setGeometry(barWidth - MinHeightLabelRight - minHeightLabel.width(), LabelTop,
                                 minHeightLabel.width(), minHeightLabel.height());
    openButton_->setGeometry(barWidth - OpenRight - ButtonWidth, ButtonTop, ButtonWidth,
                             ButtonHeight);
    saveButton_->setGeometry(barWidth - SaveRight - ButtonWidth, ButtonTop, ButtonWidth,
                             ButtonHeight);
    if (barWidth >= WideBarWidth) {
        // A long status line wraps between the two numeric fields and their labels,
        // centred as a short one.
        const int left = std::max(countSpin_->geometry().right(), countLabel_->geometry().right());
        const int right =
            std::min(minHeightSpin_->geometry().left(), minHeightLabel_->geometry().left());
        setCaptionSpace(left + 1 + CaptionGap, right - CaptionGap);
    } else {
        setCaptionSpace(NewLeft, barWidth - SaveRight, BarHeight - 2, StatusRowHeight);
    }
}

void ControlBar::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // Screen readers read it as the bar's status line.
    statusLineChanged(this);
    update();
}

void ControlBar::setCaptionSpace(int left, int right, int top, int height)
{
    spaceLeft_ = left;
    spaceRight_ = right;
    spaceTop_ = top;
    spaceHeight_ = height;
    update();
}

void ControlBar::setCaptionPixels(int pixels)
{
    captionPixels_ = pixels;
    update();
}

QFont ControlBar::captionFont() const
{
    QFont captionFont = font();
    if (captionPixels_ > 0)
        captionFont.setPixelSize(captionPixels_);
    return captionFont;
}

QRect ControlBar::captionSpace() const
{
    const bool ownRow = spaceHeight_ > 0;
    return {spaceLeft_, ownRow ? spaceTop_ : contentsRect().top(), spaceRight_ - spaceLeft_,
            ownRow ? spaceHeight_ : contentsRect().height()};
}

QFont ControlBar::fittedCaptionFont() const
{
    QFont font = captionFont();
    const QRect space = captionSpace();
    const bool oneLine = !caption_.contains(QLatin1Char('\n')) &&
                         QFontMetrics(font).horizontalAdvance(caption_) <= space.width();
    if (oneLine || space.width() <= 0)
        return font;
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > SmallestCaptionPixels &&
           QFontMetrics(font).boundingRect(space, CaptionFlags, caption_).height() >
               space.height()) {
        font.setPixelSize(--pixels);
    }
    return font;
}

void ControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fittedCaptionFont());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect space = captionSpace();
    const bool oneLine = !caption_.contains(QLatin1Char('\n')) &&
                         painter.fontMetrics().horizontalAdvance(caption_) <= space.width();
    if (oneLine || space.width() <= 0) {
        painter.drawText(spaceHeight_ > 0 ? space : contentsRect(), Qt::AlignCenter, caption_);
        return;
    }
    // A long caption (the exercise's feedback) wraps between the controls.
    painter.drawText(space, CaptionFlags, caption_);
}

} // namespace lacunex
