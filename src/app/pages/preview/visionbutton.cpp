/*
 * Builds the vision button's drop-down menu from the kind and severity tables. It keeps the menu's
 * check marks, the button's down state and its hint in step with the held vision. Each menu action
 * passes its index to a handler. The handler maps the index back through kKinds or kSeverities,
 * updates the vision, redraws through showVision and emits visionChosen. setVision redraws without
 * emitting.
 */
#include "app/pages/preview/visionbutton.h"

#include "app/controls/glyphs.h"

#include <QActionGroup>
#include <QMenu>

using chromwick::Vision;
using chromwick::VisionKind;

const std::array<VisionKind, 5> VisionButton::kKinds{VisionKind::Normal, VisionKind::Protan,
                                                     VisionKind::Deutan, VisionKind::Tritan,
                                                     VisionKind::Achromat};
const std::array<int, 10> VisionButton::kSeverities{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

namespace {

// There is one caption per entry of kKinds, in the same order. The constructor indexes both with
// the same i, so the two must keep equal length and order.
const char* const kKindCaptions[] = {
    "Normal Vision",
    "Protanopia, Protanomaly (Red)",
    "Deuteranopia, Deuteranomaly (Green)",
    "Tritanopia, Tritanomaly (Blue)",
    "Achromatopsia (No Colour)",
};

} // namespace

VisionButton::VisionButton(QWidget* parent) : QToolButton(parent) {
    setIcon(eyeGlyph());
    setIconSize(QSize(16, 16));
    setCheckable(true);
    setPopupMode(QToolButton::InstantPopup);
    setAccessibleName("Colour vision");

    visionMenu = new QMenu(this);
    visionMenu->setAccessibleName("Colour vision");
    auto* kinds = new QActionGroup(this);
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        QAction* action = visionMenu->addAction(kKindCaptions[i]);
        action->setCheckable(true);
        kinds->addAction(action);
        kindActions[i] = action;
        // Each lambda captures its own index, so the handler knows which row was picked without
        // asking for the sender.
        connect(action, &QAction::triggered, this, [this, i] { onKindPicked(int(i)); });
    }
    severityMenu = visionMenu->addMenu("Severity");
    auto* severities = new QActionGroup(this);
    for (std::size_t i = 0; i < kSeverities.size(); ++i) {
        // The full 100 % row is labelled as dichromacy. The others show only the percentage, so 70
        // gives "70 %".
        const QString caption = kSeverities[i] == 100 ? QStringLiteral("100 % (dichromacy)")
                                                      : QStringLiteral("%1 %").arg(kSeverities[i]);
        QAction* action = severityMenu->addAction(caption);
        action->setCheckable(true);
        severities->addAction(action);
        severityActions[i] = action;
        connect(action, &QAction::triggered, this, [this, i] { onSeverityPicked(int(i)); });
    }
    visionMenu->addSeparator();
    paletteCheckAction = visionMenu->addAction("Colours Hard to Tell Apart...");
    connect(paletteCheckAction, &QAction::triggered, this, &VisionButton::paletteCheckRequested);
    setMenu(visionMenu);
    showVision();
}

void VisionButton::setVision(const Vision& vision) {
    m_vision = vision;
    showVision();
}

void VisionButton::onKindPicked(int index) {
    m_vision.kind = kKinds[std::size_t(index)];
    showVision();
    emit visionChosen();
}

void VisionButton::onSeverityPicked(int index) {
    // The severity is stored as a fraction, so the 80 % row sets it to 0.8.
    m_vision.severity = kSeverities[std::size_t(index)] / 100.0;
    showVision();
    emit visionChosen();
}

void VisionButton::showVision() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        kindActions[i]->setChecked(kKinds[i] == m_vision.kind);
    for (std::size_t i = 0; i < kSeverities.size(); ++i)
        severityActions[i]->setChecked(qRound(m_vision.severity * 100) == kSeverities[i]);
    severityMenu->setEnabled(chromwick::hasSeverity(m_vision.kind));
    const bool simulating = m_vision.kind != VisionKind::Normal;
    // This is the only place the button goes down or up, since nextCheckState ignores clicks.
    setChecked(simulating);
    const QString name = chromwick::visionName(m_vision);
    setToolTip(QStringLiteral("Colour vision: %1").arg(name));
    setAccessibleDescription(name);
}
