#include "app/pages/preview/mockpage.h"

#include "app/controls/anchors.h"
#include "app/controls/fonts.h"
#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"

#include <QLabel>

const QSize MockPage::kDesignSize(511, 425);

const char* const MockPage::kSampleText =
    "Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam nonummy nibh euismod "
    "tincidunt ut laoreet dolore magna aliquam erat volutpat. Ut wisi enim ad minim veniam, quis "
    "nostrud exerci tation ullamcorper suscipit lobortis nisl ut aliquip ex ea commodo "
    "consequat. Duis autem vel eum iriure dolor in hendrerit in vulputate velit esse molestie "
    "consequat, vel illum dolore eu feugiat nulla facilisis at vero eros et accumsan et iusto "
    "odio dignissim qui blandit praesent luptatum zzril delenit.";

MockPage::MockPage(QWidget* parent) : QWidget(parent) {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    Shape1 = new RectShape(this);
    Shape1->setPenWidth(1);
    anchors->add(Shape1, QRect(3, 4, 505, 414), kAnchorsAll);

    Shape2 = new RectShape(this);
    Shape2->setPenWidth(2);
    anchors->add(Shape2, QRect(40, 51, 443, 328), kAnchorsAll);

    Label1 = new QLabel(kSampleText, this);
    Label1->setFont(pixelFont("Trebuchet MS", 13));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(false);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn in its font colour whatever background role the window gives its children.
    Label1->setForegroundRole(QPalette::WindowText);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(palette);
    anchors->add(Label1, QRect(72, 74, 379, 278), kAnchorsAll);
    Label1->hide();
}

chromwick::ColorValue MockPage::textColour() const {
    return fromQColor(Label1->palette().color(QPalette::WindowText));
}

void MockPage::apply(const ExampleLook& look) {
    Shape1->setBrushColour(toQColor(look.backgroundFill));
    Shape2->setBrushColour(toQColor(look.rectangleFill));
    Shape2->setPenWidth(look.rectanglePenWidth);
    Shape2->setPenColour(toQColor(look.rectanglePen));
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, toQColor(look.textColour));
    Label1->setPalette(palette);
    Label1->setVisible(look.textVisible);
}
