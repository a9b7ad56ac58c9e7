/*
 * Reads the resource through a reader told it is PNG and barred from detecting the format.
 */
#include "app/controls/pngresource.h"

#include <QImageReader>

QImage readPngResource(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
