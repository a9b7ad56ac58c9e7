/*
 * Builds the mock page from a background shape, a bordered rectangle and a wrapped sample text
 * laid over them, each anchored to every side so they stretch with the page. apply repaints them
 * from an ExampleLook, passing each colour through the vision filter, and keeps the look's text
 * colour unfiltered for textColour().
 */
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
    backgroundShape = new RectShape(this);
    backgroundShape->setPenWidth(1);
    anchors->add(backgroundShape, QRect(3, 4, 505, 414), kAnchorsAll);

    rectangleShape = new RectShape(this);
    rectangleShape->setPenWidth(2);
    anchors->add(rectangleShape, QRect(40, 51, 443, 328), kAnchorsAll);

    sampleText = new QLabel(kSampleText, this);
    sampleText->setFont(pixelFont("Trebuchet MS", 13));
    sampleText->setWordWrap(true);
    sampleText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sampleText->setAutoFillBackground(false);
    // Clicks on the text fall through to the shapes beneath it.
    sampleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn in its font colour whatever background role the window gives its children.
    sampleText->setForegroundRole(QPalette::WindowText);
    QPalette palette = sampleText->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    sampleText->setPalette(palette);
    anchors->add(sampleText, QRect(72, 74, 379, 278), kAnchorsAll);
    // Hidden until an applied look makes the text visible.
    sampleText->hide();
}

chromwick::ColorValue MockPage::textColour() const {
    return m_textColour;
}

void MockPage::apply(const ExampleLook& look, const chromwick::VisionFilter& seenBy) {
    // Stored before filtering, so textColour() returns the look's own colour even while a
    // simulated vision is shown.
    m_textColour = look.textColour;
    backgroundShape->setBrushColour(toQColor(seenBy.apply(look.backgroundFill)));
    rectangleShape->setBrushColour(toQColor(seenBy.apply(look.rectangleFill)));
    // The design width of 2 gives way to the look's width, its border box index plus one.
    rectangleShape->setPenWidth(look.rectanglePenWidth);
    rectangleShape->setPenColour(toQColor(seenBy.apply(look.rectanglePen)));
    // The palette is edited on a copy and set back, keeping the label's other roles.
    QPalette palette = sampleText->palette();
    palette.setColor(QPalette::WindowText, toQColor(seenBy.apply(look.textColour)));
    sampleText->setPalette(palette);
    sampleText->setVisible(look.textVisible);
}
