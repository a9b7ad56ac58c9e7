// The Other Colours page as laid out on the real window: every control's place and how it
// follows the window, captions and fonts, the black title strips, the flat edit boxes, the
// keyboard tab order and the open named colour list.
#include "app/controls/qtcolour.h"
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/cssformspanel.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/preview/previewpage.h"
#include "test_othersupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

using ControlOf = std::function<QWidget*(OtherColoursPage*)>;

// How a control follows the page when the page grows by (dx, dy).
enum Follow {
    // Each value is a rule for moving the design rectangle when the page is dx wider and dy taller
    // than its design size of 712 by 481; followed() applies the rule.
    Stays,
    GrowsRight,
    MovesRight,
    GrowsRightAndDown,
    MovesDown,
    GrowsRightMovesDown,
    MovesRightAndDown,
    KeepsItsCentreMovesDown
};

// Returns where a control should sit on a page grown by (dx, dy). With dx = dy = 0 every rule
// gives back the design rectangle unchanged.
QRect followed(const QRect& design, Follow follow, int dx, int dy) {
    switch (follow) {
    case Stays:
        return design;
    case GrowsRight:
        return design.adjusted(0, 0, dx, 0);
    case MovesRight:
        return design.translated(dx, 0);
    case GrowsRightAndDown:
        return design.adjusted(0, 0, dx, dy);
    case MovesDown:
        return design.translated(0, dy);
    case GrowsRightMovesDown:
        // Top and bottom both move down by dy, so the height stays; only the right edge moves out
        // by dx. For example, cssField {40, 378, 557, 21} with dx = 100 and dy = 50 becomes {40,
        // 428, 657, 21}.
        return design.adjusted(0, dy, dx, dy);
    case MovesRightAndDown:
        return design.translated(dx, dy);
    case KeepsItsCentreMovesDown: { // its centre at the same fraction of the page's width
        // Scales the centre's x by the page's new width over 712. Example for the hwb form {239,
        // 403, 227, 21} with dx = 100: the centre is 239 + 113.5 = 352.5, and 352.5 × 812 / 712 ≈
        // 402.01. The left edge is then int(402.01 − 113.5 + 0.5) = 289.
        const double centre = (design.left() + design.width() / 2.0) * (712 + dx) / 712;
        return QRect(int(centre - design.width() / 2.0 + 0.5), design.top() + dy, design.width(),
                     design.height());
    }
    }
    // Reached only if follow holds an int that is not one of the enum's values, since the int from
    // the data row is cast back unchecked.
    return {};
}

QColor rgbOf(const char* code) {
    return webColour(QString::fromLatin1(code));
}

// Emits every row twice, once for each window size, giving 22 controls × 2 = 44 data rows. The row
// names read like "cssField in 750 x 525".
void addControlRows() {
    struct Row {
        const char* name;
        // A lookup lambda, not a widget pointer, because the widget exists only once each test has
        // built its own fixture.
        ControlOf control;
        // The control's rectangle, in page coordinates, on the page at its design size of 712 by
        // 481.
        QRect design;
        Follow follow;
    };
    const Row rows[] = {
        {"getColourButton",
         [](OtherColoursPage* p) { return p->picker->getColourButton; },
         {8, 8, 129, 25},
         Stays},
        {"monitorMenuButton",
         [](OtherColoursPage* p) { return p->picker->monitorMenuButton; },
         {138, 8, 23, 25},
         Stays},
        {"namedColoursCaption",
         [](OtherColoursPage* p) { return p->check->namedColoursCaption; },
         {177, 13, 69, 13},
         Stays},
        {"namedColourBox",
         [](OtherColoursPage* p) { return p->check->namedColourBox; },
         {248, 8, 185, 26},
         GrowsRight},
        {"colourDialogButton",
         [](OtherColoursPage* p) { return p->check->colourDialogButton; },
         {440, 8, 125, 25},
         MovesRight},
        {"addToPreviewButton",
         [](OtherColoursPage* p) { return p->check->addToPreviewButton; },
         {572, 8, 125, 25},
         MovesRight},
        {"statusLine",
         [](OtherColoursPage* p) { return p->check->statusLine; },
         {8, 40, 689, 18},
         GrowsRight},
        {"suggestionStrip",
         [](OtherColoursPage* p) { return p->check->suggestionStrip; },
         {8, 64, 545, 48},
         GrowsRight},
        {"hexCaption",
         [](OtherColoursPage* p) { return p->check->hexCaption; },
         {565, 67, 23, 13},
         MovesRight},
        {"hexField",
         [](OtherColoursPage* p) { return p->check->hexField; },
         {597, 64, 51, 21},
         MovesRight},
        {"checkButton",
         [](OtherColoursPage* p) { return p->check->checkButton; },
         {653, 64, 44, 22},
         MovesRight},
        {"rgbCaption",
         [](OtherColoursPage* p) { return p->check->rgbCaption; },
         {565, 94, 24, 13},
         MovesRight},
        {"rgbField",
         [](OtherColoursPage* p) { return p->check->rgbField; },
         {597, 91, 100, 21},
         MovesRight},
        {"autoAddCheck",
         [](OtherColoursPage* p) { return p->check->autoAddCheck; },
         {565, 118, 129, 17},
         MovesRight},
        {"screenshotHeader",
         [](OtherColoursPage* p) { return p->picker->screenshotHeader; },
         {8, 116, 545, 18},
         GrowsRight},
        {"screenshotScroll",
         [](OtherColoursPage* p) { return p->picker->screenshotScroll; },
         {8, 140, 689, 233},
         GrowsRightAndDown},
        // The CSS field and forms under the screenshot, anchored to the page's bottom.
        {"cssCaption",
         [](OtherColoursPage* p) { return p->cssForms->cssCaption; },
         {8, 381, 30, 13},
         MovesDown},
        {"cssField",
         [](OtherColoursPage* p) { return p->cssForms->cssField; },
         {40, 378, 557, 21},
         GrowsRightMovesDown},
        {"cssCheckButton",
         [](OtherColoursPage* p) { return p->cssForms->cssCheckButton; },
         {603, 378, 94, 22},
         MovesRightAndDown},
        {"hex form",
         [](OtherColoursPage* p) { return p->cssForms->formFields[0]; },
         {8, 403, 227, 21},
         MovesDown},
        {"hwb form",
         [](OtherColoursPage* p) { return p->cssForms->formFields[3]; },
         {239, 403, 227, 21},
         KeepsItsCentreMovesDown},
        {"display-p3 form",
         [](OtherColoursPage* p) { return p->cssForms->formFields[8]; },
         {470, 451, 227, 21},
         MovesRightAndDown},
    };
    // The Follow value is stored as int so the data column can use a plain type; controlPlaces
    // casts it back.
    for (const QSize window : {QSize(750, 525), QSize(1011, 707)})
        for (const Row& row : rows)
            QTest::newRow(qPrintable(
                QString("%1 in %2 x %3").arg(row.name).arg(window.width()).arg(window.height())))
                << window << row.control << row.design << int(row.follow);
}

} // namespace

// Lets the std::function lookup travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(ControlOf)

class TestOtherLayout : public QObject {
    Q_OBJECT
private slots:
    void controlPlaces_data();
    void controlPlaces();
    void captionsAndFonts_data();
    void captionsAndFonts();
    void blackTitleStrips_data();
    void blackTitleStrips();
    void flatEditBorders_data();
    void flatEditBorders();
    void monitorMenuButtonGlyph();
    void tabOrder();
    void namedColourListRows();
};

void TestOtherLayout::controlPlaces_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<int>("follow");
    addControlRows();
}

// Left and top edges keep their design places; controls anchored right keep their distance to
// the page's right edge, the scroll box also to its bottom edge.
void TestOtherLayout::controlPlaces() {
    QFETCH(QSize, window);
    QFETCH(ControlOf, control);
    QFETCH(QRect, design);
    QFETCH(int, follow);
    FormFixture f;
    f.form->resize(window);
    OtherColoursPage* page = otherPage(f);
    // Waits until the layout has grown the page to at least its design size, because the resize
    // takes effect later.
    QTRY_COMPARE(page->size().width() >= 712 && page->size().height() >= 481, true);
    QWidget* widget = control(page);
    // dx and dy measure how far the page has grown past its design size. They are 0 for the design
    // window when the page is exactly 712 by 481.
    const int dx = page->width() - 712;
    const int dy = page->height() - 481;
    // QTRY because anchored controls may be placed after the page itself has grown.
    QTRY_COMPARE(widget->geometry(), followed(design, Follow(follow), dx, dy));
    // The geometry is compared in page coordinates, which holds only for a direct child of the
    // page.
    QCOMPARE(widget->parentWidget(), page);
    // For the larger window the growth must be large, so that a control left at its design place
    // cannot pass by chance.
    if (window != QSize(750, 525))
        QVERIFY(dx > 200 && dy > 150); // the second size does move the anchored controls
}

void TestOtherLayout::captionsAndFonts_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // Rows added through this helper expect Tahoma at 11 pixels, not bold. A nullptr caption
    // becomes a null QString, which tells captionsAndFonts to skip the text check.
    auto text = [](const char* name, ControlOf control, const char* caption) {
        QTest::newRow(name) << control << QString(caption) << "Tahoma" << 11 << false;
    };
    text(
        "getColourButton", [](OtherColoursPage* p) { return p->picker->getColourButton; },
        "Get Colour from Screen");
    text(
        "namedColoursCaption", [](OtherColoursPage* p) { return p->check->namedColoursCaption; },
        "Colours (X11):");
    text(
        "colourDialogButton", [](OtherColoursPage* p) { return p->check->colourDialogButton; },
        "Select Colour (palette)");
    text(
        "addToPreviewButton", [](OtherColoursPage* p) { return p->check->addToPreviewButton; },
        "Add to Preview");
    text(
        "hexCaption", [](OtherColoursPage* p) { return p->check->hexCaption; }, "HEX:");
    text(
        "hexField", [](OtherColoursPage* p) { return p->check->hexField; }, "FFFFFF");
    text(
        "checkButton", [](OtherColoursPage* p) { return p->check->checkButton; }, "Check");
    text(
        "rgbCaption", [](OtherColoursPage* p) { return p->check->rgbCaption; }, "RGB:");
    text(
        "rgbField", [](OtherColoursPage* p) { return p->check->rgbField; }, "255;255;255");
    text(
        "autoAddCheck", [](OtherColoursPage* p) { return p->check->autoAddCheck; },
        "Auto Add to Preview");
    text(
        "namedColourBox", [](OtherColoursPage* p) { return p->check->namedColourBox; }, nullptr);
    text(
        "suggestionStrip", [](OtherColoursPage* p) { return p->check->suggestionStrip; }, nullptr);
    // The status line's caption is the first show's verdict on white, in a larger bold font than
    // the controls.
    QTest::newRow("statusLine") << ControlOf([](OtherColoursPage* p) {
        return p->check->statusLine;
    }) << "#FFFFFF: This is safe colour for browsers!"
                                << "Trebuchet MS" << 15 << true;
    // The leading space in the expected caption is part of the header's text.
    QTest::newRow("screenshotHeader")
        << ControlOf([](OtherColoursPage* p) { return p->picker->screenshotHeader; })
        << " Select Colour from Screenshot:"
        << "Trebuchet MS" << 15 << true;
}

void TestOtherLayout::captionsAndFonts() {
    QFETCH(ControlOf, control);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    FormFixture f;
    QWidget* widget = control(otherPage(f));
    // Only a null caption skips the check; an empty caption would still be compared.
    if (!caption.isNull()) {
        QString shown;
        // The text is read from a label, then a button (the check box included), then a line edit.
        // Any other kind of widget leaves shown empty, so a non-null caption fails.
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            shown = edit->text();
        QCOMPARE(shown, caption);
    }
    QCOMPARE(widget->font().family(), family);
    // pixelSize() is -1 for a font sized in points, so this demands pixel-sized fonts.
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
}

void TestOtherLayout::blackTitleStrips_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<int>("horizontal");
    QTest::newRow("status line") << ControlOf([](OtherColoursPage* p) {
        return p->check->statusLine;
    }) << rgbOf("00FF00") << int(Qt::AlignRight);
    QTest::newRow("screenshot title")
        << ControlOf([](OtherColoursPage* p) { return p->picker->screenshotHeader; })
        << rgbOf("FFFF99") << int(Qt::AlignLeft);
}

// Coloured letters on black, drawn as such: the strip's own pixels are black, its text is in
// the colour.
void TestOtherLayout::blackTitleStrips() {
    QFETCH(ControlOf, control);
    QFETCH(QColor, textColour);
    QFETCH(int, horizontal);
    FormFixture f;
    auto* label = qobject_cast<QLabel*>(control(otherPage(f)));
    QVERIFY(label);
    // The mask keeps only the horizontal flags, so a vertical alignment flag does not disturb the
    // comparison.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontal);
    const QImage image = label->grab().toImage();
    int black = 0, coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Only exact colour matches count, so antialiased edge pixels of the text add to
            // neither counter.
            black += p == QColor(Qt::black);
            coloured += p == textColour;
        }
    // The middle of the top row lies above the text, so it must show the strip's own black.
    QCOMPARE(image.pixelColor(image.width() / 2, 0), QColor(Qt::black));
    // More than half of all pixels must be pure black.
    QVERIFY2(black > image.width() * image.height() / 2, qPrintable(QString::number(black)));
    QVERIFY2(coloured > 50, qPrintable(QString::number(coloured)));
    // The text stands at the strip's aligned side.
    const int textSide = horizontal == Qt::AlignRight ? image.width() - 40 : 0;
    int colouredAtSide = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = textSide; x < textSide + 40; ++x)
            colouredAtSide += image.pixelColor(x, y) == textColour;
    // At least six exact text-coloured pixels in that band show that the text sits at that side.
    QVERIFY(colouredAtSide > 5);
}

void TestOtherLayout::flatEditBorders_data() {
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("code field") << ControlOf([](OtherColoursPage* p) { return p->check->hexField; })
                                << false;
    QTest::newRow("RGB field") << ControlOf([](OtherColoursPage* p) { return p->check->rgbField; })
                               << true;
}

// A single one-pixel line all round, the field's own background just inside it.
void TestOtherLayout::flatEditBorders() {
    QFETCH(ControlOf, control);
    QFETCH(bool, readOnly);
    FormFixture f;
    auto* edit = qobject_cast<QLineEdit*>(control(otherPage(f)));
    QVERIFY(edit);
    QCOMPARE(edit->isReadOnly(), readOnly);
    // Without focus the field is drawn in its unfocused state, so the border colours under test
    // are the plain ones.
    edit->clearFocus();
    const QImage image = edit->grab().toImage();
    const int w = image.width(), h = image.height();
    const QColor line = edit->palette().color(QPalette::WindowText);
    // A read-only field is filled with the Button colour and an editable one with Base; the next
    // check ties each to the page's Button colour.
    const QColor inside =
        readOnly ? edit->palette().color(QPalette::Button) : edit->palette().color(QPalette::Base);
    QVERIFY(readOnly ? inside == otherPage(f)->palette().color(QPalette::Button)
                     : inside != otherPage(f)->palette().color(QPalette::Button));
    // Covers all four corners, both mid-side points and the second-to-last column of the top and
    // bottom rows, so the line must run unbroken along every edge.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(0, h / 2),
          QPoint(w - 1, h / 2), QPoint(w - 2, 0), QPoint(w - 2, h - 1)})
        QCOMPARE(image.pixelColor(p), line);
    // One pixel in from each corner the field's inside colour must already show, so the line is
    // exactly one pixel thick.
    for (const QPoint p : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
        QCOMPARE(image.pixelColor(p), inside);
}

void TestOtherLayout::monitorMenuButtonGlyph() {
    FormFixture f;
    QToolButton* button = pickerOf(f)->monitorMenuButton;
    QVERIFY(button->text().isEmpty());
    // Both glyphs are rendered at 7 by 7 and a device pixel ratio of 1, so the images can be
    // compared pixel for pixel.
    const QImage glyph = button->icon().pixmap(QSize(7, 7), 1.0).toImage();
    const QImage listMenuGlyph =
        f.form->previewPage()->listMenuButton->icon().pixmap(QSize(7, 7), 1.0).toImage();
    QVERIFY(!glyph.isNull());
    QCOMPARE(glyph, listMenuGlyph);
}

// Tab walks the page in its own order; the monitor menu button takes no focus.
void TestOtherLayout::tabOrder() {
    FormFixture f;
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    ColourCheck* check = checkOf(f);
    ScreenPicker* picker = pickerOf(f);
    check->checkButton->setEnabled(true); // a disabled button is passed over
    // The expected order is the page's own tab order, which differs from the on-screen order; the
    // RGB field comes before the HEX field.
    const QList<QWidget*> expected = {picker->getColourButton,
                                      check->rgbField,
                                      check->hexField,
                                      check->checkButton,
                                      check->addToPreviewButton,
                                      check->namedColourBox,
                                      picker->screenshotScroll,
                                      check->autoAddCheck,
                                      check->suggestionStrip,
                                      check->colourDialogButton,
                                      otherPage(f)->cssForms->cssField,
                                      otherPage(f)->cssForms->cssCheckButton,
                                      otherPage(f)->cssForms->formFields[0]};
    // Focus is given with the Tab reason, so the walk starts as if the user had tabbed in.
    picker->getColourButton->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited = {QApplication::focusWidget()};
    // Twelve Tab presses for thirteen entries; each step records wherever focus has landed.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
    // Shift+Tab walks back.
    check->hexField->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check->hexField, Qt::Key_Backtab, Qt::ShiftModifier);
    // Backtab from the HEX field must land on its predecessor in the expected list.
    QCOMPARE(QApplication::focusWidget(), check->rgbField);
}

// The open list drops below the box and shows 16 rows of 20 pixels each.
void TestOtherLayout::namedColourListRows() {
    FormFixture f;
    NamedColourBox* box = checkOf(f)->namedColourBox;
    // The list has 140 named colours and opens on index 113, White, the first show's colour.
    QCOMPARE(box->count(), 140);
    QCOMPARE(box->maxVisibleItems(), 16);
    QCOMPARE(box->currentIndex(), 113); // White, far down the list
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // Checks the first, second, current and last rows for their 20-pixel height.
    for (const int row : {0, 1, 113, 139})
        QCOMPARE(list->visualRect(box->model()->index(row, 0)).height(), 20);
    // 16 rows × 20 pixels = 320 pixels of viewport, with no extra room.
    QCOMPARE(list->viewport()->height(), 16 * 20);
    // The current row, White, is scrolled into the open list's view.
    QVERIFY(list->visualRect(box->model()->index(113, 0)).intersects(list->viewport()->rect()));
    // The viewport's top edge lies at or below the box's bottom edge on screen, so the list drops
    // down and does not cover the box.
    QVERIFY(list->viewport()->mapToGlobal(QPoint(0, 0)).y() >=
            box->mapToGlobal(QPoint(0, box->height())).y());
    box->hidePopup();
}

QTEST_MAIN(TestOtherLayout)
#include "test_otherlayout.moc"
