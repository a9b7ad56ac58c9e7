#pragma once
// The mock page's text contrast, shown in the free space beside the tab set. The label lets the
// mouse through to the tab set it lies on, so every click there still turns the tabs; its hint
// shows while the pointer rests over it.
#include "app/pages/preview/examplelook.h"
#include "colour/vision.h"

#include <QLabel>

class ContrastReadout : public QLabel {
    Q_OBJECT
public:
    // beneath: the control the readout lies on, which receives the pointer's events.
    ContrastReadout(QWidget* parent, QWidget* beneath);

    // Shown only while the mock page is; the contrast of the look as a reader with that vision
    // sees it, which the readout names.
    void showLook(const ExampleLook& look, bool mockPageShown,
                  const chromwick::VisionFilter& seenBy = chromwick::VisionFilter());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_beneath;
};
