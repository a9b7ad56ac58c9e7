// The screen picker's capture of a large monitor as the user waits for it, on an X server of its
// own (Xvfb, 7680 x 4320 unless told): from "Get Colour from Screen" until the window is back
// with the picture shown and its event loop has drained, against the floor of the capture
// delay's timer plus a plain shared-memory grab of the same screen; and the peak memory the
// process takes for it above its memory without any picture, against the picture's size. The
// picture's pages are read once after each capture (the first hovers over it do so), so that
// the memory the X server wrote counts as the process's.
//   capture_bench [--runs N] [--screen WxH] [--qt-grab]
// --qt-grab captures through Qt's own grab, keeping the old picture until the new one is there
// (how the picker captured before).
#include "app/frame/mainwindow.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"
#include "benchsupport.h"
#include "virtualdisplay.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <vector>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

// The X server copies the whole root window into a new System V segment, as any program
// taking a screenshot through MIT-SHM must; nothing else.
void plainSharedMemoryGrab(xcb_connection_t* connection, const QSize& size) {
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        qFatal("no shared memory segment");
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    xcb_shm_attach(connection, segment, uint32_t(id), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_generic_error_t* error = nullptr;
    std::free(xcb_shm_get_image_reply(
        connection,
        xcb_shm_get_image(connection, root, 0, 0, uint16_t(size.width()), uint16_t(size.height()),
                          ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
        &error));
    if (error)
        qFatal("the X server refused the plain grab");
    xcb_shm_detach(connection, segment);
    xcb_flush(connection);
    shmctl(id, IPC_RMID, nullptr);
}

volatile unsigned pageSum = 0; // keeps the reads below

// Reads a byte of every page of the picture, as the pointer moving over it would.
void touchPages(const QImage& picture) {
    unsigned sum = 0;
    const uchar* bits = picture.constBits();
    for (qsizetype at = 0; at < picture.sizeInBytes(); at += 4096)
        sum += bits[at];
    pageSum = sum;
}

// Runs the event loop until `done`, then until nothing is left to do.
template <typename Done> void runUntil(Done&& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    bench::drainEvents();
}

struct Capture {
    double milliseconds = 0;
    double peakAboveBaseMiB = 0;
};

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string screen = "7680x4320";
    bool qtGrab = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--screen" && i + 1 < argc)
            screen = argv[++i];
        else if (option == "--qt-grab")
            qtGrab = true;
        else
            qFatal("usage: capture_bench [--runs N] [--screen WxH] [--qt-grab]");
    }

    bench::VirtualDisplay display((screen + "x24").c_str());
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        qFatal("not on X11");

    MainWindow form;
    form.show();
    form.setActivePageByCode(2);
    runUntil([&] { return form.windowHandle() && form.windowHandle()->isExposed(); });
    ScreenPicker* picker = form.otherColoursTab->picker;
    if (qtGrab)
        picker->grabber = [](QScreen* monitor) { return monitor->grabWindow(0).toImage(); };
    const QSize size = QGuiApplication::primaryScreen()->size();
    const double pictureMiB = double(size.width()) * size.height() * 4 / (1024.0 * 1024.0);
    const double baseMiB = bench::residentMiB();

    const auto capture = [&] {
        Capture result;
        bench::resetPeak();
        result.milliseconds = bench::millisecondsOf([&] {
            picker->startCapture();
            runUntil([&] { return form.isVisible() && !picker->captureDelayTimer->isActive(); });
        });
        touchPages(picker->screenshotImage->picture());
        result.peakAboveBaseMiB = bench::peakMiB() - baseMiB;
        if (picker->screenshotImage->picture().size() != size)
            qFatal("the capture gave no picture of the screen");
        return result;
    };
    const auto floor = [&] {
        return bench::millisecondsOf([&] {
            bool fired = false;
            QTimer::singleShot(ScreenPicker::kCaptureDelayMs, Qt::PreciseTimer,
                               [&] { fired = true; });
            runUntil([&] { return fired; });
            plainSharedMemoryGrab(x11->connection(), size);
        });
    };

    capture(); // the first picture: later captures replace one, as they do for the user
    std::vector<double> times, floors, peaks;
    for (int run = 0; run < runs; ++run) {
        const Capture result = capture();
        times.push_back(result.milliseconds);
        peaks.push_back(result.peakAboveBaseMiB);
        floors.push_back(floor());
    }

    std::printf("capture of a %s screen (X11, Xvfb), %s, median of %d interleaved runs\n",
                screen.c_str(), qtGrab ? "Qt's grab" : "the picker's grab", runs);
    bench::printRatio("capture to picture shown:", bench::median(times), bench::median(floors),
                      "ms", 1.3);
    bench::printRatio("peak memory above no picture:", bench::median(peaks), pictureMiB, "MiB",
                      1.5);
    return 0;
}
