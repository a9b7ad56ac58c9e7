/*
 * Builds the pipette cursor from the bundled PNG, and falls back to a cross when the image cannot
 * be loaded.
 */
#include "app/pages/othercolours/pickercursor.h"

#include "app/controls/pngresource.h"

#include <QPixmap>

QCursor pickerCursor() {
    const QPixmap picture =
        QPixmap::fromImage(readPngResource(QStringLiteral(":/cursors/MYCUR.png")));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture, kPickerHotSpotX, kPickerHotSpotY);
}
