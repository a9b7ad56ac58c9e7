#pragma once
// A real main window, shown offscreen, with a recording seam.
#include "app/controls/hintstyle.h"
#include "app/frame/mainwindow.h"
#include "recordingseam.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct FormFixture {
    RecordingSeam seam;
    // The program's folder as the window sees it: the settings file goes here.
    QTemporaryDir programFolder;
    std::unique_ptr<MainWindow> form;

    explicit FormFixture(bool show = true) {
        QApplication::setApplicationName("Chromwick");
        form = std::make_unique<MainWindow>(&seam);
        form->programFolder = programFolder.path();
        if (show) {
            form->show();
            (void)QTest::qWaitForWindowExposed(form.get());
        }
    }
};
