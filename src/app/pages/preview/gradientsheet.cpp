/*
 * Builds the gradient page's controls and keeps its picture in step with them: the direction
 * check, the offset slider and the Ok button each rerender through renderGradient, which reads
 * every control afresh. The bitmap is sized by the up-down positions, while the bands are laid out
 * across the image control, whose size only onApplySize changes. When a vision filter is set, the
 * inputs of the simulated render are kept so a save can render the same gradient again in its own
 * colours. Each handler runs through the host's guarded call.
 */
#include "app/pages/preview/gradientsheet.h"

#include "app/controls/anchors.h"
#include "app/controls/bevel.h"
#include "app/controls/colourlistbox.h"
#include "app/controls/glyphs.h"
#include "app/controls/imagecontrol.h"
#include "app/controls/updown.h"
#include "app/pages/pagehost.h"
#include "app/pages/preview/gradientimage.h"
#include "store/fileaccess.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

// The size the anchored rectangles below are given in; both anchor layouts are built against it.
const QSize GradientSheet::kDesignSize(511, 425);

namespace {

QLabel* captionAt(QWidget* parent, AnchorLayout* anchors, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    // Sized to its text first, so the anchored rectangle is the caption's own size at its design
    // position.
    anchors->add(label, QRect(at, label->size()), kAnchorsLeftTop);
    return label;
}

} // namespace

GradientSheet::GradientSheet(PageHost& host, const ColourListBox* list, QWidget* parent)
    : QWidget(parent), m_host(host), m_list(list) {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    horizontalCheck = new QCheckBox("Horizontal", this);
    // Checked from the start, so the first render makes each row one band.
    horizontalCheck->setChecked(true);
    // Wide enough for its caption where the font falls back to a wider family.
    anchors->add(horizontalCheck,
                 QRect(5, 9, std::max(68, horizontalCheck->sizeHint().width()), 17),
                 kAnchorsLeftTop);
    connect(horizontalCheck, &QCheckBox::toggled, this,
            [this] { m_host.guarded([this] { onHorizontalToggled(); }); });

    offsetCaption = captionAt(this, anchors, "Offset:", QPoint(96, 10));
    offsetSlider = new QSlider(Qt::Horizontal, this);
    offsetSlider->setAccessibleName("Offset");
    offsetCaption->setBuddy(offsetSlider);
    // Offsets 1 to 5, one step at a time; from 2 up, gradientColoursOf takes a third list entry as
    // the end colour.
    offsetSlider->setRange(1, 5);
    offsetSlider->setValue(1);
    offsetSlider->setPageStep(1);
    offsetSlider->setTickPosition(QSlider::TicksBelow);
    offsetSlider->setTickInterval(1);
    anchors->add(offsetSlider, QRect(131, 8, 89, 25), kAnchorsLeftTop);
    connect(offsetSlider, &QSlider::valueChanged, this,
            [this] { m_host.guarded([this] { onOffsetChanged(); }); });

    createSizeControls();

    gradientScroll = new QScrollArea(this);
    gradientScroll->setAccessibleName("Gradient image");
    // Not resizable, so the image control keeps the size onApplySize gives it and the area scrolls
    // when it is larger than the view.
    gradientScroll->setWidgetResizable(false);
    gradientScroll->setBackgroundRole(QPalette::Button);
    gradientScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anchors->add(gradientScroll, QRect(4, 40, 502, 377), kAnchorsAll);
    gradientView = new ImageControl;
    // Until Ok is pressed, the bands are laid out for 100 × 100.
    gradientView->resize(100, 100);
    gradientScroll->setWidget(gradientView);
}

void GradientSheet::createSizeControls() {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    sizeBox = new Bevel(Bevel::Shape::Box, this);
    anchors->add(sizeBox, QRect(238, 4, 223, 31), kAnchorsLeftTop);
    widthCaption = captionAt(this, anchors, "Width:", QPoint(244, 12));
    widthField = new QLineEdit(this);
    widthField->setAccessibleName("Width");
    widthCaption->setBuddy(widthField);
    anchors->add(widthField, QRect(281, 8, 33, 21), kAnchorsLeftTop);
    widthUpDown = new UpDown(widthField, 0, kMaxSize, kSizeStep, 100, this);
    widthUpDown->setAccessibleName("Width");
    anchors->add(widthUpDown, QRect(314, 8, 16, 21), kAnchorsLeftTop);
    heightCaption = captionAt(this, anchors, "Height:", QPoint(336, 11));
    heightField = new QLineEdit(this);
    heightField->setAccessibleName("Height");
    heightCaption->setBuddy(heightField);
    anchors->add(heightField, QRect(376, 8, 33, 21), kAnchorsLeftTop);
    heightUpDown = new UpDown(heightField, 0, kMaxSize, kSizeStep, 100, this);
    heightUpDown->setAccessibleName("Height");
    anchors->add(heightUpDown, QRect(409, 8, 16, 21), kAnchorsLeftTop);

    applySizeButton = new QToolButton(this);
    applySizeButton->setText("Ok");
    applySizeButton->setAccessibleDescription("Give the gradient image the width and height");
    anchors->add(applySizeButton, QRect(432, 8, 23, 22), kAnchorsLeftTop);
    connect(applySizeButton, &QToolButton::clicked, this,
            [this] { m_host.guarded([this] { onApplySize(); }); });

    saveGradientButton = new QToolButton(this);
    saveGradientButton->setAccessibleName("Save gradient");
    saveGradientButton->setAccessibleDescription("Save the gradient as a bitmap file");
    saveGradientButton->setIcon(floppyGlyph());
    saveGradientButton->setIconSize(QSize(16, 16));
    anchors->add(saveGradientButton, QRect(476, 6, 25, 25), kAnchorsLeftTop);
    connect(saveGradientButton, &QToolButton::clicked, this,
            [this] { m_host.guarded([this] { onSaveGradient(); }); });
}

// A new bitmap of the requested size with the bands painted in, each pixel written once; the
// image control keeps its own size.
void GradientSheet::renderGradient() {
    RenderInputs in;
    in.requested = requestedSize();
    in.control = gradientView->size();
    in.horizontal = horizontalCheck->isChecked();
    in.offset = offsetSlider->value();
    // The colours are chosen with the same offset the render uses, so the end colour follows the
    // slider.
    in.colours = gradientColoursOf(m_list->firstEntries(3), in.offset);
    gradientView->setPicture(
        gradientBitmap(in.requested, in.control, in.horizontal, in.colours, in.offset, m_vision));
    // Cleared on every render and set again only for a simulated one, so a save never renders
    // inputs older than the picture.
    m_simulatedPicture.reset();
    if (!m_vision.isNormal())
        m_simulatedPicture = in;
}

QSize GradientSheet::requestedSize() const {
    return QSize(widthUpDown->position(), heightUpDown->position());
}

void GradientSheet::onApplySize() {
    // A side whose up-down is at 0 gets 2: width 0 and height 50 give a 2 × 50 control, while the
    // bitmap, from requestedSize, is 1 × 50.
    QSize size(2, 2);
    if (widthUpDown->position() > 0)
        size.setWidth(widthUpDown->position());
    if (heightUpDown->position() > 0)
        size.setHeight(heightUpDown->position());
    gradientView->resize(size);
    renderGradient();
}

void GradientSheet::onSaveGradient() {
    const QString path = m_host.askSaveFileName(m_host.fileDialogFolder(), "bitmap(*.bmp)", "bmp");
    // An empty name ends the save with nothing written.
    if (path.isEmpty())
        return;
    // PNG under a ".png" name, else BMP whatever extension the chosen name has; in the
    // gradient's own colours.
    const RenderInputs* simulated = m_simulatedPicture ? &*m_simulatedPicture : nullptr;
    // A simulated picture is rendered again from its stored inputs with the default filter;
    // otherwise the shown picture is already in its own colours.
    const QImage picture =
        simulated ? gradientBitmap(simulated->requested, simulated->control, simulated->horizontal,
                                   simulated->colours, simulated->offset)
                  : gradientView->picture();
    // The bytes are encoded in full before writeFileAtomically is called, so an encoding error
    // throws first.
    chromwick::writeFileAtomically(path, gradientFileBytes(picture, path));
}

QString GradientSheet::cssGradient(bool inOklab) const {
    const int offset = offsetSlider->value();
    // Uses the image control's size, as the render does, so the CSS is laid out over the same band
    // count as the picture.
    return gradientCss(gradientView->size(), horizontalCheck->isChecked(),
                       gradientColoursOf(m_list->firstEntries(3), offset), offset, inOklab);
}
