#include "app/pages/othercolours/pickercursor.h"

#include <QPixmap>

QCursor pickerCursor() {
    const QPixmap picture(QStringLiteral(":/cursors/MYCUR.png"));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture, kPickerHotSpotX, kPickerHotSpotY);
}
