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

    QCheckBox* chbHorizGrad = nullptr;
    QLabel* Label3 = nullptr;
    QSlider* TrackBar1 = nullptr;
    Bevel* Bevel2 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* edWidth = nullptr;
    UpDown* UpDown1 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* edHeight = nullptr;
    UpDown* UpDown2 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // "Ok"
    QToolButton* sbSaveGradient = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    ImageControl* ImageGrad = nullptr;

    void ViewGradient();
    void SpeedButton2Click();
    void sbSaveGradientClick();
    void TrackBar1Change() { ViewGradient(); }
    void chbHorizGradClick() { ViewGradient(); }

private:
    void createSizeControls();
    // The positions of the size up-downs.
    QSize requestedSize() const;

    PageHost& m_host;
    const ColourListBox* m_list;
};
