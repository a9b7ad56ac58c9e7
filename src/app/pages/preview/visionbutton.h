#pragma once
// The vision the Preview page is shown with: a small button beside the role check list whose
// menu picks normal vision, a kind of colour vision deficiency and, where it applies, its
// severity; it also asks for the palette check. It stays down while the page shows any vision
// but normal, and its hint names the vision.
#include "colour/vision.h"

#include <QToolButton>
#include <array>

class QAction;
class QActionGroup;
class QMenu;

class VisionButton : public QToolButton {
    Q_OBJECT
public:
    explicit VisionButton(QWidget* parent = nullptr);

    // The kinds in menu order, normal first, and the severities the menu offers (the paper's
    // rows), in per cent.
    static const std::array<chromwick::VisionKind, 5> kKinds;
    static const std::array<int, 10> kSeverities;

    chromwick::Vision vision() const { return m_vision; }
    // Shows a vision as chosen, as the menu and the button show it; runs no handler.
    void setVision(const chromwick::Vision& vision);

    QMenu* visionMenu = nullptr;
    QMenu* severityMenu = nullptr;
    std::array<QAction*, 5> kindActions{};      // in kKinds order
    std::array<QAction*, 10> severityActions{}; // in kSeverities order
    QAction* paletteCheckAction = nullptr;      // "Colours Hard to Tell Apart..."

signals:
    // The user picked a kind or a severity; vision() tells which.
    void visionChosen();
    void paletteCheckRequested();

protected:
    // Down means simulating: only a vision picked from the menu changes that, no click.
    void nextCheckState() override {}

private:
    void onKindPicked(int index);
    void onSeverityPicked(int index);
    void showVision();

    chromwick::Vision m_vision;
};
