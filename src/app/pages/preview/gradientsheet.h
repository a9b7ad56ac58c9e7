#pragma once
// The "Gradient" page: the first preview list colours as a linear gradient in an image of the
// chosen size, direction and offset, which can be saved as a bitmap file.
#include <QWidget>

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
    void onApplySize();
    void onSaveGradient();
    // The gradient the image control shows, as CSS linear-gradient() (see gradientCss).
    QString cssGradient(bool inOklab) const;
    void onOffsetChanged() { renderGradient(); }
    void onHorizontalToggled() { renderGradient(); }

private:
    void createSizeControls();
    // The positions of the size up-downs.
    QSize requestedSize() const;

    PageHost& m_host;
    const ColourListBox* m_list;
};
