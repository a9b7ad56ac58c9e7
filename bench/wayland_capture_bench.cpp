// The screen picker's capture on a Wayland session, as the user waits for it: from "Get Colour
// from Screen" to the picture shown (event loop drained); and its capture alone (request to
// monitor picture), through the compositor's copy where it offers one and through the desktop
// portal; each beside grim taking the same screenshot alone on the same session. Run it inside
// a Wayland session, e.g. the headless one of the Wayland test (one line):
//   bash tests/wayland/screen_picker.sh build/src/app/chromwick
//        build/tests/wayland/wayland_pattern build/tests/wayland/capture_probe
//        build/bench/wayland_capture_bench
#include "app/capture/monitorcapture.h"
#include "app/capture/sessioncapture.h"
#include "app/capture/waylandcapture.h"
#include "app/frame/mainwindow.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// grim writing the whole desktop to a file, and that file read: what the portal's wlr backend
// does for each request.
double grimMs(const QString& file) {
    QElapsedTimer clock;
    clock.start();
    if (QProcess::execute("grim", {file}) != 0)
        return -1;
    const QImage picture(file);
    QFile::remove(file);
    return picture.isNull() ? -1 : clock.nsecsElapsed() / 1e6;
}

bool waitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 30000);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (captureBackendFor(QGuiApplication::platformName(), qEnvironmentVariable("WAYLAND_DISPLAY"),
                          qEnvironmentVariable("XDG_SESSION_TYPE")) !=
        CaptureBackend::DesktopPortal) {
        std::printf("needs a Wayland session (platform %s)\n",
                    qPrintable(QGuiApplication::platformName()));
        return 0;
    }
    QTemporaryDir folder;
    std::vector<double> floor;
    for (int i = 0; i < kRounds; ++i)
        floor.push_back(grimMs(folder.filePath("grim.png")));
    if (*std::min_element(floor.begin(), floor.end()) < 0) {
        std::printf("grim failed\n");
        return 1;
    }

    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    ScreenPicker* picker = form.otherColoursTab->picker;
    auto* capture = qobject_cast<WaylandCapture*>(picker->desktopCapture());
    if (!capture)
        return 1;

    // The capture alone, request to the monitor's picture: as the picker captures (the
    // compositor's copy where it offers one), and through the portal.
    const auto captureMs = [&](std::vector<double>& times) {
        for (int i = 0; i < kRounds; ++i) {
            bool done = false;
            bool failed = false;
            auto onCaptured =
                QObject::connect(capture, &DesktopCapture::captured, [&] { done = true; });
            auto onFailed =
                QObject::connect(capture, &DesktopCapture::failed, [&] { failed = done = true; });
            QElapsedTimer clock;
            clock.start();
            capture->start(monitorLayoutOf(QGuiApplication::screens()), 0);
            waitFor([&] { return done; });
            times.push_back(clock.nsecsElapsed() / 1e6);
            QObject::disconnect(onCaptured);
            QObject::disconnect(onFailed);
            if (failed || !done)
                return false;
        }
        return true;
    };
    std::vector<double> direct;
    std::vector<double> portal;
    if (!captureMs(direct)) {
        std::printf("the capture gave no picture\n");
        return 1;
    }
    const WaylandCapture::OutputCopier copier = capture->copier;
    capture->copier = nullptr;
    if (!captureMs(portal)) {
        std::printf("the portal gave no picture\n");
        return 1;
    }
    capture->copier = copier;

    // The whole cycle as the user sees it, the half second that lets the screen redraw without
    // the window included.
    std::vector<double> cycle;
    for (int i = 0; i < kRounds; ++i) {
        const qint64 before = picker->screenshotImage->picture().cacheKey();
        QElapsedTimer clock;
        clock.start();
        picker->startCapture();
        if (!waitFor([&] {
                return form.isVisible() && picker->screenshotImage->picture().cacheKey() != before;
            }))
            return 1;
        QCoreApplication::processEvents(); // drained: the picture is painted
        cycle.push_back(clock.nsecsElapsed() / 1e6);
    }

    const double floorMs = median(floor);
    const double captureOnlyMs = median(direct);
    const double portalMs = median(portal);
    const double cycleMs = median(cycle);
    const QSize size = picker->screenshotImage->picture().size();
    std::printf("capture on Wayland, monitor 1 (%d x %d), median of %d\n", size.width(),
                size.height(), kRounds);
    std::printf("  floor, grim alone:            %8.1f ms\n", floorMs);
    std::printf("  capture, request to picture:  %8.1f ms   ratio %.2f\n", captureOnlyMs,
                captureOnlyMs / floorMs);
    std::printf("  portal, request to picture:   %8.1f ms   ratio %.2f\n", portalMs,
                portalMs / floorMs);
    std::printf("  whole cycle (500 ms wait in): %8.1f ms   ratio %.2f (%.2f without the wait)\n",
                cycleMs, cycleMs / floorMs, (cycleMs - ScreenPicker::kCaptureDelayMs) / floorMs);
    return 0;
}
