#pragma once
// Where the settings file lives and where the file dialogs start.
#include <QString>

// True when a new file can be created in the folder.
bool isFolderWritable(const QString& folder);

// Beside the program when its folder is writable (a build tree, a portable copy); otherwise
// (an installed copy) in the user's configuration folder.
QString settingsFolderFor(const QString& programFolder, bool programFolderWritable,
                          const QString& userConfigFolder);

// The program's folder when writable, else the user's documents folder.
QString dialogFolderFor(const QString& programFolder, bool programFolderWritable,
                        const QString& documentsFolder);
