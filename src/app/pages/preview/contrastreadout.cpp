/*
 * A right-aligned label lies over another control and shows the contrast text and hint for a look
 * as the given vision filter sees it. It passes mouse events through, so the control beneath gets
 * the tooltip request. An event filter on that control shows the readout's hint instead when the
 * pointer is over the readout, and consumes the request. It leaves every other hint alone.
 */
#include "app/pages/preview/contrastreadout.h"

#include "app/controls/fonts.h"
#include "app/pages/preview/textcontrast.h"

#include <QHelpEvent>
#include <QToolTip>

ContrastReadout::ContrastReadout(QWidget* parent, QWidget* beneath)
    : QLabel(parent), m_beneath(beneath) {
    setFont(pixelFont("Tahoma", 11));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_beneath->installEventFilter(this);
}

void ContrastReadout::showLook(const ExampleLook& look, bool mockPageShown,
                               const chromwick::VisionFilter& seenBy) {
    const ExampleLook seen = seenWith(look, seenBy);
    setText(contrastReadoutText(seen, seenBy.vision()));
    setToolTip(contrastReadoutHint(seen, seenBy.vision()));
    setVisible(mockPageShown);
}

// The pointer's hint request goes to the control beneath; over the readout it is the readout's.
bool ContrastReadout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_beneath || event->type() != QEvent::ToolTip || !isVisible())
        return QLabel::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!rect().contains(mapFromGlobal(help->globalPos())))
        return QLabel::eventFilter(watched, event);
    // Maps the readout's rectangle into the beneath control's coordinates, so the tip stays up
    // only while the pointer is inside the readout.
    const QRect mine(m_beneath->mapFromGlobal(mapToGlobal(QPoint(0, 0))), size());
    QToolTip::showText(help->globalPos(), toolTip(), m_beneath, mine);
    return true;
}
