// The screen picker's capture of a Wayland session without the window, for the tests on real
// compositors: the monitors as the picker sees them, and the picture it would show.
//   capture_probe layout
//       prints each monitor: its name, its place in the desktop's layout, its pixels
//   capture_probe capture [--portal] [--try-again-after SECONDS] MONITOR FILE
//       captures monitor MONITOR (1 is the first) as "Get Colour from Screen" does and saves
//       the picture as FILE (PNG); --portal: through the desktop's screenshot service even
//       where the compositor could copy the monitor itself; --try-again-after: when nothing
//       has come after SECONDS, gives the request up and asks again, as the waiting state's
//       "Try Again" does (once)
//   capture_probe forget-refusal
//       clears the stored "no" to screenshots as the "Ask Again" button does
// Prints what happened: "captured W x H", "failed: ...", "refused: ...", "cancelled".
// Exit code 0 captured (or done), 1 failed, 3 refused, 4 cancelled, 2 usage.
#include "app/capture/portalcapture.h"
#include "app/capture/sessioncapture.h"
#include "app/capture/waylandcapture.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {

int printLayout() {
    const MonitorLayout layout = monitorLayoutOf(QGuiApplication::screens());
    for (const LaidOutMonitor& monitor : layout.monitors)
        std::printf("%s %d %d %d %d %dx%d %s\n", qPrintable(monitor.name), monitor.geometry.x(),
                    monitor.geometry.y(), monitor.geometry.width(), monitor.geometry.height(),
                    monitor.devicePixels.width(), monitor.devicePixels.height(),
                    monitor.devicePixelsKnown ? "compositor" : "qt");
    return 0;
}

int runCapture(bool portalOnly, int tryAgainAfter, int monitor, const QString& file) {
    auto* capture = new WaylandCapture(new PortalCapture(QDBusConnection::sessionBus()));
    if (portalOnly)
        capture->copier = nullptr;
    int code = 1;
    const auto finish = [&](int result, const QString& text) {
        std::printf("%s\n", qPrintable(text));
        std::fflush(stdout);
        code = result;
        QCoreApplication::exit(result);
    };
    QObject::connect(capture, &DesktopCapture::captured, [&](const QImage& picture) {
        if (!picture.save(file, "PNG")) {
            finish(1, QStringLiteral("failed: cannot save %1").arg(file));
            return;
        }
        finish(0, QStringLiteral("captured %1 x %2").arg(picture.width()).arg(picture.height()));
    });
    QObject::connect(capture, &DesktopCapture::failed,
                     [&](const QString& message) { finish(1, "failed: " + message); });
    QObject::connect(capture, &DesktopCapture::refused,
                     [&](const QString& message) { finish(3, "refused: " + message); });
    QObject::connect(capture, &DesktopCapture::cancelled, [&] { finish(4, "cancelled"); });
    const MonitorLayout layout = monitorLayoutOf(QGuiApplication::screens());
    capture->start(layout, monitor - 1);
    if (tryAgainAfter > 0)
        QTimer::singleShot(tryAgainAfter * 1000, capture, [&] {
            if (!capture->isBusy())
                return;
            std::printf("trying again\n");
            std::fflush(stdout);
            capture->cancel();
            capture->start(layout, monitor - 1);
        });
    QGuiApplication::exec();
    delete capture;
    return code;
}

int forgetRefusal() {
    PortalCapture capture(QDBusConnection::sessionBus());
    int code = 1;
    capture.forgetRefusal([&](const QString& failure) {
        std::printf("%s\n", failure.isEmpty() ? "cleared" : qPrintable(failure));
        code = failure.isEmpty() ? 0 : 1;
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    return code;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("layout") && args.size() == 1)
        return printLayout();
    if (command == QLatin1String("forget-refusal") && args.size() == 1)
        return forgetRefusal();
    if (command == QLatin1String("capture")) {
        args.removeFirst();
        const bool portalOnly = args.removeAll(QStringLiteral("--portal")) > 0;
        int tryAgainAfter = 0;
        const qsizetype option = args.indexOf(QStringLiteral("--try-again-after"));
        if (option >= 0 && option + 1 < args.size()) {
            tryAgainAfter = args[option + 1].toInt();
            args.remove(option, 2);
        }
        if (args.size() == 2 && args[0].toInt() >= 1)
            return runCapture(portalOnly, tryAgainAfter, args[0].toInt(), args[1]);
    }
    std::fprintf(stderr, "usage: capture_probe layout | capture [--portal] [--try-again-after S] "
                         "MONITOR FILE | "
                         "forget-refusal\n");
    return 2;
}
