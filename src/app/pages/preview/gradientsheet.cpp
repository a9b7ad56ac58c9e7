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

const QSize GradientSheet::kDesignSize(511, 425);

namespace {

QLabel* captionAt(QWidget* parent, AnchorLayout* anchors, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    anchors->add(label, QRect(at, label->size()), kAnchorsLeftTop);
    return label;
}

} // namespace

GradientSheet::GradientSheet(PageHost& host, const ColourListBox* list, QWidget* parent)
    : QWidget(parent), m_host(host), m_list(list) {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    chbHorizGrad = new QCheckBox("Horizontal", this);
    chbHorizGrad->setChecked(true);
    // Wide enough for its caption where the font falls back to a wider family.
    anchors->add(chbHorizGrad, QRect(5, 9, std::max(68, chbHorizGrad->sizeHint().width()), 17),
                 kAnchorsLeftTop);
    connect(chbHorizGrad, &QCheckBox::toggled, this,
            [this] { m_host.guarded([this] { chbHorizGradClick(); }); });

    Label3 = captionAt(this, anchors, "Offset:", QPoint(96, 10));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setRange(1, 5);
    TrackBar1->setValue(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    anchors->add(TrackBar1, QRect(131, 8, 89, 25), kAnchorsLeftTop);
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this] { m_host.guarded([this] { TrackBar1Change(); }); });

    createSizeControls();

    ScrollBox2 = new QScrollArea(this);
    ScrollBox2->setWidgetResizable(false);
    ScrollBox2->setBackgroundRole(QPalette::Button);
    ScrollBox2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anchors->add(ScrollBox2, QRect(4, 40, 502, 377), kAnchorsAll);
    ImageGrad = new ImageControl;
    ImageGrad->resize(100, 100);
    ScrollBox2->setWidget(ImageGrad);
}

void GradientSheet::createSizeControls() {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    Bevel2 = new Bevel(Bevel::Shape::Box, this);
    anchors->add(Bevel2, QRect(238, 4, 223, 31), kAnchorsLeftTop);
    Label12 = captionAt(this, anchors, "Width:", QPoint(244, 12));
    edWidth = new QLineEdit(this);
    anchors->add(edWidth, QRect(281, 8, 33, 21), kAnchorsLeftTop);
    UpDown1 = new UpDown(edWidth, 0, kMaxSize, kSizeStep, 100, this);
    anchors->add(UpDown1, QRect(314, 8, 16, 21), kAnchorsLeftTop);
    Label13 = captionAt(this, anchors, "Height:", QPoint(336, 11));
    edHeight = new QLineEdit(this);
    anchors->add(edHeight, QRect(376, 8, 33, 21), kAnchorsLeftTop);
    UpDown2 = new UpDown(edHeight, 0, kMaxSize, kSizeStep, 100, this);
    anchors->add(UpDown2, QRect(409, 8, 16, 21), kAnchorsLeftTop);

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText("Ok");
    anchors->add(SpeedButton2, QRect(432, 8, 23, 22), kAnchorsLeftTop);
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { m_host.guarded([this] { SpeedButton2Click(); }); });

    sbSaveGradient = new QToolButton(this);
    sbSaveGradient->setIcon(floppyGlyph());
    sbSaveGradient->setIconSize(QSize(16, 16));
    anchors->add(sbSaveGradient, QRect(476, 6, 25, 25), kAnchorsLeftTop);
    connect(sbSaveGradient, &QToolButton::clicked, this,
            [this] { m_host.guarded([this] { sbSaveGradientClick(); }); });
}

// A new bitmap of the requested size with the bands painted in, each pixel written once; the
// image control keeps its own size.
void GradientSheet::ViewGradient() {
    const int offset = TrackBar1->value();
    const GradientColours colours = gradientColoursOf(m_list->firstEntries(3), offset);
    ImageGrad->setPicture(gradientBitmap(requestedSize(), ImageGrad->size(),
                                         chbHorizGrad->isChecked(), colours, offset));
}

QSize GradientSheet::requestedSize() const {
    return QSize(UpDown1->position(), UpDown2->position());
}

void GradientSheet::SpeedButton2Click() {
    QSize size(2, 2);
    if (UpDown1->position() > 0)
        size.setWidth(UpDown1->position());
    if (UpDown2->position() > 0)
        size.setHeight(UpDown2->position());
    ImageGrad->resize(size);
    ViewGradient();
}

void GradientSheet::sbSaveGradientClick() {
    const QString path = m_host.askSaveFileName(m_host.fileDialogFolder(), "bitmap(*.bmp)", "bmp");
    if (path.isEmpty())
        return;
    // BMP whatever extension the chosen name has.
    chromwick::writeFileAtomically(path, bmpFileBytes(ImageGrad->picture()));
}
