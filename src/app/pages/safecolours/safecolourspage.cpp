#include "app/pages/safecolours/safecolourspage.h"

#include "app/controls/anchors.h"
#include "app/controls/fonts.h"
#include "app/controls/qtcolour.h"
#include "app/controls/stringgrid.h"
#include "app/pages/pagehost.h"
#include "colour/safepalette.h"
#include "colour/webcolour.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace {

const QSize kDesignSize(712, 481);

QCheckBox* headerCheckBox(QWidget* parent, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setFont(pixelFont("Tahoma", 11));
    box->setChecked(true);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Window); // not the window's button face
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::yellow);
    palette.setColor(QPalette::ButtonText, Qt::yellow);
    box->setPalette(palette);
    return box;
}

} // namespace

SafeColoursPage::SafeColoursPage(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    createHeader();
    createGrid();
}

void SafeColoursPage::createHeader() {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    Label11 = new QLabel(" Select Colour:", this);
    Label11->setFont(pixelFont("Trebuchet MS", 15, true));
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label11->setAutoFillBackground(true);
    Label11->setBackgroundRole(QPalette::Window);
    QPalette palette = Label11->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x99));
    Label11->setPalette(palette);
    anchors->add(Label11, QRect(0, 0, kDesignSize.width(), 18), kAnchorsLeftTopRight);

    chbAddToPreview = headerCheckBox(this, "Add to Preview with Copy");
    anchors->add(chbAddToPreview, QRect(344, -2, 153, 24), kAnchorsTopRight);
    CheckBox1 = headerCheckBox(this, "Copy to clipboard with Double click ");
    anchors->add(CheckBox1, QRect(505, -2, 192, 24), kAnchorsTopRight);
}

void SafeColoursPage::createGrid() {
    GridColors = new StringGrid(this);
    GridColors->setColRowCount(chromwick::kSafePaletteColumns,
                               chromwick::kSafePaletteSize / chromwick::kSafePaletteColumns);
    GridColors->setDefaultRowHeight(kRowHeight);
    GridColors->setShowVerticalScrollBar(true);
    auto* anchors = new AnchorLayout(this, kDesignSize);
    anchors->add(GridColors, QRect(0, 18, kDesignSize.width(), kDesignSize.height() - 18),
                 kAnchorsAll);
    setTabOrder(GridColors, CheckBox1);
    setTabOrder(CheckBox1, chbAddToPreview);

    GridColors->onDrawCell = [this](QPainter& p, int c, int r, const QRect& rect) {
        m_host.guarded([&] { GridColorsDrawCell(p, c, r, rect); });
    };
    connect(GridColors, &StringGrid::doubleClicked, this,
            [this] { m_host.guarded([this] { GridColorsDblClick(); }); });
    connect(GridColors, &StringGrid::keyPressed, this,
            [this](QChar& key) { m_host.guarded([&] { GridColorsKeyPress(key); }); });
    connect(GridColors, &StringGrid::mouseMoved, this, [this](Qt::MouseButtons, int x, int y) {
        m_host.guarded([&] { GridColorsMouseMove(x, y); });
    });
}

void SafeColoursPage::fillGrid() {
    int col = 0, row = 0;
    for (int i = 0; i < chromwick::kSafePaletteSize; ++i) {
        GridColors->setCell(col, row, chromwick::safePaletteCode(i));
        if (++col > chromwick::kSafePaletteColumns - 1) {
            col = 0;
            ++row;
        }
    }
}

void SafeColoursPage::applyColumnWidthRule() {
    GridColors->setDefaultColWidth(GridColors->clientWidth() / chromwick::kSafePaletteColumns);
}

QString SafeColoursPage::currentCode() const {
    return GridColors->cell(GridColors->col(), GridColors->row());
}

void SafeColoursPage::GridColorsDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    if (m_host.activePageIndex() != 0)
        return;
    painter.fillRect(rect, Qt::white);
    const QString code = GridColors->cell(col, row);
    if (!code.isEmpty())
        painter.fillRect(rect.adjusted(3, 3, -3, -3), webColour(code));
}

void SafeColoursPage::GridColorsDblClick() {
    const QString code = currentCode();
    if (!CheckBox1->isChecked()) {
        m_host.appendToPreview(code);
        return;
    }
    if (chbAddToPreview->isChecked())
        m_host.appendToPreview(code);
    m_host.CopyStringColour("#" + code);
}

void SafeColoursPage::GridColorsKeyPress(QChar& key) {
    if (key != QChar(13))
        return;
    key = QChar(0);
    m_host.appendToPreview(currentCode());
}

void SafeColoursPage::GridColorsMouseMove(int x, int y) {
    int col, row;
    GridColors->MouseToCell(x, y, col, row);
    if (col < 0 || row < 0)
        return;
    if (col == GridColors->col() && row == GridColors->row()) {
        const QString code = currentCode();
        GridColors->setHint(code + " : " + chromwick::GetStringRGB(code));
    } else {
        GridColors->cancelHint();
    }
}
