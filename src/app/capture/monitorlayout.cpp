/*
 * Builds the monitor list that a desktop picture is cut by, from Qt's screens alone or matched
 * against the compositor's outputs. Each screen claims at most one output through outputFor, and
 * the taken flags keep an output from going to two screens; outputs no screen claimed come after
 * Qt's screens.
 */
#include "app/capture/monitorlayout.h"

#include <QtMath>

namespace {

LaidOutMonitor fromQt(const ScreenReport& screen) {
    // Qt's logical size times its ratio, rounded: 1280x720 at 1.5 gives 1920x1080, and the size is
    // marked as not told by the compositor.
    const QSize pixels(qRound(screen.geometry.width() * screen.ratio),
                       qRound(screen.geometry.height() * screen.ratio));
    return {screen.name, screen.geometry, pixels, false};
}

LaidOutMonitor fromCompositor(const WaylandOutput& output) {
    return {output.name, output.logical, output.devicePixels, true};
}

int outputFor(const ScreenReport& screen, int position, const QList<WaylandOutput>& outputs,
              const QList<bool>& taken) {
    for (int i = 0; i < outputs.size(); ++i)
        if (!taken[i] && !screen.name.isEmpty() && outputs[i].name == screen.name)
            return i;
    for (int i = 0; i < outputs.size(); ++i)
        if (!taken[i] && outputs[i].logical.topLeft() == screen.geometry.topLeft())
            return i;
    if (position < outputs.size() && !taken[position])
        return position;
    return -1;
}

} // namespace

MonitorLayout layoutOfScreens(const QList<ScreenReport>& screens) {
    MonitorLayout layout;
    for (const ScreenReport& screen : screens)
        layout.monitors << fromQt(screen);
    return layout;
}

MonitorLayout layoutOfScreens(const QList<ScreenReport>& screens,
                              const QList<WaylandOutput>& outputs) {
    MonitorLayout layout;
    QList<bool> taken(outputs.size(), false);
    for (int i = 0; i < screens.size(); ++i) {
        const int output = outputFor(screens[i], i, outputs, taken);
        if (output < 0) {
            layout.monitors << fromQt(screens[i]);
            continue;
        }
        taken[output] = true;
        layout.monitors << fromCompositor(outputs[output]);
    }
    for (int i = 0; i < outputs.size(); ++i)
        if (!taken[i])
            layout.monitors << fromCompositor(outputs[i]);
    return layout;
}
