/*
 * Decides whether the program keeps its settings file and starts its file dialogs beside itself or
 * in the user's own folders. keepsFilesBesideProgram first compares the program folder with the
 * installed folder by canonical path, and probes writability only when they differ.
 * settingsFolderFor and dialogFolderFor then pick one of two folders from that single flag.
 */
#include "app/frame/settingslocation.h"

#include "installedfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

bool isFolderWritable(const QString& folder) {
    // An empty path must be refused here, since QDir treats it as the current folder and the probe
    // would test the wrong place.
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    // Ask the file system itself: permission bits say nothing for root or read-only mounts.
    QTemporaryFile probe(QDir(folder).filePath(".chromwick-probe-XXXXXX"));
    // The probe file is created by open and removed again when probe goes out of scope.
    return probe.open();
}

QString installedProgramFolder() {
    return QString::fromUtf8(kInstalledProgramFolder);
}

bool isInstalledProgramFolder(const QString& programFolder, const QString& installedFolder) {
    if (programFolder.isEmpty() || installedFolder.isEmpty())
        return false;
    const QFileInfo program(programFolder);
    const QFileInfo installed(installedFolder);
    if (!program.isDir() || !installed.isDir())
        return false;
    const QString canonical = program.canonicalFilePath();
    // The empty check keeps a path that stopped resolving from matching another empty canonical
    // path.
    return !canonical.isEmpty() && canonical == installed.canonicalFilePath();
}

bool filesBesideProgram(bool installedCopy, bool programFolderWritable) {
    return !installedCopy && programFolderWritable;
}

bool keepsFilesBesideProgram(const QString& programFolder) {
    // An installed copy is not even probed: root could write there, and must not.
    if (isInstalledProgramFolder(programFolder, installedProgramFolder()))
        return false;
    return filesBesideProgram(false, isFolderWritable(programFolder));
}

QString settingsFolderFor(const QString& programFolder, bool besideProgram,
                          const QString& userConfigFolder) {
    return besideProgram ? programFolder : userConfigFolder;
}

QString dialogFolderFor(const QString& programFolder, bool besideProgram,
                        const QString& documentsFolder) {
    return besideProgram ? programFolder : documentsFolder;
}
