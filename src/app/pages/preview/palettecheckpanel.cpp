/*
 * Shows the palette check of a set of colours in a dialog. showColours first reduces the colours
 * to distinct ones and refuses a set above the check's limit. Otherwise it lists each vision under
 * a bold heading, followed by that vision's hard pairs. Each pair has an icon of its two colours
 * passed through that vision's filter. Each call refills the panel, and it keeps no other state.
 */
#include "app/pages/preview/palettecheckpanel.h"

#include "app/controls/qtcolour.h"
#include "colour/palettechecktext.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kSwatchSize(18, 14);

// The two colours side by side as the reader sees them.
QIcon pairSwatches(const chromwick::HardPair& pair, const chromwick::VisionFilter& seenBy) {
    // Two swatch cells side by side; the constructor sets the list's icon size to the same double
    // width.
    QPixmap pixmap(kSwatchSize.width() * 2, kSwatchSize.height());
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(0x80, 0x80, 0x80));
    int left = 0;
    for (chromwick::ColorValue colour : {pair.first, pair.second}) {
        p.setBrush(toQColor(seenBy.apply(colour)));
        // The rectangle is one pixel smaller than the cell because a QPainter outline reaches one
        // pixel past the rectangle's size; this keeps the grey border inside its own cell.
        p.drawRect(QRect(QPoint(left, 0), kSwatchSize - QSize(1, 1)));
        left += kSwatchSize.width();
    }
    p.end();
    return QIcon(pixmap);
}

void addHeading(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    QFont bold = list->font();
    bold.setBold(true);
    item->setFont(bold);
    // Enabled but not selectable, so a heading reads as a caption among the pairs.
    item->setFlags(Qt::ItemIsEnabled);
}

} // namespace

PaletteCheckPanel::PaletteCheckPanel(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Colours Hard to Tell Apart");
    auto* layout = new QVBoxLayout(this);
    summaryLabel = new QLabel(this);
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);
    pairList = new QListWidget(this);
    pairList->setAccessibleName("Pairs hard to tell apart, by vision");
    pairList->setIconSize(QSize(kSwatchSize.width() * 2, kSwatchSize.height()));
    pairList->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(pairList, 1);
    ruleLabel = new QLabel(chromwick::hardToTellApartRule(), this);
    ruleLabel->setWordWrap(true);
    layout->addWidget(ruleLabel);
    closeButton = new QPushButton("Close", this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    resize(480, 360);
}

void PaletteCheckPanel::showColours(const std::vector<chromwick::ColorValue>& colours) {
    // Cleared first, so a refused colour set leaves no stale pairs behind.
    pairList->clear();
    const std::vector<chromwick::ColorValue> distinct = chromwick::distinctColours(colours);
    // Above the limit only the message shows, and no check is run.
    if (distinct.size() > std::size_t(chromwick::kMaxPaletteCheckColours)) {
        summaryLabel->setText(chromwick::tooManyColoursMessage(distinct.size()));
        return;
    }
    const std::vector<chromwick::VisionFindings> findings = chromwick::checkPalette(distinct);
    summaryLabel->setText(QStringLiteral("%1 different colours in the list. %2")
                              .arg(distinct.size())
                              .arg(chromwick::findingsSummary(findings)));
    for (const chromwick::VisionFindings& found : findings) {
        addHeading(pairList, chromwick::findingsHeading(found));
        // One filter per vision, reused for each of its pairs.
        const chromwick::VisionFilter seenBy(found.vision);
        for (const chromwick::HardPair& pair : found.pairs)
            new QListWidgetItem(pairSwatches(pair, seenBy),
                                chromwick::hardPairText(pair, found.vision), pairList);
    }
}
