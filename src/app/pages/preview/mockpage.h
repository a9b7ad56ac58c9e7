#pragma once
// The "Viewer" page: a mock web page of a background, a bordered rectangle and sample text.
#include "app/pages/preview/examplelook.h"
#include "colour/vision.h"

#include <QWidget>

class QLabel;
class RectShape;

class MockPage : public QWidget {
    Q_OBJECT
public:
    explicit MockPage(QWidget* parent = nullptr);

    static const QSize kDesignSize;
    static const char* const kSampleText;

    RectShape* backgroundShape = nullptr; // background
    RectShape* rectangleShape = nullptr;  // rectangle and its border
    QLabel* sampleText = nullptr;         // sample text, drawn in its font colour

    // The look's colours as a reader with that vision sees them.
    void apply(const ExampleLook& look,
               const chromwick::VisionFilter& seenBy = chromwick::VisionFilter());
    // The sample text's own colour, whatever vision shows it.
    chromwick::ColorValue textColour() const;

private:
    chromwick::ColorValue m_textColour = 0; // black, as the sample text starts
};
