#pragma once
// The palette check of the preview list, on request: for each vision the pairs of the list's
// colours that become hard to tell apart, each with the two colours as that reader sees them.
// A window beside the main one that follows the list while it is open.
#include "colour/palettecheck.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class PaletteCheckPanel : public QDialog {
    Q_OBJECT
public:
    explicit PaletteCheckPanel(QWidget* parent = nullptr);

    QLabel* summaryLabel = nullptr;
    QListWidget* pairList = nullptr; // a heading per vision, then its pairs
    QLabel* ruleLabel = nullptr;
    QPushButton* closeButton = nullptr;

    // The check of these colours, in list order; repeated colours count once.
    void showColours(const std::vector<chromwick::ColorValue>& colours);
};
