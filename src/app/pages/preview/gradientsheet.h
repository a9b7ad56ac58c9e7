#pragma once
// The "Gradient" page: the first preview list colours as a linear gradient in an image of the
// chosen size, direction and offset, which can be saved as a bitmap file.
#include "app/pages/preview/gradientinputs.h"
#include "colour/vision.h"

#include <QWidget>
#include <optional>

class Bevel;
class ColourListBox;
class ImageControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class PageHost;
class QToolButton;
class UpDown;

class GradientSheet : public QWidget {
    Q_OBJECT
public:
    GradientSheet(PageHost& host, const ColourListBox* list, QWidget* parent = nullptr);

    static const QSize kDesignSize;
    static constexpr int kMaxSize = 2000;
    static constexpr int kSizeStep = 5;

    QCheckBox* horizontalCheck = nullptr;
    QLabel* offsetCaption = nullptr;
    QSlider* offsetSlider = nullptr;
    Bevel* sizeBox = nullptr;
    QLabel* widthCaption = nullptr;
    QLineEdit* widthField = nullptr;
    UpDown* widthUpDown = nullptr;
    QLabel* heightCaption = nullptr;
    QLineEdit* heightField = nullptr;
    UpDown* heightUpDown = nullptr;
    QToolButton* applySizeButton = nullptr; // "Ok"
    QToolButton* saveGradientButton = nullptr;
    QScrollArea* gradientScroll = nullptr;
    ImageControl* gradientView = nullptr;

    void renderGradient();
    // Shown from the next render on as a reader with this vision sees it; saving still writes
    // the gradient's own colours.
    void setVision(const chromwick::VisionFilter& vision) { m_vision = vision; }
    void onApplySize();
    void onSaveGradient();
    // The gradient the image control shows, as CSS linear-gradient() (see gradientCss).
    QString cssGradient(bool inOklab) const;
    void onOffsetChanged() { renderGradient(); }
    void onHorizontalToggled() { renderGradient(); }

private:
    // What the picture was rendered from.
    struct RenderInputs {
        QSize requested;
        QSize control;
        bool horizontal = true;
        GradientColours colours;
        int offset = 1;
    };

    void createSizeControls();
    // The positions of the size up-downs.
    QSize requestedSize() const;

    PageHost& m_host;
    const ColourListBox* m_list;
    chromwick::VisionFilter m_vision;
    // Set while the picture shows a simulated vision: what a save renders again unsimulated.
    std::optional<RenderInputs> m_simulatedPicture;
};
