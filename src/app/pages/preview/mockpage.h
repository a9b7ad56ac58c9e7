#pragma once
// The "Viewer" page: a mock web page of a background, a bordered rectangle and sample text.
#include "app/pages/preview/examplelook.h"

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

    void apply(const ExampleLook& look);
    chromwick::ColorValue textColour() const;
};
