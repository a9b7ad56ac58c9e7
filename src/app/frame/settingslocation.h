#pragma once
// Where the settings file lives and where the file dialogs start.
#include <QString>

// True when a new file can be created in the folder.
bool isFolderWritable(const QString& folder);

// The folder the build installs the program into (the install prefix's bin folder).
QString installedProgramFolder();

// True when programFolder is installedFolder, both resolved to canonical paths (through links
// and "..", so /bin and /usr/bin are one folder when /bin links to /usr/bin); false when either
// does not exist.
bool isInstalledProgramFolder(const QString& programFolder, const QString& installedFolder);

// Whether the program keeps its files beside itself: a build tree or a portable copy does when
// its folder is writable; an installed copy never does, even when it could (run as root).
bool filesBesideProgram(bool installedCopy, bool programFolderWritable);

// filesBesideProgram for the program running from programFolder, asking the file system.
bool keepsFilesBesideProgram(const QString& programFolder);

// Beside the program when it keeps its files there; otherwise in the user's configuration
// folder.
QString settingsFolderFor(const QString& programFolder, bool besideProgram,
                          const QString& userConfigFolder);

// The program's folder when it keeps its files there, else the user's documents folder.
QString dialogFolderFor(const QString& programFolder, bool besideProgram,
                        const QString& documentsFolder);
