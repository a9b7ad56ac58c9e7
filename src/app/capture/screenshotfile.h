#pragma once
// The picture file that the desktop's screenshot service names in its answer. The answer comes
// from outside the program: every part of it is checked.
#include <QImage>
#include <QString>
#include <sys/stat.h>

// Pictures larger than this are refused before they are decoded.
inline constexpr qint64 kMaxScreenshotPixels = qint64(16384) * 8192;

// The local path that `uri` names: a "file:" URI without a host (or "localhost") and with an
// absolute path. Throws CaptureError for anything else.
QString localScreenshotPath(const QString& uri);

// Now, as the system stamps files: whole seconds of the coarse clock that file times come
// from, so that a file written after this moment never looks older.
qint64 fileClockNow();

// Whether the file `info` describes (found at the answer's name, without following a link) is
// the service's answer to a request made at `requestedAt` (fileClockNow()): a regular file,
// owned by `user`, written and changed no earlier than the request.
bool isAnswerToRequest(const struct stat& info, uid_t user, qint64 requestedAt);

// The PNG picture in the file that `uri` names. Throws CaptureError naming the file and the
// reason when it is no local file, missing, unreadable, empty, no PNG, too large or broken.
// The file is deleted after reading, whatever the reading gave, when it is the answer to the
// request (isAnswerToRequest), wherever the service put it and by the very name it gave;
// nothing else is ever deleted.
QImage readScreenshotFile(const QString& uri, qint64 requestedAt);
