#pragma once
// The picture file that the desktop's screenshot service names in its answer. The answer comes
// from outside the program: every part of it is checked.
#include <QImage>
#include <QString>
#include <QStringList>

// Pictures larger than this are refused before they are decoded.
inline constexpr qint64 kMaxScreenshotPixels = qint64(16384) * 8192;

// The local path that `uri` names: a "file:" URI without a host (or "localhost") and with an
// absolute path. Throws CaptureError for anything else.
QString localScreenshotPath(const QString& uri);

// The PNG picture in the file that `uri` names. Throws CaptureError naming the file and the
// reason when it is no local file, missing, unreadable, empty, no PNG, too large or broken.
// A regular file that lies in one of `temporaryFolders` (or below) is deleted once read: the
// service made it for this one answer.
QImage readScreenshotFile(const QString& uri, const QStringList& temporaryFolders);

// The program's temporary folder and /tmp, where services write such files.
QStringList temporaryFolders();

// True when `path` names a regular file (no link) in one of `folders` or below.
bool liesInTemporaryFolder(const QString& path, const QStringList& folders);
