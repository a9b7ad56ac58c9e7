#pragma once
// A PNG compiled into the program, read by Qt's own PNG reader alone.
#include <QImage>
#include <QString>

// The image at `path` (a ":/…" resource), or a null image when it is no readable PNG. Naming the
// format and turning off detection keeps Qt from loading every image format plugin to ask
// whether it reads the file, which cost more at start-up than reading the picture.
QImage readPngResource(const QString& path);
