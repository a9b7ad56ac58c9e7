#include "app/frame/settingslocation.h"

#include <QDir>
#include <QTemporaryFile>

bool isFolderWritable(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    // Ask the file system itself: permission bits say nothing for root or read-only mounts.
    QTemporaryFile probe(QDir(folder).filePath(".chromwick-probe-XXXXXX"));
    return probe.open();
}

QString settingsFolderFor(const QString& programFolder, bool programFolderWritable,
                          const QString& userConfigFolder) {
    return programFolderWritable ? programFolder : userConfigFolder;
}

QString dialogFolderFor(const QString& programFolder, bool programFolderWritable,
                        const QString& documentsFolder) {
    return programFolderWritable ? programFolder : documentsFolder;
}
